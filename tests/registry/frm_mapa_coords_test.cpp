// The coordinates map window with its web engine, against a loopback tile
// server (one PNG for every tile) and a loopback reverse-geocoding service
// over HTTPS. What the page shows is read back from the page itself.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <functional>
#include <mutex>
#include <optional>

#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "registry/frm_mapa_coords.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/servicio_guion.h"
#include "tools/instalacion.h"
#include "ui/base/ventanas.h"

namespace {

using prueba::Contestacion;

// Generous: the machine may be busy, and a browser starts with each case.
constexpr int kEspera = 60000;

// Written to the service settings in SetUp. The address test then looks for it in the request
// line, where it has to be, and in the log and the window's texts, where it must not be.
const char* kClave = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
// Compared with lblInfo as a whole, so a change of wording in the window has to be made here as
// well.
const char* kCargando = "Mapa cargando... vuelve a pulsar Mostrar en 1-2 segundos.";
const char* kCorrecta = "OK: punto actualizado.";
// Expected in the popup whenever a lookup gives no usable address. It holds accented letters, so
// it is compared through QString::fromUtf8.
const char* kSinDireccion = "Sin dirección (o límite / error)";

// Polls the condition while running the event loop of this thread. The tile server and the page's
// answers depend on that loop, so a plain sleep would leave both stuck. The condition is tested
// before the clock, so it is tried at least once even with ms = 0. A condition that itself waits,
// as in cargada(), can run past the limit.
bool esperar(const std::function<bool()>& condicion, int ms = kEspera) {
    QElapsedTimer t;
    t.start();
    while (!condicion()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending; without the pause the wait would
        // keep a core busy.
        QThread::msleep(5);
    }
    return true;
}

// Serves the same PNG for every request, and counts them.
class ServidorTeselas {
public:
    // Encodes the tile once and listens on a port the system picks. A failed listen is not
    // reported here: listo() tells, and SetUp asserts it before anything uses the port.
    ServidorTeselas() {
        QImage tesela(256, 256, QImage::Format_RGB32);
        tesela.fill(QColor(170, 211, 223));
        QBuffer b(&png_);
        b.open(QIODevice::WriteOnly);
        tesela.save(&b, "PNG");
        servidor_.listen(QHostAddress(prueba::direccion_servidores()));
        QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    pedido_ += s->readAll();
                    // An empty line ends the headers of a request. A read that stops before it
                    // only adds to the buffer, and the answer waits for a later read.
                    if (!pedido_.contains("\r\n\r\n")) return;
                    pedido_.clear();
                    ++servidas;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                             QByteArray::number(png_.size()) + "\r\nConnection: close\r\n\r\n" + png_);
                    // The socket closes after the written bytes have gone out, as the "Connection:
                    // close" header announces.
                    s->disconnectFromHost();
                });
                // The sockets belong to the server and would otherwise pile up until the fixture
                // goes.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // The braces are left for the map library to fill in with zoom, column and row. The port is
    // known once the constructor has run, so the template can't be a constant.
    QString plantilla() const {
        return "http://" + prueba::direccion_servidores() + ':' + QString::number(servidor_.serverPort()) +
               "/{z}/{x}/{y}.png";
    }
    // The final slash matters to the prefix check in the first test: without it, port 4000 would
    // also match an address on port 40001.
    QString origen() const { return "http://" + prueba::direccion_servidores() + ':' + QString::number(servidor_.serverPort()) + '/'; }
    bool listo() const { return servidor_.isListening(); }
    int servidas = 0;

private:
    QTcpServer servidor_;
    QByteArray png_;
    QByteArray pedido_;
};

// Every address the browser asks for.
class Registro : public QWebEngineUrlRequestInterceptor {
public:
    // The request is noted and neither blocked nor redirected, so a page that reaches for an
    // outside server is found by the test afterwards, not stopped here.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        std::lock_guard<std::mutex> l(m_);
        pedidas_ << info.requestUrl();
    }
    // Returns a copy made under the lock, so a caller can walk through it while further requests
    // are being added.
    QList<QUrl> pedidas() {
        std::lock_guard<std::mutex> l(m_);
        return pedidas_;
    }

