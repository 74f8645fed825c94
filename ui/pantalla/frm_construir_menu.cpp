/*
 * Shows the stored entries of one module as a coloured tree and reads them again after an
 * addition. Choosing a module in the combo runs `cargar_arbol`, which queries the rows, loads
 * their icons and then builds the nodes; `agregar` opens the entry dialog and repeats that load
 * when a key comes back. Icons and nodes are joined by a text key made from the entry's code.
 * Apart from the window, a registered program writes standard entries directly through the menu
 * engine.
 */
#include "ui/pantalla/frm_construir_menu.h"

#include <QHBoxLayout>

#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/procesos.h"

using namespace controles_base;

namespace {

// The menu opens it without arguments; the rendering tool names a module to show.
ventanas::Registro<frm_construir_menu> registro("frm_construir_menu", ventanas::Modo::NoModal, {QStringLiteral("01")});

// Blue marks the entries that run something, green the ones that group others.
const QColor kColorEjecutable(0, 128, 192);
const QColor kColorGrupo(0, 128, 64);

// The three standard pads of every module but "01", written once by a
// developer; pads already there are not looked for.
ventanas::RegistroPrograma registro_generar("generar_menu_basico", [](const QVariantList&) {
    struct Pad {
        const char* codigo;
        const char* texto;
        const char* icono;
    };
    static constexpr Pad kPads[] = {{"M01", "Catalogo de Datos", "Catalogo.ico"},
                                    {"M02", "Operaciones", "Operaciones.ico"},
                                    {"M03", "Repotes", "Reportes.ico"}};
    Pantalla::Procesos menu;
    const Cursor modulos = menu.obtener_modulos_sistema();
    // Module "02", for example, receives the keys "02M01", "02M02" and "02M03".
    for (int i = 0; i < modulos.filas(); ++i) {
        const QString modulo = modulos.texto(i, "Id_Modulo");
        if (modulo == "01") continue;
        for (const Pad& p : kPads) {
            Entidades::prg_menu e;
            e.Id_Registro() = modulo + p.codigo;
            e.Id_Modulo() = modulo;
            e.Id_Menu() = QString::fromLatin1(p.codigo);
            e.Tipo_Menu() = QStringLiteral("M");
            e.Texto_Mostrar() = QString::fromUtf8(p.texto);
            // A pad only groups, so it has no command and is free to all, as the entry dialog
            // stores its own "M" entries.
            e.Comando() = QString();
            e.Libre_Acceso() = 1;
            e.Icono() = QString::fromLatin1(p.icono);
            e.Id_Linea() = QString();
            menu.menu_insertar(e);
        }
    }
    // Shown once, after the whole run, not per module.
    mensajes::actual().aviso_simple(QString::fromUtf8(kMenuGenerado));
    return QVariant(true);
});

}  // namespace

frm_construir_menu::frm_construir_menu() {
    setWindowTitle(QStringLiteral("Construir Menu"));
    formulario f(this);
    cmbmodulo = f.control<cmb>("cmbmodulo");
    btnagregar = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar opción al Menu"));
    btnagregar->setObjectName(QStringLiteral("btnagregar"));
    btnagregar->setFixedSize(32, 28);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmbmodulo, 1);
    arriba->addWidget(btnagregar);
    f.fila("Modulo", arriba);
    imagenes = new imgtw(this);
    arbol = f.control<treew>("TMenu");
    arbol->poner_imagenes(imagenes);
    arbol->setMinimumSize(420, 440);
    f.fila_entera(arbol, true);

    connect(cmbmodulo, &QComboBox::currentIndexChanged, this, &frm_construir_menu::cargar_arbol);
    connect(btnagregar, &QPushButton::clicked, this, &frm_construir_menu::agregar);
}

bool frm_construir_menu::iniciar(const QVariantList& argumentos) {
    {
        // Adding the first item to an empty combo box makes it current and emits the change
        // signal, which would load a tree in the middle of the filling. The block ends with this
        // scope, so the choice made below does load one.
        const QSignalBlocker quieto(cmbmodulo);
        const Cursor modulos = Pantalla::Procesos().obtener_modulos_sistema();
        for (int i = 0; i < modulos.filas(); ++i) {
            cmbmodulo->agregar(modulos.texto(i, "Descripcion"), modulos.texto(i, "Id_Modulo"));
            // The icon goes to the last position, where the item has just been added.
            cmbmodulo->setItemIcon(cmbmodulo->count() - 1, QIcon(ventanas::buscar_archivo(modulos.texto(i, "Icono"))));
        }
        cmbmodulo->setCurrentIndex(-1);
    }
    const QString mostrar = argumentos.isEmpty() ? QString() : texto_argumento(argumentos.value(0)).trimmed();
    // Choosing the value is enough: the combo's change signal runs `cargar_arbol`.
    if (!mostrar.isEmpty()) cmbmodulo->poner_valor(mostrar);
    return true;
}

void frm_construir_menu::cargar_arbol() {
    const QString modulo = cmbmodulo->valor();
    // The common module's rows belong to every module: they are not edited here.
    struct Fila {
        QString menu, padre, texto, tipo, icono;
    };
    // The rows are kept because they are walked twice, once for the icons and once for the nodes.
    std::vector<Fila> filas;
    const Cursor c = Pantalla::Procesos().menu_x_modulo(modulo);
    for (int i = 0; i < c.filas(); ++i) {
        if (c.texto(i, "Id_Modulo") == "00") continue;
        filas.push_back({c.texto(i, "Id_Menu"), c.texto(i, "MPadre"), c.texto(i, "Texto_Mostrar"),
                         c.texto(i, "Tipo_Menu").toUpper(), c.texto(i, "Icono")});
    }

    // The icons of the former module go first, as two modules can share a code such as "M01" and
    // so the same icon key.
    imagenes->limpiar();
    for (size_t i = 0; i < filas.size(); ++i)
        if (!filas[i].icono.isEmpty()) imagenes->agregar(int(i) + 1, "Icono" + filas[i].menu, filas[i].icono);

    arbol->limpiar();
    for (const Fila& f : filas) {
        // An "M" entry stands at the top level whatever parent its row names; the others hang from
        // the code in MPadre.
        const QString padre = f.tipo == "M" ? QString() : f.padre;
        // The code is the node's key and also opens its text, as in "M01 - Catalogo de Datos".
        arbol->agregar(padre, f.menu, f.menu + " - " + f.texto, {}, "Icono" + f.menu,
                       f.tipo == "E" ? kColorEjecutable : kColorGrupo);
    }
    arbol->expandAll();
    arbol->setFocus();
    // Starts on the first standard pad when the module has it; otherwise no entry is selected
    // here.
    if (QTreeWidgetItem* n = arbol->nodo(QStringLiteral("M01"))) arbol->setCurrentItem(n);
}

void frm_construir_menu::agregar() {
    const QString modulo = cmbmodulo->valor();
    if (modulo.isEmpty()) return;
    const QVariant r = ventanas::abrir(QStringLiteral("frm_add_menu"), {modulo});
    // "X" is the entry dialog's mark for closing without registering. The type test also leaves
    // the tree alone when the result is not a string.
    if (r.typeId() == QMetaType::QString && r.toString() != "X") cargar_arbol();
}
