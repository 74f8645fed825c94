/*
 * Checks the customer service data layer, Datos::AtenClie, against a server: the interaction
 * register, contacts, regulator formats, problem kinds and the correlatives of each branch. Some
 * tests write rows under fresh keys and read them back through the listings and lookups, others
 * compare the call text that a method sends. The later ones follow registrointeracc_grabar, which
 * draws key and correlative itself, where registrointeracc_insertar stores the row as given. For
 * these, sucursal_nueva makes a registered branch, solicitud fills a request for it and filas_de
 * counts what was really written.
 */
#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(AtencionAlCliente, RegistroDeInteraccionesDeUnaSucursal) {
    REQUIERE_SERVIDOR();
    Datos::AtenClie d;
    // No gen_sucursal row is made for this branch: the plain insert takes it as it is, while
    // registrointeracc_grabar refuses a branch that is not registered.
    const QString sucursal = prueba::clave_unica("", 3);
    Entidades::atc_interaccion_registros r;
    r.Id_Registro() = prueba::clave_unica("I", 10);
    r.Id_Interelacion() = "002";
    r.Id_SucAtencion() = sucursal;
    r.Fec_Registro() = QDate(2026, 4, 4);
    r.Estado() = 1;
    r.FecVcmto() = QDate(2026, 4, 20);
    r.HorVcmto() = 510;
    r.Id_Solicitud() = "XXXXXXXXXXX";
    ASSERT_GT(d.insertar(r), 0);

    const Cursor lista = d.lista_interacciones_x_sucursal(sucursal);
    ASSERT_EQ(lista.filas(), 1);
    // The list carries 12 columns of a register of 46 fields, so the request number is checked
    // further down, through the lookup by id.
    EXPECT_EQ(lista.num_columnas(), 12);
    EXPECT_EQ(lista.texto(0, "Id_Interelacion"), "002");
    EXPECT_EQ(lista.valor(0, "Estado").entero(), 1);
    EXPECT_EQ(lista.valor(0, "FecVcmto").fecha(), QDate(2026, 4, 20));
    EXPECT_EQ(lista.valor(0, "HorVcmto").entero(), 510);
    // A second fresh branch has no rows, so an empty answer shows that the list really filters by
    // branch.
    EXPECT_TRUE(d.lista_interacciones_x_sucursal(prueba::clave_unica("", 3)).vacio());

    const Cursor uno = d.registrointeracc_obtener_x_id(r.Id_Registro().t());
    ASSERT_EQ(uno.filas(), 1);
    EXPECT_EQ(uno.texto(0, "Id_Solicitud"), "XXXXXXXXXXX");
}

TEST(AtencionAlCliente, ListaDeMediosDeContacto) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"mcontacto_listado", [] { return Datos::AtenClie().mcontacto_listado(); }, "atc_medconatc_set", 10,
         {"Id_Medio", "Desc_Larga", "Estado"}},
    });
}

// A contact of an owner under a contact means.
QString contacto(const QString& tabla, const QString& vinculo, const QString& medio, const QString& descripcion,
                 const QString& valor) {
    Entidades::atc_contactos c;
    c.Id_Registro() = prueba::clave_unica("Z", 10);
    c.Id_Tabla() = tabla;
    c.Id_Vinculo() = vinculo;
    c.Descripcion() = descripcion;
    c.Id_MContac() = medio;
    c.Valor() = valor;
    c.Estado() = 1;
    // EXPECT and not ASSERT: the fatal kind returns without a value and compiles only in void
    // functions, and this one must give the key back.
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(c), 0);
    return c.Id_Registro().t();
}

// Reads the value of one parameter by its id. The tests take the contact means from here instead
// of fixing them, so they follow whatever the server has configured.
QString parametro(const QString& id) {
    return Datos::aa_clase_base_datos_aa().cargar<Entidades::prg_parametros>(id).Valor_Parametro().t();
}

