/*
 * Fills a read-only window with one issued receipt. The constructor lays out the fields and the
 * grid and iniciar does the rest: it reads the document's rows with one query, lets fila_cabecera
 * pick the row that supplies the header fields, and hands the same rows to the grid. Each row is
 * thus both a receipt line and a possible source of the header. The cursor is moved into the grid
 * as the last step, so whatever the header needs has to be read before that.
 */
#include "billing/frm_datos_recibo.h"

#include "datos/billing/datos_facturacion.h"
#include "core/contexto.h"
#include "core/parametros.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_listado.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// Opening a window goes by this text, so it has to stay equal to the name callers pass to
// ventanas::abrir.
ventanas::Registro<frm_datos_recibo> registro("frm_datos_recibo", ventanas::Modo::Modal);

// The places of the masks "9,999.999" (readings) and "99,999.99" (amounts).
constexpr int kLectura = 3, kMonto = 2;

// The trimmed values joined by one space, the empty ones left out.
QString unir(const Cursor& c, int fila, std::initializer_list<const char*> columnas) {
    // The separator is added by join and not by hand, so an empty column leaves no double space:
    // "Av. ", "" and "123" give "Av. 123". When all the columns are empty the result is an empty
    // string.
    QStringList partes;
    for (const char* col : columnas) {
        const QString v = c.texto(fila, col).trimmed();
        if (!v.isEmpty()) partes << v;
    }
    return partes.join(' ');
}

QString fecha(const Cursor& c, int fila, const char* columna) { return modelo_cursor::texto(c.valor(fila, columna)); }

}  // namespace

frm_datos_recibo::frm_datos_recibo() {
    setWindowTitle(QStringLiteral("Datos del Recibo"));
    // Neither the constructor nor iniciar sets another result afterwards, as the viewer saves
    // nothing.
    retorno = QStringLiteral("X");
    formulario f(this);
    txtsucursal = f.fila("Sucursal de Atención:", f.solo_lectura("txtsucursal"));
    txtdoctributario = f.solo_lectura("txtdoctributario");
    txtsernum = f.solo_lectura("txtsernum");
    f.fila("Documento Emitido:", txtdoctributario, {{"Serie y Numeración", txtsernum}});
    txtfecemision = f.solo_lectura("txtfecemision");
    txtfecvenc = f.solo_lectura("txtfecvenc");
    f.fila("Fec. Emisión", txtfecemision, {{"Fec. Vencm.", txtfecvenc}});
    txttitular = f.fila("Titular del Servicio", f.solo_lectura("txttitular"));
    txtsuministro = f.solo_lectura("txtsuministro");
    txtruta = f.solo_lectura("txtruta");
    f.fila("Id. Suministro", txtsuministro, {{"Ruta", txtruta}});
    edtdireccion = f.fila("", f.nota("edtdireccion", 46, true));
    txttarifario = f.solo_lectura("txttarifario");
    txttarifa = f.solo_lectura("txttarifa");
    f.fila("Tarifario Vigente", txttarifario, {{"Tarifa Asignada", txttarifa}});
    txtmedanterior = f.solo_lectura("txtmedanterior");
    txtmedactual = f.solo_lectura("txtmedactual");
    txtconsumo = f.solo_lectura("txtconsumo");
    f.fila("Medida Anterior", txtmedanterior, {{"Medida Actual", txtmedactual}, {"Calc. Consumo", txtconsumo}});
    txtperiodo = f.solo_lectura("txtperiodo");
    txtrango = f.solo_lectura("txtrango");
    f.fila("Periodo", txtperiodo, {{"Rango del Periodo", txtrango}});
    grdlineas = f.control<grd>("grdlineas");
    grdlineas->setMinimumSize(640, 200);
    f.fila_entera(grdlineas, true);
    txtsubtotal = f.solo_lectura("txtsubtotal");
    txtimpuesto = f.solo_lectura("txtimpuesto");
    txttotal = f.solo_lectura("txttotal");
    f.fila("SubTotal", txtsubtotal, {{"Impuesto", txtimpuesto}, {"Total Recibo", txttotal}});
    for (txt* t : {txtmedanterior, txtmedactual, txtconsumo, txtsubtotal, txtimpuesto, txttotal})
        t->setAlignment(Qt::AlignRight);
    // Wide enough for a schedule's long description beside the tariff.
    f.ancho_controles(680);
}

