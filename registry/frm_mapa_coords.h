#pragma once
// The coordinates map window: a point typed as latitude and longitude is
// shown on a web map inside the window, and the reverse-geocoding service's
// address for it in the marker's popup. Opened by the program "mapa" only;
// it hands nothing back.
//
// The map page and the map library are local files; the page alone reaches
// the tile server. What goes into the page (the popup's text above all, which
// comes from the web service) is handed over as JSON values and shown as
// text, never run.
#include <QString>
#include <memory>

#include "ui/base/frm_base.h"

class QLabel;
class QTemporaryFile;
class QWebEngineView;

namespace controles_base {
class btn;
class txt;
}  // namespace controles_base

// The program folder's copy of the map library (recursos/Mapa).
inline const char* kCarpetaMapa = "Mapa";

class frm_mapa_coords : public controles_base::frm_base {
    Q_OBJECT
public:
    // Distance from the top of the window to the map, and the map's margins.
    static constexpr int nMapTop = 70;
    static constexpr int kMargenMapa = 12;
    static constexpr int kMinimoMapa = 200;

    frm_mapa_coords();
    ~frm_mapa_coords() override;

    // Sample arguments of the window renderer (latitude, longitude, text):
    // the point is shown once the page has loaded.
    bool iniciar(const QVariantList& argumentos) override;

    // Writes the map page into a new file of the temporary folder and returns
    // its path (empty when it could not be written).
    QString BuildMapHtml();
    // Shows the point and the text on the map. The page answers later: the
    // info line and lMapReady follow its answer (llamada_terminada).
    void SetPointOnMap(double latitud, double longitud, const QString& texto);
    // The formatted address of the point, or empty text (no answer, an error
    // status, an answer that is not JSON, nothing found).
    QString Geoapify_Reverse(double latitud, double longitud, const QString& clave) const;

    QString cHtmlFile;
    bool lMapReady = false;

signals:
    // The page's answer to SetPointOnMap: true when the point was shown.
    void llamada_terminada(bool correcta);

protected:
    void cierre() override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostrar();
    void buscar_direccion();
    void colocar_mapa();

    QWidget* barra_;
    controles_base::txt* txtLat;
    controles_base::txt* txtLon;
    controles_base::btn* btnMostrar;
    controles_base::btn* btnBuscar;
    QLabel* lblInfo;
    QWebEngineView* oleMap = nullptr;  // none when the browser control could not be created
    std::unique_ptr<QTemporaryFile> pagina_;
    bool cerrando_ = false;
};