TEST(AtencionAlCliente, CorreosYCelularesDeUnDueno) {
    REQUIERE_SERVIDOR();
    const QString correo = parametro("GEN02"), celular = parametro("GEN03");
    // With an empty means the contacts below would be stored under no means at all and the later
    // counts would say nothing, so the test stops here.
    ASSERT_FALSE(correo.isEmpty());
    ASSERT_FALSE(celular.isEmpty());
    const QString dueno = prueba::clave_unica("P", 10), otro = prueba::clave_unica("P", 10);
    // Five contacts, of which each query must find one. For the mails, the mobile and the fixed
    // line drop out by their means, the supplier's by its table although the owner key is the
    // same, and the last by its owner.
    const QString c1 = contacto("GEN12", dueno, correo, "PERSONAL", "rosa@correo.pe");
    const QString m1 = contacto("GEN12", dueno, celular, "TRABAJO", "987654321");
    contacto("GEN12", dueno, "XXXXXXXXXX", "FIJO", "064123456");
    contacto("GEN07", dueno, correo, "PROVEEDOR", "ventas@correo.pe");
    contacto("GEN12", otro, correo, "PERSONAL", "otro@correo.pe");

    Datos::AtenClie d;
    const Cursor correos = d.correos_x_vinculo("GEN12", dueno);
    EXPECT_EQ(prueba::columnas(correos), QStringList({"Id_Registro", "Valor"}));
    ASSERT_EQ(correos.filas(), 1);
    EXPECT_EQ(correos.texto(0, "Id_Registro"), c1);
    EXPECT_EQ(correos.texto(0, "Valor"), "rosa@correo.pe");

    const Cursor celulares = d.celulares_x_vinculo("GEN12", dueno);
    // The mobiles bring the description as well, the mails above only key and value. The full
    // column list is compared, so an added or reordered column fails.
    EXPECT_EQ(prueba::columnas(celulares), QStringList({"Id_Registro", "Descripcion", "Valor"}));
    ASSERT_EQ(celulares.filas(), 1);
    EXPECT_EQ(celulares.texto(0, "Id_Registro"), m1);
    EXPECT_EQ(celulares.texto(0, "Descripcion"), "TRABAJO");
    EXPECT_EQ(celulares.texto(0, "Valor"), "987654321");

    // Table and owner are both plain strings, so the compiler accepts them swapped. The swapped
    // call must find nothing, which pins the order of the parameters.
    EXPECT_TRUE(d.correos_x_vinculo(dueno, "GEN12").vacio());
    EXPECT_TRUE(d.celulares_x_vinculo("GEN12", prueba::clave_unica("P", 10)).vacio());
}

TEST(AtencionAlCliente, FormatosDelReguladorSinSusTitulos) {
    REQUIERE_SERVIDOR();
    const QString formato = prueba::clave_libre("atc_opssunass", "", 2);
    Entidades::atc_opssunass f;
    f.Id_Opcion() = formato;
    f.Formato() = "F" + formato;
    f.Tipo_Opcion() = "F";
    f.Descripcion() = "FORMATO " + formato;
    ASSERT_GT(Datos::aa_clase_base_datos_aa().insertar(f), 0);
    // The title starts as a copy and keeps the same Formato; only id, kind and description change.
    // A listing that went by Formato alone would bring it along with its format.
    Entidades::atc_opssunass t = f;
    t.Id_Opcion() = formato + "01";
    t.Tipo_Opcion() = "T";
    t.Descripcion() = "TITULO DEL FORMATO " + formato;
    ASSERT_GT(Datos::aa_clase_base_datos_aa().insertar(t), 0);

    const Cursor formatos = Datos::AtenClie().opcsunass_formatos();
    EXPECT_EQ(prueba::columnas(formatos), QStringList({"Descripcion", "Formato"}));
    const QStringList textos = prueba::valores(formatos, "Descripcion");
    EXPECT_TRUE(textos.contains("FORMATO " + formato));
    EXPECT_FALSE(textos.contains("TITULO DEL FORMATO " + formato));
    // The texts are in row order, so the position of the description is also the row from which
    // its format is read.
    EXPECT_EQ(formatos.texto(int(textos.indexOf("FORMATO " + formato)), "Formato"), "F" + formato);
}

