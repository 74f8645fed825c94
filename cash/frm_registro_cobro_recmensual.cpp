/*
 * Takes payment for one issued document: the cashier chooses which lines are paid, how much of
 * each, and by which means. The document is found by series and number or passed in by the caller;
 * once it loads, both boxes lock and documento_ decides which lines are read. The chosen lines
 * give the total that the payments may not exceed, and registrar hands lines and payments to the
 * data layer in a single call. The smaller windows are opened by name and answer through retorno
 * as text, either a formatted amount or a key.
 */
#include "cash/frm_registro_cobro_recmensual.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "datos/cash/datos_caja.h"
#include "datos/cash/datos_contabilidad.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// These static objects tie each window name to its class at program start. The last three names
// are the strings passed to ventanas::abrir further down, so a name, spelling included, has to
// change in both places at once.
ventanas::Registro<frm_registro_cobro_recmensual> registro_cobro("frm_registro_cobro_recmensual", ventanas::Modo::Modal,
                                                                 {QStringLiteral("X")});
ventanas::Registro<frm_modif_item_recibo> registro_item("frm_modif_item_recibo");
ventanas::Registro<frm_seleccioar_serie> registro_serie("frm_seleccioar_serie", ventanas::Modo::Modal,
                                                        {QStringLiteral("001")});
ventanas::Registro<frm_seleccionar_endtidad> registro_entidad("frm_seleccionar_endtidad");

// Gives an empty text when no parameter set is loaded, so callers get a plain value and need no
// null check of their own.
QString parametro(const char* id) {
    return app().oSet ? app().oSet->valor(QString::fromLatin1(id)).t().trimmed() : QString();
}

// Amounts are compared at two decimals.
QString dos(const Decimal& d) { return d.con_escala(2).texto(); }
Decimal cero() { return Decimal(0).con_escala(2); }

// The entries start as a table with its columns and no row.
Cursor pagos_vacios() {
    // The names must match those agregar_pago fills and registrar reads back. Id_Linea is the key
    // column named for the payments grid, and agregar_pago passes no value for it.
    Cursor c(Cursor::nuevo_nombre());
    for (const char* n : {"Descripcion", "Monto", "Id_Entidad", "NumOperacion", "Id_Medio", "Id_Linea"})
        c.columnas().push_back({QString::fromLatin1(n)});
    return c;
}

// Any kind of person other than "N" is shown by its RazSocial. For "N" the three name parts are
// joined in the order of the list, and blank parts are skipped so no double space appears: "ANA",
// "" and "RUIZ" give "ANA RUIZ".
QString nombre_cliente(const Entidades::gen_personas& p) {
    if (p.Tipo_Personeria().t().trimmed() != QLatin1String("N")) return p.RazSocial().t().trimmed();
    QStringList partes;
    for (const Valor* v : {&p.Nombres(), &p.ApeMat(), &p.ApePat()})
        if (!v->t().trimmed().isEmpty()) partes << v->t().trimmed();
    return partes.join(QLatin1Char(' '));
}

}  // namespace

