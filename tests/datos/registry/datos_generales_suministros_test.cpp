// The connection's insert and modify install its meter in the same
// transaction: the meter's state, one unit of its serial's stock and the
// connection row are written together or not at all, and a meter that is no
// longer in the warehouse is refused, also to two saves at once.
#include <gtest/gtest.h>


#include "core/gestor_bd.h"
#include "core/mensajes.h"
#include "core/odbc.h"
#include "datos/registry/datos_generales.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/suministros_prueba.h"

namespace {

using prueba::MundoSuministros;

constexpr const char* kNoDisponible = "El medidor seleccionado ya no está disponible";

bool existe(const QString& suministro) {
    return Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_suministros>(suministro).Valido;
}

TEST(Suministros, AltaInstalaElMedidorYBajaUnaUnidadDeSuAlmacenPrimero) {
    REQUIERE_SERVIDOR();
    MundoSuministros w;
    const QString serie = "S" + w.k + "A";
    const QString m = w.medidor(serie, 1);
    w.stock(serie, w.alm, "3");
    w.stock(serie, w.alm2, "1");
    mensajes::GuionActivo g;
    const QString id = prueba::clave_unica("Z", 8);
    Entidades::gen_suministros s = w.registro(id, m);
    s.Id_User_Alta() = "US777";
    ASSERT_GT(Datos::Generales().suministro_insertar(s), 0) << g.guion.textos().join('|').toStdString();

    EXPECT_EQ(w.estado_medidor(m), 2);
    EXPECT_EQ(w.cantidad(serie, w.alm), "2.000");
    EXPECT_EQ(w.cantidad(serie, w.alm2), "1.000");
    const auto leido = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_suministros>(id);
    ASSERT_TRUE(leido.Valido);
    EXPECT_EQ(leido.Id_Medidor().t(), m);
    EXPECT_EQ(leido.Id_User_Alta().t(), "US777");
}

// Which stock row loses the unit: one row of material 000387 holding at
// least one, the meter's branch first; never below 0; none at all is fine.
TEST(Suministros, FilaDeStockQueBaja) {
    REQUIERE_SERVIDOR();
    MundoSuministros w;
    struct Caso {
        const char* que;
        const char* en_su_almacen;  // nullptr: no row there
        const char* en_otro;
        const char* queda_en_su_almacen;
        const char* queda_en_otro;
    } casos[] = {
        {"solo en otro almacen", nullptr, "2", "sin fila", "1.000"},
        {"su almacen sin unidades", "0", "1", "0.000", "0.000"},
        {"ninguna unidad", "0", "0", "0.000", "0.000"},
        {"sin fila de stock", nullptr, nullptr, "sin fila", "sin fila"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString serie = "S" + w.k + QString::number(n++);
        const QString m = w.medidor(serie, 1);
        if (c.en_su_almacen) w.stock(serie, w.alm, c.en_su_almacen);
        if (c.en_otro) w.stock(serie, w.alm2, c.en_otro);
        // Another material with the same serial is never touched.
        w.stock(serie, w.alm, "5", "000388");
        mensajes::GuionActivo g;
        const QString id = prueba::clave_unica("Z", 8);
        ASSERT_GT(Datos::Generales().suministro_insertar(w.registro(id, m)), 0) << g.guion.textos().join('|').toStdString();
        EXPECT_TRUE(existe(id));
        EXPECT_EQ(w.estado_medidor(m), 2);
        EXPECT_EQ(w.cantidad(serie, w.alm), c.queda_en_su_almacen);
        EXPECT_EQ(w.cantidad(serie, w.alm2), c.queda_en_otro);
        EXPECT_EQ(prueba::Sql()
                      .ejecuta_sql_cursor("Select Cantidad From alm_stock Where Codigo = '000388' And CodSerie = ?", {Valor(serie)})
                      .texto(0, "Cantidad"),
                  "5.000");
    }
}

TEST(Suministros, MedidorQueNoEstaEnAlmacenNoSeInstalaYNadaSeEscribe) {
    REQUIERE_SERVIDOR();
    MundoSuministros w;
    for (const int estado : {0, 2}) {
        SCOPED_TRACE(estado);
        const QString serie = "S" + w.k + QString::number(estado);
        const QString m = w.medidor(serie, estado);
        w.stock(serie, w.alm, "1");
        mensajes::GuionActivo g;
        const QString id = prueba::clave_unica("Z", 8);
        EXPECT_LE(Datos::Generales().suministro_insertar(w.registro(id, m)), 0);
        EXPECT_TRUE(g.guion.textos().join('|').contains(QString::fromUtf8(kNoDisponible))) << g.guion.textos().join('|').toStdString();
        EXPECT_FALSE(existe(id));
        EXPECT_EQ(w.estado_medidor(m), estado);
        EXPECT_EQ(w.cantidad(serie, w.alm), "1.000");
    }
    // A key no meter has is refused alike.
    mensajes::GuionActivo g;
    const QString id = prueba::clave_unica("Z", 8);
    EXPECT_LE(Datos::Generales().suministro_insertar(w.registro(id, prueba::clave_unica("Z", 10))), 0);
    EXPECT_FALSE(existe(id));
}

// Two connections saved with one meter at the same moment, each on a
// connection of its own: one is refused, and the stock loses one unit.
TEST(Suministros, DosAltasConUnMedidorALaVez) {
    REQUIERE_SERVIDOR();
    MundoSuministros w;
    for (int ronda = 0; ronda < 5; ++ronda) {
        SCOPED_TRACE(ronda);
        const QString serie = "S" + w.k + "R" + QString::number(ronda);
        const QString m = w.medidor(serie, 1);
        w.stock(serie, w.alm, "3");
        const QString ida = prueba::clave_unica("Z", 8), idb = prueba::clave_unica("Z", 8);
        const QString a = prueba::llamada("gensuministros_insertar", w.registro(ida, m)),
                      b = prueba::llamada("gensuministros_insertar", w.registro(idb, m));
        const auto [ra, rb] = prueba::a_la_vez(a, b);
        EXPECT_NE(ra.ok, rb.ok);
        EXPECT_TRUE((ra.ok ? rb : ra).error.contains(QString::fromUtf8(kNoDisponible))) << (ra.ok ? rb : ra).error.toStdString();
        EXPECT_EQ(int(existe(ida)) + int(existe(idb)), 1);
        EXPECT_EQ(w.cantidad(serie, w.alm), "2.000");
        EXPECT_EQ(w.estado_medidor(m), 2);
    }
}

// Editing: the same meter touches nothing; another meter is installed like a
// new connection's, and the replaced one keeps its state; a meter that is not
// in the warehouse leaves the connection as it was.
TEST(Suministros, EdicionInstalaSoloUnMedidorCambiado) {
    REQUIERE_SERVIDOR();
    MundoSuministros w;
    const QString s1 = "S" + w.k + "1", s2 = "S" + w.k + "2", s3 = "S" + w.k + "3";
    const QString m1 = w.medidor(s1, 1), m2 = w.medidor(s2, 1), m3 = w.medidor(s3, 2);
    for (const QString& s : {s1, s2, s3}) w.stock(s, w.alm, "4");
    mensajes::GuionActivo g;
    Datos::Generales d;
    const QString id = prueba::clave_unica("Z", 8);
    Entidades::gen_suministros r = w.registro(id, m1);
    ASSERT_GT(d.suministro_insertar(r), 0);
    ASSERT_EQ(w.cantidad(s1, w.alm), "3.000");

    r.Estado() = 0;
    r.Id_Tarifa() = "T1";
    ASSERT_GT(d.suministro_modificar(r), 0) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(w.cantidad(s1, w.alm), "3.000");
    EXPECT_EQ(w.estado_medidor(m1), 2);

    r.Id_Medidor() = m2;
    ASSERT_GT(d.suministro_modificar(r), 0) << g.guion.textos().join('|').toStdString();
    EXPECT_EQ(w.estado_medidor(m2), 2);
    EXPECT_EQ(w.cantidad(s2, w.alm), "3.000");
    EXPECT_EQ(w.estado_medidor(m1), 2);
    EXPECT_EQ(w.cantidad(s1, w.alm), "3.000");

    r.Id_Medidor() = m3;
    r.Id_Tarifa() = "T2";
    EXPECT_LE(d.suministro_modificar(r), 0);
    EXPECT_TRUE(g.guion.textos().join('|').contains(QString::fromUtf8(kNoDisponible)));
    const auto leido = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_suministros>(id);
    EXPECT_EQ(leido.Id_Medidor().t(), m2);
    EXPECT_EQ(leido.Id_Tarifa().t(), "T1");
    EXPECT_EQ(leido.Estado().entero(), 0);
    EXPECT_EQ(w.cantidad(s3, w.alm), "4.000");
}

}  // namespace
