/*
 * Lists the billing cycles and opens two windows on the current one: its data dialog and its
 * programming. The base gets ciclos as a function and not as a cursor, so it can fetch the rows
 * itself.
 */
#include "billing/frm_factcilclos_listado.h"

#include "datos/billing/datos_facturacion.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_factcilclos_listado> registro("frm_factcilclos_listado", ventanas::Modo::NoModal);

// The grid ticks a 1; a count of runs above 0 is a programming in force.
Cursor ciclos() {
    Cursor c = Datos::Facturacion().listado_ciclos();
    const int prog = c.indice(QStringLiteral("Prog_Vigente"));
    // Acts on the local cursor, and only if the column came with it: 3 runs become 1, and 0 stays
    // 0.
    if (prog >= 0)
        for (auto& fila : c.filas_mut()) fila[size_t(prog)] = Valor(fila[size_t(prog)].entero() > 0 ? 1 : 0);
    return c;
}

}  // namespace

frm_factcilclos_listado::frm_factcilclos_listado()
    : frm_listado(ciclos,
                  {{"Id_Ciclo", "Id. Ciclo", 90},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 330},
                   {"Prog_Vigente", "Prog.", 50, true},
                   {"Estado", "Activo", 50, true}},
                  QStringLiteral("Id_Ciclo"), QStringLiteral("frm_factcilclos_datos")) {
    setWindowTitle(QString::fromUtf8("Listado de Ciclos de Facturación"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btnprogramacion = boton_pie("btnprogramacion", QString::fromUtf8("&Programación"));
    // An empty list edits nothing: the dialog then takes a new cycle.
    disconnect(btneditar, nullptr, this, nullptr);
    // The disconnect has to come first: it drops the button's existing connections to this window,
    // and run later it would drop this one too.
    connect(btneditar, &QPushButton::clicked, this,
            [this] { abrir_y_recargar(QStringLiteral("frm_factcilclos_datos"), {clave_actual()}); });
    connect(btnprogramacion, &QPushButton::clicked, this, &frm_factcilclos_listado::programar);
}

void frm_factcilclos_listado::programar() {
    const QString ciclo = clave_actual();
    // Unlike editing, programming needs an existing cycle.
    if (ciclo.isEmpty()) return;
    abrir_y_recargar(QStringLiteral("frm_programacion_x_ciclo"), {ciclo});
}
