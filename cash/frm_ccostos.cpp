/*
 * Shows the cost centres as a tree, answers the one double-clicked if it is a movement one, and
 * registers or edits their records. Both tree windows build through construir_ccostos and keep the
 * set of movement codes it returns, which their elegir consults. The dialog derives a centre's
 * parent from its code with padre_ccosto, and validar checks that parent before a new code is
 * saved.
 */
#include "cash/frm_ccostos.h"

#include <algorithm>

#include "core/entidades/entidades.h"
#include "datos/cash/datos_contabilidad.h"
#include "ui/base/estilo.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_ccosto> registro_selector("frm_ccosto", ventanas::Modo::Modal);
ventanas::Registro<frm_ccostos> registro_arbol("frm_ccostos", ventanas::Modo::NoModal);
ventanas::Registro<frm_ccosto_datos> registro_datos("frm_ccosto_datos");

constexpr int kLargoNivel = 2;
// Four levels of two characters; this is also the most the code box accepts.
constexpr int kLargoMaximo = 8;

// Parent and child keys must both be made here: a node finds its parent only if the two strings
// are equal.
QString clave_nodo(const QString& codigo) { return "C" + codigo; }

Entidades::ctb_ccosto leer_ccosto(const QString& codigo) {
    return Datos::Contabilidad().cargar<Entidades::ctb_ccosto>(codigo);
}

}  // namespace

// "010203" gives "0102", and "01" gives an empty text because it is already at the top.
QString padre_ccosto(const QString& codigo) {
    const QString c = codigo.trimmed();
    return c.size() <= kLargoNivel ? QString() : c.left(c.size() - kLargoNivel);
}

Cursor ccostos_por_codigo(Cursor filas) {
    // The rows arrive by value, so the caller's cursor keeps its order. Without the code column
    // they go back unsorted.
    const int col = filas.indice("Id_CCosto");
    if (col < 0) return filas;
    auto& v = filas.filas_mut();
    // In text order a code comes before the longer ones that begin with it: "01", "0101", "0102",
    // "02". Rows with equal codes keep their order.
    std::stable_sort(v.begin(), v.end(),
                     [col](const auto& a, const auto& b) { return a[size_t(col)].t().trimmed() < b[size_t(col)].t().trimmed(); });
    return filas;
}

// ---------------------------------------------------------------- selector and tree

QSet<QString> construir_ccostos(treew* arbol, bool expandido) {
    const Cursor filas = ccostos_por_codigo(Datos::Contabilidad().ccosto_listado());
    const QColor azul = estilo::color(estilo::kMovimiento);
    QSet<QString> movimiento;
    // The tree is disabled until it is complete, so the user cannot click on a half-built one.
    arbol->setEnabled(false);
    arbol->limpiar();
    for (int i = 0; i < filas.filas(); ++i) {
        const QString codigo = filas.texto(i, "Id_CCosto").trimmed();
        const bool arriba = codigo.size() <= kLargoNivel;
        const bool mov = filas.valor(i, "Movimiento").entero() == 1;
        // The set takes in movement codes of the top level too, although the colour is left off
        // them; they can be chosen like the others.
        if (mov) movimiento.insert(codigo);
        // The parent is read from the row, not cut from the code. A code of one level goes to the
        // top whatever its Id_Padre holds.
        const QString padre = arriba ? QString() : clave_nodo(filas.texto(i, "Id_Padre").trimmed());
        // The bare code is stored with the node as well, since elegir needs it without the
        // description.
        arbol->agregar(padre, clave_nodo(codigo), codigo + " - " + filas.texto(i, "Descripcion").trimmed(), codigo, {},
                       mov && !arriba ? azul : QColor(), expandido);
    }
    arbol->setEnabled(true);
    return movimiento;
}

frm_ccosto::frm_ccosto() {
    setWindowTitle(QString::fromUtf8("Selección de Centro de Costo"));
    formulario f(this);
    TrvCCostos = f.control<treew>("TrvCCostos");
    TrvCCostos->setHeaderHidden(true);
    TrvCCostos->setMinimumSize(440, 420);
    f.fila_entera(TrvCCostos, true);
    connect(TrvCCostos, &treew::nodo_doble_click, this, &frm_ccosto::elegir);
}