private:
    std::mutex m_;
    QList<QUrl> pedidas_;
};

// Everything the program logs while a case runs.
std::mutex g_m;
// Not emptied between cases: the search for the key also covers lines logged by cases that ran
// earlier in the same process.
QStringList g_registro;
// Stands in for Qt's message handler, which may be called from any thread, hence the lock. While
// it is installed the messages go to the list and are not passed on to the previous handler.
void guardar_registro(QtMsgType, const QMessageLogContext&, const QString& texto) {
    std::lock_guard<std::mutex> l(g_m);
    g_registro << texto;
}

// Gives each case its own tile server, geocoding service, request recorder and window. A case
// opens the window with abrir(), waits for cargada(), and then compares the labels of the window
// with what leer() gets from the page.
class MapaCoords : public ::testing::Test {
protected:
    // The settings are written before a window is opened, because the addresses of both servers
    // are known only once they listen and the window learns them from these settings.
    void SetUp() override {
        ASSERT_TRUE(teselas.listo());
        ASSERT_TRUE(geocodificacion.servidor().listo());
        prueba_reportes::instalar_recursos("Mapa");
        prueba_reportes::instalar_recursos("Mapa/images");
        instalacion::ValoresServicios v;
        v.mapa_teselas = teselas.plantilla();
        v.geocodificacion = geocodificacion.base() + "/";
        v.clave_geocodificacion = kClave;
        v.certificados = geocodificacion.servidor().certificado();
        // The last address case holds its answer back by 2500 and counts on this low limit running
        // out first. Raising the limit means raising that delay too.
        v.tiempo_geocodificacion = 1;
        ASSERT_TRUE(instalacion::escribir_servicios(prueba::carpeta(), v, ajustes::frase_clave()));
        // The default profile is shared by the process and outlives the fixture, so TearDown has
        // to take the recorder out again.
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&registro);
        // Installed last. If an assertion above ends SetUp early, anterior_ is still null, and
        // TearDown, which runs anyway, then puts Qt's default handler in place.
        anterior_ = qInstallMessageHandler(guardar_registro);
    }
    // The window goes first, so the recorder stays valid for as long as a page can make requests.
    // It is then detached from the profile before the fixture destroys it. Removing the settings
    // file keeps the next case from finding servers that no longer exist.
    void TearDown() override {
        qInstallMessageHandler(anterior_);
        w.reset();
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
        QFile::remove(ajustes::ruta(ajustes::kArchivoServicios));
    }

    // The fixture keeps ownership in w and the caller gets a plain pointer, so a second call would
    // destroy the first window. The cast relies on the name passed to crear() matching the type.
    // On return the page may still be loading.
    frm_mapa_coords* abrir() {
        w = ventanas::crear("frm_mapa_coords");
        if (!w) return nullptr;
        w->show();
        return static_cast<frm_mapa_coords*>(w.get());
    }
    // Found by object name. leer() uses the result without a null check, so it suits only cases in
    // which the browser was created.
    QWebEngineView* vista() { return prueba_ui::hijo<QWebEngineView>(w.get(), "oleMap"); }

    // The value of a script run in the page; invalid when no answer came.
    QVariant leer(const QString& guion) {
        // The optional tells "no answer yet" from an answer that is itself an invalid QVariant,
        // such as the one for a script without a value.
        std::optional<QVariant> r;
        vista()->page()->runJavaScript(guion, [&r](const QVariant& v) { r = v; });
        if (!esperar([&] { return r.has_value(); })) ADD_FAILURE() << "la página no contestó: " << guion.toStdString();
        return r.value_or(QVariant());
    }
    // Asks repeatedly until both the page's function and its map exist. typeof gives "undefined"
    // for an undeclared name instead of raising an error, so the question can be put before the
    // page's script has run.
    bool cargada() {
        return esperar([this] { return leer("typeof setPoint === 'function' && typeof map === 'object'").toBool(); });
    }
    struct Marcador {
        double lat, lon;
        int zoom;
    };
    // Reads the position and zoom from the page's own marker and map. If the script gives no list
    // of three values, the result is 1e9, 1e9 and -1, which no expected point can equal, so the
    // comparison fails without an index out of range.
    Marcador marcador() {
        const QVariantList l = leer("[marker.getLatLng().lat, marker.getLatLng().lng, map.getZoom()]").toList();
        if (l.size() != 3) return {1e9, 1e9, -1};
        return {l[0].toDouble(), l[1].toDouble(), l[2].toInt()};
    }
    // textContent gives the characters a reader sees, so an address with markup comes back
    // literally and can be compared with what the service sent. Without a popup the script returns
    // null, which turns into an empty string.
    QVariant texto_popup() {
        return leer("(function () { var p = document.querySelector('.leaflet-popup-content');"
                    " return p ? p.textContent : null; })()");
    }
    // Presses a button and waits for the page's answer to the call it made.
    bool pulsar_y_esperar(const char* boton) {
        bool llego = false;
        // Connected before the press, since a signal emitted during the press would otherwise be
        // missed. The argument of the signal is ignored: true from this method means that the call
        // ended, not that it succeeded, and the press before loading relies on this.
        auto c = QObject::connect(static_cast<frm_mapa_coords*>(w.get()), &frm_mapa_coords::llamada_terminada,
                                  [&llego](bool) { llego = true; });
        EXPECT_TRUE(prueba_ui::pulsar(w.get(), boton));
        const bool ok = esperar([&] { return llego; });
        // The lambda refers to a local variable, so the connection must not outlive this call.
        QObject::disconnect(c);
        return ok;
    }
    QString info() { return prueba_ui::hijo<QLabel>(w.get(), "lblInfo")->text(); }
    void escribir(const char* lat, const char* lon) {
        prueba_ui::hijo<QLineEdit>(w.get(), "txtLat")->setText(QString::fromUtf8(lat));
        prueba_ui::hijo<QLineEdit>(w.get(), "txtLon")->setText(QString::fromUtf8(lon));
    }

    ServidorTeselas teselas;
    prueba::ServicioGuion geocodificacion;
    Registro registro;
    std::unique_ptr<controles_base::frm_base> w;
    QtMessageHandler anterior_ = nullptr;
};

