#include "operations/frm_orden_trabajo.h"

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/operations/datos_operaciones.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<listado_orden_trabajo> registro_listado("listado_orden_trabajo", ventanas::Modo::NoModal);
ventanas::Registro<frm_buscar_tipo_ot> registro_tipo("frm_buscar_tipo_ot");

// The order type whose orders get a crew and property lines.
constexpr const char* kCorteServicio = "CTR";

QString sucursal_de_ingreso() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

Cursor ordenes_de_la_sucursal() { return Datos::Operaciones().listado_ots_x_sucursal(sucursal_de_ingreso()); }

// The active types, by description, each with its code trimmed.
Cursor tipos_activos(const QString&) {
    const Cursor todos = Datos::Operaciones().tipoorden_listado();
    Cursor r(todos.nombre());
    r.columnas() = {{QStringLiteral("Id_Origen")}, {QStringLiteral("Descripcion")}};
    for (int i = 0; i < todos.filas(); ++i) {
        if (todos.valor(i, QStringLiteral("Estado")).entero() != 1) continue;
        r.filas_mut().push_back({Valor(todos.texto(i, QStringLiteral("Id_Origen")).trimmed()),
                                 Valor(todos.texto(i, QStringLiteral("Descripcion")).trimmed())});
    }
    ordenar_filas(r, QStringLiteral("Descripcion"));
    return r;
}

}  // namespace

// ---------------------------------------------------------------- the list

listado_orden_trabajo::listado_orden_trabajo()
    : frm_listado(ordenes_de_la_sucursal,
                  {{"Id_Orden", QStringLiteral("Id. Orden"), 100},
                   {"Fec_Registro", QString::fromUtf8("Fecha Creación"), 100},
                   {"Descripcion", QString::fromUtf8("Descripción"), 330},
                   {"Usuario", QStringLiteral("Usuario Creador"), 220},
                   {"Estado", QStringLiteral("Estado Actual"), 110}},
                  QStringLiteral("Id_Orden"), QStringLiteral("frm_orden_trabajo")) {
    btnnuevo->setText(QStringLiteral("&Nuevo Orden Trabajo"));
    btneditar->hide();
    BtnTrabajos = agregar_boton("BtnTrabajos", QStringLiteral("&Trabajos de la Orden"));
    BtnVehiculos = agregar_boton("BtnVehiculos", QStringLiteral("&Asignar Vehiculos"));
    connect(BtnTrabajos, &QPushButton::clicked, this, &listado_orden_trabajo::trabajos_orden);
    connect(BtnVehiculos, &QPushButton::clicked, this, &listado_orden_trabajo::asignar_vehiculos);
}

QString listado_orden_trabajo::actual(const char* columna) const {
    const int fila = grilla->fila_actual();
    return fila < 0 ? QString() : grilla->cursor().texto(fila, QString::fromLatin1(columna)).trimmed();
}

void listado_orden_trabajo::trabajos_orden() {
    const QString orden = actual("Id_Orden");
    if (orden.isEmpty() || actual("Origen_Orden") != QLatin1String(kCorteServicio)) return;
    ventanas::abrir(QStringLiteral("frm_detalle_orden_corte"), {orden});
}

void listado_orden_trabajo::asignar_vehiculos() {
    const QString orden = actual("Id_Orden");
    if (!orden.isEmpty()) ventanas::abrir(QStringLiteral("frm_vehiculos_x_orden"), {orden});
}

// ---------------------------------------------------------------- the type chooser

frm_buscar_tipo_ot::frm_buscar_tipo_ot() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Seleccione Tipo de Orden de Trabajo"));
    lista->setMinimumSize(340, 260);
    poner_fuente(tipos_activos, QStringLiteral("Id_Origen"), QStringLiteral("Descripcion"));
}

