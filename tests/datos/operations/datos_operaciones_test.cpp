/*
 * Exercises the work-order, crew, vehicle, route and service-cut operations of Datos::Operaciones
 * against a real database server, checking the rows they return, the lines the server refuses and
 * the exact statements sent. A test first asks for the server, then stores its own rows, mostly
 * under fresh keys so that data already in the tables does not disturb the expected counts, and
 * calls the operation. Results are read back through the same operations or straight from the
 * tables through one shared connection. Where a GuionActivo is alive, the test also checks which
 * messages were shown, usually that there were none.
 */
#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/operations/datos_operaciones.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using prueba::alta;
using prueba::dec;

// Built on the first call and shared from then on, so nothing is constructed at program start. It
// writes fixtures and reads tables directly, which lets a test check stored rows without relying
// on the operation it is testing.
prueba::Sql& bd() {
    static prueba::Sql b;
    return b;
}

// Reads only the first cell of the first row, so the statement must return a row whose first
// column is a number, as Select Count(*) does even when nothing matches. The values fill the
// question marks in order.
qint64 contar(const QString& sql, const std::vector<Valor>& valores) {
    return bd().ejecuta_sql_cursor(sql, valores).valor(0, 0).numero().parte_entera();
}

// The vehicle and the staff member are stored before the line because the line holds only their
// keys, while the listing must return their texts: plate, description and the operator's full
// name.
TEST(Operaciones, VehiculosDeUnaOrdenConSusTextos) {
    REQUIERE_SERVIDOR();
    Datos::Operaciones d;
    Entidades::veh_vehiculos v;
    v.Id_Vehiculo() = prueba::clave_unica("V", 10);
    v.Placa() = prueba::clave_unica("P", 6);
    v.Descripcion() = "CAMION CISTERNA";
    v.Estado() = 1;
    ASSERT_GT(d.insertar(v), 0);
    Entidades::rhs_personal p;
    p.Id_Personal() = prueba::clave_unica("P", 10);
    p.ApePat() = "HUAMAN";
    p.ApeMat() = "CCORI";
    p.Nombres() = "LUIS";
    ASSERT_GT(d.insertar(p), 0);

    const QString orden = prueba::clave_unica("O", 10);
    Entidades::ope_ordentrabajo_vehiculo linea;
    linea.Id_Registro() = prueba::clave_unica("R", 10);
    linea.Id_Orden() = orden;
    linea.Id_Vehiculo() = v.Id_Vehiculo();
    linea.Id_Operador() = p.Id_Personal();
    ASSERT_GT(d.otvehics_insertar(linea), 0);

    // The plate, description and operator name are read by position, so moving a column in the
    // listing breaks the test. The two keys are read by name and may stand anywhere after them.
    const Cursor c = d.ot_vehiculos_x_orden(orden);
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.valor(0, 0).t(), v.Placa().t());
    EXPECT_EQ(c.valor(0, 1).t(), "CAMION CISTERNA");
    EXPECT_EQ(c.valor(0, 3).t(), "HUAMAN CCORI LUIS");
    EXPECT_EQ(c.texto(0, "Id_Registro"), linea.Id_Registro().t());
    EXPECT_EQ(c.texto(0, "Id_Operador"), p.Id_Personal().t());

    // No staff row is stored under this operator code, yet the change must be accepted. The line
    // is then read by its own key, not through the order's listing, so the check does not depend
    // on finding a name for the operator.
    linea.Id_Operador() = "XXXXXXXXXX";
    ASSERT_GT(d.otvehics_modificar(linea), 0);
    EXPECT_EQ(d.otvehics_obtener_x_id(linea.Id_Registro().t()).texto(0, "Id_Operador"), "XXXXXXXXXX");
}