// Goes from the widgets to the loaded page, then to the addresses it requested, and ends with the
// page file being removed on closing.
TEST_F(MapaCoords, VentanaPaginaLocalYTeselas) {
    auto* m = abrir();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QString::fromUtf8("Georreferenciación - Coordenadas"));
    EXPECT_EQ(m->size(), QSize(980, 640));
    EXPECT_FALSE(m->isModal());
    EXPECT_TRUE(m->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(m->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(prueba_ui::hijo<QLineEdit>(m, "txtLat")->text(), "-12.0464");
    EXPECT_EQ(prueba_ui::hijo<QLineEdit>(m, "txtLon")->text(), "-77.0428");
    EXPECT_EQ(prueba_ui::hijo<QPushButton>(m, "btnMostrar")->text(), "Mostrar");
    EXPECT_EQ(prueba_ui::hijo<QPushButton>(m, "btnBuscar")->text(), QString::fromUtf8("Buscar Dirección (Geoapify)"));
    EXPECT_EQ(info(), "Tip: pega lat/lon y pulsa Mostrar.");

    // The map follows the window with 12-pixel margins below the bar, never under 200 x 200.
    EXPECT_EQ(vista()->geometry(), QRect(12, 70, 956, 558));
    m->resize(700, 400);
    QApplication::processEvents();
    EXPECT_EQ(m->size(), QSize(700, 400)) << "the window may be resized";
    // 700 - 24 = 676 and 400 - 82 = 318, by the same margins.
    EXPECT_EQ(vista()->geometry(), QRect(12, 70, 676, 318));
    m->resize(150, 180);
    QApplication::processEvents();
    // The margins would leave 150 - 24 = 126 by 180 - 82 = 98, so both sides are held at the
    // minimum.
    EXPECT_EQ(vista()->geometry().size(), QSize(200, 200));

    const QString pagina = m->cHtmlFile;
    EXPECT_TRUE(pagina.endsWith(".html"));
    // absolutePath() drops the file name, so the page has to lie directly in the temporary folder
    // and not in one below it.
    EXPECT_EQ(QFileInfo(pagina).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(pagina));

    ASSERT_TRUE(cargada());
    const Marcador inicio = marcador();
    EXPECT_DOUBLE_EQ(inicio.lat, -12.0464);
    EXPECT_DOUBLE_EQ(inicio.lon, -77.0428);
    EXPECT_EQ(inicio.zoom, 13);
    // Tiles are requested after the map object exists, so the first one may come later than
    // cargada(). The wait also runs the loop that serves it.
    EXPECT_TRUE(esperar([this] { return teselas.servidas > 0; })) << "the page reaches the tile server";
    EXPECT_EQ(leer("document.querySelector('.leaflet-control-attribution').textContent").toString().contains(
                  QString::fromUtf8("© OpenStreetMap")),
              true);
    // The library comes from the program folder; nothing but the tile server is reached.
    bool libreria = false;
    // Local files pass, and one of them must be the library in the program folder. Any other
    // address has to begin with the tile server's origin, so a script or style sheet from
    // elsewhere fails the test.
    for (const QUrl& u : registro.pedidas()) {
        SCOPED_TRACE(u.toString().toStdString());
        if (u.isLocalFile()) {
            libreria = libreria || u.toLocalFile() == ajustes::ruta("Mapa/leaflet.js");
            continue;
        }
        EXPECT_TRUE(u.toString().startsWith(teselas.origen()));
    }
    EXPECT_TRUE(libreria);

    // No events run between closing and the check, so the file has to go during close() itself and
    // not when the window is destroyed.
    m->close();
    EXPECT_FALSE(QFileInfo::exists(pagina)) << "no page file is left after closing";
}

TEST_F(MapaCoords, ElProgramaAbreLaVentanaSinEsperarla) {
    ventanas::ejecutar("mapa");
    // This window is not owned by the fixture and destroys itself after closing. The QPointer
    // turns null at that moment, where a plain pointer would dangle.
    QPointer<frm_mapa_coords> m;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<frm_mapa_coords*>(v); c && c->isVisible()) m = c;
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->isModal());
    // Copied now, because the window and its member are gone by the time the file is checked.
    const QString pagina = m->cHtmlFile;
    EXPECT_TRUE(QFileInfo::exists(pagina));
    m->close();
    EXPECT_TRUE(esperar([&] { return m.isNull(); })) << "the closed window goes";
    EXPECT_FALSE(QFileInfo::exists(pagina));
}

