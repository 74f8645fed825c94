// The budget save and the removal of a saved line, through the data layer:
// a new budget takes its keys and "R", a second save keeps the line keys, a
// long text is stored whole; a malformed text, unequal totals, stale lines
// or a budget no longer registered store nothing; a removal keeps the
// header equal to the sum of its lines.
#include <gtest/gtest.h>

#include <functional>

#include "core/mensajes.h"
#include "datos/requests/calculo_presupuesto.h"
#include "datos/requests/datos_solpsp.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {

using Datos::SolPsp;
using prueba::alta;
using prueba::dec;
using prueba::primer_valor;
using namespace Entidades;

// Runs one SELECT directly through the test connection, so a case can check stored columns without
// going through the data layer it is testing.
Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

// A person with a request in "06" of a branch of its own, and the budgets
// that the cases save for that person, removed before and after.
struct MundoPresupuesto {
    // Every other key of the world derives from k, so k has to be declared first: members are
    // initialised in declaration order.
    QString k = prueba::clave_unica("Z", 8);
    QString persona = k + "PE", solicitud = k + "S6";
    // Lines go before headers because they are found through a join on the header's person; with
    // the headers gone that join would match nothing and the lines would stay behind. Being a
    // member, this is ready before the constructor body inserts the first row.
    prueba::Limpieza limpieza{
        {"DELETE d FROM psp_presupuesto_det d JOIN psp_presupuesto_cab c ON c.Id_Presupuesto = d.Id_Presupuesto "
         "WHERE c.Id_Persona = '" + persona + "'",
         "DELETE FROM psp_presupuesto_cab WHERE Id_Persona = '" + persona + "'",
         "DELETE FROM psp_solicitudes WHERE Id_Solicitud = '" + solicitud + "'",
         "DELETE FROM gen_personas WHERE Id_Persona = '" + persona + "'"}};

    // The person is inserted before the request that names it. The request stays in "06"
    // throughout, and the first case checks that a save leaves it there.
    MundoPresupuesto() {
        alta<gen_personas>({{"Id_Persona", persona}, {"Tipo_Personeria", "N"}, {"ApePat", "ROJAS"}, {"Nombres", "ANA"}});
        alta<psp_solicitudes>({{"Id_Solicitud", solicitud}, {"Fec_Presenta", QDate(2026, 12, 1)},
                               {"Id_Sucursal", k.left(3)}, {"Id_Per_Solicita", persona}, {"Estado", "06"}});
    }