// Within one order a vehicle, and an operator, stands once: a second line of
// either is refused with the user's words (the window checks its own copy
// first, so these come from a line another workstation added); on another
// order both are free. A removed line is gone at once, by its key alone.
TEST(Operaciones, LineasDeVehiculoRepetidasYQuitadas) {
    REQUIERE_SERVIDOR();
    Datos::Operaciones d;
    const QString orden = prueba::clave_unica("O", 10), otra = prueba::clave_unica("O", 10);
    const QString vehiculo = prueba::clave_unica("V", 10), operador = prueba::clave_unica("P", 10);
    // Gives each line a fresh Id_Registro, so a refusal can only come from the repeated vehicle or
    // operator and not from a repeated line key.
    auto linea = [](const QString& o, const QString& v, const QString& p) {
        Entidades::ope_ordentrabajo_vehiculo l;
        l.Id_Registro() = prueba::clave_unica("R", 10);
        l.Id_Orden() = o;
        l.Id_Vehiculo() = v;
        l.Id_Operador() = p;
        return l;
    };
    const auto primera = linea(orden, vehiculo, operador);
    ASSERT_GT(d.otvehics_insertar(primera), 0);

    // Each case carries a ready-made line and the words expected back. The line is kept whole
    // because its key is needed after the attempt, to look for it in the table.
    struct Caso {
        const char* nombre;
        Entidades::ope_ordentrabajo_vehiculo linea;
        const char* rechazo;  // null: taken
    };
    // When vehicle and operator are both repeated, the vehicle's message is the one expected, so
    // the vehicle rule has to be tested before the operator rule. The last case reuses the same
    // pair on another order, which shows that both rules look only within one order.
    const Caso casos[] = {
        {"el vehiculo otra vez", linea(orden, vehiculo, prueba::clave_unica("P", 10)),
         "El vehiculo ya esta asigando en esta orden"},
        {"el operador otra vez", linea(orden, prueba::clave_unica("V", 10), operador),
         "El operario seleccionado ya esta asigando em esta orden"},
        {"ambos otra vez", linea(orden, vehiculo, operador), "El vehiculo ya esta asigando en esta orden"},
        {"ambos en otra orden", linea(otra, vehiculo, operador), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new script for each case starts with no messages, so the size check below counts this
        // insert alone.
        mensajes::GuionActivo g;
        const int r = d.otvehics_insertar(c.linea);
        if (!c.rechazo) {
            EXPECT_GT(r, 0);
            EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
            continue;
        }
        EXPECT_LE(r, 0);
        ASSERT_EQ(g.guion.mostrados.size(), 1u);
        // Blanks around the message are ignored, but the words themselves must match letter for
        // letter. The expected text is decoded as UTF-8 before comparing.
        EXPECT_EQ(g.guion.mostrados[0].texto.trimmed(), QString::fromUtf8(c.rechazo));
        // Looking the line up by its key must find no valid record: a refusal that showed its
        // message but still stored the row would fail here.
        EXPECT_FALSE(d.cargar<Entidades::ope_ordentrabajo_vehiculo>(c.linea.Id_Registro().t()).Valido);
    }

    // Deleting the one accepted line must leave the first order empty, which also shows that none
    // of the three refused lines slipped in. The other order keeps its line, although it has the
    // same vehicle and operator.
    EXPECT_EQ(d.otvehics_eliminar(primera.Id_Registro().t()), 1);
    EXPECT_EQ(d.ot_vehiculos_x_orden(orden).filas(), 0);
    EXPECT_EQ(d.ot_vehiculos_x_orden(otra).filas(), 1);
    prueba::Limpieza despues({"Delete From ope_ordentrabajo_vehiculo Where Id_Orden = '" + otra + "'"});
}

// Each table's insert, modify, list and read send their columns in the
// table's order; the other operations their arguments.
TEST(Operaciones, CadaOperacionEnviaSuSentencia) {
    REQUIERE_SERVIDOR();
    using namespace Entidades;
    using O = Datos::Operaciones;
    using prueba::familia;
    // The family checks below store records under fixed keys such as 'id_trabajo', not fresh ones.
    // Rows left under those keys would make the inserts collide, so they are dealt with before the
    // checks start.
    prueba::Limpieza antes({prueba::borrar_llenos(ope_trabajos()), prueba::borrar_llenos(ope_rutas_cab()),
                            prueba::borrar_llenos(ope_ordentrabajo()),
                            prueba::borrar_llenos(ope_ordentrabajo_personal()),
                            prueba::borrar_llenos(ope_ordentrabajo_trabajos()),
                            prueba::borrar_llenos(ope_ordentrabajo_vehiculo())});
    // The first argument list of a family is a filled record, the second an empty one. In the
    // filled one a text field holds its own column name, a number its position and a date its
    // position as the day: in "ot" the fourth column is '2026-01-04' and the fifth is 5. Two
    // swapped columns therefore change the text. In the empty one, texts go as '', numbers as 0
    // and dates as '1900-01-01'.
    prueba::comprobar_familias({
        familia("trabajo", &O::trabajo_insertar, &O::trabajo_modificar, &O::trabajo_listado, &O::trabajo_obtener_x_id,
                "opetrabajos_obtener_x_id_trabajo",
                "'id_trabajo','desc_larga','desc_corta',4,5,6,7,8,9,'id_tipo','id_servicio',12,13",
                "'','','',0,0,0,0,0,0,'','',0,0"),
        familia("rutacab", &O::rutacab_insertar, &O::rutacab_modificar, &O::rutacab_listado, &O::rutacab_obtener_x_id,
                "operutascab_obtener_x_id_ruta", "'id_ruta','desc_ruta','codigo','anotacion',5,6,7,8",
                "'','','','',0,0,0,0"),
        familia("ot", &O::ot_insertar, &O::ot_modificar, &O::ot_listado, &O::ot_obtener_x_id,
                "opeordentrabajo_obtener_x_id_orden",
                "'id_orden','origen_orden','suc_atencion','2026-01-04',5,'userreg','anota01','anota02','estado'",
                "'','','','1900-01-01',0,'','','',''"),
        familia("otpers", &O::otpers_insertar, &O::otpers_modificar, &O::otpers_listado, &O::otpers_obtener_x_id,
                "opeordentrabajopersonal_obtener_x_id_registro",
                "'id_registro','id_orden','id_regtrabord','id_personal',5",
                "'','','','',0"),
        familia("ot_trabajos_orden", &O::ot_trabajos_orden_insertar, &O::ot_trabajos_orden_modificar,
                &O::ot_trabajos_orden_listado, &O::ot_trabajos_orden_obtener_x_id,
                "opeordentrabajotrabajos_obtener_x_id_registro",
                "'id_registro','id_orden','id_trabajo','2026-01-04',5,'2026-01-06',7,'id_predio'",
                "'','','','1900-01-01',0,'1900-01-01',0,''"),
        familia("otvehics", &O::otvehics_insertar, &O::otvehics_modificar, &O::otvehics_listado,
                &O::otvehics_obtener_x_id, "opeordentrabajovehiculo_obtener_x_id_registro",
                "'id_registro','id_orden','id_vehiculo','id_operador'", "'','','',''"),
    });

    // Ancho is given a value here, but the expected insert and modify carry just the key, the
    // description and the state. The width must stay out of both calls.
    ope_tipo_ots tipo;
    tipo.Id_Origen() = "Z1";
    tipo.Descripcion() = "TIPO Z1";
    tipo.Ancho() = 5;
    tipo.Estado() = 1;
    ope_ordentrabajo_personal nueva;   // the property link and the chief flag never set
    nueva.Id_Registro() = "id_nueva";
    nueva.Id_Orden() = "id_orden9";
    nueva.Id_Personal() = "P1";
    ope_rutas_det ruta;
    ruta.Id_Ruta() = "id_ruta";
    ruta.Id_SubLote() = "id_sublote";
    O o;
    // The entries pin down the sent text exactly. The route key " R1 " must arrive as 'R1', so
    // blanks are trimmed before sending, and fields never set in the new crew line must go as ''
    // and 0. The crew line "id_nueva" is inserted by an earlier entry than the one that makes it
    // chief, so keep that order.
    prueba::comprobar_llamadas({
        {"tipoorden_insertar", [&] { o.tipoorden_insertar(tipo); }, "Call opetipoots_insertar('Z1','TIPO Z1',1);"},
        {"tipoorden_modificar", [&] { o.tipoorden_modificar(tipo); }, "Call opetipoots_modificar('Z1','TIPO Z1',1);"},
        {"tipoorden_listado", [&] { o.tipoorden_listado(); }, "Call opetipoots_listado()"},
        {"tipoorden_obtener_x_id", [&] { o.tipoorden_obtener_x_id("CTR"); },
         "Call opetipoots_obtener_x_id_origen('CTR');"},
        {"otpers_insertar de una línea nueva", [&] { o.otpers_insertar(nueva); },
         "Call opeordentrabajopersonal_insertar('id_nueva','id_orden9','','P1',0);"},
        {"rutasdet_insertar", [&] { o.rutasdet_insertar(ruta); }, "Call operutasdet_insertar('id_ruta','id_sublote');"},
        {"rutadet_modificar", [&] { o.rutadet_modificar(ruta); },
         "Call operutasdet_modificar('id_ruta','id_sublote');"},
        {"rutasdet_listado", [&] { o.rutasdet_listado(); }, "Call operutasdet_listado()"},
        {"sublotes_x_ruta", [&] { o.sublotes_x_ruta(" R1 "); }, "Call ope_sublotes_x_ruta('R1');"},
        {"detalle_x_trabajo", [&] { o.detalle_x_trabajo("T1"); }, "Call ope_detalle_x_trabajo('T1');"},
        {"datos_doc_para_orden", [&] { o.datos_doc_para_orden("001"); }, "Call ope_datos_doc_para_orden('001');"},
        {"datos_padron_corte", [&] { o.datos_padron_corte("S01"); }, "Call ope_datos_padron_corte('S01');"},
        {"listado_ots_x_sucursal", [&] { o.listado_ots_x_sucursal("S01"); }, "Call ope_listado_ots_x_sucursal('S01');"},
        {"personal_corte_sucursal", [&] { o.personal_corte_sucursal("S01"); },
         "Call rhs_personal_corte_x_sucursal('S01');"},
        {"ot_personal_x_orden", [&] { o.ot_personal_x_orden("O1"); }, "Call ope_ot_personal('O1');"},
        {"ot_asignar_jefe_cuadrilla", [&] { o.ot_asignar_jefe_cuadrilla("id_nueva"); },
         "Call ope_personal_ordtrab_jfcuadrilla('id_nueva');"},
        {"ot_predios_orden_corte_servicio", [&] { o.ot_predios_orden_corte_servicio("O1"); },
         "Call ope_detalle_orden_corte_serv('O1');"},
    });
    // These rows were stored under fixed keys by the calls above. If they stayed, the inserts of
    // the next run would meet them again.
    prueba::Limpieza despues({"Delete From ope_tipo_ots Where Id_Origen = 'Z1'",
                              "Delete From ope_rutas_det Where Id_SubLote = 'id_sublote'",
                              prueba::borrar_llenos(ope_ordentrabajo_personal())});
}

TEST(Operaciones, ListasConInactivos) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"trabajo_listado", [] { return Datos::Operaciones().trabajo_listado(); }, "ope_trabajos", 10,
         {"Id_Trabajo", "Desc_Larga", "Id_Tipo", "Estado"}},
    });
    // Stored with state 0 to prove that the listing does not filter by state: the row has to be
    // found among the results further down.
    Entidades::ope_tipo_ots inactivo;
    inactivo.Id_Origen() = prueba::clave_libre("ope_tipo_ots", "Z", 8);
    inactivo.Descripcion() = "TIPO INACTIVO";
    inactivo.Estado() = 0;
    ASSERT_GT(Datos::Operaciones().tipoorden_insertar(inactivo), 0);
    const Cursor lista = Datos::Operaciones().tipoorden_listado();
    // A negative index means the column is absent. The name is added to the failure text because
    // the loop would otherwise not tell which of the three is missing.
    for (const char* col : {"Id_Origen", "Descripcion", "Estado"}) EXPECT_GE(lista.indice(col), 0) << col;
    EXPECT_GE(prueba::fila_de(lista, "Id_Origen", inactivo.Id_Origen().t()), 0);
    // The seeded types: the program acts on "CTR".
    const Cursor tipos = Datos::Operaciones().tipoorden_obtener_x_id("CTR");
    // This row is not created by the test, so it depends on the server having been loaded with its
    // base data. The description matters to another test too, where it forms the start of an
    // order's description.
    ASSERT_EQ(tipos.filas(), 1);
    EXPECT_EQ(tipos.texto(0, "Descripcion"), "CORTE DE SERVICIO");
}

