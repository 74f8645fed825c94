/*
 * Reads the per-branch summary of one run, shows it in a grid and writes the sum of each numeric
 * column in the boxes below. Everything happens in iniciar: one pass over the rows builds the
 * grid's cursor and adds up the totals together, so both rest on the same values. The constructor
 * only lays out the controls.
 */
#include "billing/frm_resumen_facturacion.h"

#include <QGridLayout>

#include "datos/billing/datos_facturacion.h"
#include "billing/frm_generar_facturacion.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_listado.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_resumen_facturacion> registro("frm_resumen_facturacion", ventanas::Modo::Modal,
                                                 Datos::Corrida{.ciclo = "0000000001", .periodo = "202611"}.argumentos());

// The position in this list is shared: index k picks the column here, its sum in sumas and its box
// in cajas, and the last five columns of mostrada stand in the same order. A change of order has
// to be made in all four places.
const char* const kMontos[] = {"Afecto", "Igv", "SubTotal", "Redondeo", "Total"};

}  // namespace

frm_resumen_facturacion::frm_resumen_facturacion() {
    setWindowTitle(QString::fromUtf8("Resumen de Facturación"));
    formulario f(this);
    grdresumen = f.control<grd>("grdresumen");
    grdresumen->setMinimumSize(790, 220);
    f.fila_entera(grdresumen, true);
    txtcantidad = f.fila("Cantidad", f.solo_lectura("txtcantidad"));
    txtafecto = f.fila("Afecto", f.solo_lectura("txtafecto"));
    txtigv = f.fila("Igv", f.solo_lectura("txtigv"));
    txtsubtotal = f.fila("SubTotal", f.solo_lectura("txtsubtotal"));
    txtredondeo = f.fila("Redondeo", f.solo_lectura("txtredondeo"));
    txttotal = f.fila("Total", f.solo_lectura("txttotal"));
    // Right alignment lines up the digits of the totals, which stand one per row.
    for (txt* t : {txtcantidad, txtafecto, txtigv, txtsubtotal, txtredondeo, txttotal}) {
        t->setAlignment(Qt::AlignRight);
        t->setMaximumWidth(160);
    }
}

bool frm_resumen_facturacion::iniciar(const QVariantList& argumentos) {
    const Datos::Corrida corrida = Datos::Corrida::de_argumentos(argumentos);
    // An empty run is refused before the query, and retorno is not set to "S".
    if (corrida.vacia()) return false;
    const Cursor c = Datos::Facturacion().resumen_facturacion_x_sucursal(corrida);

    // Cantidad arrives as text and shows as a number; the amounts with the mask.
    Decimal cantidad(0);
    Decimal sumas[5] = {Decimal(0), Decimal(0), Decimal(0), Decimal(0), Decimal(0)};
    // A second cursor is built because Cantidad has to change from text to number. Its rows are
    // filled by position: the two branch texts, the count, then the five amounts.
    Cursor mostrada(c.nombre());
    mostrada.columnas() = {{"Id_Sucursal"}, {"Desc_Sucursal"}, {"Cantidad"}, {"Afecto"}, {"Igv"},
                           {"SubTotal"}, {"Redondeo"}, {"Total"}};
    for (int i = 0; i < c.filas(); ++i) {
        // Text that does not parse counts as 0, so rows with "12" and "abc" show 12 and 0 and add
        // up to 12.
        const Decimal n = Decimal::leer(c.texto(i, "Cantidad")).value_or(Decimal(0));
        cantidad = cantidad + n;
        // Numbers stay numbers: the grid's masks group them and set them right.
        std::vector<Valor> fila = {Valor(c.texto(i, "Id_Sucursal")), Valor(c.texto(i, "Desc_Sucursal")), Valor(n)};
        // The same v goes into the sum and the cell. Two rows with Afecto 100.00 and 50.50 leave
        // 150.50 in sumas[0], which ends up in txtafecto.
        for (int k = 0; k < 5; ++k) {
            const Decimal v = c.valor(i, kMontos[k]).numero();
            sumas[k] = sumas[k] + v;
            fila.emplace_back(v);
        }
        mostrada.filas_mut().push_back(std::move(fila));
    }
    // mostrada is given away here, so the totals below come from the running sums and not from its
    // rows.
    mostrar_columnas(grdresumen, std::move(mostrada),
                     {{"Id_Sucursal", "Id. Suc.", 60}, {"Desc_Sucursal", "Sucursal", 180}, {"Cantidad", "Cantidad", 70, false, 0},
                      {"Afecto", "Afecto", 90, false, 2}, {"Igv", "IGV", 80, false, 2},
                      {"SubTotal", "SubTotal", 90, false, 2}, {"Redondeo", "Redondeo", 80, false, 2},
                      {"Total", "Total", 90, false, 2}});
    // With no rows the sums are still their initial zeros; the boxes show those, and the window
    // opens with "S" all the same.
    txtcantidad->setText(con_mascara(cantidad, 0));
    txt* cajas[5] = {txtafecto, txtigv, txtsubtotal, txtredondeo, txttotal};
    for (int k = 0; k < 5; ++k) cajas[k]->setText(con_mascara(sumas[k]));
    retorno = QStringLiteral("S");
    return true;
}
