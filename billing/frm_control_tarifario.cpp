/*
 * Maintains tariffs on three levels: the schedule of a branch, its tariff details and the
 * consumption blocks of each detail. In the control window each choice feeds the next level:
 * branch to schedules, schedule to details, current detail to blocks, and an empty key gives an
 * empty grid without a query. The two dialogs take the key of the parent as their first argument,
 * refuse to go on without it and write it into new rows in completar. The block dialog also checks
 * its range against the highest one already stored.
 */
#include "billing/frm_control_tarifario.h"

#include <QGroupBox>
#include <functional>

#include "datos/billing/datos_facturacion.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The samples are the first branch, schedule and detail of the demonstration data.
ventanas::Registro<frm_control_tarifario> registro_control("frm_control_tarifario", ventanas::Modo::NoModal,
                                                           {QStringLiteral("S01")});
// The two samples stand in the order leer_argumentos reads them: first the schedule, then the
// detail to edit.
ventanas::Registro<frm_detalle_tarifario_datos> registro_detalle("frm_detalle_tarifario_datos", ventanas::Modo::Modal,
                                                                 {QStringLiteral("0000000001"), QStringLiteral("0000000001")});
ventanas::Registro<frm_bloque_detalle_tarifa> registro_bloque("frm_bloque_detalle_tarifa", ventanas::Modo::Modal,
                                                              {QStringLiteral("0000000001")});

const QList<columna_grilla> kColumnasDetalle = {
    {"Desc_Tarifa", QString::fromUtf8("Descripción de Tarifa"), 200},
    {"Cargo_Fijo", "Cargo Fijo", 100, false, 6},
    {"Vma", "Precio V.M.A.", 100, false, 6},
    {"factor_vma", "Factor V.M.A.", 100, false, 6},
    {"Porc_desgue", "Porc. Alcantarillado", 140, false, 2},
    {"mtAsigna", "Metraje asignar sin medida", 185, false, 3},
};

// The block dialog ties its boxes to these same four columns, so a renamed column has to change in
// both places.
const QList<columna_grilla> kColumnasBloque = {
    {"Rango_Inicio", "Desde", 110, false, 3},
    {"Rango_Fin", "Hasta", 110, false, 3},
    {"Agua_Potable", "Servicio Agua", 150, false, 6},
    {"Saneamiento", "Servicio Alcantarillado", 150, false, 6},
};

// A framed group of label-and-box rows under a caption.
QGroupBox* grupo(QWidget* ventana, const QString& titulo, const std::function<void(formulario&)>& filas) {
    // The window owns the group as its parent. The formulario lives only during this call, so the
    // callback must not keep the reference it receives.
    auto* g = new QGroupBox(titulo, ventana);
    formulario f(g);
    filas(f);
    return g;
}

}  // namespace

// ---------------------------------------------------------------- frm_control_tarifario

frm_control_tarifario::frm_control_tarifario() {
    setWindowTitle(QStringLiteral("Control de Tarifarios"));
    formulario& f = forma();
    cmbsucursal = f.fila("Seleccione Sucursal", new cntrs_especificos::cmbsucursales(this));
    cmbsucursal->setObjectName(QStringLiteral("cmbsucursal"));
    cmbtarifario = f.fila("Seleccione Tarifario", f.control<cmb>("cmbtarifario"));
    // Locked until elegir_sucursal has a branch whose schedules can be offered.
    cmbtarifario->setEnabled(false);

    // The loader looks up the schedule each time it runs, so a reload follows the combo; with no
    // schedule chosen it returns an empty cursor and leaves the database alone.
    detalles_ = agregar_lineas("grddetalle", kColumnasDetalle, "fac_tarifarios_detalle", "Id_Registro", [this] {
        return tarifario().isEmpty() ? Cursor() : Datos::Facturacion().detalle_control_tarifario(tarifario());
    }, QSize(860, 180));
    grddetalle = detalles_->grilla();
    btnagregar = f.boton("btnagregar", QStringLiteral("&Agregar"));
    btneditar = f.boton("btneditar", QStringLiteral("&Editar"));
    auto* nota = f.rotulo("lblnota");
    nota->setText(QStringLiteral("* Montos mostrado no incluyen el IGV"));
    f.pie({btnagregar, btneditar}, {nota});

    btnagregarbloque = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar bloque tarifario"));
    btnagregarbloque->setObjectName(QStringLiteral("btnagregarbloque"));
    btneliminarbloque = new btnimg(this, QStringLiteral("cancelar.png"), QStringLiteral("Eliminar bloque tarifario"));
    btneliminarbloque->setObjectName(QStringLiteral("btneliminarbloque"));
    for (btnimg* b : {btnagregarbloque, btneliminarbloque}) b->setFixedSize(32, 32);
    // Works like the details above, one level down: the key is that of the current detail, so the
    // blocks must be loaded after the details.
    bloques_ = agregar_lineas("grdbloques", kColumnasBloque, "fac_tarifarios_detalle_bloque", "Id_Registro", [this] {
        return detalle_actual().isEmpty() ? Cursor() : Datos::Facturacion().bloque_detalle_tarifa(detalle_actual());
    }, QSize(560, 150), {btnagregarbloque, btneliminarbloque});
    grdbloques = bloques_->grilla();
    bloques_->sin_linea_actual();
    f.ancho_controles(420);

    connect(cmbsucursal, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_control_tarifario::elegir_sucursal);
    // QComboBox::activated fires only for a choice by the user. Code that sets the index, as
    // elegir_sucursal does, must call cargar_detalles itself.
    connect(cmbtarifario, qOverload<int>(&QComboBox::activated), this, [this](int) { cargar_detalles(); });
    // Each detail has its own blocks, so choosing another one reloads the lower grid; without this
    // it would go on showing the blocks of the former detail.
    connect(detalles_, &lineas_documento::elegida, this, [this](int) { cargar_bloques(); });
    connect(btnagregar, &QPushButton::clicked, this, &frm_control_tarifario::agregar_detalle);
    connect(btneditar, &QPushButton::clicked, this, &frm_control_tarifario::editar_detalle);
    connect(btnagregarbloque, &QPushButton::clicked, this, &frm_control_tarifario::agregar_bloque);
    connect(btneliminarbloque, &QPushButton::clicked, this, &frm_control_tarifario::eliminar_bloque);
}