TEST_F(MapaCoords, MostrarAntesDeCargarYDespues) {
    auto* m = abrir();
    ASSERT_NE(m, nullptr);
    escribir("-12.05", "-77.03");
    // Right away, before the page has loaded.
    ASSERT_TRUE(pulsar_y_esperar("btnMostrar"));
    EXPECT_EQ(info(), kCargando);
    EXPECT_FALSE(m->lMapReady);
    EXPECT_TRUE(m->updatesEnabled()) << "drawing resumes after a failed call";

    // The early press is dropped, not queued: once the page is ready the marker is still at
    // -12.0464, not at the typed -12.05.
    ASSERT_TRUE(cargada());
    Marcador p = marcador();
    EXPECT_DOUBLE_EQ(p.lat, -12.0464) << "the marker stays at the start point";
    EXPECT_DOUBLE_EQ(p.lon, -77.0428);

    // The fields still hold the coordinates from the first attempt, so pressing again is enough.
    ASSERT_TRUE(pulsar_y_esperar("btnMostrar"));
    EXPECT_EQ(info(), kCorrecta);
    EXPECT_TRUE(m->lMapReady);
    p = marcador();
    EXPECT_DOUBLE_EQ(p.lat, -12.05);
    EXPECT_DOUBLE_EQ(p.lon, -77.03);
    EXPECT_EQ(p.zoom, 16);
    EXPECT_EQ(texto_popup().toString(), "Punto seleccionado");
}

