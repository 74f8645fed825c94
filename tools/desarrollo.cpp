// virl-desarrollo: the development start. Prepares the run context with the
// fixed user, branch, module and placeholder session, then opens windows one
// by one:
//   virl-desarrollo                       a list of the registered windows
//   virl-desarrollo VENTANA [ARG ...]     opens that window with text arguments
//   virl-desarrollo PROGRAMA [ARG ...]    runs that registered program (generar_entidades,
//                                         generar_menu_basico), prints its result, then
//                                         shows the list of windows
//   virl-desarrollo --pantalla            the main screen with the fixed user's menu
//   virl-desarrollo --pantalla-png SALIDA.png [ANCHO ALTO]
//                                         draws that main screen to a PNG file
//                                         (offscreen; 1366 x 768 by default)
// Run it from the program folder (the one holding Soporte/SetCnx.dll).
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <optional>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "ui/base/estilo.h"
#include "ui/base/traducciones.h"
#include "ui/base/desarrollo.h"
#include "ui/base/frm_base.h"
#include "ui/base/mensajero_ventanas.h"
#include "ui/pantalla/pantalla.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"
#include "ui/base/ventanas.h"

namespace {

QString describir(const QVariant& v) {
    if (v.typeId() == QMetaType::QVariantMap) {
        QStringList partes;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) partes << it.key() + "=" + it.value().toString();
        return "{" + partes.join(", ") + "}";
    }
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    return v.toString();
}

// The main screen as a production start leaves it, for the fixed user of
// the development start and its module. Only this way of starting has a
// menu engine; the run is still no production one, so the base windows
// opened from the menu rebuild nothing on closing (the message boxes do, as
// they do wherever a menu engine exists).
void armar_pantalla(pantalla::ventana_principal& principal) {
    principal.agregar_objetos();
    Pantalla::Procesos* menu = principal.crear_menu();
    menu->obtener_menu_usuario(app().id_usuario());
    menu->construir_menu(app().pcModulo, true);
    principal.Reloj()->cargar_datos();
}

// Draws the window with the popup of the module's first pad ("M01") open
// below its pad, as the operator sees it when he opens the menu.
int dibujar_pantalla(pantalla::ventana_principal& principal, const QString& salida) {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QImage imagen = principal.grab().toImage();
    if (QMenuBar* barra = principal.MenSistema()) {
        const QList<QAction*> pads = barra->actions();
        for (QAction* pad : pads) {
            QMenu* popup = pad->menu();
            if (!popup || popup->objectName() != QLatin1String("M01") || popup->actions().isEmpty()) continue;
            popup->adjustSize();
            const QPixmap abierto = popup->grab();
            QPainter p(&imagen);
            p.drawPixmap(barra->mapTo(&principal, barra->actionGeometry(pad).bottomLeft()) + QPoint(0, 1), abierto);
            break;
        }
    }
    if (!imagen.save(salida, "PNG")) {
        std::fprintf(stderr, "No se pudo escribir %s\n", qPrintable(salida));
        return 1;
    }
    std::printf("pantalla -> %s (%dx%d)\n", qPrintable(salida), imagen.width(), imagen.height());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool png = argc > 2 && QByteArray(argv[1]) == "--pantalla-png";
    if (png && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    estilo::aplicar();
    traducciones::cargar_qt();
    QStringList argumentos = aplicacion.arguments().mid(1);

    if (png || argumentos.value(0) == "--pantalla") {
        // Messages of the drawing are answered quietly.
        std::optional<mensajes::GuionActivo> quieto;
        if (png)
            quieto.emplace();
        else
            controles_base::instalar_mensajero();
        pantalla::ventana_principal principal;
        if (!setdesarollo(&principal)) return 1;
        armar_pantalla(principal);
        if (png) {
            const int ancho = argumentos.value(2).toInt(), alto = argumentos.value(3).toInt();
            principal.resize(ancho > 0 ? ancho : 1366, alto > 0 ? alto : 768);
            principal.show();
            return dibujar_pantalla(principal, argumentos.value(1));
        }
        principal.showMaximized();
        return aplicacion.exec();
    }

    controles_base::instalar_mensajero();

    QWidget principal;
    principal.resize(420, 560);
    ventanas::poner_principal(&principal);
    if (!setdesarollo(&principal)) return 1;

    if (!argumentos.isEmpty()) {
        const QString nombre = argumentos.takeFirst();
        QVariantList valores;
        for (const QString& a : argumentos) valores << a;
        // A developer program (the generators) runs, then the start shows its window list.
        if (!ventanas::existe_ventana(nombre) && ventanas::existe_programa(nombre)) {
            std::printf("%s\n", qPrintable(describir(ventanas::ejecutar(nombre, valores))));
            argumentos.clear();
        } else if (!ventanas::existe_ventana(nombre)) {
            std::fprintf(stderr, "No hay una ventana registrada con el nombre %s\n", qPrintable(nombre));
            return 2;
        } else if (ventanas::modo(nombre) == ventanas::Modo::Modal) {
            const QVariant r = ventanas::abrir(nombre, valores);
            std::printf("%s\n", qPrintable(describir(r)));
            return 0;
        } else {
            ventanas::abrir(nombre, valores);
            return aplicacion.exec();
        }
    }

    auto* lista = new QListWidget(&principal);
    lista->addItems(ventanas::nombres_ventanas());
    auto* ayuda = new QLabel(QStringLiteral("Doble clic o Enter abre la ventana sin argumentos."), &principal);
    auto* capa = new QVBoxLayout(&principal);
    capa->addWidget(lista);
    capa->addWidget(ayuda);
    QObject::connect(lista, &QListWidget::itemActivated, &principal, [](QListWidgetItem* i) {
        const QVariant r = ventanas::abrir(i->text());
        if (ventanas::modo(i->text()) == ventanas::Modo::Modal)
            std::printf("%s: %s\n", qPrintable(i->text()), qPrintable(describir(r)));
    });
    principal.show();
    return aplicacion.exec();
}
