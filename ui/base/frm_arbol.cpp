/*
 * Runs a tree window whose nodes open record dialogs. The two constructors differ in where the
 * dialog's name comes from: niveles_ maps a kind to its dialog, dialogo_ holds a single one. The
 * footer buttons lead to abrir_dialogo, which opens the dialog, takes its result and, on a usable
 * key, calls construir and then grabado in the derived window.
 */
#include "ui/base/frm_arbol.h"

#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

namespace controles_base {

frm_arbol::frm_arbol(const char* nombre, QList<nivel> niveles, QWidget* padre)
    : frm_base(padre), niveles_(std::move(niveles)) {
    formulario f(this);
    arbol = f.control<treew>(nombre);
    arbol->setMinimumSize(520, 440);
    imagenes = new imgtw(this);
    arbol->poner_imagenes(imagenes);
    f.fila_entera(arbol, true);
    btneditar = f.boton("btneditar", QStringLiteral("&Editar Seleccionado"), 120, 40);
    pie_ = f.pie({btneditar});
    connect(btneditar, &QPushButton::clicked, this, &frm_arbol::editar_seleccionado);
}

frm_arbol::frm_arbol(const char* nombre, const QString& dialogo, QWidget* padre) : frm_base(padre), dialogo_(dialogo) {
    formulario f(this);
    arbol = f.control<treew>(nombre);
    arbol->setHeaderHidden(true);
    arbol->setMinimumSize(440, 420);
    imagenes = new imgtw(this);
    arbol->poner_imagenes(imagenes);
    f.fila_entera(arbol, true);
    btnagregar = boton_imagen(this, "btnagregar", "add.png", "Agregar");
    btneditar = boton_imagen(this, "btneditar", "editar.png", "Editar");
    pie_ = f.pie({btnagregar, btneditar});
    connect(btnagregar, &QPushButton::clicked, this, [this] { abrir_dialogo({}, {}); });
    connect(btneditar, &QPushButton::clicked, this, &frm_arbol::editar_seleccionado);
}

// The first fill waits for the opening because construir is pure virtual and a derived version
// cannot be reached from this class's constructor.
bool frm_arbol::iniciar(const QVariantList&) {
    construir();
    return true;
}

btn* frm_arbol::boton_agregar(const char* nombre, const QString& texto, const QString& tipo, int ancho, int alto) {
    auto* b = new btn(this, texto);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(ancho, alto);
    pie_->insertWidget(pie_->indexOf(btneditar), b);
    connect(b, &QPushButton::clicked, this, [this, tipo] { abrir_dialogo(tipo, {}); });
    return b;
}

void frm_arbol::editar_seleccionado() {
    // The focus alone may make a node current without selecting it.
    const QList<QTreeWidgetItem*> elegidos = arbol->selectedItems();
    if (elegidos.isEmpty()) return;
    const QString etiqueta = treew::etiqueta(elegidos.first());
    if (!dialogo_.isEmpty()) return abrir_dialogo({}, etiqueta);
    // The tag is cut at its first bar: "A|12|3" gives kind "A" and key "12|3", so a compound key
    // arrives whole.
    abrir_dialogo(etiqueta.section('|', 0, 0), etiqueta.section('|', 1));
}

void frm_arbol::abrir_dialogo(const QString& tipo, const QString& clave) {
    QString ventana = dialogo_;
    // With a single dialog niveles_ is empty and dialogo_ stands; with levels dialogo_ is empty,
    // so a kind that matches none opens nothing.
    for (const nivel& n : niveles_)
        if (n.tipo == tipo) ventana = n.dialogo;
    if (ventana.isEmpty()) return;
    const QVariant r = ventanas::abrir(ventana, clave.isEmpty() ? QVariantList() : QVariantList{clave});
    if (r.typeId() != QMetaType::QString) return;
    const QString k = r.toString().trimmed();
    if (k.isEmpty() || k == "X") return;
    construir();
    grabado(k);
}

}  // namespace controles_base
