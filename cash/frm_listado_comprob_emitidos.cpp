/*
 * Lists the documents a branch issued up to a date, filtered by type and payment state, sorted,
 * totalled and ready for export to Excel. The choices open in steps: the branch loads the types,
 * then come date, state and order, and cargar queries once the five values are set. The last
 * result stays in actual_ and its sums in totales_; the totals and the export work from these and
 * not from a new query.
 */
#include "cash/frm_listado_comprob_emitidos.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "core/texto.h"
#include "datos/billing/datos_facturacion.h"
#include "datos/cash/datos_contabilidad.h"
#include "reports/datos_genexcel.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_listado_comprob_emitidos> registro("frm_listado_comprob_emitidos", ventanas::Modo::NoModal);

// The value of the entry that stands for every type; cargar skips the comparison of types when it
// is selected.
constexpr const char* kTodos = "XXX";
// The masks 99,999.99 of the grid and 999,999.99 of the totals.
constexpr int kDecimales = 2;

}  // namespace

frm_listado_comprob_emitidos::frm_listado_comprob_emitidos() {
    setWindowTitle(QStringLiteral("Listado de Comprobantes Emitidos"));
    retorno = QStringLiteral("X");
    formulario f(this);
    CmbSucursal = campo(f, new cntrs_especificos::cmbsucursales(this), {.rotulo = "Sucursal de Emisión", .nombre = "CmbSucursal"});
    CmbComprobante = campo(f, f.control<cmb>("CmbComprobante"), {.rotulo = "Comprobante"});
    TxtFecha = campo(f, f.fecha("TxtFecha"), {.rotulo = "Emitidos hasta"});
    CmbEstado = campo(f, f.control<cmb>("CmbEstado"), {.rotulo = "Estado de Pago"});
    // Texts and codes alternate. cargar tests for "S" and "C"; "T" matches neither test and so
    // keeps paid and unpaid documents alike.
    CmbEstado->llenar(QStringLiteral("TODOS,T,CON SALDO DEUDOR,S,CANCELADOS,C"));
    CmbOrden = campo(f, f.control<cmb>("CmbOrden"), {.rotulo = "Ordenar por"});
    CmbOrden->llenar(QString::fromUtf8("TIPO Y NUM. DOCUMENTO,N,TITULAR | CLIENTE,T,FECHA DE EMISION,F"));
    f.ancho_controles(320);

    grddocumentos = grilla("grddocumentos", {
                                                {"Desc_Larga", "Documento", 170},
                                                {"Fec_Emision", QString::fromUtf8("Fecha de Emisión"), 90},
                                                {"SerNum", QString::fromUtf8("Serie y Numeración"), 120},
                                                {"Cliente", "Titular /  Cliente", 300},
                                                {"Total_Afecto", "Afecto", 85, false, kDecimales},
                                                {"Total_IGV", "Impuesto", 85, false, kDecimales},
                                                {"Total_Documento", "Total", 85, false, kDecimales},
                                            });
    grddocumentos->setMinimumSize(960, 300);
    f.fila_entera(grddocumentos, true);

    auto total = [&](const char* nombre) {
        txt* t = f.solo_lectura(nombre);
        t->setAlignment(Qt::AlignRight);
        t->setFixedWidth(95);
        return t;
    };
    TxtTotalDocs = total("TxtTotalDocs");
    TxtTotalDocs->setFixedWidth(60);
    TxtAfecto = total("TxtAfecto");
    TxtImpuesto = total("TxtImpuesto");
    TxtTotal = total("TxtTotal");
    TxtPendiente = total("TxtPendiente");
    f.fila("Total Docs.", TxtTotalDocs,
           {{"Afecto", TxtAfecto}, {"Impuesto", TxtImpuesto}, {"Total", TxtTotal}, {"Monto Pendiente de Cobro", TxtPendiente}});
    btnexcel = f.boton("btnexcel", QStringLiteral("&Generar Excel"), 130);
    f.pie({btnexcel});

    connect(CmbSucursal, &cntrs_especificos::lista_catalogo::eleccion, this, [this] { elegir_sucursal(); });
    // The activated signal answers the user's choice, not setCurrentIndex, so preparing these
    // boxes by code starts no query; elegir_sucursal therefore calls cargar itself.
    for (cmb* c : {CmbComprobante, CmbEstado, CmbOrden})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { cargar(); });
    connect(TxtFecha, &QLineEdit::editingFinished, this, [this] { cargar(); });
    // A line edit has no signal for a click, so the mouse press is caught with an event filter.
    TxtFecha->installEventFilter(this);
    accion(btnexcel, {}, [this] { generar_excel(); });
    vaciar(grddocumentos);
}

// Leaves the choices empty except for the date, which starts at today. habilitar comes after the
// values because it decides from them. No query runs here.
bool frm_listado_comprob_emitidos::iniciar(const QVariantList&) {
    CmbSucursal->setCurrentIndex(-1);
    CmbComprobante->clear();
    CmbComprobante->setEnabled(false);
    TxtFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    CmbEstado->setCurrentIndex(-1);
    CmbOrden->setCurrentIndex(-1);
    habilitar();
    mostrar_totales();
    return true;
}

// A click into the date counts as a choice, as leaving it does.
bool frm_listado_comprob_emitidos::eventFilter(QObject* o, QEvent* e) {
    // The event still goes on to the base class, so the click places the cursor as usual.
    if (o == TxtFecha && e->type() == QEvent::MouseButtonPress) cargar();
    return frm_proceso::eventFilter(o, e);
}

