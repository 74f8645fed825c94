// Paying a receipt at the desk through its windows, on the real server: the
// receipt of 47.90 (water 30.00, sewer 12.00, previous debt 5.90).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>

#include "cash/frm_movs_caja.h"
#include "cash/frm_registro_cobro_recmensual.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "reports/impresion.h"
#include "reports/renderizador.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/cobro_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/frm_seleccion.h"
#include "ui/base/ventanas.h"

namespace {

using prueba::dec;
using prueba::primer_valor;
using prueba_ui::crear;
using prueba_ui::cuando_abra;
using prueba_ui::hijo;

// Dialogs are answered by handlers that the helpers arm with cuando_abra. A handler must be armed
// before the action that opens its window, and each one casts that window to the type it expects.
class Cobro : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        m = std::make_unique<prueba::MundoCobro>();
        // The current user becomes the one who owns the prepared desk, because the cashier's
        // window finds its desk through the user.
        app().oUser->Id_User() = m->usuario;
    }
    // Held by pointer so that it is built in SetUp, after the base has run, and not together with
    // the fixture.
    std::unique_ptr<prueba::MundoCobro> m;

    std::unique_ptr<frm_registro_cobro_recmensual> pago() {
        return crear<frm_registro_cobro_recmensual>("frm_registro_cobro_recmensual", {m->caja, m->documento});
    }
    // The chooser in front answers this key (or closes without one).
    static void responder(const QString& clave) {
        // The key is captured by value because the handler runs after this function has returned.
        // An empty key closes the chooser with nothing selected, which the missing-entity cases
        // rely on.
        cuando_abra([clave](QWidget* d) {
            auto* s = static_cast<controles_base::frm_seleccion*>(d);
            if (clave.isEmpty()) {
                s->cerrar();
                return;
            }
            if (s->lista) s->lista->poner_valor(clave);
            s->elegir();
        });
    }
    // A means of payment added: its key, the entity the chooser answers, the
    // operation number and the amount.
    static void entrada(frm_registro_cobro_recmensual& w, const QString& medio, const QString& entidad,
                        const QString& operacion, const char* monto) {
        w.CmbMedio->poner_valor(medio);
        // Only "0002" and "0003" ask for an entity. Arming an answer for another means would leave
        // it waiting for some later, unrelated window.
        if (medio == "0002" || medio == "0003") responder(entidad);
        w.elegir_medio();
        // Events still pending from the choice run before the number and amount are filled in.
        QApplication::processEvents();
        w.TxtOperacion->setText(operacion);
        w.TxtMonto->poner_valor(dec(monto));
        w.agregar_pago();
    }
    static int fila(frm_registro_cobro_recmensual& w, const QString& clave) {
        return controles_base::fila_de_clave(w.GrdLineas->cursor(), "Id_Registro", clave);
    }
    // The line-amount dialog answers this amount.
    static void monto_linea(const char* monto) {
        // Only the pointer is copied into the handler, so the text must outlive this call; the
        // callers pass string literals, which do.
        cuando_abra([monto](QWidget* d) {
            auto* dlg = static_cast<frm_modif_item_recibo*>(d);
            dlg->TxtMonto->poner_valor(dec(monto));
            dlg->cargar();
        });
    }
};

