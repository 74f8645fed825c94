/*
 * Lets the operator pick the kind of roll and a branch, then hands the work to the printing class
 * or to the workbook class and closes. The value of CmbTipo steers both the locking of the branch
 * and the choice between the two.
 */
#include "billing/frm_generar_padron_suministro.h"

#include "reports/datos_genexcel.h"
#include "reports/datos_reportes.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_generar_padron_suministro> registro("frm_generar_padron_suministro");

}  // namespace

frm_generar_padron_suministro::frm_generar_padron_suministro() {
    setWindowTitle(QString::fromUtf8("Padrón de Suministros"));
    formulario f(this);
    CmbTipo = campo(f, f.control<cmb>("CmbTipo"),
                    {.rotulo = "Tipo de Generación", .requerido = QString::fromUtf8("Seleccione modo de genearación")});
    CmbTipo->llenar(QStringLiteral("Reporte Impreso,I,Generar Excel,E"));
    CmbSucursal = campo(f, new cntrs_especificos::cmbsucursales(this, true),
                        {.rotulo = "Sucursal", .requerido = QString::fromUtf8("Seleccioen Sucursal de atención"),
                         .nombre = "CmbSucursal"});
    btngenerar = f.boton("btngenerar", QStringLiteral("&Generar"));
    f.pie({btngenerar});
    f.ancho_controles(280);
    // activated fires on the operator's choice and not on setCurrentIndex, so the reset in iniciar
    // does not run elegir_tipo.
    connect(CmbTipo, &QComboBox::activated, this, &frm_generar_padron_suministro::elegir_tipo);
    accion(btngenerar, {}, [this] { escribir_padron(); });
}

bool frm_generar_padron_suministro::iniciar(const QVariantList&) {
    CmbTipo->setCurrentIndex(-1);
    CmbSucursal->setCurrentIndex(-1);
    return true;
}

void frm_generar_padron_suministro::elegir_tipo() {
    // The printed roll always covers every branch.
    if (CmbTipo->valor() == "I") {
        CmbSucursal->poner_valor(QString::fromLatin1(cntrs_especificos::kTodasLasSucursales));
        CmbSucursal->setEnabled(false);
    } else {
        CmbSucursal->setEnabled(true);
        // Cleared so that the all-branches value set for the printed roll does not carry over into
        // the workbook.
        CmbSucursal->setCurrentIndex(-1);
    }
}

void frm_generar_padron_suministro::generar() { btngenerar->click(); }

void frm_generar_padron_suministro::escribir_padron() {
    if (CmbTipo->valor() == "I")
        Datos::Reportes().padron_suministros();
    else
        Datos::GenExcel().padron_suministro(CmbSucursal->valor());
    cerrar();
}