    // A labour line of 108.00 and a material line of 41.25.
    static QList<presupuesto::Linea> dos_lineas() {
        // Rates per hour: 25.423729 taxable plus 4.576271 tax make 30. With 90 minutes, 2 people
        // and factor 1.200 the line comes to 30 x 1.5 x 2 x 1.2 = 108.00.
        const presupuesto::Montos hora{dec("25.423729"), Decimal(0), Decimal(0), Decimal(0), dec("4.576271"), dec("30")};
        presupuesto::Linea obra = presupuesto::linea_mano_obra(hora, dec("1.200"), 90, 2, false, Decimal(0));
        // Price per unit: 10.593220 plus 1.906780 make 12.5. Three units at factor 1.100 give 12.5
        // x 3 x 1.1 = 41.25, of which 34.96 is taxable and 6.29 is tax. The malformed-text and
        // removal cases rely on these figures.
        const presupuesto::Montos venta{dec("10.593220"), Decimal(0), Decimal(0), Decimal(0), dec("1.906780"), dec("12.5")};
        presupuesto::Linea material = presupuesto::linea_material(venta, dec("3"), dec("1.100"));
        material.id_material = "000123";
        material.id_undmed = "0000000003";
        // The loop goes through pointers so that both originals change before they are copied into
        // the returned list.
        for (presupuesto::Linea* l : {&obra, &material}) {
            l->id_plantilla = "0000000005";
            l->id_trabajo = "0000000007";
        }
        return {obra, material};
    }
    // An empty clave asks for a new budget, and a given one for a second save of that budget. The
    // totals are computed from the same lines the text will carry, so header and lines agree
    // unless a case alters the text afterwards.
    presupuesto::Cabecera cabecera(const QList<presupuesto::Linea>& lineas, const QString& clave = {}) const {
        presupuesto::Cabecera c;
        c.id_presupuesto = clave;
        c.prioridad = "A";
        c.id_tarifario = "0000000001";
        c.emision = QDate(2027, 1, 5);
        c.con_solicitud = true;
        c.id_solicitud = solicitud;
        c.metros = dec("12.50");
        c.id_persona = persona;
        c.totales = presupuesto::totales(lineas);
        c.id_usuario = "US000";
        c.personas = 2;
        c.minutos = 90;
        c.tipo_servicio = "0000000001";
        return c;
    }
    // Header and lines must come from one list, or the save refuses the totals. Malformed input is
    // therefore made by editing this text once it is built, not by passing odd values in.
    QString texto(const QList<presupuesto::Linea>& lineas, const QString& clave = {}) const {
        return presupuesto::texto_grabacion(cabecera(lineas, clave), lineas).value();
    }
    // The key answered, or empty when the save was refused.
    static QString grabar(const QString& texto) {
        const Cursor r = SolPsp().insertar_modificar_presupuesto(texto);
        if (r.filas() != 1 || r.texto(0, "Ok") != "1") return {};
        return r.texto(0, "Id_Presupuesto").trimmed();
    }
    // The person belongs to this world alone, so the count covers just the budgets saved by the
    // running case.
    int presupuestos() const {
        return primer_valor("SELECT COUNT(*) FROM psp_presupuesto_cab WHERE Id_Persona = ?", {persona}).toInt();
    }
    // The saved lines of a budget, in key order.
    static QList<presupuesto::Linea> guardadas(const QString& clave) {
        const Cursor c = SolPsp().detalle_presupuesto(clave);
        QList<presupuesto::Linea> r;
        for (int i = 0; i < c.filas(); ++i) r << presupuesto::desde_fila(c, i);
        return r;
    }
    // The header's six totals, and the sums of its stored lines.
    static QString totales_cabecera(const QString& clave) {
        const Cursor c = filas("SELECT Afecto, Inafecto, Exonerado, Gratuito, Impuesto, Total_Neto, Total_Final "
                               "FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?", {clave});
        QStringList r;
        for (const char* n : {"Afecto", "Inafecto", "Exonerado", "Gratuito", "Impuesto", "Total_Neto", "Total_Final"})
            r << c.valor(0, n).numero().redondeado(2).con_escala(2).texto();
        return r.join('|');
    }
    static QString suma_lineas(const QString& clave) {
        const presupuesto::Montos m = presupuesto::totales(guardadas(clave));
        QStringList r;
        // The total appears twice because the header holds it in both Total_Neto and Total_Final.
        for (const Decimal* d : {&m.afecto, &m.inafecto, &m.exonerado, &m.gratuito, &m.impuesto, &m.total, &m.total})
            r << d->con_escala(2).texto();
        return r.join('|');
    }
};

