/*
 * Shows the property uses as a tree and edits its classes, types and uses, each level in its own
 * dialog. The tree window reads the whole listing, keeps the active rows and names a dialog for
 * each node type. The dialogs share frm_uso_datos: a derived constructor adds its own rows and
 * then calls disponer, and a derived preparar sets its parent lists before handing over to the
 * shared one. For a new entry, validar asks padre_elegido for a parent, and nueva_clave joins that
 * parent's key to a fresh code.
 */
#include "registry/frm_usospredios.h"

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/sistema.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using cntrs_especificos::kLargoClaseUso;
using cntrs_especificos::kLargoTipoUso;

namespace {

// The dialog names registered below are the ones the tree's constructor pairs with C, T and U;
// both sides must be renamed together.
ventanas::Registro<frm_usospredios> registro_arbol("frm_usospredios", ventanas::Modo::NoModal);
ventanas::Registro<frm_usoclase_datos> registro_clase("frm_usoclase_datos");
ventanas::Registro<frm_usotipo_datos> registro_tipo("frm_usotipo_datos");
ventanas::Registro<frm_usouso_datos> registro_uso("frm_usouso_datos");

// The image of each kind of node.
QString imagen_de(const QString& tipo) {
    // The returned names must match those construir gives the image list; a type other than C or T
    // gets the image of a use.
    if (tipo == "C") return QStringLiteral("Clase");
    if (tipo == "T") return QStringLiteral("SubClase");
    return QStringLiteral("Uso");
}

using cntrs_especificos::Definicion;

// Keeps the type rows whose key begins with the class in Id_Padre. With "001", the type "001004"
// stays, "002001" fails the prefix, and the use "001004007" fails on its Tipo although the prefix
// fits.
const Definicion kTiposDeClase{
    .al_crear = false,
    .requiere = {&cntrs_especificos::Propiedades::Id_Padre, nullptr},
    .activas = false,
    .conservar =
        [](const Cursor& c, int f, const cntrs_especificos::Propiedades& p) {
            return c.texto(f, "Tipo") == "T" && c.texto(f, "Id_Registro").startsWith(p.Id_Padre.trimmed());
        },
    .columna_texto = "Descripcion",
    .columna_clave = "Id_Registro",
};

}  // namespace

// ---------------------------------------------------------------- frm_usospredios

frm_usospredios::frm_usospredios()
    : frm_arbol("tvwusos", {{QStringLiteral("C"), QStringLiteral("frm_usoclase_datos")},
                            {QStringLiteral("T"), QStringLiteral("frm_usotipo_datos")},
                            {QStringLiteral("U"), QStringLiteral("frm_usouso_datos")}}) {
    setWindowTitle(QStringLiteral("Control de Usos de Predios"));
    btnagregarclase = boton_agregar("btnagregarclase", QStringLiteral("Agregar &Clase"), QStringLiteral("C"));
    btnagregartipo = boton_agregar("btnagregartipo", QStringLiteral("Agregar &Tipo"), QStringLiteral("T"));
    btnagregaruso = boton_agregar("btnagregaruso", QStringLiteral("Agregar &Uso"), QStringLiteral("U"));
}

void frm_usospredios::construir() {
    // Images and nodes are both cleared first, so the tree can be rebuilt after a save without
    // doubling either.
    imagenes->limpiar();
    imagenes->agregar(1, QStringLiteral("Clase"), QStringLiteral("UsoClase.ico"));
    imagenes->agregar(2, QStringLiteral("SubClase"), QStringLiteral("UsoSubClase.ico"));
    imagenes->agregar(3, QStringLiteral("Uso"), QStringLiteral("uso.ico"));
    arbol->limpiar();
    {
        const Cursor filas = Datos::Catastro().usopredio_listado();
        // Key order puts every parent before its children; an active entry
        // whose parent is not shown stands at the top level.
        for (int i = 0; i < filas.filas(); ++i) {
            if (filas.valor(i, "Estado").numero() != Decimal(1)) continue;
            const QString clave = filas.texto(i, "Id_Registro");
            const QString tipo = filas.texto(i, "Tipo");
            // A type "001004" hangs from "001". The max matters for a key shorter than three
            // characters: QString::left with a negative length returns the whole text, which would
            // name the node as its own parent.
            const QString padre = tipo == "C" ? QString() : clave.left(std::max(0, int(clave.size()) - 3));
            arbol->agregar(padre, clave, filas.texto(i, "Descripcion"), tipo + "|" + clave, imagen_de(tipo));
        }
    }  // the result set is released here
    arbol->expandAll();
    // An empty tree gives a null first item, which seleccionar accepts.
    seleccionar(arbol->topLevelItem(0));
}

