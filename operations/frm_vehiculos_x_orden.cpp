/*
 * Keeps the vehicles of one work order and picks the vehicle and operator for a new line. The
 * order's window loads its lines by orden_, opens frm_carga_vehic for a new pair, checks it
 * against the loaded lines, inserts it and reloads. The dialog resolves a plate to vehiculo_ and a
 * staff choice to operador_, then returns both keys as one text. It saves nothing itself, so the
 * insert and its key belong to the order's window.
 */
#include "operations/frm_vehiculos_x_orden.h"

#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/operations/datos_almacen.h"
#include "datos/operations/datos_operaciones.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The sample is the first order of the demonstration data.
ventanas::Registro<frm_vehiculos_x_orden> registro_vehiculos("frm_vehiculos_x_orden", ventanas::Modo::NoModal,
                                                             {QStringLiteral("0000000001")});
ventanas::Registro<frm_carga_vehic> registro_carga("frm_carga_vehic");

// Plates are six characters; a vehicle without one carries "000000".
constexpr int kLargoPlaca = 6;

// Empty when there is no login branch; placa_dejada then refuses a vehicle that has a branch
// assigned.
QString sucursal_de_ingreso() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

// Blank parts are skipped so that no double spaces appear: "ANA", "" and "RUIZ" give "ANA RUIZ".
QString nombre_personal(const Entidades::rhs_personal& p) {
    QStringList partes;
    for (const Valor* v : {&p.Nombres(), &p.ApePat(), &p.ApeMat()})
        if (const QString t = v->t().trimmed(); !t.isEmpty()) partes << t;
    return partes.join(' ');
}

}  // namespace

// ---------------------------------------------------------------- the order's vehicles

frm_vehiculos_x_orden::frm_vehiculos_x_orden() {
    setWindowTitle(QStringLiteral("Registro de Vehiculos en Orden de Trabajo"));
    cabecera("ope_ordentrabajo");
    formulario& f = forma();
    TxtIdOrden = campo(f.solo_lectura("TxtIdOrden"), {.rotulo = "Id. Orden", .columna = "Id_Orden", .solo_mostrar = true});
    TxtIdOrden->setFixedWidth(110);
    // The key stands by its label, however wide the grid below.
    f.fila_seguida("Id. Orden", {TxtIdOrden});
    // The row source captures this and reads orden_ each time it runs, so orden_ has to be set
    // before the lines are loaded.
    lineas = agregar_lineas("GrdVehiculos",
                            {{"Placa", QStringLiteral("Placa"), 80},
                             {"Vehiculo", QString::fromUtf8("Descripción del Vehiculo"), 260},
                             {"Modelo", QStringLiteral("Tipo de Modelo"), 170},
                             {"Chofer", QStringLiteral("Chofer | Operador"), 260}},
                            "ope_ordentrabajo_vehiculo", "Id_Registro",
                            [this] { return Datos::Operaciones().ot_vehiculos_x_orden(orden_); }, QSize(790, 220));
    GrdVehiculos = lineas->grilla();
    // The deletion is handed over here, keyed by the line's Id_Registro; quitar_vehiculo makes no
    // delete call of its own.
    lineas->poner_eliminacion([](const QString& registro) { return Datos::Operaciones().otvehics_eliminar(registro); });
    BtnAgregar = f.boton("BtnAgregar", QStringLiteral("&Agregar Vehiculo"), 120);
    BtnQuitar = f.boton("BtnQuitar", QStringLiteral("&Quitar Vehiculo"), 120);
    f.pie({BtnAgregar, BtnQuitar});
    connect(BtnAgregar, &QPushButton::clicked, this, &frm_vehiculos_x_orden::agregar_vehiculo);
    connect(BtnQuitar, &QPushButton::clicked, this, &frm_vehiculos_x_orden::quitar_vehiculo);
}

bool frm_vehiculos_x_orden::iniciar(const QVariantList& argumentos) {
    orden_ = texto_argumento(argumentos.value(0));
    // Without an order key there is nothing to list or attach lines to, so the start is refused.
    if (orden_.isEmpty()) return false;
    const auto o = Datos::Operaciones().cargar<Entidades::ope_ordentrabajo>(orden_);
    if (o.Valido) {
        mostrar_cabecera(o);
    } else {
        // An order whose record cannot be loaded still opens, showing just its key, and its
        // vehicle lines are loaded all the same.
        poner_clave_documento(orden_);
        TxtIdOrden->setText(orden_);
    }
    lineas->cargar();
    return true;
}