// Three saves in sequence: a new budget, the same budget with one more line, and a second budget
// with a long text. Each step uses keys read back after the one before, so their order matters.
TEST(GrabarPresupuesto, NuevoTomaClavesYEstadoYLuegoConservaLasClavesDeSusLineas) {
    // Has to precede the world, whose construction already writes to the database.
    REQUIERE_SERVIDOR();
    MundoPresupuesto m;
    // Collects the messages shown during the saves, so that a failed assertion can print the
    // reason for the refusal.
    mensajes::GuionActivo g;
    const QString clave = m.grabar(m.texto(m.dos_lineas()));
    // A refused save gives an empty key, so this length check also catches a failed save.
    ASSERT_EQ(clave.size(), 10) << g.guion.textos().join('|').toStdString();
    Cursor c = filas("SELECT * FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?", {clave});
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.texto(0, "Estado"), "R");
    EXPECT_EQ(c.texto(0, "Prioridad").trimmed(), "A");
    EXPECT_EQ(c.valor(0, "fecCreacion").fecha(), QDate(2027, 1, 5));
    // 5 January plus 30 days is 4 February.
    EXPECT_EQ(c.valor(0, "Fec_Vigencia").fecha(), QDate(2027, 2, 4)) << "emission plus the PSP02 days";
    // 108.00 of labour plus 41.25 of material.
    EXPECT_EQ(c.valor(0, "Total_Neto").numero(), dec("149.25"));
    EXPECT_EQ(c.valor(0, "Total_Final").numero(), dec("149.25"));
    EXPECT_EQ(c.valor(0, "Redondeo").numero(), Decimal(0));
    EXPECT_EQ(c.valor(0, "OtTributo").numero(), Decimal(0));
    EXPECT_EQ(c.valor(0, "Estimado_personal").entero(), 2);
    EXPECT_EQ(c.valor(0, "Estimado_Tiempo").entero(), 90);
    EXPECT_EQ(c.valor(0, "Estimado_mtdistancia").numero(), dec("12.50"));
    EXPECT_EQ(c.texto(0, "TipoPersona"), "N");
    EXPECT_EQ(c.texto(0, "Id_Solictud").trimmed(), m.solicitud);
    EXPECT_EQ(c.texto(0, "Id_UserCrea").trimmed(), "US000");
    EXPECT_EQ(primer_valor("SELECT Estado FROM psp_solicitudes WHERE Id_Solicitud = ?", {m.solicitud}), "06")
        << "the request's state is the feasibility's to move";

    QList<presupuesto::Linea> l = m.guardadas(clave);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].descripcion.startsWith("MANO DE OBRA:")) << "a labour line reads as its work";
    EXPECT_EQ(l[0].und_med, "NO REQUIERE");
    EXPECT_EQ(l[0].montos.total, dec("108.00"));
    EXPECT_EQ(l[1].montos.total, dec("41.25"));
    EXPECT_EQ(l[1].fx_tarifario, dec("1.100"));
    EXPECT_NE(l[0].id_registro, l[1].id_registro);
    for (const auto& x : l) EXPECT_NE(x.id_registro, "0000000000");
    Cursor d = filas("SELECT Fec_Registro, Id_Tarifario, Id_User_Registro FROM psp_presupuesto_det WHERE Id_Registro = ?",
                     {l[0].id_registro});
    // The line is dated on the day of the save, unlike the header, which takes the emission date
    // sent in the text.
    EXPECT_EQ(d.valor(0, "Fec_Registro").fecha(), QDate::currentDate());
    EXPECT_EQ(d.texto(0, "Id_Tarifario").trimmed(), "0000000001");
    EXPECT_EQ(d.texto(0, "Id_User_Registro").trimmed(), "US000");

    // Saved again: the saved lines keep their keys, a new one takes its own.
    const QString antes0 = l[0].id_registro, antes1 = l[1].id_registro;
    // A freshly built material line, without a key from the database, is added behind the two
    // saved ones.
    l << m.dos_lineas()[1];
    // Passing clave turns this into a save over the existing budget; the same key must come back,
    // and the count below confirms that no second header appeared.
    ASSERT_EQ(m.grabar(m.texto(l, clave)), clave) << g.guion.textos().join('|').toStdString();
    const QList<presupuesto::Linea> otra = m.guardadas(clave);
    ASSERT_EQ(otra.size(), 3);
    EXPECT_EQ(otra[0].id_registro, antes0);
    EXPECT_EQ(otra[1].id_registro, antes1);
    // The keys are compared as text, which agrees with numeric order as long as they all have the
    // same width.
    EXPECT_GT(otra[2].id_registro, antes1);
    EXPECT_EQ(m.totales_cabecera(clave), m.suma_lineas(clave));
    EXPECT_EQ(m.presupuestos(), 1);

    // A text far beyond 5,000 characters is stored whole.
    QList<presupuesto::Linea> muchas;
    // Alternates the two lines: 23 of labour and 22 of material, a total of 23 x 108.00 + 22 x
    // 41.25 = 3391.50.
    for (int i = 0; i < 45; ++i) muchas << m.dos_lineas()[i % 2];
    const QString largo = m.texto(muchas);
    // Makes sure the text really passes the length under test; if the format became shorter, the
    // case would otherwise prove nothing.
    ASSERT_GT(largo.size(), 5000);
    // No key is given, so this creates another budget for the person. The check for exactly one
    // budget had to come earlier.
    const QString grande = m.grabar(largo);
    ASSERT_FALSE(grande.isEmpty()) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(m.guardadas(grande).size(), 45);
    EXPECT_EQ(m.totales_cabecera(grande), m.suma_lineas(grande));
}

