#include "billing/frm_tarifas.h"

#include "billing/datos_facturacion.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_tarifas> registro("frm_tarifas", ventanas::Modo::NoModal);

// The dialog of each kind of node.
QString dialogo_de(const QString& tipo) {
    if (tipo == "TP") return QStringLiteral("frm_tipocategoria_datos");
    if (tipo == "CT") return QStringLiteral("frm_cattarifa_datos");
    if (tipo == "TF") return QStringLiteral("frm_tarifas_datos");
    return {};
}

}  // namespace

frm_tarifas::frm_tarifas() {
    setWindowTitle(QStringLiteral("Control de Tipo | Categoria | Tafifas"));
    formulario f(this);
    tvwtarifas = f.control<treew>("tvwtarifas");
    tvwtarifas->setMinimumSize(520, 440);
    imagenes_ = new imgtw(this);
    tvwtarifas->poner_imagenes(imagenes_);
    f.fila_entera(tvwtarifas, true);
    btnagregartipo = f.boton("btnagregartipo", QStringLiteral("&Agregar Tipo Categoria"), 120, 40);
    btnagregarcategoria = f.boton("btnagregarcategoria", QStringLiteral("Agregar &Categoria"), 120, 40);
    btnagregartarifa = f.boton("btnagregartarifa", QStringLiteral("Agregar &Tarifa"), 120, 40);
    btneditar = f.boton("btneditar", QStringLiteral("&Editar Seleccionado"), 120, 40);
    f.pie({btnagregartipo, btnagregarcategoria, btnagregartarifa, btneditar});

    connect(btnagregartipo, &QPushButton::clicked, this, [this] { abrir_dialogo("frm_tipocategoria_datos"); });
    connect(btnagregarcategoria, &QPushButton::clicked, this, [this] { abrir_dialogo("frm_cattarifa_datos"); });
    connect(btnagregartarifa, &QPushButton::clicked, this, [this] { abrir_dialogo("frm_tarifas_datos"); });
    connect(btneditar, &QPushButton::clicked, this, &frm_tarifas::editar_seleccionado);
}

bool frm_tarifas::iniciar(const QVariantList&) {
    construir();
    return true;
}

void frm_tarifas::construir() {
    imagenes_->limpiar();
    imagenes_->agregar(1, QStringLiteral("TipoCat"), QStringLiteral("CatTipos.ico"));
    imagenes_->agregar(2, QStringLiteral("Categoria"), QStringLiteral("Categoria.ico"));
    imagenes_->agregar(3, QStringLiteral("Tarifas"), QStringLiteral("tarifas.ico"));
    tvwtarifas->limpiar();
    const Cursor filas = Datos::Facturacion().clasif_tarifas();
    for (int i = 0; i < filas.filas(); ++i) {
        const QString tipo = filas.texto(i, "Id_Tipo");
        const QString imagen = tipo == "TP" ? QStringLiteral("TipoCat")
                               : tipo == "CT" ? QStringLiteral("Categoria")
                                              : QStringLiteral("Tarifas");
        // A row whose parent is not in the tree stands at the top level.
        tvwtarifas->agregar(tipo == "TP" ? QString() : filas.texto(i, "Id_padre"), filas.texto(i, "Id_Linea"),
                            filas.texto(i, "Desc_Larga"), tipo + "|" + filas.texto(i, "Codigo"), imagen);
    }
    tvwtarifas->expandAll();
}

void frm_tarifas::editar_seleccionado() {
    // The focus alone may make a node current without selecting it.
    const QList<QTreeWidgetItem*> elegidos = tvwtarifas->selectedItems();
    if (elegidos.isEmpty()) return;
    const QString etiqueta = treew::etiqueta(elegidos.first());
    const QString ventana = dialogo_de(etiqueta.section('|', 0, 0));
    if (ventana.isEmpty()) return;
    abrir_dialogo(ventana, etiqueta.section('|', 1));
}

void frm_tarifas::abrir_dialogo(const QString& ventana, const QString& clave) {
    const QVariant r = ventanas::abrir(ventana, clave.isEmpty() ? QVariantList() : QVariantList{clave});
    if (r.typeId() != QMetaType::QString) return;
    const QString k = r.toString().trimmed();
    if (k.isEmpty() || k == "X") return;
    construir();
}
