/*
 * Lays out a blank purchase requisition in a window that can stay open beside others. The
 * constructor builds the header fields, the grid of lines and the footer, and iniciar then sets
 * what a new requisition starts with: the branch name, today's date and a grid without lines. The
 * window keeps its state in its own controls, and the arguments passed to iniciar are ignored.
 */
#include "operations/frm_reqcompra.h"

#include <QDate>

#include "core/contexto.h"
#include "datos/operations/datos_logistica.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_reqcompra> registro("frm_reqcompra", ventanas::Modo::NoModal);

}  // namespace

frm_reqcompra::frm_reqcompra() {
    setWindowTitle(QStringLiteral("Registro de Nuevo Requerimiento de Compra") + QString(10, ' ') +
                   QStringLiteral("***ABIERTO***"));
    formulario& f = forma();
    TxtIdRequerimiento = f.fila("Id. Requerimiento", f.solo_lectura("TxtIdRequerimiento"));
    TxtIdRequerimiento->setFixedWidth(110);
    TxtSucursal = f.fila("Sucursal de Requerimiento", f.solo_lectura("TxtSucursal"));
    TxtFecha = f.fila("Fecha", f.fecha("TxtFecha"));
    TxtFecha->setFixedWidth(100);
    CntSolicitante = f.fila("Datos Solicitante", f.control<cntrs_especificos::cntareacargopers>("CntSolicitante"));
    CntPrioridad = f.fila("Prioridad del Requerimiento",
                          cntrs_especificos::cnttcomun::crear(this, QStringLiteral("CntPrioridad"), QStringLiteral("LOG03")));
    TxtFecAtencion = f.fila("Fec. Atención", f.fecha("TxtFecAtencion"));
    TxtFecAtencion->setFixedWidth(100);
    EdtAnotacion = f.fila("Anotación ", f.nota("EdtAnotacion", 52));
    EdtJustificacion = f.fila("Justificación del requerimiento", f.nota("EdtJustificacion", 52));
    // Both image buttons must exist before the grid, because agregar_lineas takes them in its last
    // argument and places them with it.
    btnagregar = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar Item"));
    btnagregar->setObjectName(QStringLiteral("btnagregar"));
    btnagregar->setFixedSize(40, 36);
    btnquitar = new btnimg(this, QStringLiteral("cancelar.png"), QStringLiteral("Quitar Item"));
    btnquitar->setObjectName(QStringLiteral("btnquitar"));
    btnquitar->setFixedSize(40, 36);
    // The loader asks for the detail under the fixed key "X" instead of a requisition's own id,
    // which is how the grid comes up with its columns and no lines.
    lineas = agregar_lineas("GrdDetalle",
                            {{"Tipo_Item", QStringLiteral("Tipo"), 50},
                             {"Id_Item", QString::fromUtf8("Código"), 80},
                             {"Descripcion", QString::fromUtf8("Descripción"), 260},
                             {"Anotacion", QString::fromUtf8("Anotación"), 160},
                             {"UndMed", QStringLiteral("U.M."), 60},
                             {"Cantidad", QStringLiteral("Cantidad"), 80, false, 2}},
                            QStringLiteral("log_requerimiento_det"), QStringLiteral("Id_Registro"),
                            [] { return Datos::Logistica().detalle_requerimiento(QStringLiteral("X")); }, QSize(720, 200),
                            {btnagregar, btnquitar});
    btngrabar = f.boton("btngrabar", QStringLiteral("&Grabar"));
    f.pie({btngrabar});
    f.ancho_controles(520);
}

bool frm_reqcompra::iniciar(const QVariantList&) {
    // The requisition workflow is not defined: the window lays out a new
    // requisition and keeps what is typed until it is closed.
    accion = QStringLiteral("N");
    // Without a login branch the box is left as it was built. The name is trimmed because the
    // stored text may carry padding.
    if (app().oSuc) TxtSucursal->setText((*app().oSuc)["Desc_Larga"].t().trimmed());
    // Only this date is preset; the attention date is left for the user to enter.
    TxtFecha->setText(QDate::currentDate().toString(QString::fromLatin1(kFormatoFecha)));
    lineas->cargar();
    // "X" is the answer of a window in which nothing was chosen or stored, so an opener finds no
    // requisition id in it.
    retorno = QStringLiteral("X");
    return true;
}
