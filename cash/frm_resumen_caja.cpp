/*
 * Adds up a desk's rows when the window opens and answers the figures when the user confirms.
 * iniciar fills total_ and efectivo_ once, and both the total on screen and the answer come from
 * them, so they agree.
 */
#include "cash/frm_resumen_caja.h"

#include <QHeaderView>

#include "datos/cash/datos_caja.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_resumen_caja> registro("frm_resumen_caja", ventanas::Modo::Modal, {QStringLiteral("0000000001")});

// Rounds before fixing the scale, so the text has two decimals: 12.5 gives "12.50".
QString monto_texto(const Decimal& d) { return d.redondeado(2).con_escala(2).texto(); }

}  // namespace

frm_resumen_caja::frm_resumen_caja() {
    setWindowTitle(QStringLiteral("Resumen de Caja"));
    formulario f(this);
    GrdResumen = grilla("GrdResumen", {{"Descripcion", QString::fromUtf8("Descripción"), 280},
                                       {"Monto", QStringLiteral("Monto"), 100, false, 2}});
    GrdResumen->setMinimumSize(420, 200);
    GrdResumen->horizontalHeader()->setStretchLastSection(true);
    f.fila_entera(GrdResumen, true);
    TxtTotal = f.solo_lectura("TxtTotal");
    TxtTotal->setAlignment(Qt::AlignRight);
    TxtTotal->setFixedWidth(110);
    BtnConfirmar = f.boton("BtnConfirmar", QStringLiteral("&Confirmar"));
    f.pie({BtnConfirmar}, {new QLabel(QStringLiteral("Total:"), this), TxtTotal});
    accion(BtnConfirmar, {}, [this] { confirmar(); });
}

// Will not open without a desk or when the reading fails, so no false zero total can be confirmed.
bool frm_resumen_caja::iniciar(const QVariantList& argumentos) {
    const QString caja = texto_argumento(argumentos.value(0));
    if (caja.isEmpty()) return false;
    retorno = QStringLiteral("X");
    Cursor filas = Datos::Caja().resumen_caja(caja);
    if (filas.fallido()) return false;
    total_ = efectivo_ = Decimal::desde_mantisa(0, 2);
    for (int i = 0; i < filas.filas(); ++i) {
        const Decimal monto = filas.valor(i, "Monto").numero();
        total_ = total_ + monto;
        // Cash is part of the total, not an addition: 100.00 of kind "E" and 50.00 of another give
        // 150.00 and 100.00.
        if (filas.texto(i, "Tipo").trimmed() == "E") efectivo_ = efectivo_ + monto;
    }
    TxtTotal->setText(numero_con_mascara(total_, 2));
    // The rows are moved away here, so the sums must come first.
    mostrar(GrdResumen, std::move(filas));
    return true;
}

void frm_resumen_caja::confirmar() {
    retorno = monto_texto(total_) + "|" + monto_texto(efectivo_);
    cerrar();
}
