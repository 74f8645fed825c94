/*
 * Issues a document for one budget. Opening loads the budget and its customer, then fills the
 * grid, the identity types and the totals; the user picks the document, series, date and identity
 * number, and the button runs its checks before one call issues the document. The budget and
 * customer loaded at opening are used again by the later handlers, so iniciar has to succeed
 * before them. The entries of docidentidad_ stand at the same positions as those of
 * CmbDocIdentidad, and that pairing must hold.
 */
#include "cash/frm_docemitir.h"

#include <QDate>
#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/parametros.h"
#include "datos/billing/datos_facturacion.h"
#include "datos/cash/datos_contabilidad.h"
#include "datos/requests/datos_solpsp.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// Shown on the demonstration data: its first budget.
ventanas::Registro<frm_docemitir> registro("frm_docemitir", ventanas::Modo::Modal, {QStringLiteral("0000000001")});

// The masks 99,999.99 of the grid and the totals.
constexpr int kDecimales = 2;

// Rounds before grouping, so the grouped text is that of the rounded amount: 1234.567 becomes
// 1234.57 and then "1,234.57".
QString monto(const Valor& v) { return v.numero().redondeado(kDecimales).con_miles(); }

}  // namespace

frm_docemitir::frm_docemitir() {
    setWindowTitle(QStringLiteral("Emitir Documento"));
    retorno = QStringLiteral("X");
    formulario f(this);

    TxtEmitirA = f.solo_lectura("TxtEmitirA");
    TxtEmitirA->setEnabled(false);
    CmbDocIdentidad = f.control<cmb>("CmbDocIdentidad");
    CmbDocIdentidad->setFixedWidth(90);
    TxtNumDocumento = f.caja("TxtNumDocumento");
    TxtNumDocumento->setFixedWidth(130);
    // The three customer fields share one row: the name takes the spare width, the other two keep
    // their fixed widths.
    auto* cliente_fila = new QHBoxLayout;
    cliente_fila->setSpacing(kEspacioEnFila);
    cliente_fila->addWidget(TxtEmitirA, 1);
    cliente_fila->addWidget(CmbDocIdentidad);
    cliente_fila->addWidget(TxtNumDocumento);
    f.fila("Emitir a", cliente_fila);

    CntDocEmitir = new cntrs_especificos::cntdocemitir(this);
    f.fila_entera(CntDocEmitir);
    TxtFecEmision = f.fecha("TxtFecEmision");
    TxtFecEmision->setFixedWidth(100);

    // The checks of "Emitir", in their order: document, series, number.
    campo(CntDocEmitir->CmbDocumento, {.requerido = QStringLiteral("Seleccione documento de indetidad")});
    campo(CntDocEmitir->CmbSerie, {.requerido = QStringLiteral("Seleccione Serie")});
    campo(f, TxtFecEmision, {.rotulo = "Fec. Emisión"});
    campo(CmbDocIdentidad, {.rotulo = "Emitir a"});
    campo(TxtNumDocumento, {.requerido = QString::fromUtf8("Ingrese numero de identificación")});

    grddetalle = grilla("grddetalle", {
                                          {"Descripcion", QString::fromUtf8("Descripción"), 290},
                                          {"UndMed", "Und. Med.", 90},
                                          {"Cantidad", "Cantd.", 70},
                                          {"Precio_Unit", "P. Unit", 80, false, kDecimales},
                                          {"Afecto", "Afecto", 80, false, kDecimales},
                                          {"Inafecto", "Inafecto", 80, false, kDecimales},
                                          {"Exonerado", "Exonerado", 80, false, kDecimales},
                                          {"Gratuito", "Gratuito", 80, false, kDecimales},
                                          {"Impuesto", "Impuesto", 80, false, kDecimales},
                                          {"Total_Linea", "Total", 85, false, kDecimales},
                                      });
    grddetalle->setMinimumSize(1060, 240);
    f.fila_entera(grddetalle, true);

    // Captures the local form builder by reference, so it may be used only while the constructor
    // runs.
    auto total = [&](const char* nombre) {
        txt* t = f.solo_lectura(nombre);
        t->setEnabled(false);
        t->setAlignment(Qt::AlignRight);
        t->setFixedWidth(90);
        return t;
    };
    TxtAfecto = total("TxtAfecto");
    TxtInafecto = total("TxtInafecto");
    TxtExonerado = total("TxtExonerado");
    TxtGratuito = total("TxtGratuito");
    TxtImpuesto = total("TxtImpuesto");
    TxtTotal = total("TxtTotal");
    f.fila("Afecto", TxtAfecto,
           {{"Inafecto", TxtInafecto}, {"Exonerado", TxtExonerado}, {"Gratuito", TxtGratuito},
            {"Impuesto", TxtImpuesto}, {"Total", TxtTotal}});

    BtnEmitir = f.boton("BtnEmitir", QStringLiteral("&Emitir"));
    f.pie({BtnEmitir});

    // The activated signal comes from the user's choice and not from setCurrentIndex, which is why
    // iniciar calls the same handler itself.
    connect(CmbDocIdentidad, qOverload<int>(&QComboBox::activated), this, [this] { elegir_docidentidad(); });
    accion(BtnEmitir,
           {{.cumple =
                 [this] {
                     // The permitted identity types are asked for at each check, for the document
                     // selected at that moment. When the lookup gives no answer the check fails,
                     // so the document is not issued and the message is shown.
                     const auto pares = Datos::Contabilidad().docident_permitidos(CntDocEmitir->CmbDocumento->valor());
                     return pares && pares->contains(CmbDocIdentidad->valor());
                 },
             .mensaje = QString::fromUtf8("El documento seleccionado a emitir no esta permitido para el documento de "
                                          "identificación seleccionado"),
             .control = CmbDocIdentidad}},
           [this] { emitir(); });
}

