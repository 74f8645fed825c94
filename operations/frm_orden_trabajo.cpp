/*
 * Lists the work orders of the login branch, opens the follow-up windows of the current row, and
 * writes new orders through a dialog. The dialog starts from values filled in by preparar, hears
 * of a chosen type through tipo_elegido, checks the date in validar, and lets completar set the
 * record's values that the user never types. The branch filter of the list and the branch stored
 * in a new order come from the same helper, so the two agree.
 */
#include "operations/frm_orden_trabajo.h"

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/reloj.h"
#include "core/sistema.h"
#include "core/valor.h"
#include "datos/operations/datos_operaciones.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The windows find each other by these texts: the list hands "frm_orden_trabajo" to its base as a
// string, so a name changed in one place still compiles but no longer matches.
ventanas::Registro<listado_orden_trabajo> registro_listado("listado_orden_trabajo", ventanas::Modo::NoModal);
ventanas::Registro<frm_orden_trabajo> registro_orden("frm_orden_trabajo");
ventanas::Registro<frm_buscar_tipo_ot> registro_tipo("frm_buscar_tipo_ot");

// The order type whose orders get a crew and property lines.
constexpr const char* kCorteServicio = "CTR";

// Without a login branch the result is an empty string, which goes on as it is to the list query
// and to Suc_Atencion.
QString sucursal_de_ingreso() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

// The list receives this as a function, so the branch is looked up at each call and not fixed when
// the window is built.
Cursor ordenes_de_la_sucursal() { return Datos::Operaciones().listado_ots_x_sucursal(sucursal_de_ingreso()); }