TEST_F(MapaCoords, ValidacionDeMostrar) {
    prueba_ui::MensajeroDeVentanas ventanas;
    ASSERT_NE(abrir(), nullptr);
    ASSERT_TRUE(cargada());
    struct Caso {
        const char* lat;
        const char* lon;
        const char* aviso;  // nullptr: the point is shown
        double lat_mapa = 0, lon_mapa = 0;
    };
    // Zero is a valid coordinate when written with plain zeros: "0", "0.0" and " 00 " are shown at
    // 0. "-0" is refused like letters or an empty field. Latitude is checked first, so "abc" with
    // an empty longitude gives just the latitude warning.
    const Caso casos[] = {
        {"0", "-77.0428", nullptr, 0, -77.0428},
        {"0.0", "-77.0428", nullptr, 0, -77.0428},
        {" 00 ", "0", nullptr, 0, 0},
        {"-8.1116", "-79.0288", nullptr, -8.1116, -79.0288},
        {"", "-77.0428", "Latitud inválida."},
        {"abc", "-77.0428", "Latitud inválida."},
        {"-0", "-77.0428", "Latitud inválida."},
        {"abc", "", "Latitud inválida."},
        {"-12.0464", "", "Longitud inválida."},
        {"-12.0464", "oeste", "Longitud inválida."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lat) + " / " + c.lon);
        escribir(c.lat, c.lon);
        if (!c.aviso) {
            prueba_ui::Vigia vigia;
            ASSERT_TRUE(pulsar_y_esperar("btnMostrar"));
            EXPECT_TRUE(vigia.mostradas.empty());
            EXPECT_EQ(info(), kCorrecta);
            const Marcador p = marcador();
            EXPECT_DOUBLE_EQ(p.lat, c.lat_mapa);
            EXPECT_DOUBLE_EQ(p.lon, c.lon_mapa);
            continue;
        }
        const Marcador antes = marcador();
        const QString info_antes = info();
        QString titulo, texto;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        // Prepared before the press, because the box is answered while the press is still running.
        // If no box opens, titulo and texto stay empty and the comparisons below fail.
        prueba_ui::cuando_abra([&](QWidget* v) {
            auto* caja = qobject_cast<QMessageBox*>(v);
            ASSERT_NE(caja, nullptr);
            titulo = caja->windowTitle();
            texto = caja->text();
            icono = caja->icon();
            caja->accept();
        });
        // A refused point isn't sent to the page, so pulsar_y_esperar() would wait for an answer
        // that does not come.
        prueba_ui::pulsar(w.get(), "btnMostrar");
        EXPECT_EQ(titulo, QString::fromUtf8("Validación"));
        EXPECT_EQ(texto, QString::fromUtf8(c.aviso));
        EXPECT_EQ(icono, QMessageBox::Warning);
        EXPECT_EQ(info(), info_antes);
        const Marcador despues = marcador();
        EXPECT_DOUBLE_EQ(despues.lat, antes.lat) << "nothing else happens";
        EXPECT_DOUBLE_EQ(despues.lon, antes.lon);
        EXPECT_EQ(prueba_ui::hijo<QLineEdit>(w.get(), "txtLat")->text(), QString::fromUtf8(c.lat)) << "what was typed stays";
        EXPECT_EQ(prueba_ui::hijo<QLineEdit>(w.get(), "txtLon")->text(), QString::fromUtf8(c.lon));
    }
}