TEST_F(Cobro, AguaYDeudaAnteriorConEfectivoYTarjetaBajanLosSaldos) {
    auto w = pago();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Pago de Recibo");
    EXPECT_EQ(w->TxtCliente->text(), "ROSA MAMANI QUISPE " + m->k);
    EXPECT_EQ(w->TxtSaldo->valor().con_escala(2).texto(), "47.90");
    EXPECT_EQ(w->TxtFecVenc->text(), "20/02/2026");
    EXPECT_TRUE(w->TxtSerie->isReadOnly() && w->TxtNumero->isReadOnly());
    EXPECT_EQ(w->GrdLineas->cursor().filas(), 3);
    EXPECT_EQ(w->total_pagar().texto(), "47.90");

    // The lines start selected, so toggling the sewer takes it out: 47.90 - 12.00 = 35.90.
    w->alternar_linea(fila(*w, m->desague));
    EXPECT_EQ(w->total_pagar().texto(), "35.90");
    EXPECT_EQ(w->TxtTotal->valor().con_escala(2).texto(), "35.90");
    // The two entries add up to 20.00 + 15.90 = 35.90, exactly the selected total, as registering
    // requires.
    entrada(*w, "0001", "", "", "20.00");
    entrada(*w, "0003", "0002", "123456", "15.90");
    EXPECT_EQ(w->GrdPagos->cursor().filas(), 2) << ultimo().toStdString();
    w->registrar();
    EXPECT_EQ(ultimo(), "Registro de Pago Efecturado");
    EXPECT_EQ(w->retorno.toString(), "S");
    // The text is the receipt's balance, then water/sewer/previous debt. Only the unselected sewer
    // still owes its 12.00.
    EXPECT_EQ(m->saldos(), "12.00 0.00/12.00/0.00");
    EXPECT_EQ(primer_valor("SELECT CONCAT(COUNT(*), '/', SUM(Monto)) FROM cja_movimientos_cabecera_caja"
                           " WHERE Id_Documento = ?", {m->documento}),
              "1/35.90");
    // There is one detail row for each means. Cash has no entity and no number, so it reads
    // "XXXX/" with nothing after the slash; the card reads "0002/123456".
    EXPECT_EQ(primer_valor("SELECT GROUP_CONCAT(CONCAT(Id_EntFinac, '/', NumOperacion) ORDER BY Id_Pago SEPARATOR ' ')"
                           " FROM cja_movimientos_detalle_caja WHERE Id_Caja = ?", {m->caja}),
              "XXXX/ 0002/123456");
}

// The print options answer "printer" and the printer is a PDF.
class ImpresionPdf : public reportes::Impresion {
public:
    // The object replaces the printing service for as long as it lives and its destructor takes it
    // out again, so it must exist before the print call.
    ImpresionPdf() { reportes::instalar_impresion(this); }
    ~ImpresionPdf() override { reportes::instalar_impresion(nullptr); }
    QString pdf;
    reportes::OpcionesImpresion pedir_opciones() override { return {true, "PDF de prueba", 0, 1}; }
    bool imprimir(reportes::Renderizador& d, const QString&) override {
        // The path is set only when something is printed, so an empty pdf tells the test that no
        // print took place.
        pdf = ajustes::ruta(QStringLiteral("TmpFiles/constancia.pdf"));
        QPrinter p;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return d.pintar(p);
    }
};

TEST_F(Cobro, LaVentanaDelCajeroMuestraSuCajaYCadaPagoNuevo) {
    auto w = crear<frm_movs_caja>("frm_movs_caja");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtIdCaja->text(), m->caja);
    EXPECT_EQ(w->TxtCajero->text(), "CAJERO" + m->usuario);
    EXPECT_EQ(w->grilla->cursor().filas(), 0);
    w->imprimir_ticket();   // nothing to print: nothing happens
    EXPECT_TRUE(g_.guion.mostrados.empty());

    // The sewer alone, in cash, through the payment window the button opens.
    cuando_abra([this](QWidget* d) {
        // The button opens the payment window without a receipt, so the handler finds it by series
        // and then number. Taking out water and debt leaves the sewer's 12.00, paid in cash.
        auto* p = static_cast<frm_registro_cobro_recmensual*>(d);
        p->TxtSerie->setText(m->texto_serie);
        p->salir_serie();
        p->TxtNumero->setText(m->numero);
        p->salir_numero();
        p->alternar_linea(fila(*p, m->agua));
        p->alternar_linea(fila(*p, m->deuda));
        entrada(*p, "0001", "", "", "12.00");
        p->registrar();
    });
    // The checks follow straight after the click, which relies on the payment window having been
    // answered and closed by the time click() returns.
    w->btnnuevo->click();
    EXPECT_EQ(ultimo(), "Registro de Pago Efecturado");
    ASSERT_EQ(w->grilla->cursor().filas(), 1);
    EXPECT_EQ(w->grilla->cursor().valor(0, "Monto").numero().con_escala(2).texto(), "12.00");
    EXPECT_EQ(w->grilla->cursor().texto(0, "Hora").size(), 5) << "HH:MM";
    // 47.90 - 12.00 = 35.90 is left on the receipt, with water and previous debt untouched.
    EXPECT_EQ(m->saldos(), "35.90 30.00/0.00/5.90");

    // The ticket of the payment, on the print dialog's printer.
    prueba_reportes::instalar_recursos(QStringLiteral("Reportes"));
    ImpresionPdf impresora;
    w->imprimir_ticket();
    ASSERT_FALSE(impresora.pdf.isEmpty());
    prueba_reportes::guardar_muestra(impresora.pdf);
    // The PDF's text is searched for pieces, so the ticket's layout may change as long as the
    // movement, receipt, means and amount, also in words, are printed.
    const QString texto = prueba_reportes::paginas_pdf(impresora.pdf).join('\n');
    const QString movimiento = w->clave_actual();
    for (const QString& parte : {movimiento, m->texto_serie + "-" + m->numero, QStringLiteral("EFECTIVO"),
                                 QStringLiteral("S/. 12.00"), QStringLiteral("SON: DOCE CON 00/100 SOLES")})
        EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();

    // Another user without an open desk cannot open it.
    app().oUser->Id_User() = prueba::clave_unica("T", 5);
    // Cleared so that the message checked next can only come from the refused opening.
    g_.guion.mostrados.clear();
    EXPECT_FALSE(ventanas::crear("frm_movs_caja"));
    EXPECT_EQ(ultimo(), "El usuario actualmente logueado no registra caja aperturada");
}

