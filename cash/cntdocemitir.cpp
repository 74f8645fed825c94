/*
 * Lets the user pick a tax document type and then one of its series for the session's branch, and
 * shows the number that comes next. Picking a type queries its series and keeps them in series_;
 * picking a series only searches those kept rows, so it has to follow a type. A list with a single
 * entry is chosen by code, which then runs the same method as a user's pick would.
 */
#include "cash/cntdocemitir.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/cash/datos_contabilidad.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"

using namespace controles_base;

namespace cntrs_especificos {

cntdocemitir::cntdocemitir(QWidget* padre) : cnt(padre) {
    setObjectName(QStringLiteral("CntDocEmitir"));
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(8, 8, 8, 8);
    rejilla->setHorizontalSpacing(kEspacioColumnas);
    rejilla->setVerticalSpacing(kEspacioFilas);
    CmbDocumento = new cmb(this);
    CmbDocumento->setObjectName(QStringLiteral("CmbDocumento"));
    CmbSerie = new cmb(this);
    CmbSerie->setObjectName(QStringLiteral("CmbSerie"));
    TxtCorre = caja_solo_lectura(this, "TxtCorre");
    TxtCorre->setEnabled(false);
    TxtCorre->setFixedWidth(100);
    CmbSerie->setFixedWidth(100);
    auto* fila_serie = new QHBoxLayout;
    fila_serie->setSpacing(kEspacioEnFila);
    fila_serie->addWidget(CmbSerie);
    fila_serie->addStretch(1);
    fila_serie->addWidget(new QLabel(QStringLiteral("Correlativo"), this));
    fila_serie->addWidget(TxtCorre);
    rejilla->addWidget(new QLabel(QStringLiteral("Documento a Emitir"), this), 0, 0);
    rejilla->addWidget(CmbDocumento, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Serie"), this), 1, 0);
    rejilla->addLayout(fila_serie, 1, 1);
    rejilla->setColumnStretch(1, 1);

    // The series list is entered only while a document type is chosen.
    CmbSerie->setEnabled(false);
    entrar_si(CmbSerie, [this] { return !CmbDocumento->valor().isEmpty(); });
    connect(CmbDocumento, qOverload<int>(&QComboBox::activated), this, [this] { elegir_documento(); });
    connect(CmbSerie, qOverload<int>(&QComboBox::activated), this, [this] { elegir_serie(); });

    // Without a branch in the session Id_Sucursal stays empty, and the query below runs with that
    // empty value.
    if (const auto& s = app().oSuc) Id_Sucursal = s->Id_Sucursal().t().trimmed();
    const Cursor tipos = Datos::Contabilidad().docemitir_x_sucursal(Id_Sucursal);
    if (!tipos.fallido()) CmbDocumento->llenar(tipos, "Desc_Larga", "Id_Documento");
    CmbDocumento->setCurrentIndex(-1);
    // QComboBox emits activated only for a user's pick, not for setCurrentIndex, so the only type
    // needs the direct call to load its series.
    if (CmbDocumento->count() == 1) {
        CmbDocumento->setCurrentIndex(0);
        elegir_documento();
    }
}

void cntdocemitir::elegir_documento() {
    const QString tipo = CmbDocumento->valor();
    if (tipo.isEmpty()) return;
    CmbSerie->clear();
    CmbSerie->setCurrentIndex(-1);
    CmbSerie->setEnabled(true);
    series_ = Datos::Contabilidad().series_x_documento(Id_Sucursal, tipo);
    if (!series_.fallido()) CmbSerie->llenar(series_, "Serie", "Id_Serie");
    CmbSerie->setCurrentIndex(-1);
    // No series: the list is locked and the number cleared. One series: it is chosen, its number
    // shown and the list locked. Several: the list stays open and takes the focus.
    if (CmbSerie->count() == 0) {
        CmbSerie->setEnabled(false);
        TxtCorre->clear();
    } else if (CmbSerie->count() == 1) {
        CmbSerie->setCurrentIndex(0);
        elegir_serie();
        CmbSerie->setEnabled(false);
    }
    if (CmbSerie->isEnabled()) CmbSerie->setFocus();
}

void cntdocemitir::elegir_serie() {
    const QString serie = CmbSerie->valor();
    if (serie.isEmpty()) return;
    for (int i = 0; i < series_.filas(); ++i) {
        if (series_.texto(i, "Id_Serie").trimmed() != serie) continue;
        // The row holds the last number used, so 41 is shown as "00000042". A number longer than
        // eight digits is shown whole, since rightJustified does not cut by default.
        TxtCorre->setText(QString::number(series_.valor(i, "Correlativo").entero() + 1).rightJustified(8, QLatin1Char('0')));
        return;
    }
}

}  // namespace cntrs_especificos
