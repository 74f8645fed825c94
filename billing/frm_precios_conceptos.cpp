/*
 * Keeps the dated prices of a billing concept: shows its price rows, takes new amounts and
 * replaces the price in force. Two windows lead to cambiar_precio: one gets its amounts from the
 * entry dialog as a QVariantMap, the other takes a single taxable amount from its own fields.
 * cambiar_precio closes the row with Estado 1 first and inserts the new one after, and each window
 * then reads its rows again. The tax comes from igv_de on both paths.
 */
#include "billing/frm_precios_conceptos.h"

#include <QLabel>
#include <algorithm>

#include "datos/billing/datos_facturacion.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/precios.h"
#include "core/sistema.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_set_precios_conceptos> registro_precios("frm_set_precios_conceptos", ventanas::Modo::Modal,
                                                               {QStringLiteral("0000000001")});
ventanas::Registro<frm_seteo_conceptos> registro_seteo("frm_seteo_conceptos", ventanas::Modo::Modal);
ventanas::Registro<frm_configurar_concepto> registro_configurar("frm_configurar_concepto", ventanas::Modo::NoModal,
                                                                {QStringLiteral("0000000001")});

// The end date of a row still in force. It is a valid date and compares as earlier than the end of
// a row closed today, which matters when sorting by Fec_Fin.
const QDate kSinFin(1900, 1, 1);

QString seis(const Decimal& d) { return d.con_escala(6).texto(); }

// The concept's long description, read with the record loader; empty when there is no such concept.
QString descripcion_concepto(const QString& concepto) {
    const auto c = Datos::aa_clase_base_datos_aa().registro_a_objeto(QStringLiteral("fac_conceptos"), concepto);
    // A missing concept does not stop the windows: their heading then shows the code and the dash
    // with nothing after it.
    return c && c->Valido ? (*c)["Desc_Larga"].t().trimmed() : QString();
}

}  // namespace

txt* caja_monto(QWidget* ventana, const char* nombre, int decimales) { return caja_decimal(ventana, nombre, 9, decimales); }

Decimal monto_de(const txt* caja) {
    // Empty or unreadable text counts as zero, so callers cannot tell it from a typed 0 and treat
    // both as not filled in.
    const auto d = Decimal::leer(caja->text().trimmed());
    return d && d->valido() ? *d : Decimal(0);
}

Decimal igv_de(const Decimal& afecto) {
    // The rate is the setting CTB01, read at each call; while no settings are loaded it is zero.
    const Decimal tasa = app().oSet ? Decimal::leer_inicio(app().oSet->valor(QStringLiteral("CTB01")).t()) : Decimal(0);
    return precios::igv(afecto, tasa);
}