// The active types, by description, each with its code trimmed.
Cursor tipos_activos(const QString&) {
    // The string a chooser hands to its source is ignored here, so the result is the same whatever
    // is passed.
    const Cursor todos = Datos::Operaciones().tipoorden_listado();
    Cursor r(todos.nombre());
    r.columnas() = {{QStringLiteral("Id_Origen")}, {QStringLiteral("Descripcion")}};
    for (int i = 0; i < todos.filas(); ++i) {
        // A type whose Estado is anything but 1 is left out, so it cannot be chosen for a new
        // order.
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
    // Saved orders are not edited from this list, so the button inherited from the base is hidden
    // and the two below lead to the follow-up work.
    btneditar->hide();
    BtnTrabajos = agregar_boton("BtnTrabajos", QStringLiteral("&Trabajos de la Orden"));
    BtnVehiculos = agregar_boton("BtnVehiculos", QStringLiteral("&Asignar Vehiculos"));
    connect(BtnTrabajos, &QPushButton::clicked, this, &listado_orden_trabajo::trabajos_orden);
    connect(BtnVehiculos, &QPushButton::clicked, this, &listado_orden_trabajo::asignar_vehiculos);
}

// Reads the cursor behind the grid, not the visible columns, which is why trabajos_orden can ask
// for Origen_Orden although the list does not show it. A negative row means no current row, and
// callers take the empty text as nothing selected.
QString listado_orden_trabajo::actual(const char* columna) const {
    const int fila = grilla->fila_actual();
    return fila < 0 ? QString() : grilla->cursor().texto(fila, QString::fromLatin1(columna)).trimmed();
}

void listado_orden_trabajo::trabajos_orden() {
    const QString orden = actual("Id_Orden");
    // The value arrives trimmed, so "CTR " also opens the window; with another type or no row the
    // button does nothing and gives no message.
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

// ---------------------------------------------------------------- the new order

namespace {

// A null record or a missing column gives an empty text, so generado_por can ask for staff,
// position and area without checking each one first.
QString de(const std::shared_ptr<Entidades::aabasent>& r, const char* columna) {
    return r && r->tiene(QString::fromLatin1(columna)) ? (*r)[QString::fromLatin1(columna)].t().trimmed() : QString();
}

// The staff names of the current user; the position and the area; the login name.
QString generado_por() {
    const auto& u = app().oUser;
    if (!u) return {};
    QStringList nombre;
    // Empty parts are skipped before joining, so "ANA", "" and "ROJAS" give "ANA ROJAS" with a
    // single space.
    for (const char* parte : {"Nombres", "ApePat", "ApeMat"})
        if (const QString t = de(u->anexo(QStringLiteral("oPersonal")), parte); !t.isEmpty()) nombre << t;
    return nombre.join(' ') + '\n' + de(u->anexo(QStringLiteral("oCargo")), "Desc_Larga") + " - " +
           de(u->anexo(QStringLiteral("oArea")), "Desc_Corta") + '\n' + u->Nombre_User().t().trimmed();
}

}  // namespace

frm_orden_trabajo::frm_orden_trabajo() : frm_datos("ope_ordentrabajo", "OPE06", false) {
    titulos(QStringLiteral("Nueva Orden de Trabajo"), QStringLiteral("Nueva Orden de Trabajo"));
    mensaje_grabado(QStringLiteral("Orden de Trabajo Grabada / Actualizada"));
    escribir_con(&Datos::Operaciones::ot_insertar);
    formulario f(this);
    // The branch and the author block are placed without a column: they only inform, and completar
    // stores the branch and user codes itself.
    TxtSucursal = f.fila("Sucursal", f.solo_lectura("TxtSucursal"));
    TxtFecEmision = campo(f, f.fecha("TxtFecEmision"), {.rotulo = "Fec. Emisión", .columna = "Fec_Registro"});
    EdtGenerado = f.fila("Generado por", f.nota("EdtGenerado", 58, true));
    TxtIdOrden = campo(f, f.solo_lectura("TxtIdOrden"), {.rotulo = "Id. Orden", .columna = "Id_Orden", .solo_mostrar = true});
    TxtIdOrden->setFixedWidth(110);
    CntTipoOt = campo(f, f.control<cntrs_especificos::cnttipoot>("CntTipoOt"),
                      {.rotulo = "Tipo", .columna = "Origen_Orden", .requerido = "Seleccione tipo de orden de trabajo"});
    EdtAnotacion = campo(f, f.nota("EdtAnotacion", 80), {.rotulo = "Anotación", .columna = "Anota01"});
    boton_unico(QStringLiteral("&Grabar Orden"), "BtnGrabar", 120);
    f.pie({btngrabar});
    f.ancho_controles(380);
    connect(CntTipoOt, &cntrs_especificos::cnttipoot::tipo_buscado, this, &frm_orden_trabajo::tipo_elegido);
}

bool frm_orden_trabajo::preparar() {
    // Set here whatever the window was opened with, since nothing in this dialog loads an existing
    // order.
    accion = QStringLiteral("N");
    TxtSucursal->setText(app().oSuc ? app().oSuc->Desc_Larga().t().trimmed() : QString());
    TxtFecEmision->setText(reloj::hoy().toString(QString::fromLatin1(kFormatoFecha)));
    EdtGenerado->poner_valor(generado_por());
    // The key stays blank while the user types; completar shows it once the save is under way.
    TxtIdOrden->clear();
    return true;
}

void frm_orden_trabajo::tipo_elegido() {
    const QString tipo = CntTipoOt->Id_Tipo.trimmed();
    // Both an empty code and "X", the answer for no choice, leave the cursor where it is.
    if (tipo.isEmpty() || tipo == "X") return;
    // The row is loaded only to confirm that the code exists; its other values are not used.
    if (Datos::Operaciones().cargar<Entidades::ope_tipo_ots>(tipo).Valido) EdtAnotacion->setFocus();
}

bool frm_orden_trabajo::validar() {
    // An emptied date passes: it is stored as the empty date.
    const QDate fecha = fecha_de(TxtFecEmision);
    // The comparison is by whole days on the same clock that preset the date: today and earlier
    // days pass, tomorrow is refused.
    if (fecha.isValid() && fecha > reloj::hoy()) {
        decir(QStringLiteral("No puede generar orden de trabajo a futuro"));
        TxtFecEmision->setFocus();
        return false;
    }
    return true;
}

void frm_orden_trabajo::completar() {
    auto& r = registro<Entidades::ope_ordentrabajo>();
    TxtIdOrden->setText(clave());
    // Replaces the emptied date that validar lets through, so the record does not carry a blank
    // text in a date column.
    if (r.Fec_Registro().t().trimmed().isEmpty()) r.Fec_Registro() = kFechaVacia;
    r.Suc_Atencion() = sucursal_de_ingreso();
    r.Hora_Registro() = Proc_Sistema::Sistema::horas_a_numeros(reloj::hora());
    r.UserReg() = app().id_usuario();
    r.Anota02() = QString();
    // "R" is the state in which the cut-order window accepts lines, so a new "CTR" order can get
    // its crew and properties straight away.
    r.Estado() = QStringLiteral("R");
}
