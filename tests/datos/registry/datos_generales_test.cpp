// The general registry's lists and messages, through the program's data
// layer against the test server.
#include <gtest/gtest.h>

#include <QDate>
#include <tuple>
#include <vector>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_generales.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using prueba::Limpieza;

// Plain data-layer object for rows the tests write without going through Datos::Generales, such as
// places and contacts. It is built on the first call, so not before a test body asks for it, and
// the same object then serves every test in the file.
Datos::aa_clase_base_datos_aa& bd() {
    static Datos::aa_clase_base_datos_aa d;
    return d;
}

TEST(Generales, ListaDeEstadosCiviles) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"estcivil_listado", [] { return Datos::Generales().estcivil_listado(); }, "snt_estadocivil", 10,
         {"Id_EstadoCivil", "Desc_Larga", "Estado"}},
    });
}

// Follows one inactive branch and one message. The message is written unread, is listed for its
// recipient only, is marked read by changing the loaded row, and then drops out of the unread list
// while its other columns stay the same.
TEST(Generales, SucursalesYMensajes) {
    REQUIERE_SERVIDOR();
    // The keys here are literals, not generated ones, and each Delete names exactly one row
    // written below. A further row added to this test needs its own statement.
    Limpieza l({"Delete From gen_sucursal Where Id_Sucursal = 'Y01'", "Delete From prg_mensajes Where Id_Mensaje = 'YM00000001'"});
    Datos::Generales g;
    Entidades::gen_sucursal suc;
    suc.Id_Sucursal() = "Y01";
    suc.Desc_Larga() = "SUCURSAL DE PRUEBA";
    // Inactive on purpose: a branch list that filtered on Estado would lose this row, and vista
    // would stay false.
    suc.Estado() = 0;
    ASSERT_GT(bd().insertar(suc), 0);
    const Cursor c = g.sucursal_listado();
    // The table may hold other branches, so the test looks for its own row instead of counting
    // rows. Without this flag a list lacking Y01 would skip every check in the loop and still
    // pass.
    bool vista = false;
    for (int i = 0; i < c.filas(); ++i) {
        if (c.texto(i, "Id_Sucursal") != "Y01") continue;
        vista = true;
        EXPECT_EQ(c.texto(i, "Desc_Larga"), "SUCURSAL DE PRUEBA");
        EXPECT_EQ(c.valor(i, "Estado").entero(), 0) << "el listado trae también las inactivas";
    }
    EXPECT_TRUE(vista);

    // Id_Estacion_Lectura, Fec_Recep and Hor_Recep are left unset, as for a message nobody has
    // opened. The checks after the load rely on the two reception fields being empty.
    Entidades::prg_mensajes m;
    m.Id_Mensaje() = "YM00000001";
    m.Id_User_Origen() = "YU010";
    m.Id_Estacion_Origen() = "YE00000001";
    m.Id_User_Destino() = "YU011";
    m.Fec_Emision() = QDate(2026, 4, 4);
    m.Hor_Emision() = "09:15";
    m.Titulo() = "ASUNTO";
    // The C++ literal holds one apostrophe and one backslash. Both are special inside an SQL text
    // literal, so this row shows whether the insert keeps them; the load below expects the very
    // same text back.
    m.Mensaje() = "TEXTO CON ' Y \\ DENTRO";
    // 1 is the unread state and 0 the read one: the unread list returns the message now and no
    // longer does after Estado is set to 0 further down.
    m.Estado() = 1;
    ASSERT_GT(g.mensaje_insertar(m), 0);
    // Runs the unread query again at each call, so the same lambda serves before and after the
    // message is read. It uses EXPECT because the ASSERT macros of GoogleTest return without a
    // value and cannot be used in a function that returns one. The fallido check matters for the
    // callers that expect an empty list, since a failed query would look just like no messages.
    const auto ids = [&](const QString& usuario) {
        QStringList r;
        const Cursor c = g.mensajes_sin_leer_usuario(usuario);
        EXPECT_FALSE(c.fallido());
        for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_Mensaje");
        return r;
    };
    EXPECT_EQ(ids("YU011"), QStringList({"YM00000001"}));
    EXPECT_TRUE(ids("YU010").isEmpty()) << "el remitente no lo recibe";
    // This query joins in names for display, so its columns are not those of the table: the title
    // is read as "titulo" and the sender appears under Remitente and User_Remite. The row count is
    // asserted first because the next lines read row 0.
    const Cursor visto = g.obtener_mensaje("YM00000001");
    ASSERT_EQ(visto.filas(), 1);
    EXPECT_EQ(visto.texto(0, "titulo"), "ASUNTO");
    EXPECT_EQ(visto.texto(0, "Hor_Emision"), "09:15");
    // Only the presence of these columns is checked, since indice gives a negative number for a
    // missing one. The column name is added to the failure text because all five share this one
    // line.
    for (const char* col : {"Remitente", "User_Remite", "Fec_Emision", "Estacion_Origen", "Mensaje"}) EXPECT_GE(visto.indice(col), 0) << col;

    auto leido = g.cargar<Entidades::prg_mensajes>("YM00000001");
    ASSERT_TRUE(leido.Valido);
    EXPECT_EQ(leido.Mensaje().t(), "TEXTO CON ' Y \\ DENTRO");
    // An empty date goes to the server as '1900-01-01', as the expected calls in
    // SentenciasDeCadaMetodo show. It must come back as a null QDate and not as a day in 1900, or
    // an unread message would seem to have been received.
    EXPECT_TRUE(leido.Fec_Recep().fecha().isNull()) << "sin leer: fecha de recepción vacía";
    EXPECT_EQ(leido.Hor_Recep().t(), "");
    EXPECT_EQ(leido.Estado().entero(), 1);

    // The change starts from the loaded row and not from a new entity, because the modify call
    // carries all the columns of the message. A new entity would send empty values for the title
    // and the emission date, which are checked below as unchanged.
    leido.Id_Estacion_Lectura() = "YE00000002";
    leido.Fec_Recep() = QDate(2026, 4, 5);
    leido.Hor_Recep() = "10:00";
    leido.Estado() = 0;
    ASSERT_GT(g.mensaje_modificar(leido), 0);
    const auto leido2 = g.cargar<Entidades::prg_mensajes>("YM00000001");
    EXPECT_EQ(leido2.Id_Estacion_Lectura().t(), "YE00000002");
    EXPECT_EQ(leido2.Fec_Recep().fecha(), QDate(2026, 4, 5));
    EXPECT_EQ(leido2.Hor_Recep().t(), "10:00");
    EXPECT_EQ(leido2.Estado().entero(), 0);
    EXPECT_EQ(leido2.Fec_Emision().fecha(), QDate(2026, 4, 4)) << "lo demás queda como estaba";
    EXPECT_EQ(leido2.Titulo().t(), "ASUNTO");
    EXPECT_TRUE(ids("YU011").isEmpty()) << "leído: ya no vuelve";
}