bool frm_control_tarifario::iniciar(const QVariantList& argumentos) {
    // The menu opens the window with nothing chosen; the rendering tool's
    // sample names a branch, chosen as the operator would.
    if (const QString sucursal = texto_argumento(argumentos.value(0)); !sucursal.isEmpty() && cmbsucursal->poner_valor(sucursal))
        cmbsucursal->ejecutar_eleccion();
    // A missing or unknown branch is not an error: the window opens with nothing chosen.
    return true;
}

void frm_control_tarifario::elegir_sucursal(const QString& sucursal) {
    cmbtarifario->clear();
    cmbtarifario->setCurrentIndex(-1);
    cmbtarifario->setEnabled(!sucursal.trimmed().isEmpty());
    // No schedule is chosen at this point, so this load clears the details of the former branch.
    // It stands before the early return, so that an emptied branch clears them too.
    cargar_detalles();
    if (sucursal.trimmed().isEmpty()) return;
    const Cursor c = Datos::Facturacion().tarifario_listado();
    for (int i = 0; i < c.filas(); ++i) {
        // The listing brings the schedules of all branches, so they are filtered here: first by
        // branch, with padding trimmed on both sides, then by Estado 1.
        if (c.texto(i, QStringLiteral("Id_Sucursal")).trimmed() != sucursal.trimmed()) continue;
        if (c.valor(i, QStringLiteral("Estado")).entero() != 1) continue;
        cmbtarifario->agregar(c.texto(i, QStringLiteral("Desc_Larga")).trimmed(), c.texto(i, QStringLiteral("Id_Tarifario")).trimmed());
    }
    // A QComboBox selects the first item added to an empty list by itself. Resetting the index
    // makes the user choose when there are several schedules.
    cmbtarifario->setCurrentIndex(-1);
    // A single active schedule leaves nothing to choose: it is selected, locked and its details
    // are loaded at once. With two, both are offered, none is selected and the detail grid stays
    // empty until the user picks one.
    if (cmbtarifario->count() == 1) {
        cmbtarifario->setCurrentIndex(0);
        cmbtarifario->setEnabled(false);
        cargar_detalles();
    }
}

QString frm_control_tarifario::tarifario() const { return cmbtarifario->valor().trimmed(); }
// Empty when no detail is listed; the block loader and the block actions take that as having no
// parent and do nothing.
QString frm_control_tarifario::detalle_actual() const { return detalles_->clave_actual(); }
QString frm_control_tarifario::bloque_actual() const { return bloques_->clave_actual(); }

void frm_control_tarifario::agregar_detalle() {
    // Only the schedule is passed. The dialog finds its second argument empty and so starts a new
    // detail.
    if (!tarifario().isEmpty()) abrir_linea(detalles_, QStringLiteral("frm_detalle_tarifario_datos"), {tarifario()});
}

