#include "security/frm_perfil_datos.h"

#include "core/mensajes.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_perfil_datos> registro("frm_perfil_datos", ventanas::Modo::Modal);

}  // namespace

frm_perfil_datos::frm_perfil_datos() : frm_datos("seg_perfiles", "SEG01") {
    // Only its own buttons end it.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    formulario f(this);
    txtid = f.solo_lectura("txtid");
    txtid->setFixedWidth(60);
    txtdesclarga = f.caja("txtdesclarga");
    txtdesccorta = f.caja("txtdesccorta");
    edtanotacion = f.nota("edtanotacion", 70);
    chkactivo = f.control<chk>("chkactivo");
    chkactivo->setText(QStringLiteral("Activo"));
    f.fila("Ic. Perfil", txtid);
    f.fila("Desc. Larga", txtdesclarga);
    f.fila("Desc. Corta", txtdesccorta);
    f.fila("Anotación", edtanotacion);
    f.fila("", chkactivo);
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);

    mostrar(txtid, "Id_Perfil");
    enlazar(txtdesclarga, "Desc_Larga");
    enlazar(txtdesccorta, "Desc_Corta");
    enlazar(edtanotacion, "Anotacion");
    enlazar(chkactivo, "Estado");
    requerir(txtdesclarga, QString::fromUtf8("Ingrese descripción larga"));
    requerir(txtdesccorta, QString::fromUtf8("Ingrese descripción corta"));
}

bool frm_perfil_datos::preparar() {
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Nuevo registro de perfil"));
        chkactivo->setChecked(true);
        chkactivo->setEnabled(false);
        txtdesclarga->setFocus();
    } else {
        setWindowTitle(QString::fromUtf8("Edición de datos del perfil"));
    }
    return true;
}

void frm_perfil_datos::completar() {
    // The note is trimmed and upper case even when its box never lost the focus.
    auto& p = registro<Entidades::seg_perfiles>();
    p.Anotacion() = p.Anotacion().t().toUpper();
}


void frm_perfil_datos::grabado() {
    mensajes::actual().aviso_simple(accion == "N" ? QStringLiteral("Datos del nuevo perfil de usuario grabado")
                                                  : QStringLiteral("Datos del perfil de usuario actualizado"));
}