TEST_F(MapaCoords, DireccionDelServicioComoTexto) {
    ASSERT_NE(abrir(), nullptr);
    ASSERT_TRUE(cargada());
    // A script of the page that ran would be counted here.
    leer("window.avisos = 0; window.alert = function () { window.avisos++; }; true");
    // Inserted as HTML, this would create an image that fails to load and so runs its onerror
    // script. Inserted as text, it is merely shown.
    const QByteArray injertada = "<img src=x onerror=alert(1)>";
    struct Caso {
        const char* nombre;
        Contestacion respuesta;
        QString popup;
    };
    // The answer with status 500 carries a well-formed address, "no", which must not appear: the
    // status counts before the body.
    const Caso casos[] = {
        {"dirección", {200, R"({"results":[{"formatted":"Jr. Junín 455, Cercado de Lima, Perú","lat":-12.0464}]})"},
         QString::fromUtf8("Jr. Junín 455, Cercado de Lima, Perú")},
        {"sin resultados", {200, R"({"results":[]})"}, QString::fromUtf8(kSinDireccion)},
        {"error del servicio", {500, R"({"results":[{"formatted":"no"}]})"}, QString::fromUtf8(kSinDireccion)},
        {"límite", {429, R"({"error":"Too Many Requests"})"}, QString::fromUtf8(kSinDireccion)},
        {"no es JSON", {200, "<html>Service</html>"}, QString::fromUtf8(kSinDireccion)},
        {"sin formatted", {200, R"({"results":[{"city":"Lima"}]})"}, QString::fromUtf8(kSinDireccion)},
        {"marcado", {200, R"({"results":[{"formatted":")" + injertada + R"("}]})"}, QString::fromUtf8(injertada)},
        // Last: the service is still busy with it after the window gave up.
        {"más lenta que el límite", {200, R"({"results":[{"formatted":"tarde"}]})", 2500}, QString::fromUtf8(kSinDireccion)},
    };
    prueba_ui::Vigia vigia;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The service keeps its requests from one case to the next, so exactly one more than
        // before proves a single request per press.
        const size_t pedidas = geocodificacion.peticiones().size();
        geocodificacion.contestar({c.respuesta});
        ASSERT_TRUE(pulsar_y_esperar("btnBuscar"));
        // The status line reports that the point was updated even when the lookup fails; the popup
        // alone tells of the missing address.
        EXPECT_EQ(info(), kCorrecta);
        EXPECT_EQ(texto_popup().toString(), c.popup);
        // Shown as text: no element is made of it.
        EXPECT_EQ(leer("document.querySelectorAll('.leaflet-popup-content img').length").toInt(), 0);
        const auto p = geocodificacion.peticiones();
        ASSERT_EQ(p.size(), pedidas + 1);
        // Cuts the request at its first line break, leaving the request line. The coordinates in
        // it are the window's initial ones, since this test types none.
        const QByteArray linea = p.back().left(p.back().indexOf("\r\n"));
        EXPECT_EQ(linea, QByteArray("GET /v1/geocode/reverse?lat=-12.0464&lon=-77.0428&format=json&apiKey=") + kClave +
                             " HTTP/1.1");
    }
    // The address with markup ran no script.
    EXPECT_EQ(leer("window.avisos").toInt(), 0);
    EXPECT_TRUE(vigia.mostradas.empty());

    // The key travels in the request only: no log line and no text of the window holds it.
    {
        std::lock_guard<std::mutex> l(g_m);
        for (const QString& linea : g_registro) EXPECT_FALSE(linea.contains(kClave)) << linea.toStdString();
    }
    for (QWidget* hijo : w->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLabel*>(hijo)) {
            EXPECT_FALSE(e->text().contains(kClave));
        }
        if (auto* e = qobject_cast<QLineEdit*>(hijo)) {
            EXPECT_FALSE(e->text().contains(kClave));
        }
    }
    EXPECT_FALSE(w->windowTitle().contains(kClave));
}