// A work with materials to pick from: two units and three materials.
struct MundoTrabajo {
    // Fills the lists in a fixed order, so tests can refer to units 0 and 1 and materials 0 to 2
    // by index. Unit i gets the short text "UND" plus i, which is what the detail listing must
    // show as UndMed.
    MundoTrabajo() {
        using namespace Entidades;
        trabajo = prueba::clave_unica("Z", 10);
        alta<ope_trabajos>({{"Id_Trabajo", trabajo}, {"Desc_Larga", "TRABAJO " + trabajo}, {"Estado", 1}});
        for (int i = 0; i < 2; ++i) {
            unidades << prueba::clave_unica("U", 10);
            alta<alm_undmedida>({{"Id_UnidadMedida", unidades.last()}, {"Desc_Corta", "UND" + QString::number(i)},
                                 {"Estado", 1}});
        }
        for (int i = 0; i < 3; ++i) {
            materiales << prueba::clave_libre("alm_materiales", "Z", 6);
            // The first one's price row goes in before it: the materials
            // window of another case gives every material without a row one
            // of zeros at any moment.
            if (i == 0) {
                // The total is the taxable price plus the tax: 10.00 + 1.80 = 11.80. Only the
                // first material gets a price here, so a test can compare a priced material with
                // one that has no price of its own.
                log_precios p;
                p.Id_Material() = materiales[0];
                p.Venta_Afecto() = dec("10.000000");
                p.Venta_Igv() = dec("1.800000");
                p.Venta_Total() = dec("11.800000");
                // EXPECT is used because the fatal ASSERT macros return from the function and
                // cannot be used in a constructor. A failed insert is reported and the fixture
                // goes on being built.
                EXPECT_GT(bd().insertar(p), 0);
            }
            alta<alm_materiales>({{"Id_Material", materiales.last()}, {"Desc_Larga", "MATERIAL " + materiales.last()},
                                  {"Estado", 1}});
        }
    }
    // The statements list the detail rows before the work, materials and units they refer to.
    // Joining with "','" inside an opening and a closing quote turns three keys into 'a','b','c'.
    // The lists must not be empty, and the constructor guarantees that by filling them.
    ~MundoTrabajo() {
        prueba::Limpieza l({"Delete From ope_trabajos_detalle Where Id_Trabajo = '" + trabajo + "'",
                            "Delete From ope_trabajos Where Id_Trabajo = '" + trabajo + "'",
                            "Delete From log_precios Where Id_Material = '" + materiales[0] + "'",
                            "Delete From alm_materiales Where Id_Material In ('" + materiales.join("','") + "')",
                            "Delete From alm_undmedida Where Id_UnidadMedida In ('" + unidades.join("','") + "')"});
    }
    // One record of the save text, its carriage return included.
    QString registro(int material, const QString& tipo, int unidad, const QString& cantidad) const {
        // Six fields parted by '|': line key, work, material, unit type, unit and quantity. The
        // ten X stand where a key would be and mark a line that has none yet. The indexes are not
        // checked, so material must be 0 to 2 and unit 0 or 1. The quantity goes in as given,
        // which lets a test pass a bad one.
        return QStringList({"XXXXXXXXXX", trabajo, materiales[material], tipo, unidades[unidad], cantidad}).join('|') +
               QChar(13);
    }
    // Counts in the table itself, not through the listing, so a stored row that the listing failed
    // to show would still be noticed.
    qint64 lineas() const {
        return contar("Select Count(*) From ope_trabajos_detalle Where Id_Trabajo = ?", {Valor(trabajo)});
    }
    QString trabajo;
    QStringList unidades, materiales;
};

