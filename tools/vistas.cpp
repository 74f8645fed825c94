// virl-vistas: renders registered windows to PNG files under the offscreen
// platform, so that they can be looked at without a display.
//   virl-vistas VENTANA SALIDA.png [ARG ...] [--pulsar BOTON | --responder VALOR | --poner LISTA=CODIGO
//                                             | --escribir CAJA=TEXTO ...]
//                                               one window, with text arguments, after
//                                               the steps in their order: a click on a
//                                               named button; the answer of the next
//                                               modal window a click opens (a chooser's
//                                               choice); a code chosen in a named list;
//                                               a text typed into a named box
//   virl-vistas --todas CARPETA                 every window, with its sample arguments
//   virl-vistas --lista                         every window's name and the file that holds it
//   --desarrollo before either: the run context of the development start (its
//   fixed user, branch and module), for windows that show the current user's data
// The caption is drawn above the window's contents. Windows open without a
// database where they can; every message is answered quietly, and a window
// that cannot be built or refuses to open is skipped.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "ui/base/controles.h"
#include "ui/base/desarrollo.h"
#include "ui/base/estilo.h"
#include "ui/base/traducciones.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"

namespace {

constexpr int kAltoTitulo = 26;
constexpr int kEsperaVista = 30000;  // ms a window may take to finish its look

// One step done on the window before it is drawn.
struct Paso {
    enum class Tipo { Pulsar, Responder, Poner, Escribir } tipo;
    QString objeto;  // the button, the list or the box
    QString valor;   // the answer, the code or the text
};

// The answers the next modal windows give, in order; without one a modal
// window is closed as soon as it shows.
QStringList& respuestas() {
    static QStringList r;
    return r;
}


// A window whose look is still on its way (a page loading) is waited for.
void esperar_vista(const QWidget& w) {
    QElapsedTimer espera;
    espera.start();
    while (w.property(ventanas::kVistaPendiente).toBool() && espera.elapsed() < kEsperaVista) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// A named control of the window; a name with "/" is a path of named
// controls (PANEL/BOTON), for a name that several panels of one window use.
template <typename T>
T* control(QWidget* w, const QString& ruta) {
    const QStringList partes = ruta.split(QLatin1Char('/'));
    QWidget* dentro = w;
    for (qsizetype i = 0; dentro && i + 1 < partes.size(); ++i) dentro = dentro->findChild<QWidget*>(partes[i]);
    return dentro ? dentro->findChild<T*>(partes.last()) : nullptr;
}

bool dibujar(const QString& nombre, const QVariantList& argumentos, const QString& salida,
             const std::vector<Paso>& pasos = {}) {
    std::unique_ptr<controles_base::frm_base> w;
    try {
        w = ventanas::crear(nombre, argumentos);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: no se pudo construir (%s)\n", qPrintable(nombre), e.what());
        return false;
    } catch (...) {
        std::fprintf(stderr, "%s: no se pudo construir\n", qPrintable(nombre));
        return false;
    }
    if (!w) {
        std::fprintf(stderr, "%s: no abre con esos argumentos\n", qPrintable(nombre));
        return false;
    }
    w->show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    esperar_vista(*w);
    for (const Paso& paso : pasos) {
        if (paso.tipo == Paso::Tipo::Responder) {
            respuestas() << paso.valor;
            continue;
        }
        if (paso.tipo == Paso::Tipo::Escribir) {
            // A multi-line box takes the text whole.
            if (auto* nota = control<QPlainTextEdit>(w.get(), paso.objeto)) {
                nota->setFocus();
                nota->insertPlainText(paso.valor);
                for (int i = 0; i < 5; ++i) QApplication::processEvents();
                continue;
            }
            auto* caja = control<QLineEdit>(w.get(), paso.objeto);
            if (!caja) {
                std::fprintf(stderr, "%s: no tiene la caja %s\n", qPrintable(nombre), qPrintable(paso.objeto));
                return false;
            }
            caja->setFocus();
            for (const QChar c : paso.valor) caja->insert(QString(c));  // as typed, a character at a time
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            continue;
        }
        if (paso.tipo == Paso::Tipo::Poner) {
            // A drop-down list or a list box.
            auto* lista = control<controles_base::cmb>(w.get(), paso.objeto);
            auto* caja_lista = lista ? nullptr : control<controles_base::lst>(w.get(), paso.objeto);
            const bool puesto = lista ? lista->poner_valor(paso.valor) : caja_lista && caja_lista->poner_valor(paso.valor);
            // Chosen as a user chooses: the list's choice action runs (the next level of a cascade).
            if (lista && puesto) emit lista->activated(lista->currentIndex());
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            if (!puesto) {
                std::fprintf(stderr, "%s: la lista %s no tiene %s\n", qPrintable(nombre), qPrintable(paso.objeto),
                             qPrintable(paso.valor));
                return false;
            }
            continue;
        }
        auto* b = control<QAbstractButton>(w.get(), paso.objeto);
        if (!b) {
            std::fprintf(stderr, "%s: no tiene el botón %s\n", qPrintable(nombre), qPrintable(paso.objeto));
            return false;
        }
        b->click();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    const QPixmap cuerpo = w->grab();

    QImage imagen(cuerpo.width(), cuerpo.height() + kAltoTitulo, QImage::Format_RGB32);
    imagen.fill(QColor(60, 60, 60));
    QPainter p(&imagen);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    const QRect barra(8, 0, cuerpo.width() - 16, kAltoTitulo);
    p.drawText(barra, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(w->windowTitle(), Qt::ElideRight, barra.width()));
    p.drawPixmap(0, kAltoTitulo, cuerpo);
    p.end();
    w->hide();
    if (!imagen.save(salida, "PNG")) {
        std::fprintf(stderr, "%s: no se pudo escribir %s\n", qPrintable(nombre), qPrintable(salida));
        return false;
    }
    std::printf("%s -> %s (%dx%d)\n", qPrintable(nombre), qPrintable(salida), cuerpo.width(), cuerpo.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    estilo::aplicar();
    traducciones::cargar_qt();
    QStringList a = aplicacion.arguments().mid(1);
    const bool desarrollo = a.value(0) == "--desarrollo";
    if (desarrollo) a.removeFirst();
    if (a.value(0) == "--lista") {
        for (const QString& nombre : ventanas::nombres_ventanas())
            std::printf("%s\t%s\n", qPrintable(nombre), qPrintable(ventanas::archivo(nombre)));
        return 0;
    }
    if (a.size() < 2) {
        std::fprintf(stderr,
                     "uso: virl-vistas [--desarrollo] VENTANA SALIDA.png [ARG ...]"
                     " [--pulsar BOTON | --responder VALOR | --poner LISTA=CODIGO | --escribir CAJA=TEXTO ...]\n"
                     "     virl-vistas [--desarrollo] --todas CARPETA\n"
                     "     virl-vistas --lista\n");
        return 2;
    }

    mensajes::MensajeroGuion quieto;
    mensajes::instalar(&quieto);
    // Without connection settings the windows are drawn without data.
    ventanas::poner_carpetas();
    if (desarrollo) {
        if (!setdesarollo(nullptr)) {
            std::fprintf(stderr, "No se pudo preparar el entorno de desarrollo\n");
            return 1;
        }
    } else {
        preparar_contexto();
    }

    // A window that opens another modal window while it is being built would
    // wait for it: such windows are closed as soon as they show.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        auto* v = qobject_cast<controles_base::frm_base*>(d);
        if (v && !respuestas().isEmpty()) v->retorno = respuestas().takeFirst();
        d->done(0);
    });
    vigia.start(200);

    if (a[0] == "--todas") {
        QDir().mkpath(a[1]);
        int hechas = 0;
        const QStringList nombres = ventanas::nombres_ventanas();
        for (const QString& nombre : nombres)
            hechas += dibujar(nombre, ventanas::muestra(nombre), QDir(a[1]).filePath(nombre + ".png"));
        std::printf("%d de %d ventanas dibujadas\n", hechas, int(nombres.size()));
        return hechas == nombres.size() ? 0 : 1;
    }
    QVariantList argumentos;
    std::vector<Paso> pasos;
    for (int i = 2; i < a.size(); ++i) {
        if (a[i] == "--pulsar" && i + 1 < a.size()) {
            pasos.push_back({Paso::Tipo::Pulsar, a[++i], {}});
        } else if (a[i] == "--responder" && i + 1 < a.size()) {
            pasos.push_back({Paso::Tipo::Responder, {}, a[++i]});
        } else if (a[i] == "--poner" && i + 1 < a.size() && a[i + 1].contains('=')) {
            const QString v = a[++i];
            pasos.push_back({Paso::Tipo::Poner, v.section('=', 0, 0), v.section('=', 1)});
        } else if (a[i] == "--escribir" && i + 1 < a.size() && a[i + 1].contains('=')) {
            const QString v = a[++i];
            pasos.push_back({Paso::Tipo::Escribir, v.section('=', 0, 0), v.section('=', 1)});
        } else {
            argumentos << a[i];
        }
    }
    if (!ventanas::existe_ventana(a[0])) {
        std::fprintf(stderr, "No hay una ventana registrada con el nombre %s\n", qPrintable(a[0]));
        return 2;
    }
    return dibujar(a[0], argumentos, a[1], pasos) ? 0 : 1;
}
