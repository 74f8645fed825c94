// The general registry's lists and messages, through the program's data
// layer against the test server.
#include <gtest/gtest.h>

#include <QDate>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "registry/datos_generales.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using prueba::Limpieza;

// The function-local static is built on the first call and shared by later ones. It supplies the
// plain insert for the branch row, while messages go through Generales.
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

TEST(Generales, SucursalesYMensajes) {
    REQUIERE_SERVIDOR();
    // The keys are fixed, not generated, so rows left by another run would get in the way of the
    // inserts. A new fixed-key row in this test needs its own delete here.
    Limpieza l({"Delete From gen_sucursal Where Id_Sucursal = 'Y01'", "Delete From prg_mensajes Where Id_Mensaje = 'YM00000001'"});
    Datos::Generales g;
    Entidades::gen_sucursal suc;
    suc.Id_Sucursal() = "Y01";
    suc.Desc_Larga() = "SUCURSAL DE PRUEBA";
    suc.Estado() = 0;
    ASSERT_GT(bd().insertar(suc), 0);
    // The list may hold other branches too, so the loop looks for Y01 and vista proves that it was
    // found. Without vista, a list lacking the row would pass with no check made.
    const Cursor c = g.sucursal_listado();
    bool vista = false;
    for (int i = 0; i < c.filas(); ++i) {
        if (c.texto(i, "Id_Sucursal") != "Y01") continue;
        vista = true;
        EXPECT_EQ(c.texto(i, "Desc_Larga"), "SUCURSAL DE PRUEBA");
        EXPECT_EQ(c.valor(i, "Estado").entero(), 0) << "el listado trae también las inactivas";
    }
    EXPECT_TRUE(vista);

    Entidades::prg_mensajes m;
    m.Id_Mensaje() = "YM00000001";
    m.Id_User_Origen() = "YU010";
    m.Id_Estacion_Origen() = "YE00000001";
    m.Id_User_Destino() = "YU011";
    m.Fec_Emision() = QDate(2026, 4, 4);
    m.Hor_Emision() = "09:15";
    m.Titulo() = "ASUNTO";
    m.Mensaje() = "TEXTO CON ' Y \\ DENTRO";
    m.Estado() = 1;
    ASSERT_GT(g.mensaje_insertar(m), 0);
    // Reads the unread messages afresh on each call, so the same helper serves before and after
    // the message is marked as read. The exact comparison with one key relies on YU011 having no
    // other unread message.
    const auto ids = [&](const QString& usuario) {
        QStringList r;
        const Cursor c = g.mensajes_sin_leer_usuario(usuario);
        EXPECT_FALSE(c.fallido());
        for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Id_Mensaje");
        return r;
    };
    EXPECT_EQ(ids("YU011"), QStringList({"YM00000001"}));
    EXPECT_TRUE(ids("YU010").isEmpty()) << "el remitente no lo recibe";
    const Cursor visto = g.obtener_mensaje("YM00000001");
    ASSERT_EQ(visto.filas(), 1);
    EXPECT_EQ(visto.texto(0, "titulo"), "ASUNTO");
    EXPECT_EQ(visto.texto(0, "Hor_Emision"), "09:15");
    for (const char* col : {"Remitente", "User_Remite", "Fec_Emision", "Estacion_Origen", "Mensaje"}) EXPECT_GE(visto.indice(col), 0) << col;

    // The quote and the backslash must come back unchanged, which shows that the insert neither
    // ended the string early nor dropped a character.
    auto leido = g.cargar<Entidades::prg_mensajes>("YM00000001");
    ASSERT_TRUE(leido.Valido);
    EXPECT_EQ(leido.Mensaje().t(), "TEXTO CON ' Y \\ DENTRO");
    EXPECT_TRUE(leido.Fec_Recep().fecha().isNull()) << "sin leer: fecha de recepción vacía";
    EXPECT_EQ(leido.Hor_Recep().t(), "");
    EXPECT_EQ(leido.Estado().entero(), 1);

    // Reading a message is recorded by filling the station, date and time of reception and setting
    // Estado from 1 to 0. The whole loaded entity is handed back, and the checks below confirm
    // that issue date and title survive the update.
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

TEST(Generales, Periodos) {
    REQUIERE_SERVIDOR();
    Datos::Generales g;
    const Cursor todos = g.listado_periodos();
    ASSERT_FALSE(todos.fallido());
    // Rows are not assumed: the column checks hold for an empty table too, since indice needs just
    // the column to be present.
    EXPECT_GE(todos.indice("Id_Periodo"), 0);
    EXPECT_GE(todos.indice("Per_Largo"), 0);
    const Cursor activos = g.periodos_activos();
    ASSERT_FALSE(activos.fallido());
    EXPECT_GE(activos.indice("NomPeriodo"), 0);
    EXPECT_GE(activos.indice("Id_Periodo"), 0);
    // Active periods are a subset, so their count may equal the full list's but not exceed it.
    EXPECT_LE(activos.filas(), todos.filas());
}

}  // namespace
