// The lookup lists against the test server, each member in three worlds: its
// catalogue without a row it keeps, with one, and with three. The none-row and
// one-row rules read the whole catalogue, so these cases work on a database of
// their own (virl_aislada), whose catalogues they empty; no other test uses it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"
#include "ui/listas/listas.h"

namespace {
using namespace cntrs_especificos;
using Columnas = std::map<QString, Valor>;

prueba::Sql bd() { return {}; }

// A row written straight into the table: the catalogue's own procedures
// are not what is looked at here.
void escribir(const QString& tabla, const Columnas& columnas) {
    // The entity is used just to check the column names, so a misspelt one fails with its table
    // and name instead of as a server error.
    auto r = Entidades::crear(tabla);
    ASSERT_TRUE(r) << tabla.toStdString();
    QStringList nombres, marcas;
    std::vector<Valor> valores;
    // Names, marks and values grow in the same pass, so position i is the same column in the
    // three. The map goes by name: {Id_Area: AR1, Estado: 1} becomes (Estado, Id_Area) Values (?,
    // ?) with 1 first.
    for (const auto& [col, v] : columnas) {
        ASSERT_TRUE(r->tiene(col)) << tabla.toStdString() << "." << col.toStdString();
        nombres << col;
        marcas << "?";
        valores.push_back(v);
    }
    // A failed ASSERT leaves this function but not its caller, which has to look at
    // HasFatalFailure() if it must stop.
    ASSERT_GT(bd().ejecuta_sql("Insert Into " + tabla + " (" + nombres.join(", ") + ") Values (" + marcas.join(", ") + ")",
                               valores),
              0)
        << tabla.toStdString();
}

// Joins two sets of columns; where both hold a name, b wins. {Estado: 1} with {Estado: 0} gives
// {Estado: 0}. The first is taken by value, so the caller's set is not changed.
Columnas mas(Columnas a, const Columnas& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

// Position i here goes with position i of kTextos: K1 is ZETA, K2 ALFA and K3 MEDIO. By text the
// rows come as K2, K3, K1 and by key as K1, K2, K3, which is how a test can tell which order a
// list used.
const QStringList kClaves = {"K1", "K2", "K3"};
const QStringList kTextos = {"ZETA", "ALFA", "MEDIO"};  // text order differs from key order

// Texto expects the list to sort its rows by what they say; Llegada expects them left as they
// came.
enum class Orden { Texto, Llegada };  // the procedures return rows by key

// What the list shows after a load.
struct Estado {
    // The defaults describe a plain list: usable, with nothing chosen and no action run. The same
    // state is expected of the members once they hold three rows.
    bool habilitada = true;
    bool elegida = false;  // its one item chosen
    bool accion = false;   // the choice action ran
};

// One member as its host places it.
struct Caso {
    // The text up to the first space is the class; what follows tells apart the ways of placing
    // it, as in "cmbperfiles C".
    const char* miembro;
    QString tabla, col_clave, col_texto;
    Columnas comunes;                     // every kept row holds these
    std::vector<Columnas> variantes;      // kept row i also holds variantes[i % size]
    // Written under the keys F1, F2 and so on, and present even when no kept row is.
    std::vector<Columnas> fuera;          // rows the member must leave out
    Orden orden = Orden::Texto;
    // Turns a row's text into what its item must say, for example ALFA into ALFA [PE].
    std::function<QString(const QString&)> mostrado = [](const QString& t) { return t; };
    std::function<QString(const QString&)> escrito = [](const QString& t) { return t; };  // the text as stored
    // The list is made as a child of the host, which then owns it.
    std::function<lista_catalogo*(QWidget*)> crear;
    // Left empty for a member that loads itself when made; the main test goes by that to know
    // whether it must load.
    std::function<void(lista_catalogo*)> cargar;          // the host's load of a reloading member
    std::function<void(lista_catalogo*)> vaciar_filtro;   // the host empties its filter and loads
    bool vacia_sin_filtro = false;                          // ...which empties the list
    QString centinela;                                      // "text=key" after the rows
    // The states expected with no kept row and with exactly one.
    Estado sin, una;
    // Runs after the row is in, with its key and whether the member should keep it.
    std::function<void(const QString& clave, bool conservada)> despues;  // further rows of a written row
    std::vector<QString> otras_tablas;                                  // emptied as well
    QStringList fijos;  // a fixed list: these items whatever the database holds
};

QStringList items(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i) + "=" + c->itemData(i).toString();
    return r;
}

const QString kArea = "AR1", kOtraArea = "AR2", kTipo = "TP1", kCategoria = "CT1", kUsuario = "USRL1",
              kDueno = "PERSONA001", kTablaComun = "ZZ901";
const QString kMedioCorreo = "0000000002", kMedioCelular = "0000000001";  // GEN02, GEN03 of the seed

// A factory for a member that needs no argument but its parent. Each call makes a new list, so no
// choice or filter carries over from one world to the next.
template <typename T>
std::function<lista_catalogo*(QWidget*)> nuevo() {
    return [](QWidget* h) { return new T(h); };
}

// A reloading member: the host sets the filter (`poner`) and loads; with the
// filter emptied the load returns false.
void por_filtro(Caso& k, std::function<void(lista_catalogo*, const QString&)> poner, const QString& valor) {
    // Captured by value, because the case keeps this function long after por_filtro has returned.
    k.cargar = [poner, valor](lista_catalogo* l) {
        poner(l, valor);
        EXPECT_TRUE(l->Cargar_datos());
    };
    k.vaciar_filtro = [poner](lista_catalogo* l) {
        poner(l, "");
        // The load refuses an empty filter; whether the rows already shown stay is up to the
        // member and is told by vacia_sin_filtro.
        EXPECT_FALSE(l->Cargar_datos());
    };
}

// Builds the table of cases. push_back copies the case, so where one is altered and pushed again,
// the second keeps whatever was not overwritten, states and filter functions included. Check those
// inherited fields when changing the first of such a pair.
std::vector<Caso> casos() {
    const Columnas activa = {{"Estado", 1}};
    const std::vector<Columnas> inactiva = {{{"Estado", 0}}};
    // The common shape: rows with Estado 1 are kept, one with Estado 0 is left out, and the list
    // sorts by text. The blocks below overwrite just what their member does differently.
    auto simple = [&](const char* m, const char* tabla, const char* clave, std::function<lista_catalogo*(QWidget*)> c,
                      const char* texto = "Desc_Larga") {
        Caso k;
        k.miembro = m;
        k.tabla = tabla;
        k.col_clave = clave;
        k.col_texto = texto;
        k.comunes = activa;
        k.fuera = inactiva;
        k.crear = std::move(c);
        return k;
    };
    std::vector<Caso> v;

    {
        // No table is named, because the two items come from the member itself; `fijos` makes the
        // world builder skip this case.
        Caso k;
        k.miembro = "cmbsexo";
        k.crear = nuevo<cmbsexo>();
        k.fijos = QStringList{"MASCULINO=M", "FEMENINO=F"};
        v.push_back(k);
    }

    {
        Caso k = simple("cmbperfiles", "seg_perfiles", "Id_Perfil", nuevo<cmbperfiles>());
        // With no row the list is disabled. With one it is disabled too, since there is nothing to
        // pick, but that row is chosen; its action does not run.
        k.sin = {false, false, false};
        k.una = {false, true, false};
        v.push_back(k);
        k.miembro = "cmbperfiles C";
        // The same rows, now with the text written to and read from the short description.
        k.col_texto = "Desc_Corta";
        k.crear = [](QWidget* h) { return new cmbperfiles(h, "C"); };
        v.push_back(k);
    }
    v.push_back(simple("cmbestcivil", "snt_estadocivil", "Id_EstadoCivil", nuevo<cmbestcivil>()));
    {
        Caso k = simple("cmbpaises", "snt_paises", "Id_Pais", nuevo<cmbpaises>());
        k.comunes = {{"Cod_Iso2", "PE"}, {"Estado", 0}};  // all rows, inactive too
        k.fuera = {};
        // The code comes from the row's Cod_Iso2, so ZETA is shown as ZETA [PE].
        k.mostrado = [](const QString& t) { return t + " [PE]"; };
        v.push_back(k);
    }
    v.push_back(simple("cmbtcontrato", "rhs_snt_tipocontrato", "Id_Contrato", nuevo<cmbtcontrato>()));
    v.push_back(simple("cmbreglaboral", "rhs_snt_reglaboral", "Id_Regimen", nuevo<cmbreglaboral>()));
    v.push_back(simple("cmbvinclaboral", "rhs_snt_tipovinculo", "Id_Vinculo", nuevo<cmbvinclaboral>()));
    v.push_back(simple("cmbttrabajador", "rhs_snt_tipotrabajador", "Id_TipoTrab", nuevo<cmbttrabajador>()));
    v.push_back(simple("cmbareas", "rhs_areas", "Id_Area", nuevo<cmbareas>()));
    {
        // The area's own positions, inactive ones too, with those of every area.
        Caso k = simple("cmbcargos", "rhs_cargos", "Id_Cargo", nuevo<cmbcargos>());
        // Emptied because the variants carry the area and state. With three rows K1 is active in
        // AR1, K2 belongs to every area and K3 is inactive in AR1, and the three must be listed.
        k.comunes = {};
        k.variantes = {{{"Id_Area", kArea}, {"Estado", 1}}, {{"Id_Area", "XXX"}, {"Estado", 1}},
                       {{"Id_Area", kArea}, {"Estado", 0}}};
        k.fuera = {{{"Id_Area", kOtraArea}, {"Estado", 1}}};
        por_filtro(
            k, [](lista_catalogo* l, const QString& v) { static_cast<cmbcargos*>(l)->Id_Area = v; }, kArea);
        v.push_back(k);
    }
    {
        // Branches by access of the user, as returned.
        auto acceso = [](const QString& clave, bool conservada) {
            // Access is a row in another table, given just to the kept branches. The branch left
            // out has the same Estado, so the missing access row is what excludes it.
            if (conservada) escribir("seg_suc_user", {{"Id_Sucursal", clave}, {"Id_User", kUsuario}});
        };
        Caso k = simple("cmbsucxuser", "gen_sucursal", "Id_Sucursal", nuevo<cmbsucxuser>());
        k.comunes = {{"Estado", 1}};
        k.fuera = {{{"Estado", 1}}};  // a branch without access
        k.orden = Orden::Llegada;
        k.despues = acceso;
        // Access rows from an earlier world would otherwise let in a branch that should be out.
        k.otras_tablas = {"seg_suc_user"};
        // With no branch the action still runs, once and with an empty key.
        k.sin = {false, false, true};
        k.una = {false, true, true};
        v.push_back(k);
        k.miembro = "cmbsucxuser Requiere_user";
        // Here the host hands over the user; the plain member above is given none and relies on
        // the session user put in place by SetUp.
        k.crear = [](QWidget* h) { return new cmbsucxuser(h, true); };
        por_filtro(
            k, [](lista_catalogo* l, const QString& v) { static_cast<cmbsucxuser*>(l)->Id_User = v; }, kUsuario);
        v.push_back(k);
    }
    {
        Caso k = simple("cmbhorarios", "cat_horabast", "Id_Horario", nuevo<cmbhorarios>(), "Descripcion");
        // The one schedule is chosen, yet the list stays enabled for further input.
        k.una = {true, true, false};
        v.push_back(k);
    }
    {
        Caso k = simple("cmbcattarifa", "fac_tarifa_categoria", "Id_Categoria", nuevo<cmbcattarifa>());
        k.comunes = {{"Id_Tipo", kTipo}, {"Estado", 1}};
        // Each row breaks one condition: the first has the right type but is inactive, the second
        // is active but of another type. A lost condition would thus let exactly one of them in.
        k.fuera = {{{"Id_Tipo", kTipo}, {"Estado", 0}}, {{"Id_Tipo", "TP9"}, {"Estado", 1}}};
        por_filtro(
            k, [](lista_catalogo* l, const QString& v) { static_cast<cmbcattarifa*>(l)->Id_Tipo = v; }, kTipo);
        k.sin = {false, false, false};
        k.una = {false, true, false};
        v.push_back(k);
    }
    {
        Caso k = simple("cmbtipocattar", "fac_tarifa_tipocategoria", "Id_Tipo", nuevo<cmbtipocattar>());
        k.sin = {false, false, false};
        k.una = {false, true, true};
        v.push_back(k);
    }
    {
        Caso k = simple("cmbtarifa", "fac_tarifas", "Id_Tarifa", nuevo<cmbtarifa>());
        k.comunes = {{"Id_Categoria", kCategoria}};
        // Taken in turn by i % 2: K1 and K3 are active and K2 is not.
        k.variantes = {{{"Estado", 1}}, {{"Estado", 0}}};  // no state filter
        k.fuera = {{{"Id_Categoria", "CT9"}, {"Estado", 1}}};
        por_filtro(
            k, [](lista_catalogo* l, const QString& v) { static_cast<cmbtarifa*>(l)->Id_Categoria = v; }, kCategoria);
        // Unlike the other members loaded by a filter, this one drops its rows when the category
        // is emptied.
        k.vacia_sin_filtro = true;
        k.sin = {false, false, false};
        k.una = {false, true, true};
        v.push_back(k);
    }
    {
        // Ordered by key; no state filter.
        Caso k = simple("cmbconceptarif", "fac_conceptos", "Id_Concepto", nuevo<cmbconceptarif>());
        k.comunes = {{"Vinc_RecServ", "I"}, {"Tipo_Monto", "C"}, {"Estado", 0}};
        // The first row fails on Vinc_RecServ and the second on Tipo_Monto, so both conditions are
        // tested apart.
        k.fuera = {{{"Vinc_RecServ", "R"}, {"Tipo_Monto", "C"}}, {{"Vinc_RecServ", "I"}, {"Tipo_Monto", "V"}}};
        k.orden = Orden::Llegada;
        k.sin = {false, false, false};
        k.una = {false, true, true};
        v.push_back(k);
    }
    v.push_back(simple("cmbsntzona", "snt_zonas", "Id_Zona", nuevo<cmbsntzona>()));
    v.push_back(simple("cmbsntvias", "snt_vias", "Id_Via", nuevo<cmbsntvias>()));
    {
        // Made through crear(), which may return no list, instead of a constructor.
        Caso k = simple("cmbtcomun", "cat_tcomun", "Id_Registro",
                        [](QWidget* h) { return cmbtcomun::crear(h, kTablaComun); });
        k.comunes = {{"Id_Tabla", kTablaComun}, {"Estado", 1}};
        k.fuera = {{{"Id_Tabla", kTablaComun}, {"Estado", 0}}, {{"Id_Tabla", "ZZ902"}, {"Estado", 1}}};
        v.push_back(k);
    }
    v.push_back(simple("cmbmcontacto", "atc_medconatc_set", "Id_Medio", nuevo<cmbmcontacto>()));
    v.push_back(simple("cmbtsolic", "psp_tiposolicitud", "Id_Tipo", nuevo<cmbtsolic>()));
    {
        // One owner's addresses, in the order returned, then the add item.
        Caso k = simple("cmbcorreo", "atc_contactos", "Id_Registro", nuevo<cmbcorreo>(), "Valor");
        // Estado 0 on the kept rows shows that the state is not looked at.
        k.comunes = {{"Id_Tabla", "GEN12"}, {"Id_Vinculo", kDueno}, {"Id_MContac", kMedioCorreo}, {"Estado", 0}};
        k.fuera = {{{"Id_Tabla", "GEN12"}, {"Id_Vinculo", "PERSONA999"}, {"Id_MContac", kMedioCorreo}},
                   {{"Id_Tabla", "GEN12"}, {"Id_Vinculo", kDueno}, {"Id_MContac", kMedioCelular}}};
        k.orden = Orden::Llegada;
        // Expected in the empty world too, where it is the one item. That is why no special state
        // is set for having no rows: the list stays enabled with nothing chosen.
        k.centinela = "Agregar nuevo correo=0000000000";
        por_filtro(
            k,
            [](lista_catalogo* l, const QString& v) {
                auto* c = static_cast<cmbcorreo*>(l);
                c->Id_Tabla = "GEN12";
                c->Id_Vinculo = v;
            },
            kDueno);
        v.push_back(k);

        // Copied from the address case to keep its table, its order and the owner's columns.
        Caso t = k;
        t.miembro = "cmbtelefreg";
        t.crear = nuevo<cmbtelefreg>();
        t.comunes = {{"Id_Tabla", "GEN12"}, {"Id_Vinculo", kDueno}, {"Id_MContac", kMedioCelular},
                     {"Descripcion", "CLARO"}};
        t.fuera = {{{"Id_Tabla", "GEN12"}, {"Id_Vinculo", kDueno}, {"Id_MContac", kMedioCorreo}}};
        // The row's Descripcion goes before the number, so ALFA is shown as CLARO: ALFA.
        t.mostrado = [](const QString& x) { return "CLARO: " + x; };
        t.centinela = "Agregar nuevo celular=0000000000";
        // The filter emptied this time is the owner's table code.
        por_filtro(
            t,
            [](lista_catalogo* l, const QString& v) {
                auto* c = static_cast<cmbtelefreg*>(l);
                // The owner stays set while the table code is emptied, so either half of the
                // reference missing is shown to stop a load.
                c->Id_Tabla = v;
                c->Id_Vinculo = kDueno;
            },
            "GEN12");
        v.push_back(t);
    }
    v.push_back(simple("cmbtserv", "cat_tservic", "Id_TServic", nuevo<cmbtserv>()));
    {
        Caso k = simple("cmbtarifariotrab", "fac_tarifario_trabajos", "Id_Tarifario", nuevo<cmbtarifariotrab>(),
                        "Descripcion");
        k.una = {false, true, true};
        v.push_back(k);
    }
    {
        Caso k = simple("cmbmpago", "cja_medios_pago", "Id_MedioPago", nuevo<cmbmpago>(), "Descripcion");
        k.comunes = {{"Estado", 0}};
        k.fuera = {};
        v.push_back(k);
    }
    v.push_back(simple("cmbentidfinac", "cja_snt_entfinac", "Id_Entidad", nuevo<cmbentidfinac>()));
    v.push_back(simple("cmbsucursales", "gen_sucursal", "Id_Sucursal", nuevo<cmbsucursales>()));
    {
        Caso k = simple("cmbsucursales Mostrar_todos", "gen_sucursal", "Id_Sucursal",
                        [](QWidget* h) { return new cmbsucursales(h, true); });
        // The rows before it are still sorted by text; the extra item does not take part in the
        // sorting.
        k.centinela = "TODAS LAS SUCURSALES=XXX";
        v.push_back(k);
    }
    v.push_back(simple("cmbciclos", "fac_ciclos", "Id_Ciclo", nuevo<cmbciclos>()));
    {
        Caso k = simple("cmbdoctrib", "ctb_doctributario", "Id_DocTrib", nuevo<cmbdoctrib>());
        k.comunes = {{"Activo", 1}, {"Calc_Inverso", 0}};
        // One row is inactive and the other has Calc_Inverso 1; the member drops both.
        k.fuera = {{{"Activo", 0}, {"Calc_Inverso", 0}, {"Emite", 1}}, {{"Activo", 1}, {"Calc_Inverso", 1}}};
        v.push_back(k);
        // Issued types, in the order returned.
        k.miembro = "cmbdoctrib E";
        k.crear = [](QWidget* h) { return new cmbdoctrib(h, "E"); };
        k.comunes = {{"Activo", 1}, {"Calc_Inverso", 0}, {"Emite", 1}};
        // The first row can be received but not issued; the other two are issued but fail on
        // Activo or on Calc_Inverso.
        k.fuera = {{{"Activo", 1}, {"Calc_Inverso", 0}, {"Emite", 0}, {"Recibe", 1}},
                   {{"Activo", 0}, {"Calc_Inverso", 0}, {"Emite", 1}},
                   {{"Activo", 1}, {"Calc_Inverso", 1}, {"Emite", 1}}};
        k.orden = Orden::Llegada;
        v.push_back(k);
        k.miembro = "cmbdoctrib R Mostrar_negativos";
        k.crear = [](QWidget* h) { return new cmbdoctrib(h, "R", true); };
        k.comunes = {{"Activo", 1}, {"Recibe", 1}};
        // K1 and K3 have Calc_Inverso 1 and K2 has 0. The third argument lets them all in, where
        // the plain list would drop the first two.
        k.variantes = {{{"Calc_Inverso", 1}}, {{"Calc_Inverso", 0}}};
        k.fuera = {{{"Activo", 1}, {"Emite", 1}, {"Recibe", 0}}, {{"Activo", 0}, {"Recibe", 1}}};
        v.push_back(k);
    }
    {
        // Shown in upper case.
        Caso k = simple("cmbmodulos", "prg_modulos", "Id_Modulo", nuevo<cmbmodulos>(), "Descripcion");
        k.comunes = {{"Estado", 0}};
        // Stored as "zeta" and expected as "ZETA", so the upper case has to come from the list.
        k.escrito = [](const QString& t) { return t.toLower(); };
        k.fuera = {};
        k.orden = Orden::Llegada;
        v.push_back(k);
    }
    {
        // Keyed by the format; returned by the option's id.
        Caso k = simple("cmbformatosunnas", "atc_opssunass", "Formato", nuevo<cmbformatosunnas>(), "Descripcion");
        k.comunes = {{"Tipo_Opcion", "F"}};
        // The ids rise with the keys, so rows returned by id arrive as K1, K2, K3.
        k.variantes = {{{"Id_Opcion", "O1"}}, {{"Id_Opcion", "O2"}}, {{"Id_Opcion", "O3"}}};
        k.fuera = {};
        k.orden = Orden::Llegada;
        v.push_back(k);
    }
    v.push_back(simple("cmbundmedida", "alm_undmedida", "Id_UnidadMedida", nuevo<cmbundmedida>()));
    {
        Caso k = simple("cmbundmedida T", "alm_undmedida", "Id_UnidadMedida",
                        [](QWidget* h) { return new cmbundmedida(h, "T"); });
        k.comunes = {{"Tipo_Unidad", "T"}, {"Estado", 1}};
        // The first row has the right type but is inactive; the second is active but of type P.
        k.fuera = {{{"Tipo_Unidad", "T"}, {"Estado", 0}}, {{"Tipo_Unidad", "P"}, {"Estado", 1}}};
        v.push_back(k);
    }
    return v;
}

// Gives the cases their database, user and parameters, and holds the two halves of each check:
// mundo() writes the rows and esperados() works out the items they must give. Both read the same
// Caso, so a new member is described once.
class ListasDeCatalogo : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // Must come first: the parameters are read from this database, and the tests go on to
        // delete whole catalogues, which must not happen in the shared one.
        prueba::usar_base_aislada();
        app().oUser = std::make_shared<Entidades::seg_usuarios>();
        // The user for whom the branches by access are looked up.
        app().oUser->Id_User() = kUsuario;
        app().oSet = std::make_unique<Proc_Sistema::Parametros>();
        app().oSet->cargar_parametros();
    }
    void TearDown() override {
        // Dropped after each test so that the next one does not find this user or these
        // parameters.
        app().oUser.reset();
        app().oSet.reset();
    }

    static void vaciar(const QString& tabla) { bd().ejecuta_sql("Delete From " + tabla); }

    // The catalogue with `n` rows the member keeps and its rows left out.
    static void mundo(const Caso& k, int n) {
        // A fixed list has no table name, so the delete below would not be a valid statement.
        if (!k.fijos.isEmpty()) return;
        vaciar(k.tabla);
        for (const QString& t : k.otras_tablas) vaciar(t);
        for (size_t i = 0; i < k.fuera.size(); ++i) {
            const QString clave = "F" + QString::number(i + 1);
            // The first row gets key F1 and text BETA0, the second F2 and BETA1. Key and text are
            // joined last and so win over the row's own columns.
            escribir(k.tabla, mas(k.fuera[i], {{k.col_clave, clave}, {k.col_texto, "BETA" + QString::number(i)}}));
            if (k.despues) k.despues(clave, false);
        }
        for (int i = 0; i < n; ++i) {
            Columnas c = mas(k.comunes, {{k.col_clave, kClaves[i]}, {k.col_texto, k.escrito(kTextos[i])}});
            // Joined last, so a variant may replace a column that the common set also holds.
            if (!k.variantes.empty()) c = mas(c, k.variantes[size_t(i) % k.variantes.size()]);
            escribir(k.tabla, c);
            if (k.despues) k.despues(kClaves[i], true);
        }
    }

    // Works out the items from the case alone, without asking the database, as "text=key" in the
    // order the member promises.
    static QStringList esperados(const Caso& k, int n) {
        if (!k.fijos.isEmpty()) return k.fijos;
        std::vector<int> orden;
        for (int i = 0; i < n; ++i) orden.push_back(i);
        // For three rows the positions become 1, 2, 0, giving ALFA=K2, MEDIO=K3, ZETA=K1. With one
        // row it is ZETA=K1 in either order.
        if (k.orden == Orden::Texto)
            std::sort(orden.begin(), orden.end(), [](int a, int b) { return kTextos[a] < kTextos[b]; });
        QStringList r;
        for (int i : orden) r << k.mostrado(kTextos[i]) + "=" + kClaves[i];
        if (!k.centinela.isEmpty()) r << k.centinela;
        return r;
    }
};