TEST(AtencionAlCliente, SentenciasDeCadaMetodo) {
    REQUIERE_SERVIDOR();
    using A = Datos::AtenClie;
    using namespace Entidades;
    using prueba::familia;
    // The filled rows have known keys, so they can be deleted by them. The last statement is for
    // the register row, whose key is empty because the row of nulls is built with an empty one.
    prueba::Limpieza l({prueba::borrar_llenos(atc_contactos()), prueba::borrar_llenos(atc_medconatc_set()),
                prueba::borrar_llenos(atc_interacc_usuario()), prueba::borrar_llenos(atc_interacc_correlativos()),
                prueba::borrar_llenos(atc_opssunass()), prueba::borrar_llenos(atc_problem_solatenc()),
                "Delete From atc_interaccion_registros Where Id_Registro = ''"});
    // In the first argument text a string field holds its own column name and a number field its
    // position: mcontacto ends in 4,5,6,7 because its fourth to seventh fields are numbers. Two
    // parameters swapped or one left out therefore change the text. The second text is the same
    // row empty, with '' for strings and 0 for numbers.
    prueba::comprobar_familias({
        familia("contacto", &A::contacto_insertar, &A::contacto_modificar, &A::contacto_listado,
                &A::contacto_obtener_x_id, "atccontactos_obtener_x_id_registro",
                "'id_registro','id_tabla','id_vinculo','descripcion','id_mcontac','valor',7", "'','','','','','',0"),
        familia("mcontacto", &A::mcontacto_insertar, &A::mcontacto_modificar, &A::mcontacto_listado,
                &A::mcontacto_obtener_x_id, "atcmedconatcset_obtener_x_id_medio",
                "'id_medio','desc_larga','desc_corta',4,5,6,7", "'','','',0,0,0,0"),
        familia("interaccion", &A::interaccion_insertar, &A::interaccion_modificar, &A::interaccion_listado,
                &A::interaccion_obtener_x_id, "atcinteraccusuario_obtener_x_id_interaccion",
                "'id_interaccion','desc_larga','desc_corta','siglas',5,'opcsunnass',7", "'','','','',0,'',0"),
        familia("correinterac", &A::correinterac_insertar, &A::correinterac_modificar, &A::correinterac_listado,
                &A::correinterac_obtener_x_id, "atcinteracccorrelativos_obtener_x_id_registro",
                "'id_registro','id_interaccion','id_sucursal',4", "'','','',0"),
        familia("opcsunass", &A::opcsunass_insertar, &A::opcsunass_modificar, &A::opcsunass_listado,
                &A::opcsunass_obtener_x_id, "atcopssunass_obtener_x_id_opcion",
                "'id_opcion','formato','mostrar','tipo_opcion','descripcion',6,7,8", "'','','','','',0,0,0"),
        familia("descprob", &A::descprob_insertar, &A::descprob_modificar, &A::descprob_listado,
                &A::descprob_obtener_x_id, "atcproblemsolatenc_obtener_x_id_registro",
                "'id_registro','tipo','descripcion',4", "'','','',0"),
    });
    // A register row read back with nulls: every one of its 46 fields goes,
    // by its type, as '', 0 or 1900-01-01.
    const QString nulos = "'','','','','','','','1900-01-01',0,'','','','','','','','','','','','','','',0,'','','','','','','','1900-01-01',0,'','','','','1900-01-01',0,'1900-01-01',0,'1900-01-01','1900-01-01',0,'1900-01-01',0";
    const auto fila = prueba::con_nulos<atc_interaccion_registros>("");
    // The save puts two arguments before the row: the new-row flag, true sent as 1, and the
    // interaction kind. The expected texts end in a semicolon when the call has parameters and
    // have none when it has no parameters.
    prueba::comprobar_llamadas({
        {"registrointeracc_insertar", [&] { A().registrointeracc_insertar(fila); },
         "Call atcinteraccionregistros_insertar(" + nulos + ");"},
        {"registrointeracc_modificar", [&] { A().registrointeracc_modificar(fila); },
         "Call atcinteraccionregistros_modificar(" + nulos + ");"},
        {"registrointeracc_grabar", [&] { A().registrointeracc_grabar(fila, "001", true); },
         "Call atc_grabar_interaccion(1,'001'," + nulos + ");"},
        {"registrointeracc_listado", [] { A().registrointeracc_listado(); }, "Call atcinteraccionregistros_listado()"},
        {"control_correlativo_interaccion", [] { A().control_correlativo_interaccion("001"); },
         "Call atc_control_correlativo('001');"},
        {"datos_persona_contactos_x_docidentidad",
         [] { A().datos_persona_contactos_x_docidentidad("0000000001", "41234567"); },
         "Call atc_personas_contactos_x_docidentidad('0000000001','41234567');"},
    });
}

