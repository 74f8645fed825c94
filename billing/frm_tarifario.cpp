#include "billing/frm_tarifario.h"

#include "datos/billing/datos_facturacion.h"
#include "core/entidades/entidades.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_tarifario_listado> registro_listado("frm_tarifario_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_tarifario_datos> registro_datos("frm_tarifario_datos", ventanas::Modo::Modal);

// The end date of a schedule still open.
const QDate kSinFin(1900, 1, 1);

}  // namespace

// ---------------------------------------------------------------- frm_tarifario_listado

frm_tarifario_listado::frm_tarifario_listado()
    : frm_listado([] { return Datos::Facturacion().listado_tarifarios(); },
                  {{"Id_Tarifario", "Id. Tarifario", 95},
                   {"Sucursal", "Sucursal", 160},
                   {"Desc_Larga", "Descripcion", 300},
                   {"Resol_Sunass", "Res. Sustento", 185},
                   {"Estado", "Activo", 50, true}},
                  QStringLiteral("Id_Tarifario"), QStringLiteral("frm_tarifario_datos")) {
    setWindowTitle(QStringLiteral("Tarifarios del Servicio"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    grilla->setMinimumSize(800, 340);
}

// ---------------------------------------------------------------- frm_tarifario_datos

frm_tarifario_datos::frm_tarifario_datos() : frm_datos("fac_tarifarios", "FAC08") {
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    formulario f(this);
    txtid = f.fila("Id. Tarifario", f.solo_lectura("txtid"));
    txtid->setFixedWidth(110);
    cmbsucursal = f.fila("Sucursal", new cntrs_especificos::cmbsucursales(this));
    cmbsucursal->setObjectName(QStringLiteral("cmbsucursal"));
    txtdesclarga = f.fila("Desc. Larga", f.caja("txtdesclarga"));
    txtdesccorta = f.fila("Desc. Corta", f.caja("txtdesccorta"));
    txtresolucion = f.fila("Res. Sunass", f.caja("txtresolucion"));
    txtinicio = f.fila("Inicio Vigencia", f.fecha("txtinicio"));
    txtfin = f.fila("Fin de  Vigencia", f.fecha("txtfin"));
    chkactivo = f.fila("", f.casilla("chkactivo"));
    f.pie({btngrabar});
    f.ancho_controles(380);

    mostrar(txtid, "Id_Tarifario");
    enlazar(cmbsucursal, "Id_Sucursal");
    enlazar(txtdesclarga, "Desc_Larga");
    enlazar(txtdesccorta, "Desc_Corta");
    enlazar(txtresolucion, "Resol_Sunass");
    enlazar(txtinicio, "Fec_Inicio");
    enlazar(txtfin, "Fec_Fin");
    enlazar(chkactivo, "Estado");
    requerir(cmbsucursal, QStringLiteral("Seleccione sucursal"));
    requerir(txtdesclarga, QString::fromUtf8("Ingrese descripción larga"));
    requerir(txtdesccorta, QString::fromUtf8("Ingrese descripción corta"));
    requerir(txtinicio, QStringLiteral("Ingres fecha de inicio de vigencia"));
}

bool frm_tarifario_datos::preparar() {
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Registro de Nuevo Tarifario"));
        // A schedule starts active and open.
        chkactivo->setChecked(true);
        chkactivo->setEnabled(false);
        txtfin->clear();
        txtfin->setEnabled(false);
    } else {
        setWindowTitle(QString::fromUtf8("Edición de registro de tarifario"));
        if (registro<Entidades::fac_tarifarios>().Fec_Fin().fecha().year() == kSinFin.year()) txtfin->clear();
    }
    return true;
}

bool frm_tarifario_datos::validar() {
    if (!chkactivo->isChecked() && txtfin->text().trimmed().isEmpty()) {
        decir(QStringLiteral("Para desactivar un tarifario requiere ingresar la fecha de fin de vigencia"));
        txtfin->setFocus();
        return false;
    }
    return true;
}

void frm_tarifario_datos::completar() {
    auto& r = registro<Entidades::fac_tarifarios>();
    if (!r.Fec_Fin().fecha().isValid()) r.Fec_Fin() = kSinFin;
    // The key box shows the key this attempt took; a refused attempt's key is never reused.
    txtid->setText(clave());
}


void frm_tarifario_datos::grabado() { decir(QStringLiteral("Registro de tarifario grabado / actualizado")); }
