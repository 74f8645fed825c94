/*
 * Runs the cashier's desk: shows the movements of the current user's open desk, starts payments,
 * prints tickets, and takes the desk through its counts to its closing. The desk id is found once,
 * when the window starts, and kept in caja_; the list's row source and the buttons that open other
 * windows or close the desk depend on it. Those windows hand back their answers as a QVariant, and
 * closing continues only when an answer has the expected type and shape. The finder below answers
 * with a document key, which is passed together with the desk id to the payment window. Its rows
 * come from a search run on each change of the typed value, not from the usual list source.
 */
#include "cash/frm_movs_caja.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTime>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/cash/datos_caja.h"
#include "reports/datos_reportes.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_proceso.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_movs_caja> registro_movs("frm_movs_caja");
ventanas::Registro<frm_buscar_recibos> registro_buscar("frm_buscar_recibos");

// The desk's movements with the time of each as "HH:MM".
Cursor movimientos(const QString& caja) {
    Cursor filas = Datos::Caja().detalle_movimiento_x_caja(caja);
    // A result without this column, as a failed query may give, is returned as it came; the loop
    // would otherwise index each row with a negative position.
    const int hora = filas.indice(QStringLiteral("Hora"));
    if (hora < 0) return filas;
    for (auto& f : filas.filas_mut()) f[size_t(hora)] = Valor(Proc_Sistema::Sistema::numeros_a_hora(f[size_t(hora)].numero()));
    return filas;
}

}  // namespace

// The row source reads caja_ each time it runs, not once at construction, so the list stays empty
// until iniciar has found the desk and calls cargar.
frm_movs_caja::frm_movs_caja()
    : frm_listado([this] { return caja_.isEmpty() ? Cursor() : movimientos(caja_); },
                  {{"Fecha", QStringLiteral("Fecha"), 80},
                   {"Hora", QStringLiteral("Hora"), 50},
                   {"Documento", QStringLiteral("Documento Emitido"), 170},
                   {"SerNum", QStringLiteral("Serie - Correlativo"), 120},
                   {"Cliente", QStringLiteral("Cliente"), 260},
                   {"Monto", QStringLiteral("Monto"), 80, false, 2}},
                  "Id_Movimiento", QStringLiteral("frm_registro_cobro_recmensual")) {
    setWindowTitle(QStringLiteral("Registro de Pago"));
    grilla->setMinimumSize(780, 300);
    grilla->horizontalHeader()->setStretchLastSection(true);
    TxtIdCaja = caja_solo_lectura(this, "TxtIdCaja");
    TxtCajero = caja_solo_lectura(this, "TxtCajero");
    TxtFecApertura = caja_solo_lectura(this, "TxtFecApertura");
    auto* datos = new QWidget(this);
    auto* fila = new QHBoxLayout(datos);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(kEspacioEnFila);
    for (auto [texto, caja] : {std::pair{"Cajero", TxtCajero}, std::pair{"Fec. Apertura", TxtFecApertura}}) {
        fila->addSpacing(12);
        fila->addWidget(new QLabel(QString::fromUtf8(texto), datos));
        fila->addWidget(caja, 1);
    }
    auto* caja_y_datos = new QWidget(this);
    auto* fila0 = new QHBoxLayout(caja_y_datos);
    fila0->setContentsMargins(0, 0, 0, 0);
    fila0->addWidget(TxtIdCaja);
    fila0->addWidget(datos, 3);
    cabecera("Id. Caja", caja_y_datos);

    // The payment window opens from "Registrar Cobro de Documento" with the
    // desk alone; the list's editing button has no place here.
    btnnuevo->setText(QStringLiteral("Registrar Cobro de &Documento"));
    btneditar->hide();
    BtnBuscar = agregar_boton("BtnBuscar", QStringLiteral("Buscar Documento a Cancelar"));
    BtnCuadre = agregar_boton("BtnCuadre", QStringLiteral("&Cuadre Ciego"));
    BtnImprimir = agregar_boton("BtnImprimir", QStringLiteral("&Imprimir Tikets"));
    BtnCerrar = agregar_boton("BtnCerrar", QStringLiteral("&Cerrar Caja"));
    pie()->insertWidget(pie()->indexOf(btnnuevo), BtnBuscar);
    for (btn* b : {BtnBuscar, btnnuevo, BtnCuadre, BtnImprimir, BtnCerrar}) b->setFixedSize(140, 36);
    connect(BtnBuscar, &QPushButton::clicked, this, &frm_movs_caja::buscar_documento);
    connect(BtnImprimir, &QPushButton::clicked, this, &frm_movs_caja::imprimir_ticket);
    connect(BtnCuadre, &QPushButton::clicked, this, &frm_movs_caja::cuadre_ciego);
    connect(BtnCerrar, &QPushButton::clicked, this, &frm_movs_caja::cerrar_caja);
    recargar_en_primera_fila = true;
}

