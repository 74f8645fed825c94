/*
 * Runs the security data operations and the system services against a live database server, then
 * checks each result through the program's own loaders or through plain SQL. Most tests start from
 * nuevo_usuario or nuevo_perfil, which take their keys from the system object in the application
 * context, so every test calls REQUIERE_SERVIDOR before anything else. Names and keys come from
 * the clave_unica and clave_libre helpers, so that a test can pick out its own rows among others
 * in the same tables. Only the branch test registers cleanup statements.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "datos/security/datos_seguridad.h"
#include "tests/comun/a_la_vez.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using Datos::Seguridad;

// A profile and a user of it, created through the program's own operations.
QString nuevo_usuario(const QString& nombre) {
    // The user is attached to the fixed profile "001", with no failed logins and an active state,
    // so counters and flags start from known values.
    Seguridad s;
    Entidades::seg_usuarios u;
    u.Id_User() = app().oSistema->generar_indice("SEG02");
    u.Nombre_User() = nombre;
    u.Id_Perfil() = "001";
    // The name doubles as the password, passed through encriptar first, so a test that knows the
    // name knows both.
    u.Clave_User() = app().oSistema->encriptar(nombre);
    u.Int_Fallido() = 0;
    u.Estado() = 1;
    // EXPECT is used because ASSERT cannot return from a function that yields a value; after a
    // failed insert the id is still returned and the caller's own checks fail as well.
    EXPECT_GT(s.usuario_insertar(u), 0);
    return u.Id_User().t();
}

QString nuevo_perfil() {
    Entidades::seg_perfiles p;
    p.Id_Perfil() = app().oSistema->generar_indice("SEG01");
    p.Desc_Larga() = "PERFIL DE PRUEBA";
    p.Estado() = 1;
    EXPECT_GT(Seguridad().perfilusuario_insertar(p), 0);
    return p.Id_Perfil().t();
}

// Reads the table directly instead of through Seguridad, so the check does not depend on the class
// under test. The order by Id_Registro lets callers compare the result with a sorted list.
QStringList permisos_guardados(const QString& perfil) {
    const Cursor c = prueba::Sql().ejecuta_sql_cursor("Select Id_Registro From seg_perfil_menu Where Id_Perfil = " +
                                                    texto::literal(perfil) + " Order By Id_Registro");
    QStringList l;
    for (int i = 0; i < c.filas(); ++i) l << c.texto(i, "Id_Registro");
    return l;
}

TEST(SeguridadDatos, CadaIngresoFallidoSumaUno) {
    REQUIERE_SERVIDOR();
    const QString nombre = prueba::clave_unica("FALLIDO", 12);
    const QString id = nuevo_usuario(nombre);
    Seguridad s;
    // nuevo_usuario stores the counter as 0, so two calls must leave exactly 2; an operation that
    // merely set it to 1 would pass the first call and fail the comparison below.
    EXPECT_GT(s.registrar_ingreso_fallido_usuario(id), 0);
    EXPECT_GT(s.registrar_ingreso_fallido_usuario(id), 0);
    const auto u = s.cargar<Entidades::seg_usuarios>(id);
    EXPECT_EQ(u.Int_Fallido().numero(), Decimal(2));
    const Cursor por_nombre = s.usuario_obtener_x_nomuser(nombre);
    ASSERT_EQ(por_nombre.filas(), 1);
    EXPECT_EQ(por_nombre.texto(0, "Id_User"), id);
}

// Two administrators granting branches at the same moment: every grant is
// kept, and one granted twice at once keeps one row.
TEST(SeguridadDatos, SucursalesAutorizadasALaVezDesdeDosEstaciones) {
    REQUIERE_SERVIDOR();
    const QString suc = prueba::clave_libre("gen_sucursal", "Q", 3);
    // The grants are listed before the branch they refer to.
    prueba::Limpieza sin_ella({"DELETE FROM seg_suc_user WHERE Id_Sucursal = '" + suc + "'",
                               "DELETE FROM gen_sucursal WHERE Id_Sucursal = '" + suc + "'"});
    prueba::Sql().ejecuta_sql("INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Estado) VALUES (?, 'SUCURSAL A LA VEZ', 1)",
                            {suc});
    // Builds the whole CALL as text, because a_la_vez takes two complete statements and runs them
    // against each other.
    const auto otorgar = [&](const QString& u) { return "CALL seg_autoriza_user_sucursal('" + suc + "', '" + u + "')"; };
    QStringList usuarios;
    // Each round adds two new users, so 15 rounds give 30 users and 60 calls. Repeating the race
    // raises the chance that the two calls really overlap.
    for (int ronda = 0; ronda < 15; ++ronda) {
        const QString a = nuevo_usuario(prueba::clave_unica("SUCA", 12)), b = nuevo_usuario(prueba::clave_unica("SUCB", 12));
        usuarios << a << b;
        // The first pair grants two different users at once; the second grants a twice at once,
        // when a already has its row from the first pair. Every one of these calls must succeed,
        // the repeated ones included.
        for (const auto& [x, y] : {std::pair{a, b}, std::pair{a, a}}) {
            const auto [rx, ry] = prueba::a_la_vez(otorgar(x), otorgar(y));
            EXPECT_TRUE(rx.ok) << rx.error.toStdString();
            EXPECT_TRUE(ry.ok) << ry.error.toStdString();
        }
    }
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(
        "SELECT COUNT(*) AS filas, COUNT(DISTINCT Id_User) AS usuarios FROM seg_suc_user WHERE Id_Sucursal = ?", {suc});
    // Both counts must be 30: fewer distinct users means a grant was lost, and more rows than
    // users means one was stored twice.
    EXPECT_EQ(c.texto(0, "filas"), QString::number(usuarios.size()));
    EXPECT_EQ(c.texto(0, "usuarios"), QString::number(usuarios.size()));
}

TEST(SeguridadDatos, ModificarUnUsuarioGuardaTambienSuNuevoNombre) {
    REQUIERE_SERVIDOR();
    Seguridad s;
    const QString id = nuevo_usuario(prueba::clave_unica("ANTES", 12));
    // The record is loaded first and then changed, so the fields this test does not touch go back
    // to usuario_modificar with their stored values.
    auto u = s.cargar<Entidades::seg_usuarios>(id);
    ASSERT_TRUE(u.Valido);
    const QString nuevo = prueba::clave_unica("DESPUES", 12);
    u.Nombre_User() = nuevo;
    u.Bitacora() = 1;
    ASSERT_GT(s.usuario_modificar(u), 0);
    const auto leido = s.cargar<Entidades::seg_usuarios>(id);
    EXPECT_EQ(leido.Nombre_User().t(), nuevo);
    EXPECT_EQ(leido.Bitacora().entero(), 1);
}

TEST(SeguridadDatos, ListasDePermisosYBarraDeCualquierLargo) {
    REQUIERE_SERVIDOR();
    const QString perfil = nuevo_perfil();
    Seguridad s;
    // 0, 1 and 600 characters, with quotes and backslashes inside the ids.
    QStringList muchos;
    QString lista_larga;
    // Each id is 7 characters, such as E'000\X, and 8 with its separator, so the loop ends after
    // 75 ids with exactly 600 characters.
    for (int i = 0; lista_larga.size() < 600; ++i) {
        const QString id = QString("E'%1\\X").arg(i, 3, 10, QChar('0'));
        muchos << id;
        lista_larga += id + "|";
    }
    // Cuts to 600 and then drops characters back to the last separator, so no half id is sent.
    // With 8 characters per entry nothing is lost, but another id length would need the trimming.
    lista_larga = lista_larga.left(600);
    while (!lista_larga.endsWith('|')) lista_larga.chop(1);
    // One separator closes each id, so counting them gives the number of whole ids, here 75; the
    // expected list is cut to the same number.
    const int enteros = int(lista_larga.count('|'));
    muchos = muchos.mid(0, enteros);
    // Matches the order of permisos_guardados. The three-digit zero padding makes text order and
    // numeric order agree.
    muchos.sort();

    EXPECT_GT(s.actualizar_permisos_perfil(perfil, lista_larga), 0);
    EXPECT_EQ(permisos_guardados(perfil), muchos);
    // Each call replaces the profile's whole set rather than adding to it: 75 rows, then only "7",
    // then none.
    EXPECT_GT(s.actualizar_permisos_perfil(perfil, "7|"), 0);
    EXPECT_EQ(permisos_guardados(perfil), QStringList({"7"}));
    // An empty list is a valid request: it removes every permission and still returns a value
    // above zero.
    EXPECT_GT(s.actualizar_permisos_perfil(perfil, ""), 0);
    EXPECT_TRUE(permisos_guardados(perfil).isEmpty());

    const QString usuario = nuevo_usuario(prueba::clave_unica("BARRA", 12));
    EXPECT_GT(s.actualizar_barra_usuario(usuario, lista_larga), 0);
    const Cursor barra = prueba::Sql().ejecuta_sql_cursor("Select Count(*) As N From prg_barra Where Id_User = " + texto::literal(usuario));
    EXPECT_EQ(barra.valor(0, "N").numero(), Decimal(enteros));
    EXPECT_GT(s.actualizar_barra_usuario(usuario, ""), 0);
}

TEST(SeguridadDatos, OrdenesDeCierrePendientesDeUnaSesion) {
    REQUIERE_SERVIDOR();
    Seguridad s;
    const QString emisor = nuevo_usuario(prueba::clave_unica("EMISOR", 12));
    Entidades::seg_ordencierre o;
    o.Id_Orden() = app().oSistema->generar_indice("SEG09");
    o.Id_Sesion() = "S-EMISOR";
    o.Id_User() = emisor;
    // A session key of its own, so the pending query below can expect exactly one row for it.
    const QString destino = prueba::clave_unica("S", 10);
    o.Id_Sesion_Cerrar() = destino;
    o.Mensaje_Cierre() = "Cierre por mantenimiento";
    o.Vigente() = 1;
    o.Estado() = 1;
    ASSERT_GT(s.ordencierre_insertar(o), 0);

    Cursor pendientes = s.verificar_orden_cierre(destino);
    ASSERT_EQ(pendientes.filas(), 1);
    EXPECT_EQ(pendientes.texto(0, "Id_Orden"), o.Id_Orden().t());
    const Cursor detalle = s.cargar_orden_cierre(o.Id_Orden().t());
    ASSERT_EQ(detalle.filas(), 1);
    EXPECT_EQ(detalle.texto(0, "Mensaje_Cierre"), "Cierre por mantenimiento");
    // A session nobody ordered closed gets an empty cursor, which shows that the query filters by
    // target session.
    EXPECT_TRUE(s.verificar_orden_cierre("S-OTRA").vacio());

    // The same entity is written back with both flags at 0, after which the order no longer counts
    // as pending for its session.
    o.Vigente() = 0;
    o.Estado() = 0;
    ASSERT_GT(s.ordencierre_modificar(o), 0);
    EXPECT_TRUE(s.verificar_orden_cierre(destino).vacio()) << "una orden aceptada ya no está pendiente";
}

TEST(SeguridadDatos, AtributosConcedidosYRetirados) {
    REQUIERE_SERVIDOR();
    Seguridad s;
    const QString usuario = nuevo_usuario(prueba::clave_unica("ATRIB", 12));
    Entidades::seg_atributos_usuario_cab a;
    const QString atributo = prueba::clave_unica("Z", 5);
    a.Id_Atributo() = atributo;
    a.Descripcion() = "ATRIBUTO DE PRUEBA";
    a.Confirma_Clave() = 0;
    ASSERT_GT(s.insertar(a), 0);

    // Searches the user's list for this test's attribute, since the list can hold others too. The
    // "?" result means the attribute is not listed at all, which keeps that case apart from a
    // listed "0".
    auto permitido = [&] {
        const Cursor c = s.atributos_usuario(usuario);
        for (int i = 0; i < c.filas(); ++i)
            if (c.texto(i, "Id_Atributo") == atributo) return c.texto(i, "Permitido");
        return QString("?");
    };
    // A new attribute is already listed for the user before any grant, as not permitted.
    EXPECT_EQ(permitido(), "0");
    EXPECT_GT(s.agregar_atributo(atributo, usuario), 0);
    // Granting again is accepted and leaves the attribute permitted.
    EXPECT_GT(s.agregar_atributo(atributo, usuario), 0);
    EXPECT_EQ(permitido(), "1");
    const Cursor v = s.llamar_cursor("seg_verificar_atributo_usuario", {atributo, usuario});
    EXPECT_EQ(v.texto(0, "Permitir"), "1");
    EXPECT_GT(s.quitar_atributo(atributo, usuario), 0);
    EXPECT_EQ(permitido(), "0");
}

TEST(SeguridadDatos, TablaYColumnaClaveDeUnCodigo) {
    REQUIERE_SERVIDOR();
    // The code is the one nuevo_usuario passes to generar_indice, and it resolves to the table and
    // key column that such keys are for.
    const auto r = Seguridad().obtener_indice_x_tabla("SEG02");
    ASSERT_TRUE(r.Valido);
    EXPECT_EQ(r.Tabla, "seg_usuarios");
    EXPECT_EQ(r.Columna, "Id_User");
    EXPECT_FALSE(Seguridad().obtener_indice_x_tabla("ZZZ99").Valido);
}

TEST(Servicios, ClavesNuevasYCodigoDesconocido) {
    REQUIERE_SERVIDOR();
    auto& s = *app().oSistema;
    QSet<QString> vistas;
    // The set drops duplicates, so a repeated key would leave fewer than 20 entries. "X" must not
    // be among them because it is the answer for an unknown code, as the last check shows.
    for (int i = 0; i < 20; ++i) vistas.insert(s.generar_indice("SEG05"));
    EXPECT_EQ(vistas.size(), 20);
    EXPECT_FALSE(vistas.contains("X"));
    EXPECT_EQ(s.generar_indice("ZZZ99"), "X");
}

TEST(Servicios, EntradaDeBitacoraSinTablaNiRegistro) {
    REQUIERE_SERVIDOR();
    auto& s = *app().oSistema;
    EXPECT_GT(s.bitacora("0003", "Cambio de Clave"), 0);
    // The newest row comes first, because earlier runs may have left entries with the same text;
    // hence also the check for at least one row instead of exactly one.
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(
        "Select Id_Tabla, Id_RegAfecto, Hora From seg_bitacora Where Anotacion = 'Cambio de Clave' Order By Id_Registro Desc");
    ASSERT_GE(c.filas(), 1);
    // With no table or record passed, the columns hold fillers of 5 and 10 letters X instead of
    // staying empty.
    EXPECT_EQ(c.texto(0, "Id_Tabla"), "XXXXX");
    EXPECT_EQ(c.texto(0, "Id_RegAfecto"), "XXXXXXXXXX");
    EXPECT_EQ(c.texto(0, "Hora").size(), 5);
}

TEST(Servicios, MontoEnLetras) {
    REQUIERE_SERVIDOR();
    struct Caso { const char* monto; const char* letras; };
    // The amounts sit where Spanish wording changes: CIEN against CIENTO UNO, MIL without a
    // leading UN, but UN MILLON. Cents are always two digits, so 0.05 gives 05/100.
    for (const Caso c : {Caso{"0", "CERO CON 00/100 SOLES"}, Caso{"1", "UNO CON 00/100 SOLES"},
                         Caso{"15", "QUINCE CON 00/100 SOLES"}, Caso{"21", "VEINTIUNO CON 00/100 SOLES"},
                         Caso{"100", "CIEN CON 00/100 SOLES"}, Caso{"101", "CIENTO UNO CON 00/100 SOLES"},
                         Caso{"1000", "MIL CON 00/100 SOLES"}, Caso{"1001", "MIL UNO CON 00/100 SOLES"},
                         Caso{"1000000", "UN MILLON CON 00/100 SOLES"}, Caso{"123.45", "CIENTO VEINTITRES CON 45/100 SOLES"},
                         Caso{"0.05", "CERO CON 05/100 SOLES"}})
        EXPECT_EQ(app().oSistema->monto_a_letra(*Decimal::leer(c.monto)), c.letras) << c.monto;
}

TEST(Servicios, CorrelativosPorTipoYSucursal) {
    REQUIERE_SERVIDOR();
    auto& s = *app().oSistema;
    const QString sucursal = prueba::clave_unica("", 3);
    const QString a = s.genera_correlativo_interaccion("001", sucursal);
    const QString b = s.genera_correlativo_interaccion("001", sucursal);
    const QString otra = s.genera_correlativo_interaccion("002", sucursal);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    // Compared as numbers, so any zero padding does not matter. Text that is not a number converts
    // to 0 on both sides and fails here, since 0 is not 0 + 1.
    EXPECT_EQ(b.toLongLong(), a.toLongLong() + 1);
    // Type "002" starts at 1 although "001" has already used two numbers for this branch, so each
    // type and branch pair counts by itself.
    EXPECT_EQ(otra.toLongLong(), 1);
}

}  // namespace