// Compared as a whole, so both the names and their order are fixed. An added, missing or moved
// column fails the test.
const QStringList kColumnasDetalle = {"Id_Material", "Desc_Larga", "UndMed", "Cantidad", "Id_Registro",
                                      "Id_UndMed", "Tipo_UM", "Afecto", "Inafecto", "Exonerado",
                                      "Gratuito", "Igv", "Total"};

// Anything but exactly one row gives a text that equals neither "1" nor "0", so a call that
// returned no answer cannot pass for an acceptance or a refusal.
QString ok_de(const Cursor& c) { return c.filas() == 1 ? c.texto(0, "OK") : QStringLiteral("(sin fila)"); }

// Seven new lines, longer together than an ordinary text argument, arrive
// whole: each comes back in its order with a key of its own.
TEST(Operaciones, MaterialesDeUnTrabajoLleganEnterosConClave) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    MundoTrabajo m;
    Datos::Operaciones o;

    // A work without lines is a normal result and not a failure: no rows, but the full set of
    // columns, and fallido() stays false.
    const Cursor vacio = o.detalle_x_trabajo(m.trabajo);
    EXPECT_FALSE(vacio.fallido());
    EXPECT_EQ(vacio.filas(), 0);
    EXPECT_EQ(prueba::columnas(vacio), kColumnasDetalle);

    QString texto;
    for (int i = 0; i < 7; ++i)
        texto += m.registro(i % 3, i % 2 ? "S" : "P", i % 2, QString::number(i + 1) + ".50");
    // Guards the test itself: with a shorter text, a cut at the length of an ordinary argument
    // could go unnoticed.
    ASSERT_GT(texto.size(), 240);
    EXPECT_EQ(ok_de(o.actualiza_detalle_trabajo(texto)), "1");

    const Cursor d = o.detalle_x_trabajo(m.trabajo);
    EXPECT_EQ(prueba::columnas(d), kColumnasDetalle);
    ASSERT_EQ(d.filas(), 7);
    QStringList claves;
    // The listing must give the lines back in the order they were sent, so row i is checked
    // against the same remainders that built record i. Quantities are compared as decimal values
    // and not as text.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.texto(i, "Id_Material"), m.materiales[i % 3]);
        EXPECT_EQ(d.texto(i, "Tipo_UM"), i % 2 ? "S" : "P");
        EXPECT_EQ(d.texto(i, "Id_UndMed"), m.unidades[i % 2]);
        EXPECT_EQ(d.texto(i, "UndMed"), "UND" + QString::number(i % 2));
        EXPECT_EQ(d.valor(i, "Cantidad").numero(), *Decimal::leer(QString::number(i + 1) + ".50"));
        claves << d.texto(i, "Id_Registro");
    }
    // Only distinct keys remain after this, so a size of seven means no two lines share one. The
    // absence of the X text shows that the server replaced it in every line.
    claves.removeDuplicates();
    EXPECT_EQ(claves.size(), 7);
    EXPECT_FALSE(claves.contains("XXXXXXXXXX"));
    // The unit sale price of the material that has one.
    EXPECT_EQ(d.valor(0, "Total").numero(), dec("11.800000"));
    // The total is the price of one unit and is not multiplied by the quantity: row 0 has quantity
    // 1.50 and shows 11.80, not 17.70. Row 1 uses a material without a price of its own and must
    // show zero.
    EXPECT_EQ(d.valor(1, "Total").numero(), dec("0"));

    // Nothing left to store: the empty text still answers "1".
    EXPECT_EQ(ok_de(o.actualiza_detalle_trabajo(QString())), "1");
    // An empty text is not an order to clear the work: the seven lines stored before it must still
    // be there.
    EXPECT_EQ(m.lineas(), 7);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// A malformed record stores nothing, not even the good records before it.
