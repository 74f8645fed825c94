/*
 * Lists the requests of the current branch and lets the user admit or reject one. procesar works
 * as a chain of checks, each ending it early: a current row, the state 01, a choice made in the
 * options window and the SOL01 permission. Then a single data call makes the change, the list is
 * read again and the outcome is told.
 */
#include "requests/frm_listado_solicitudes_x_sucursales.h"

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/requests/datos_solpsp.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_listado_solicitudes_x_sucursales> registro("frm_listado_solicitudes_x_sucursales",
                                                                  ventanas::Modo::NoModal);

// These follow the order in which procesar passes the choices to frm_opciones, admission first;
// any other answer counts as no choice. Reordering the texts there means changing these too.
constexpr int kAdmitir = 1, kRechazar = 2;

QString sucursal_actual() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

Cursor solicitudes() { return Datos::SolPsp().solicitud_listado_x_sucursal(sucursal_actual()); }

}  // namespace

frm_listado_solicitudes_x_sucursales::frm_listado_solicitudes_x_sucursales()
    : frm_listado(solicitudes,
                  {{"Id_Solicitud", QStringLiteral("Id. Solictud"), 100},
                   {"Fec_Presenta", QStringLiteral("Fecha Presenta"), 100},
                   {"Solicitante", QStringLiteral("Solicitante"), 260},
                   {"Tipo_Servicio", QStringLiteral("Tipo de Servicio"), 210},
                   {"Tipo_Solicitud", QStringLiteral("Tipo de Solicitud"), 300},
                   {"Estado", QStringLiteral("Estado Actual"), 250}},
                  QStringLiteral("Id_Solicitud"), QStringLiteral("frm_solicitudes")) {
    setWindowTitle(QStringLiteral("Listado de Solicitudes por Sucursal"));
    CmbSucursal = new cntrs_especificos::cmbsucursales(this);
    CmbSucursal->setObjectName(QStringLiteral("CmbSucursal"));
    CmbSucursal->poner_valor(sucursal_actual());
    // The box just shows the branch. The list's query asks sucursal_actual itself, so changing the
    // box's value would not change the rows.
    CmbSucursal->setEnabled(false);
    cabecera("Sucursal ", CmbSucursal);
    btnnuevo->setText(QStringLiteral("&Nueva Solicitud"));
    btneditar->setText(QStringLiteral("&Editar / Visualizar"));
    for (btn* b : {btnnuevo, btneditar}) b->setFixedWidth(150);
    btnprocesar = agregar_boton("btnprocesar", QStringLiteral("Admimitir - &Rechazar"));
    connect(btnprocesar, &QPushButton::clicked, this, &frm_listado_solicitudes_x_sucursales::procesar);
}

void frm_listado_solicitudes_x_sucursales::procesar() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    const Cursor& filas = grilla->cursor();
    // The row is looked up by key in the rows now held, and a key no longer among them ends the
    // action.
    const int fila = fila_de_clave(filas, QStringLiteral("Id_Solicitud"), clave);
    if (fila < 0) return;
    // The state as the list last read it; the database checks it again.
    if (filas.texto(fila, "Est").trimmed() != QLatin1String("01")) {
        decir(QStringLiteral("La Solicitud ya ha sido procesada"));
        return;
    }
    const QVariant r = ventanas::abrir(QStringLiteral("frm_opciones"),
                                       {QStringLiteral("Procesar Solicitud"), QStringLiteral("&Admitir"),
                                        QStringLiteral("Rechazar")});
    const int eleccion = r.toInt();
    if (eleccion != kAdmitir && eleccion != kRechazar) return;
    // The user must hold the permission with the value "S"; otherwise nothing is sent and no
    // message is given here.
    if (!app().oSistema || app().oSistema->verificar_atributo(QStringLiteral("SOL01")) != "S") return;
    // One call: the state, and on admission the studies or the final state,
    // all or nothing; a refusal was told by the data layer.
    const bool hecho = Datos::SolPsp().admitir_solicitud(clave, eleccion) > 0;
    // Read again even after a refusal, so that the list shows the state the database holds now.
    cargar(clave);
    if (hecho)
        decir(eleccion == kAdmitir ? QStringLiteral("Solicitud Admitida")
                                   : QStringLiteral("Solicitud Desestimada / Rechazada"));
}