bool frm_ccosto::iniciar(const QVariantList&) {
    // Set before anything is chosen, so closing the window without a choice answers "X".
    retorno = QStringLiteral("X");
    // Tree and set come from the same read and have to be replaced together, or a double-click
    // would be judged by old data.
    movimiento_ = construir_ccostos(TrvCCostos, false);
    return true;
}

void frm_ccosto::elegir(QTreeWidgetItem* nodo) {
    const QString codigo = treew::etiqueta(nodo);
    if (codigo.isEmpty() || !movimiento_.contains(codigo)) return;
    retorno = codigo;
    cerrar();
}

frm_ccostos::frm_ccostos() : frm_arbol("TrvCCostos", QStringLiteral("frm_ccosto_datos")) {
    setWindowTitle(QStringLiteral("Centro de Costos"));
    connect(arbol, &treew::nodo_doble_click, this, &frm_ccostos::elegir);
}

// Assigning the returned set on each rebuild keeps elegir in step with a centre just added or
// edited.
void frm_ccostos::construir() { movimiento_ = construir_ccostos(arbol, true); }

void frm_ccostos::elegir(QTreeWidgetItem* nodo) {
    const QString codigo = treew::etiqueta(nodo);
    // A node without a code or one that only groups others is ignored and the window stays open.
    if (codigo.isEmpty() || !movimiento_.contains(codigo)) return;
    retorno = codigo;
    cerrar();
}

// ---------------------------------------------------------------- dialog

frm_ccosto_datos::frm_ccosto_datos() : frm_datos("ctb_ccosto", "CTB03") {
    titulos(QStringLiteral("Registro de nuevo registro en centro de costos"), QString::fromUtf8("Edición de Centro de Costo"));
    mensaje_grabado(QStringLiteral("Datos de Centro Costo Grabado / Actualizado"));
    formulario f(this);
    TxtIdCCosto = campo(f, f.caja("TxtIdCCosto", kLargoMaximo),
                        {.rotulo = "Id. Registro", .columna = "Id_CCosto", .requerido = "Ingrese Id. Registro"});
    TxtIdCCosto->setFixedWidth(110);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"),
                           {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción"});
    ChkMovimiento = campo(f, f.casilla("ChkMovimiento", QStringLiteral("Movimiento")), {.columna = "Movimiento"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(320);
}

bool frm_ccosto_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    // The code can be typed only for a new centre. Its children hold it in their Id_Padre, so
    // changing it later would cut them off.
    TxtIdCCosto->setEnabled(nuevo);
    (nuevo ? static_cast<QWidget*>(TxtIdCCosto) : TxtDescripcion)->setFocus();
    return true;
}

bool frm_ccosto_datos::validar() {
    // On an edit the code is locked, so the checks on its form, its uniqueness and its parent
    // apply only to a new one.
    if (accion != "N") return true;
    const QString codigo = TxtIdCCosto->text().trimmed();
    // The code must be made of whole levels: "010" has three characters and is refused, "0102"
    // passes.
    if (codigo.size() % kLargoNivel != 0) {
        decir(QString::fromUtf8("Error del Id. ingreado"));
        TxtIdCCosto->setFocus();
        return false;
    }
    if (leer_ccosto(codigo).Valido) {
        decir(QStringLiteral("El Id ingresado ya esta registrado"));
        TxtIdCCosto->setFocus();
        return false;
    }
    // For "0102" the parent is "01", which must already be registered; a code of two characters
    // has no parent and is accepted here.
    const QString padre = padre_ccosto(codigo);
    if (padre.isEmpty()) return true;
    const auto p = leer_ccosto(padre);
    if (!p.Valido) {
        decir(QStringLiteral("No existe el Id. Padre"));
        TxtIdCCosto->setFocus();
        return false;
    }
    // A movement centre takes no children, so a new code cannot be hung under one.
    if (p.Movimiento().entero() == 1) {
        decir(QStringLiteral("El Id. Padre es de movimiento"));
        TxtIdCCosto->setFocus();
        return false;
    }
    return true;
}

// The code is trimmed as in validar, so the key saved is the very one that was checked.
QString frm_ccosto_datos::nueva_clave() { return TxtIdCCosto->text().trimmed(); }

// The parent is derived and never asked for. padre_ccosto trims the text itself, and on an edit
// the locked code yields the same parent again.
void frm_ccosto_datos::completar() { registro<Entidades::ctb_ccosto>().Id_Padre() = padre_ccosto(TxtIdCCosto->text()); }