TEST(Operaciones, RegistroMalFormadoNoGuardaNada) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    MundoTrabajo m;
    // A record that is valid by itself, so that when a batch is refused the cause can only be the
    // bad record placed next to it.
    const QString bueno = m.registro(0, "P", 0, "1.00");
    const QString r = QChar(13);
    struct Caso {
        const char* que;
        QString registro;
    };
    // The first three cases break the shape: a missing field, one too many, and a lone carriage
    // return. The next three break the quantity, and the last four use a work, material, unit or
    // unit type that is not known. Records that registro() cannot produce, because it writes six
    // fields with keys from the fixture, are put together by hand.
    const std::vector<Caso> casos = {
        {"cinco campos", "XXXXXXXXXX|" + m.trabajo + "|" + m.materiales[0] + "|P|" + m.unidades[0] + r},
        {"siete campos", "XXXXXXXXXX|" + m.trabajo + "|" + m.materiales[0] + "|P|" + m.unidades[0] + "|1.00|9" + r},
        {"un registro vacío", r},
        {"cantidad con letras", m.registro(0, "P", 0, "1,5")},
        {"cantidad vacía", m.registro(0, "P", 0, "")},
        {"cantidad negativa", m.registro(0, "P", 0, "-2.00")},
        {"trabajo desconocido",
         QStringList({"XXXXXXXXXX", "NOEXISTE00", m.materiales[0], "P", m.unidades[0], "1.00"}).join('|') + r},
        {"material desconocido",
         QStringList({"XXXXXXXXXX", m.trabajo, "ZZZZZZ", "P", m.unidades[0], "1.00"}).join('|') + r},
        {"unidad desconocida",
         QStringList({"XXXXXXXXXX", m.trabajo, m.materiales[0], "P", "NOEXISTE00", "1.00"}).join('|') + r},
        {"tipo de unidad desconocido", m.registro(0, "X", 0, "1.00")},
    };
    Datos::Operaciones o;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The bad record stands between two good ones. The first shows that work already done is
        // undone, the second that storing does not resume after the error. Since nothing may
        // remain, all the cases can share one fixture and expect zero lines each time.
        EXPECT_EQ(ok_de(o.actualiza_detalle_trabajo(bueno + c.registro + bueno)), "0");
        EXPECT_EQ(m.lineas(), 0);
    }
    // A refused batch is reported only by the "0" in the answer. No message may be shown for it.
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// An order's crew: after B is made chief of an order whose chief was A,
// B alone is chief.
TEST(Operaciones, UnSoloJefeDeCuadrilla) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    using Entidades::ope_ordentrabajo_personal;
    const QString orden = prueba::clave_unica("O", 10);
    alta<Entidades::ope_ordentrabajo>({{"Id_Orden", orden}, {"Origen_Orden", "CTR"}, {"Estado", "R"}});
    Datos::Operaciones o;
    QStringList lineas;
    // Three members, so that besides the old and the new chief there is one who never held the
    // post and must not gain it. The chief flag is left unset in each new line.
    for (const char* nombre : {"ALFA", "BETA", "GAMMA"}) {
        const QString persona = prueba::clave_unica("P", 10);
        alta<Entidades::rhs_personal>({{"Id_Personal", persona}, {"ApePat", nombre}, {"Nombres", "JOSE"}});
        ope_ordentrabajo_personal l;
        l.Id_Registro() = prueba::clave_unica("R", 10);
        l.Id_Orden() = orden;
        l.Id_Personal() = persona;
        ASSERT_GT(o.otpers_insertar(l), 0);
        lineas << l.Id_Registro().t();
    }
    // The first appointment is needed so that the second has somebody to replace. With a single
    // call, a server that never cleared the old flag would pass.
    ASSERT_GT(o.ot_asignar_jefe_cuadrilla(lineas[0]), 0);
    ASSERT_GT(o.ot_asignar_jefe_cuadrilla(lineas[1]), 0);

    const Cursor c = o.ot_personal_x_orden(orden);
    // Only the first five columns have a fixed place; the listing may carry more after them.
    EXPECT_EQ(prueba::columnas(c).mid(0, 5),
              QStringList({"Id_Personal", "ApeNom", "Cargo", "Jf_Cuadrilla", "Id_Registro"}));
    ASSERT_EQ(c.filas(), 3);
    int jefes = 0;
    for (int i = 0; i < c.filas(); ++i) {
        if (c.valor(i, "Jf_Cuadrilla").numero() == dec("1")) {
            ++jefes;
            EXPECT_EQ(c.texto(i, "Id_Registro"), lineas[1]);
            // BETA has no second surname, and the name must close up to "BETA JOSE" with a single
            // space, leaving no gap for the empty part.
            EXPECT_EQ(c.texto(i, "ApeNom"), "BETA JOSE");
        }
    }
    // The checks inside the loop run only for lines flagged as chief, so with no chief at all they
    // would pass without testing anything. This count rules out both none and two.
    EXPECT_EQ(jefes, 1);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();

    // A line that does not exist is refused with a text.
    EXPECT_LT(o.ot_asignar_jefe_cuadrilla("NOEXISTE00"), 0);
    EXPECT_EQ(g.guion.contar("aviso"), 1);
}