// The desk must be stored in caja_ before cargar runs, because the row source queries by it. A
// failed query refuses the window without a message here, while an empty result tells the user
// that no desk is open. When several rows come back, the first one is used.
bool frm_movs_caja::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    const Cursor activas = Datos::Caja().verificar_caja_activa();
    if (activas.fallido()) return false;
    if (activas.vacio()) {
        decir(QStringLiteral("El usuario actualmente logueado no registra caja aperturada"));
        return false;
    }
    caja_ = activas.texto(0, "Id_Caja").trimmed();
    TxtIdCaja->setText(caja_);
    TxtCajero->setText(activas.texto(0, "Cajero").trimmed());
    TxtFecApertura->setText(activas.valor(0, "Fecha_Apertura").fecha().toString(QString::fromLatin1(kFormatoFecha)));
    cargar();
    return true;
}

// An empty key means nothing was chosen, and the payment window is not opened. The arguments go
// desk first, document second; the new-payment button sends the desk alone, through
// argumentos_nuevo.
void frm_movs_caja::buscar_documento() {
    const QString documento = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_buscar_recibos")));
    if (documento.isEmpty()) return;
    abrir_y_recargar(QStringLiteral("frm_registro_cobro_recmensual"), {caja_, documento});
}

void frm_movs_caja::imprimir_ticket() {
    const QString movimiento = clave_actual();
    if (movimiento.isEmpty()) return;
    Datos::Reportes().impirmir_constancia_cobro(movimiento);
}

// The same count window serves both counts: "C" here, whose answer is ignored, and "F" in
// cerrar_caja, whose answer decides whether closing goes on.
void frm_movs_caja::cuadre_ciego() { ventanas::abrir(QStringLiteral("frm_detalle_cuadre"), {caja_, QStringLiteral("C")}); }