frm_registro_cobro_recmensual::frm_registro_cobro_recmensual() {
    setWindowTitle(QStringLiteral("Registro de Pago de Recibo"));
    // The fields below that name a column belong to this table's record, which cargar_documento
    // shows through mostrar_cabecera. TxtCliente has no column because the name comes from another
    // table, so it is set by hand.
    cabecera("ctb_docemitidos_cab");
    formulario& f = forma();
    TxtSerie = campo(f.caja("TxtSerie", 4), {.rotulo = "Serie", .columna = "Serie"});
    TxtNumero = campo(f.caja("TxtNumero", 8), {.rotulo = "Número", .columna = "Correlativo"});
    TxtSaldo = campo(new txtdecimal(this, 6, 2, true), {.rotulo = "Saldo Pendiente", .columna = "Total_Saldo",
                                                        .solo_mostrar = true, .nombre = "TxtSaldo"});
    TxtFecEmision = campo(f.solo_lectura("TxtFecEmision"),
                          {.rotulo = "Fec. Emisión", .columna = "Fec_Emision", .solo_mostrar = true});
    TxtFecVenc = campo(f.solo_lectura("TxtFecVenc"), {.rotulo = "Fec. Vencm.", .columna = "FecVenc", .solo_mostrar = true});
    TxtSaldo->setReadOnly(true);
    // A read-only box would still be a stop for the Tab key; taking its focus away sends the
    // cashier straight past it.
    TxtSaldo->setFocusPolicy(Qt::NoFocus);
    auto* ayuda = new QLabel(QString::fromUtf8("F3: Selección de Serie"), this);
    f.fila("Serie", TxtSerie, {{"", ayuda}, {"Número", TxtNumero}, {"Saldo Pendiente", TxtSaldo}});
    f.fila("Fec. Emisión", TxtFecEmision, {{"Fec. Vencm.", TxtFecVenc}});
    TxtCliente = f.fila("Cliente", f.solo_lectura("TxtCliente"));

    // The source lambda reads documento_ at the moment the lines are loaded, not when the window
    // is built. Whoever changes the document must therefore set documento_ first and call cargar
    // afterwards.
    lineas_ = agregar_lineas("GrdLineas",
                             {{"Concepto", QString::fromUtf8("Descripción del Concepto"), 230},
                              {"UMedida", QStringLiteral("U.M."), 45},
                              {"Afecto", QStringLiteral("Afecto"), 70, false, 2},
                              {"IGV", QStringLiteral("I.G.V."), 60, false, 2},
                              {"Total_Concepto", QStringLiteral("Total Concepto"), 75, false, 2},
                              {"Redondeo", QStringLiteral("Redondeo"), 70, false, 2},
                              {"Total_Cobrar", QStringLiteral("Total Cobrar"), 75, false, 2},
                              {"Saldo", QStringLiteral("Saldo Actual"), 75, false, 2},
                              {"Pago", QStringLiteral("Monto Pago"), 75, false, 2},
                              {"Sel", QString(), 28, true}},
                             QStringLiteral("ctb_docemitidos_det"), QStringLiteral("Id_Registro"),
                             [this] { return Datos::Caja().detalle_deuda_recibo(documento_); }, QSize(860, 170));
    GrdLineas = lineas_->grilla();
    lineas_->sin_linea_actual();
    TxtTotal = f.fila("Total x Pagar", new txtdecimal(this, 6, 2, true));
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setReadOnly(true);
    TxtTotal->setFocusPolicy(Qt::NoFocus);
    TxtTotal->setMaximumWidth(120);
    // Only the Pago column is named here, not Sel. This is why alternar_linea puts Pago back to
    // zero when it unmarks a line.
    total(TxtTotal, lineas_, QStringLiteral("Pago"), 2);

    CmbMedio = f.fila("Medio de Pago", f.control<cmb>("CmbMedio"));
    TxtEntidad = f.solo_lectura("TxtEntidad");
    BtnEntidad = f.boton("BtnEntidad", QStringLiteral("..."), 32, 26);
    f.fila("Entidad Financiera", con_boton(TxtEntidad, BtnEntidad));
    TxtOperacion = f.caja("TxtOperacion", 20);
    TxtMonto = new txtdecimal(this, 5, 2);
    TxtMonto->setObjectName(QStringLiteral("TxtMonto"));
    // The temporary byte array lives until the end of this full expression, so the label pointer
    // stays valid throughout the call.
    f.fila(QString::fromUtf8("Operación").toUtf8().constData(), TxtOperacion, {{"Monto Recibido", TxtMonto}});
    BtnAgregar = f.boton("BtnAgregar", QStringLiteral("&Agregar"));
    pagos_ = agregar_lineas("GrdPagos",
                            {{"Descripcion", QStringLiteral("Medio de Pago / Forma de Pago"), 300},
                             {"Monto", QStringLiteral("Monto"), 90, false, 2}},
                            QString(), QStringLiteral("Id_Linea"), {}, QSize(420, 110), {BtnAgregar});
    GrdPagos = pagos_->grilla();
    BtnRegistrar = f.boton("BtnRegistrar", QStringLiteral("&Registrar"));
    f.pie({BtnRegistrar});

    // The series box can be left empty or with its four characters complete, but not half typed.
    // Allowing the empty case lets the user go elsewhere without choosing a series.
    salir_si(TxtSerie, [this] {
        const int n = int(TxtSerie->text().trimmed().size());
        return n == 0 || n == 4;
    });
    al_salir(TxtSerie, [this] { salir_serie(); });
    // A number means nothing without its series, so the box refuses entry until one is there.
    // elegir_serie relies on this order: it writes the series before moving the focus.
    entrar_si(TxtNumero, [this] { return !TxtSerie->text().trimmed().isEmpty(); });
    al_salir(TxtNumero, [this] { salir_numero(); });
    // Payments are measured against the chosen lines, so no means can be picked while that total
    // is zero.
    entrar_si(CmbMedio, [this] { return total_pagar() != Decimal(0); });
    // The filter receives the key press before the box does, which is what lets eventFilter take
    // F3 for itself.
    TxtSerie->installEventFilter(this);
    connect(GrdLineas, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { alternar_linea(i.row()); });
    connect(CmbMedio, &QComboBox::activated, this, &frm_registro_cobro_recmensual::elegir_medio);
    connect(BtnEntidad, &QPushButton::clicked, this, &frm_registro_cobro_recmensual::elegir_entidad);
    connect(BtnAgregar, &QPushButton::clicked, this, &frm_registro_cobro_recmensual::agregar_pago);
    connect(BtnRegistrar, &QPushButton::clicked, this, &frm_registro_cobro_recmensual::registrar);
}

