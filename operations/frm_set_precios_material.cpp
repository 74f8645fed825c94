/*
 * Edits the price row of one material. leer_argumentos finds the material, fills the two heading
 * labels, notes whether it is sold to customers and makes sure a price row exists; the base then
 * shows the stored values. From preparar on, each change in a purchase box or in the factor runs
 * calcular, which passes the boxes to precios::calcular and puts the derived amounts back. Saving
 * goes through escribir, which adds the date, time and user to the record.
 */
#include "operations/frm_set_precios_material.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "datos/operations/datos_logistica.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_set_precios_material> registro_precios("frm_set_precios_material", ventanas::Modo::Modal,
                                                              {QStringLiteral("000387")});

constexpr const char* kSinPrecios = "El material no tiene registro de precios";
constexpr const char* kFactorMenor = "No puede ingresar un factor de utilidad menor a 1.000";

// The rate comes from setting CTB01, and is 0 when no settings are loaded.
Decimal tasa_igv() {
    return app().oSet ? Decimal::leer_inicio(app().oSet->valor(QStringLiteral("CTB01")).t()) : Decimal(0);
}

}  // namespace

frm_set_precios_material::frm_set_precios_material() : frm_datos("log_precios", "LOG01") {
    setWindowTitle(QStringLiteral("Set de Precios Materiales"));
    titulos(QStringLiteral("Set de Precios Materiales"), QStringLiteral("Set de Precios Materiales"));
    mensaje_grabado(QStringLiteral("Datos del precio actualizado"));
    formulario f(this);
    LblMaterial = f.rotulo("LblMaterial");
    LblDetalle = f.rotulo("LblDetalle");
    QFont negrita = LblMaterial->font();
    negrita.setBold(true);
    LblMaterial->setFont(negrita);
    f.fila_entera(LblMaterial);
    f.fila_entera(LblDetalle);

    // Builds the amount boxes. A calculated one is read-only and skipped by the Tab key, so the
    // operator cannot type in it, while poner_valor can still write to it from code.
    auto caja = [this](const char* nombre, int decimales, bool calculada) {
        auto* c = caja_decimal(this, nombre, 11, decimales);
        c->setFixedWidth(130);
        if (calculada) {
            c->setReadOnly(true);
            c->setFocusPolicy(Qt::NoFocus);
        }
        return c;
    };
    auto* compra = new QGroupBox(QStringLiteral("Precio de Compra"), this);
    {
        // Each group lays out its boxes through its own formulario, but campo ties them all to the
        // dialog's single log_precios record.
        formulario g(compra);
        TxtCompraAfecto = campo(g, caja("TxtCompraAfecto", 6, false), {.rotulo = "Afecto", .columna = "Compra_Afecto"});
        TxtCompraInafecto = campo(g, caja("TxtCompraInafecto", 6, false), {.rotulo = "Inafecto", .columna = "Compra_Inafecto"});
        TxtCompraExonerado =
            campo(g, caja("TxtCompraExonerado", 6, false), {.rotulo = "Exonerado", .columna = "Compra_Exonerado"});
        TxtCompraGratuito = campo(g, caja("TxtCompraGratuito", 6, false), {.rotulo = "Gratutito", .columna = "Compra_Gratuito"});
        TxtCompraIgv = campo(g, caja("TxtCompraIgv", 6, true), {.rotulo = "I.G.V.", .columna = "Compra_Igv"});
        TxtCompraTotal = campo(g, caja("TxtCompraTotal", 6, true), {.rotulo = "Total", .columna = "Compra_Total"});
    }
    auto* venta = new QGroupBox(QStringLiteral("Precio de Venta"), this);
    {
        formulario g(venta);
        TxtVentaAfecto = campo(g, caja("TxtVentaAfecto", 6, true), {.rotulo = "Afecto", .columna = "Venta_Afecto"});
        TxtVentaInafecto = campo(g, caja("TxtVentaInafecto", 6, true), {.rotulo = "Inafecto", .columna = "Venta_Inafecto"});
        TxtVentaExonerado = campo(g, caja("TxtVentaExonerado", 6, true), {.rotulo = "Exonerado", .columna = "Venta_Exonerado"});
        TxtVentaGratuito = campo(g, caja("TxtVentaGratuito", 6, true), {.rotulo = "Gratutito", .columna = "Venta_Gratuito"});
        TxtVentaIgv = campo(g, caja("TxtVentaIgv", 6, true), {.rotulo = "I.G.V.", .columna = "Venta_Igv"});
        TxtVentaTotal = campo(g, caja("TxtVentaTotal", 6, true), {.rotulo = "Total", .columna = "Venta_Total"});
    }
    auto* bloques = new QHBoxLayout;
    bloques->setSpacing(kEspacioColumnas);
    bloques->addWidget(compra);
    bloques->addWidget(venta);
    f.fila_entera(bloques);
    TxtFactor = campo(f, caja("TxtFactor", 3, false), {.rotulo = "Factor de Magen de Utiliidad", .columna = "Factor_Utilid"});
    TxtFactor->setFixedWidth(100);
    // Leaving the factor box is refused below 1, so the sale price cannot be set with a margin
    // that reduces it: 0.999 gives the message, 1.000 passes.
    salir_si(TxtFactor, [this] {
        if (TxtFactor->valor() >= Decimal(1)) return true;
        decir(QString::fromUtf8(kFactorMenor));
        return false;
    });
    boton_unico(QStringLiteral("&Actualizar"), "btnactualizar");
    f.pie({btngrabar});
}

