/*
 * Shows a point on a web map inside a desktop window and can look up the address of that point.
 * The constructor builds the bar of controls, checks that the web engine can start, writes the
 * page to a temporary file and loads it. Mostrar and the address search both end in SetPointOnMap,
 * which runs the page's setPoint and learns the result later in a callback. That callback updates
 * lMapReady and the label and emits llamada_terminada. The page file must outlive the load and is
 * removed in cierre.
 */
#include "registry/frm_mapa_coords.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QResizeEvent>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/mensajes.h"
#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "core/cliente_https.h"
#include "ui/base/controles.h"
#include "ui/base/ventanas.h"

Q_LOGGING_CATEGORY(lcMapa, "virl.mapa")

namespace {

ventanas::Registro<frm_mapa_coords> registro("frm_mapa_coords", ventanas::Modo::NoModal,
                                            {QStringLiteral("-12.0464"), QStringLiteral("-77.0428"),
                                             QStringLiteral("Av. Abancay 500, Cercado de Lima, Lima, Perú")});

// The program keeps the window for the rest of the run.
QPointer<frm_mapa_coords>& ventana_mapa() {
    // A QPointer turns null by itself when the window is deleted, so it never dangles after a
    // close.
    static QPointer<frm_mapa_coords> v;
    return v;
}

ventanas::RegistroPrograma programa("mapa", [](const QVariantList&) -> QVariant {
    auto w = ventanas::crear(QStringLiteral("frm_mapa_coords"));
    if (!w) return {};
    // Ownership leaves the smart pointer here. From now on WA_DeleteOnClose frees the window, so
    // nothing else may delete it. The cast relies on this name being registered for this class
    // above.
    auto* suelta = static_cast<frm_mapa_coords*>(w.release());
    suelta->setAttribute(Qt::WA_DeleteOnClose);
    ventana_mapa() = suelta;
    suelta->show();
    return {};
});

// The same point is written as text in the constructor's two boxes; change both together, or the
// boxes and the first view will disagree.
constexpr double kLatitudInicial = -12.0464;
constexpr double kLongitudInicial = -77.0428;

const char* kInfoInicial = "Tip: pega lat/lon y pulsa Mostrar.";
const char* kInfoCorrecta = "OK: punto actualizado.";
const char* kInfoCargando = "Mapa cargando... vuelve a pulsar Mostrar en 1-2 segundos.";
const char* kSinDireccion = "Sin dirección (o límite / error)";

// A number as decimal text with "." and no exponent, as short as it reads back.
QString decimal(double v) { return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest); }

// A box read as a number; a text that is not a (finite) number reads as 0.
double leer_numero(const QString& texto) {
    bool ok = false;
    const double v = QLocale::c().toDouble(texto.trimmed(), &ok);
    // The 0 for bad text looks the same as a typed 0; mostrar separates the two by looking at the
    // text again.
    return ok && std::isfinite(v) ? v : 0.0;
}

// A text as a script literal: a JSON string, ASCII only, with "<" escaped so
// that it cannot end the page's script element either.
QString literal_js(const QString& texto) {
    const std::string json = nlohmann::json(texto.toStdString()).dump(-1, ' ', true);
    // In the JSON form of a string "<" can stand only inside the quotes, where the escape means
    // the same character, so the script reads the text unchanged.
    return QString::fromStdString(json).replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
}

// The web engine aborts the whole process when its helper program is
// missing, and its browser refuses to start as root with the sandbox on:
// both are told here, before the control is made, so that the window can
// say so and stay.
bool control_disponible() {
    QStringList ayudantes;
    // When this variable is set, only its path is tried; otherwise the Qt directory and the
    // program's own directory are both candidates, and one executable file is enough.
    const QString de_entorno = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!de_entorno.isEmpty())
        ayudantes << de_entorno;
    else
        ayudantes << QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess")
                  << QCoreApplication::applicationDirPath() + QStringLiteral("/QtWebEngineProcess");
    bool hay = false;
    for (const QString& a : ayudantes) hay = hay || QFileInfo(a).isExecutable();
    if (!hay) {
        qCWarning(lcMapa) << "No se encuentra el proceso del navegador:" << ayudantes;
        return false;
    }
    // Root passes only if the sandbox has been turned off in one of three ways: the variable, the
    // engine's flags or the program's own arguments.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") &&
        !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QStringLiteral("--no-sandbox")) &&
        !QCoreApplication::arguments().contains(QStringLiteral("--no-sandbox"))) {
        qCWarning(lcMapa) << "El navegador no arranca como root con su aislamiento activo";
        return false;
    }
    return true;
}