// Inserts nothing, so it can rest only on what holds for whatever periods the server has: the
// queries succeed, the columns exist, and the active periods are no more than all of them. With no
// periods at all the last check is 0 <= 0 and still passes.
TEST(Generales, Periodos) {
    REQUIERE_SERVIDOR();
    Datos::Generales g;
    const Cursor todos = g.listado_periodos();
    ASSERT_FALSE(todos.fallido());
    EXPECT_GE(todos.indice("Id_Periodo"), 0);
    EXPECT_GE(todos.indice("Per_Largo"), 0);
    const Cursor activos = g.periodos_activos();
    ASSERT_FALSE(activos.fallido());
    EXPECT_GE(activos.indice("NomPeriodo"), 0);
    EXPECT_GE(activos.indice("Id_Periodo"), 0);
    EXPECT_LE(activos.filas(), todos.filas());
}

// Compares the text of the stored procedure calls that the methods send. Argument order and the
// form of empty values are fixed here, while the results of the special reads are checked in the
// last test.
TEST(Generales, SentenciasDeCadaMetodo) {
    REQUIERE_SERVIDOR();
    using G = Datos::Generales;
    using namespace Entidades;
    using prueba::familia;
    // One entry for each of the nine entity types in the families below, because those insert
    // filled rows. A new family needs its entity here too.
    Limpieza l({prueba::borrar_llenos(gen_sucursal()), prueba::borrar_llenos(gen_docident()),
                prueba::borrar_llenos(snt_estadocivil()), prueba::borrar_llenos(prg_mensajes()),
                prueba::borrar_llenos(gen_personas()), prueba::borrar_llenos(gen_predios()),
                prueba::borrar_llenos(gen_suministros()), prueba::borrar_llenos(gen_extenc_archivos()),
                prueba::borrar_llenos(gen_proveedores())});
    // Each family gives the arguments expected for a filled row and then for an empty one. In the
    // filled row a text column holds its own name, a number holds its position and a date holds
    // its position as the day of January 2026, so two swapped columns show up. For example, in the
    // message the sixth argument is '2026-01-06' and the twelfth is 12; in the property the
    // decimals at positions 23 and 24 are 23.500000 and 24.500000. Empty columns go as '', 0,
    // 0.000000 or '1900-01-01', never as NULL.
    prueba::comprobar_familias({
        familia("sucursal", &G::sucursal_insertar, &G::sucursal_modificar, &G::sucursal_listado,
                &G::sucursal_obtener_x_id, "gensucursal_obtener_x_id_sucursal",
                "'id_sucursal','desc_larga','desc_corta',4", "'','','',0"),
        familia("docidentidad", &G::docidentidad_insertar, &G::docidentidad_modificar, &G::docidentidad_listado,
                &G::docidentidad_obtener_x_id, "gendocident_obtener_x_id_docident",
                "'id_docident','desc_larga','desc_corta',4,'id_pais_emision',6,7,8", "'','','',0,'',0,0,0"),
        familia("estcivil", &G::estcivil_insertar, &G::estcivil_modificar, &G::estcivil_listado,
                &G::estcivil_obtener_x_id, "sntestadocivil_obtener_x_id_estadocivil",
                "'id_estadocivil','cod_sunat','desc_larga','desc_corta',5", "'','','','',0"),
        familia("mensaje", &G::mensaje_insertar, &G::mensaje_modificar, &G::mensaje_listado,
                &G::mensaje_obtener_x_id, "prgmensajes_obtener_x_id_mensaje",
                "'id_mensaje','id_user_origen','id_estacion_origen','id_user_destino','id_estacion_lectura',"
                "'2026-01-06','hor_emision','titulo','mensaje','2026-01-10','hor_recep',12",
                "'','','','','','1900-01-01','','','','1900-01-01','',0"),
        familia("persona", &G::persona_insertar, &G::persona_modificar, &G::persona_listado,
                &G::persona_obtener_x_id, "genpersonas_obtener_x_id_persona",
                "'id_persona','id_docidentidad','numdocumento','tipo_personeria','apepat','apemat','nombres',"
                "'razsocial',9",
                "'','','','','','','','',0"),
        familia<gen_predios, G>("predio", &G::predio_insertar, &G::predio_modificar, nullptr,
                &G::predio_obtener_x_id, "genpredios_obtener_x_id_predio",
                "'id_predio','id_ubigeo','id_sector','id_zona','id_manzana','id_calle','lote','sublote',"
                "'num_princ','num_sec','referencia','id_ruta',13,'id_tconstruccion','tipo_predio',16,17,18,"
                "'id_propietario','id_docpropiedad','id_tiposuelo','id_matvereda',23.500000,24.500000,'anota',26",
                "'','','','','','','','','','','','',0,'','',0,0,0,'','','','',0.000000,0.000000,'',0"),
        familia("suministro", &G::suministro_insertar, &G::suministro_modificar, &G::suministro_listado,
                &G::suministro_obtener_x_id, "gensuministros_obtener_x_id_suministro",
                "'id_suministro','id_medidor','id_predio','id_titular','id_sucatencion','id_tipocattf','id_cattf',"
                "'id_tarifa','id_usoinmueb',10,'2026-01-11','2026-01-12','2026-01-13','id_user_alta',"
                "'id_user_baja','2026-01-16','id_movbaja',18,19,20",
                "'','','','','','','','','',0,'1900-01-01','1900-01-01','1900-01-01','','','1900-01-01','',0,0,0"),
        familia("tipofile", &G::tipofile_insertar, &G::tipofile_modificar, &G::tipofile_listado,
                &G::tipofile_obtener_x_id, "genextencarchivos_obtener_x_id_tarchivo",
                "'id_tarchivo','descripcion','extencion',4", "'','','',0"),
        familia<gen_proveedores, G>("proveedor", &G::proveedor_insertar, &G::proveedor_modificar, nullptr,
                &G::proveedor_obtener_x_id, "genproveedores_obtener_x_id_proveedor",
                "'id_proveedor','id_docident','numdoc','razonsocial','direccion','id_ubigeo',7", "'','','','','','',0"),
    });
    // Calls that fit no family. The property and supplier lists are here because their families
    // pass nullptr for the list method, which is also why those two name their template types
    // explicitly. Calls with arguments end in a semicolon and calls without them do not. The
    // document number " 4567 " is expected as '4567', so it is trimmed before it is sent, and an
    // empty property key is still sent as ''.
    prueba::comprobar_llamadas({
            {"mensajes_sin_leer_usuario", [] { G().mensajes_sin_leer_usuario("US001"); },
             "Call mensajes_sin_leer_usuario('US001');"},
            {"obtener_mensaje", [] { G().obtener_mensaje("M1"); }, "Call msj_obtener_mensaje('M1');"},
            {"ubigeo", [] { G().ubigeo(); }, "Call genubigeo_listado()"},
            {"obtener_ubigeo", [] { G().obtener_ubigeo("150101"); }, "Call gen_obtener_ubigeo('150101');"},
            {"obtener_persona_x_iddoc_numdoc", [] { G().obtener_persona_x_iddoc_numdoc("01", " 4567 "); },
             "Call gen_obtener_persona_x_iddoc_numdoc('01','4567');"},
            {"listado_personas", [] { G().listado_personas(); }, "Call gen_lista_personas()"},
            {"ubigeos_coberturado", [] { G().ubigeos_coberturado(); }, "Call gen_ubigeo_coberturado()"},
            {"predio_listado", [] { G().predio_listado(); }, "Call gen_listado_predios()"},
            {"predios_x_ubigeo", [] { G().predios_x_ubigeo("150101"); }, "Call gen_listado_predios_x_ubigeo('150101');"},
            {"datos_predio", [] { G().datos_predio("P1"); }, "Call gen_datos_predio('P1');"},
            {"todos_predios", [] { G().todos_predios(); }, "Call gen_listado_predios_all()"},
            {"datos_total_predio", [] { G().datos_total_predio("P1"); }, "Call gen_datos_total_predio('P1');"},
            {"contactos_x_clientes", [] { G().contactos_x_clientes("C1"); }, "Call gen_contactos_x_clientes('C1');"},
            {"listado_suministro_x_sucursal", [] { G().listado_suministro_x_sucursal("S01"); },
             "Call gen_suministro_listado_x_sucatencion('S01');"},
            {"sucursales_suministros", [] { G().sucursales_suministros(); }, "Call gen_suministros_x_sucursal()"},
            {"periodos_activos", [] { G().periodos_activos(); }, "Call prg_periodos_activos()"},
            {"listado_periodos", [] { G().listado_periodos(); }, "Call prg_listado_periodos()"},
            {"listado_suministros_buscar", [] { G().listado_suministros_buscar("S01"); },
             "Call gen_listado_suministros_buscar('S01');"},
            {"proveedor_listado", [] { G().proveedor_listado(); }, "Call gen_proveedor_listado()"},
            {"datos_predio vacío", [] { G().datos_predio(""); }, "Call gen_datos_predio('');"},
    });
}