// Finds the price in force, refuses a start that is too early, closes the old row and inserts the
// new one. The result tells how far it came: rechazado for a refused date, cerrada for the row to
// close, cierre_tomado for whether that was written, insercion for what the insertion returned.
// Without a price in force the insertion alone runs.
cambio_precio cambiar_precio(const QString& concepto, const precio_concepto& precio) {
    cambio_precio r;
    Datos::Facturacion d;
    QString vigente;
    QDate inicio_vigente;
    {
        const Cursor filas = d.seteo_precio_conceptos(concepto);
        for (int i = 0; i < filas.filas(); ++i) {
            // The first row with Estado 1 is taken as the price in force; vigente stays empty when
            // none has it.
            if (filas.valor(i, QStringLiteral("Estado")).entero() == 1) {
                vigente = filas.texto(i, QStringLiteral("Id_Registro")).trimmed();
                inicio_vigente = filas.valor(i, QStringLiteral("Fec_Inicio")).fecha();
                break;
            }
        }
    }
    // A start on or before the start in force would close that row before it began.
    if (!vigente.isEmpty() && inicio_vigente.isValid() && precio.inicio <= inicio_vigente) {
        // With a price in force since 1 March, a start on 1 March is refused. A start on 2 March
        // passes and ends the old row on 1 March, so that row keeps at least one day. A row
        // without a valid start date is not held to this rule.
        decir(inicio_no_posterior(inicio_vigente));
        r.rechazado = true;
        return r;
    }
    if (!vigente.isEmpty()) {
        // Set before the closing is tried, so this key alone does not prove that the row was
        // closed; read it together with cierre_tomado.
        r.cerrada = vigente;
        // The old row ends on the day before the new start: a price from 1 July closes it on 30
        // June, leaving neither an overlap nor a gap.
        auto fila = d.registro_a_objeto(QStringLiteral("fac_conceptos_montos"), vigente);
        if (!fila || !fila->Valido) {
            // The row was listed but could not be loaded. It stays in force, so the new price is
            // not inserted.
            r.cierre_tomado = false;
            return r;
        }
        (*fila)["Estado"] = 0;
        (*fila)["Fec_Fin"] = precio.inicio.addDays(-1);
        // Inserting while the old row is still in force would leave two.
        r.cierre_tomado = d.modificar(*fila) > 0;
        if (!r.cierre_tomado) return r;
    }
    Entidades::fac_conceptos_montos nueva;
    nueva.Id_Registro() = app().oSistema ? app().oSistema->generar_indice(QStringLiteral("FAC04")) : QStringLiteral("X");
    nueva.Id_Concepto() = concepto;
    nueva.Afecto() = precio.afecto;
    nueva.Inafecto() = precio.inafecto;
    nueva.Exonerado() = precio.exonerado;
    nueva.Gratuito() = precio.gratuito;
    nueva.IGV() = precio.igv;
    nueva.Total() = precio.total;
    nueva.Fec_Inicio() = precio.inicio;
    nueva.Fec_Fin() = kSinFin;
    nueva.Anotacion() = precio.anotacion;
    nueva.Estado() = 1;
    r.insercion = d.conceptoconfig_insertar(nueva);  // a key "X" is refused there, never written
    return r;
}

// ---- The price window

frm_set_precios_conceptos::frm_set_precios_conceptos() {
    setWindowTitle(QString::fromUtf8("Configuración de Precios de Conceptos"));
    formulario& f = forma();
    lblconcepto = f.rotulo("lblconcepto");
    f.rejilla()->addWidget(lblconcepto, f.fila_actual(), 0, 1, 2);
    // The label went straight into the layout and not through fila. This hidden filler takes a row
    // through fila, so that what follows is placed after the label.
    f.fila("", new QWidget(this))->hide();
    precios_ = agregar_lineas("grdprecios",
                              {{"Afecto", "Afecto", 90},
                               {"Inafecto", "Inafecto", 90},
                               {"Exonerado", "Exonerado", 90},
                               {"Gratuito", "Gratuito", 90},
                               {"Igv", "I.G.V.", 90},
                               {"Total", "Total", 90},
                               {"Fec_Inicio", "Desde", 85},
                               {"Fec_Fin", "Hasta", 85},
                               {"Estado", " ", 30, true}},
                              "fac_conceptos_montos", "Id_Registro",
                              [this] { return Datos::Facturacion().seteo_precio_conceptos(concepto_); }, QSize(820, 260));
    grdprecios = precios_->grilla();
    precios_->sin_linea_actual();
    btneditar = f.control<btnimg>("btneditar");
    btneditar->poner_imagen(QStringLiteral("editar.png"));
    btneditar->setText(QString());
    btneditar->setFixedSize(40, 36);
    f.pie({btneditar});
    connect(btneditar, &QPushButton::clicked, this, &frm_set_precios_conceptos::nuevo_precio);
}

bool frm_set_precios_conceptos::iniciar(const QVariantList& argumentos) {
    // With no argument, value(0) gives an empty variant; the concept is then empty and the window
    // does not start.
    concepto_ = texto_argumento(argumentos.value(0)).trimmed();
    if (concepto_.isEmpty()) return false;
    retorno = QVariant();
    lblconcepto->setText(concepto_ + QStringLiteral(" - ") + descripcion_concepto(concepto_));
    // Must follow the setting of concepto_, which the reader handed to agregar_lineas uses
    // whenever it runs.
    cargar();
    return true;
}