// Compares trimmed text exactly, so valor must come in already trimmed. The keys it is asked about
// are not among the grid's visible columns, so the line data has to carry them as well.
bool frm_vehiculos_x_orden::en_lineas(const char* columna, const QString& valor) const {
    for (int i = 0; i < lineas->filas(); ++i)
        if (lineas->valor(i, QString::fromLatin1(columna)).t().trimmed() == valor) return true;
    return false;
}

void frm_vehiculos_x_orden::agregar_vehiculo() {
    const auto elegido = ventanas::abrir_clave(QStringLiteral("frm_carga_vehic"));
    if (!elegido) return;
    // The dialog joins the two keys with "|", vehicle first: "0000000012|0000000034" splits into
    // vehicle 0000000012 and operator 0000000034. A missing part comes out as an empty text, not
    // as an index error.
    const QStringList partes = elegido->split('|');
    const QString vehiculo = partes.value(0).trimmed(), operador = partes.value(1).trimmed();
    if (en_lineas("Id_Vehiculo", vehiculo)) {
        decir(QStringLiteral("El vehiculo ya esta asigando en esta orden"));
        return;
    }
    // An operator can drive just one vehicle within the same order. When vehicle and operator are
    // both repeated, the vehicle's message is the one shown.
    if (en_lineas("Id_Operador", operador)) {
        decir(QStringLiteral("El operario seleccionado ya esta asigando em esta orden"));
        return;
    }
    Entidades::ope_ordentrabajo_vehiculo linea;
    // The key is generated after both checks, so a rejected pair does not use one up. Without
    // oSistema the line gets "X".
    linea.Id_Registro() = app().oSistema ? app().oSistema->generar_indice(QStringLiteral("OPE09")) : QStringLiteral("X");
    linea.Id_Orden() = orden_;
    linea.Id_Vehiculo() = vehiculo;
    linea.Id_Operador() = operador;
    // A refused line (a duplicate another workstation added meanwhile) has
    // been explained by the database; the lines are read again either way.
    Datos::Operaciones().otvehics_insertar(linea);
    lineas->cargar(linea.Id_Registro().t());
}

void frm_vehiculos_x_orden::quitar_vehiculo() {
    // The question and the removal both take place inside quitar_actual; when it returns false
    // there is no message and no reload.
    if (!lineas->quitar_actual(QStringLiteral("¿Seguro de quitar el vehiculo de la Orden de Trabajo Actual"))) return;
    decir(QStringLiteral("Vehiculo eliminado de la Orden de Trabajo"));
    lineas->cargar();
}

// ---------------------------------------------------------------- the vehicle and its operator

frm_carga_vehic::frm_carga_vehic() : frm_datos("ope_ordentrabajo_vehiculo", "OPE09", false) {
    titulos(QStringLiteral("Cargar Vehiculo"), QStringLiteral("Cargar Vehiculo"));
    formulario f(this);
    // These rows are laid out without binding them to columns, so what the user picks reaches the
    // record through completar alone.
    TxtPlaca = f.fila("Ingresa Placa", f.caja("TxtPlaca"));
    TxtPlaca->setFixedWidth(90);
    TxtDescripcion = f.fila("Descripción", f.solo_lectura("TxtDescripcion"));
    TxtTipoModelo = f.fila("Tipo Modelo", f.solo_lectura("TxtTipoModelo"));
    TxtOperador = f.solo_lectura("TxtOperador");
    BtnBuscar = boton_buscar(this, "BtnBuscar");
    f.fila("Operador", con_boton(TxtOperador, BtnBuscar));
    boton_unico(QStringLiteral("&Registrar"), "BtnRegistrar");
    f.pie({btngrabar});
    f.ancho_controles(340);
    // The plate is looked up when editing ends, on Enter or on leaving the box, and not at every
    // keystroke; the buttons do follow every change of the text.
    connect(TxtPlaca, &QLineEdit::editingFinished, this, &frm_carga_vehic::placa_dejada);
    connect(TxtPlaca, &QLineEdit::textChanged, this, &frm_carga_vehic::habilitar);
    connect(TxtOperador, &QLineEdit::textChanged, this, &frm_carga_vehic::habilitar);
    connect(BtnBuscar, &QPushButton::clicked, this, &frm_carga_vehic::buscar_operador);
}