TEST_F(Cobro, LaDeudaAnteriorSePagaEnteraONoSePaga) {
    auto w = pago();
    ASSERT_TRUE(w);
    const int f = fila(*w, m->deuda);
    // Taking a line out opens no dialog, so nothing is armed here. Putting it back in does ask for
    // an amount, so monto_linea goes before those toggles.
    w->alternar_linea(f);
    EXPECT_EQ(w->total_pagar().texto(), "42.00");
    monto_linea("3.00");
    w->alternar_linea(f);
    EXPECT_EQ(ultimo(), "La Deudas anteriores no puede ser amortizado");
    // A refused part payment must leave the line unselected and the total at 42.00, not half
    // applied.
    EXPECT_EQ(w->GrdLineas->cursor().valor(f, "Sel").entero(), 0);
    EXPECT_EQ(w->total_pagar().texto(), "42.00");
    monto_linea("5.90");
    w->alternar_linea(f);
    EXPECT_EQ(w->GrdLineas->cursor().valor(f, "Sel").entero(), 1);
    EXPECT_EQ(w->total_pagar().texto(), "47.90");
    // Another line may be paid in part.
    w->alternar_linea(fila(*w, m->agua));
    monto_linea("10.00");
    w->alternar_linea(fila(*w, m->agua));
    // Water comes back in with 10.00 in place of 30.00: 47.90 - 30.00 + 10.00 = 27.90.
    EXPECT_EQ(w->total_pagar().texto(), "27.90");
}