// Expects the desk first and, optionally, a document second. A blank desk stops the opening, and
// so does a given document that cannot be found. Without a document the window opens with both
// search boxes free.
bool frm_registro_cobro_recmensual::iniciar(const QVariantList& argumentos) {
    caja_ = texto_argumento(argumentos.value(0)).trimmed();
    if (caja_.isEmpty()) return false;
    // The answer stays "X" unless registrar succeeds and changes it to "S".
    retorno = QStringLiteral("X");
    Cursor medios = Datos::Caja().mpago_listado();
    ordenar_filas(medios, QStringLiteral("Descripcion"));
    CmbMedio->clear();
    CmbMedio->llenar(medios, "Descripcion", "Id_MedioPago");
    limpiar_medio();
    // This comes after the list of means is filled, because it also clears the selection; in the
    // other order the fill could leave a means chosen that nobody picked.
    vaciar_pagos();
    lineas_->cargar();
    // value(1) yields an empty variant when the caller passed a single argument, so the document
    // can be left out.
    const QString documento = texto_argumento(argumentos.value(1)).trimmed();
    if (!documento.isEmpty()) return cargar_documento(documento);
    return true;
}

bool frm_registro_cobro_recmensual::eventFilter(QObject* o, QEvent* e) {
    if (o == TxtSerie && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3 &&
        !TxtSerie->isReadOnly()) {
        elegir_serie();
        // Returning true ends the handling of F3 here. A locked series box never gets this far, so
        // the key cannot swap the series of a loaded document.
        return true;
    }
    return frm_documento::eventFilter(o, e);
}

// Turns the typed text into id_serie_, the key needed to look up the number. An unknown series
// empties both the box and the key, so an old key is never paired with new text. Texts of another
// length and locked boxes are ignored.
void frm_registro_cobro_recmensual::salir_serie() {
    const QString serie = TxtSerie->text().trimmed();
    if (serie.size() != 4 || TxtSerie->isReadOnly()) return;
    const Cursor series = Datos::Contabilidad().serie_listado();
    for (int i = 0; i < series.filas(); ++i) {
        if (series.texto(i, "Serie").trimmed() == serie) {
            id_serie_ = series.texto(i, "Id_Serie").trimmed();
            return;
        }
    }
    decir(QStringLiteral("la serie ingresada no esta registarda"));
    TxtSerie->clear();
    id_serie_.clear();
    TxtSerie->setFocus();
}

