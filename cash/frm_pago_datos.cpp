/*
 * Collects the data of one payment and hands it back as a single text joined with bars, without
 * saving anything. The means chosen decides which of the other fields open: its record is read
 * from the database and its kind selects them. Registering checks the means and the amount, builds
 * the answer and closes the window. Until then the answer stays "X", which is what the caller
 * receives when the window is dismissed.
 */
#include "cash/frm_pago_datos.h"

#include "core/entidades/entidades.h"
#include "datos/cash/datos_caja.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_pago_datos> registro("frm_pago_datos", ventanas::Modo::Modal);

// Serves both as the entry limit of the operation number and as the length of its filler, so a
// real number and the filler fit the same width.
constexpr int kLargoOperacion = 20;

}  // namespace

frm_pago_datos::frm_pago_datos() {
    setWindowTitle(QStringLiteral("Datos del Pago"));
    formulario f(this);
    CmbMedioPago = f.fila("Medio de Pago", f.control<cntrs_especificos::cmbmpago>("CmbMedioPago"));
    CmbEntidad = f.fila("Entd. Finaciera", f.control<cntrs_especificos::cmbentidfinac>("CmbEntidad"));
    TxtOperacion = f.fila("Operación", f.caja("TxtOperacion", kLargoOperacion));
    TxtMonto = f.fila("Monto Recibido", f.decimal("TxtMonto", 5, 2));
    TxtMonto->setFixedWidth(110);
    BtnRegistrar = f.boton("BtnRegistrar", QStringLiteral("&Registrar"));
    f.pie({BtnRegistrar});
    f.ancho_controles(300);
    connect(CmbMedioPago, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_pago_datos::aplicar_medio);
    connect(BtnRegistrar, &QPushButton::clicked, this, &frm_pago_datos::registrar);
}

// With no means chosen the other three fields stay locked; aplicar_medio is what opens them.
bool frm_pago_datos::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    CmbMedioPago->setCurrentIndex(-1);
    CmbEntidad->setCurrentIndex(-1);
    TxtMonto->poner_valor(Decimal::desde_mantisa(0, 2));
    for (QWidget* w : {static_cast<QWidget*>(CmbEntidad), static_cast<QWidget*>(TxtOperacion), static_cast<QWidget*>(TxtMonto)})
        w->setEnabled(false);
    CmbMedioPago->setFocus();
    return true;
}

// Everything is reset and locked before the means is looked up, so an empty choice or a record
// that cannot be loaded leaves nothing from the previous means behind.
void frm_pago_datos::aplicar_medio() {
    CmbEntidad->setCurrentIndex(-1);
    TxtOperacion->clear();
    TxtMonto->poner_valor(Decimal::desde_mantisa(0, 2));
    CmbEntidad->setEnabled(false);
    TxtOperacion->setEnabled(false);
    TxtMonto->setEnabled(false);
    const QString medio = CmbMedioPago->valor();
    if (medio.isEmpty()) return;
    const auto m = Datos::Caja().cargar<Entidades::cja_medios_pago>(medio);
    if (!m.Valido) return;
    // "E" opens the amount alone, "B" and "T" open all three fields, and "D" opens the operation
    // and the amount. Another kind opens nothing, so the amount stays at 0.00 and registrar
    // refuses it.
    const QString tipo = m.Tipo().t().trimmed();
    if (tipo == "E") {
        TxtMonto->setEnabled(true);
        TxtMonto->setFocus();
    } else if (tipo == "B" || tipo == "T") {
        CmbEntidad->setEnabled(true);
        TxtOperacion->setEnabled(true);
        TxtMonto->setEnabled(true);
        CmbEntidad->setFocus();
    } else if (tipo == "D") {
        TxtOperacion->setEnabled(true);
        TxtMonto->setEnabled(true);
        TxtOperacion->setFocus();
    }
}

void frm_pago_datos::registrar() {
    const QString medio = CmbMedioPago->valor();
    if (medio.isEmpty()) {
        decir(QStringLiteral("Seleccione medio de Pago"));
        CmbMedioPago->setFocus();
        return;
    }
    const Decimal monto = TxtMonto->valor();
    if (!monto.valido() || monto == Decimal::desde_mantisa(0, 2)) {
        decir(QStringLiteral("No puede registrar con 0.00 el ingreso"));
        TxtMonto->setFocus();
        return;
    }
    const QString entidad = CmbEntidad->valor();
    const QString operacion = TxtOperacion->text().trimmed();
    // Empty fields are replaced by fillers so the answer keeps its four parts in fixed positions:
    // means M with 25.5 and nothing else gives "M|25.50|XXXX|" followed by twenty X.
    retorno = QStringList{medio, monto.redondeado(2).con_escala(2).texto(), entidad.isEmpty() ? QStringLiteral("XXXX") : entidad,
                          operacion.isEmpty() ? QString(kLargoOperacion, QLatin1Char('X')) : operacion}
                  .join('|');
    cerrar();
}