TEST_F(Cobro, CadaEntradaDeMedioDePagoSeCompruebaEnSuOrden) {
    const QString entidad = QString::fromUtf8("Debe de seleccionar Entidad Financiera");
    const QString operacion = QString::fromUtf8("Debe Ingresar Num. Operación");
    // Each case breaks a single rule and fills in the rest, so the expected message has one
    // possible cause. The last amount is one cent above the total of 47.90.
    const struct {
        const char* caso;
        const char* medio;
        const char* entidad;
        const char* operacion;
        const char* monto;
        QString mensaje;
    } casos[] = {
        {"deposito sin entidad", "0002", "", "OP1", "1.00", entidad},
        {"tarjeta sin entidad", "0003", "", "OP1", "1.00", entidad},
        {"tarjeta sin operacion", "0003", "0001", "", "1.00", operacion},
        {"deposito sin operacion", "0002", "0001", "", "1.00", operacion},
        {"digital sin operacion", "0004", "", "", "1.00", operacion},
        {"por encima del total", "0001", "", "", "47.91", "El monto ingresado supera lo requerido en el pago"},
    };
    auto w = pago();
    ASSERT_TRUE(w);
    // All cases share one window. This works because a refused entry adds no row, so the whole
    // total stays open for the next case.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        g_.guion.mostrados.clear();
        entrada(*w, k.medio, k.entidad, k.operacion, k.monto);
        EXPECT_EQ(ultimo(), k.mensaje);
        EXPECT_EQ(w->GrdPagos->cursor().filas(), 0);
    }
    // "Agregar" without a means does nothing.
    g_.guion.mostrados.clear();
    w->CmbMedio->setCurrentIndex(-1);
    w->agregar_pago();
    EXPECT_TRUE(g_.guion.mostrados.empty());

    // A bank entry with its entity, then cash and a digital payment: those two carry "XXXX".
    entrada(*w, "0002", "0001", "OP1", "7.90");
    entrada(*w, "0001", "", "", "30.00");
    entrada(*w, "0004", "", "BIL-9", "5.00");
    ASSERT_EQ(w->GrdPagos->cursor().filas(), 3) << ultimo().toStdString();
    EXPECT_EQ(prueba::valores(w->GrdPagos->cursor(), "Id_Entidad"), QStringList({"0001", "XXXX", "XXXX"}));

    // Under the total at "Registrar": refused, nothing written.
    g_.guion.mostrados.clear();
    // 7.90 + 30.00 + 5.00 = 42.90, which is 5.00 short of the 47.90 selected.
    w->registrar();
    EXPECT_EQ(ultimo(), QString::fromUtf8("El Monto a pagar no coincide con lo recibido, verifique información"));
    // "X" is what the window returns while nothing has been registered; a payment turns it into
    // "S".
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_EQ(m->movimientos(), 0);
    EXPECT_EQ(m->saldos(), "47.90 30.00/12.00/5.90");
}

TEST_F(Cobro, ElDialogoDelMontoDeUnaLinea) {
    auto d = crear<frm_modif_item_recibo>("frm_modif_item_recibo", {m->desague});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Modificación de Pago de Item"));
    d->cargar();
    EXPECT_EQ(ultimo(), "Debe de consignar un monto");
    // One cent over the sewer's balance of 12.00, to test the limit itself.
    d->TxtMonto->poner_valor(dec("12.01"));
    d->cargar();
    EXPECT_EQ(ultimo(), "No puede ingresar monto mayor al saldo actual");
    EXPECT_EQ(d->retorno.toString(), "X");
    d->ChkPagoTotal->setChecked(true);
    EXPECT_EQ(d->TxtMonto->valor().con_escala(2).texto(), "12.00");
    EXPECT_TRUE(d->TxtMonto->isReadOnly());
    // Unticking does not keep the full amount; it goes back to zero, so an amount has to be typed
    // again.
    d->ChkPagoTotal->setChecked(false);
    EXPECT_EQ(d->TxtMonto->valor().con_escala(2).texto(), "0.00");
    d->TxtMonto->poner_valor(dec("2.5"));
    d->cargar();
    // The amount is returned as text with two decimals, so 2.5 comes back as "2.50".
    EXPECT_EQ(d->retorno.toString(), "2.50");
}