void frm_control_tarifario::editar_detalle() {
    // With no detail listed the dialog takes a new one.
    if (!tarifario().isEmpty())
        abrir_linea(detalles_, QStringLiteral("frm_detalle_tarifario_datos"), {tarifario(), detalle_actual()});
}

void frm_control_tarifario::agregar_bloque() {
    // The dialog receives the detail and not the schedule, because a block belongs to one detail.
    if (!detalle_actual().isEmpty()) abrir_linea(bloques_, QStringLiteral("frm_bloque_detalle_tarifa"), {detalle_actual()});
}

void frm_control_tarifario::eliminar_bloque() {
    // Stops before any question is put when there is no detail or the run context has no oSistema.
    if (detalle_actual().isEmpty() || !app().oSistema) return;
    // The blocks are read again only if quitar_actual reports success; otherwise the grid stays as
    // it is.
    if (bloques_->quitar_actual(QStringLiteral("Seguro de eliminar el bloque tarifario"))) cargar_bloques();
}

// ---------------------------------------------------------------- frm_detalle_tarifario_datos

frm_detalle_tarifario_datos::frm_detalle_tarifario_datos() : frm_datos("fac_tarifarios_detalle", "FAC09") {
    boton_unico(QStringLiteral("&Registrar"), "btnregistrar");
    // A retry after a refused write keeps the key the first attempt took.
    conservar_clave();
    formulario f(this);
    cnttarifa = campo(f, new cntrs_especificos::cnttarrifa(this),
                      {.rotulo = "Seleccione Tarifa", .columna = "Id_Tarifa", .requerido = "Seleccione Tarifa",
                       .nombre = "cnttarifa"});
    // A value of 0 is refused naming the field.
    const auto cero = [](txtdecimal* const* caja) { return [caja] { return (*caja)->valor() == Decimal(0); }; };
    // The check takes the address of the member and not its value. While the arguments of campo
    // are evaluated the member is not assigned yet; the pointer is followed later, when the check
    // runs, and then finds the finished box.
    txtcargofijo = campo(f, f.decimal("txtcargofijo", 2, 6),
                         {.rotulo = "Cargo Fijo Mensual", .columna = "Cargo_Fijo",
                          .requerido = "El cargo fijo mensual no puede ser 0.000000", .falta = cero(&txtcargofijo)});
    txtvma = campo(f, f.decimal("txtvma", 2, 6),
                   {.rotulo = "Tarifa Demanda Bioquímica de Oxígeno", .columna = "Vma",
                    .requerido = "El Tarifa Demanda Bioquímica de Oxígeno no puede ser 0.000000", .falta = cero(&txtvma)});
    txtfactorvma = campo(f, f.decimal("txtfactorvma", 2, 6),
                         {.rotulo = "Factor de Conversion Volumen Máximo Admisible", .columna = "factor_vma",
                          .requerido = "El Factor de Conversion Volumen Máximo Admisible no puede ser 0.000000",
                          .falta = cero(&txtfactorvma)});
    txtporcdesgue = campo(f, f.decimal("txtporcdesgue", 3, 2),
                          {.rotulo = "%  de Consumo para el Calc. de Uso de Alcantarillado", .columna = "Porc_desgue",
                           .requerido = "El %  de Consumo para el Calc. de Uso de Alcantarillado no puede ser 0.000000",
                           .falta = cero(&txtporcdesgue)});
    txtmtasigna = campo(f, f.decimal("txtmtasigna", 5, 2),
                        {.rotulo = "Cantidad de Mt3 para la asignación sin medida ", .columna = "mtAsigna",
                         .requerido = "La Cantidad de Mt3 para la asignación sin medida  no puede ser 0.000000",
                         .falta = cero(&txtmtasigna)});
    f.pie({btngrabar});
    f.ancho_controles(320);
    titulos(QStringLiteral("Registro de valores tarifarios"), QString::fromUtf8("Edición de registro de detalle tarifario"));
    mensaje_grabado(QStringLiteral("Datos del detalle del tarifario grabados / actualizados"));

    // Another tariff, or none, starts from no values.
    connect(cnttarifa, &cntrs_especificos::cnttarrifa::buscado, this, &frm_detalle_tarifario_datos::valores_a_cero);
}

bool frm_detalle_tarifario_datos::leer_argumentos(const QVariantList& a, QString& clave) {
    // The schedule is mandatory, since completar writes it into a new detail; without it the
    // dialog refuses the arguments.
    tarifario_ = texto_argumento(a.value(0));
    if (tarifario_.isEmpty()) return false;
    // QList::value gives an invalid variant past the end, so a missing second argument needs no
    // test of its own. An empty key stands for a new detail, any other for the one to edit.
    clave = texto_argumento(a.value(1));
    return true;
}