// Everything is cleared before the chooser opens, so closing it without a choice leaves the search
// blank. The chooser answers with the key, and the visible text is then read from the series
// record.
void frm_registro_cobro_recmensual::elegir_serie() {
    TxtSerie->clear();
    TxtNumero->clear();
    id_serie_.clear();
    const QString serie =
        ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_seleccioar_serie"), {parametro("FAC06")}));
    if (serie.isEmpty()) return;
    id_serie_ = serie;
    const auto fila = Datos::Contabilidad().cargar<Entidades::ctb_series>(serie);
    TxtSerie->setText(fila.Serie().t().trimmed());
    TxtNumero->setFocus();
}

void frm_registro_cobro_recmensual::salir_numero() {
    if (TxtNumero->isReadOnly()) return;
    const QString numero = TxtNumero->text().trimmed();
    if (numero.isEmpty()) return;
    // Numbers are searched at eight digits, so the cashier may type only the significant ones:
    // "123" becomes "00000123".
    TxtNumero->setText(numero.rightJustified(8, QLatin1Char('0')));
    // The key can still be missing here if the series was never resolved, so it is tried once
    // more. If that fails too, the lookup is skipped and the number is reported as not registered.
    if (id_serie_.isEmpty()) salir_serie();
    const QString documento =
        id_serie_.isEmpty() ? QString() : Datos::Contabilidad().id_documento_x_serie_numero(id_serie_, TxtNumero->text());
    if (documento.isEmpty()) {
        decir(QStringLiteral("El Documento ingresado no esta registrado"));
        TxtSerie->clear();
        TxtNumero->clear();
        id_serie_.clear();
        TxtSerie->setFocus();
        return;
    }
    cargar_documento(documento);
}

// Payments already entered are dropped before the document is read, even if the reading then
// fails, since they were measured against other lines. The boxes are locked only after the header
// is found, so a failed load leaves the search open.
bool frm_registro_cobro_recmensual::cargar_documento(const QString& documento) {
    vaciar_pagos();
    limpiar_medio();
    Datos::Contabilidad d;
    const auto cab = d.cargar<Entidades::ctb_docemitidos_cab>(documento);
    if (!cab.Valido) {
        decir(QStringLiteral("El Documento no esta registrado"));
        return false;
    }
    const auto persona = d.cargar<Entidades::gen_personas>(cab.Id_Persona().t().trimmed());
    mostrar_cabecera(cab);
    TxtCliente->setText(nombre_cliente(persona));
    TxtSerie->setReadOnly(true);
    TxtNumero->setReadOnly(true);
    // Must be set before the lines are loaded two steps below, because their source reads it;
    // otherwise the grid would show the lines of the previous value.
    documento_ = documento.trimmed();
    id_serie_ = cab.Id_Serie().t().trimmed();
    lineas_->cargar();
    return true;
}

// Adds Pago over the marked lines only. With lines of 30.00 and 20.50 marked and a third unmarked,
// it gives 50.50. The means list, agregar_pago and registrar all depend on this figure, not on the
// text shown in TxtTotal.
Decimal frm_registro_cobro_recmensual::total_pagar() const {
    Decimal t;
    for (int i = 0; i < lineas_->filas(); ++i)
        if (lineas_->valor(i, QStringLiteral("Sel")).entero() == 1) t = t + lineas_->valor(i, QStringLiteral("Pago")).numero();
    return t.con_escala(2);
}

// Unmarking needs no question and sets the amount to zero. Marking opens the amount dialog with
// the line's key, and an empty or unreadable answer leaves the line as it was.
void frm_registro_cobro_recmensual::alternar_linea(int fila) {
    if (fila < 0 || fila >= lineas_->filas()) return;
    if (lineas_->valor(fila, QStringLiteral("Sel")).entero() == 1) {
        lineas_->modificar(fila, {{QStringLiteral("Pago"), cero()}, {QStringLiteral("Sel"), 0}});
        return;
    }
    const QString monto = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_modif_item_recibo"),
                                                                  {lineas_->clave(fila)}));
    const auto pago = Decimal::leer(monto);
    if (monto.isEmpty() || !pago) return;
    // The line is marked first and checked afterwards, and a refused amount is undone by the
    // second modificar. With a balance of 80.00 on a line linked to the FAC08 item, 50.00 is taken
    // back to zero, while 80.00 stays.
    lineas_->modificar(fila, {{QStringLiteral("Pago"), pago->con_escala(2)}, {QStringLiteral("Sel"), 1}});
    // A previous debt is paid whole or not at all.
    if (lineas_->valor(fila, QStringLiteral("Id_ItemVinc")).t().trimmed() == parametro("FAC08") &&
        dos(*pago) != dos(lineas_->valor(fila, QStringLiteral("Saldo")).numero())) {
        decir(QStringLiteral("La Deudas anteriores no puede ser amortizado"));
        lineas_->modificar(fila, {{QStringLiteral("Pago"), cero()}, {QStringLiteral("Sel"), 0}});
    }
}

