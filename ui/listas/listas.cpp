/*
 * Declares the lookup lists as constant Definicion rows and gives each list class a constructor
 * that hands its row to lista_catalogo, which does the loading. A list that loads at creation must
 * receive its filters through the constructor, because the base loads before the derived part
 * exists. Lists with al_crear false stay empty until the host sets the filter and calls
 * Cargar_datos. The schedule list and the contact lists add one step of their own: they open a
 * dialog, reload and select the key it returns.
 */
#include "ui/listas/listas.h"

#include <QKeyEvent>

#include "datos/billing/datos_facturacion.h"
#include "datos/cash/datos_caja.h"
#include "datos/cash/datos_contabilidad.h"
#include "core/mensajes.h"
#include "core/contexto.h"
#include "core/parametros.h"
#include "datos/customer_service/datos_atenclie.h"
#include "datos/operations/datos_almacen.h"
#include "datos/registry/datos_catastro.h"
#include "datos/registry/datos_generales.h"
#include "datos/requests/datos_solpsp.h"
#include "datos/security/datos_programacion.h"
#include "datos/security/datos_rechum.h"
#include "datos/security/datos_seguridad.h"
#include "datos/security/datos_sunat.h"
#include "ui/base/ventanas.h"

namespace cntrs_especificos {
namespace {

using D = Definicion;
using P = Propiedades;

// Only the filter value is trimmed here, and the comparison is case sensitive.
bool igual(const Cursor& c, int fila, const char* columna, const QString& valor) {
    return c.texto(fila, columna) == valor.trimmed();
}
bool es_uno(const Cursor& c, int fila, const char* columna) { return c.valor(fila, columna).numero() == Decimal(1); }

// The members' table. Unless a row says otherwise: loaded at creation,
// active rows only, no order, text Desc_Larga, no sentinel, no none-row or
// one-row rule.
const D kPerfiles{
    .operacion = [](const P&) { return Datos::Seguridad().perfilusuario_listado(); },
    .orden = "Desc_Larga",
    .ordenar = nullptr,
    .columna_texto = "Desc_Larga",
    .texto = [](const Cursor& c, int f, const P& p) { return c.texto(f, p.Descripcion == "C" ? "Desc_Corta" : "Desc_Larga"); },
    .columna_clave = "Id_Perfil",
    .sin_filas = D::SinFilas::Deshabilitar,
    .una_fila = D::UnaFila::ElegirYDeshabilitar,
};
// The order of a profile list follows the text it shows.
const D kPerfilesCortos = [] {
    // Only the sort column changes. The copy relies on kPerfiles being defined earlier in this
    // same file, which guarantees that it is initialised first.
    D d = kPerfiles;
    d.orden = "Desc_Corta";
    return d;
}();

// Text and code alternate, so MASCULINO carries M and FEMENINO carries F. Without an operation the
// load returns right after filling, so a sentinel or a row rule added here would have no effect.
const D kSexo{.fijos = "MASCULINO,M,FEMENINO,F"};

const D kEstCivil{
    .operacion = [](const P&) { return Datos::Generales().estcivil_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_EstadoCivil",
};

// Estado is not checked, so countries are listed whatever their state. A row with Desc_Larga
// "PERU" and Cod_Iso2 "PE" shows as "PERU [PE]", while the order uses Desc_Larga alone.
const D kPaises{
    .operacion = [](const P&) { return Datos::RecHum().paises_listado(); },
    .activas = false,
    .orden = "Desc_Larga",
    .texto = [](const Cursor& c, int f, const P&) { return c.texto(f, "Desc_Larga") + " [" + c.texto(f, "Cod_Iso2") + "]"; },
    .columna_clave = "Id_Pais",
};

const D kTContrato{
    .operacion = [](const P&) { return Datos::RecHum().tipocontrato_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Contrato",
};

const D kRegLaboral{
    .operacion = [](const P&) { return Datos::RecHum().reglaboral_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Regimen",
};

const D kVincLaboral{
    .operacion = [](const P&) { return Datos::RecHum().tipovinculo_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Vinculo",
};

const D kTTrabajador{
    .operacion = [](const P&) { return Datos::RecHum().tipotrabajador_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_TipoTrab",
};

const D kAreas{
    .operacion = [](const P&) { return Datos::RecHum().areas_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Area",
};

// The operation returns the positions of all areas and the area filter is applied here, so a
// change of Id_Area takes effect only at the next Cargar_datos.
const D kCargos{
    .al_crear = false,
    .operacion = [](const P&) { return Datos::RecHum().cargos_listado(); },
    .requiere = {&P::Id_Area, nullptr},
    .activas = false,
    .conservar = [](const Cursor& c, int f, const P& p) {
        // A row whose Id_Area holds this constant is kept whatever area is set, next to the rows
        // of the area itself.
        return igual(c, f, "Id_Area", p.Id_Area) || c.texto(f, "Id_Area") == kTodasLasSucursales;
    },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Cargo",
};

// The operation filters by user, and the rows kept are those with Acceso 1. With no such row the
// list is disabled, with one it is chosen and locked, and both cases run the choice action, so the
// host's step must cope with no item being chosen. Enabling before each load undoes the lock left
// by an earlier user.
const D kSucXUser{
    .operacion = [](const P& p) { return Datos::Seguridad().sucursales_usuarios_accesos(p.Id_User); },
    .requiere = {&P::Id_User, nullptr},
    .habilitar = true,
    .activas = false,
    .conservar = [](const Cursor& c, int f, const P&) { return es_uno(c, f, "Acceso"); },
    .columna_clave = "Id_Sucursal",
    .sin_filas = D::SinFilas::DeshabilitarYAccion,
    .una_fila = D::UnaFila::ElegirDeshabilitarYAccion,
};
const D kSucXUserDelHost = [] {
    // The host supplies Id_User later; a load at creation would find that filter empty and return
    // false.
    D d = kSucXUser;
    d.al_crear = false;
    return d;
}();

// A single schedule is chosen but the list stays enabled. A disabled widget receives no key
// presses, so locking it would put the F4 step of cmbhorarios out of reach.
const D kHorarios{
    .operacion = [](const P&) { return Datos::Catastro().horabas_listado(); },
    .orden = "Descripcion",
    .columna_texto = "Descripcion",
    .columna_clave = "Id_Horario",
    .una_fila = D::UnaFila::Elegir,
};

// A type with one category leaves that category chosen and the list locked; a later load for a
// type with three enables it again through habilitar. The single choice does not run the choice
// action, so a host that loads something from the category has to call ejecutar_eleccion itself.
const D kCatTarifa{
    .al_crear = false,
    .operacion = [](const P&) { return Datos::Facturacion().categoriatarifa_listado(); },
    .requiere = {&P::Id_Tipo, nullptr},
    .habilitar = true,
    .conservar = [](const Cursor& c, int f, const P& p) { return igual(c, f, "Id_Tipo", p.Id_Tipo); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Categoria",
    .sin_filas = D::SinFilas::Deshabilitar,
    .una_fila = D::UnaFila::ElegirYDeshabilitar,
};

// A single type is chosen and its choice action runs, so a host that loads the categories from
// eleccion needs no click from the operator.
const D kTipoCatTar{
    .operacion = [](const P&) { return Datos::Facturacion().tipocat_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Tipo",
    .sin_filas = D::SinFilas::Deshabilitar,
    .una_fila = D::UnaFila::ElegirDeshabilitarYAccion,
};

// When Id_Categoria is empty the load returns false but first enables and empties the list, so the
// tariffs of the previous category do not remain on show. The category list above has no such
// switch and keeps its items in that case.
const D kTarifa{
    .al_crear = false,
    .operacion = [](const P&) { return Datos::Facturacion().tarifa_listado(); },
    .requiere = {&P::Id_Categoria, nullptr},
    .vaciar_sin_filtro = true,
    .activas = false,
    .conservar = [](const Cursor& c, int f, const P& p) { return igual(c, f, "Id_Categoria", p.Id_Categoria); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Tarifa",
    .sin_filas = D::SinFilas::Deshabilitar,
    .una_fila = D::UnaFila::ElegirDeshabilitarYAccion,
};

const D kConcepTarif{
    .operacion = [](const P&) { return Datos::Facturacion().concepto_listado(); },
    .activas = false,
    .conservar = [](const Cursor& c, int f, const P&) {
        // Both columns must match exactly; a concept that meets only one of the two conditions is
        // left out.
        return c.texto(f, "Vinc_RecServ") == "I" && c.texto(f, "Tipo_Monto") == "C";
    },
    .orden = "Id_Concepto",
    .columna_clave = "Id_Concepto",
    .sin_filas = D::SinFilas::Deshabilitar,
    .una_fila = D::UnaFila::ElegirDeshabilitarYAccion,
};

const D kSntZona{
    .operacion = [](const P&) { return Datos::Sunat().zona_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Zona",
};

const D kSntVias{
    .operacion = [](const P&) { return Datos::Sunat().vias_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Via",
};

// Id_Tabla goes to the operation itself, so no row filter is needed here beyond the active state.
// It must be set before the base constructor runs, since this list loads at creation.
const D kTComun{
    .operacion = [](const P& p) { return Datos::Catastro().tcomun_listado_x_idtabla(p.Id_Tabla); },
    .requiere = {&P::Id_Tabla, nullptr},
    .orden = "Desc_Larga",
    .columna_clave = "Id_Registro",
};

const D kMContacto{
    .operacion = [](const P&) { return Datos::AtenClie().mcontacto_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Medio",
};

const D kTSolic{
    .operacion = [](const P&) { return Datos::SolPsp().tiposol_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Tipo",
};

// Both filters are needed, because the rows belong to one record of one table. The add item comes
// after the addresses and does not count as a row; with none on file it is the only item, and the
// list stays enabled so that it can be chosen.
const D kCorreo{
    .al_crear = false,
    .operacion = [](const P& p) { return Datos::AtenClie().correos_x_vinculo(p.Id_Tabla, p.Id_Vinculo); },
    .requiere = {&P::Id_Tabla, &P::Id_Vinculo},
    .activas = false,
    .columna_texto = "Valor",
    .columna_clave = "Id_Registro",
    .centinela_texto = kTextoAgregarCorreo,
    .centinela_clave = kAgregarContacto,
};

// A row with Descripcion "Casa" and Valor "555" shows as "Casa: 555". Rows keep the order of the
// operation, with the add item at the end.
const D kTelefReg{
    .al_crear = false,
    .operacion = [](const P& p) { return Datos::AtenClie().celulares_x_vinculo(p.Id_Tabla, p.Id_Vinculo); },
    .requiere = {&P::Id_Tabla, &P::Id_Vinculo},
    .activas = false,
    .texto = [](const Cursor& c, int f, const P&) { return c.texto(f, "Descripcion") + ": " + c.texto(f, "Valor"); },
    .columna_clave = "Id_Registro",
    .centinela_texto = kTextoAgregarCelular,
    .centinela_clave = kAgregarContacto,
};

const D kTServ{
    .operacion = [](const P&) { return Datos::Catastro().tserv_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_TServic",
};

const D kTarifarioTrab{
    .operacion = [](const P&) { return Datos::Facturacion().tariftrab_listado(); },
    .orden = "Descripcion",
    .columna_texto = "Descripcion",
    .columna_clave = "Id_tarifario",
    .una_fila = D::UnaFila::ElegirDeshabilitarYAccion,
};

const D kMPago{
    .operacion = [](const P&) { return Datos::Caja().mpago_listado(); },
    .activas = false,
    .orden = "Descripcion",
    .columna_texto = "Descripcion",
    .columna_clave = "Id_MedioPago",
};

const D kEntidFinac{
    .operacion = [](const P&) { return Datos::Caja().entidfinac_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Entidad",
};

// The all-branches item is added after sorting, so it stays last whatever its text. With a single
// branch nothing is chosen or locked, which leaves the operator free to pick either item.
const D kSucursales{
    .operacion = [](const P&) { return Datos::Generales().sucursal_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Sucursal",
    .centinela_texto = kTextoTodasLasSucursales,
    .centinela_clave = kTodasLasSucursales,
    .con_centinela = [](const P& p) { return p.Mostrar_todos; },
};

// Uses the same operation as kSucursales but also keeps branches whose Estado is not 1, and has no
// all-branches item.
const D kSucursalesTodas{
    .operacion = [](const P&) { return Datos::Generales().sucursal_listado(); },
    .activas = false,
    .orden = "Desc_Larga",
    .columna_clave = "Id_Sucursal",
};

const D kCiclos{
    .operacion = [](const P&) { return Datos::Facturacion().ciclos_listado(); },
    .orden = "Desc_Larga",
    .columna_clave = "Id_Ciclo",
};

// The active state is in Activo here, not Estado, so activas is off and the row test checks it.
// The list is sorted only for Tipo "T"; "E" and "R" keep the order of the operation.
const D kDocTrib{
    .operacion = [](const P&) { return Datos::Contabilidad().doctrib_listado(); },
    .activas = false,
    .conservar = [](const Cursor& c, int f, const P& p) {
        // A row with Calc_Inverso 1 is dropped unless Mostrar_negativos is set, and even then it
        // must pass the tests below.
        if (!p.Mostrar_negativos && c.valor(f, "Calc_Inverso").numero() != Decimal(0)) return false;
        if (!es_uno(c, f, "Activo")) return false;
        if (p.Tipo == "T") return true;
        if (p.Tipo == "E") return es_uno(c, f, "Emite");
        if (p.Tipo == "R") return es_uno(c, f, "Recibe");
        // Any other Tipo, a lower-case "t" included, keeps no row and gives an empty list.
        return false;
    },
    .orden = "Desc_Larga",
    .ordenar = [](const P& p) { return p.Tipo == "T"; },
    .columna_clave = "Id_DocTrib",
};

const D kModulos{
    .operacion = [](const P&) { return Datos::Programacion().modulo_listado(); },
    .activas = false,
    .texto = [](const Cursor& c, int f, const P&) { return c.texto(f, "Descripcion").toUpper(); },
    .columna_clave = "Id_Modulo",
};

const D kFormatosSunass{
    .operacion = [](const P&) { return Datos::AtenClie().opcsunass_formatos(); },
    .activas = false,
    .columna_texto = "Descripcion",
    .columna_clave = "Formato",
};

const D kUndMedida{
    .operacion = [](const P&) { return Datos::Almacen().undmedida_listado(); },
    .conservar = [](const Cursor& c, int f, const P& p) {
        // Without a Tipo the units of every type are kept.
        return p.Tipo.trimmed().isEmpty() || igual(c, f, "Tipo_Unidad", p.Tipo);
    },
    .orden = "Desc_Larga",
    .columna_clave = "Id_UnidadMedida",
};

// Builds the properties inside a constructor's initialiser, where they are still in time for the
// load made by the base.
P con(QString P::*campo, const QString& valor) {
    P p;
    p.*campo = valor;
    return p;
}

// A key handed back by a dialog that added a record: anything but "X" or no text.
QString clave_nueva(const QVariant& r) {
    // A result that is not a string, such as an invalid variant, counts as nothing added; numbers
    // are not converted to a key.
    if (r.typeId() != QMetaType::QString) return {};
    const QString k = r.toString().trimmed();
    return k.isEmpty() || k == "X" ? QString() : k;
}

}  // namespace

// This list and those down to cmbformatosunnas need no filter, so their row is enough and they are
// loaded when the constructor returns.
cmbsexo::cmbsexo(QWidget* padre) : lista_catalogo(kSexo, padre) {}
cmbestcivil::cmbestcivil(QWidget* padre) : lista_catalogo(kEstCivil, padre) {}
cmbpaises::cmbpaises(QWidget* padre) : lista_catalogo(kPaises, padre) {}
cmbtcontrato::cmbtcontrato(QWidget* padre) : lista_catalogo(kTContrato, padre) {}
cmbreglaboral::cmbreglaboral(QWidget* padre) : lista_catalogo(kRegLaboral, padre) {}
cmbvinclaboral::cmbvinclaboral(QWidget* padre) : lista_catalogo(kVincLaboral, padre) {}
cmbttrabajador::cmbttrabajador(QWidget* padre) : lista_catalogo(kTTrabajador, padre) {}
cmbareas::cmbareas(QWidget* padre) : lista_catalogo(kAreas, padre) {}
cmbtipocattar::cmbtipocattar(QWidget* padre) : lista_catalogo(kTipoCatTar, padre) {}
cmbconceptarif::cmbconceptarif(QWidget* padre) : lista_catalogo(kConcepTarif, padre) {}
cmbsntzona::cmbsntzona(QWidget* padre) : lista_catalogo(kSntZona, padre) {}
cmbsntvias::cmbsntvias(QWidget* padre) : lista_catalogo(kSntVias, padre) {}
cmbmcontacto::cmbmcontacto(QWidget* padre) : lista_catalogo(kMContacto, padre) {}
cmbtsolic::cmbtsolic(QWidget* padre) : lista_catalogo(kTSolic, padre) {}
cmbtserv::cmbtserv(QWidget* padre) : lista_catalogo(kTServ, padre) {}
cmbtarifariotrab::cmbtarifariotrab(QWidget* padre) : lista_catalogo(kTarifarioTrab, padre) {}
cmbmpago::cmbmpago(QWidget* padre) : lista_catalogo(kMPago, padre) {}
cmbentidfinac::cmbentidfinac(QWidget* padre) : lista_catalogo(kEntidFinac, padre) {}
cmbciclos::cmbciclos(QWidget* padre) : lista_catalogo(kCiclos, padre) {}
cmbmodulos::cmbmodulos(QWidget* padre) : lista_catalogo(kModulos, padre) {}
cmbformatosunnas::cmbformatosunnas(QWidget* padre) : lista_catalogo(kFormatosSunass, padre) {}

// Only an exact "C" selects the short text and its matching order; an empty value becomes "L", and
// other values show the long text.
cmbperfiles::cmbperfiles(QWidget* padre, const QString& descripcion)
    : lista_catalogo(descripcion == "C" ? kPerfilesCortos : kPerfiles, padre,
                     con(&P::Descripcion, descripcion.isEmpty() ? QStringLiteral("L") : descripcion)) {}

cmbcargos::cmbcargos(QWidget* padre) : lista_catalogo(kCargos, padre) {}

cmbsucxuser::cmbsucxuser(QWidget* padre, bool requiere_user)
    : lista_catalogo(requiere_user ? kSucXUserDelHost : kSucXUser, padre, [&] {
          P p;
          p.Requiere_user = requiere_user;
          // The current user is set before the base loads. With requiere_user the filter stays
          // empty and the host has to set it and load.
          if (!requiere_user) p.Id_User = app().id_usuario();
          return p;
      }()) {}

cmbhorarios::cmbhorarios(QWidget* padre) : lista_catalogo(kHorarios, padre) {}

void cmbhorarios::keyPressEvent(QKeyEvent* e) {
    // Only F4 without modifiers opens the dialog, in place of the popup that Qt's combo box opens
    // with that key. Other keys keep their usual effect.
    if (e->key() != Qt::Key_F4 || e->modifiers() != Qt::NoModifier) {
        lista_catalogo::keyPressEvent(e);
        return;
    }
    e->accept();
    const QString clave = clave_nueva(ventanas::abrir(QStringLiteral("frm_horaabast_datos")));
    if (clave.isEmpty()) return;
    // The new schedule is not among the items yet, so the list must be reloaded before its key can
    // be selected.
    Cargar_datos();
    poner_valor(clave);
}

cmbcattarifa::cmbcattarifa(QWidget* padre) : lista_catalogo(kCatTarifa, padre) {}
cmbtarifa::cmbtarifa(QWidget* padre) : lista_catalogo(kTarifa, padre) {}

cmbtcomun* cmbtcomun::crear(QWidget* padre, const QString& id_tabla) {
    // Checked before construction, because the constructor has no way to report a load that lacks
    // its filter. Callers must be ready for nullptr.
    if (id_tabla.trimmed().isEmpty()) {
        (void)padre;
        mensajes::actual().aviso_simple(QString::fromUtf8(kFaltaTabla));
        return nullptr;
    }
    return new cmbtcomun(padre, id_tabla);
}

cmbtcomun::cmbtcomun(QWidget* padre, const QString& id_tabla) : lista_catalogo(kTComun, padre, con(&P::Id_Tabla, id_tabla)) {}

// medio is the name of a setting, not its value; the value is read each time the add item is
// chosen.
lista_contactos::lista_contactos(const Definicion& d, QWidget* padre, const char* medio)
    : lista_catalogo(d, padre), medio_(medio) {}

void lista_contactos::al_elegir() {
    // An ordinary contact needs no step of its own; the base emits eleccion after this method
    // returns.
    if (valor() != kAgregarContacto) return;
    const QString medio = app().oSet ? app().oSet->valor(QString::fromUtf8(medio_)).t() : QString();
    // The dialog receives the same table and link that filter this list, so the contact it adds
    // can appear in the reload below.
    const QString clave = clave_nueva(ventanas::abrir(QStringLiteral("frm_add_mcontacto"), {Id_Tabla, Id_Vinculo, medio}));
    if (clave.isEmpty()) return;  // the add item stays chosen
    Cargar_datos();
    // Selecting the new key here means the eleccion emitted afterwards carries that key. After a
    // cancelled dialog the signal carries kAgregarContacto instead, and hosts must not take it for
    // a contact.
    poner_valor(clave);
}

cmbcorreo::cmbcorreo(QWidget* padre) : lista_contactos(kCorreo, padre, "GEN02") {}
cmbtelefreg::cmbtelefreg(QWidget* padre) : lista_contactos(kTelefReg, padre, "GEN03") {}

cmbsucursales::cmbsucursales(QWidget* padre, bool mostrar_todos)
    : lista_catalogo(kSucursales, padre, [&] {
          P p;
          p.Mostrar_todos = mostrar_todos;
          return p;
      }()) {}

cmbsucursales_todas::cmbsucursales_todas(QWidget* padre) : lista_catalogo(kSucursalesTodas, padre) {}

cmbdoctrib::cmbdoctrib(QWidget* padre, const QString& tipo, bool mostrar_negativos)
    : lista_catalogo(kDocTrib, padre, [&] {
          P p;
          // The value is trimmed because the row test compares it exactly, and an empty one
          // becomes "T", which lists active documents whether they are issued or received.
          p.Tipo = tipo.trimmed().isEmpty() ? QStringLiteral("T") : tipo.trimmed();
          p.Mostrar_negativos = mostrar_negativos;
          return p;
      }()) {}

cmbundmedida::cmbundmedida(QWidget* padre, const QString& tipo) : lista_catalogo(kUndMedida, padre, con(&P::Tipo, tipo)) {}

}  // namespace cntrs_especificos