// A regulator format with one title, subtitle and option: every level is read
// by its own id, only the option carries day counts, and the tree lists a
// parent before its children.
TEST(AtencionAlCliente, ArbolDelReguladorYProblemasPorCadaNivel) {
    REQUIERE_SERVIDOR();
    Datos::AtenClie d;
    const QString f = prueba::clave_libre("atc_opssunass", "", 2);
    // Each level's id begins with the id of its parent, so one pattern on the format's id takes
    // the four rows.
    prueba::Limpieza l({"Delete From atc_opssunass Where Id_Opcion Like '" + f + "%'"});
    // For a format 07 the ids are 07010101, 070101, 0701 and 07. They are inserted deepest first,
    // so a listing that merely kept the order of insertion would put the children before their
    // parents.
    const struct {
        QString id;
        const char* tipo;
        int solic, recla;
    } niveles[] = {{f + "01" + "01" + "01", "O", 3, 15}, {f + "01" + "01", "S", 0, 0}, {f + "01", "T", 0, 0},
                   {f, "F", 0, 0}};
    for (const auto& n : niveles) {
        Entidades::atc_opssunass o;
        o.Id_Opcion() = n.id;
        o.Formato() = "F" + f;
        o.Mostrar() = "";
        o.Tipo_Opcion() = n.tipo;
        o.Descripcion() = QStringLiteral("NIVEL ") + n.tipo;
        o.Itinerario() = 0;
        o.DiaPlazo_Solic() = n.solic;
        o.DiaPlazo_Recla() = n.recla;
        ASSERT_GT(d.opcsunass_insertar(o), 0);
    }
    for (const auto& n : niveles) {
        SCOPED_TRACE(n.id.toStdString());
        // The four ids share a prefix, so exactly one row back means that the lookup compares the
        // whole id.
        const Cursor c = d.opcsunass_obtener_x_id(n.id);
        ASSERT_EQ(c.filas(), 1);
        EXPECT_EQ(c.texto(0, "Descripcion"), QStringLiteral("NIVEL ") + n.tipo);
        EXPECT_EQ(c.valor(0, "DiaPlazo_Solic").entero(), n.solic);
        EXPECT_EQ(c.valor(0, "DiaPlazo_Recla").entero(), n.recla);
    }
    const QStringList ids = prueba::valores(d.opcsunass_listado(), "Id_Opcion");
    const int formato = int(ids.indexOf(f));
    // The position is -1 when the format is not listed, and the slice below would then start at
    // the wrong place.
    ASSERT_GE(formato, 0);
    // The four must stand together as well as in order: a row of another format between them would
    // shift the slice.
    EXPECT_EQ(ids.mid(formato, 4), QStringList({f, f + "01", f + "0101", f + "010101"}));
    // The no-format row stays among the formats, for the kinds not supervised.
    const Cursor formatos = d.opcsunass_formatos();
    // This row is not inserted by the test; it must already be in the database.
    EXPECT_EQ(formatos.texto(prueba::fila_de(formatos, "Formato", "XXX"), "Descripcion"), "SIN FORMATO");

    const QString grupo = prueba::clave_libre("atc_problem_solatenc", "G", 5);
    // The detail's key begins with its group's, which lets one pattern delete both and makes it
    // longer than the group's five characters.
    const QString detalle = grupo + prueba::clave_unica("D", 5);
    prueba::Limpieza lp({"Delete From atc_problem_solatenc Where Id_Registro Like '" + grupo + "%'"});
    for (const QString& k : {grupo, detalle}) {
        Entidades::atc_problem_solatenc p;
        p.Id_Registro() = k;
        // The length of the key tells the two apart: five characters is the group, anything longer
        // the detail.
        p.Tipo() = k.size() == 5 ? "G" : "D";
        p.Descripcion() = "PROBLEMA " + k;
        p.Estado() = 1;
        ASSERT_GT(d.descprob_insertar(p), 0);
    }
    for (const QString& k : {grupo, detalle}) {
        const Cursor c = d.descprob_obtener_x_id(k);
        ASSERT_EQ(c.filas(), 1) << k.toStdString();
        EXPECT_EQ(c.texto(0, "Descripcion"), "PROBLEMA " + k);
    }
}

// A branch of its own, active.
QString sucursal_nueva() {
    Entidades::gen_sucursal s;
    // The key must be free in gen_sucursal, and a new branch also starts without correlatives,
    // which is why the tests can expect 0000000001 from its first save.
    s.Id_Sucursal() = prueba::clave_libre("gen_sucursal", "A", 3);
    s.Desc_Larga() = "SUCURSAL " + s.Id_Sucursal().t();
    s.Estado() = 1;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(s), 0);
    return s.Id_Sucursal().t();
}