// The page: the local copy of the map library, one map filling the page,
// one marker, and setPoint, whose text becomes the popup as a text node.
const char* kPagina = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Mapa</title>
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<link rel="stylesheet" href="%1">
<script src="%2"></script>
<style>html, body, #map { height: 100%; margin: 0; padding: 0; }</style>
</head>
<body>
<div id="map"></div>
<script>
var map = L.map('map').setView([%3, %4], 13);
L.tileLayer(%5, { maxZoom: 19, attribution: '&copy; OpenStreetMap' }).addTo(map);
var marker = L.marker([%3, %4]).addTo(map);
function setPoint(lat, lon, text) {
  map.setView([lat, lon], 16);
  marker.setLatLng([lat, lon]);
  if (text) {
    var contenido = document.createElement('div');
    contenido.textContent = text;
    marker.bindPopup(contenido).openPopup();
  }
  return true;
}
</script>
</body>
</html>
)";

}  // namespace

frm_mapa_coords::frm_mapa_coords() {
    setWindowTitle(QString::fromUtf8("Georreferenciación - Coordenadas"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(980, 640);

    // Kept in a member because resizeEvent stretches the bar with the window.
    auto* barra = barra_ = new QWidget(this);
    barra->setGeometry(0, 0, width(), nMapTop);
    auto* filas = new QVBoxLayout(barra);
    filas->setContentsMargins(kMargenMapa, 8, kMargenMapa, 4);
    filas->setSpacing(4);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(8);
    auto rotulo = [&](const char* texto) {
        auto* r = new controles_base::etiqueta(barra, QString::fromUtf8(texto));
        fila->addWidget(r);
    };
    auto caja = [&](const char* nombre, const char* valor) {
        auto* c = new controles_base::txt(barra);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setText(QString::fromLatin1(valor));
        c->setFixedWidth(120);
        fila->addWidget(c);
        return c;
    };
    rotulo("Latitud:");
    txtLat = caja("txtLat", "-12.0464");
    rotulo("Longitud:");
    txtLon = caja("txtLon", "-77.0428");
    btnMostrar = new controles_base::btn(barra, QStringLiteral("Mostrar"));
    btnMostrar->setObjectName(QStringLiteral("btnMostrar"));
    btnMostrar->setFixedSize(100, 28);
    btnBuscar = new controles_base::btn(barra, QString::fromUtf8("Buscar Dirección (Geoapify)"));
    btnBuscar->setObjectName(QStringLiteral("btnBuscar"));
    btnBuscar->setFixedSize(200, 28);
    fila->addWidget(btnMostrar);
    fila->addWidget(btnBuscar);
    fila->addStretch(1);
    filas->addLayout(fila);
    lblInfo = new QLabel(QString::fromUtf8(kInfoInicial), barra);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    filas->addWidget(lblInfo);

    connect(btnMostrar, &QPushButton::clicked, this, &frm_mapa_coords::mostrar);
    connect(btnBuscar, &QPushButton::clicked, this, &frm_mapa_coords::buscar_direccion);

    // The window stays usable without a map: the bar is already built, and the methods that touch
    // the view test oleMap first.
    if (!control_disponible()) {
        mensajes::actual().aviso_titulado(QString::fromUtf8("Falta el control OLE 'oleMap' (Microsoft Web Browser). Agrégalo al "
                                                            "formulario y nómbralo oleMap."),
                                          QStringLiteral("Falta oleMap"), mensajes::Mensajero::Icono::Error);
        return;
    }
    oleMap = new QWebEngineView(this);
    oleMap->setObjectName(QStringLiteral("oleMap"));
    // The page is a local file; of the outside world it reaches the tile server only.
    oleMap->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    // The view belongs to no layout, so it has to be placed by hand, here and after each resize.
    colocar_mapa();

    cHtmlFile = BuildMapHtml();
    // Loading only starts here. lMapReady changes when a setPoint call has been answered, not when
    // the load ends.
    lMapReady = false;
    if (!cHtmlFile.isEmpty()) oleMap->load(QUrl::fromLocalFile(cHtmlFile));
}

frm_mapa_coords::~frm_mapa_coords() {
    // The page answers pending calls while it goes: the window must still be whole then.
    cerrando_ = true;
    // Deleted by hand while this object's members still exist. Left to the parent's clean-up, the
    // view would go after them, and a late callback would touch destroyed members.
    delete oleMap;
    oleMap = nullptr;
}

bool frm_mapa_coords::iniciar(const QVariantList& argumentos) {
    // With fewer than three arguments, or without a view, the map stays at its starting point.
    if (argumentos.size() >= 3 && oleMap) {
        const double lat = leer_numero(argumentos[0].toString()), lon = leer_numero(argumentos[1].toString());
        const QString texto = argumentos[2].toString();
        // The renderer waits until the sample point is on the map and its tiles had time to draw.
        setProperty(ventanas::kVistaPendiente, true);
        // The chain is: load finished, SetPointOnMap, script answer, llamada_terminada, one
        // second, mark cleared. The success flag is ignored, so a failed load also goes down this
        // chain instead of leaving the mark set.
        connect(oleMap, &QWebEngineView::loadFinished, this, [this, lat, lon, texto](bool) {
            SetPointOnMap(lat, lon, texto);
        }, Qt::SingleShotConnection);
        // Single shot, because later presses of Mostrar emit the same signal and must not start
        // the timer again.
        connect(this, &frm_mapa_coords::llamada_terminada, this, [this] {
            QTimer::singleShot(1000, this, [this] { setProperty(ventanas::kVistaPendiente, false); });
        }, Qt::SingleShotConnection);
    }
    return true;
}

void frm_mapa_coords::showEvent(QShowEvent* e) {
    frm_base::showEvent(e);
    // Unlike the other windows, this one may be resized, and opens centred.
    setMinimumSize(0, 0);
    // Done after the base handler, so size limits it may have set no longer hold.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
}

void frm_mapa_coords::resizeEvent(QResizeEvent* e) {
    frm_base::resizeEvent(e);
    barra_->setGeometry(0, 0, width(), nMapTop);
    colocar_mapa();
}

void frm_mapa_coords::colocar_mapa() {
    if (!oleMap) return;
    // One margin is left at each side and one below, with the bar's height above. The lower bound
    // keeps the size from turning negative in a very small window.
    oleMap->setGeometry(kMargenMapa, nMapTop, std::max(kMinimoMapa, width() - 2 * kMargenMapa),
                        std::max(kMinimoMapa, height() - nMapTop - kMargenMapa));
}

QString frm_mapa_coords::BuildMapHtml() {
    // The X's are replaced by a unique text, so two windows do not share a page; the ending stays
    // .html.
    auto archivo = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/virl_mapa_XXXXXX.html"));
    if (!archivo->open()) {
        qCWarning(lcMapa) << "No se pudo escribir la página del mapa en" << QDir::tempPath();
        return {};
    }
    const auto a = ajustes::Instalacion::leer();
    // The result goes into an HTML attribute, so it is percent-encoded as an address and then
    // escaped as HTML. The tile address goes into the script and uses literal_js instead.
    auto local = [](const char* nombre) {
        const QString ruta = ajustes::ruta(QString::fromLatin1(kCarpetaMapa) + '/' + QString::fromLatin1(nombre));
        return QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded).toHtmlEscaped();
    };
    // One arg call with all five values replaces them in a single pass. In chained calls, a "%20"
    // inside an encoded path could be taken for a placeholder. %3 and %4 occur twice, for the view
    // and for the marker.
    const QString pagina = QString::fromUtf8(kPagina)
                               .arg(local("leaflet.css"), local("leaflet.js"), decimal(kLatitudInicial),
                                    decimal(kLongitudInicial), literal_js(a.plantilla_teselas()));
    archivo->write(pagina.toUtf8());
    archivo->flush();
    const QString ruta = archivo->fileName();
    archivo->close();
    // QTemporaryFile deletes its file when destroyed, not when closed. Moving it to the member
    // keeps the page on disk while the engine reads it.
    pagina_ = std::move(archivo);
    return ruta;
}

void frm_mapa_coords::SetPointOnMap(double latitud, double longitud, const QString& texto) {
    if (!oleMap) return;
    // Painting stops until the script answers, and the callback turns it on again. The test for a
    // view must stay above this line, or a window without a map would never repaint.
    setUpdatesEnabled(false);
    // Until the page and its script have loaded there is no setPoint to call.
    const QString llamada = QStringLiteral("(function () { try { return setPoint(%1, %2, %3) === true; } "
                                           "catch (e) { return false; } })()")
                                .arg(decimal(latitud), decimal(longitud), literal_js(texto));
    // The answer comes later, when the window may be gone or halfway through its destructor: the
    // guarded pointer covers the first case and cerrando_ the second.
    QPointer<frm_mapa_coords> yo(this);
    oleMap->page()->runJavaScript(llamada, [yo](const QVariant& r) {
        if (!yo || yo->cerrando_) return;
        // A value that is not a boolean, such as that of a script that could not run, counts as
        // not ready.
        yo->lMapReady = r.typeId() == QMetaType::Bool && r.toBool();
        yo->setUpdatesEnabled(true);
        yo->lblInfo->setText(QString::fromUtf8(yo->lMapReady ? kInfoCorrecta : kInfoCargando));
        emit yo->llamada_terminada(yo->lMapReady);
    });
}

QString frm_mapa_coords::Geoapify_Reverse(double latitud, double longitud, const QString& clave) const {
    const auto a = ajustes::Instalacion::leer();
    QUrl url(a.direccion_geocodificacion());
    // Slashes at the end are cut so that joining gives no double one: "/api/" becomes
    // "/api/v1/geocode/reverse", and an empty path "/v1/geocode/reverse".
    QString ruta = url.path();
    while (ruta.endsWith('/')) ruta.chop(1);
    url.setPath(ruta + QStringLiteral("/v1/geocode/reverse"));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("lat"), decimal(latitud));
    consulta.addQueryItem(QStringLiteral("lon"), decimal(longitud));
    consulta.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    consulta.addQueryItem(QStringLiteral("apiKey"), clave);
    url.setQuery(consulta);
    // The address carries the key: it is never written anywhere.
    const int limite = a.tiempo_geocodificacion_ms();
    const red::RespuestaHttp r = red::ClienteHttps(limite, limite, a.certificados()).get(url.toString(QUrl::FullyEncoded));
    if (!r.recibida || r.estado != 200) return {};
    // With the last argument false, a broken body gives a discarded value instead of an exception.
    const nlohmann::json json = nlohmann::json::parse(r.cuerpo.constData(), r.cuerpo.constData() + r.cuerpo.size(), nullptr,
                                                      false);
    if (json.is_discarded() || !json.is_object()) return {};
    // Each level's type is checked before it is used, because the library throws on a wrong one.
    // {"results":[{"formatted":"X"}]} gives "X"; an empty list or a missing field gives an empty
    // text, like a failed request.
    const auto resultados = json.find("results");
    if (resultados == json.end() || !resultados->is_array() || resultados->empty()) return {};
    const nlohmann::json& primero = resultados->front();
    if (!primero.is_object()) return {};
    const auto formateada = primero.find("formatted");
    if (formateada == primero.end() || !formateada->is_string()) return {};
    return QString::fromStdString(formateada->get<std::string>());
}