void frm_detalle_tarifario_datos::valores_a_cero() {
    // Zero is the value the checks in the constructor refuse, so after a change of tariff all five
    // amounts have to be entered again and none of the former tariff's can be saved by oversight.
    for (txtdecimal* t : {txtcargofijo, txtvma, txtfactorvma, txtporcdesgue, txtmtasigna}) t->poner_valor(Decimal(0));
}

void frm_detalle_tarifario_datos::completar() {
    // An existing detail stays in its own schedule.
    if (accion == "N") registro<Entidades::fac_tarifarios_detalle>().Id_Tarifario() = tarifario_;
}

// ---------------------------------------------------------------- frm_bloque_detalle_tarifa

frm_bloque_detalle_tarifa::frm_bloque_detalle_tarifa() : frm_datos("fac_tarifarios_detalle_bloque", "FAC12") {
    boton_unico(QStringLiteral("&Registrar"), "btnregistrar");
    // Both titles are the same, because this dialog never opens an existing block.
    titulos(QStringLiteral("Registro de nuevo rango"), QStringLiteral("Registro de nuevo rango"));
    mensaje_grabado(QStringLiteral("Registro de bloque tarifario grabado"));
    formulario f(this);
    // grupo runs the callback before it returns, so the boxes are assigned by the time the
    // constructor ends and validar can use them.
    f.fila_entera(grupo(this, QStringLiteral("Rango de Consumo"), [this](formulario& g) {
        txtdesde = campo(g, g.decimal("txtdesde", 4, 3), {.rotulo = "Desde", .columna = "Rango_Inicio"});
        txthasta = campo(g, g.decimal("txthasta", 4, 3), {.rotulo = "Hasta", .columna = "Rango_Fin"});
    }));
    f.fila_entera(grupo(this, QStringLiteral("Costos de Servicios"), [this](formulario& g) {
        txtagua = campo(g, g.decimal("txtagua", 4, 6), {.rotulo = "Costo Afecto del Mt3 Consumo Agua", .columna = "Agua_Potable"});
        txtsaneamiento = campo(g, g.decimal("txtsaneamiento", 4, 6),
                               {.rotulo = "Costo Afecto del Mt3 Alacantarillado", .columna = "Saneamiento"});
    }));
    f.pie({btngrabar});
}

bool frm_bloque_detalle_tarifa::leer_argumentos(const QVariantList& a, QString& clave) {
    detalle_ = texto_argumento(a.value(0));
    clave.clear();  // blocks are only created here
    return !detalle_.isEmpty();
}

bool frm_bloque_detalle_tarifa::validar() {
    // The first cell of the first row is taken as the point up to which the detail's stored blocks
    // reach; a new block may not start below it.
    const Cursor c = Datos::Facturacion().mayor_rango_bloques(detalle_);
    // A read that failed counts as no block: the insert checks the start again under the detail's lock.
    const Decimal mayor = c.filas() > 0 ? c.valor(0, 0).numero() : Decimal(0);
    const Decimal desde = txtdesde->valor(), hasta = txthasta->valor();
    // All the conditions are worked out here at once, and their order decides which message comes
    // first. With 20 as the highest stored value, 0 to 0 fails the first rule, 30 to 25 the second
    // and 10 to 30 the third, while 20 to 30 passes: a block may start exactly where the last one
    // ended. For a first block the limit is 0, so 0 to 10 is accepted.
    const struct {
        bool falla;
        txtdecimal* caja;
        const char* mensaje;
    } reglas[] = {
        {desde + hasta == Decimal(0), txtdesde, "El rango no es valido"},
        {hasta < desde, txthasta, "Error en el rango"},
        {desde < mayor, txtdesde, "Error de ingreso de inicio de rango"},
        {txtagua->valor() == Decimal(0), txtagua, "Ingrese Costo Afecto del Mt3 Consumo Agua"},
        {txtsaneamiento->valor() == Decimal(0), txtsaneamiento, "Costo Afecto del Mt3 Alacantarillado"},
    };
    // Stops at the first broken rule, so the user gets one message at a time with the cursor
    // already in the box to correct.
    for (const auto& r : reglas) {
        if (r.falla) {
            decir(QString::fromUtf8(r.mensaje));
            r.caja->setFocus();
            return false;
        }
    }
    return true;
}

// Needs no test of accion, unlike the detail dialog: the key is always cleared, so each record
// here is new and must be tied to its detail.
void frm_bloque_detalle_tarifa::completar() { registro<Entidades::fac_tarifarios_detalle_bloque>().Id_Detalle() = detalle_; }