bool frm_carga_vehic::preparar() {
    habilitar();
    TxtPlaca->setFocus();
    return true;
}

// Looks at the texts alone. A plate of three characters already enables the search button, and the
// save button needs an operator's name besides; whether the plate belongs to a vehicle is left to
// validar.
void frm_carga_vehic::habilitar() {
    const bool placa = !TxtPlaca->text().trimmed().isEmpty();
    BtnBuscar->setEnabled(placa);
    btngrabar->setEnabled(placa && !TxtOperador->text().trimmed().isEmpty());
}

// The operator is left untouched, so correcting the plate does not lose the person already chosen.
void frm_carga_vehic::vaciar_vehiculo() {
    vehiculo_.clear();
    TxtDescripcion->clear();
    TxtTipoModelo->clear();
}

void frm_carga_vehic::placa_dejada() {
    const QString placa = TxtPlaca->text().trimmed();
    // What was shown belongs to the plate typed before.
    vaciar_vehiculo();
    if (placa.isEmpty()) return;
    // An incomplete plate such as "ABC12", five characters, sends the focus back without a message
    // and without a query.
    if (placa.size() != kLargoPlaca) {
        TxtPlaca->setFocus();
        return;
    }
    Datos::Almacen datos;
    const auto v = datos.cargar<Entidades::veh_vehiculos>(placa, 2);
    // Holds the first reason for refusal, if there is one. The method then leaves with vehiculo_
    // still empty, which blocks saving.
    const char* rechazo = nullptr;
    if (!v.Valido)
        rechazo = "La placa ingresada no esta registrada";
    else if (v.Id_SucAsigna().t().trimmed() != sucursal_de_ingreso())
        rechazo = "El vehiculo ingresado no es asignado a esta sucursal";
    if (rechazo) {
        decir(QString::fromUtf8(rechazo));
        TxtPlaca->setFocus();
        return;
    }
    // Set after both checks have passed, so a filled vehiculo_ stands for a registered vehicle of
    // the login branch.
    vehiculo_ = v.Id_Vehiculo().t().trimmed();
    TxtDescripcion->setText(v.Descripcion().t().trimmed());
    // The vehicle stores its model type as a key; the text shown takes a second lookup in the
    // common codes.
    TxtTipoModelo->setText(datos.cargar<Entidades::cat_tcomun>(v.Id_TipoMod().t().trimmed()).Desc_Larga().t().trimmed());
}

void frm_carga_vehic::buscar_operador() {
    if (TxtPlaca->text().trimmed().isEmpty()) return;
    // The position whose staff is offered comes from the parameter RHS01, and is empty when no
    // parameters are loaded.
    const QString cargo = app().oSet ? app().oSet->valor(QStringLiteral("RHS01")).t().trimmed() : QString();
    const auto elegido = ventanas::abrir_clave(QStringLiteral("frm_selepersonal_x_cargo"), {cargo});
    if (!elegido) return;
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::rhs_personal>(*elegido);
    if (!p.Valido) return;
    // Key and name are set together, after the person has been loaded; a cancelled search or a
    // failed load keeps the previous operator.
    operador_ = p.Id_Personal().t().trimmed();
    TxtOperador->setText(nombre_personal(p));
}

// Both keys are tested because the save button is enabled by texts alone: a refused plate still
// stands in its box while vehiculo_ is empty.
bool frm_carga_vehic::validar() {
    // The plate's own check has spoken when its vehicle was not found.
    return !vehiculo_.isEmpty() && !operador_.isEmpty() && !TxtOperador->text().trimmed().isEmpty();
}

// The line takes its key when the order's window saves it.
QString frm_carga_vehic::nueva_clave() { return QString::fromLatin1(kLineaNueva); }

void frm_carga_vehic::completar() {
    auto& r = registro<Entidades::ope_ordentrabajo_vehiculo>();
    r.Id_Vehiculo() = vehiculo_;
    r.Id_Operador() = operador_;
}

// Runs no statement; the fixed 1 stands in for the result of a write.
int frm_carga_vehic::escribir() { return 1; }

// The order of the parts and the "|" must match the split in agregar_vehiculo.
void frm_carga_vehic::grabado() { retorno = vehiculo_ + '|' + operador_; }