void frm_set_precios_conceptos::nuevo_precio() {
    const QVariantMap r = ventanas::abrir(QStringLiteral("frm_seteo_conceptos"), {}).toMap();
    // A dialog closed without registering answers Valido false, and an answer that is no map lacks
    // the key; both leave the prices untouched.
    if (!r.value(QStringLiteral("Valido")).toBool()) return;
    // The amounts arrive as text and become decimals again here; a missing or unreadable one
    // counts as zero.
    auto monto = [&](const char* k) { return Decimal::leer(r.value(QString::fromLatin1(k)).toString()).value_or(Decimal(0)); };
    // Filled by position. The six amounts share one type, so the compiler would not notice two of
    // them swapped.
    precio_concepto p{r.value(QStringLiteral("Fecha")).toDate(), monto("Afecto"), monto("Inafecto"), monto("Exonerado"),
                      monto("Gratuito"), monto("Igv"), monto("Total"), r.value(QStringLiteral("Anotacion")).toString()};
    cambiar_precio(concepto_, p);
    // Read again whatever came of the change, so the grid shows what is stored and not what was
    // typed.
    cargar();
}

// ---- The price-entry dialog

frm_seteo_conceptos::frm_seteo_conceptos() {
    setWindowTitle(QStringLiteral("Set Precios"));
    formulario f(this);
    txtafecto = f.fila("Afecto", caja_monto(this, "txtafecto", 6));
    txtexonerado = f.fila("Exonerado", caja_monto(this, "txtexonerado", 6));
    txtinafecto = f.fila("Inafecto", caja_monto(this, "txtinafecto", 6));
    txtgratuito = f.fila("Gratuito", caja_monto(this, "txtgratuito", 6));
    txtigv = f.fila("I.G.V.", caja_monto(this, "txtigv", 6));
    txttotal = f.fila("Total", caja_monto(this, "txttotal", 6));
    // Tax and total are results of recalcular, never typed.
    txtigv->setEnabled(false);
    txttotal->setEnabled(false);
    txtfecha = f.fila("Fecha de Inicio de Vigencia", caja_fecha(this, "txtfecha"));
    edtanotacion = f.fila("Anotación", f.nota("edtanotacion", 60));
    edtanotacion->poner_maximo(240);
    btnregistrar = f.boton("btnregistrar", QStringLiteral("&Registrar"));
    f.pie({btnregistrar});
    f.ancho_controles(260);
    // textEdited answers typing and not setText, which is why iniciar and registrar call
    // recalcular themselves.
    for (txt* t : {txtafecto, txtexonerado, txtinafecto, txtgratuito})
        connect(t, &QLineEdit::textEdited, this, &frm_seteo_conceptos::recalcular);
    connect(btnregistrar, &QPushButton::clicked, this, &frm_seteo_conceptos::registrar);
}

bool frm_seteo_conceptos::iniciar(const QVariantList&) {
    // Stands as the answer until registrar replaces it, so closing the dialog early means no
    // change of price.
    retorno = QVariantMap{{QStringLiteral("Valido"), false}};
    recalcular();
    return true;
}

void frm_seteo_conceptos::recalcular() {
    const Decimal afecto = monto_de(txtafecto);
    // The taxable part alone bears tax; the other three amounts enter the total as they are. If
    // Afecto 100 gives a tax of 18 and Inafecto is 20, the total is 138.
    const Decimal igv = igv_de(afecto);
    txtigv->setText(seis(igv));
    txttotal->setText(seis(afecto + monto_de(txtinafecto) + monto_de(txtexonerado) + monto_de(txtgratuito) + igv));
}