// The entity key is cleared together with its visible text, since agregar_pago stores the key and
// a leftover one would go out with the next payment. All entry controls are disabled until
// elegir_medio opens those its kind needs.
void frm_registro_cobro_recmensual::limpiar_medio() {
    TxtEntidad->clear();
    TxtOperacion->clear();
    TxtMonto->poner_valor(cero());
    entidad_.clear();
    BtnEntidad->setEnabled(false);
    TxtOperacion->setEnabled(false);
    TxtMonto->setEnabled(false);
}

void frm_registro_cobro_recmensual::vaciar_pagos() {
    pagos_->mostrar(pagos_vacios());
    CmbMedio->setCurrentIndex(-1);
    tipo_medio_.clear();
}

// The kind of the chosen means decides what can be entered: "E" takes only an amount, "D" an
// operation number and an amount, and "B" or "T" those two plus a financial entity. Clearing first
// removes what was typed for the previous means.
void frm_registro_cobro_recmensual::elegir_medio() {
    const QString medio = CmbMedio->valor();
    limpiar_medio();
    if (medio.isEmpty()) return;
    tipo_medio_ = Datos::Caja().cargar<Entidades::cja_medios_pago>(medio).Tipo().t().trimmed();
    if (tipo_medio_ == QLatin1String("E")) {
        TxtMonto->setEnabled(true);
        TxtMonto->setFocus();
    } else if (tipo_medio_ == QLatin1String("B") || tipo_medio_ == QLatin1String("T")) {
        BtnEntidad->setEnabled(true);
        TxtOperacion->setEnabled(true);
        TxtMonto->setEnabled(true);
        // The chooser opens at once because these kinds cannot be added without an entity. If it
        // is closed empty, the button stays enabled for another try.
        elegir_entidad();
    } else if (tipo_medio_ == QLatin1String("D")) {
        TxtOperacion->setEnabled(true);
        TxtMonto->setEnabled(true);
        TxtOperacion->setFocus();
    }
}

void frm_registro_cobro_recmensual::elegir_entidad() {
    if (CmbMedio->valor().isEmpty()) return;
    // The old entity goes before the chooser opens, so cancelling leaves none selected rather than
    // keeping the earlier one.
    TxtEntidad->clear();
    entidad_.clear();
    const QString entidad = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_seleccionar_endtidad")));
    if (entidad.isEmpty()) return;
    TxtEntidad->setText(Datos::Caja().cargar<Entidades::cja_snt_entfinac>(entidad).Desc_Larga().t().trimmed());
    entidad_ = entidad;
    TxtOperacion->setFocus();
}