// Nothing is written to the desk until caja_modificar, so each earlier return leaves it open. The
// order matters: the summary fixes the expected amounts, the count is then compared with them, and
// the reports come only after the desk has been updated.
void frm_movs_caja::cerrar_caja() {
    const QVariant resumen = ventanas::abrir(QStringLiteral("frm_resumen_caja"), {caja_});
    const QString confirmado = resumen.typeId() == QMetaType::QString ? resumen.toString() : QString();
    // A confirmed summary answers "total|cash": "150.00|100.00" gives a total of 150.00 and cash
    // of 100.00. An answer without the bar, or one that is not text, counts as not confirmed. A
    // part that cannot be read becomes an invalid Decimal and stops the closing below.
    if (!confirmado.contains('|')) return;
    const Decimal total = Decimal::leer(confirmado.section('|', 0, 0)).value_or(Decimal::invalido());
    const Decimal efectivo = Decimal::leer(confirmado.section('|', 1)).value_or(Decimal::invalido());
    if (!total.valido() || !efectivo.valido()) return;

    const QVariant contado = ventanas::abrir(QStringLiteral("frm_detalle_cuadre"), {caja_, QStringLiteral("F")});
    // Only the type of this answer matters: a double means the count was completed. The amount
    // itself is read back from the database, as a Decimal, so the comparison does not depend on
    // floating-point rounding.
    if (contado.typeId() != QMetaType::Double) return;

    Datos::Caja datos;
    const Decimal contado_caja = datos.efectivo_contado_cierre(caja_);
    if (contado_caja != efectivo) {
        // Expected minus counted: with 500.00 in the summary and 480.00 counted, the message shows
        // 20.00, so a positive figure is missing cash and a negative one is a surplus. Declining
        // removes the final count, so a later attempt begins without it.
        const Decimal diferencia = (efectivo - contado_caja).redondeado(2).con_escala(2);
        if (!frm_proceso::preguntar("Existe una diferencia en el efectivo de: " + diferencia.texto() + "\n" +
                                    QString::fromUtf8("¿Desea aun asi registrar el cierre?"))) {
            datos.eliminar_cuadre_final(caja_);
            return;
        }
    }
    // The closing amount is the summary's total over every means of payment;
    // the database refuses it when the summary changed since it was confirmed.
    auto caja = datos.cargar<Entidades::cja_cajas>(caja_);
    if (!caja.Valido) return;
    caja.Fecha_Cierre() = QDate::currentDate();
    // The time is stored as a number, cut to the minute; movimientos makes the opposite conversion
    // when it shows the hour of a movement.
    caja.Hora_Cierre() = Proc_Sistema::Sistema::horas_a_numeros(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    caja.Monto_Cierre() = total.redondeado(2).con_escala(2);
    caja.Estado() = QStringLiteral("C");
    // A result of zero or less means the desk was not updated; the window then stays open and
    // neither report is issued.
    if (datos.caja_modificar(caja) <= 0) return;
    decir(QStringLiteral("La Caja se cerro satisfactoriamente"));
    Datos::Reportes reportes;
    reportes.cierre_caja(caja_);
    reportes.caja_detallada(caja_);
    cerrar();
}

// ---- The finder

frm_buscar_recibos::frm_buscar_recibos() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QStringLiteral("Busque y Seleccione Documento por Cobrar"));
    // This source is deliberately empty: buscar puts the rows in directly through llenar.
    poner_fuente([](const QString&) { return Cursor(); }, "Id_Documento",
                 {{"Periodo", QStringLiteral("Periodo"), 70},
                  {"Documento", QStringLiteral("Documento"), 170},
                  {"SerNum", QStringLiteral("Serie - Numero"), 120},
                  {"Cliente", QStringLiteral("Cliente o Titular"), 300}});
    grilla->setMinimumSize(680, 300);
    grilla->horizontalHeader()->setStretchLastSection(true);
    auto* arriba = new QWidget(this);
    formulario f(arriba);
    f.rejilla()->setContentsMargins(0, 0, 0, 0);
    CmbBuscar = f.fila("Buscar por:", f.control<cmb>("CmbBuscar"));
    CmbBuscar->llenar(QStringLiteral("Suministro,S,Cliente,C"));
    TxtValor = f.fila("Valor:", f.caja("TxtValor"));
    f.ancho_controles(320);
    capa()->insertWidget(0, arriba);
    entrar_si(TxtValor, [this] { return !CmbBuscar->valor().isEmpty(); });
    // QComboBox::activated fires only on a choice by the user, so the setCurrentIndex(-1) in
    // iniciar does not run elegir_criterio. QLineEdit::textChanged also fires on changes made by
    // code, which is why elegir_criterio has to block it.
    connect(CmbBuscar, &QComboBox::activated, this, &frm_buscar_recibos::elegir_criterio);
    connect(TxtValor, &QLineEdit::textChanged, this, &frm_buscar_recibos::buscar);
}

bool frm_buscar_recibos::iniciar(const QVariantList& argumentos) {
    frm_seleccion::iniciar(argumentos);
    retorno = QStringLiteral("X");
    CmbBuscar->setCurrentIndex(-1);
    return true;
}

void frm_buscar_recibos::elegir_criterio() {
    const bool suministro = CmbBuscar->valor() == QLatin1String("S");
    {
        // Without the blocker, clearing or shortening the text would start a search in the middle
        // of the change. It covers this block only, so typing searches again as soon as the limits
        // are set.
        const QSignalBlocker quieto(TxtValor);
        if (suministro) TxtValor->clear();
        TxtValor->setMaxLength(suministro ? 8 : 45);
        // The validator is parented to the field because setValidator does not take ownership. The
        // pattern accepts from none to eight digits, so the field can be emptied and partial
        // numbers typed; a null validator lifts the restriction for customer names.
        TxtValor->setValidator(suministro ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")),
                                                                            TxtValor)
                                          : nullptr);
    }
    llenar(Cursor());
    TxtValor->setFocus();
}

void frm_buscar_recibos::buscar(const QString& valor) {
    const QString criterio = CmbBuscar->valor();
    // Trimming comes before the length tests, so spaces do not count: "AB  " is two characters
    // and, as a customer, gives an empty list, while "PERE" is searched.
    const QString texto = valor.trimmed().toUpper();
    if (texto.isEmpty() || criterio.isEmpty()) {
        llenar(Cursor());
        return;
    }
    if (criterio == QLatin1String("S")) {
        // Service numbers are searched at eight digits, padded with zeros on the left: "123"
        // becomes "00000123".
        llenar(Datos::Caja().buscar_comprobante_x_suministro(texto.rightJustified(8, QLatin1Char('0'))));
        return;
    }
    // Three letters or fewer would match half the register.
    llenar(texto.size() > 3 ? Datos::Caja().buscar_comprobante_x_cliente(texto) : Cursor());
}
