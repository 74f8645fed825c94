/*
 * Leads from a billed cycle through its periods and branches down to the receipts, and deletes or
 * approves the run formed by the current cycle and period. Each level empties the grids below it,
 * reads its own rows and calls the next level itself, so one choice refreshes the whole chain.
 * Cycle, period and receipt are not stored: they are read from the current rows, which makes the
 * widgets the shared state. Deletion and approval read the run from the database first and look at
 * its Estado, where C means approved.
 */
#include "billing/frm_gestion_facturacion.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include "core/entidades/entidades.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_gestion_facturacion> registro("frm_gestion_facturacion", ventanas::Modo::NoModal);

// The places of the masks "99,999,999.99" and "99,999.99"; the count's "999,999" has none.
constexpr int kMontoSucursal = 2, kMontoRecibo = 2;

}  // namespace

frm_gestion_facturacion::frm_gestion_facturacion() {
    setWindowTitle(QString::fromUtf8("Gestión de Facturación"));
    // No method below sets another result, so the caller gets "X" whatever was done here.
    retorno = QStringLiteral("X");

    lstciclos = new lst(this);
    lstciclos->setObjectName("lstciclos");
    lstciclos->setFixedWidth(210);
    lstciclos->setMinimumHeight(110);
    grdperiodos = grilla("grdperiodos", {{"Per_Largo", "Periodos Facturados en Mes", 190}});
    grdperiodos->setFixedWidth(210);
    grdsucursales = grilla("grdsucursales", {
                                                {"Sucursal", "Sucursal", 170},
                                                {"NumRecibos", "Cantidad", 70, false, 0},
                                                {"Total_Afecto", "Afecto", 95, false, kMontoSucursal},
                                                {"Total_Igv", "I.G.V.", 90, false, kMontoSucursal},
                                                {"Total_Venta", "Total Venta", 95, false, kMontoSucursal},
                                                {"Total_Redondeo", "Redondeo", 80, false, kMontoSucursal},
                                                {"Total_Documento", "Total Cobrar", 95, false, kMontoSucursal},
                                            });
    grdsucursales->setMinimumSize(820, 150);
    grdrecibos = grilla("grdrecibos", {
                                          {"SerNum", "Serie y Numero", 110},
                                          {"Razon_Social",
                                           QString::fromUtf8("Nombres y Apellidos - Razón Social  Cliente Usuario"), 330},
                                          {"Total_Afecto", "Afecto", 72, false, kMontoRecibo},
                                          {"Total_Igv", "Impuesto", 72, false, kMontoRecibo},
                                          {"Total_Venta", "Venta", 72, false, kMontoRecibo},
                                          {"Total_Redondeo", "Redondeo", 70, false, kMontoRecibo},
                                          {"Total_Documento", "Total", 72, false, kMontoRecibo},
                                      });
    grdrecibos->setMinimumSize(820, 280);
    lblperiodo = new QLabel(this);
    lblperiodo->setObjectName("lblperiodo");
    btneliminar = new btnimg(this, QStringLiteral("cancelar.png"), QString::fromUtf8("Eliminar Proceso de Facturación"));
    btneliminar->setObjectName("btneliminar");
    btnaprobar = new btnimg(this, QStringLiteral("grabar.png"), QString::fromUtf8("Aprobar Proceso Facturación"));
    btnaprobar->setObjectName("btnaprobar");
    btnver = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Revisar Recibo Seleccionado"));
    btnver->setObjectName("btnver");
    for (btnimg* b : {btneliminar, btnaprobar, btnver}) b->setFixedSize(40, 40);

    auto* todo = new QGridLayout(this);
    todo->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    todo->setHorizontalSpacing(kMargen);
    todo->setVerticalSpacing(kEspacioFilas);
    todo->addWidget(new etiqueta(this, QStringLiteral("Ciclos Facturados")), 0, 0);
    todo->addWidget(lstciclos, 1, 0);
    todo->addWidget(grdperiodos, 2, 0, 3, 1);
    auto* cabeza = new QHBoxLayout;
    cabeza->setSpacing(kEspacioColumnas);
    cabeza->addWidget(new etiqueta(this, QStringLiteral("Resumen por Sucursal del Periodo:")));
    cabeza->addWidget(lblperiodo, 1);
    todo->addLayout(cabeza, 0, 1);
    todo->addWidget(grdsucursales, 1, 1, 2, 1);
    todo->addWidget(new etiqueta(this, QStringLiteral("Recibos Emitidos de la Sucursal")), 3, 1);
    todo->addWidget(grdrecibos, 4, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(btneliminar);
    botones->addWidget(btnaprobar);
    botones->addWidget(btnver);
    botones->addStretch(1);
    todo->addLayout(botones, 1, 2, 4, 1);
    // Row 4 alone has a stretch factor: extra height goes to the receipts and to the period grid
    // beside them, which spans rows 2 to 4.
    todo->setRowStretch(4, 1);

    // Done before the handlers are connected, so this first emptying starts no reads.
    for (grd* g : {grdperiodos, grdsucursales, grdrecibos}) vaciar(g);

    connect(lstciclos, &QListWidget::currentRowChanged, this, &frm_gestion_facturacion::elegir_ciclo);
    // These connections belong to the selection model the grid has now. A view given another model
    // gets a new selection model, which would have to be connected again.
    connect(grdperiodos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frm_gestion_facturacion::mostrar_periodo);
    connect(grdsucursales->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frm_gestion_facturacion::mostrar_sucursal);
    // Nothing to act on before a cycle and a period are current.
    const comprobacion con_corrida = {[this] { return !corrida().vacia(); }};
    accion(btneliminar, {con_corrida}, [this] { borrar(); });
    accion(btnaprobar, {con_corrida}, [this] { aprobar_proceso(); });
    // Connected without the run check: ver_recibo itself stops when no receipt is current.
    connect(btnver, &QPushButton::clicked, this, &frm_gestion_facturacion::ver_recibo);
}

bool frm_gestion_facturacion::iniciar(const QVariantList&) {
    cargar_ciclos();
    return true;
}

// These three read the widgets at each call, so an answer changes as soon as a grid is emptied or
// refilled. Take a copy if the value must outlast that.
QString frm_gestion_facturacion::ciclo() const { return lstciclos->valor(); }
QString frm_gestion_facturacion::periodo() const { return en_fila_actual(grdperiodos, "Id_Periodo"); }
QString frm_gestion_facturacion::documento() const { return en_fila_actual(grdrecibos, "Id_Documento"); }

void frm_gestion_facturacion::cargar_ciclos() {
    {
        // Held because emptying the list can move its current row, which would call elegir_ciclo
        // halfway through the reload.
        const QSignalBlocker quieto(lstciclos);
        lstciclos->clear();
        // An earlier load with a single cycle may have left the list locked.
        lstciclos->setEnabled(true);
    }
    const Cursor ciclos = Datos::Facturacion().ciclos_facturados();
    // After a failed read the list stays empty and the notice about missing cycles is not shown,
    // since nothing is known about them.
    if (ciclos.fallido()) return;
    if (ciclos.filas() == 0) {
        decir(QStringLiteral("No existen ciclos facturados"));
        return;
    }
    {
        const QSignalBlocker quieto(lstciclos);
        for (int i = 0; i < ciclos.filas(); ++i) lstciclos->agregar(ciclos.texto(i, "Desc_Ciclo"), ciclos.texto(i, "Id_Ciclo"));
        if (ciclos.filas() == 1) {
            lstciclos->setCurrentRow(0);
            lstciclos->setEnabled(false);
        }
    }
    // The row was set with signals held, so the chain is started here by hand, once. With two or
    // more cycles it waits for the operator's choice.
    if (ciclos.filas() == 1) elegir_ciclo();
}

void frm_gestion_facturacion::elegir_ciclo() {
    // Everything below the cycle goes first, so the early return cannot leave rows of the former
    // cycle on screen.
    for (grd* g : {grdperiodos, grdsucursales, grdrecibos}) vaciar(g);
    lblperiodo->clear();
    if (ciclo().isEmpty()) return;
    mostrar(grdperiodos, Datos::Facturacion().periodos_facturados_x_ciclo(ciclo()));
    // Called whether or not filling the grid moved its current row. If the selection signal has
    // already run it, the same rows are simply read again.
    mostrar_periodo();
}

void frm_gestion_facturacion::mostrar_periodo() {
    vaciar(grdsucursales);
    vaciar(grdrecibos);
    lblperiodo->setText(en_fila_actual(grdperiodos, "Per_Largo"));
    // Without a current period the grids below stay empty and the label blank.
    if (periodo().isEmpty()) return;
    mostrar(grdsucursales, Datos::Facturacion().resumen_facturado_ciclo_periodo(corrida()));
    mostrar_sucursal();
}

void frm_gestion_facturacion::mostrar_sucursal() {
    vaciar(grdrecibos);
    const QString sucursal = en_fila_actual(grdsucursales, "Id_SucAtencion");
    // The row's position decides, not the branch id: a row with an empty Id_SucAtencion is still
    // asked for.
    if (periodo().isEmpty() || grdsucursales->fila_actual() < 0) return;
    mostrar(grdrecibos, Datos::Facturacion().recibos_emitidos_x_ciclo_periodo(corrida(), sucursal));
}

Cursor frm_gestion_facturacion::leer_proceso() const {
    // Read anew at each call, so the state tested is that of the moment of the click and not of
    // the moment the grids were filled.
    return Datos::Facturacion().programacion_x_corrida(corrida());
}

// Goes through the button so that the check handed to accion holds for calls from code too;
// click() does nothing on a disabled button.
void frm_gestion_facturacion::eliminar() { btneliminar->click(); }

void frm_gestion_facturacion::borrar() {
    const Cursor proceso = leer_proceso();
    // If the state cannot be read, nothing is deleted.
    if (proceso.fallido()) return;
    // A state C in the first row ends the deletion. An answer without rows goes on to the
    // question, unlike in aprobar_proceso, which stops there.
    if (proceso.filas() > 0 && proceso.texto(0, "Estado") == "C")
        return decir(QString::fromUtf8("Este proceso de facturación ya ha sido aprobado, no se puede eliminar"));
    if (!preguntar(QString::fromUtf8("Esta seguro de eliminar este proceso de facturación"))) return;

    const Cursor r = Datos::Facturacion().eliminar_proceso_facturacion(corrida());
    // Success needs a first row whose Estado is the number 1. A failed call, an empty answer and
    // any other number all count as not deleted.
    const bool hecho = !r.fallido() && r.filas() > 0 && r.valor(0, "Estado").numero() == Decimal(1);
    if (!hecho) {
        // The procedure's reason under the notice; a failed call has shown the database's text already.
        const QString motivo = !r.fallido() && r.filas() > 0 ? r.texto(0, "Resultado") : QString();
        QString texto = QStringLiteral("No se ha eliminado el proceso");
        if (!motivo.isEmpty()) texto += "\n" + motivo;
        return decir(texto);
    }
    decir(r.texto(0, "Resultado"));
    // Reads the periods, branches and receipts of the same cycle again, so the deleted billing
    // leaves the grids. The list of cycles stays as loaded.
    elegir_ciclo();
}

void frm_gestion_facturacion::aprobar() { btnaprobar->click(); }

void frm_gestion_facturacion::aprobar_proceso() {
    const Cursor proceso = leer_proceso();
    if (proceso.fallido()) return;
    // The row is needed here because its Id_Registro is the key the record is loaded by below.
    if (proceso.filas() == 0) return decir(QString::fromUtf8("No existe el proceso de facturación"));
    const QString ya_aprobado = QString::fromUtf8("Este proceso de facturación ya ha sido aprobado");
    if (proceso.texto(0, "Estado") == "C") return decir(ya_aprobado);
    if (!preguntar(QString::fromUtf8("Esta seguro de aprobar el proceso de facturación"))) return;

    // Read again just before the write: another workstation may have
    // approved the run while the question waited.
    Datos::Facturacion f;
    auto run = f.cargar<Entidades::fac_ciclos_programacion>(proceso.texto(0, "Id_Registro"));
    // A record that did not load must not be written back; the method ends with the run unchanged.
    if (!run.Valido) return;
    if (run.Estado().t() == "C") return decir(ya_aprobado);
    run.Estado() = QStringLiteral("C");
    // The notice depends on the count of rows written. The grids are not read again, as none of
    // them has a column for the state.
    if (f.progcilclo_modificar(run) > 0) decir(QStringLiteral("Se ha aprobado el proceso de facturacion"));
}

void frm_gestion_facturacion::ver_recibo() {
    const QString id = documento();
    if (id.isEmpty()) return;
    ventanas::abrir(QStringLiteral("frm_datos_recibo"), {id});
}
