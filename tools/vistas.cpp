// virl-vistas: renders registered windows to PNG files under the offscreen
// platform, so that they can be looked at without a display.
//   virl-vistas VENTANA SALIDA.png [ARG ...] [--elegir LISTA CODIGO ...] [--pulsar BOTON ...]
//                                               one window, with text arguments,
//                                               after choosing the entry of each
//                                               named drop-down list that keeps
//                                               the code, then a click on each
//                                               named button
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
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "ui/base/controles.h"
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

bool dibujar(const QString& nombre, const QVariantList& argumentos, const QString& salida,
             const QStringList& pulsar = {}, const QList<QPair<QString, QString>>& elegir = {}) {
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
    for (const auto& [lista, codigo] : elegir) {
        auto* c = w->findChild<controles_base::cmb*>(lista);
        if (!c || !c->poner_valor(codigo)) {
            std::fprintf(stderr, "%s: la lista %s no tiene el código %s\n", qPrintable(nombre), qPrintable(lista),
                         qPrintable(codigo));
            return false;
        }
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    for (const QString& boton : pulsar) {
        auto* b = w->findChild<QAbstractButton*>(boton);
        if (!b) {
            std::fprintf(stderr, "%s: no tiene el botón %s\n", qPrintable(nombre), qPrintable(boton));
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
    QStringList a = aplicacion.arguments().mid(1);
    const bool desarrollo = a.value(0) == "--desarrollo";
    if (desarrollo) a.removeFirst();
    if (a.size() < 2) {
        std::fprintf(stderr,
                     "uso: virl-vistas [--desarrollo] VENTANA SALIDA.png [ARG ...] [--elegir LISTA CODIGO ...] "
                     "[--pulsar BOTON ...]\n"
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
    QStringList pulsar;
    QList<QPair<QString, QString>> elegir;
    for (int i = 2; i < a.size(); ++i) {
        if (a[i] == "--pulsar" && i + 1 < a.size()) {
            pulsar << a[++i];
        } else if (a[i] == "--elegir" && i + 2 < a.size()) {
            elegir.append({a[i + 1], a[i + 2]});
            i += 2;
        } else
            argumentos << a[i];
    }
    if (!ventanas::existe_ventana(a[0])) {
        std::fprintf(stderr, "No hay una ventana registrada con el nombre %s\n", qPrintable(a[0]));
        return 2;
    }
    return dibujar(a[0], argumentos, a[1], pulsar, elegir) ? 0 : 1;
}