void frm_mapa_coords::mostrar() {
    const QString texto_lat = txtLat->text(), texto_lon = txtLon->text();
    const double lat = leer_numero(texto_lat), lon = leer_numero(texto_lon);
    auto invalido = [this](const char* mensaje) {
        mensajes::actual().aviso_titulado(QString::fromUtf8(mensaje), QString::fromUtf8("Validación"),
                                          mensajes::Mensajero::Icono::Advertencia);
    };
    // "abc" reads as 0 but does not start with "0", so it is refused; "0" and "0.0" are real zeros
    // and pass.
    if (lat == 0 && !texto_lat.trimmed().startsWith('0')) return invalido("Latitud inválida.");
    if (lon == 0 && !texto_lon.trimmed().startsWith('0')) return invalido("Longitud inválida.");
    SetPointOnMap(lat, lon, QStringLiteral("Punto seleccionado"));
}

void frm_mapa_coords::buscar_direccion() {
    // Without a map there is nowhere to show the address.
    if (!oleMap) return;
    const double lat = leer_numero(txtLat->text()), lon = leer_numero(txtLon->text());
    // An empty answer stands for a failure of whatever kind. The marker still moves to the point,
    // with the fallback text in its popup.
    QString direccion = Geoapify_Reverse(lat, lon, ajustes::Instalacion::leer().clave_geocodificacion());
    if (direccion.isEmpty()) direccion = QString::fromUtf8(kSinDireccion);
    SetPointOnMap(lat, lon, direccion);
}

void frm_mapa_coords::cierre() {
    frm_base::cierre();
    pagina_.reset();  // removes the page file
    // Acts only if the file is still there after the reset, so it does nothing in the usual case.
    if (!cHtmlFile.isEmpty() && QFileInfo::exists(cHtmlFile)) QFile::remove(cHtmlFile);
}