TEST(Generales, CadaTablaIdaYVuelta) {
    REQUIERE_SERVIDOR();
    using G = Datos::Generales;
    using namespace Entidades;
    // The columns of each table are listed in the same order as the arguments of its expected call
    // in SentenciasDeCadaMetodo, so a column added to one of these tables has to be added in both
    // places.
    prueba::comprobar_operaciones({
        prueba::operaciones<gen_docident, G>("docidentidad",
            {"Id_DocIdent", "Desc_Larga", "Desc_Corta", "Ancho_Numeracion", "Id_Pais_Emision", "Pers_Natural",
             "Pers_Juridica", "Estado"},
            &G::docidentidad_insertar, &G::docidentidad_modificar, &G::docidentidad_listado, &G::docidentidad_obtener_x_id),
        prueba::operaciones<gen_personas, G>("persona",
            {"Id_Persona", "Id_DocIdentidad", "NumDocumento", "Tipo_Personeria", "ApePat", "ApeMat", "Nombres",
             "RazSocial", "Estado"},
            &G::persona_insertar, &G::persona_modificar, &G::persona_listado, &G::persona_obtener_x_id),
        prueba::operaciones<gen_extenc_archivos, G>("tipofile", {"Id_TArchivo", "Descripcion", "Extencion", "Estado"},
            &G::tipofile_insertar, &G::tipofile_modificar, &G::tipofile_listado, &G::tipofile_obtener_x_id),
    });
}

