/*
 * Checks the list queries of several areas on the test server by inserting marked rows and looking
 * for them in what the queries return. One table-driven test covers the plain catalogues; three
 * more cover contacts by owner, regulator formats and common code lists, where rows that must stay
 * out are inserted beside the expected ones. The helpers make a free key, insert a row and reduce
 * a cursor to its column names or to one column's values. Rows are looked up by fresh keys, so
 * data already in the tables does not disturb the checks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "billing/datos_facturacion.h"
#include "cash/datos_caja.h"
#include "cash/datos_contabilidad.h"
#include "core/entidades/entidades.h"
#include "customer_service/datos_atenclie.h"
#include "operations/datos_almacen.h"
#include "registry/datos_catastro.h"
#include "registry/datos_generales.h"
#include "requests/datos_solpsp.h"
#include "tests/comun/entorno.h"

namespace {
using Datos::aa_clase_base_datos_aa;

// Names come in cursor order, so comparing the result with a QStringList also fails on an extra
// column or a changed order.
QStringList columnas(const Cursor& c) {
    QStringList r;
    for (int i = 0; i < c.num_columnas(); ++i) r << c.columna(i).nombre;
    return r;
}

// Values keep the row order and repeats are not removed, so a position in this list is also a row
// number of the cursor.
QStringList claves(const Cursor& c, const QString& columna) {
    QStringList r;
    for (int i = 0; i < c.filas(); ++i) r << c.texto(i, columna);
    return r;
}

// A key of `largo` characters that the table does not hold yet (the short
// keys of some catalogues leave few to choose from).
QString clave_libre(const QString& tabla, const QString& prefijo, int largo) {
    // Tries keys until the lookup by key returns an object that is not Valido. The key is looked
    // up but not reserved, so callers insert their row soon after.
    for (;;) {
        const QString k = prueba::clave_unica(prefijo, largo);
        if (!aa_clase_base_datos_aa().registro_a_objeto(tabla, k)->Valido) return k;
    }
}

// An inactive row of the table with its key and a description.
QString fila_inactiva(const QString& tabla, int largo_clave) {
    // The entity is made from the table's name at run time, which lets one helper serve the
    // different catalogues. A googletest ASSERT needs a void function, so failures here are
    // recorded with EXPECT and an unknown table returns an empty key.
    auto r = Entidades::crear(tabla);
    EXPECT_TRUE(r) << tabla.toStdString();
    if (!r) return {};
    const QString clave = clave_libre(tabla, "Z", largo_clave);
    // Relies on the key being the entity's first field.
    r->campo(0) = clave;
    // Catalogues differ in which description column they have, so only those present are filled.
    for (const char* col : {"Desc_Larga", "Descripcion"})
        if (r->tiene(col)) (*r)[col] = "PRUEBA " + clave;
    // State 0 makes the row one that a list filtering on active rows would drop, and the test
    // would then miss its key.
    if (r->tiene("Estado")) (*r)["Estado"] = 0;
    EXPECT_GT(aa_clase_base_datos_aa().insertar(*r), 0) << tabla.toStdString();
    return clave;
}

// One case of the table-driven test below: the query to run, the table it should read and what its
// result must hold.
struct Catalogo {
    const char* operacion;
    // Kept as a function so that the query runs after the marked row is inserted, not while the
    // table of cases is being built.
    std::function<Cursor()> listar;
    QString tabla;
    // Length of the generated key, which has to suit the table's key column: 3, 4 or 10 in the
    // cases below.
    int largo_clave;
    QStringList columnas;  // the key column first
};

// Each list operation of the catalogues reads its own table, every row of
// it (an inactive one too), with the columns its callers read.
TEST(ListasDeCatalogos, CadaListaLeeSuTablaEnteraConLasColumnasQueSeLeen) {
    REQUIERE_SERVIDOR();
    const std::vector<Catalogo> catalogos = {
        {"tipocat_listado", [] { return Datos::Facturacion().tipocat_listado(); }, "fac_tarifa_tipocategoria", 10,
         {"Id_Tipo", "Desc_Larga", "Estado"}},
        {"categoriatarifa_listado", [] { return Datos::Facturacion().categoriatarifa_listado(); },
         "fac_tarifa_categoria", 10, {"Id_Categoria", "Id_Tipo", "Desc_Larga", "Estado"}},
        {"tarifa_listado", [] { return Datos::Facturacion().tarifa_listado(); }, "fac_tarifas", 10,
         {"Id_Tarifa", "Id_Categoria", "Desc_Larga", "Estado"}},
        {"concepto_listado", [] { return Datos::Facturacion().concepto_listado(); }, "fac_conceptos", 10,
         {"Id_Concepto", "Desc_Larga", "Vinc_RecServ", "Tipo_Monto"}},
        {"tariftrab_listado", [] { return Datos::Facturacion().tariftrab_listado(); }, "fac_tarifario_trabajos", 10,
         {"Id_tarifario", "Descripcion", "Estado"}},
        {"ciclos_listado", [] { return Datos::Facturacion().ciclos_listado(); }, "fac_ciclos", 10,
         {"Id_Ciclo", "Desc_Larga", "Estado"}},
        {"mpago_listado", [] { return Datos::Caja().mpago_listado(); }, "cja_medios_pago", 4,
         {"Id_MedioPago", "Descripcion"}},
        {"entidfinac_listado", [] { return Datos::Caja().entidfinac_listado(); }, "cja_snt_entfinac", 4,
         {"Id_Entidad", "Desc_Larga", "Estado"}},
        {"doctrib_listado", [] { return Datos::Contabilidad().doctrib_listado(); }, "ctb_doctributario", 3,
         {"Id_DocTrib", "Desc_Larga", "Calc_Inverso", "Activo", "Emite", "Recibe"}},
        {"undmedida_listado", [] { return Datos::Almacen().undmedida_listado(); }, "alm_undmedida", 10,
         {"Id_UnidadMedida", "Desc_Larga", "Tipo_Unidad", "Estado"}},
        {"tiposol_listado", [] { return Datos::SolPsp().tiposol_listado(); }, "psp_tiposolicitud", 10,
         {"Id_Tipo", "Desc_Larga", "Estado"}},
        {"mcontacto_listado", [] { return Datos::AtenClie().mcontacto_listado(); }, "atc_medconatc_set", 10,
         {"Id_Medio", "Desc_Larga", "Estado"}},
        {"estcivil_listado", [] { return Datos::Generales().estcivil_listado(); }, "snt_estadocivil", 10,
         {"Id_EstadoCivil", "Desc_Larga", "Estado"}},
        {"horabas_listado", [] { return Datos::Catastro().horabas_listado(); }, "cat_horabast", 10,
         {"Id_Horario", "Descripcion", "Estado"}},
        {"tserv_listado", [] { return Datos::Catastro().tserv_listado(); }, "cat_tservic", 10,
         {"Id_TServic", "Desc_Larga", "Estado"}},
    };
    for (const Catalogo& c : catalogos) {
        SCOPED_TRACE(c.operacion);
        // The row must exist before the list is read, since its key is what proves the list reads
        // this table.
        const QString clave = fila_inactiva(c.tabla, c.largo_clave);
        const Cursor lista = c.listar();
        ASSERT_FALSE(lista.fallido());
        // Only presence is required: a list may return further columns, in another order. A
        // missing column shows as a negative index.
        for (const QString& col : c.columnas) EXPECT_GE(lista.indice(col), 0) << col.toStdString();
        EXPECT_TRUE(claves(lista, c.columnas.first()).contains(clave));
    }
}

// A contact of an owner under a contact means.
QString contacto(const QString& tabla, const QString& vinculo, const QString& medio, const QString& descripcion,
                 const QString& valor) {
    // Id_Tabla and Id_Vinculo together name the owner; the generated Id_Registro is returned so
    // that a test can recognise the row.
    Entidades::atc_contactos c;
    c.Id_Registro() = prueba::clave_unica("Z", 10);
    c.Id_Tabla() = tabla;
    c.Id_Vinculo() = vinculo;
    c.Descripcion() = descripcion;
    c.Id_MContac() = medio;
    c.Valor() = valor;
    c.Estado() = 1;
    EXPECT_GT(aa_clase_base_datos_aa().insertar(c), 0);
    return c.Id_Registro().t();
}

QString parametro(const QString& id) {
    return aa_clase_base_datos_aa().cargar<Entidades::prg_parametros>(id).Valor_Parametro().t();
}

// The codes of the mail and mobile means come from parameters GEN02 and GEN03 and must not be
// empty, or the contacts below could not be told apart by means.
TEST(ListasDeCatalogos, CorreosYCelularesDeUnDueno) {
    REQUIERE_SERVIDOR();
    const QString correo = parametro("GEN02"), celular = parametro("GEN03");
    ASSERT_FALSE(correo.isEmpty());
    ASSERT_FALSE(celular.isEmpty());
    const QString dueno = prueba::clave_unica("P", 10), otro = prueba::clave_unica("P", 10);
    const QString c1 = contacto("GEN12", dueno, correo, "PERSONAL", "rosa@correo.pe");
    const QString m1 = contacto("GEN12", dueno, celular, "TRABAJO", "987654321");
    // These three rows must stay out of both lists. Each misses in one respect: another contact
    // means, the same owner key under table GEN07, and another owner under GEN12.
    contacto("GEN12", dueno, "XXXXXXXXXX", "FIJO", "064123456");
    contacto("GEN07", dueno, correo, "PROVEEDOR", "ventas@correo.pe");
    contacto("GEN12", otro, correo, "PERSONAL", "otro@correo.pe");

    Datos::AtenClie d;
    const Cursor correos = d.correos_x_vinculo("GEN12", dueno);
    EXPECT_EQ(columnas(correos), QStringList({"Id_Registro", "Valor"}));
    ASSERT_EQ(correos.filas(), 1);
    EXPECT_EQ(correos.texto(0, "Id_Registro"), c1);
    EXPECT_EQ(correos.texto(0, "Valor"), "rosa@correo.pe");

    const Cursor celulares = d.celulares_x_vinculo("GEN12", dueno);
    EXPECT_EQ(columnas(celulares), QStringList({"Id_Registro", "Descripcion", "Valor"}));
    ASSERT_EQ(celulares.filas(), 1);
    EXPECT_EQ(celulares.texto(0, "Id_Registro"), m1);
    EXPECT_EQ(celulares.texto(0, "Descripcion"), "TRABAJO");
    EXPECT_EQ(celulares.texto(0, "Valor"), "987654321");

    // With table and owner swapped nothing may match, so the order of the two arguments matters.
    EXPECT_TRUE(d.correos_x_vinculo(dueno, "GEN12").vacio());
    EXPECT_TRUE(d.celulares_x_vinculo("GEN12", prueba::clave_unica("P", 10)).vacio());
}

// A format and a title under it are inserted, and only the row with Tipo_Opcion "F" may be listed.
TEST(ListasDeCatalogos, FormatosDelReguladorSinSusTitulos) {
    REQUIERE_SERVIDOR();
    const QString formato = clave_libre("atc_opssunass", "", 2);
    Entidades::atc_opssunass f;
    f.Id_Opcion() = formato;
    f.Formato() = "F" + formato;
    f.Tipo_Opcion() = "F";
    f.Descripcion() = "FORMATO " + formato;
    ASSERT_GT(aa_clase_base_datos_aa().insertar(f), 0);
    // The title starts as a copy and keeps the same Formato, so that column cannot tell the two
    // apart. Its key is the format's two characters plus "01", four in total.
    Entidades::atc_opssunass t = f;
    t.Id_Opcion() = formato + "01";
    t.Tipo_Opcion() = "T";
    t.Descripcion() = "TITULO DEL FORMATO " + formato;
    ASSERT_GT(aa_clase_base_datos_aa().insertar(t), 0);

    const Cursor formatos = Datos::AtenClie().opcsunass_formatos();
    EXPECT_EQ(columnas(formatos), QStringList({"Descripcion", "Formato"}));
    const QStringList textos = claves(formatos, "Descripcion");
    EXPECT_TRUE(textos.contains("FORMATO " + formato));
    EXPECT_FALSE(textos.contains("TITULO DEL FORMATO " + formato));
    // The position in textos serves as the cursor row, because claves keeps one entry per row.
    EXPECT_EQ(formatos.texto(int(textos.indexOf("FORMATO " + formato)), "Formato"), "F" + formato);
}

// Two entries go into one list, active and inactive, and a third into another list. They share the
// code "C1", so the result must hold both of the first two and leave out the third.
TEST(ListasDeCatalogos, EntradasDeUnaListaDeCodigosComunes) {
    REQUIERE_SERVIDOR();
    const QString lista = prueba::clave_unica("Z", 5), otra = prueba::clave_unica("Z", 5);
    QStringList esperadas;
    for (const auto& [id_tabla, estado] : std::vector<std::pair<QString, int>>{{lista, 1}, {lista, 0}, {otra, 1}}) {
        Entidades::cat_tcomun e;
        e.Id_Registro() = prueba::clave_unica("Z", 10);
        e.Id_Tabla() = id_tabla;
        e.Codigo() = "C1";
        e.Desc_Larga() = "ENTRADA " + e.Id_Registro().t();
        e.Desc_Corta() = "ENTRADA";
        e.Estado() = estado;
        ASSERT_GT(aa_clase_base_datos_aa().insertar(e), 0);
        if (id_tabla == lista) esperadas << e.Id_Registro().t();
    }
    // The query is expected to return its rows by Id_Registro, while the keys were collected in
    // insertion order.
    esperadas.sort();
    const Cursor c = Datos::Catastro().tcomun_listado_x_idtabla(lista);
    EXPECT_EQ(columnas(c), QStringList({"Id_Registro", "Id_Tabla", "Codigo", "Desc_Larga", "Desc_Corta", "Estado"}));
    EXPECT_EQ(claves(c, "Id_Registro"), esperadas);
}

}  // namespace