// An attention request of the branch as the window fills it: the claim and
// report correlatives hold the placeholder.
Entidades::atc_interaccion_registros solicitud(const QString& sucursal, const QString& descripcion = "FUGA") {
    Entidades::atc_interaccion_registros r;
    // Stands for a row that has no key yet. Saved as new it is replaced by a drawn key; saved as a
    // change it is refused.
    r.Id_Registro() = "X";
    r.Id_Interelacion() = "001";
    // Left empty because this is the number the save will draw. A report turns it round: this
    // field gets the placeholder and Id_Reporte is emptied.
    r.Id_Solicitud() = "";
    r.Id_Reclamo() = "XXXXXXXXXXX";
    r.Id_Reporte() = "XXXXXXXXXXX";
    r.Id_SucAtencion() = sucursal;
    r.Fec_Registro() = QDate(2026, 4, 6);
    r.Hor_Registro() = 615;
    // The description can be chosen because one particular text makes the insert fail on the
    // server.
    r.BrevDescProb() = descripcion;
    r.Estado() = 1;
    r.FecVcmto() = QDate(2026, 4, 9);
    r.HorVcmto() = 615;
    return r;
}

// Counts the rows of the branch whatever their kind or key, so it also sees a row written under an
// unexpected key.
int filas_de(const QString& sucursal) {
    return prueba::primer_valor("Select Count(*) From atc_interaccion_registros Where Id_SucAtencion = ?", {sucursal})
        .toInt();
}

// The save draws the key and the correlative in the transaction of the write:
// a failure at the write gives both back; a claim keeps the row's key and its
// request's number and takes a number of its own kind.
TEST(AtencionAlCliente, LaGrabacionTomaClaveYCorrelativoEnSuTransaccion) {
    REQUIERE_SERVIDOR();
    Datos::AtenClie d;
    mensajes::GuionActivo g;
    const QString suc = sucursal_nueva();
    prueba::Limpieza l({"Delete From atc_interaccion_registros Where Id_SucAtencion = '" + suc + "'"});

    const Datos::GrabacionInteraccion primera = d.registrointeracc_grabar(solicitud(suc), "001", true);
    ASSERT_GT(primera.codigo, 0) << g.guion.textos().join(" | ").toStdString();
    EXPECT_EQ(primera.Id_Registro.size(), 10);
    EXPECT_EQ(primera.Correlativo, "0000000001");
    // Read back from the table, since the returned values alone do not show what the row holds.
    // The same copy later serves as the start of the claim.
    const auto leida = d.cargar<Entidades::atc_interaccion_registros>(primera.Id_Registro);
    ASSERT_TRUE(leida.Valido);
    EXPECT_EQ(leida.Id_Solicitud().t(), "0000000001");
    EXPECT_EQ(leida.Id_Reclamo().t(), "XXXXXXXXXXX");
    EXPECT_EQ(leida.BrevDescProb().t(), "FUGA");

    // A failure at the insert: no row, the user told why, and the numbers
    // drawn are given back.
    const QString indice_antes = prueba::primer_valor("Select Valor_Indice From prg_tablas Where Id_Tabla = 'ATC10'");
    const Datos::GrabacionInteraccion fallida = d.registrointeracc_grabar(solicitud(suc, "FALLA PROVOCADA"), "001", true);
    EXPECT_LE(fallida.codigo, 0);
    EXPECT_TRUE(fallida.Id_Registro.isEmpty());
    EXPECT_TRUE(g.guion.textos().join(" | ").contains("Falla provocada")) << g.guion.textos().join(" | ").toStdString();
    EXPECT_EQ(filas_de(suc), 1);
    EXPECT_EQ(prueba::primer_valor("Select Valor_Indice From prg_tablas Where Id_Tabla = 'ATC10'"), indice_antes);

    const Datos::GrabacionInteraccion segunda = d.registrointeracc_grabar(solicitud(suc), "001", true);
    ASSERT_GT(segunda.codigo, 0);
    // The failed save had drawn a correlative too. Had it been kept, this one would be 0000000003.
    EXPECT_EQ(segunda.Correlativo, "0000000002");
    EXPECT_NE(segunda.Id_Registro, primera.Id_Registro);

    // The claim: the same row, its key and request number kept.
    Entidades::atc_interaccion_registros reclamo = leida;
    reclamo.Id_Interelacion() = "002";
    reclamo.FundReclamo() = "NO ATENDIDO";
    const Datos::GrabacionInteraccion r = d.registrointeracc_grabar(reclamo, "002", false);
    ASSERT_GT(r.codigo, 0);
    EXPECT_EQ(r.Id_Registro, primera.Id_Registro);
    // Claims count apart from requests: the requests of this branch stand at 2 and its first claim
    // still gets 1.
    EXPECT_EQ(r.Correlativo, "0000000001");
    const auto convertida = d.cargar<Entidades::atc_interaccion_registros>(primera.Id_Registro);
    EXPECT_EQ(convertida.Id_Interelacion().t(), "002");
    EXPECT_EQ(convertida.Id_Solicitud().t(), "0000000001");
    EXPECT_EQ(convertida.Id_Reclamo().t(), "0000000001");
    EXPECT_EQ(convertida.FundReclamo().t(), "NO ATENDIDO");
    // Still two rows: the first request, now a claim, and the second request. A claim saved as a
    // row of its own would make three.
    EXPECT_EQ(filas_de(suc), 2);

    // An emergency report: its own numbering; the placeholders of two rows never collide.
    Entidades::atc_interaccion_registros reporte = solicitud(suc);
    reporte.Id_Interelacion() = "003";
    reporte.Id_Solicitud() = "XXXXXXXXXXX";
    reporte.Id_Reporte() = "";
    const Datos::GrabacionInteraccion e = d.registrointeracc_grabar(reporte, "003", true);
    ASSERT_GT(e.codigo, 0);
    EXPECT_EQ(e.Correlativo, "0000000001");
    EXPECT_EQ(filas_de(suc), 3);
}

