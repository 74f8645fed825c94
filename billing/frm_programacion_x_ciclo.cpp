/*
 * Shows the programmed runs of one billing cycle in a grid and, on the button, plans and executes
 * further ones. iniciar loads the cycle, and cargar fills the grid and derives the mode accion
 * from its row count. programar reads that mode when it plans, so cargar has to run before it. It
 * then calls cargar again, so caption and mode follow the new rows.
 */
#include "billing/frm_programacion_x_ciclo.h"

#include "datos/billing/datos_facturacion.h"
#include "datos/billing/programacion_ciclo.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_programacion_x_ciclo> registro("frm_programacion_x_ciclo", ventanas::Modo::Modal,
                                                      {QStringLiteral("0000000001")});

}  // namespace

frm_programacion_x_ciclo::frm_programacion_x_ciclo() : hoy(QDate::currentDate()) {
    formulario f(this);
    grdprogramacion = f.control<grd>("grdprogramacion");
    grdprogramacion->setMinimumSize(760, 330);
    f.fila_entera(grdprogramacion, true);
    btnprogramar = f.boton("btnprogramar", QString::fromUtf8("Generar Programación"), 160);
    f.pie({btnprogramar});
    connect(btnprogramar, &QPushButton::clicked, this, &frm_programacion_x_ciclo::programar);
}

// An empty id, or a cycle that does not load as Valido, is refused before the title or the grid is
// touched. retorno is set here and programar leaves it alone, so the caller gets the cycle id
// whether or not anything was programmed.
bool frm_programacion_x_ciclo::iniciar(const QVariantList& argumentos) {
    const QString id = texto_argumento(argumentos.value(0));
    if (id.isEmpty()) return false;
    ciclo_ = Datos::Facturacion().cargar<Entidades::fac_ciclos>(id);
    if (!ciclo_.Valido) return false;
    setWindowTitle("Programacion de " + ciclo_.Id_Ciclo().t() + " - " + ciclo_.Desc_Larga().t());
    retorno = ciclo_.Id_Ciclo().t();
    cargar();
    return true;
}

void frm_programacion_x_ciclo::cargar() {
    mostrar_columnas(grdprogramacion, Datos::Facturacion().programacion_x_ciclo(ciclo_.Id_Ciclo().t()),
                     {{"Fec_Inicio", "Periodo Inicio", 100},
                      {"Fec_Cierre", "Periodo Cierre", 100},
                      {"Fec_MedInicio", QString::fromUtf8("Medición Inicio"), 100},
                      {"Fec_MedFinal", QString::fromUtf8("Mediciión Cierre"), 100},
                      {"Fec_Emision", QString::fromUtf8("Fecha Emisión"), 100},
                      {"Fec_Vencm", "Fecha Vcmto", 100},
                      {"Estado_Actual", "Estado Actual", 120}});
    // The mode comes from the rows just shown: 0 rows give "N", 1 or more give "R". The caption
    // uses the same flag, so button and mode cannot disagree.
    const bool sin_corridas = grdprogramacion->cursor().filas() == 0;
    accion = sin_corridas ? QStringLiteral("N") : QStringLiteral("R");
    btnprogramar->setText(sin_corridas ? QString::fromUtf8("Generar Programación")
                                       : QString::fromUtf8("Generar Reprogramación"));
}

void frm_programacion_x_ciclo::programar() {
    auto& m = mensajes::actual();
    m.aviso_progreso(QString::fromUtf8("Procesando programación"));
    // The plan takes accion as the last load left it, and the same hoy goes to planning and
    // execution, so both work from one date.
    const facturacion::plan_programacion plan = facturacion::planear(ciclo_, accion == "R", hoy);
    const QString usuario = app().oUser ? app().oUser->Id_User().t() : QString();
    const bool hecho = facturacion::ejecutar(plan, usuario, hoy);
    // Reloads after a failure too, so the grid and the mode reflect the stored rows and not the
    // expected outcome.
    cargar();
    if (!hecho) {
        m.aviso_progreso({});
        return;
    }
    m.aviso_pasajero(QStringLiteral("Programacion Lista"), 200);
    QString texto = QStringLiteral("Porgramacion Efectuada");
    // With two emitted entries A and B, the message gains a second line ending in "A, B"; with
    // none it stays a single line.
    if (!plan.emitidos.isEmpty())
        texto += "\n" + QStringLiteral("Procesos ya emitidos no reprogramados: ") + plan.emitidos.join(", ");
    m.aviso_simple(texto);
}
