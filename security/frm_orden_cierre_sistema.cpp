#include "security/frm_orden_cierre_sistema.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "security/datos_seguridad.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_orden_cierre_sistema> registro("frm_orden_cierre_sistema");

}  // namespace

frm_orden_cierre_sistema::frm_orden_cierre_sistema() {
    setWindowTitle(QStringLiteral("Orden de Cierre de Sistema"));

    sesiones_ = new cmb(this);
    sesiones_->setObjectName("cmbsesiones");
    sesiones_->setMinimumWidth(340);
    mensaje_ = new edt(this);
    mensaje_->setObjectName("edtmensaje");
    mensaje_->setFixedHeight(90);
    enviar_ = new btn(this, QStringLiteral("&Enviar Orden"));
    enviar_->setObjectName("btnenviar");
    enviar_->setFixedSize(120, 32);
    connect(enviar_, &QPushButton::clicked, this, &frm_orden_cierre_sistema::enviar);

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(14, 14, 14, 12);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    rejilla->addWidget(new etiqueta(this, QString::fromUtf8("Seleccione Estación ")), 0, 0);
    rejilla->addWidget(sesiones_, 0, 1);
    rejilla->addWidget(new etiqueta(this, QStringLiteral("Mensaje ")), 1, 0, Qt::AlignTop);
    rejilla->addWidget(mensaje_, 1, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(enviar_);
    rejilla->addLayout(pie, 2, 0, 1, 2);
}

bool frm_orden_cierre_sistema::iniciar(const QVariantList&) {
    // The open sessions of the other users, also those left open by runs
    // that ended without closing them.
    const QString yo = app().id_usuario();
    const Cursor c = Datos::Seguridad().estaciones_sesiones_activas();
    for (int i = 0; i < c.filas(); ++i) {
        if (c.texto(i, "Id_User") == yo) continue;
        sesiones_->agregar(c.texto(i, "Descripcion") + " - " + c.texto(i, "NomUser"),
                           c.texto(i, "Id_Sesion") + "|" + c.texto(i, "Id_Estacion"));
    }
    sesiones_->setCurrentIndex(-1);
    return true;
}

void frm_orden_cierre_sistema::enviar() {
    const QString elegida = sesiones_->valor();
    if (elegida.isEmpty()) return decir(QString::fromUtf8("Seleccione Estación"));
    const QString mensaje = mensaje_->valor().trimmed();
    if (mensaje.isEmpty()) return decir(QStringLiteral("Ingrese mensaje a replicar como aviso de pagado"));

    auto& c = app();
    Datos::Seguridad seguridad;
    const QString sesion = elegida.section('|', 0, 0).trimmed();
    const auto destino = seguridad.cargar<Entidades::seg_sesiones>(sesion);
    Entidades::seg_ordencierre o;
    o.Id_Orden() = c.oSistema->generar_indice(QStringLiteral("SEG09"));
    o.Id_Sesion() = c.id_sesion();
    o.Id_User() = c.id_usuario();
    o.Id_Estacion() = c.id_estacion();
    o.Id_Sesion_Cerrar() = destino.Id_Sesion().t();
    o.Id_Estacion_Cerrar() = destino.Id_Estacion().t();
    o.Id_User_Cerrar() = destino.Id_User().t();
    o.Mensaje_Cierre() = mensaje;
    o.Vigente() = 1;
    o.Estado() = 1;
    if (seguridad.ordencierre_insertar(o) <= 0) return;
    c.oSistema->bitacora(QStringLiteral("0006"), QString::fromUtf8("La sesión: ") + sesion + " Orden: " + o.Id_Orden().t());
    decir(QStringLiteral("Orden de cierre enviada"));
    cerrar();
}