// The first columns of a result, in order.
QStringList primeras(const Cursor& c, int n) { return prueba::columnas(c).mid(0, n); }

// Builds a small set of linked rows and reads it back through the queries that join them. The
// property lies in district 980101 and belongs to the company, while the connection on it is held
// by the natural person at a new branch. Owner and holder differ so that a query joining the wrong
// one returns a visibly wrong name.
TEST(Generales, LecturasEspecialesSobreUnPequenoRegistro) {
    REQUIERE_SERVIDOR();
    using namespace Entidades;
    // Keys are made for each run, so the checks below that expect exactly one row for a person,
    // property or branch can hold whatever else the tables contain.
    const QString doc = prueba::clave_unica("Z", 10), natural = prueba::clave_unica("Z", 10),
                  juridica = prueba::clave_unica("Z", 10), predio = prueba::clave_unica("Z", 10),
                  sum = prueba::clave_unica("Z", 8), prov = prueba::clave_unica("Z", 10),
                  contacto = prueba::clave_unica("Z", 10), suc = prueba::clave_libre("gen_sucursal", "W", 3);
    // The places are removed by prefix, which takes every code starting with 98. That range has to
    // stay free for tests; the checks also need 989999 not to exist.
    Limpieza l({"Delete From gen_ubigeo Where Id_Ubigeo Like '98%'",
                "Delete From gen_docident Where Id_DocIdent = '" + doc + "'",
                "Delete From gen_personas Where Id_Persona In ('" + natural + "','" + juridica + "')",
                "Delete From gen_predios Where Id_Predio = '" + predio + "'",
                "Delete From gen_suministros Where Id_Suministro = '" + sum + "'",
                "Delete From gen_proveedores Where Id_Proveedor = '" + prov + "'",
                "Delete From atc_contactos Where Id_Registro = '" + contacto + "'",
                "Delete From gen_sucursal Where Id_Sucursal = '" + suc + "'"});
    Datos::Generales g;
    // A code grows by two digits per level: 98 is the department, 9801 the province and 980101 the
    // district. Only one district has coverage; its parents have 0, which matters for the tree
    // query below.
    for (const auto& [id, desc, tipo, cobertura] : std::vector<std::tuple<QString, QString, QString, int>>{
             {"98", "DEPTO PRUEBA", "DP", 0}, {"9801", "PROV PRUEBA", "PV", 0},
             {"980101", "DIST CUBIERTO", "DT", 1}, {"980102", "DIST SIN SERVICIO", "DT", 0}}) {
        gen_ubigeo u;
        u.Id_Ubigeo() = id;
        u.Descripcion() = desc;
        u.Tipo() = tipo;
        u.Cobertura() = cobertura;
        ASSERT_GT(bd().insertar(u), 0);
    }
    gen_docident d;
    d.Id_DocIdent() = doc;
    d.Desc_Corta() = "DOCP";
    d.Estado() = 1;
    ASSERT_GT(g.docidentidad_insertar(d), 0);
    // Returns the result of the insert so that the caller can assert on it, as ASSERT cannot be
    // used in a lambda that returns a value.
    const auto persona = [&](const QString& id, const QString& tipo, const QString& numero, int estado) {
        gen_personas p;
        p.Id_Persona() = id;
        p.Id_DocIdentidad() = doc;
        p.NumDocumento() = numero;
        p.Tipo_Personeria() = tipo;
        // The company gets these personal names as well. The list must therefore choose by
        // Tipo_Personeria or by the filled RazSocial: showing PEREZ GOMEZ ANA for the company
        // would be an error the test catches.
        p.ApePat() = "PEREZ";
        p.ApeMat() = "GOMEZ";
        p.Nombres() = "ANA";
        p.RazSocial() = tipo == "J" ? "AGUAS DEL NORTE SAC" : "";
        p.Estado() = estado;
        return g.persona_insertar(p);
    };
    // The document number contains the generated key, so a search by type and number can match
    // only this person. The company is stored inactive to show that the list of persons keeps such
    // rows.
    ASSERT_GT(persona(natural, "N", "N" + natural, 1), 0);
    ASSERT_GT(persona(juridica, "J", "J" + juridica, 0), 0);
    gen_sucursal s;
    s.Id_Sucursal() = suc;
    s.Desc_Larga() = "SUCURSAL " + suc;
    s.Estado() = 1;
    ASSERT_GT(g.sucursal_insertar(s), 0);
    // No street, zone or block is set. The property must still appear in the lists below, so their
    // joins have to keep a property without those links.
    gen_predios p;
    p.Id_Predio() = predio;
    p.Id_Ubigeo() = "980101";
    p.Num_Princ() = "120";
    p.Tipo_Predio() = "CASA";
    p.Estado_Habit() = 1;
    p.Id_Propietario() = juridica;
    ASSERT_GT(g.predio_insertar(p), 0);
    // Id_Medidor stays empty, and the insert must accept it: a connection may be created without a
    // meter. This differs from a meter key that does not exist, which the insert refuses.
    gen_suministros m;
    m.Id_Suministro() = sum;
    m.Id_Predio() = predio;
    m.Id_Titular() = natural;
    m.Id_SucAtencion() = suc;
    m.FecInicio_Serv() = QDate(2026, 2, 1);
    ASSERT_GT(g.suministro_insertar(m), 0);
    gen_proveedores pv;
    pv.Id_Proveedor() = prov;
    pv.Id_DocIdent() = doc;
    pv.NumDoc() = "20123456789";
    pv.RazonSocial() = "PROVEEDOR DE PRUEBA";
    pv.Estado() = 0;
    ASSERT_GT(g.proveedor_insertar(pv), 0);
    // Linked to the natural person through Id_Vinculo, the key later given to
    // contactos_x_clientes.
    atc_contactos c;
    c.Id_Registro() = contacto;
    c.Id_Tabla() = "GEN12";
    c.Id_Vinculo() = natural;
    c.Descripcion() = "CASA";
    c.Valor() = "987654321";
    c.Estado() = 1;
    ASSERT_GT(bd().insertar(c), 0);

    {
        SCOPED_TRACE("ubigeo");
        const Cursor u = g.obtener_ubigeo("980101");
        ASSERT_EQ(u.filas(), 1);
        // The description is put together from the three levels, department first. The shorter
        // codes on the next lines stop at their own level, with no separator left at the end.
        EXPECT_EQ(u.texto(0, "Desc_Ubigeo"), "DEPTO PRUEBA - PROV PRUEBA - DIST CUBIERTO");
        EXPECT_EQ(g.obtener_ubigeo("9801").texto(0, "Desc_Ubigeo"), "DEPTO PRUEBA - PROV PRUEBA");
        EXPECT_EQ(g.obtener_ubigeo("98").texto(0, "Desc_Ubigeo"), "DEPTO PRUEBA");
        // An unknown code is an empty result and not a failed query, so callers must look at
        // filas() as well as fallido().
        const Cursor no = g.obtener_ubigeo("989999");
        EXPECT_FALSE(no.fallido());
        EXPECT_EQ(no.filas(), 0);
        const Cursor arbol = g.ubigeos_coberturado();
        EXPECT_EQ(primeras(arbol, 5), QStringList({"Id_Linea", "Id_Padre", "Descripcion", "Tipo", "Codigo"}));
        // fila_de gives the row index, or -1 when the key is absent. Comparing the indexes thus
        // checks two things at once: as dp is at least 0, a greater pvn proves that the province
        // is present and that it comes after its department. The order lets a tree be filled in
        // one pass, each parent existing before its children.
        const int dp = prueba::fila_de(arbol, "Id_Linea", "98"), pvn = prueba::fila_de(arbol, "Id_Linea", "9801"),
                  dt = prueba::fila_de(arbol, "Id_Linea", "980101");
        ASSERT_GE(dp, 0);
        ASSERT_GT(pvn, dp) << "un nodo viene después de su padre";
        ASSERT_GT(dt, pvn);
        // A root has an empty parent, and any other node has its own code without the last two
        // digits: 980101 hangs from 9801, and 9801 from 98.
        EXPECT_EQ(arbol.texto(dp, "Id_Padre"), "");
        EXPECT_EQ(arbol.texto(pvn, "Id_Padre"), "98");
        EXPECT_EQ(arbol.texto(dt, "Id_Padre"), "9801");
        EXPECT_EQ(arbol.texto(dt, "Codigo"), "980101");
        // The department and province also have Cobertura 0 and yet are listed above, so coverage
        // decides at district level and the ancestors of a covered district are kept.
        EXPECT_EQ(prueba::fila_de(arbol, "Id_Linea", "980102"), -1) << "distrito sin cobertura";
    }
    {
        SCOPED_TRACE("personas");
        const Cursor una = g.obtener_persona_x_iddoc_numdoc(doc, "N" + natural);
        ASSERT_EQ(una.filas(), 1);
        EXPECT_EQ(primeras(una, 6),
                  QStringList({"Id_Persona", "Tipo_Personeria", "Nombres", "ApePat", "ApeMat", "RazSocial"}));
        EXPECT_EQ(una.texto(0, "Id_Persona"), natural);
        // Each pair spoils one half of the search: first the right type with a wrong number, then
        // a wrong type with the right number. A query that matched on only one of them would
        // return a row here.
        for (const auto& [tipo, numero] : std::vector<std::pair<QString, QString>>{
                 {doc, "NO" + natural}, {"ZZ", "N" + natural}}) {
            const Cursor no = g.obtener_persona_x_iddoc_numdoc(tipo, numero);
            EXPECT_FALSE(no.fallido());
            EXPECT_EQ(no.filas(), 0) << tipo.toStdString() << " " << numero.toStdString();
        }
        const Cursor lista = g.listado_personas();
        const int n = prueba::fila_de(lista, "Id_Persona", natural), j = prueba::fila_de(lista, "Id_Persona", juridica);
        ASSERT_GE(n, 0);
        ASSERT_GE(j, 0);
        // The first four columns are read by position, so their order in the query is part of what
        // is checked. The name is composed as both surnames followed by the given names for a
        // natural person, and is the RazSocial for a company.
        for (const auto& [fila, nombre, numero, estado] : std::vector<std::tuple<int, QString, QString, int>>{
                 {n, "PEREZ GOMEZ ANA", "N" + natural, 1}, {j, "AGUAS DEL NORTE SAC", "J" + juridica, 0}}) {
            EXPECT_EQ(lista.valor(fila, 0).t(), nombre);
            EXPECT_EQ(lista.valor(fila, 1).t(), "DOCP");
            EXPECT_EQ(lista.valor(fila, 2).t(), numero);
            EXPECT_EQ(lista.valor(fila, 3).entero(), estado);
            EXPECT_EQ(lista.texto(fila, "Nombres"), nombre);
        }
        const Cursor contactos = g.contactos_x_clientes(natural);
        ASSERT_EQ(contactos.filas(), 1);
        EXPECT_EQ(contactos.valor(0, 1).t(), "CASA");
        EXPECT_EQ(contactos.valor(0, 2).t(), "987654321");
    }
    {
        SCOPED_TRACE("predios");
        const Cursor lista = g.predio_listado();
        const int f = prueba::fila_de(lista, "Id_Predio", predio);
        ASSERT_GE(f, 0);
        EXPECT_EQ(lista.valor(f, 0).t(), predio);
        // Only the district's own name is expected here, not the full path that obtener_ubigeo
        // builds.
        EXPECT_EQ(lista.valor(f, 1).t(), "DIST CUBIERTO");
        EXPECT_EQ(lista.valor(f, 4).t(), "AGUAS DEL NORTE SAC");
        EXPECT_EQ(lista.valor(f, 5).t(), "CASA");
        EXPECT_EQ(lista.valor(f, 6).entero(), 1);
        // The two search queries must begin with the same six columns in the same order.
        const QStringList busqueda = {"Id_Predio", "Calle", "Numeracion", "Zona", "Propietario", "NomCalle"};
        const Cursor distrito = g.predios_x_ubigeo("980101");
        EXPECT_EQ(primeras(distrito, 6), busqueda);
        EXPECT_EQ(prueba::valores(distrito, "Id_Predio"), QStringList({predio}));
        EXPECT_EQ(g.predios_x_ubigeo("989999").filas(), 0);
        const Cursor todos = g.todos_predios();
        EXPECT_EQ(primeras(todos, 6), busqueda);
        EXPECT_GE(prueba::fila_de(todos, "Id_Predio", predio), 0);
        const Cursor datos = g.datos_predio(predio);
        ASSERT_EQ(datos.filas(), 1);
        EXPECT_EQ(primeras(datos, 7), QStringList({"Direccion", "Referencia", "Tipo_Predio", "Id_TConstruccion",
                                                   "Estado_Habitable", "Propietario", "Id_Propietario"}));
        EXPECT_EQ(datos.texto(0, "Id_Propietario"), juridica);
        const Cursor total = g.datos_total_predio(predio);
        ASSERT_EQ(total.filas(), 1);
        EXPECT_EQ(primeras(total, 17),
                  QStringList({"Id_Predio", "Ubigeo", "TipVia", "NomVia", "NumOperacion", "TipZona", "NomZona", "Sector",
                               "Tipo_Predio", "Estado_Habitable", "Piscina", "Pozo", "Num_Pisos", "Tipo_Suelo",
                               "Mat_Vereda", "NomsPropietario", "Doc_Identidad"}));
        EXPECT_EQ(total.texto(0, "NumOperacion"), "120");
        // Joins the Desc_Corta of the document type and the owner's number with a space: "DOCP"
        // and "J" plus the key. It also confirms that the document is the owner's and not the
        // holder's, whose number starts with N.
        EXPECT_EQ(total.texto(0, "Doc_Identidad"), "DOCP J" + juridica);
        EXPECT_EQ(g.datos_predio("NOEXISTE").filas(), 0);
    }
    {
        SCOPED_TRACE("suministros y proveedores");
        // The branch is new, so its single connection is the only row. The name expected is the
        // holder's, while Id_Ubigeo is reached through the property, as the connection itself
        // stores no place.
        const Cursor deSuc = g.listado_suministro_x_sucursal(suc);
        ASSERT_EQ(deSuc.filas(), 1);
        EXPECT_EQ(deSuc.valor(0, 0).t(), sum);
        EXPECT_EQ(deSuc.valor(0, 1).t(), "PEREZ GOMEZ ANA");
        EXPECT_EQ(deSuc.texto(0, "Titular"), "PEREZ GOMEZ ANA");
        EXPECT_EQ(deSuc.texto(0, "Id_Ubigeo"), "980101");
        EXPECT_EQ(deSuc.texto(0, "Id_Predio"), predio);
        EXPECT_EQ(deSuc.valor(0, 4).fecha(), QDate(2026, 2, 1));
        const Cursor cuenta = g.sucursales_suministros();
        EXPECT_EQ(primeras(cuenta, 3), QStringList({"Desc_Larga", "Cantd", "Id_Sucursal"}));
        const int f = prueba::fila_de(cuenta, "Id_Sucursal", suc);
        ASSERT_GE(f, 0);
        // The count for the new branch is exactly the one connection inserted above. Other
        // branches may be in the result, which is why the row is found by key first.
        EXPECT_EQ(cuenta.texto(f, "Cantd"), "1");
        const Cursor buscar = g.listado_suministros_buscar(suc);
        EXPECT_EQ(primeras(buscar, 5), QStringList({"Id_Suministro", "Tit_Servicio", "Propietario", "NomManzana", "NomVia"}));
        ASSERT_EQ(buscar.filas(), 1);
        // The owner of the property, not the holder of the connection: here the two are different
        // people, so mixing them up would give PEREZ GOMEZ ANA.
        EXPECT_EQ(buscar.texto(0, "Propietario"), "AGUAS DEL NORTE SAC");
        const Cursor proveedores = g.proveedor_listado();
        const int fp = prueba::fila_de(proveedores, "Id_Proveedor", prov);
        ASSERT_GE(fp, 0) << "los inactivos también";
        EXPECT_EQ(proveedores.valor(fp, 0).t(), prov);
        // The list shows the short description of the document type in place of its key, so the
        // supplier's Id_DocIdent has to be resolved against the type inserted above.
        EXPECT_EQ(proveedores.valor(fp, 1).t(), "DOCP");
        EXPECT_EQ(proveedores.valor(fp, 2).t(), "20123456789");
        EXPECT_EQ(proveedores.valor(fp, 3).t(), "PROVEEDOR DE PRUEBA");
        EXPECT_EQ(proveedores.valor(fp, 4).entero(), 0);
    }
}

}  // namespace