void frm_seteo_conceptos::registrar() {
    // The tax and total handed over are taken from their boxes, so they are brought into line with
    // the amounts first.
    recalcular();
    // The total is what is tested: a positive amount in one of the four boxes is enough, whichever
    // it is.
    if (monto_de(txttotal) == Decimal(0)) {
        decir(QStringLiteral("Ingrese datos"));
        return;
    }
    const QDate fecha = fecha_de(txtfecha);
    if (!fecha.isValid()) {
        decir(QStringLiteral("Ingrese fecha de vigencia"));
        txtfecha->setFocus();
        return;
    }
    // Amounts travel as exact decimal text, six places.
    retorno = QVariantMap{{QStringLiteral("Valido"), true},
                          {QStringLiteral("Fecha"), fecha},
                          {QStringLiteral("Afecto"), seis(monto_de(txtafecto))},
                          {QStringLiteral("Inafecto"), seis(monto_de(txtinafecto))},
                          {QStringLiteral("Exonerado"), seis(monto_de(txtexonerado))},
                          {QStringLiteral("Gratuito"), seis(monto_de(txtgratuito))},
                          {QStringLiteral("Igv"), txtigv->text()},
                          {QStringLiteral("Total"), txttotal->text()},
                          {QStringLiteral("Anotacion"), edtanotacion->valor().trimmed().toUpper()}};
    cerrar();
}

// ---- The amount-update window

frm_configurar_concepto::frm_configurar_concepto() {
    setWindowTitle(QString::fromUtf8("Actualización de Monto a Cobrar"));
    formulario& f = forma();
    // The concept's rows, the one in force first, then by end date, latest first.
    montos_ = agregar_lineas("grdmontos",
                             {{"Fec_Inicio", "Desde", 90},
                              {"Fec_Fin", "Hasta", 90},
                              {"Afecto", "Monto", 110, false, 2},  // "999,999.99"
                              {"Estado", " ", 30, true}},
                             "fac_conceptos_montos", "Id_Registro", [this] {
                                 // The listing takes no concept, so the rows of other concepts are
                                 // dropped here and the rest is sorted in memory.
                                 Cursor filas = Datos::Facturacion().conceptoconfig_listado();
                                 const int concepto = filas.indice(QStringLiteral("Id_Concepto"));
                                 const int estado = filas.indice(QStringLiteral("Estado"));
                                 const int fin = filas.indice(QStringLiteral("Fec_Fin"));
                                 auto& f = filas.filas_mut();
                                 // If one of these columns is missing, the rows can be neither
                                 // filtered nor sorted; an empty list is then shown rather than
                                 // the prices of other concepts.
                                 if (concepto < 0 || estado < 0 || fin < 0) {
                                     f.clear();
                                     return filas;
                                 }
                                 f.erase(std::remove_if(f.begin(), f.end(),
                                                        [&](const auto& r) { return r[size_t(concepto)].t().trimmed() != concepto_; }),
                                         f.end());
                                 // Rows closed on 31 May and 30 June plus one in force come out as
                                 // the one in force, 30 June, 31 May. The sort is stable: rows
                                 // equal in state and end date keep the order read.
                                 std::stable_sort(f.begin(), f.end(), [&](const auto& a, const auto& b) {
                                     const qint64 ea = a[size_t(estado)].entero(), eb = b[size_t(estado)].entero();
                                     // The state goes before the date because a row in force
                                     // carries kSinFin, an end in 1900, and by date alone would
                                     // sink below the closed ones.
                                     if (ea != eb) return ea > eb;
                                     return a[size_t(fin)].fecha() > b[size_t(fin)].fecha();
                                 });
                                 return filas;
                             },
                             QSize(420, 220));
    grdmontos = montos_->grilla();
    montos_->sin_linea_actual();
    connect(montos_, &lineas_documento::cambiadas, this, [this] {
        // Starts from "X" at each change of the lines, so a list without a price in force does not
        // keep the key of an earlier one.
        vigente_ = QStringLiteral("X");
        for (int i = 0; i < montos_->filas(); ++i)
            if (montos_->valor(i, QStringLiteral("Estado")).entero() == 1) {
                vigente_ = montos_->clave(i);
                break;
            }
    });
    txtfecha = f.fila("Fecha", caja_fecha(this, "txtfecha"));
    txtmonto = f.fila("Monto", caja_monto(this, "txtmonto", 2));
    edtanotacion = f.fila("Anotacion sobre la actualización", f.nota("edtanotacion", 60));
    edtanotacion->poner_maximo(240);
    btnactualizar = f.boton("btnactualizar", QString::fromUtf8("Actualizar Monto de Cobro"), 200);
    f.pie({btnactualizar});
    connect(btnactualizar, &QPushButton::clicked, this, &frm_configurar_concepto::actualizar);
}

