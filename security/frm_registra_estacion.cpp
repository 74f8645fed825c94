#include "security/frm_registra_estacion.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "security/datos_seguridad.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_registra_estacion> registro("frm_registra_estacion");

}  // namespace

QString frm_registra_estacion::registrar_estacion() {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_registra_estacion"));
    return r.typeId() == QMetaType::QString ? r.toString() : QStringLiteral("X");
}

frm_registra_estacion::frm_registra_estacion() {
    setWindowTitle(QString::fromUtf8("Registro de Estación en el Sistema"));

    nombre_ = txt_solo_lectura(this, "txtnombre");
    descripcion_ = new txt(this);
    descripcion_->setObjectName("txtdescripcion");
    descripcion_->setMaxLength(50);
    responsable_ = new txt(this);
    responsable_->setObjectName("txtresponsable");
    responsable_->setMaxLength(90);
    anotacion_ = new edt(this);
    anotacion_->setObjectName("edtanotacion");
    anotacion_->setFixedHeight(70);
    codigo_ = txt_solo_lectura(this, "txtcodigo");
    codigo_->setMaxLength(30);
    fecha_ = txt_solo_lectura(this, "txtfecha");
    fecha_->setFixedWidth(100);
    registrar_ = new btn(this, QStringLiteral("&Registrar"));
    registrar_->setObjectName("btnregistrar");
    registrar_->setFixedSize(110, 32);
    connect(registrar_, &QPushButton::clicked, this, &frm_registra_estacion::registrar);

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(14, 14, 14, 12);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(8);
    filas_formulario filas(rejilla, this);
    filas.poner("Nombre de Estación", nombre_);
    filas.poner("Descripción Estación", descripcion_);
    filas.poner("Nombre Responsable", responsable_);
    filas.poner("Anotación ", anotacion_, Qt::AlignTop);
    filas.poner("Código de Identificación", codigo_);
    auto* pie = new QHBoxLayout;
    pie->addWidget(fecha_);
    pie->addStretch();
    pie->addWidget(registrar_);
    rejilla->addWidget(new etiqueta(this, QStringLiteral("Fecha de Registro")), filas.fila(), 0);
    rejilla->addLayout(pie, filas.fila(), 1);
    rejilla->setColumnMinimumWidth(1, 330);
}

bool frm_registra_estacion::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    const auto& s = *app().oSistema;
    nombre_->setText(s.obtener_nombre_maquina());
    codigo_->setText(s.obtener_serie_discoduro());
    fecha_->setText(QDate::currentDate().toString(QString::fromLatin1(kFormatoFecha)));
    descripcion_->setFocus();
    return true;
}

void frm_registra_estacion::registrar() {
    const QString descripcion = descripcion_->text().trimmed();
    const QString responsable = responsable_->text().trimmed();
    const QString anotacion = anotacion_->valor().trimmed();
    if (descripcion.isEmpty()) return decir(QString::fromUtf8("Ingrese descripción para la estacion"));
    if (responsable.isEmpty()) return decir(QStringLiteral("Ingrese el Nombre del Responsable"));
    if (anotacion.isEmpty()) return decir(QString::fromUtf8("Ingrese anotación"));

    Entidades::seg_estaciones e;
    e.Id_Estacion() = app().oSistema->generar_indice(QStringLiteral("SEG03"));
    e.Descripcion() = descripcion;
    e.serial_hdd() = codigo_->text();
    e.FecRegistro() = QDate::currentDate();
    e.Anota_Registrador() = anotacion;
    e.Nombre_Responsable() = responsable;
    e.Estado() = 1;
    if (Datos::Seguridad().estacion_insertar(e) <= 0) return;
    decir(QString::fromUtf8("Estación registrada para su uso en el sistema"));
    retorno = e.Id_Estacion().t();
    cerrar();
}