// Takes each case through none, one and three kept rows, checking items, enabled state, choice and
// action. With three rows it goes on to stored keys, a reload and an emptied filter.
TEST_F(ListasDeCatalogo, CadaMiembroSinFilasConUnaYConVarias) {
    const std::vector<Caso> todos = casos();
    QStringList miembros;
    // "cmbdoctrib E" and "cmbdoctrib" both count as cmbdoctrib, so the number below is of classes
    // and not of cases; it has to change when a member is added or taken out.
    for (const Caso& k : todos) miembros << QString(k.miembro).section(' ', 0, 0);
    miembros.removeDuplicates();
    EXPECT_EQ(miembros.size(), 33);

    for (const Caso& k : todos) {
        for (int n : {0, 1, 3}) {
            SCOPED_TRACE(std::string(k.miembro) + " con " + std::to_string(n) + " filas");
            mundo(k, n);
            // A failed ASSERT inside the world builder does not end this test by itself, and going
            // on with half a catalogue would only give misleading failures.
            if (::testing::Test::HasFatalFailure()) return;
            // A new host for each world; the list goes with it at the end of the turn.
            QWidget host;
            lista_catalogo* l = k.crear(&host);
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(l->isEditable());
            QStringList acciones;
            // Connected before events run and before the host's load, so an action started by the
            // one-row rule is not missed.
            QObject::connect(l, &lista_catalogo::eleccion, [&](const QString& v) { acciones << v; });
            if (k.cargar) {
                EXPECT_EQ(l->count(), 0) << "carga solo cuando el anfitrión pone el filtro";
                k.cargar(l);
            }
            // A member that loaded itself when made runs its one-row action from the event loop,
            // so the checks wait for it.
            QCoreApplication::processEvents();

            EXPECT_EQ(items(l), esperados(k, n));
            // A fixed list ignores the number of rows, so with n = 0 it is not held to the no-row
            // state and gets the plain one.
            const Estado e = n == 0 && k.fijos.isEmpty() ? k.sin : n == 1 ? k.una : Estado{};
            EXPECT_EQ(l->isEnabled(), e.habilitada);
            EXPECT_EQ(l->valor(), e.elegida ? kClaves[0] : QString());
            EXPECT_EQ(l->texto_elegido(), e.elegida ? k.mostrado(kTextos[0]) : QString());
            // An action without a choice is expected as one call with an empty key, which differs
            // from no call at all.
            EXPECT_EQ(acciones, e.accion ? QStringList{e.elegida ? kClaves[0] : QString()} : QStringList{});
            // What follows needs the key K2 in the list, which just the three-row world of a
            // catalogue member has.
            if (n != 3 || !k.fijos.isEmpty()) continue;

            // A stored key shows as chosen; one the member left out shows no choice.
            EXPECT_TRUE(l->poner_valor("K2"));
            EXPECT_EQ(l->texto_elegido(), k.mostrado("ALFA"));
            for (size_t i = 0; i < k.fuera.size(); ++i) {
                // In the first turn K2 is still chosen, so a refused key is seen to clear the
                // earlier choice and not merely to change nothing.
                EXPECT_FALSE(l->poner_valor("F" + QString::number(i + 1)));
                EXPECT_EQ(l->valor(), "");
                EXPECT_EQ(l->currentIndex(), -1);
            }
            if (!k.cargar) continue;
            // A reload starts from an empty value; an emptied filter keeps or empties the list.
            l->poner_valor("K2");
            k.cargar(l);
            EXPECT_EQ(l->valor(), "");
            EXPECT_EQ(items(l), esperados(k, n));
            // Disabled by hand to see what a refused load does to it: a list that keeps its rows
            // stays disabled, while one that is emptied comes back enabled.
            l->setEnabled(false);
            k.vaciar_filtro(l);
            EXPECT_EQ(items(l), k.vacia_sin_filtro ? QStringList{} : esperados(k, n));
            EXPECT_EQ(l->isEnabled(), k.vacia_sin_filtro);
        }
    }
}