// Each refusal says why and stores nothing: no header, no line.
TEST(GrabarPresupuesto, TextoMalFormadoOTotalesDistintosNoGuardanNada) {
    REQUIERE_SERVIDOR();
    MundoPresupuesto m;
    const QString bueno = m.texto(m.dos_lineas());
    // The header record with its closing "\r". Cases use it alone, for a text with no lines, or
    // after the lines, for the wrong order.
    const QString cabecera = bueno.left(bueno.indexOf('\r') + 1);
    // One edit of a good text and a fragment of the message it must produce. Each edit breaks one
    // rule: raising 149.25 to 149.26, for instance, leaves every field well formed, so only the
    // comparison with the sum of the lines can refuse it.
    struct Caso {
        const char* nombre;
        // Takes the text by value, so an edit works on its own copy and bueno stays intact for the
        // next case.
        std::function<QString(QString)> cambiar;
        const char* dice;
    } casos[] = {
        {"vacío", [](QString) { return QString(); }, "vacío"},
        {"sin fin del último registro", [](QString t) { return t.left(t.size() - 1); }, "fin de línea"},
        {"un registro sin su último \"|\"", [](QString t) { t.replace("|1.200|\r", "|1.200\r"); return t; }, "no termina"},
        {"sin líneas", [&](QString) { return cabecera; }, "no tiene líneas"},
        {"la línea primero", [&](QString t) { return t.mid(cabecera.size()) + cabecera; }, "cabecera"},
        {"cabecera de 20 campos", [](QString t) { t.replace("|US000|", "|"); return t; }, "cabecera"},
        {"línea de 18 campos", [](QString t) { t.replace("|1.100|\r", "|\r"); return t; }, "19 campos"},
        {"monto con un decimal", [](QString t) { t.replace("|41.25|", "|41.3|"); return t; }, "no es válido"},
        {"factor con dos decimales", [](QString t) { t.replace("|1.100|", "|1.10|"); return t; }, "no es válido"},
        {"monto de once caracteres", [](QString t) { t.replace("|41.25|", "|10000000.00|"); return t; }, "no es válido"},
        {"fecha sin ceros", [](QString t) { t.replace("|05/01/2027|", "|5/1/2027|"); return t; }, "cabecera"},
        {"prioridad desconocida", [](QString t) { t.replace("C||A|", "C||Z|"); return t; }, "cabecera"},
        {"personas de cinco cifras", [](QString t) { t.replace("|US000|2|90|", "|US000|10000|90|"); return t; }, "cabecera"},
        {"impuesto repetido distinto", [](QString t) { t.replace("|6.29|41.25|", "|6.30|41.25|"); return t; }, "no es válido"},
        {"totales que no suman las líneas", [](QString t) { t.replace("|149.25|", "|149.26|"); return t; }, "suma"},
        {"un texto cualquiera", [](QString) { return QString("L|0000000001|O'NEIL\\|12.50\r"); }, "no termina"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new script for each case, so a message from an earlier refusal cannot satisfy this
        // one.
        mensajes::GuionActivo g;
        const QString texto = c.cambiar(bueno);
        // A replace that finds nothing returns the text unchanged without complaint. This stops a
        // case whose pattern no longer matches the format.
        ASSERT_NE(texto, bueno);
        EXPECT_TRUE(m.grabar(texto).isEmpty());
        const QString dicho = g.guion.textos().join('|');
        EXPECT_TRUE(dicho.contains("no se ha guardado") && dicho.contains(QString::fromUtf8(c.dice))) << dicho.toStdString();
        EXPECT_EQ(m.presupuestos(), 0);
    }
    mensajes::GuionActivo g;
    // The control: the same world accepts the unedited text, so the refusals above come from the
    // edits and not from the data around them.
    EXPECT_FALSE(m.grabar(bueno).isEmpty()) << "the untouched text saves";
}

// Lines removed or added from another workstation, saved keys in a new
// budget, and a budget approved meanwhile: refused, the stored budget as it was.
TEST(GrabarPresupuesto, LineasAjenasYPresupuestoProcesadoSeRechazan) {
    REQUIERE_SERVIDOR();
    MundoPresupuesto m;
    mensajes::GuionActivo g;
    const QString clave = m.grabar(m.texto(m.dos_lineas()));
    ASSERT_FALSE(clave.isEmpty());
    const QList<presupuesto::Linea> l = m.guardadas(clave);
    ASSERT_EQ(l.size(), 2);

    QList<presupuesto::Linea> sin_una = {l[0]};
    // The lines keep their saved keys but the header has none, so the text asks for a new budget
    // made of lines that belong to another.
    const QString nuevo_con_claves = m.texto(l);
    EXPECT_TRUE(m.grabar(nuevo_con_claves).isEmpty()) << "a new budget cannot bring saved lines";
    EXPECT_TRUE(m.grabar(m.texto(sin_una, clave)).isEmpty()) << "a saved line missing from the text";
    QList<presupuesto::Linea> ajena = l;
    // The number of lines still matches the stored one, so a check that only counted them would
    // let this through; the keys themselves have to be compared.
    ajena[1].id_registro = "9999999999";
    EXPECT_TRUE(m.grabar(m.texto(ajena, clave)).isEmpty()) << "a key the budget does not hold";
    EXPECT_TRUE(m.grabar(m.texto(l, "ZZZZZZZZZZ")).isEmpty()) << "an unknown budget";
    EXPECT_EQ(m.guardadas(clave).size(), 2);
    EXPECT_EQ(m.presupuestos(), 1);

    // Approves the budget behind the data layer's back, as if another workstation had done it
    // after the lines were read.
    ASSERT_GT(prueba::Sql().ejecuta_sql("UPDATE psp_presupuesto_cab SET Estado = 'A' WHERE Id_Presupuesto = ?", {clave}), 0);
    // The refusals above left their messages in the script; without clearing them the check on
    // "estado registrado" could match an old one.
    g.guion.mostrados.clear();
    // Key, lines and totals are all correct here, which leaves the state as the only ground for
    // refusal.
    EXPECT_TRUE(m.grabar(m.texto(l, clave)).isEmpty());
    EXPECT_TRUE(g.guion.textos().join('|').contains("estado registrado")) << g.guion.textos().join('|').toStdString();
    // A refused removal answers with a negative number. A successful one, and one for a line
    // already gone, answer with a positive number.
    EXPECT_LT(SolPsp().eliminar_linea_presupuesto(l[0].id_registro), 0);
    EXPECT_EQ(m.guardadas(clave).size(), 2) << "an approved budget keeps its lines";
    EXPECT_EQ(m.totales_cabecera(clave), m.suma_lineas(clave));
}

// A removal takes the line out and the header's totals with it at once; the
// estimates stay. A line already gone removes nothing and fails nothing.
TEST(GrabarPresupuesto, QuitarUnaLineaBajaLosTotalesDeLaCabecera) {
    REQUIERE_SERVIDOR();
    MundoPresupuesto m;
    mensajes::GuionActivo g;
    const QString clave = m.grabar(m.texto(m.dos_lineas()));
    ASSERT_FALSE(clave.isEmpty());
    const QList<presupuesto::Linea> l = m.guardadas(clave);
    ASSERT_GT(SolPsp().eliminar_linea_presupuesto(l[0].id_registro), 0) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(m.guardadas(clave).size(), 1);
    // Only the material line remains: 34.96 taxable plus 6.29 tax is 41.25. Before the removal the
    // total was 149.25.
    EXPECT_EQ(m.totales_cabecera(clave), "34.96|0.00|0.00|0.00|6.29|41.25|41.25");
    EXPECT_EQ(primer_valor("SELECT Estimado_personal FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?", {clave}), "2");
    EXPECT_GT(SolPsp().eliminar_linea_presupuesto(l[0].id_registro), 0);
    ASSERT_GT(SolPsp().eliminar_linea_presupuesto(l[1].id_registro), 0);
    // With no lines left the header still exists, and its totals must read as zero, not as null.
    EXPECT_EQ(m.totales_cabecera(clave), "0.00|0.00|0.00|0.00|0.00|0.00|0.00");
}

}  // namespace
