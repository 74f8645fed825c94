/*
 * Lists the registered vehicles and edits the record of one. The dialog's constructor binds
 * controls to columns of veh_vehiculos, with lista_comun building the pickers for the common-code
 * lists. After that preparar sets defaults and limits by the action, validar refuses a future
 * purchase date, and completar fills in what the user left out. The plate box depends on the "Sin
 * Placa" tick, which both sin_placa and preparar apply.
 */
#include "operations/frm_vehiculos.h"

#include "core/reloj.h"
#include "core/valor.h"
#include "datos/operations/datos_almacen.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_lista_vehiculos> registro_listado("frm_lista_vehiculos", ventanas::Modo::NoModal);
// The sample is the demonstration's vehicle without a plate.
ventanas::Registro<frm_vehiculo_datos> registro_dialogo("frm_vehiculo_datos", ventanas::Modo::Modal,
                                                        {QStringLiteral("0000000003")});

// Years of manufacture the register takes.
constexpr int kPrimerAnio = 1985, kUltimoAnio = 2030;

Cursor vehiculos() { return Datos::Almacen().lista_vehiculos_registrados(); }

}  // namespace

frm_lista_vehiculos::frm_lista_vehiculos()
    : frm_listado(vehiculos,
                  {{"Placa", QStringLiteral("Placa"), 80},
                   {"Descripcion", QString::fromUtf8("Descripción"), 300},
                   {"Sucursal", QStringLiteral("Sucursal"), 170},
                   {"Tipo_Modelo", QStringLiteral("Tipo de Modelo"), 170},
                   {"Marca", QStringLiteral("Marca"), 130}},
                  QStringLiteral("Id_Vehiculo"), QStringLiteral("frm_vehiculo_datos")) {
    setWindowTitle(QStringLiteral("Listado de Vehiculos Registrados"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

// Builds one common-code picker and binds it in the same step: lista is the code of the list
// offered, columna the vehicle column that takes the choice, and mensaje the text for a missing
// choice. The brand, for example, offers VEH02 and goes to Id_Marca.
cntrs_especificos::cnttcomun* frm_vehiculo_datos::lista_comun(formulario& f, const char* nombre, const char* lista,
                                                              const char* rotulo, const char* columna,
                                                              const char* mensaje) {
    auto* p = cntrs_especificos::cnttcomun::crear(this, QString::fromLatin1(nombre), QString::fromLatin1(lista));
    // A picker counts as chosen while it shows a description.
    return campo(f, p, {.rotulo = rotulo, .columna = columna, .requerido = QString::fromUtf8(mensaje)});
}

frm_vehiculo_datos::frm_vehiculo_datos() : frm_datos("veh_vehiculos", "VEH06") {
    titulos(QStringLiteral("Registro de nuevo vehiculo"), QString::fromUtf8("Edición de datos del vehiculo"));
    mensaje_grabado(QStringLiteral("Datos del Vehiculo Grabado / Actualizado"));
    // The vehicle is written through these two methods of Datos::Almacen, the insert given first
    // and the update second.
    escribir_con(&Datos::Almacen::vehiculo_insertar, &Datos::Almacen::vehiculo_modificar);
    formulario f(this);
    TxtIdVehiculo = campo(f, f.solo_lectura("TxtIdVehiculo"),
                          {.rotulo = "Id. Vehiculo", .columna = "Id_Vehiculo", .solo_mostrar = true});
    TxtIdVehiculo->setFixedWidth(110);
    TxtPlaca = campo(f, f.caja("TxtPlaca"), {.rotulo = "Placa", .columna = "Placa", .requerido = "Ingrese Placa"});
    TxtPlaca->setFixedWidth(90);
    ChkSinPlaca = campo(f, f.casilla("ChkSinPlaca", QStringLiteral("Sin Placa")), {.columna = "Sin_Placa"});
    CntMarca = lista_comun(f, "CntMarca", "VEH02", "Marca", "Id_Marca", "Seleccione marca del vehiculo");
    CntTipo = lista_comun(f, "CntTipo", "VEH01", "Tipo Veh.", "Id_Tipo", "Seleccione tipo de vehiculo");
    CntModelo = lista_comun(f, "CntModelo", "VEH05", "Tipo Mod.", "Id_TipoMod", "Seleccione tipo de modelo");
    CntUso = lista_comun(f, "CntUso", "VEH03", "Uso Veh.", "Id_Uso", "Seleccione uso del vehiculo");
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"), {.rotulo = "Descripción", .columna = "Descripcion"});
    CntCombustible =
        lista_comun(f, "CntCombustible", "VEH04", "Combistible", "Id_Combustible", "Seleccione combistible del vehiculo");
    SpnPasajeros = campo(f, f.control<spn>("SpnPasajeros"), {.rotulo = "Num. Pasajeros", .columna = "NumPasajero"});
    SpnPasajeros->setRange(0, 99);
    SpnPasajeros->setFixedWidth(70);
    CmbSucursal = campo(f, f.control<cntrs_especificos::cmbsucursales>("CmbSucursal"),
                        {.rotulo = "Suc.  Asignada", .columna = "Id_SucAsigna",
                         .requerido = QString::fromUtf8("Seleccione sucursal de asignación")});
    SpnAnio = campo(f, f.control<spn>("SpnAnio"), {.rotulo = "Año Fabric.", .columna = "Anio_Fabrica"});
    // These are the limits for an existing vehicle; preparar replaces the upper one when the
    // vehicle is new.
    SpnAnio->setRange(kPrimerAnio, kUltimoAnio);
    SpnAnio->setFixedWidth(80);
    TxtFecAdquision = campo(f, f.fecha("TxtFecAdquision"), {.rotulo = "Fec. Adquisición", .columna = "Fec_Adquision"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
    // The toggled signal also fires when code changes the tick, not just on a click, but not when
    // the state stays the same. That is why preparar sets the plate box itself as well.
    connect(ChkSinPlaca, &QCheckBox::toggled, this, &frm_vehiculo_datos::sin_placa);
}

// Ticking overwrites whatever plate was typed. Unticking empties the box for a new vehicle, while
// for an existing one the text stays as it is, "000000" included, until the user types over it.
void frm_vehiculo_datos::sin_placa(bool marcado) {
    if (marcado)
        TxtPlaca->setText(QString::fromLatin1(kSinPlaca));
    else if (accion == "N")
        TxtPlaca->clear();
    TxtPlaca->setEnabled(!marcado);
}

bool frm_vehiculo_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) {
        // A new vehicle is never made in a year still to come.
        const int anio = reloj::hoy().year();
        // The limit is set before the value, because a spin box pulls a value into its current
        // range. In 2024, for instance, the box would run from 1985 to 2024 and start at 2024.
        SpnAnio->setMaximum(anio);
        SpnAnio->setValue(anio);
        SpnPasajeros->setValue(1);
        ChkActivo->setChecked(true);
        // No branch is preselected, so the required check forces a deliberate choice.
        CmbSucursal->setCurrentIndex(-1);
    }
    // A new vehicle is ticked active above and cannot be saved otherwise; the tick opens up when
    // an existing one is edited.
    ChkActivo->setEnabled(!nuevo);
    // The stored flag of an existing vehicle locks its plate as a tick would.
    TxtPlaca->setEnabled(!ChkSinPlaca->isChecked());
    return true;
}

bool frm_vehiculo_datos::validar() {
    const QDate fecha = fecha_de(TxtFecAdquision);
    // Today's date passes and any later one is refused. A box without a valid date passes too,
    // since the purchase date is not required; completar deals with the blank case.
    if (fecha.isValid() && fecha > reloj::hoy()) {
        decir(QStringLiteral("No puede adquier a futuro"));
        TxtFecAdquision->setFocus();
        return false;
    }
    return true;
}

void frm_vehiculo_datos::completar() {
    TxtIdVehiculo->setText(clave());
    // The reference matters: the assignment below has to change the record itself, not a copy. A
    // purchase date left blank is stored as kFechaVacia instead of an empty text.
    auto& fecha = (*oreg)[QStringLiteral("Fec_Adquision")];
    if (fecha.t().trimmed().isEmpty()) fecha = kFechaVacia;
}