// Checks what the kind requires, then the limit, and only then adds the row. A refusal keeps
// everything typed, so the cashier can correct it.
void frm_registro_cobro_recmensual::agregar_pago() {
    // Without a means there is nothing to add.
    if (CmbMedio->valor().isEmpty()) return;
    const bool banco = tipo_medio_ == QLatin1String("B"), tarjeta = tipo_medio_ == QLatin1String("T");
    const bool sin_entidad = TxtEntidad->text().trimmed().isEmpty();
    const bool sin_operacion = TxtOperacion->text().trimmed().isEmpty();
    if ((banco || tarjeta) && sin_entidad) {
        decir(QStringLiteral("Debe de seleccionar Entidad Financiera"));
        return;
    }
    if ((tarjeta || banco || tipo_medio_ == QLatin1String("D")) && sin_operacion) {
        decir(QString::fromUtf8("Debe Ingresar Num. Operación"));
        return;
    }
    const Decimal monto = TxtMonto->valor();
    // The new amount is tested together with those already added. For a total of 100.00 with 60.00
    // entered, 50.00 is refused because it makes 110.00, while 40.00 fits exactly.
    if (pagos_->suma(QStringLiteral("Monto")) + monto > total_pagar()) {
        decir(QStringLiteral("El monto ingresado supera lo requerido en el pago"));
        return;
    }
    // The row keeps keys as well as the visible description, since registrar sends the keys. A
    // payment with no entity carries "XXXX" in that column instead of an empty text.
    pagos_->agregar({{QStringLiteral("Descripcion"), CmbMedio->currentText()},
                     {QStringLiteral("Monto"), monto.con_escala(2)},
                     {QStringLiteral("Id_Entidad"), entidad_.isEmpty() ? QStringLiteral("XXXX") : entidad_},
                     {QStringLiteral("NumOperacion"), TxtOperacion->text()},
                     {QStringLiteral("Id_Medio"), CmbMedio->valor()}});
    limpiar_medio();
    CmbMedio->setCurrentIndex(-1);
    tipo_medio_.clear();
    CmbMedio->setFocus();
}

// With no line chosen it does nothing. Otherwise it copies the marked lines and every payment into
// plain lists; an empty answer from the data layer leaves the window open with its contents and
// retorno still at "X".
void frm_registro_cobro_recmensual::registrar() {
    const Decimal total = total_pagar();
    if (total == Decimal(0)) return;
    std::vector<Datos::linea_cobro> lineas;
    for (int i = 0; i < lineas_->filas(); ++i)
        if (lineas_->valor(i, QStringLiteral("Sel")).entero() == 1)
            lineas.push_back({lineas_->clave(i), lineas_->valor(i, QStringLiteral("Pago")).numero()});
    std::vector<Datos::pago_cobro> pagos;
    for (int i = 0; i < pagos_->filas(); ++i)
        pagos.push_back({pagos_->valor(i, QStringLiteral("Id_Medio")).t(), pagos_->valor(i, QStringLiteral("Id_Entidad")).t(),
                         pagos_->valor(i, QStringLiteral("NumOperacion")).t(),
                         pagos_->valor(i, QStringLiteral("Monto")).numero()});
    // One call writes the balances, the movement and its lines, or nothing.
    if (Datos::Caja().registrar_cobro(caja_, documento_, lineas, pagos).isEmpty()) return;
    decir(QStringLiteral("Registro de Pago Efecturado"));
    retorno = QStringLiteral("S");
    cerrar();
}

// ---- The line-amount dialog

frm_modif_item_recibo::frm_modif_item_recibo() {
    setWindowTitle(QString::fromUtf8("Modificación de Pago de Item"));
    formulario f(this);
    TxtConcepto = f.fila("Concepto", f.solo_lectura("TxtConcepto"));
    TxtMonto = f.fila("Monto", f.decimal("TxtMonto", 5, 2));
    ChkPagoTotal = f.fila("", f.casilla("ChkPagoTotal", QStringLiteral("Pago Total")));
    BtnCargar = f.boton("BtnCargar", QStringLiteral("&Cargar"));
    f.pie({BtnCargar});
    f.ancho_controles(280);
    connect(ChkPagoTotal, &QCheckBox::toggled, this, &frm_modif_item_recibo::pago_total);
    connect(BtnCargar, &QPushButton::clicked, this, &frm_modif_item_recibo::cargar);
}

// Refuses to open when the line is not found. The linked item, if there is one, supplies the
// description in place of the line's own concept. The balance is kept in saldo_ as both the
// ceiling and the full-payment amount.
bool frm_modif_item_recibo::iniciar(const QVariantList& argumentos) {
    retorno = QStringLiteral("X");
    Datos::Contabilidad d;
    const auto linea = d.cargar<Entidades::ctb_docemitidos_det>(texto_argumento(argumentos.value(0)).trimmed());
    if (!linea.Valido) return false;
    QString concepto = linea.Id_ItemVinc().t().trimmed();
    if (concepto.isEmpty()) concepto = linea.Id_Concepto().t().trimmed();
    TxtConcepto->setText(d.cargar<Entidades::fac_conceptos>(concepto).Desc_Larga().t().trimmed());
    saldo_ = linea.Saldo().numero().con_escala(2);
    TxtMonto->poner_valor(cero());
    return true;
}