// Static and free of the window's state: the result depends on the two arguments alone. With lines
// of concepts "05", "01", "01" and a water concept "01" it gives 1, the first match; with a
// concept that no line has it gives 0.
int frm_datos_recibo::fila_cabecera(const Cursor& filas, const QString& concepto_agua) {
    if (filas.filas() == 0) return -1;
    // The emptiness test keeps an unset parameter from matching a line whose own Id_ItemVinc is
    // empty; in that case the loop finds nothing and the first row is used.
    for (int i = 0; i < filas.filas(); ++i)
        if (!concepto_agua.isEmpty() && filas.texto(i, "Id_ItemVinc") == concepto_agua) return i;
    return 0;
}

bool frm_datos_recibo::iniciar(const QVariantList& argumentos) {
    // value(0) gives an invalid QVariant for an empty list, which turns into an empty string, so a
    // missing key and a blank one are refused by the same test.
    const QString documento = argumentos.value(0).toString().trimmed();
    if (documento.isEmpty()) return false;
    Cursor filas = Datos::Facturacion().datos_recibo_emitido(documento);
    // Without loaded parameters the concept is empty, and fila_cabecera then falls back to the
    // first row.
    const QString agua = app().oSet ? app().oSet->valor(QStringLiteral("FAC01")).t() : QString();
    const int c = fila_cabecera(filas, agua);
    // With no rows c is -1 and the fields stay blank, but the grid still gets its columns and the
    // method returns true: an unknown document opens an empty window and is not refused.
    if (c >= 0) {
        txtsucursal->setText(filas.texto(c, "Sucursal"));
        txtdoctributario->setText(filas.texto(c, "Doc_Tributario"));
        txtsernum->setText(filas.texto(c, "SerNum"));
        txtfecemision->setText(fecha(filas, c, "Fec_Emision"));
        txtfecvenc->setText(fecha(filas, c, "FecVenc"));
        txttitular->setText(filas.texto(c, "Razon_Social"));
        txtsuministro->setText(filas.texto(c, "Id_Suministro"));
        txtruta->setText(filas.texto(c, "Desc_Ruta"));
        // The address takes two lines, street above and zone below. The line break is put in even
        // when one half is empty, so the zone keeps its place on the second line.
        edtdireccion->poner_valor(unir(filas, c, {"Desc_Via", "NomVia", "Numeracion"}) + "\n" +
                                  unir(filas, c, {"Desc_Zona", "NomZona", "Desc_Sector"}));
        txttarifario->setText(filas.texto(c, "Desc_Tarifario").trimmed());
        txttarifa->setText(filas.texto(c, "Desc_Tarifa").trimmed());
        // The consumption shown is the difference of the two readings shown.
        const Decimal anterior = filas.valor(c, "Med_Anterior").numero(), actual = filas.valor(c, "Med_Actual").numero();
        // The three figures use the same three places, so they agree on screen: readings of
        // 1250.500 and 1275.750 show a consumption of 25.250.
        txtmedanterior->setText(numero_con_mascara(anterior, kLectura));
        txtmedactual->setText(numero_con_mascara(actual, kLectura));
        txtconsumo->setText(numero_con_mascara(actual - anterior, kLectura));
        txtperiodo->setText(filas.texto(c, "NomPeriodo"));
        txtrango->setText("Desde el: " + fecha(filas, c, "Fec_Inicio") + " al " + fecha(filas, c, "Fec_Cierre"));
        // The totals are read from the header row as stored for the document; they are not added
        // up from the lines in the grid.
        txtsubtotal->setText(numero_con_mascara(filas.valor(c, "Total_Afecto").numero(), kMonto));
        txtimpuesto->setText(numero_con_mascara(filas.valor(c, "Total_Igv").numero(), kMonto));
        txttotal->setText(numero_con_mascara(filas.valor(c, "Total_Documento").numero(), kMonto));
        // Long values show from their start.
        for (txt* t : findChildren<txt*>()) t->setCursorPosition(0);
    }
    // This must stay after the header block: filas is moved from here and may not be read again.
    // The row used for the header is listed too, since the grid takes the whole cursor. In each
    // column the last number is the count of decimal places, three for quantities and two for
    // money.
    mostrar_columnas(grdlineas, std::move(filas),
                     {{"Id_ItemVinc", "Id. Concepto", 90},
                      {"Desc_Concepto", QString::fromUtf8("Descripción"), 250},
                      {"PrcUnit", "Prec. Unit", 75, false, 2},
                      {"UndMed", "U.M.", 50},
                      {"Cantidad", "Cantidad", 75, false, 3},
                      {"Afecto", "SubTotal", 85, false, kMonto}});
    return true;
}
