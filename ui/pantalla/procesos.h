#pragma once
// The menu engine: reads the logged user's menu once, builds the menu bar of
// the current module on the main window, asks the side tree, the toolbar and
// the clock panel to show the same module, and runs the commands of the
// entries. It also holds the data access of the menu tables for the menu
// editor. One instance lives for a production run as app().oMenu, owned by
// the main window; the development start has none.
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariantMap>
#include <vector>

#include "core/cursor.h"
#include "core/datos_base.h"

namespace Entidades { class prg_menu; }

namespace Pantalla {

// One row of the user menu, trimmed.
struct EntradaMenu {
    QString Id_Modulo;
    QString Id_Menu;
    QString Tipo_Menu;      // "M" pad, "S" submenu, "E" executable entry
    QString Texto_Mostrar;
    QString Comando;
    QString Icono;
    int OPCION = 0;         // bar number inside the parent popup
    QString MPadre;         // Id_Menu of the parent; blank for pads
    int Acceso = 0;         // 1 the user may run the entry, 0 not
};

// The message of a command that cannot be run; the reason follows it.
inline constexpr const char* kComandoNoEjecutable = "La opción de menú no se puede ejecutar: ";
// The picture of a bar whose entry has no icon of its own.
inline constexpr const char* kIconoSistema = "Sistema.ico";

class Procesos : public Datos::aa_clase_base_datos_aa {
public:
    // The windows' rebuild of the menu bar goes to the engine of the run (app().oMenu).
    Procesos();
    ~Procesos() override;

    // The name of the user menu ("MSOS" and a unique suffix), once loaded.
    QString cursor_menu;

    Cursor obtener_modulos_sistema();
    int menu_insertar(const Entidades::prg_menu& e);
    int menu_modificar(const Entidades::prg_menu& e);
    Cursor menu_listado();
    Cursor menu_obtener_x_id(const QString& id_registro);
    Cursor menu_x_modulo(const QString& modulo);
    // The number after the highest menu line (Linea); null while the menu is empty.
    Cursor siguiente_linea_menu() {
        return ejecuta_sql_cursor(QStringLiteral("Select Max(Cast(Id_Linea As Unsigned)) + 1 As Linea From prg_menu"));
    }

    // Builds the menu bar of the module; with `recargar` the side tree and
    // the toolbar are reloaded as well. Makes the module the current one.
    virtual void construir_menu(const QString& modulo, bool recargar = false);

    // Reads the user's menu, all modules together, once per run.
    void obtener_menu_usuario(const QString& id_user);
    // The toolbar buttons of the current user in the current module.
    Cursor barra_x_user_modulo();
    // One entry per table code of the key registry, whose value is the code.
    QVariantMap cargar_idtablas();

    // Runs a menu command as the window or program it names, through the
    // registries only; a command that does not parse or names nothing
    // registered is refused with a message. True when something ran.
    bool ejecutar_comando(const QString& comando);

    // The user menu as read, in its order.
    const std::vector<EntradaMenu>& menu_usuario() const { return menu_; }
    // The user menu's rows of one module only, in order.
    std::vector<EntradaMenu> entradas_de(const QString& modulo) const;
    // The rows the last construir_menu kept: the common module's and the
    // module's own, without the common entry that switches to the module.
    const std::vector<EntradaMenu>& entradas_barra() const { return barra_; }

private:
    void armar_barra();
    // The picture of a bar. Pictures do not move during a run: each file is
    // read once, since the bar is rebuilt after every modal window.
    QIcon icono(const QString& archivo);

    Cursor copia_;                    // the rows of the user menu, under cursor_menu
    std::vector<EntradaMenu> menu_;
    std::vector<EntradaMenu> barra_;
    QHash<QString, QIcon> iconos_;
};

// Runs a menu command once the event that chose it (a menu bar, a tree node,
// a toolbar button) has been handled to its end: the command may rebuild the
// very bar, tree or toolbar it came from.
void pedir_comando(const QString& comando);

}  // namespace Pantalla
