#pragma once
// The property record (gen_predios, table code GEN11) and its two dialogs:
// frm_predios_datos, opened by the property list, chooses the lot and sublot
// from the catalogue and the location one level at a time; frm_predio_datos
// (frm_predio_datos.h) chooses the whole location in one step and takes lot
// and sublot as free text. Both share what is here: the building data and its
// type rule, the owner, the title document, soil, sidewalk and coordinates,
// the chosen levels' keys and texts, and the checks' run.
#include <QGroupBox>
#include <functional>
#include <utility>
#include <vector>

#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/listas/listas.h"
#include "ui/listas/lugares.h"

// The texts a chosen level shows, each read by its key.
namespace textos_predio {
QString sector(const QString& Id_Sector);
// With `con_tipo`, the long name of the zone (street) type, a blank, then the description.
QString zona(const QString& Id_Zona, bool con_tipo = true);
QString manzana(const QString& Id_Manzana);
QString calle(const QString& Id_Via, bool con_tipo = true);
}  // namespace textos_predio

// The children of a parent among a level's rows (those whose `columna_padre`
// is `padre`), as (description, key) pairs in the order of their descriptions.
std::vector<std::pair<QString, QString>> hijos_por_descripcion(const Cursor& filas, const char* columna_padre,
                                                               const QString& padre, const char* descripcion,
                                                               const char* clave);

class frm_dato_predio : public controles_base::frm_datos {
    Q_OBJECT
public:
    static constexpr int kAnchoCoordenada = 30;

    // The chosen levels and owner.
    QString Id_Ubigeo, Id_Sector, Id_Zona, Id_Manzana, Id_Calle, Id_Propietario;

    // The type rule: "TR" clears and locks the five building controls, "EC"
    // and "CT" unlock them as they are.
    void aplicar_tipo();
    // The owner's search button: the owner dropped, frm_sel_persona opened.
    void buscar_propietario();
    // Shows the owner of the key in the two owner lines (empty key: none).
    void mostrar_propietario(const QString& persona);

    controles_base::txt* TxtIdPredio;
    controles_base::chk* ChkActivo;
    controles_base::cmb* CmbTipo;
    controles_base::chk* ChkHabitable;
    cntrs_especificos::cmbtcomun* CmbTConstruccion;
    controles_base::spn* SpnPisos;
    controles_base::chk* ChkPiscina;
    controles_base::chk* ChkPozo;
    controles_base::btnimg* BtnPropietario;
    controles_base::txt* TxtDocPropietario;
    controles_base::txt* TxtNomPropietario;
    cntrs_especificos::cmbtcomun* CmbDocSustento;
    cntrs_especificos::cmbtcomun* CmbTSuelo;
    cntrs_especificos::cmbtcomun* CmbVereda;
    controles_base::txt* TxtLatitud;
    controles_base::txt* TxtLongitud;
    // The boxes the levels' texts show in, made by each dialog.
    controles_base::txt* TxtSector = nullptr;
    controles_base::txt* TxtZona = nullptr;
    controles_base::txt* TxtManzana = nullptr;
    controles_base::txt* TxtCalle = nullptr;

protected:
    frm_dato_predio();

    // A check of the save: when `falta` holds, `mensaje` is shown, `foco`
    // takes the focus and the save stops.
    struct regla {
        std::function<bool()> falta;
        QWidget* foco;
        QString mensaje;
    };
    // The dialog's checks, in their order; the coordinates' come after them.
    virtual std::vector<regla> reglas() = 0;

    // The texts of the four levels and their keys emptied, from `desde`
    // (0 sector, 1 zone, 2 block, 3 street) down.
    void vaciar_niveles(int desde);
    // The chosen levels' texts, read from their keys.
    void mostrar_niveles();
    // The controls of the building data, the owner and the title; made here,
    // placed by each dialog.
    QGroupBox* panel(const char* titulo, const char* nombre);

    // The levels, owner and stored keys of an edited record.
    void leer_claves();
    bool validar() override;
    void completar() override;
    void grabado() override;
};

class frm_predios_datos : public frm_dato_predio {
    Q_OBJECT
public:
    frm_predios_datos();

    // Lot and sublot lists: active lots in the order read; the chosen lot's
    // sublots, whatever their state, by description.
    void elegir_lote();
    // The level buttons: "S", "Z", "M" or "C".
    void buscar_nivel(QChar nivel);

    controles_base::cmb* CmbLote;
    controles_base::cmb* CmbSubLote;
    cntrs_especificos::cntubgcobertura* CntUbigeo;
    controles_base::btnimg* BtnSector;
    controles_base::btnimg* BtnZona;
    controles_base::btnimg* BtnManzana;
    controles_base::btnimg* BtnCalle;
    controles_base::txt* TxtNumPrinc;
    controles_base::txt* TxtNumSec;
    controles_base::edt* EdtReferencia;

protected:
    bool preparar() override;
    std::vector<regla> reglas() override;
    void completar() override;

private:
    void listar_sublotes();
};
