/*
 * Records this computer in seg_estaciones and gives the caller the outcome as text.
 * registrar_estacion opens the form by its registered name; preparar then fills in what the system
 * knows of the machine, the user supplies the rest, and completar adds the date and state to the
 * record.
 */
#include "security/frm_registra_estacion.h"

#include <QDate>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_registra_estacion> registro("frm_registra_estacion");

}  // namespace

QString frm_registra_estacion::registrar_estacion() {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_registra_estacion"));
    // A result that is not a string, such as an invalid QVariant, becomes "X", so callers have one
    // value to test for.
    return r.typeId() == QMetaType::QString ? r.toString() : QStringLiteral("X");
}

// Its new keys come from "SEG03"; the system writes no audit entry for it.
frm_registra_estacion::frm_registra_estacion() : frm_datos("seg_estaciones", "SEG03", false) {
    setWindowTitle(QString::fromUtf8("Registro de Estación en el Sistema"));

    formulario f(this);
    // The machine name is shown without being bound to a column, unlike the identification code
    // below, which goes to serial_hdd.
    nombre_ = f.fila("Nombre de Estación", f.solo_lectura("txtnombre"));
    descripcion_ = campo(f, f.caja("txtdescripcion"), {.rotulo = "Descripción Estación", .columna = "Descripcion", .requerido = "Ingrese descripción para la estacion"});
    responsable_ = campo(f, f.caja("txtresponsable"), {.rotulo = "Nombre Responsable", .columna = "Nombre_Responsable", .requerido = "Ingrese el Nombre del Responsable"});
    anotacion_ = campo(f, f.nota("edtanotacion", 70), {.rotulo = "Anotación ", .columna = "Anota_Registrador", .requerido = "Ingrese anotación"});
    codigo_ = campo(f, f.solo_lectura("txtcodigo"), {.rotulo = "Código de Identificación", .columna = "serial_hdd"});
    fecha_ = f.solo_lectura("txtfecha");
    fecha_->setFixedWidth(100);
    boton_unico(QStringLiteral("&Registrar"), "btnregistrar", 110);
    f.pie({btngrabar}, {fecha_}, "Fecha de Registro");
    f.ancho_controles(330);
}

bool frm_registra_estacion::preparar() {
    const auto& s = *app().oSistema;
    nombre_->setText(s.obtener_nombre_maquina());
    codigo_->setText(s.obtener_serie_discoduro());
    fecha_->setText(QDate::currentDate().toString(QString::fromLatin1(kFormatoFecha)));
    descripcion_->setFocus();
    return true;
}

void frm_registra_estacion::completar() {
    auto& e = registro<Entidades::seg_estaciones>();
    // The date is taken afresh, not read from the box: a form opened at 23:59 and completed at
    // 00:01 gets the later day.
    e.FecRegistro() = QDate::currentDate();
    e.Estado() = 1;
}


void frm_registra_estacion::grabado() { decir(QString::fromUtf8("Estación registrada para su uso en el sistema")); }
