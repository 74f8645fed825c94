/*
 * Lists budgets with their totals and state, and adds two actions on the current row: recording
 * the customer's answer and printing. Both take the key from the list and do nothing when it is
 * empty. Approval reads the header again from the database, asks for the choice in a modal-style
 * exchange, writes it in one call and then reloads the list. Printing hands over the key without
 * looking at the state.
 */
#include "requests/frm_presupuesto_listado.h"

#include "core/entidades/entidades.h"
#include "datos/requests/datos_solpsp.h"
#include "reports/datos_reportes.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_presupuesto_listado> registro("frm_presupuesto_listado", ventanas::Modo::NoModal);

// These must match the numbers frm_opciones returns. Zero is neither answer, because an empty
// QVariant turns into 0 through toInt.
constexpr int kAprobar = 1, kRechazar = 2;

}  // namespace

frm_presupuesto_listado::frm_presupuesto_listado()
    : frm_listado([] { return Datos::SolPsp().listado_presupuestos(); },
                  {{"Id_Presupuesto", QStringLiteral("Id. Presupuesto"), 105},
                   {"Prioridad", QStringLiteral("Prioridad"), 70},
                   {"Id_Solictud", QStringLiteral("Id. Solicitud"), 100},
                   {"Cliente", QString::fromUtf8("Apelldios y Nombres / Razón Social"), 300},
                   {"Afecto", QStringLiteral("Afecto"), 90, false, 2},
                   {"Impuesto", QStringLiteral("Impuesto"), 90, false, 2},
                   {"Total_Final", QStringLiteral("Total"), 90, false, 2},
                   {"Estado", QStringLiteral("Estado"), 100}},
                  QStringLiteral("Id_Presupuesto"), QStringLiteral("frm_presupuesto")) {
    setWindowTitle(QStringLiteral("Listado de Presupuesto"));
    como_imagen(btnnuevo, QStringLiteral("add.png"), QStringLiteral("Nuevo Presupuesto"));
    como_imagen(btneditar, QStringLiteral("editar.png"), QStringLiteral("Editar / Visualizar Presupuesto"));
    btnaprobar = agregar_boton("btnaprobar", {});
    como_imagen(btnaprobar, QStringLiteral("aprobar.png"), QStringLiteral("Aprobar / Rechazar Presupuesto"));
    btnimprimir = agregar_boton("btnimprimir", {});
    como_imagen(btnimprimir, QStringLiteral("imprimir.png"), QStringLiteral("Imprimir Presupuesto"));
    // A line removed in the budget window is gone at once, whether the
    // budget is saved afterwards or not: the list's totals are read again.
    recargar_sin_clave = true;
    connect(btnaprobar, &QPushButton::clicked, this, &frm_presupuesto_listado::aprobar);
    connect(btnimprimir, &QPushButton::clicked, this, &frm_presupuesto_listado::imprimir);
}

void frm_presupuesto_listado::aprobar() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    // The state as the database holds it now, not as the list last read it.
    const auto cab = Datos::SolPsp().cargar<Entidades::psp_presupuesto_cab>(clave);
    // The row may outlive its budget, so the list is reloaded to stop showing a key that no longer
    // loads.
    if (!cab.Valido) {
        decir(QStringLiteral("El presupuesto no esta registrado"));
        cargar();
        return;
    }
    // Only a budget in "R" can be answered. The stored text is trimmed first, so "R" padded with
    // blanks still matches.
    if (cab.Estado().t().trimmed() != QLatin1String("R")) {
        decir(QStringLiteral("El presupuesto ya has sido procesado"));
        return;
    }
    const int eleccion = ventanas::abrir(QStringLiteral("frm_opciones"),
                                         {QStringLiteral("Determine si el cliente ha aprobado / rechazado el presupuesto"),
                                          QStringLiteral("APROBAR"), QStringLiteral("RECHAZAR")})
                             .toInt();
    // A result other than 1 or 2 leaves the budget untouched, which covers a window that gives
    // back no number.
    if (eleccion != kAprobar && eleccion != kRechazar) return;
    // One call writes the answer and its day and nothing else of the header;
    // a budget answered meanwhile elsewhere is refused there, in words.
    const bool hecho =
        Datos::SolPsp().responder_presupuesto(clave, eleccion == kAprobar ? QStringLiteral("A") : QStringLiteral("X")) > 0;
    // The reload comes before the message and also runs when the write was refused, so the row
    // shows the state now stored. The success message needs a count above 0.
    cargar(clave);
    if (hecho)
        decir("Presupuesto: " + clave + (eleccion == kAprobar ? QStringLiteral(" ha sido aprobado")
                                                             : QStringLiteral(" ha sido rechazado")));
}

void frm_presupuesto_listado::imprimir() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    Datos::Reportes().presupuesto(clave);
}