// The server refuses a second line for the same person, vehicle, operator or
// sublot, whichever workstation sends it; the first line stays.
TEST(Operaciones, ElServidorRechazaLineasRepetidas) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    Datos::Operaciones o;
    const QString orden = prueba::clave_unica("O", 10), persona = prueba::clave_unica("P", 10);
    const QString vehiculo = prueba::clave_unica("V", 10), operador = prueba::clave_unica("P", 10);
    const QString sublote = prueba::clave_unica("L", 10);
    // The three helpers give just the value under test to the caller and return the result of the
    // insert. Crew and vehicle lines get a fresh line key each time, so only the repeated person,
    // vehicle or operator can cause a refusal.
    const auto tripulante = [&](const QString& p) {
        Entidades::ope_ordentrabajo_personal l;
        l.Id_Registro() = prueba::clave_unica("R", 10);
        l.Id_Orden() = orden;
        l.Id_Personal() = p;
        return o.otpers_insertar(l);
    };
    const auto vehiculo_linea = [&](const QString& v, const QString& op) {
        Entidades::ope_ordentrabajo_vehiculo l;
        l.Id_Registro() = prueba::clave_unica("R", 10);
        l.Id_Orden() = orden;
        l.Id_Vehiculo() = v;
        l.Id_Operador() = op;
        return o.otvehics_insertar(l);
    };
    // The sublot is the same in every call and only the route changes, since a sublot may belong
    // to one route at a time, whichever route that is.
    const auto ruta_linea = [&](const QString& ruta) {
        Entidades::ope_rutas_det l;
        l.Id_Ruta() = ruta;
        l.Id_SubLote() = sublote;
        return o.rutasdet_insertar(l);
    };
    // These first lines must be accepted, or the refusals below would prove nothing.
    ASSERT_GT(tripulante(persona), 0);
    ASSERT_GT(vehiculo_linea(vehiculo, operador), 0);
    ASSERT_GT(ruta_linea(prueba::clave_unica("T", 10)), 0);
    struct Caso {
        const char* que;
        std::function<int()> enviar;
    };
    const std::vector<Caso> casos = {
        {"la misma persona", [&] { return tripulante(persona); }},
        {"el mismo vehículo con otro operador", [&] { return vehiculo_linea(vehiculo, prueba::clave_unica("P", 10)); }},
        {"el mismo operador en otro vehículo", [&] { return vehiculo_linea(prueba::clave_unica("V", 10), operador); }},
        {"el mismo sublote en otra ruta", [&] { return ruta_linea(prueba::clave_unica("T", 10)); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // One script lives through all the cases, so its count keeps growing. Remembering the
        // value before the call isolates the single warning this case must add.
        const int antes = g.guion.contar("aviso");
        EXPECT_LT(c.enviar(), 0);
        EXPECT_EQ(g.guion.contar("aviso"), antes + 1);
    }
    // Exactly one row for each means that the first line survived the refused attempts and that
    // none of them was stored.
    EXPECT_EQ(contar("Select Count(*) From ope_ordentrabajo_personal Where Id_Orden = ?", {Valor(orden)}), 1);
    EXPECT_EQ(contar("Select Count(*) From ope_ordentrabajo_vehiculo Where Id_Orden = ?", {Valor(orden)}), 1);
    EXPECT_EQ(contar("Select Count(*) From ope_rutas_det Where Id_SubLote = ?", {Valor(sublote)}), 1);
    // Another person, and another vehicle with another operator, are welcome.
    EXPECT_GT(tripulante(prueba::clave_unica("P", 10)), 0);
    EXPECT_GT(vehiculo_linea(prueba::clave_unica("V", 10), prueba::clave_unica("P", 10)), 0);
}

// Cut candidates of a branch on a small fixture: only the connection with a
// document due before today that it still owes is listed, with its address,
// its oldest owed receipt and the sum it owes.
TEST(Operaciones, CandidatosDeCorte) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    using namespace Entidades;
    // One suffix runs through the keys and descriptions of the fixture, so the expected texts can
    // be put together from it and differ from those of other rows.
    const QString k = prueba::clave_unica("", 6);
    const QString suc = prueba::clave_libre("gen_sucursal", "Y", 3), otra = prueba::clave_libre("gen_sucursal", "Y", 3);
    const QString ubigeo = prueba::clave_libre("gen_ubigeo", "9", 6);
    const QString sector = "S" + k, zona = "Z" + k, via = "V" + k, predio = "R" + k + "000", titular = "H" + k + "000";
    // The documents come first because they are found through the connections of the property.
    // Once those rows were gone, the subquery would return nothing and the documents would stay
    // behind.
    prueba::Limpieza l({"Delete From ctb_docemitidos_cab Where Id_Suministro In "
                        "(Select Id_Suministro From gen_suministros Where Id_Predio = '" + predio + "')",
                        "Delete From gen_suministros Where Id_Predio = '" + predio + "'",
                        "Delete From gen_predios Where Id_Predio = '" + predio + "'"});
    alta<gen_sucursal>({{"Id_Sucursal", suc}, {"Desc_Larga", "SUC " + k}, {"Estado", 1}});
    alta<gen_sucursal>({{"Id_Sucursal", otra}, {"Desc_Larga", "OTRA " + k}, {"Estado", 1}});
    alta<gen_ubigeo>({{"Id_Ubigeo", ubigeo}, {"Descripcion", "DISTRITO " + k}, {"Tipo", "DI"}});
    alta<cat_sectores>({{"Id_Sector", sector}, {"Desc_Larga", "SECTOR " + k}, {"Estado", 1}});
    alta<cat_zonas>({{"Id_Zona", zona}, {"Descripcion", "ZONA " + k}, {"Estado", 1}});
    alta<cat_vias>({{"Id_Via", via}, {"Descripcion", "CALLE " + k}, {"Estado", 1}});
    alta<gen_personas>({{"Id_Persona", titular}, {"Tipo_Personeria", "N"}, {"ApePat", "QUISPE"}, {"ApeMat", "MAMANI"},
                        {"Nombres", "ROSA"}, {"Estado", 1}});
    alta<gen_predios>({{"Id_Predio", predio}, {"Id_Ubigeo", ubigeo}, {"Id_Sector", sector}, {"Id_Zona", zona},
                       {"Id_Calle", via}, {"Num_Princ", "345"}, {"Estado", 1}});

    const QDate hoy = QDate::currentDate();
    struct Documento {
        QDate vence;
        const char* saldo;
        const char* reclamado;
        const char* correlativo;
    };
    // Each case becomes one connection with its own documents. All share the property and its
    // holder, so only the branch and the documents can decide whether a connection is listed.
    struct Caso {
        const char* que;
        QString sucursal;
        std::vector<Documento> documentos;
    };
    // Only the first case may appear. In the second the claim of 40.00 cancels the balance of
    // 40.00. In the third the document is due today, and due means strictly before today. The
    // fourth owes nothing, and the fifth meets the conditions but belongs to another branch.
    const std::vector<Caso> casos = {
        {"vencido y adeudado", suc,
         {{hoy.addDays(-40), "30.00", "0", "00000011"}, {hoy.addDays(-10), "25.50", "5.00", "00000012"},
          {hoy.addDays(5), "99.00", "0", "00000013"}}},
        {"vencido pero reclamado entero", suc, {{hoy.addDays(-20), "40.00", "40.00", "00000021"}}},
        {"aún no vencido", suc, {{hoy, "50.00", "0", "00000031"}}},
        {"pagado", suc, {{hoy.addDays(-30), "0", "0", "00000041"}}},
        {"de otra sucursal", otra, {{hoy.addDays(-30), "70.00", "0", "00000051"}}},
    };
    QStringList suministros;
    for (const Caso& c : casos) {
        suministros << prueba::clave_unica("", 8);
        bd().ejecuta_sql("Insert Into gen_suministros (Id_Suministro, Id_Predio, Id_Titular, Id_SucAtencion, Estado) "
                         "Values (?, ?, ?, ?, 1)",
                         {suministros.last(), predio, titular, c.sucursal});
        // The issue date is set fifteen days before the due date, and the document total equals
        // its balance, as if nothing had been paid. The series is "B" and the last three
        // characters of the suffix, which the receipt number below repeats.
        for (const Documento& d : c.documentos)
            bd().ejecuta_sql("Insert Into ctb_docemitidos_cab (Id_Documento, Serie, Correlativo, FecVenc, Fec_Emision, "
                             "Total_Documento, Total_Saldo, Total_Reclamado, Id_Suministro, Estado) "
                             "Values (?, 'B" + k.right(3) + "', ?, ?, ?, ?, ?, ?, ?, 1)",
                             {prueba::clave_unica("D", 10), QString(d.correlativo), d.vence, d.vence.addDays(-15),
                              dec(d.saldo), dec(d.saldo), dec(d.reclamado), suministros.last()});
    }

    const Cursor c = Datos::Operaciones().datos_padron_corte(suc);
    for (const char* col : {"Id_Suministro", "Titular", "Id_Ubigeo", "Distrito", "Id_Sector", "Sector", "Id_Zona",
                            "Zona", "Id_Via", "Via", "Numeracion", "NumRecibo", "Total_Saldo"})
        EXPECT_GE(c.indice(col), 0) << col;
    // On failure the connections actually listed are printed, which tells which of the five cases
    // was wrongly let in.
    ASSERT_EQ(c.filas(), 1) << prueba::valores(c, "Id_Suministro").join(",").toStdString();
    EXPECT_EQ(c.texto(0, "Id_Suministro"), suministros[0]);
    EXPECT_EQ(c.texto(0, "Titular"), "QUISPE MAMANI ROSA");
    EXPECT_EQ(c.texto(0, "Id_Ubigeo"), ubigeo);
    EXPECT_EQ(c.texto(0, "Distrito"), "DISTRITO " + k);
    EXPECT_EQ(c.texto(0, "Sector"), "SECTOR " + k);
    EXPECT_EQ(c.texto(0, "Zona"), "ZONA " + k);
    EXPECT_EQ(c.texto(0, "Id_Via"), via);
    EXPECT_EQ(c.texto(0, "Via"), "CALLE " + k);
    EXPECT_EQ(c.texto(0, "Numeracion"), "345");
    // The receipt shown is the series, a hyphen and the number of the document due forty days ago,
    // not of the one due ten days ago.
    EXPECT_EQ(c.texto(0, "NumRecibo"), "B" + k.right(3) + "-00000011");
    // Claimed amounts are taken off and documents not yet due are left out: 30.00 + (25.50 - 5.00)
    // = 50.50. The 99.00 due in five days does not count.
    EXPECT_EQ(c.valor(0, "Total_Saldo").numero(), dec("50.50"));
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// The lists the order, crew and route windows read, each with its columns in
// the order the windows show them.
TEST(Operaciones, ListadosDeOrdenesCuadrillaYRutas) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    using namespace Entidades;
    Datos::Operaciones o;
    const QString k = prueba::clave_unica("", 6);
    const QString suc = prueba::clave_libre("gen_sucursal", "X", 3), otra = prueba::clave_libre("gen_sucursal", "X", 3);
    const QString orden = "O" + k + "000", predio = "R" + k + "000", titular = "H" + k + "000", via = "V" + k;
    const QString suministro = prueba::clave_unica("", 8);
    prueba::Limpieza l({"Delete From gen_suministros Where Id_Predio = '" + predio + "'",
                        "Delete From gen_predios Where Id_Predio = '" + predio + "'"});

    // The creating user's staff name, surnames first.
    const QString usuario = prueba::clave_libre("seg_usuarios", "Z", 5), empleado = prueba::clave_unica("P", 10);
    alta<rhs_personal>({{"Id_Personal", empleado}, {"ApePat", "ROJAS"}, {"ApeMat", "VEGA"}, {"Nombres", "PEDRO"}});
    prueba::Limpieza u({"Delete From seg_usuarios Where Id_User = '" + usuario + "'"});
    // An order stores only the user's code. The name is reached from the user to the staff record
    // by Id_Personal, so both rows have to exist before the order is listed.
    bd().ejecuta_sql("Insert Into seg_usuarios (Id_User, Nombre_User, Tipo_User, Id_Personal, Estado) "
                     "Values (?, ?, 'U', ?, 1)",
                     {usuario, "u" + k, empleado});
    alta<ope_ordentrabajo>({{"Id_Orden", orden}, {"Origen_Orden", "CTR"}, {"Suc_Atencion", suc},
                            {"Fec_Registro", QDate::currentDate()}, {"Hora_Registro", 600}, {"UserReg", usuario},
                            {"Anota01", "SECTOR NORTE"}, {"Estado", "R"}});
    const Cursor ots = o.listado_ots_x_sucursal(suc);
    EXPECT_EQ(prueba::columnas(ots).mid(0, 5),
              QStringList({"Id_Orden", "Fec_Registro", "Descripcion", "Usuario", "Estado"}));
    ASSERT_EQ(ots.filas(), 1);
    EXPECT_EQ(ots.texto(0, "Id_Orden"), orden);
    EXPECT_EQ(ots.texto(0, "Origen_Orden"), "CTR");
    // The description is the text of the order's type, " - " and the order's first note. For "CTR"
    // and "SECTOR NORTE" that gives the value expected here, and the state "R" is likewise shown
    // as a word.
    EXPECT_EQ(ots.texto(0, "Descripcion"), "CORTE DE SERVICIO - SECTOR NORTE");
    EXPECT_EQ(ots.texto(0, "Estado"), "REGISTRADA");
    EXPECT_EQ(ots.texto(0, "Usuario"), "ROJAS VEGA PEDRO");
    EXPECT_TRUE(o.listado_ots_x_sucursal(otra).vacio());

    // Property lines: the property's connection, its holder and the address.
    alta<cat_vias>({{"Id_Via", via}, {"Descripcion", "JR LIMA " + k}, {"Estado", 1}});
    // A holder of type "J" is shown by the company name in RazSocial, whereas a holder of type "N"
    // is shown by surnames and first names.
    alta<gen_personas>({{"Id_Persona", titular}, {"Tipo_Personeria", "J"}, {"RazSocial", "PANADERIA " + k},
                        {"Estado", 1}});
    // No district, sector or zone is given. The property must be listed all the same, so a missing
    // lookup may not drop the row. With both numbers present the numbering reads "12 - B"; with
    // the main one alone it is just that number.
    alta<gen_predios>({{"Id_Predio", predio}, {"Id_Calle", via}, {"Num_Princ", "12"}, {"Num_Sec", "B"}, {"Estado", 1}});
    bd().ejecuta_sql("Insert Into gen_suministros (Id_Suministro, Id_Predio, Id_Titular, Id_SucAtencion, Estado) "
                     "Values (?, ?, ?, ?, 1)",
                     {suministro, predio, titular, suc});
    const QString linea = prueba::clave_unica("R", 10);
    // The line names the property and not the connection, so the listing has to find connection
    // and holder through the property.
    alta<ope_ordentrabajo_trabajos>({{"Id_Registro", linea}, {"Id_Orden", orden}, {"Id_Trabajo", "0000000001"},
                                     {"Id_Predio", predio}});
    const Cursor predios = o.ot_predios_orden_corte_servicio(orden);
    EXPECT_EQ(prueba::columnas(predios).mid(0, 8), QStringList({"Id_Predio", "Id_Suministro", "Titular", "Distrito",
                                                                "Sector", "Zona", "Via", "Numeracion"}));
    ASSERT_EQ(predios.filas(), 1);
    EXPECT_EQ(predios.texto(0, "Id_Suministro"), suministro);
    EXPECT_EQ(predios.texto(0, "Titular"), "PANADERIA " + k);
    EXPECT_EQ(predios.texto(0, "Via"), "JR LIMA " + k);
    EXPECT_EQ(predios.texto(0, "Numeracion"), "12 - B");
    EXPECT_EQ(predios.texto(0, "Id_Registro"), linea);

    // The staff of the branch with an active contract, and its position.
    const QString cargo = prueba::clave_unica("C", 10);
    alta<rhs_cargos>({{"Id_Cargo", cargo}, {"Desc_Larga", "OPERARIO " + k}, {"Estado", 1}});
    QStringList personal;
    // Each person differs from the wanted one in a single condition: CESADO has the right branch
    // but an inactive contract, LEJANO an active contract in the other branch. Only ACTIVO, at
    // index 0, meets both.
    for (const auto& [nombre, sucursal, estado] : {std::tuple{"ACTIVO", suc, 1}, std::tuple{"CESADO", suc, 0},
                                                   std::tuple{"LEJANO", otra, 1}}) {
        personal << prueba::clave_unica("P", 10);
        alta<rhs_personal>({{"Id_Personal", personal.last()}, {"ApePat", QString(nombre)}, {"Nombres", "ANA"}});
        alta<rhs_contratos>({{"Id_Contrato", prueba::clave_unica("K", 10)}, {"Id_Personal", personal.last()},
                             {"Id_SucAsigna", sucursal}, {"Id_Cargo", cargo}, {"Estado", estado}});
    }
    const Cursor equipo = o.personal_corte_sucursal(suc);
    EXPECT_EQ(prueba::columnas(equipo).mid(0, 3), QStringList({"ApeNom", "Cargo", "Id_Personal"}));
    // Comparing the list of keys before asserting the count makes a failure show who was listed.
    EXPECT_EQ(prueba::valores(equipo, "Id_Personal"), QStringList({personal[0]}));
    ASSERT_EQ(equipo.filas(), 1);
    EXPECT_EQ(equipo.texto(0, "ApeNom"), "ACTIVO ANA");
    EXPECT_EQ(equipo.texto(0, "Cargo"), "OPERARIO " + k);

    // A route's sublots with their lots.
    const QString ruta = prueba::clave_unica("T", 10), lote = prueba::clave_unica("L", 10);
    const QString sublote = prueba::clave_unica("S", 10);
    alta<cat_lotes>({{"Id_Lote", lote}, {"Descripcion", "LOTE " + k}, {"Estado", 1}});
    // The sublot points to its lot, which is where the listing takes the text of its first column
    // from. The route line itself holds only the route and the sublot.
    alta<cat_sublote>({{"Id_SubLote", sublote}, {"Id_Lote", lote}, {"Descripcion", "SUBLOTE " + k}, {"Estado", 1}});
    ope_rutas_det det;
    det.Id_Ruta() = ruta;
    det.Id_SubLote() = sublote;
    ASSERT_GT(o.rutasdet_insertar(det), 0);
    const Cursor sublotes = o.sublotes_x_ruta(ruta);
    ASSERT_EQ(sublotes.filas(), 1);
    EXPECT_EQ(sublotes.valor(0, 0).t(), "LOTE " + k);
    EXPECT_EQ(sublotes.valor(0, 1).t(), "SUBLOTE " + k);
    EXPECT_EQ(sublotes.texto(0, "Id_SubLote"), sublote);
    // A modify moves the sublot to another route.
    det.Id_Ruta() = prueba::clave_unica("T", 10);
    // The call carries the new route and the sublot but not the old route, so the row can be found
    // only by its sublot. Afterwards the old route must be empty and the new one must hold the
    // single line: the row was moved, not copied.
    ASSERT_GT(o.rutadet_modificar(det), 0);
    EXPECT_TRUE(o.sublotes_x_ruta(ruta).vacio());
    EXPECT_EQ(o.sublotes_x_ruta(det.Id_Ruta().t()).filas(), 1);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

// The cut roster records a header and one line per owed document due before
// today.
TEST(Operaciones, PadronDeCortes) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString suministro = prueba::clave_unica("", 8);
    prueba::Limpieza l({"Delete From ctb_docemitidos_cab Where Id_Suministro = '" + suministro + "'",
                        "Delete From gen_suministros Where Id_Suministro = '" + suministro + "'"});
    bd().ejecuta_sql("Insert Into gen_suministros (Id_Suministro, Id_SucAtencion, Estado) Values (?, 'S01', 1)",
                     {suministro});
    QStringList adeudados;
    const QDate hoy = QDate::currentDate();
    // Four documents: 10 due thirty days ago, 12 due five days ago, one paid in full and 9 due in
    // three days. Only the first two are both overdue and owed, so only their keys are kept, in
    // the order of insertion.
    for (const auto& [vence, saldo] : {std::pair{hoy.addDays(-30), "10"}, std::pair{hoy.addDays(-5), "12"},
                                       std::pair{hoy.addDays(-5), "0"}, std::pair{hoy.addDays(3), "9"}}) {
        const QString doc = prueba::clave_unica("D", 10);
        if (vence < hoy && QString(saldo) != "0") adeudados << doc;
        bd().ejecuta_sql("Insert Into ctb_docemitidos_cab (Id_Documento, Id_DocTrib, FecVenc, Total_Saldo, "
                         "Total_Reclamado, Id_Suministro) Values (?, '001', ?, ?, 0, ?)",
                         {doc, vence, dec(saldo), suministro});
    }
    // The call returns only a positive result and not the key of the roster it made. A description
    // nobody else uses is how the header is found again.
    const QString descripcion = "PADRON " + prueba::clave_unica("", 6);
    ASSERT_GT(Datos::Operaciones().generar_padron_corte("US000", descripcion), 0);
    const Cursor cab = bd().ejecuta_sql_cursor(
        "Select Id_Padron, Id_UserGenera, Estado From ope_padron_cortes_cab Where Descripcion = ?", {descripcion});
    ASSERT_EQ(cab.filas(), 1);
    EXPECT_EQ(cab.texto(0, "Id_UserGenera"), "US000");
    // The roster may also hold documents of other connections, so the lines are narrowed to this
    // one. Sorting by the line key makes the order comparable with that of the kept keys.
    const Cursor lineas = bd().ejecuta_sql_cursor(
        "Select Id_Documento From ope_padron_cortes_det Where Id_Padron = ? And Id_Suministro = ? Order By Id_Registro",
        {cab.texto(0, "Id_Padron"), suministro});
    EXPECT_EQ(prueba::valores(lineas, "Id_Documento"), adeudados);

    // The documents of a type that still owe something, due or not.
    const Cursor docs = Datos::Operaciones().datos_doc_para_orden("001");
    int propios = 0;
    // Other connections may have documents of this type too, so only those of the test's own are
    // counted; each match adds one. Three are expected, 10, 12 and 9, because here the due date
    // plays no part and only the paid one is left out.
    for (int i = 0; i < docs.filas(); ++i) propios += docs.texto(i, "Id_Suministro") == suministro;
    EXPECT_EQ(propios, 3);
    EXPECT_TRUE(g.guion.mostrados.empty()) << g.guion.textos().join(" | ").toStdString();
}

}  // namespace
