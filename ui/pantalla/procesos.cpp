/*
 * Turns the logged user's menu rows into what the main window shows, and runs the entries chosen
 * there. obtener_menu_usuario loads the rows of all modules into menu_; construir_menu filters
 * them into barra_, makes the module current and refreshes the panels and the menu bar. A chosen
 * entry goes through pedir_comando to ejecutar_comando, which accepts registered windows and
 * programs only. The load must come before the first build, or the bar comes out empty. Other
 * instances may be created briefly just for the table queries; the one in app().oMenu holds the
 * run's menu.
 */
#include "ui/pantalla/procesos.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "core/comando_menu.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "ui/pantalla/pantalla.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "datos/security/datos_programacion.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"

namespace Pantalla {
namespace {

void avisar(const QString& texto) {
    // Without a system object in the context the message goes straight to the message service, so
    // a refusal is still shown.
    if (app().oSistema)
        app().oSistema->mensaje(texto, QStringLiteral("M"));
    else
        mensajes::actual().mensaje(texto, QStringLiteral("M"), QString());
}

// The common module's entries show in every module.
const QString kModuloComun = QStringLiteral("00");

// Switching modules: the common module's entries "M00" + module id run it.
ventanas::RegistroPrograma registro_cambiar_modulo("cambiar_modulo", [](const QVariantList& a) {
    // A call without arguments yields an invalid QVariant, hence empty text, and is answered with
    // false like a blank module id.
    const QString modulo = a.value(0).toString().trimmed();
    if (modulo.isEmpty() || !app().oMenu) return QVariant(false);
    app().oMenu->construir_menu(modulo, true);
    return QVariant(true);
});

// A menu text shows as stored: "&" would otherwise mark a shortcut key.
QString texto_de_menu(const QString& t) { return QString(t).replace('&', QStringLiteral("&&")); }

// The bars of a popup stand in the order of their numbers, whatever order
// the rows came in.
void insertar_en_orden(QMenu* popup, QAction* accion, int opcion) {
    accion->setProperty("opcion", opcion);
    QAction* antes = nullptr;
    const auto acciones = popup->actions();
    for (QAction* a : acciones) {
        // Strictly greater, so equal numbers keep their order of arrival. With 10 and 30 in place,
        // a 20 stops at 30 and goes before it; a second 20 also stops at 30 and lands after the
        // first. When nothing is greater, antes stays null and insertAction appends.
        if (a->property("opcion").toInt() > opcion) {
            antes = a;
            break;
        }
    }
    popup->insertAction(antes, accion);
}

}  // namespace

Procesos::Procesos() {
    // Each instance registers this again, even a short-lived one. That does no harm because the
    // callback captures nothing and looks up app().oMenu when it is called; capturing `this` would
    // leave it pointing at a destroyed temporary.
    controles_base::frm_base::poner_reconstruccion_menu([] {
        auto& c = app();
        if (c.oMenu) c.oMenu->construir_menu(c.pcModulo, false);
    });
}

Procesos::~Procesos() {
    // The comparison matters because temporaries made for a single query are destroyed during the
    // run and must leave the run's engine in place.
    if (app().oMenu == this) app().oMenu = nullptr;
}

Cursor Procesos::obtener_modulos_sistema() { return listado<Entidades::prg_modulos>(); }

namespace {

// A null or unset text travels as empty text, a null or unset free-access
// flag as 0.
Entidades::prg_menu para_guardar(const Entidades::prg_menu& e) {
    // Works on a copy, so the caller's record keeps its nulls.
    Entidades::prg_menu r = e;
    for (int i = 0; i < r.num_campos(); ++i) {
        Valor& v = r.campo(i);
        if (!v.es_nulo() && !v.es_falso()) continue;
        // The column name is compared with its exact case; under any other spelling the flag would
        // travel as empty text instead of 0.
        v = qstrcmp(r.columna(i).nombre, "Libre_Acceso") == 0 ? Valor(0) : Valor(QString());
    }
    return r;
}

}  // namespace

int Procesos::menu_insertar(const Entidades::prg_menu& e) { return insertar(para_guardar(e)); }
int Procesos::menu_modificar(const Entidades::prg_menu& e) { return modificar(para_guardar(e)); }
Cursor Procesos::menu_listado() { return listado<Entidades::prg_menu>(); }
Cursor Procesos::menu_obtener_x_id(const QString& id_registro) {
    return obtener_x<Entidades::prg_menu>(id_registro);
}
Cursor Procesos::menu_x_modulo(const QString& modulo) { return llamar_cursor(QStringLiteral("prg_menu_x_modulo"), {modulo}); }

Cursor Procesos::barra_x_user_modulo() {
    const QString usuario = app().id_usuario();
    // Takes the module from the context, not from a parameter, so the module must already be
    // current when this is called.
    return llamar_cursor(QStringLiteral("seg_barra_user_modulo"), {usuario, app().pcModulo.trimmed()});
}

QVariantMap Procesos::cargar_idtablas() {
    QVariantMap tablas;
    const Cursor c = Datos::Programacion().listado_tablas();
    for (int i = 0; i < c.filas(); ++i) {
        const QString codigo = c.texto(i, "Id_Tabla");
        // Blank codes are skipped, and a repeated code collapses into one entry because the map is
        // keyed by it.
        if (!codigo.isEmpty()) tablas.insert(codigo, codigo);
    }
    return tablas;
}

void Procesos::obtener_menu_usuario(const QString& id_user) {
    Cursor leido = llamar_cursor(QStringLiteral("prg_menu_total_usuario"), {id_user});
    // The rows are kept under a name of the engine's own; the server's result
    // set is released when `leido` goes.
    cursor_menu = QStringLiteral("MSOS") + Cursor::nuevo_nombre().mid(3);
    copia_ = Cursor(cursor_menu);
    copia_.columnas() = leido.columnas();
    copia_.filas_mut() = leido.filas_mut();

    // The list is rebuilt whole, so a second call replaces the earlier user's rows instead of
    // adding to them.
    menu_.clear();
    menu_.reserve(size_t(copia_.filas()));
    for (int i = 0; i < copia_.filas(); ++i) {
        EntradaMenu e;
        e.Id_Modulo = copia_.texto(i, "Id_Modulo");
        e.Id_Menu = copia_.texto(i, "Id_Menu");
        // Upper case here lets the later comparisons with "M", "S" and "E" match a kind stored as
        // "m".
        e.Tipo_Menu = copia_.texto(i, "Tipo_Menu").toUpper();
        e.Texto_Mostrar = copia_.texto(i, "Texto_Mostrar");
        e.Comando = copia_.valor(i, "Comando").texto();
        e.Icono = copia_.texto(i, "Icono");
        // A blank or non-numeric value becomes 0, which puts the entry ahead of the positive
        // numbers in its popup.
        e.OPCION = copia_.texto(i, "OPCION").toInt();
        e.MPadre = copia_.texto(i, "MPadre");
        e.Acceso = int(copia_.valor(i, "Acceso").entero());
        menu_.push_back(std::move(e));
    }
}

std::vector<EntradaMenu> Procesos::entradas_de(const QString& modulo) const {
    std::vector<EntradaMenu> r;
    const QString m = modulo.trimmed();
    for (const auto& e : menu_)
        if (e.Id_Modulo == m) r.push_back(e);
    return r;
}

void Procesos::construir_menu(const QString& modulo_pedido, bool recargar) {
    const QString modulo = modulo_pedido.trimmed();
    // Null when there is no main window of this type. The rows are still filtered and the module
    // still becomes current; only the display steps are skipped.
    auto* pantalla = qobject_cast<pantalla::ventana_principal*>(ventanas::principal());

    // 1. No repainting while the bar is replaced.
    const bool repintaba = pantalla && pantalla->updatesEnabled();
    // Painting is switched off, and back on at the end, only if it was on at entry, so a caller
    // that had already suspended it keeps it suspended.
    if (repintaba) pantalla->setUpdatesEnabled(false);

    // 2. The common module's rows and the module's own, in the user menu's
    // order, without the common entry that would switch to this very module.
    barra_.clear();
    // For module "03" this is "M0003", the common entry that would switch to the module already on
    // show.
    const QString propio = QStringLiteral("M00") + modulo;
    for (const auto& e : menu_) {
        if (e.Id_Modulo != kModuloComun && e.Id_Modulo != modulo) continue;
        if (e.Id_Menu == propio) continue;
        barra_.push_back(e);
    }

    // 3. The module becomes the current one.
    app().pcModulo = modulo;

    // The side tree and the toolbar's query read app().pcModulo, so these steps must stay after
    // its assignment or they would load the previous module.
    if (pantalla) {
        // 4. The clock panel's module line.
        if (auto* reloj = pantalla->Reloj()) reloj->cargar_modulo(modulo);
        // 5. The side tree, then the toolbar.
        if (recargar) {
            if (auto* lateral = pantalla->MenLat()) lateral->cargar_modulo();
            if (auto* barra = pantalla->BarSup()) barra->cargar_barra();
        }
        // 6-7. The menu bar, defined anew.
        armar_barra();
    }

    if (repintaba) pantalla->setUpdatesEnabled(true);
}

// Builds the bar in a single pass over barra_, so a parent's row has to come before its
// children's. Pads stand in row order, while submenus and executable entries are placed inside
// their popup by OPCION.
void Procesos::armar_barra() {
    auto* pantalla = qobject_cast<pantalla::ventana_principal*>(ventanas::principal());
    if (!pantalla) return;
    QMenuBar* barra = pantalla->nueva_barra_menu();

    QHash<QString, QMenu*> popups;

    for (const auto& e : barra_) {
        if (e.Tipo_Menu == "M") {
            // The bar is the parent of its pads, and each popup the parent of what it holds, so
            // deleting the bar frees the whole structure.
            auto* popup = new QMenu(texto_de_menu(e.Texto_Mostrar), barra);
            popup->setObjectName(e.Id_Menu);
            barra->addMenu(popup);
            popups.insert(e.Id_Menu, popup);
            continue;
        }
        // Finds only popups already created in this pass; an unknown, blank or later parent gives
        // null and the entry is left out.
        QMenu* padre = popups.value(e.MPadre);
        if (!padre) continue;  // no popup to go in
        const QString archivo = e.Icono.isEmpty() ? QString::fromUtf8(kIconoSistema) : e.Icono;
        const QIcon imagen = icono(archivo);
        if (e.Tipo_Menu == "S") {
            auto* popup = new QMenu(texto_de_menu(e.Texto_Mostrar), padre);
            popup->setObjectName(e.Id_Menu);
            popup->setIcon(imagen);
            // A submenu is placed through its menu action, which lets it be ordered among the
            // executable entries by the same number.
            QAction* bar = popup->menuAction();
            bar->setObjectName(e.Id_Menu);
            bar->setProperty("icono", archivo);
            insertar_en_orden(padre, bar, e.OPCION);
            popups.insert(e.Id_Menu, popup);
        } else if (e.Tipo_Menu == "E") {
            auto* bar = new QAction(imagen, texto_de_menu(e.Texto_Mostrar), padre);
            bar->setObjectName(e.Id_Menu);
            bar->setProperty("icono", archivo);
            bar->setProperty("comando", e.Comando);
            // Qt does not emit triggered for a disabled action, so an entry without access stays
            // visible but cannot run.
            bar->setEnabled(e.Acceso != 0);
            // The lambda needs its own copy of the text: `e` lives in barra_, which the next
            // construir_menu clears.
            const QString comando = e.Comando;
            QObject::connect(bar, &QAction::triggered, bar, [comando] { pedir_comando(comando); });
            insertar_en_orden(padre, bar, e.OPCION);
        }
    }
    barra->setVisible(true);
}

QIcon Procesos::icono(const QString& archivo) {
    // Lower case makes "User.ico" and "user.ico" share one cached picture.
    const QString clave = archivo.toLower();
    if (const auto it = iconos_.constFind(clave); it != iconos_.constEnd()) return *it;
    QIcon i(ventanas::buscar_archivo(archivo));
    // An icon made from a missing file is not null in Qt, it merely has no sizes. The empty icon
    // is cached too, so a missing file is looked up only once.
    if (i.availableSizes().isEmpty()) i = QIcon();  // no such picture
    iconos_.insert(clave, i);
    return i;
}

bool Procesos::ejecutar_comando(const QString& comando) {
    QString motivo;
    const auto accion = comando_menu::analizar(comando, &motivo);
    if (!accion) {
        avisar(QString::fromUtf8(kComandoNoEjecutable) + motivo);
        return false;
    }
    if (accion->tipo == comando_menu::Accion::Tipo::Form) {
        // The name is checked in the registry before opening, so an unknown window ends in a
        // message that names it.
        if (!ventanas::existe_ventana(accion->nombre)) {
            avisar(QString::fromUtf8(kComandoNoEjecutable) + QStringLiteral("no existe la ventana ") + accion->nombre);
            return false;
        }
        ventanas::abrir(accion->nombre, accion->argumentos);
        return true;
    }
    if (!ventanas::existe_programa(accion->nombre)) {
        avisar(QString::fromUtf8(kComandoNoEjecutable) + QStringLiteral("no existe el programa ") + accion->nombre);
        return false;
    }
    // The program's own result is dropped: true means it was started, not that it succeeded.
    // "cambiar_modulo" without a module answers false, yet this method returns true.
    ventanas::ejecutar(accion->nombre, accion->argumentos);
    return true;
}

void pedir_comando(const QString& comando) {
    // A zero timer fires once control is back in the event loop. Its context is qApp, not the
    // sender, so deleting the bar or tree the command came from does not cancel it; the text is
    // captured by value for the same reason.
    QTimer::singleShot(0, qApp, [comando] {
        // The engine is looked up when the timer fires, since it may have been destroyed in
        // between; the command is then dropped.
        if (app().oMenu) app().oMenu->ejecutar_comando(comando);
    });
}

}  // namespace Pantalla