void frm_usospredios::seleccionar(QTreeWidgetItem* nodo) {
    arbol->clearSelection();
    arbol->setCurrentItem(nodo);
    if (nodo) nodo->setSelected(true);
}

void frm_usospredios::grabado(const QString& clave) {
    // An entry made inactive is no longer in the tree: the first node stays selected.
    if (QTreeWidgetItem* n = arbol->nodo(clave)) seleccionar(n);
    arbol->setFocus();
}

// ---------------------------------------------------------------- frm_uso_datos

frm_uso_datos::frm_uso_datos(const char* tipo, const char* codigo_tabla, const char* rotulo_codigo)
    : frm_datos("cat_usopredio", codigo_tabla),
      rotulo_codigo_(rotulo_codigo),
      tipo_(QString::fromLatin1(tipo)),
      largo_padre_(tipo_ == "C" ? 0 : tipo_ == "T" ? kLargoClaseUso : kLargoTipoUso) {
    // largo_padre_ is worked out from tipo_, so tipo_ must stay declared before it in the class:
    // members are initialised in declaration order, whatever the order of this list.
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
}

// Called from each derived constructor after its own rows, because rows appear in the order they
// are added. Tipo has no control here; completar supplies it.
void frm_uso_datos::disponer(formulario& f) {
    TxtCodigo = f.fila(rotulo_codigo_, f.solo_lectura("TxtCodigo"));
    TxtCodigo->setFixedWidth(80);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"), {.rotulo = "Descripción", .columna = "Descripcion"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    f.pie({btngrabar});
    f.ancho_controles(380);
}

bool frm_uso_datos::preparar() {
    const bool nuevo = accion == "N";
    // The own code: the last three characters of the key (a class's whole key).
    TxtCodigo->setText(nuevo ? QString() : clave().trimmed().mid(largo_padre_, 3));
    if (nuevo) ChkActivo->setChecked(true);
    // A new entry is held active, so it cannot be saved already hidden from the tree; only an
    // existing one can be switched off.
    ChkActivo->setEnabled(!nuevo);
    TxtDescripcion->setFocus();
    return true;
}

// A description of blanks counts as empty and cancels the dialog, whereas a missing parent only
// returns false and leaves the user to choose one.
bool frm_uso_datos::validar() {
    if (TxtDescripcion->text().trimmed().isEmpty()) {
        decir(QStringLiteral("Ingrese descripción larga"));
        cancelar();
        return false;
    }
    // An edited entry keeps its key, so only a new one needs a parent.
    return accion != "N" || padre_elegido();
}

// Joins the parent's key to the code from the base class: "001004" and "012" give "001004012". A
// code of another length, an empty one included, gives "X" and leaves the code box untouched.
QString frm_uso_datos::nueva_clave() {
    const QString codigo = frm_datos::nueva_clave().trimmed();
    // Only a three-character code keeps the tree held by its keys.
    if (codigo.size() != 3) return QStringLiteral("X");
    TxtCodigo->setText(codigo);
    return padre() + codigo;
}

void frm_uso_datos::completar() { (*oreg)["Tipo"] = tipo_; }

// ---------------------------------------------------------------- frm_usoclase_datos

frm_usoclase_datos::frm_usoclase_datos() : frm_uso_datos("C", "CAT13", "Id. Clase") {
    titulos(QStringLiteral("Registro nueva clase"), QString::fromUtf8("Edición de registro de clase de usos"));
    mensaje_grabado(QStringLiteral("Registro de clase de uso grabado / actualizado"));
    formulario f(this);
    disponer(f);
}

