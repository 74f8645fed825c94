/*
 * Two trees for choosing a district. frm_ubigeo builds its tree from flat codes, finding each
 * parent by the first digits; frm_sel_ubigeo_coberturado takes rows that already name their
 * parent. Both keep the code in the node's data under UserRole + 10 and the kind as the node's
 * tag, and the click handlers rely on these two. The first answers on a double click alone, the
 * second chooses on a click and closes on a double click.
 */
#include "registry/frm_ubigeo.h"

#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/contexto.h"
#include "core/parametros.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_ubigeo> registro("frm_ubigeo");
ventanas::Registro<frm_sel_ubigeo_coberturado> registro_cob("frm_sel_ubigeo_coberturado");

// Compared with the kinds read and with the tags of the nodes, so it serves as both.
constexpr const char* kDistrito = "DT";

treew* arbol(QWidget* w) {
    auto* t = new treew(w);
    t->setObjectName(QStringLiteral("TvUbigeo"));
    t->setHeaderHidden(true);
    t->setRootIsDecorated(true);
    t->setMinimumSize(360, 420);
    auto* capa = new QVBoxLayout(w);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->addWidget(t);
    return t;
}

// The level of a code: by its kind, else by its length.
int nivel(const QString& tipo, const QString& codigo) {
    if (tipo == "DP") return 1;
    if (tipo == "PV") return 2;
    if (tipo == kDistrito) return 3;
    // For a row of unknown kind: "15" gives 1, "1501" gives 2 and "150101" gives 3.
    return codigo.size() <= 2 ? 1 : codigo.size() <= 4 ? 2 : 3;
}

}  // namespace

frm_ubigeo::frm_ubigeo() {
    setWindowTitle(QStringLiteral("Seleccione de Ubigeo"));
    TvUbigeo = arbol(this);
    connect(TvUbigeo, &treew::nodo_doble_click, this, &frm_ubigeo::doble_click);
}

bool frm_ubigeo::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    const Cursor c = Datos::Generales().ubigeo();
    struct Fila {
        QString codigo, tipo, descripcion;
        int nivel;
    };
    std::vector<Fila> filas;
    for (int i = 0; i < c.filas(); ++i) {
        const QString codigo = c.texto(i, "Id_Ubigeo").trimmed(), tipo = c.texto(i, "Tipo").trimmed();
        filas.push_back({codigo, tipo, c.texto(i, "Descripcion"), nivel(tipo, codigo)});
    }
    // Every department before every province, every province before every district.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Fila& a, const Fila& b) { return a.nivel != b.nivel ? a.nivel < b.nivel : a.codigo < b.codigo; });
    // Nodes are keyed by the part of the code that names them (two digits a
    // department, four a province), so that a child finds its parent by its
    // first digits; a row whose parent is missing becomes a top node, so that
    // it can still be chosen.
    for (const Fila& f : filas) {
        // For the district "150101" the key is "150101" and the parent "1501"; for the province
        // "1501" the parent is "15". A department stored as "150000" with kind "DP" is cut to
        // "15", so its provinces still find it.
        const QString clave = f.codigo.left(f.nivel == 1 ? 2 : f.nivel == 2 ? 4 : 6);
        QString padre = f.nivel == 1 ? QString() : f.codigo.left(f.nivel == 2 ? 2 : 4);
        if (!padre.isEmpty() && !TvUbigeo->nodo(padre)) padre.clear();
        // Of two rows with the same key the first stays and the later one is dropped.
        if (TvUbigeo->nodo(clave)) continue;
        // A level 3 node is tagged as a district even if its kind was blank and the level came
        // from the length; otherwise doble_click would refuse it.
        QTreeWidgetItem* n = TvUbigeo->agregar(padre, clave, f.codigo + " - " + f.descripcion, f.nivel == 3 ? kDistrito : f.tipo);
        // The whole code is kept here, since the node's key may be a shortened form of it.
        n->setData(0, Qt::UserRole + 10, f.codigo);
    }
    // With GEN01 set to "150101" the department "15" is opened. The first top node is used only
    // when GEN01 is empty; a department that is not in the tree leaves everything closed.
    QString gen01;
    if (app().oSet) gen01 = app().oSet->valor("GEN01").t().trimmed();
    QTreeWidgetItem* abierto = nullptr;
    if (!gen01.isEmpty())
        abierto = TvUbigeo->nodo(gen01.left(2));
    else if (TvUbigeo->topLevelItemCount() > 0)
        abierto = TvUbigeo->topLevelItem(0);
    if (abierto) abierto->setExpanded(true);
    return true;
}

void frm_ubigeo::doble_click(QTreeWidgetItem* nodo) {
    // A double click on a department or province changes nothing, so the result is still "X" if
    // the window is then closed.
    if (!nodo || treew::etiqueta(nodo) != kDistrito) return;
    retorno = nodo->data(0, Qt::UserRole + 10).toString();
    cerrar();
}

frm_sel_ubigeo_coberturado::frm_sel_ubigeo_coberturado() {
    setWindowTitle(QStringLiteral("Seleccionar Distrito"));
    TvUbigeo = arbol(this);
    connect(TvUbigeo, &treew::nodo_click, this, &frm_sel_ubigeo_coberturado::click);
    connect(TvUbigeo, &treew::nodo_doble_click, this, &frm_sel_ubigeo_coberturado::doble_click);
}

bool frm_sel_ubigeo_coberturado::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    const Cursor c = Datos::Generales().ubigeos_coberturado();
    for (int i = 0; i < c.filas(); ++i) {
        // Node and parent keys come from the row itself, and rows are added in the order read,
        // with no sorting. The tree key is Id_Linea, so the code to return is stored apart.
        QTreeWidgetItem* n = TvUbigeo->agregar(c.texto(i, "Id_Padre"), c.texto(i, "Id_Linea"), c.texto(i, "Descripcion").trimmed(),
                                              c.texto(i, "Tipo").trimmed());
        n->setData(0, Qt::UserRole + 10, c.texto(i, "Codigo").trimmed());
    }
    TvUbigeo->expandAll();
    return true;
}

void frm_sel_ubigeo_coberturado::click(QTreeWidgetItem* nodo) {
    if (!nodo) return;
    // Clicking a department or province empties the result, which drops a district chosen by an
    // earlier click.
    retorno = treew::etiqueta(nodo) == kDistrito ? nodo->data(0, Qt::UserRole + 10).toString() : QString();
}

void frm_sel_ubigeo_coberturado::doble_click(QTreeWidgetItem* nodo) {
    // Looks at the result that click left, not at `nodo`, so click must have run first. With an
    // empty result, or the initial "X", the window stays open.
    if (retorno.typeId() == QMetaType::QString && !retorno.toString().isEmpty() && retorno.toString() != "X") cerrar();
}