TEST(AtencionAlCliente, GrabacionSinClaveOSinFilaNoEscribeNada) {
    REQUIERE_SERVIDOR();
    Datos::AtenClie d;
    const QString suc = sucursal_nueva();
    prueba::Limpieza l({"Delete From atc_interaccion_registros Where Id_SucAtencion = '" + suc + "'"});
    const QString sin_clave = QString::fromUtf8(Datos::kSinClave);
    Entidades::atc_interaccion_registros otra = solicitud(suc);
    // A key of its own that no row has, so the save gets past the check for the X key and fails on
    // the missing row.
    otra.Id_Registro() = prueba::clave_unica("N", 10);
    const struct {
        const char* que;
        Entidades::atc_interaccion_registros fila;
        QString tipo;
        bool nuevo;
        QString mensaje;
    } casos[] = {
        {"modificar la clave X", solicitud(suc), "002", false, sin_clave},
        {"modificar una fila que no existe", otra, "002", false, "El registro de interacción no existe"},
        {"sucursal que no existe", solicitud(prueba::clave_libre("gen_sucursal", "Q", 3)), "001", true,
         "La sucursal de atención no está registrada"},
        {"tipo desconocido", solicitud(suc), "009", true, "Tipo de interacción no válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // A new capture for each case, so a message from the case before cannot satisfy the check
        // on the text.
        mensajes::GuionActivo g;
        // Number of counters and their sum, "0/0" when the branch has none. Sum over no rows is
        // null and would turn the whole Concat null, hence IFNULL. A counter created at zero shows
        // up as "1/0", one that moved as a larger sum.
        const QString antes = prueba::primer_valor(
            "Select Concat(Count(*), '/', IFNULL(Sum(Correlativo), 0)) From atc_interacc_correlativos Where Id_Sucursal = ?",
            {c.fila.Id_SucAtencion().t()});
        const Datos::GrabacionInteraccion r = d.registrointeracc_grabar(c.fila, c.tipo, c.nuevo);
        EXPECT_LE(r.codigo, 0);
        EXPECT_TRUE(g.guion.textos().join(" | ").contains(c.mensaje)) << g.guion.textos().join(" | ").toStdString();
        // Counted by the branch of the case's own row, as the unregistered branch is a different
        // one from suc.
        EXPECT_EQ(filas_de(c.fila.Id_SucAtencion().t()), 0);
        EXPECT_EQ(prueba::primer_valor("Select Concat(Count(*), '/', IFNULL(Sum(Correlativo), 0)) From "
                                       "atc_interacc_correlativos Where Id_Sucursal = ?",
                                       {c.fila.Id_SucAtencion().t()}),
                  antes);
    }
}

// The unique rules: a correlative once at a branch and kind field, whoever
// writes it; the placeholder and another branch pass.
TEST(AtencionAlCliente, UnCorrelativoNoSeRepiteEnUnaSucursal) {
    REQUIERE_SERVIDOR();
    Datos::AtenClie d;
    const QString suc = prueba::clave_unica("", 3), otra = prueba::clave_unica("", 3);
    prueba::Limpieza l({"Delete From atc_interaccion_registros Where Id_SucAtencion In ('" + suc + "', '" + otra + "')"});
    // Each call draws a new row key, so a refusal below comes from the repeated correlative and
    // not from the key.
    const auto fila = [](const QString& s, const QString& sol, const QString& rec, const QString& rep) {
        Entidades::atc_interaccion_registros r;
        r.Id_Registro() = prueba::clave_unica("U", 10);
        r.Id_SucAtencion() = s;
        r.Id_Solicitud() = sol;
        r.Id_Reclamo() = rec;
        r.Id_Reporte() = rep;
        return r;
    };
    const QString X = "XXXXXXXXXXX";
    // These four must all pass: two requests with different numbers that share the placeholder in
    // the other two fields, a report numbered 1 beside request 1, and request 1 again at the other
    // branch.
    ASSERT_GT(d.registrointeracc_insertar(fila(suc, "0000000001", X, X)), 0);
    ASSERT_GT(d.registrointeracc_insertar(fila(suc, "0000000002", X, X)), 0);
    ASSERT_GT(d.registrointeracc_insertar(fila(suc, X, X, "0000000001")), 0);
    ASSERT_GT(d.registrointeracc_insertar(fila(otra, "0000000001", X, X)), 0);
    mensajes::GuionActivo g;
    const struct {
        const char* que;
        Entidades::atc_interaccion_registros r;
    } repetidos[] = {
        {"solicitud", fila(suc, "0000000001", X, X)},
        {"reclamo", fila(suc, "0000000006", "0000000001", X)},
        {"reporte", fila(suc, X, X, "0000000001")},
    };
    // Claim 1 has to be stored before the loop, or the second case would repeat nothing. That case
    // carries request 0000000006, still unused, so only its claim number collides.
    ASSERT_GT(d.registrointeracc_insertar(fila(suc, "0000000005", "0000000001", X)), 0);
    for (const auto& c : repetidos) {
        SCOPED_TRACE(c.que);
        EXPECT_LE(d.registrointeracc_insertar(c.r), 0);
    }
    // Three of the first four rows plus the claim; the fourth belongs to the other branch.
    EXPECT_EQ(filas_de(suc), 4);
}

// The counter of a pair is created once: a second insert of the pair (another
// workstation's) is passed over and the counter keeps its value.
TEST(AtencionAlCliente, ContadorDeUnParSeCreaUnaVez) {
    REQUIERE_SERVIDOR();
    Datos::AtenClie d;
    const QString suc = prueba::clave_unica("", 3);
    prueba::Limpieza l({"Delete From atc_interacc_correlativos Where Id_Sucursal = '" + suc + "'"});
    Entidades::atc_interacc_correlativos c;
    c.Id_Registro() = prueba::clave_unica("C", 10);
    c.Id_Interaccion() = "001";
    c.Id_Sucursal() = suc;
    // A value other than zero, so that a second insert that reset the counter would be seen.
    c.Correlativo() = 4;
    ASSERT_GT(d.correinterac_insertar(c), 0);
    Entidades::atc_interacc_correlativos otro = c;
    // A different row key, so the two rows clash only on the pair of kind and branch.
    otro.Id_Registro() = prueba::clave_unica("C", 10);
    otro.Correlativo() = 0;
    // Being passed over counts as success, so a workstation that comes second can go on without an
    // error.
    EXPECT_GT(d.correinterac_insertar(otro), 0);
    // One row holding 4. An overwrite by the second insert would give "1/0" and a second row
    // "2/4".
    EXPECT_EQ(prueba::primer_valor("Select Concat(Count(*), '/', Max(Correlativo)) From atc_interacc_correlativos "
                                   "Where Id_Sucursal = ?",
                                   {suc}),
              "1/4");
    // Only the first two columns are fixed by the test; the rest of the answer may change without
    // failing it.
    const Cursor control = d.control_correlativo_interaccion("001");
    EXPECT_EQ(prueba::columnas(control).mid(0, 2), QStringList({"Sucursal", "Correlativo"}));
}

}  // namespace