TEST_F(MapaCoords, LetrasPidenLaDireccionDeCero) {
    ASSERT_NE(abrir(), nullptr);
    ASSERT_TRUE(cargada());
    struct Caso {
        const char* lat;
        const char* lon;
        const char* consulta;
    };
    // Unlike "Mostrar", the lookup refuses nothing: text that is not a number counts as 0, so
    // "abc" asks for lat=0, and the blanks around " -8.5 " are dropped.
    for (const Caso& c : {Caso{"abc", "-77.0428", "lat=0&lon=-77.0428"}, Caso{"-12.0464", "oeste", "lat=-12.0464&lon=0"},
                          Caso{"", " -8.5 ", "lat=0&lon=-8.5"}}) {
        SCOPED_TRACE(c.consulta);
        escribir(c.lat, c.lon);
        geocodificacion.contestar({{200, R"({"results":[{"formatted":"Océano Pacífico"}]})"}});
        prueba_ui::Vigia vigia;  // no check of "Mostrar" here
        ASSERT_TRUE(pulsar_y_esperar("btnBuscar"));
        EXPECT_TRUE(vigia.mostradas.empty());
        ASSERT_FALSE(geocodificacion.peticiones().empty());
        // The "&" closes the last value; without it, lon=0 would also match lon=0.5.
        EXPECT_TRUE(geocodificacion.peticiones().back().startsWith(QByteArray("GET /v1/geocode/reverse?") + c.consulta + "&"))
            << geocodificacion.peticiones().back().left(60).toStdString();
        EXPECT_EQ(texto_popup().toString(), QString::fromUtf8("Océano Pacífico"));
    }
}

TEST_F(MapaCoords, SinControlDelNavegador) {
    prueba_ui::MensajeroDeVentanas ventanas;
    const QByteArray antes = qgetenv("QTWEBENGINEPROCESS_PATH");
    // Qt WebEngine starts its helper process from this path, so a path that does not exist leaves
    // the window without a browser.
    qputenv("QTWEBENGINEPROCESS_PATH", "/no/existe/QtWebEngineProcess");
    QString titulo, texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    // The box opens while the window is being created, so the answer has to be ready before
    // abrir().
    prueba_ui::cuando_abra([&](QWidget* v) {
        auto* caja = qobject_cast<QMessageBox*>(v);
        ASSERT_NE(caja, nullptr);
        titulo = caja->windowTitle();
        texto = caja->text();
        icono = caja->icon();
        caja->accept();
    });
    auto* m = abrir();
    // Restored before the first assertion, since a failed one would leave the test and the cases
    // after it would start without a browser. qgetenv gives an empty value for an unset variable,
    // which is why empty means unset here.
    if (antes.isEmpty())
        qunsetenv("QTWEBENGINEPROCESS_PATH");
    else
        qputenv("QTWEBENGINEPROCESS_PATH", antes);
    ASSERT_NE(m, nullptr) << "the window stays open without a map";
    EXPECT_EQ(titulo, "Falta oleMap");
    EXPECT_EQ(texto, QString::fromUtf8("Falta el control OLE 'oleMap' (Microsoft Web Browser). Agrégalo al formulario y "
                                       "nómbralo oleMap."));
    EXPECT_EQ(icono, QMessageBox::Critical);
    EXPECT_EQ(m->findChild<QWebEngineView*>(), nullptr);
    EXPECT_TRUE(m->isVisible());

    // Created after the error box has closed, so it sees just the windows that the two presses
    // might open.
    prueba_ui::Vigia vigia;
    const QString inicial = info();
    EXPECT_TRUE(prueba_ui::pulsar(m, "btnMostrar"));
    EXPECT_TRUE(prueba_ui::pulsar(m, "btnBuscar"));
    QApplication::processEvents();
    EXPECT_EQ(info(), inicial);
    EXPECT_TRUE(vigia.mostradas.empty());
    EXPECT_TRUE(geocodificacion.peticiones().empty());
}

}  // namespace