// Each step opens the next: a type opens the date, a valid date the state, a state the order.
// Disabling a box does not clear its value, so cargar tests the values themselves and does not
// rely on what is enabled.
void frm_listado_comprob_emitidos::habilitar() {
    const bool con_comprobante = !CmbComprobante->valor().isEmpty();
    const bool con_fecha = fecha_de(TxtFecha).isValid();
    TxtFecha->setEnabled(con_comprobante);
    CmbEstado->setEnabled(con_comprobante && con_fecha);
    CmbOrden->setEnabled(!CmbEstado->valor().isEmpty());
}

// The types depend on the branch, so the old ones are dropped first. Without types the box is
// closed and cargar stops for lack of one; a single type is selected and locked.
void frm_listado_comprob_emitidos::elegir_sucursal() {
    CmbComprobante->clear();
    const Cursor tipos = Datos::Facturacion().comprobantes_emitir_x_sucursal(CmbSucursal->valor());
    CmbComprobante->llenar(tipos, "Descripcion", "Id_Documento");
    const int n = CmbComprobante->count();
    if (n == 0) {
        CmbComprobante->setEnabled(false);
    } else if (n == 1) {
        CmbComprobante->setCurrentIndex(0);
        CmbComprobante->setEnabled(false);
    } else {
        CmbComprobante->agregar(QStringLiteral("TODOS LOS COMPROBANTES"), QString::fromLatin1(kTodos));
        // n was taken before the extra entry was added, so it is that entry's index: with three
        // types at 0 to 2, the entry for all of them stands at 3 and is preselected.
        CmbComprobante->setCurrentIndex(n);
        CmbComprobante->setEnabled(true);
    }
    habilitar();
    cargar();
}

// Missing choices or a failed query return before anything is replaced, so the grid, the totals
// and actual_ keep describing the same earlier result.
void frm_listado_comprob_emitidos::cargar() {
    habilitar();
    const QString sucursal = CmbSucursal->valor(), tipo = CmbComprobante->valor(), estado = CmbEstado->valor(),
                  orden = CmbOrden->valor();
    const QDate hasta = fecha_de(TxtFecha);
    if (sucursal.isEmpty() || tipo.isEmpty() || !hasta.isValid() || estado.isEmpty() || orden.isEmpty()) return;
    // The query knows just the branch and the date; type, state and order are applied below to its
    // rows.
    Cursor filas = Datos::Contabilidad().documentos_emitidos(sucursal, hasta);
    if (filas.fallido()) return;
    auto& f = filas.filas_mut();
    const int pagado = filas.indice("Pagado"), doctrib = filas.indice("Id_DocTrib");
    f.erase(std::remove_if(f.begin(), f.end(),
                           [&](const std::vector<Valor>& r) {
                               // Returning true drops the row: one with "1" goes under state "S"
                               // and stays under "C" if its type fits. Should the column be
                               // absent, the text is empty and both states drop every row.
                               const QString p = pagado < 0 ? QString() : r[size_t(pagado)].t();
                               if (estado == "S" && p != "0") return true;
                               if (estado == "C" && p != "1") return true;
                               return tipo != kTodos && (doctrib < 0 || r[size_t(doctrib)].t() != tipo);
                           }),
            f.end());
    if (orden == "F") {
        const int col = filas.indice("Fec_Emision");
        if (col >= 0)
            std::stable_sort(f.begin(), f.end(), [col](const auto& a, const auto& b) {
                // Compares dates and not their text; the stable sort keeps documents of one day in
                // the order the query gave.
                return a[size_t(col)].fecha() < b[size_t(col)].fecha();
            });
    } else {
        ordenar_filas(filas, QString::fromLatin1(orden == "N" ? "SerNum" : "Cliente"));
    }
    // Kept before the rows are moved into the grid at the end, and before the totals, which are
    // summed from actual_.
    actual_ = filas;
    cargado_ = true;
    mostrar_totales();
    mostrar(grddocumentos, std::move(filas));
}

void frm_listado_comprob_emitidos::mostrar_totales() {
    totales_.clear();
    for (const char* c : {"Total_Afecto", "Total_IGV", "Total_Documento", "Total_Saldo"}) {
        Decimal s(0);
        // Adds the unrounded values and rounds the sum once: 0.004 and 0.004 give 0.01, where
        // rounding each first would give 0.00. Without rows the sums stay zero.
        for (int i = 0; i < actual_.filas(); ++i) s = s + actual_.valor(i, c).numero();
        totales_ << s.redondeado(kDecimales);
    }
    TxtTotalDocs->setText(texto::con_miles(actual_.filas()));
    // The boxes follow the order of the columns summed above, and the export receives totales_ in
    // that order too; a change to one list must be made in the other. The pending balance is
    // summed although the grid has no column for it.
    txt* cajas[] = {TxtAfecto, TxtImpuesto, TxtTotal, TxtPendiente};
    for (int i = 0; i < 4; ++i) cajas[i]->setText(totales_[i].con_miles());
}

// Refuses until a load has succeeded and left at least one row. The rows and totals are those of
// the last load, while the five descriptions are read from the boxes at the moment of the click.
void frm_listado_comprob_emitidos::generar_excel() {
    if (!cargado_ || actual_.filas() == 0) {
        decir(QStringLiteral("No hay documentos para exportar"));
        return;
    }
    Datos::GenExcel().documentos_emitidos(
        actual_,
        {CmbSucursal->currentText(), CmbComprobante->currentText(), TxtFecha->text().trimmed(), CmbEstado->currentText(),
         CmbOrden->currentText()},
        totales_);
}