TEST_F(Cobro, BuscarPorSuministroClienteSerieYNumero) {
    ASSERT_TRUE(prueba::Sql().ejecuta_sql(
                    "UPDATE ctb_docemitidos_cab SET Id_Suministro = '00000123' WHERE Id_Documento = ?", {m->documento}) > 0);
    auto b = crear<frm_buscar_recibos>("frm_buscar_recibos");
    ASSERT_TRUE(b);
    // Searches may also find receipts that are not the fixture's, so only the presence of its own
    // one is checked.
    const auto hallado = [&] { return prueba::valores(b->grilla->cursor(), "Id_Documento").contains(m->documento); };
    b->CmbBuscar->poner_valor("S");
    b->elegir_criterio();
    b->TxtValor->setText("123");
    EXPECT_TRUE(hallado());
    b->CmbBuscar->poner_valor("C");
    b->elegir_criterio();
    // Changing the criterion empties the grid, so rows found by supply do not stay under a
    // customer search.
    EXPECT_EQ(b->grilla->cursor().filas(), 0);
    b->TxtValor->setText("ROS");
    EXPECT_EQ(b->grilla->cursor().filas(), 0) << "three letters search nothing";
    // The key m->k is part of the customer's name and ties the search to this test's customer.
    b->TxtValor->setText("QUISPE " + m->k);
    EXPECT_TRUE(hallado());
    b->TxtValor->setText("");
    EXPECT_EQ(b->grilla->cursor().filas(), 0);
    b->elegir();   // no row: nothing
    EXPECT_EQ(b->retorno.toString(), "X");

    auto w = crear<frm_registro_cobro_recmensual>("frm_registro_cobro_recmensual", {m->caja});
    ASSERT_TRUE(w);
    // The desk is a required argument: without it the window is not created, while the receipt may
    // be left out.
    EXPECT_FALSE(ventanas::crear("frm_registro_cobro_recmensual", {}));
    w->TxtSerie->setText("ZZZ9");
    w->salir_serie();
    EXPECT_EQ(ultimo(), "la serie ingresada no esta registarda");
    EXPECT_TRUE(w->TxtSerie->text().isEmpty());
    w->TxtSerie->setText(m->texto_serie);
    w->salir_serie();
    w->TxtNumero->setText("99999999");
    w->salir_numero();
    EXPECT_EQ(ultimo(), "El Documento ingresado no esta registrado");
    // An unknown number clears the series as well, so both have to be entered again, as the next
    // lines do.
    EXPECT_TRUE(w->TxtSerie->text().isEmpty());
    w->TxtSerie->setText(m->texto_serie);
    w->salir_serie();
    w->TxtNumero->setText(m->numero);
    w->salir_numero();
    EXPECT_EQ(w->documento(), m->documento);
    EXPECT_EQ(w->GrdLineas->cursor().filas(), 3);

    EXPECT_FALSE(ventanas::crear("frm_registro_cobro_recmensual", {m->caja, m->k + "Q"}));
    EXPECT_EQ(ultimo(), "El Documento no esta registrado");
}

// A failure at the second movement line: its text shown, nothing written, the
// window open; the next "Registrar" pays once.
TEST_F(Cobro, UnaFallaAlRegistrarDejaLaVentanaAbiertaYNadaEscrito) {
    // Declared before the insert, so the row that triggers the failure is removed even if an
    // ASSERT ends the test early.
    prueba::Limpieza falla({"DELETE FROM prueba_caja_falla_linea WHERE Id_Caja = '" + m->caja + "'"});
    prueba::Sql().ejecuta_sql("INSERT INTO prueba_caja_falla_linea VALUES (?)", {m->caja});
    auto w = pago();
    ASSERT_TRUE(w);
    // Two means are needed, because the failure strikes at the second line and a single entry
    // would never reach it.
    entrada(*w, "0001", "", "", "40.00");
    entrada(*w, "0004", "", "BIL-1", "7.90");
    w->registrar();
    EXPECT_TRUE(ultimo().contains("Falla de prueba en la segunda linea")) << ultimo().toStdString();
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_EQ(m->saldos(), "47.90 30.00/12.00/5.90");
    // Counts cannot be negative, so a sum of zero means that each of the three is zero: the first
    // line, written before the failure, was undone too.
    EXPECT_EQ(m->movimientos() + m->lineas_movimiento() + m->aplicaciones(), 0);

    prueba::Sql().ejecuta_sql("DELETE FROM prueba_caja_falla_linea WHERE Id_Caja = ?", {m->caja});
    // Nothing is entered again: the window kept both payments, and the second try writes one
    // movement with its two lines.
    w->registrar();
    EXPECT_EQ(ultimo(), "Registro de Pago Efecturado");
    EXPECT_EQ(m->movimientos(), 1);
    EXPECT_EQ(m->lineas_movimiento(), 2);
    EXPECT_EQ(m->saldos(), "0.00 0.00/0.00/0.00");
}

}  // namespace
