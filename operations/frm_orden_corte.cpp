/*
 * Shows a service-cut order with two sets of lines, its crew and its properties, and offers the
 * chooser for crew members. iniciar() loads the order and keeps its key in orden_ and the cut
 * work's key in trabajo_; the loaders and the insertions read these later, so they have to be set
 * before any line is loaded or added. Adding follows one path: choose, refuse a duplicate, build
 * the line with a new key, insert, reload. Line changes go to the database at once, and the grids
 * are then read again.
 */
#include "operations/frm_orden_corte.h"

#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "core/valor.h"
#include "datos/operations/datos_operaciones.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The sample is the demonstration's service-cut order.
ventanas::Registro<frm_detalle_orden_corte> registro_orden("frm_detalle_orden_corte", ventanas::Modo::Modal,
                                                           {QStringLiteral("0000000002")});
// agregar_operador() opens the chooser by this name, so the two texts have to agree.
ventanas::Registro<frm_seleccion_personal_corte> registro_personal("frm_seleccion_personal_corte");

// The state in which an order's lines may change.
constexpr const char* kRegistrada = "R";

// Gives an empty text when there is no current branch, instead of reading through a null pointer.
QString sucursal_de_ingreso() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

// The code selects the series of the key: "OPE07" for crew lines and "OPE08" for property lines.
// Without the system object the result is the fixed text "X".
QString nueva_clave(const char* codigo) {
    return app().oSistema ? app().oSistema->generar_indice(QString::fromLatin1(codigo)) : QStringLiteral("X");
}

// The window is the Qt parent and deletes the button. The object name is set for lookup, and the
// fixed size keeps the four line buttons alike.
btn* boton_linea(QWidget* ventana, const char* nombre, const QString& texto) {
    auto* b = new btn(ventana, texto);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(110, 36);
    return b;
}

}  // namespace

// ---------------------------------------------------------------- the order

frm_detalle_orden_corte::frm_detalle_orden_corte() {
    setWindowTitle(QStringLiteral("Datos de la Orden de Trabajo"));
    cabecera("ope_ordentrabajo");
    formulario& f = forma();
    // The type and the work are not bound to a column of the order; iniciar() looks their texts up
    // in other tables.
    TxtTipoOrden = f.fila("Tipo de Orden", f.solo_lectura("TxtTipoOrden"));
    TxtIdOrden = campo(f.solo_lectura("TxtIdOrden"), {.rotulo = "Id. Orden", .columna = "Id_Orden", .solo_mostrar = true});
    TxtIdOrden->setFixedWidth(110);
    f.fila_seguida("Id. Orden", {TxtIdOrden});
    TxtTrabajo = f.fila("Trabajo", f.solo_lectura("TxtTrabajo"));

    auto* aviso = f.rotulo("LblJefe");
    aviso->setText(QStringLiteral("Doble click para asignar Jefe de Cuadrilla"));
    f.fila_entera(aviso);
    BtnAgregarOperador = boton_linea(this, "BtnAgregarOperador", QStringLiteral("Agregar Operador"));
    BtnEliminarOperador = boton_linea(this, "BtnEliminarOperador", QStringLiteral("Eliminar Operador"));
    // The loader captures this and not the key, so it reads orden_ at the moment of loading.
    // Id_Registro identifies a line and is not among the visible columns.
    personal = agregar_lineas("GrdPersonal",
                              {{"Id_Personal", QString::fromUtf8("Código Trabajador"), 110},
                               {"ApeNom", QStringLiteral("Apellidos y Nombre"), 300},
                               {"Cargo", QStringLiteral("Cargo"), 220},
                               {"Jf_Cuadrilla", QStringLiteral("Jf."), 40, true}},
                              "ope_ordentrabajo_personal", "Id_Registro",
                              [this] { return Datos::Operaciones().ot_personal_x_orden(orden_); }, QSize(700, 150),
                              {BtnAgregarOperador, BtnEliminarOperador});
    // The deletion gets the key of the line, and quitar_actual() is the call that puts it to use.
    personal->poner_eliminacion([](const QString& registro) { return Datos::Operaciones().otpers_eliminar(registro); });

    BtnAgregarPredio = boton_linea(this, "BtnAgregarPredio", QStringLiteral("Agregar Predio"));
    BtnEliminarPredio = boton_linea(this, "BtnEliminarPredio", QStringLiteral("Eliminar Predio"));
    // Same arrangement as the crew, with its own query, deletion and buttons.
    predios = agregar_lineas("GrdPredios",
                             {{"Id_Predio", QStringLiteral("Id. Predio"), 90},
                              {"Id_Suministro", QStringLiteral("Id. Suministro"), 90},
                              {"Titular", QStringLiteral("Titular"), 220},
                              {"Distrito", QStringLiteral("Distrito"), 120},
                              {"Sector", QStringLiteral("Sector "), 110},
                              {"Zona", QStringLiteral("Zona "), 110},
                              {"Via", QStringLiteral("Via"), 160},
                              {"Numeracion", QStringLiteral("Num."), 50}},
                             "ope_ordentrabajo_trabajos", "Id_Registro",
                             [this] { return Datos::Operaciones().ot_predios_orden_corte_servicio(orden_); },
                             QSize(960, 200), {BtnAgregarPredio, BtnEliminarPredio});
    predios->poner_eliminacion(
        [](const QString& registro) { return Datos::Operaciones().ot_trabajos_orden_eliminar(registro); });

    connect(personal->grilla(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) asignar_jefe(i.row());
    });
    connect(BtnAgregarOperador, &QPushButton::clicked, this, &frm_detalle_orden_corte::agregar_operador);
    connect(BtnEliminarOperador, &QPushButton::clicked, this, &frm_detalle_orden_corte::eliminar_operador);
    connect(BtnAgregarPredio, &QPushButton::clicked, this, &frm_detalle_orden_corte::agregar_predio);
    connect(BtnEliminarPredio, &QPushButton::clicked, this, &frm_detalle_orden_corte::eliminar_predio);
}