// An empty key is refused silently, an unknown budget or customer with a message. These tests come
// before the fields are filled, because everything below reads from the two records.
bool frm_docemitir::iniciar(const QVariantList& argumentos) {
    Id_Presupuesto = argumentos.isEmpty() ? QString() : argumentos.first().toString().trimmed();
    if (Id_Presupuesto.isEmpty()) return false;
    Datos::aa_clase_base_datos_aa d;
    presupuesto = d.cargar<Entidades::psp_presupuesto_cab>(Id_Presupuesto);
    if (!presupuesto.Valido) {
        decir(QStringLiteral("El presupuesto no esta registrado"));
        return false;
    }
    cliente = d.cargar<Entidades::gen_personas>(presupuesto.Id_Persona().t());
    if (!cliente.Valido) {
        decir(QStringLiteral("El cliente del presupuesto no esta registrado"));
        return false;
    }

    // 1. Today, which the user may change.
    TxtFecEmision->setText(QDate::currentDate().toString(QString::fromLatin1(kFormatoFecha)));
    // 2. The lines.
    mostrar(grddetalle, Datos::SolPsp().detalle_presupuesto(Id_Presupuesto));
    // 3. The customer, by his kind of person.
    if (cliente.Tipo_Personeria().t() == QLatin1String("J")) {
        TxtEmitirA->setText(cliente.RazSocial().t());
    } else {
        QStringList partes;
        // Empty parts are left out before joining, so no double space appears: "A", "" and "C"
        // give "A C". Every kind of person other than "J" is named this way.
        for (const Valor& v : {cliente.Nombres(), cliente.ApePat(), cliente.ApeMat()})
            if (!v.t().isEmpty()) partes << v.t();
        TxtEmitirA->setText(partes.join(QLatin1Char(' ')));
    }
    // 4. His own identity document and, unless it is the tax identifier, that one too.
    const QString propio = cliente.Id_DocIdentidad().t();
    const QString ruc = app().oSet ? app().oSet->valor(QStringLiteral("GEN05")).t() : QString();
    CmbDocIdentidad->clear();
    docidentidad_.clear();
    // With an own type "01" and a tax identifier "06" both are offered, in that order; when the
    // two are equal there is a single entry. The customer's own type has to come first because
    // index 0 is selected below.
    for (const QString& id : propio == ruc ? QStringList{propio} : QStringList{propio, ruc}) {
        const auto tipo = d.cargar<Entidades::gen_docident>(id);
        // A type that cannot be loaded is skipped for the drop-down and for docidentidad_ alike,
        // which keeps their positions equal.
        if (!tipo.Valido) continue;
        CmbDocIdentidad->agregar(tipo.Desc_Corta().t(), id);
        docidentidad_ << DocIdentidad{id, int(tipo.Ancho_Numeracion().entero())};
    }
    // When the customer's own document is the tax identifier there is nothing to choose between.
    CmbDocIdentidad->setEnabled(propio != ruc);
    if (CmbDocIdentidad->count() > 0) {
        CmbDocIdentidad->setCurrentIndex(0);
        // Selecting by index does not raise activated, so the number box is set up by a direct
        // call. With an empty drop-down this is skipped.
        elegir_docidentidad();
    }
    // 6. The totals.
    TxtAfecto->setText(monto(presupuesto.Afecto()));
    TxtInafecto->setText(monto(presupuesto.Inafecto()));
    TxtExonerado->setText(monto(presupuesto.Exonerado()));
    TxtGratuito->setText(monto(presupuesto.Gratuito()));
    TxtImpuesto->setText(monto(presupuesto.Impuesto()));
    TxtTotal->setText(monto(presupuesto.Total_Neto()));
    // 7.
    retorno = QStringLiteral("X");
    return true;
}