// Ticking the box writes the whole balance and locks the amount so the two cannot disagree;
// unticking returns it to zero and opens it again.
void frm_modif_item_recibo::pago_total() {
    TxtMonto->poner_valor(ChkPagoTotal->isChecked() ? saldo_ : cero());
    TxtMonto->setReadOnly(ChkPagoTotal->isChecked());
}

// Zero is refused, and so is anything above the balance; an amount equal to it passes. The answer
// is text with two decimals, such as "35.50", which alternar_linea turns back into a number.
void frm_modif_item_recibo::cargar() {
    const Decimal monto = TxtMonto->valor().con_escala(2);
    if (monto == Decimal(0)) {
        decir(QStringLiteral("Debe de consignar un monto"));
        return;
    }
    if (saldo_ < monto) {
        decir(QStringLiteral("No puede ingresar monto mayor al saldo actual"));
        TxtMonto->setFocus();
        return;
    }
    retorno = dos(monto);
    cerrar();
}

// ---- The series chooser: every issuing series; the document type it is
// opened with does not narrow the list.

frm_seleccioar_serie::frm_seleccioar_serie() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QString::fromUtf8("Selección de Serie"));
    // Id_Serie is the key the chooser answers with, and elegir_serie loads the series record by
    // it, so the two must agree.
    poner_fuente([](const QString&) { return Datos::Contabilidad().series_emision(); }, "Id_Serie",
                 {{"Documento", QStringLiteral("Documento Emitido"), 220},
                  {"Serie", QStringLiteral("Serie"), 60},
                  {"Sucursal", QString::fromUtf8("Sucursal de Emisión"), 220}});
    grilla->setMinimumSize(520, 260);
    grilla->horizontalHeader()->setStretchLastSection(true);
}

bool frm_seleccioar_serie::iniciar(const QVariantList& argumentos) {
    frm_seleccion::iniciar(argumentos);
    retorno = QStringLiteral("X");
    return true;
}

// ---- The entity chooser

frm_seleccionar_endtidad::frm_seleccionar_endtidad() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QString::fromUtf8("Seleccioón de Entidad Financiera"));
    poner_fuente([](const QString&) { return Datos::Caja().entidfinac_listado(); }, "Id_Entidad", "Desc_Larga");
    lista->setMinimumSize(340, 260);
    TxtBuscar = new txt(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    TxtBuscar->setMaxLength(60);
    capa()->insertWidget(0, TxtBuscar);
    connect(TxtBuscar, &QLineEdit::textChanged, this, &frm_seleccionar_endtidad::buscar);
}

// Keeps the sorted listing in todas_, from which buscar works; typing in the search box therefore
// needs no further query.
Cursor frm_seleccionar_endtidad::leer(const QVariantList&) {
    todas_ = Datos::Caja().entidfinac_listado();
    ordenar_filas(todas_, QStringLiteral("Desc_Larga"));
    return todas_;
}

bool frm_seleccionar_endtidad::iniciar(const QVariantList& argumentos) {
    frm_seleccion::iniciar(argumentos);
    retorno = QStringLiteral("X");
    TxtBuscar->setFocus();
    return true;
}

// Each search starts again from todas_ and not from the last result, so deleting a letter widens
// the list. Both sides are put in capitals, which makes "cen" find "Caja Central".
void frm_seleccionar_endtidad::buscar(const QString& texto) {
    const QString buscado = texto.trimmed().toUpper();
    if (buscado.isEmpty()) {
        llenar(todas_);
        return;
    }
    Cursor filas = todas_;
    auto& v = filas.filas_mut();
    const int col = filas.indice(QStringLiteral("Desc_Larga"));
    v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& f) { return !f[size_t(col)].t().toUpper().contains(buscado); }),
            v.end());
    llenar(filas);
}