// Returns false without an order key or when the order cannot be loaded; nothing has been shown by
// then.
bool frm_detalle_orden_corte::iniciar(const QVariantList& argumentos) {
    orden_ = texto_argumento(argumentos.value(0));
    if (orden_.isEmpty()) return false;
    Datos::Operaciones datos;
    const auto o = datos.cargar<Entidades::ope_ordentrabajo>(orden_);
    if (!o.Valido) return false;
    mostrar_cabecera(o);
    // The order's Origen_Orden is the key into the table of order types, whose description is what
    // the user sees.
    TxtTipoOrden->setText(datos.cargar<Entidades::ope_tipo_ots>(o.Origen_Orden().t().trimmed()).Descripcion().t().trimmed());
    // Without the cut work the window still opens; its text stays empty and
    // no property line can be added.
    const QString parametro = app().oSet ? app().oSet->valor(QStringLiteral("OPE02")).t().trimmed() : QString();
    const auto w = datos.cargar<Entidades::ope_trabajos>(parametro);
    // Kept in a member because agregar_predio() needs it for each new line and refuses to go on
    // when it is empty.
    trabajo_ = w.Valido ? w.Id_Trabajo().t().trimmed() : QString();
    TxtTrabajo->setText(w.Valido ? w.Desc_Larga().t().trimmed() : QString());
    const bool abierta = o.Estado().t().trimmed() == QLatin1String(kRegistrada);
    // The four buttons follow the state of the order at opening: enabled for "R", disabled for any
    // other state.
    for (btn* b : {BtnAgregarOperador, BtnEliminarOperador, BtnAgregarPredio, BtnEliminarPredio}) b->setEnabled(abierta);
    // Both grids are loaded last, since their queries use the orden_ set at the top.
    personal->cargar();
    predios->cargar();
    return true;
}

// Looks through the lines the grid holds and not the database. The cell is trimmed before the
// comparison but the searched value is not, so callers pass it without blanks.
bool frm_detalle_orden_corte::en_lineas(const lineas_documento* l, const char* columna, const QString& valor) {
    for (int i = 0; i < l->filas(); ++i)
        if (l->valor(i, QString::fromLatin1(columna)).t().trimmed() == valor) return true;
    return false;
}

void frm_detalle_orden_corte::asignar_jefe(int fila) {
    // A row outside the present lines is ignored, so the reads below have a valid index.
    if (fila < 0 || fila >= personal->filas()) return;
    const QString nombre = personal->valor(fila, QStringLiteral("ApeNom")).t().trimmed();
    const QString pregunta = QStringLiteral("Se va asignar a jefe de cuadrilla a: ") + nombre;
    // Any answer other than "S" leaves the crew as it is, and so does the lack of a system object
    // to ask with.
    if (!app().oSistema || app().oSistema->mensaje(pregunta, QStringLiteral("P")) != "S") return;
    const QString linea = personal->clave(fila);
    // Reloaded just when the update reports success, so the marks in the "Jf." column come from
    // the database.
    if (Datos::Operaciones().ot_asignar_jefe_cuadrilla(linea) > 0) personal->cargar(linea);
}

