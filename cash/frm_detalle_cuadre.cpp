/*
 * Counts a desk's cash by denomination and compares it with the expected amount. Opening reads the
 * desk and the kind, sets the spinners to zero and, for kind "C", inserts a header marked as
 * started. Registering works out the amounts in validar, copies them into that header in
 * completar, stores the lines in escribir and answers the amount in grabado. These steps share the
 * caja_, tipo_ and amount members, so each relies on the earlier ones having run.
 */
#include "cash/frm_detalle_cuadre.h"

#include <QDate>
#include <QTime>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/cash/datos_caja.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The sample is a final count: a blind count stores its header as it opens.
ventanas::Registro<frm_detalle_cuadre> registro("frm_detalle_cuadre", ventanas::Modo::Modal,
                                                {QStringLiteral("0000000001"), QStringLiteral("F")});

QString monto_texto(const Decimal& d) { return d.redondeado(2).con_escala(2).texto(); }

}  // namespace

frm_detalle_cuadre::frm_detalle_cuadre() : frm_datos("cja_cuadre_cab", "CJA09", false) {
    setWindowTitle(QStringLiteral("Cuadre de Caja"));
    // Only registering ends a count: a blind count's header stays "started" otherwise.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    clave_al_escribir();
    formulario f(this);
    TxtFecha = f.solo_lectura("TxtFecha");
    TxtHora = f.solo_lectura("TxtHora");
    TxtFecha->setFixedWidth(100);
    TxtHora->setFixedWidth(60);
    f.fila("Fecha: ", TxtFecha, {{"Hora:", TxtHora}});
    TxtIdCaja = campo(f, f.solo_lectura("TxtIdCaja"), {.rotulo = "Id. Caja", .columna = "Id_Caja", .solo_mostrar = true});
    TxtIdCaja->setFixedWidth(110);
    // cantidades() hands over bare numbers by position, so the order of creation here is what ties
    // each number to its denomination.
    for (const Datos::denominacion& d : Datos::kDenominaciones) {
        // The temporary byte array lives until the end of this statement, long enough for the call
        // that reads the name.
        auto* s = f.control<spn>((QStringLiteral("Spn") + QString::fromLatin1(d.codigo)).toLatin1().constData());
        s->setRange(0, Datos::kCantidadMaxima);
        s->setFixedWidth(80);
        s->setAlignment(Qt::AlignRight);
        SpnCantidades.push_back(campo(f, s, {.rotulo = d.rotulo}));
    }
    boton_unico(QStringLiteral("&Registrar"), "BtnRegistrar");
    f.pie({btngrabar});
    f.ancho_controles(200);
}

// Missing arguments come out as empty text, since value() past the end of the list yields an
// invalid variant, and are refused like an unknown kind. A lower-case "c" counts as "C". The key
// is cleared because the first argument names a desk, not a stored count.
bool frm_detalle_cuadre::leer_argumentos(const QVariantList& a, QString& clave) {
    caja_ = texto_argumento(a.value(0));
    tipo_ = texto_argumento(a.value(1)).toUpper();
    clave.clear();
    return !caja_.isEmpty() && (tipo_ == "C" || tipo_ == "F");
}

bool frm_detalle_cuadre::preparar() {
    // The time is taken once, so the box and the stored header carry the same minute.
    hora_ = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    TxtFecha->setText(QDate::currentDate().toString(QString::fromLatin1(kFormatoFecha)));
    TxtHora->setText(hora_);
    TxtIdCaja->setText(caja_);
    for (spn* s : SpnCantidades) s->setValue(0);
    if (tipo_ == "C") {
        mensaje_grabado(QStringLiteral("Registro Efectuado"));
        // The blind count's header is stored as started before anything is counted.
        auto& c = registro<Entidades::cja_cuadre_cab>();
        // Without a system object the key falls back to "X", which is refused below just like an
        // "X" or an empty key from the generator.
        const QString clave = app().oSistema ? app().oSistema->generar_indice(QStringLiteral("CJA09")) : QStringLiteral("X");
        if (clave.isEmpty() || clave == "X") {
            decir(QString::fromUtf8(Datos::kSinClave));
            return false;
        }
        c.Id_Cuadre() = clave;
        c.Fec_Cuadre() = QDate::currentDate();
        c.HorCuadre() = Proc_Sistema::Sistema::horas_a_numeros(hora_);
        c.Id_Caja() = caja_;
        c.Id_Supervisor() = QString();
        c.Monto_Calculado() = Decimal::desde_mantisa(0, 2);
        c.Monto_Ingresado() = Decimal::desde_mantisa(0, 2);
        c.Resultado() = Decimal::desde_mantisa(0, 2);
        c.Desc_Final() = QStringLiteral("SE INICIO PERO NO SE PROCESO");
        // State 0 goes with a count that was begun; completar turns it into 1 once the count is
        // signed.
        c.Estado() = 0;
        if (Datos::Caja().cuadrecab_insertar(c) <= 0) return false;
    }
    if (!SpnCantidades.empty()) SpnCantidades.front()->setFocus();
    return true;
}