// ---------------------------------------------------------------- frm_usotipo_datos

frm_usotipo_datos::frm_usotipo_datos() : frm_uso_datos("T", "CAT14", "Id. Tipo") {
    titulos(QStringLiteral("Registro nuevo tipo de uso"), QString::fromUtf8("Edición de registro de tipo de uso"));
    mensaje_grabado(QStringLiteral("Registro de tipo de uso grabado / actualizado"));
    formulario f(this);
    CmbClase = f.fila("Clase", new cntrs_especificos::cmbclasesuso(this));
    CmbClase->setObjectName(QStringLiteral("CmbClase"));
    disponer(f);
    // Filled while constructing, so the classes are already listed when preparar picks one.
    CmbClase->Cargar_datos(Datos::Catastro().usopredio_listado());
}

bool frm_usotipo_datos::preparar() {
    if (accion == "E") {
        // The class is the head of the key, "001" for "001004". The list is locked because the key
        // of a saved type is not rebuilt.
        CmbClase->poner_valor(clave().trimmed().left(kLargoClaseUso));
        CmbClase->setEnabled(false);
    }
    return frm_uso_datos::preparar();
}

bool frm_usotipo_datos::padre_elegido() {
    if (!padre().isEmpty()) return true;
    decir(QStringLiteral("Seleccione clase de uso"));
    CmbClase->setFocus();
    return false;
}

// ---------------------------------------------------------------- frm_usouso_datos

cmbtiposdeclase::cmbtiposdeclase(QWidget* padre) : lista_catalogo(kTiposDeClase, padre) {}

// Takes its codes from CAT14, the counter the types also use; the keys still differ in length, six
// characters for a type and nine for a use.
frm_usouso_datos::frm_usouso_datos() : frm_uso_datos("U", "CAT14", "Id. Uso") {
    titulos(QStringLiteral("Registro nuevo uso"), QString::fromUtf8("Edición de registro de uso"));
    mensaje_grabado(QStringLiteral("Registro de uso grabado / actualizado"));
    formulario f(this);
    CmbClase = f.fila("Clase", new cntrs_especificos::cmbclasesuso(this));
    CmbClase->setObjectName(QStringLiteral("CmbClase"));
    CmbTipo = f.fila("Tipo", new cmbtiposdeclase(this));
    CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
    disponer(f);
    // Kept as a member because elegir_clase filters the same rows again at each change of class,
    // without another query.
    arbol_ = Datos::Catastro().usopredio_listado();
    CmbClase->Cargar_datos(arbol_);
    connect(CmbClase, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_usouso_datos::elegir_clase);
}

// Refills the types for the chosen class. The old choice is cleared first so that no type of the
// previous class stays selected, and Id_Padre is set before loading because the row filter reads
// it.
void frm_usouso_datos::elegir_clase(const QString& clase) {
    CmbTipo->clear();
    CmbTipo->setCurrentIndex(-1);
    CmbTipo->Id_Padre = clase.trimmed().left(kLargoClaseUso);
    CmbTipo->Cargar_datos(arbol_);
}

bool frm_usouso_datos::preparar() {
    if (accion == "E") {
        const QString k = clave().trimmed();
        CmbClase->poner_valor(k.left(kLargoClaseUso));
        // Called directly so that the types are loaded before one is picked. For "001004007" the
        // class is "001" and the type is the whole "001004", not just "004", which is why padre()
        // can use the list's value as the parent key.
        elegir_clase(k.left(kLargoClaseUso));
        CmbTipo->poner_valor(k.left(kLargoTipoUso));
        CmbClase->setEnabled(false);
        CmbTipo->setEnabled(false);
    }
    return frm_uso_datos::preparar();
}

bool frm_usouso_datos::padre_elegido() {
    if (!padre().isEmpty()) return true;
    decir(QStringLiteral("Seleccione tipo de uso"));
    CmbTipo->setFocus();
    return false;
}
