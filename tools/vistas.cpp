// virl-vistas: renders registered windows to PNG files under the offscreen
// platform, so that they can be looked at without a display.
//   virl-vistas VENTANA SALIDA.png [ARG ...] [--pulsar BOTON | --escribir CAJA TEXTO ...]
//                                               one window, with text arguments,
//                                               after a click on each named button and
//                                               the text typed into each named box, in order
//   virl-vistas --todas CARPETA                 every window, with its sample arguments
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
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "ui/base/desarrollo.h"
#include "ui/base/estilo.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"

namespace {

constexpr int kAltoTitulo = 26;
constexpr int kEsperaVista = 30000;  // ms a window may take to finish its look


// A window whose look is still on its way (a page loading) is waited for.
void esperar_vista(const QWidget& w) {
    QElapsedTimer espera;
    espera.start();
    while (w.property(ventanas::kVistaPendiente).toBool() && espera.elapsed() < kEsperaVista) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// A step before the picture: a click on a button, or a text typed into a box.
struct Paso {
    QString control;
    bool escribir = false;
    QString texto;
};

bool dibujar(const QString& nombre, const QVariantList& argumentos, const QString& salida,
             const QList<Paso>& pasos = {}) {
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
        if (paso.escribir) {
            auto* caja = w->findChild<QLineEdit*>(paso.control);
            if (!caja) {
                std::fprintf(stderr, "%s: no tiene la caja %s\n", qPrintable(nombre), qPrintable(paso.control));
                return false;
            }
            caja->setFocus();
            for (const QChar c : paso.texto) caja->insert(QString(c));  // as typed, a character at a time
        } else {
            auto* b = w->findChild<QAbstractButton*>(paso.control);
            if (!b) {
                std::fprintf(stderr, "%s: no tiene el botón %s\n", qPrintable(nombre), qPrintable(paso.control));
                return false;
            }
            b->click();
        }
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
    QStringList a = aplicacion.arguments().mid(1);
    const bool desarrollo = a.value(0) == "--desarrollo";
    if (desarrollo) a.removeFirst();
    if (a.size() < 2) {
        std::fprintf(stderr,
                     "uso: virl-vistas [--desarrollo] VENTANA SALIDA.png [ARG ...] [--pulsar BOTON | --escribir CAJA TEXTO ...]\n"
                     "     virl-vistas [--desarrollo] --todas CARPETA\n");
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
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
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
    QList<Paso> pasos;
    for (int i = 2; i < a.size(); ++i) {
        if (a[i] == "--pulsar" && i + 1 < a.size()) {
            pasos << Paso{a[++i]};
        } else if (a[i] == "--escribir" && i + 2 < a.size()) {
            pasos << Paso{a[i + 1], true, a[i + 2]};
            i += 2;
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