std::vector<int> frm_detalle_cuadre::cantidades() const {
    std::vector<int> r;
    for (const spn* s : SpnCantidades) r.push_back(s->value());
    return r;
}

// Goes through the same line builder as escribir, so the amount compared and the lines stored come
// from the same quantities.
Decimal frm_detalle_cuadre::contado() const { return Datos::total_cuadre(Datos::lineas_cuadre(cantidades())); }

// With 500.00 taken, a float of 100.00 and 580.00 counted, the expected cash is 600.00 and the
// difference 20.00, told as a shortage; 610.00 counted gives -10.00, a surplus.
bool frm_detalle_cuadre::validar() {
    // Expected cash: what the desk took plus its float; the difference is
    // expected minus counted, so a shortage is positive and a surplus negative.
    Datos::Caja datos;
    contado_ = contado();
    const auto desk = datos.cargar<Entidades::cja_cajas>(caja_);
    Decimal efectivo = datos.obtener_efectivo_x_caja(caja_);
    // An invalid amount counts as zero, which leaves the opening float alone as the expected cash.
    if (!efectivo.valido()) efectivo = Decimal(0);
    calculado_ = (efectivo + desk.Monto_Apertura().numero()).redondeado(2).con_escala(2);
    resultado_ = (calculado_ - contado_).redondeado(2).con_escala(2);
    // A final count passes here without a message or a signature.
    if (tipo_ != "C") return true;

    if (resultado_ == Decimal(0))
        decir(QStringLiteral("Los monto registrado y calculado han cuadrado perfectamente"));
    else if (resultado_ > Decimal(0))
        decir("Se ha encontrado una diferencia entre lo registrado y contado con un faltante de " + monto_texto(resultado_) +
              " se esta registrado el cuadre");
    else
        decir("Se ha encontrado una diferencia entre lo registrado y contado con un sobrante de " + monto_texto(resultado_) +
              " se esta registrado el cuadre");
    const QVariant firma = ventanas::abrir(QStringLiteral("frm_anular_mov_caja"),
                                           {QStringLiteral("RC"), registro<Entidades::cja_cuadre_cab>().Id_Cuadre().t()});
    // An answer that is not text becomes empty, has no bar and so refuses the registration.
    const QString texto = firma.typeId() == QMetaType::QString ? firma.toString() : QString();
    if (!texto.contains('|')) return false;
    supervisor_ = texto.section('|', 0, 0).trimmed();
    // Takes everything after the first bar, so bars inside the justification survive:
    // "S1|falta|vuelto" gives "S1" and "falta|vuelto". An empty justification passes, an empty
    // supervisor does not.
    justificacion_ = texto.section('|', 1).trimmed();
    return !supervisor_.isEmpty();
}

// Fills in the header that preparar inserted, under the same key; a final count has no header to
// complete here.
void frm_detalle_cuadre::completar() {
    if (tipo_ != "C") return;
    auto& c = registro<Entidades::cja_cuadre_cab>();
    c.Id_Supervisor() = supervisor_;
    c.Monto_Calculado() = calculado_;
    c.Monto_Ingresado() = contado_;
    c.Resultado() = resultado_;
    c.Desc_Final() = justificacion_;
    c.Estado() = 1;
}

// A blind count stores its header and lines together, a final count its lines by desk. On failure
// the desk is read again, and if it is no longer open the close is queued, so that it runs from
// the event loop and not while the save is still on the stack.
int frm_detalle_cuadre::escribir() {
    Datos::Caja datos;
    const auto lineas = Datos::lineas_cuadre(cantidades());
    int r = 1;
    if (tipo_ == "C") {
        r = datos.registrar_cuadre_ciego(registro<Entidades::cja_cuadre_cab>(), lineas);
    } else if (const std::optional<Decimal> suma = datos.registrar_cuadre_final(caja_, lineas)) {
        // The sum returned by the save replaces the one from validar, so grabado answers the
        // registered figure.
        contado_ = suma->con_escala(2);
    } else {
        r = -1;
    }
    // A desk closed meanwhile (the cashier's other session) takes no count:
    // the window, which has no close box, ends without an amount instead of
    // refusing for ever.
    if (r <= 0 && datos.cargar<Entidades::cja_cajas>(caja_).Estado().t().trimmed() != "A")
        QMetaObject::invokeMethod(this, [this] { cerrar(); }, Qt::QueuedConnection);
    return r;
}

void frm_detalle_cuadre::grabado() { retorno = QVariant::fromValue(contado_.aproximado()); }