// For the customer's own type the registered number is shown and locked; for the other type the
// box is emptied and opened for typing. The guard covers a drop-down without a selection, whose
// index is -1.
void frm_docemitir::elegir_docidentidad() {
    const int i = CmbDocIdentidad->currentIndex();
    if (i < 0 || i >= docidentidad_.size()) return;
    // The limit has to be set before the text, because a line edit cuts text to its current limit:
    // with 8 still in force from the previous type, an 11-character number would lose its last
    // three. A width of zero or less sets no limit of the type's own and falls back to 32767, the
    // usual limit of a Qt line edit.
    TxtNumDocumento->setMaxLength(docidentidad_[i].ancho > 0 ? docidentidad_[i].ancho : 32767);
    if (docidentidad_[i].id == cliente.Id_DocIdentidad().t()) {
        TxtNumDocumento->setText(cliente.NumDocumento().t());
        TxtNumDocumento->setEnabled(false);
    } else {
        TxtNumDocumento->clear();
        TxtNumDocumento->setEnabled(true);
        // Focus comes after enabling, since a disabled box does not take it.
        TxtNumDocumento->setFocus();
    }
}

// Sends the budget's key and the choices made in the window, but no lines or amounts. The
// customer's key comes from the budget, while the identity type and number come from the boxes.
void frm_docemitir::emitir() {
    const Cursor r = Datos::Facturacion().facturar_presupuesto(
        Id_Presupuesto, CntDocEmitir->CmbDocumento->valor(), CntDocEmitir->CmbSerie->valor(),
        presupuesto.Id_Persona().t(), CmbDocIdentidad->valor(), TxtNumDocumento->text().trimmed(),
        fecha_de(TxtFecEmision), app().id_usuario());
    // Failure and emptiness are tested first, so row 0 is read only when it exists. Any answer but
    // "1" leaves the window open with its fields as they are and the result still "X", so the user
    // can correct and try again.
    if (r.fallido() || r.vacio() || r.texto(0, "Ok").trimmed() != QLatin1String("1")) {
        decir(QStringLiteral("No se pudo generar"));
        return;
    }
    // The series and number told are those of the answer, so the message names the document as
    // issued, in the form "FACTURA: F001 - 123".
    decir(QStringLiteral("Se genero satisfactoriamente\n") + CntDocEmitir->CmbDocumento->currentText() + ": " +
          r.texto(0, "Serie").trimmed() + " - " + r.texto(0, "Correlativo").trimmed());
    // Set before closing, so that the result is in place when the window ends.
    retorno = QStringLiteral("R");
    cerrar();
}