// The key is the first argument. A missing or empty one, or a material that is not found, returns
// false before any label is touched.
bool frm_set_precios_material::leer_argumentos(const QVariantList& a, QString& clave) {
    clave = texto_argumento(a.value(0));
    if (clave.isEmpty()) return false;
    const Cursor m = Datos::Logistica().obtener_precio_material(clave);
    if (m.filas() == 0) return false;
    LblMaterial->setText(m.texto(0, "Id_Material") + " - " + m.texto(0, "Desc_Larga"));
    LblDetalle->setText("Marca: " + m.texto(0, "Marca") + " Und. Medida: " + m.texto(0, "Und_Medida"));
    // Has to be known before the first calcular, which uses it to decide whether the sale boxes
    // may change.
    comercializable_ = m.valor(0, "Comercializable").entero() == 1;
    // A material stored without its row of the price list gets it now.
    Datos::Logistica d;
    if (!d.cargar<Entidades::log_precios>(clave).Valido) d.sincroniza_tabla_lista_precio_materiales();
    return true;
}

// Words the absence of a record in terms of the material's prices; the key is not shown.
void frm_set_precios_material::sin_registro(const QString&) { decir(QString::fromUtf8(kSinPrecios)); }

bool frm_set_precios_material::preparar() {
    // The stored values are shown as they are; the computation runs on the
    // operator's changes only.
    if (!conectado_) {
        // Only the five boxes the operator types in are connected. Connecting the calculated ones
        // as well would let calcular set itself off again through its own writes.
        for (txtdecimal* c : {TxtCompraAfecto, TxtCompraInafecto, TxtCompraExonerado, TxtCompraGratuito, TxtFactor})
            connect(c, &QLineEdit::textChanged, this, &frm_set_precios_material::calcular);
        // Keeps a further call of preparar from connecting again, which would run calcular twice
        // for each change.
        conectado_ = true;
    }
    TxtCompraAfecto->setFocus();
    return true;
}

// Gathers the boxes as they stand, has the amounts derived in core/precios, and writes back only
// the derived ones, so the text being typed is never overwritten.
void frm_set_precios_material::calcular() {
    precios::precio_material p;
    // The values are matched by position: taxed, untaxed, exempt, free, IGV, total. They share one
    // type, so two swapped boxes would compile and give wrong amounts.
    p.compra = {TxtCompraAfecto->valor(), TxtCompraInafecto->valor(), TxtCompraExonerado->valor(),
                TxtCompraGratuito->valor(), TxtCompraIgv->valor(), TxtCompraTotal->valor()};
    p.venta = {TxtVentaAfecto->valor(), TxtVentaInafecto->valor(), TxtVentaExonerado->valor(),
               TxtVentaGratuito->valor(), TxtVentaIgv->valor(), TxtVentaTotal->valor()};
    p.factor = TxtFactor->valor();
    // The rate is read anew on each change, not kept from the opening.
    const precios::precio_material r = precios::calcular(p, tasa_igv(), comercializable_);
    TxtCompraIgv->poner_valor(r.compra.igv);
    TxtCompraTotal->poner_valor(r.compra.total);
    // IGV and total of the purchase are updated for any material, but one that is not sold to
    // customers keeps the sale values that were stored.
    if (!comercializable_) return;
    TxtVentaAfecto->poner_valor(r.venta.afecto);
    TxtVentaInafecto->poner_valor(r.venta.inafecto);
    TxtVentaExonerado->poner_valor(r.venta.exonerado);
    TxtVentaGratuito->poner_valor(r.venta.gratuito);
    TxtVentaIgv->poner_valor(r.venta.igv);
    TxtVentaTotal->poner_valor(r.venta.total);
}

// Replaces the base's plain save, because a price change also needs its moment and its user for
// the history.
int frm_set_precios_material::escribir() {
    // The clock is read once, so date and time belong together; two readings around midnight could
    // pair the old day with 00:00.
    const QDateTime ahora = QDateTime::currentDateTime();
    // Without a logged-in user the name goes out empty.
    const QString usuario = app().oUser ? app().oUser->Id_User().t() : QString();
    return Datos::Logistica().actualizar_precios_material(registro<Entidades::log_precios>(), ahora.date(),
                                                         ahora.toString(QStringLiteral("HH:mm")), usuario);
}