void frm_detalle_orden_corte::agregar_operador() {
    const auto persona = ventanas::abrir_clave(QStringLiteral("frm_seleccion_personal_corte"));
    // The chooser was closed without a choice.
    if (!persona) return;
    // Checked before nueva_clave(), so a person already in the crew does not use up a key.
    if (en_lineas(personal, "Id_Personal", *persona)) {
        decir(QStringLiteral("La persona seleccionada ya esta registrado en esta orden"));
        return;
    }
    Entidades::ope_ordentrabajo_personal linea;
    linea.Id_Registro() = nueva_clave("OPE07");
    linea.Id_Orden() = orden_;
    linea.Id_RegTrabOrd() = QString();
    linea.Id_Personal() = *persona;
    // A new member joins without the leader mark; asignar_jefe() is the step that gives it.
    linea.Jf_Cuadrilla() = 0;
    // Zero or less means no line was stored, and the grid then stays as it was.
    if (Datos::Operaciones().otpers_insertar(linea) > 0) personal->cargar(linea.Id_Registro().t());
}

void frm_detalle_orden_corte::eliminar_operador() {
    const int fila = personal->fila_actual();
    if (fila < 0) return;
    // Read before the removal, because the question names the person and the line is gone
    // afterwards.
    const QString nombre = personal->valor(fila, QStringLiteral("ApeNom")).t().trimmed();
    // Covers both the question and the removal. On false neither the message nor the reload
    // follows.
    if (!personal->quitar_actual(QStringLiteral("¿Seguro de quitar a: ") + nombre + " de la Orden de Trabajo Actual")) return;
    decir(QStringLiteral("Operario eliminado de la orden de trabajo"));
    personal->cargar();
}

void frm_detalle_orden_corte::agregar_predio() {
    // A property line without its work would be stored broken.
    if (trabajo_.isEmpty()) {
        decir(QString::fromUtf8("No se ha definido el trabajo de corte (parámetro OPE02)"));
        return;
    }
    const auto suministro = ventanas::abrir_clave(QStringLiteral("frm_selecciona_predio_orden_corte"));
    if (!suministro) return;
    // Duplicates are judged by supply, although the stored line holds the property. Two supplies
    // of one property therefore count as different here.
    if (en_lineas(predios, "Id_Suministro", *suministro)) {
        decir(QStringLiteral("El suministro ya esta registrado en esta orden de trabajo"));
        return;
    }
    // The chooser returns a supply key, but the line needs a property key, so the supply is loaded
    // to get it. Without a valid supply nothing is added.
    const auto s = Datos::Operaciones().cargar<Entidades::gen_suministros>(*suministro);
    if (!s.Valido) return;
    Entidades::ope_ordentrabajo_trabajos linea;
    linea.Id_Registro() = nueva_clave("OPE08");
    linea.Id_Orden() = orden_;
    linea.Id_Trabajo() = trabajo_;
    // The line starts with empty dates and zero hours, as the order gives no start or end for the
    // work yet.
    linea.FecInicio() = kFechaVacia;
    linea.HorInicio() = 0;
    linea.FecFinal() = kFechaVacia;
    linea.HorFin() = 0;
    linea.Id_Predio() = s.Id_Predio().t().trimmed();
    if (Datos::Operaciones().ot_trabajos_orden_insertar(linea) > 0) predios->cargar(linea.Id_Registro().t());
}

void frm_detalle_orden_corte::eliminar_predio() {
    // The question names no property, so no row has to be read first as eliminar_operador() does.
    if (!predios->quitar_actual(QStringLiteral("¿Seguro de quitar el predio de la Orden de Trabajo Actual"))) return;
    decir(QStringLiteral("Predio eliminado de la Orden de Trabajo"));
    predios->cargar();
}

// ---------------------------------------------------------------- the crew chooser

frm_seleccion_personal_corte::frm_seleccion_personal_corte() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QStringLiteral("Seleccionar Personal"));
    // The function ignores its text argument: the rows depend on the current branch alone, which
    // is read at each call. The key Id_Personal is what agregar_operador() receives, and it has no
    // column in the grid.
    poner_fuente([](const QString&) { return Datos::Operaciones().personal_corte_sucursal(sucursal_de_ingreso()); },
                 QStringLiteral("Id_Personal"),
                 QList<columna_grilla>{{"ApeNom", QStringLiteral("Apellidos y Nombres"), 300},
                                       {"Cargo", QStringLiteral("Cargo Actual"), 200}});
    // A miss and an emptied box both go back to the first row.
    poner_localizador(QStringLiteral("ApeNom"), {.al_fallar = Localizar::Fallo::Primera});
    BtnSeleccionar = new btn(this, QStringLiteral("&Seleccionar"));
    BtnSeleccionar->setObjectName(QStringLiteral("BtnSeleccionar"));
    BtnSeleccionar->setFixedSize(110, 32);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(BtnSeleccionar);
    capa()->addLayout(pie);
    // The button runs the base class's own elegir(), so this window adds no selection logic.
    connect(BtnSeleccionar, &QPushButton::clicked, this, &frm_seleccion::elegir);
}
