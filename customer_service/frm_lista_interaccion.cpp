/*
 * Lists the interactions of the current branch and starts from them a new request, a claim, an
 * emergency report or a printout. The buttons work on the grid's current row: fila_actual copies
 * the fields needed for a decision, and clave_actual supplies the key passed on. A claim must
 * first pass motivo_sin_reclamo, a plain function that takes the row and the present moment as
 * arguments and answers with the reason for refusing.
 */
#include "customer_service/frm_lista_interaccion.h"

#include <QHeaderView>

#include "core/contexto.h"
#include "core/reloj.h"
#include "core/sistema.h"
#include "datos/customer_service/datos_atenclie.h"
#include "reports/datos_reportes.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_lista_interaccion> registro("frm_lista_interaccion", ventanas::Modo::NoModal);

// The same code that the request window stores in Id_Interelacion; the two must stay equal for
// requests to be recognised here.
const QString kSolicitud = QStringLiteral("001");
const QString kAun = QStringLiteral("Registro no se debe procesar como reclamo aun");
const QString kNoReclamo = QStringLiteral("Este registro no puede ser procesado como reclamo");

QString sucursal_actual() { return app().oSuc ? app().oSuc->Id_Sucursal().t() : QString(); }

}  // namespace

namespace customer_service {

// An empty result means the claim may go ahead. The tests run from state to kind to due moment, so
// a row failing several gets the message of the first.
QString motivo_sin_reclamo(const FilaInteraccion& fila, const QDate& hoy, const QString& hora) {
    if (fila.estado != 1) return kAun;
    if (fila.interaccion.trimmed() != kSolicitud) return kNoReclamo;
    // Both moments in minutes from one origin, so that a request due late
    // yesterday is past at midnight today.
    constexpr qint64 kMinutosDia = 24 * 60;
    // Due on day D at 23:50 and asked at 00:05 the next day: D*1440+1430 against D*1440+1445, so
    // it is past, though 1430 alone is greater than 5. A Julian day is near 2.46 million, and
    // times 1440 it exceeds 32 bits, hence qint64.
    const qint64 vence = fila.vence.toJulianDay() * kMinutosDia + fila.minuto_vence;
    const qint64 ahora = hoy.toJulianDay() * kMinutosDia + Proc_Sistema::Sistema::horas_a_numeros(hora);
    // Only a later moment refuses: in the very minute it falls due, the request can already become
    // a claim.
    if (vence > ahora) return kAun;
    return {};
}

}  // namespace customer_service

// The row source captures nothing and asks for the branch at each load, so a reload follows the
// session's current branch.
frm_lista_interaccion::frm_lista_interaccion()
    : frm_listado([] { return Datos::AtenClie().lista_interacciones_x_sucursal(sucursal_actual()); },
                  {{"Id_Registro", QString::fromUtf8("Código"), 90},
                   {"Tipo", QStringLiteral("Tipo"), 130},
                   {"Prioridad", QStringLiteral("Prioridad"), 100},
                   {"Modalidad", QStringLiteral("Modalidad"), 160},
                   {"Id_Suministro", QStringLiteral("Id. Sumistro"), 90},
                   {"Presenta", QStringLiteral("Presentado por"), 230},
                   {"Fec_Registro", QStringLiteral("Fec. Registro. "), 90},
                   {"Desc_Estado", QStringLiteral("Estado"), 80}},
                  QStringLiteral("Id_Registro"), QStringLiteral("frm_atc_solatencion")) {
    setWindowTitle(QStringLiteral("Registro de Interacciones Usuarios | Clientes finales"));
    grilla->horizontalHeader()->setStretchLastSection(true);
    // The request window opens without an argument from the list's own
    // "new" button; a row is never edited from here.
    btnnuevo->setText(QString::fromUtf8("Nueva  &Solicitud de Atención"));
    btneditar->hide();
    btnreclamo = agregar_boton("btnreclamo", QStringLiteral("Nuevo  &Reclamo "));
    btnemergencia = agregar_boton("btnemergencia", QStringLiteral("Nuevo Reporte de &Emergencia"));
    btnformato01 = agregar_boton("btnformato01", QStringLiteral("Imprimir Formato 01"));
    btnacuse = agregar_boton("btnacuse", QStringLiteral("Imprimir Acuse"));
    for (btn* b : {btnnuevo, btnreclamo, btnemergencia, btnformato01, btnacuse}) b->setFixedSize(170, 36);
    connect(btnreclamo, &QPushButton::clicked, this, &frm_lista_interaccion::nuevo_reclamo);
    connect(btnemergencia, &QPushButton::clicked, this, &frm_lista_interaccion::nuevo_reporte);
    connect(btnformato01, &QPushButton::clicked, this, &frm_lista_interaccion::imprimir_formato01);
    connect(btnacuse, &QPushButton::clicked, this, &frm_lista_interaccion::imprimir_acuse);
}

customer_service::FilaInteraccion frm_lista_interaccion::fila_actual() const {
    const int i = grilla->fila_actual();
    // Callers then get a value-initialised row, and no negative index reaches the cursor.
    if (i < 0) return {};
    const Cursor& c = grilla->cursor();
    // Filled by position, so the order must follow the fields of FilaInteraccion: state, kind, due
    // date, due minute.
    return {int(c.valor(i, "Estado").entero()), c.texto(i, "Id_Interelacion"), c.valor(i, "FecVcmto").fecha(),
            int(c.valor(i, "HorVcmto").entero())};
}

// The moment is read at the click, so a request that fell due while the list was open is accepted
// without reloading it.
void frm_lista_interaccion::nuevo_reclamo() {
    const QString motivo = customer_service::motivo_sin_reclamo(fila_actual(), reloj::hoy(), reloj::hora());
    if (!motivo.isEmpty()) {
        decir(motivo);
        return;
    }
    abrir_y_recargar(QStringLiteral("frm_atc_reclamo"), {clave_actual()});
}

void frm_lista_interaccion::nuevo_reporte() { abrir_y_recargar(QStringLiteral("frm_atc_repemergencia"), {}); }

void frm_lista_interaccion::imprimir_formato01() {
    if (fila_actual().interaccion != kSolicitud) return;
    Datos::Reportes().fomato01_datos_x_solicitud(clave_actual());
}

// Unlike the format above, this printout does not depend on the row's kind; a key is enough.
void frm_lista_interaccion::imprimir_acuse() {
    // Nothing to acknowledge on an empty list.
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    Datos::Reportes().acuse_regi_nteraccion(clave);
}