bool frm_configurar_concepto::iniciar(const QVariantList& argumentos) {
    concepto_ = texto_argumento(argumentos.value(0)).trimmed();
    if (concepto_.isEmpty()) return false;
    setWindowTitle(concepto_ + QStringLiteral(" - ") + descripcion_concepto(concepto_));
    retorno = QStringLiteral("X");
    cargar();
    return true;
}

// Date, amount and note are checked in that order, and the first one missing gets the message and
// the focus. Nothing is written until all three are there.
void frm_configurar_concepto::actualizar() {
    const QDate fecha = fecha_de(txtfecha);
    if (!fecha.isValid()) {
        decir(QStringLiteral("Ingrese fecha de  vigencia"));
        txtfecha->setFocus();
        return;
    }
    const Decimal monto = monto_de(txtmonto);
    if (monto == Decimal(0)) {
        decir(QStringLiteral("Ingrese el nuevo monto"));
        txtmonto->setFocus();
        return;
    }
    const QString nota = edtanotacion->valor().trimmed().toUpper();
    // The note is compulsory here, while the entry dialog accepts an empty one.
    if (nota.isEmpty()) {
        decir(QString::fromUtf8("Ingrese anotacion sobre la actualización del monto"));
        edtanotacion->setFocus();
        return;
    }
    // The one amount is the taxable part; its tax follows the concept.
    const auto c = Datos::aa_clase_base_datos_aa().registro_a_objeto(QStringLiteral("fac_conceptos"), concepto_);
    // A concept that cannot be loaded is treated as bearing no tax.
    const bool afecto_igv = c && c->Valido && (*c)["Afecto_Igv"].entero() == 1;
    const Decimal afecto = monto.con_escala(6);
    const Decimal igv = afecto_igv ? igv_de(afecto) : Decimal(0).con_escala(6);
    // The amount typed is the price before tax. For 50 on a concept with Afecto_Igv 1, Afecto is
    // 50 and Total is 50 plus its tax; without that mark the tax is zero and Total is 50.
    const precio_concepto p{fecha, afecto, Decimal(0), Decimal(0), Decimal(0), igv, afecto + igv, nota};
    const cambio_precio r = cambiar_precio(concepto_, p);
    Proc_Sistema::Sistema* s = app().oSistema.get();
    // Both conditions are needed, since cerrada is filled even when the closing failed. The entry
    // does not wait for the insertion, so a closing is on record even if no new row followed.
    if (!r.cerrada.isEmpty() && r.cierre_tomado && s)
        s->bitacora(QStringLiteral("0002"),
                    QStringLiteral("Se cerro la vigencia del: ") + concepto_ + QStringLiteral(" del registro: ") + r.cerrada);
    // The fields are emptied once the new row is in; after a refused date or a failed write the
    // entry stays for the operator to correct.
    if (r.insercion > 0) {
        txtfecha->clear();
        txtmonto->setText(QStringLiteral("0.00"));
        edtanotacion->clear();
        if (s) s->bitacora(QStringLiteral("0001"), QStringLiteral("Se creo el nuevo monto para  ") + concepto_);
    }
    // Read again in every case, because the old row may have been closed even when the new one was
    // not inserted.
    cargar();
}