// Joins real lists through their choice signals as a host window would: first area to position,
// then type to category to tariff.
TEST_F(ListasDeCatalogo, LasCascadasDelAnfitrion) {
    for (const char* t : {"rhs_areas", "rhs_cargos", "fac_tarifa_tipocategoria", "fac_tarifa_categoria", "fac_tarifas"})
        vaciar(t);
    // Area -> position: the area with no position of its own still offers those of every area.
    escribir("rhs_areas", {{"Id_Area", kArea}, {"Desc_Larga", "OPERACIONES"}, {"Estado", 1}});
    escribir("rhs_areas", {{"Id_Area", kOtraArea}, {"Desc_Larga", "COMERCIAL"}, {"Estado", 1}});
    escribir("rhs_cargos", {{"Id_Cargo", "C1"}, {"Id_Area", kArea}, {"Desc_Larga", "OPERARIO"}});
    // XXX stands in the area column for a position offered in whichever area is chosen.
    escribir("rhs_cargos", {{"Id_Cargo", "C2"}, {"Id_Area", "XXX"}, {"Desc_Larga", "ASISTENTE"}});
    {
        QWidget host;
        auto* areas = new cmbareas(&host);
        auto* cargos = new cmbcargos(&host);
        QObject::connect(areas, &lista_catalogo::eleccion, [&](const QString& area) {
            // The filter has to be in place before the load, which reads it.
            cargos->Id_Area = area;
            cargos->Cargar_datos();
        });
        QCoreApplication::processEvents();
        // With two areas nothing is chosen by itself, so no action has asked for positions yet.
        EXPECT_EQ(cargos->count(), 0);
        areas->poner_valor(kArea);
        // Putting the value and running the choice are separate steps; together they do what a
        // pick by the user does.
        areas->ejecutar_eleccion();
        EXPECT_EQ(items(cargos), QStringList({"ASISTENTE=C2", "OPERARIO=C1"}));
        areas->poner_valor(kOtraArea);
        areas->ejecutar_eleccion();
        EXPECT_EQ(items(cargos), QStringList({"ASISTENTE=C2"}));
    }

    // Type -> category -> tariff: the one type runs its action by itself once
    // the host is built; the one category is chosen without running its own.
    escribir("fac_tarifa_tipocategoria", {{"Id_Tipo", kTipo}, {"Desc_Larga", "DOMESTICO"}, {"Estado", 1}});
    escribir("fac_tarifa_categoria",
             {{"Id_Categoria", kCategoria}, {"Id_Tipo", kTipo}, {"Desc_Larga", "SOCIAL"}, {"Estado", 1}});
    escribir("fac_tarifas", {{"Id_Tarifa", "TF1"}, {"Id_Categoria", kCategoria}, {"Desc_Larga", "T1"}, {"Estado", 1}});
    QWidget host;
    auto* tipos = new cmbtipocattar(&host);
    auto* categorias = new cmbcattarifa(&host);
    auto* tarifas = new cmbtarifa(&host);
    QStringList elegidas;
    // The connections are made before any event runs, since the first action comes from the event
    // loop and would otherwise find no one listening.
    QObject::connect(tipos, &lista_catalogo::eleccion, [&](const QString& tipo) {
        categorias->Id_Tipo = tipo;
        categorias->Cargar_datos();
    });
    QObject::connect(categorias, &lista_catalogo::eleccion, [&](const QString& cat) {
        tarifas->Id_Categoria = cat;
        tarifas->Cargar_datos();
    });
    QObject::connect(tarifas, &lista_catalogo::eleccion, [&](const QString& t) { elegidas << t; });
    // Still empty: the type's action is waiting for the event loop.
    EXPECT_EQ(categorias->count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(categorias->valor(), kCategoria);
    EXPECT_FALSE(categorias->isEnabled());
    // The category was chosen by its one-row rule, which runs no action, so the chain stops here
    // until the next step.
    EXPECT_EQ(tarifas->count(), 0);
    categorias->ejecutar_eleccion();
    // No event is run by the test in between, so the one tariff was chosen, and its action run, as
    // part of the load.
    EXPECT_EQ(tarifas->valor(), "TF1");
    EXPECT_FALSE(tarifas->isEnabled());
    EXPECT_EQ(elegidas, QStringList{"TF1"});
}

// A dialog that adds a record: it writes it and hands back its key, or "X".
class frm_agrega_prueba : public controles_base::frm_base {
public:
    // Static because the window is made by the registry under its name: the test sets the answer
    // before it exists and reads the arguments after it has gone.
    static inline QVariantList argumentos;
    static inline QString respuesta;
    static inline std::function<void()> escribir_registro;
    bool iniciar(const QVariantList& a) override {
        argumentos = a;
        // The record is written before the key is handed back, so the list finds it when it loads
        // again. With "X" nothing is written, even if a writer is still set.
        if (respuesta != "X" && escribir_registro) escribir_registro();
        retorno = respuesta;
        // Closed from the event loop and not from here, as the window has not yet been shown while
        // iniciar() runs.
        QTimer::singleShot(0, this, [this] { cerrar(); });
        return true;
    }
};
// One class under two names, since the lists open their dialogs by name: the contact lists use
// this one and the schedule list the next.
ventanas::Registro<frm_agrega_prueba> registro_contacto("frm_add_mcontacto");
ventanas::Registro<frm_agrega_prueba> registro_horario("frm_horaabast_datos");

TEST_F(ListasDeCatalogo, ElItemQueAgregaUnContacto) {
    vaciar("atc_contactos");
    QWidget host;
    auto* correos = new cmbcorreo(&host);
    correos->Id_Tabla = "GEN12";
    correos->Id_Vinculo = kDueno;
    ASSERT_TRUE(correos->Cargar_datos());
    // An owner without addresses still gets the add item.
    ASSERT_EQ(items(correos), QStringList{"Agregar nuevo correo=0000000000"});

    // Cancelled: the add item stays chosen.
    frm_agrega_prueba::respuesta = "X";
    correos->setCurrentIndex(0);
    correos->ejecutar_eleccion();
    // The dialog is told the owner's table, the owner and the means of contact, in that order.
    EXPECT_EQ(frm_agrega_prueba::argumentos, QVariantList({"GEN12", kDueno, kMedioCorreo}));
    EXPECT_EQ(correos->valor(), "0000000000");

    // Saved: the list is loaded again and the new address chosen.
    frm_agrega_prueba::respuesta = "N1";
    frm_agrega_prueba::escribir_registro = [] {
        escribir("atc_contactos", {{"Id_Registro", "N1"}, {"Id_Tabla", "GEN12"}, {"Id_Vinculo", kDueno},
                                   {"Id_MContac", kMedioCorreo}, {"Valor", "A@B.PE"}});
    };
    // The add item is still chosen from the cancelled try, so running the choice again opens the
    // dialog again.
    correos->ejecutar_eleccion();
    EXPECT_EQ(items(correos), QStringList({"A@B.PE=N1", "Agregar nuevo correo=0000000000"}));
    EXPECT_EQ(correos->valor(), "N1");

    // Picking an address opens nothing.
    frm_agrega_prueba::argumentos.clear();
    correos->ejecutar_eleccion();
    EXPECT_TRUE(frm_agrega_prueba::argumentos.isEmpty());

    // The cellphone list hands the cellphone means to the dialog.
    auto* celulares = new cmbtelefreg(&host);
    celulares->Id_Tabla = "GEN12";
    celulares->Id_Vinculo = kDueno;
    ASSERT_TRUE(celulares->Cargar_datos());
    // Answers "X" because the writer is still set and would try to insert N1 a second time.
    frm_agrega_prueba::respuesta = "X";
    celulares->setCurrentIndex(0);
    celulares->ejecutar_eleccion();
    EXPECT_EQ(frm_agrega_prueba::argumentos, QVariantList({"GEN12", kDueno, kMedioCelular}));
    // The writer is static and would otherwise stay for whichever test opens the dialog next.
    frm_agrega_prueba::escribir_registro = nullptr;
}

TEST_F(ListasDeCatalogo, F4AgregaUnHorario) {
    vaciar("cat_horabast");
    escribir("cat_horabast", {{"Id_Horario", "H1"}, {"Descripcion", "MAÑANA"}, {"Estado", 1}});
    escribir("cat_horabast", {{"Id_Horario", "H2"}, {"Descripcion", "TARDE"}, {"Estado", 1}});
    QWidget host;
    auto* horarios = new cmbhorarios(&host);
    frm_agrega_prueba::respuesta = "H3";
    frm_agrega_prueba::escribir_registro = [] {
        escribir("cat_horabast", {{"Id_Horario", "H3"}, {"Descripcion", "NOCHE"}, {"Estado", 1}});
    };
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    // Delivered straight to the list and handled before the call returns, so the list needs
    // neither focus nor a visible window.
    QCoreApplication::sendEvent(horarios, &f4);
    EXPECT_EQ(horarios->count(), 3);
    // Three rows are now listed, so this choice comes from the key handed back and not from a
    // one-row rule.
    EXPECT_EQ(horarios->valor(), "H3");
    EXPECT_EQ(horarios->texto_elegido(), "NOCHE");

    frm_agrega_prueba::respuesta = "X";
    QCoreApplication::sendEvent(horarios, &f4);
    EXPECT_EQ(horarios->count(), 3);
    // A cancelled dialog leaves the earlier choice, where a plain reload would have emptied it.
    EXPECT_EQ(horarios->valor(), "H3");
    frm_agrega_prueba::escribir_registro = nullptr;
}

// Two blanks count as no table: the user is told and no list is left under the host.
TEST_F(ListasDeCatalogo, UnaListaComunSinTablaNoSeCrea) {
    // Puts the real message windows in place, so that the notice opens as a window the handler can
    // read.
    prueba_ui::MensajeroDeVentanas ventanas;
    QString mostrado;
    prueba_ui::cuando_abra([&](QWidget* w) {
        if (auto* m = qobject_cast<QMessageBox*>(w)) {
            mostrado = m->text();
            // Pressing the button closes the message, which lets crear() return.
            m->button(QMessageBox::Ok)->click();
        }
    });
    QWidget host;
    EXPECT_EQ(cmbtcomun::crear(&host, "  "), nullptr);
    EXPECT_EQ(mostrado, "Se debe de  setear la tabla");
    EXPECT_TRUE(host.findChildren<cmbtcomun*>().isEmpty());
}

}  // namespace
