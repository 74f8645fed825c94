// The menu as the database computes it (the user's menu, a module's entries,
// the toolbar) and the list operations of the configuration, through the
// program's data layer against the test server.
//
// The test processes share one server and run at the same time: every test
// writes rows of its own (modules "Y1" to "Y9", users "YU00n", ...), removes
// them first, and removes at the end what other tests could see.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "core/datos_base.h"
#include "core/texto.h"
#include "core/entidades/entidades.h"
#include "datos/security/datos_programacion.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"

namespace {
using Datos::aa_clase_base_datos_aa;

prueba::Sql& bd() {
    static prueba::Sql d;
    return d;
}

void sql(const QString& sentencia) { ASSERT_GT(bd().ejecuta_sql(sentencia), 0) << sentencia.toStdString(); }

using prueba::Limpieza;

QStringList borrar_modulos(const QStringList& modulos) {
    QStringList literales;
    for (const QString& m : modulos) literales << texto::literal(m);
    const QString lista = "(" + literales.join(',') + ")";
    return {"Delete From prg_menu Where Id_Modulo In " + lista, "Delete From prg_modulos Where Id_Modulo In " + lista};
}

void modulo(const QString& id, int estado) {
    Entidades::prg_modulos m;
    m.Id_Modulo() = id;
    m.Descripcion() = "PRUEBA " + id;
    m.Estado() = estado;
    ASSERT_GT(Datos::Programacion().modulo_insertar(m), 0);
}

void entrada(const QString& modulo, const QString& codigo, const QString& tipo, int libre, const QString& linea,
             const QString& comando = {}, const QString& icono = "x.ico") {
    Entidades::prg_menu e;
    e.Id_Registro() = modulo + codigo;
    e.Id_Modulo() = modulo;
    e.Id_Menu() = codigo;
    e.Tipo_Menu() = tipo;
    e.Texto_Mostrar() = "Texto " + codigo;
    e.Comando() = comando.isEmpty() && tipo == "E" ? " Do Form frm_" + codigo.toLower() : comando;
    e.Libre_Acceso() = libre;
    e.Icono() = icono;
    e.Id_Linea() = linea;
    ASSERT_GT(bd().insertar(e), 0) << (modulo + codigo).toStdString();
}

void usuario(const QString& id, const QString& perfil) {
    Entidades::seg_usuarios u;
    u.Id_User() = id;
    u.Id_Perfil() = perfil;
    u.Nombre_User() = "PRUEBA_" + id;
    u.Estado() = 1;
    ASSERT_GT(bd().insertar(u), 0);
}

void permiso(const QString& perfil, const QString& registro) {
    Entidades::seg_perfil_menu p;
    p.Id_Perfil() = perfil;
    p.Id_Registro() = registro;
    ASSERT_GT(bd().insertar(p), 0);
}

void en_barra(const QString& usuario, const QString& registro) {
    Entidades::prg_barra b;
    b.Id_Menu() = registro;
    b.Id_User() = usuario;
    ASSERT_GT(bd().insertar(b), 0);
}

// One row of a menu result, by the columns the callers read.
struct Fila {
    QString modulo, menu, tipo, padre, opcion;
    int acceso = -1;
};

std::vector<Fila> filas(const Cursor& c) {
    std::vector<Fila> r;
    // The menu of a module has neither OPCION nor Acceso.
    const bool opcion = c.indice("OPCION") >= 0, acceso = c.indice("Acceso") >= 0;
    for (int i = 0; i < c.filas(); ++i)
        r.push_back({c.texto(i, "Id_Modulo"), c.texto(i, "Id_Menu"), c.texto(i, "Tipo_Menu"), c.texto(i, "MPadre"),
                     opcion ? c.texto(i, "OPCION") : QString(), acceso ? int(c.valor(i, "Acceso").entero()) : -1});
    return r;
}

std::vector<Fila> de_modulo(const std::vector<Fila>& todas, const QString& modulo) {
    std::vector<Fila> r;
    for (const auto& f : todas)
        if (f.modulo == modulo) r.push_back(f);
    return r;
}

QStringList codigos(const std::vector<Fila>& f) {
    QStringList r;
    for (const auto& x : f) r << x.menu;
    return r;
}

std::string s(const QStringList& l) { return l.join(' ').toStdString(); }

// Every row's parent came before it, in the same module, and can hold entries
// (a pad or a submenu, as far as `tipos_padre` allows); codes are unique in
// each module; bar numbers, when present, run 1, 2, 3 under each parent.
void comprobar_arbol(const std::vector<Fila>& f, const QString& tipos_padre) {
    QHash<QString, QString> vistos;  // module|code -> kind
    QHash<QString, QList<int>> barras;
    for (const auto& x : f) {
        const QString clave = x.modulo + "|" + x.menu;
        EXPECT_FALSE(vistos.contains(clave)) << "repetido " << clave.toStdString();
        if (x.tipo == "M") {
            EXPECT_TRUE(x.padre.isEmpty()) << clave.toStdString();
        }
        if (!x.padre.isEmpty()) {
            EXPECT_EQ(x.padre, x.menu.left(x.menu.size() - 2)) << clave.toStdString();
            const QString padre = x.modulo + "|" + x.padre;
            ASSERT_TRUE(vistos.contains(padre)) << clave.toStdString() << " antes que su padre";
            EXPECT_TRUE(tipos_padre.contains(vistos[padre])) << clave.toStdString() << " bajo un " << vistos[padre].toStdString();
        }
        vistos.insert(clave, x.tipo);
        if (!x.opcion.isEmpty()) barras[x.modulo + "|" + x.padre] << x.opcion.toInt();
    }
    for (auto it = barras.begin(); it != barras.end(); ++it) {
        QList<int> n = it.value();
        std::sort(n.begin(), n.end());
        for (int i = 0; i < n.size(); ++i) EXPECT_EQ(n[i], i + 1) << "barras de " << it.key().toStdString();
    }
}

// Module Y1 active, Y2 inactive. In Y1, by line number: pad M02 (line 001)
// before pad M01 (009); under M01 the entries M0102 (003), the submenu M0103
// (004) and M0101 (005); under the submenu a free entry; under M02 one entry.
// Stored but unreachable: M0401 (no pad M04) and M010101 (under an entry).
void sembrar_menu(const QString& y1, const QString& y2) {
    modulo(y1, 1);
    modulo(y2, 0);
    entrada(y1, "M01", "M", 1, "009");
    entrada(y1, "M02", "M", 1, "001");
    entrada(y1, "M0101", "E", 0, "005");
    entrada(y1, "M0102", "E", 0, "003");
    entrada(y1, "M0103", "S", 1, "004");
    entrada(y1, "M010301", "E", 1, "006");
    entrada(y1, "M0201", "E", 0, "002");
    entrada(y1, "M0401", "E", 1, "007");
    entrada(y1, "M010101", "E", 1, "008");
    entrada(y2, "M01", "M", 1, "010");
    entrada(y2, "M0101", "E", 1, "011");
}

TEST(MenuDelUsuario, ModulosActivosPadresBarrasYAcceso) {
    REQUIERE_SERVIDOR();
    QStringList limpiar = borrar_modulos({"Y1", "Y2"});
    limpiar << "Delete From prg_menu Where Id_Registro In ('00M00Y1','00M00Y2')"
            << "Delete From seg_usuarios Where Id_User In ('YU001','YU002')"
            << "Delete From seg_perfil_menu Where Id_Perfil In ('YP1','YP2')";
    Limpieza l(limpiar);
    sembrar_menu("Y1", "Y2");
    // Common switches to Y1 (active) and Y2 (not active).
    entrada("00", "M00Y1", "E", 1, "012", " Do cambiar_modulo With 'Y1'");
    entrada("00", "M00Y2", "E", 1, "013", " Do cambiar_modulo With 'Y2'");
    usuario("YU001", "YP1");
    usuario("YU002", "YP2");
    permiso("YP1", "Y1M0101");
    permiso("YP1", "Y1M0201");
    permiso("YP2", "Y2M0101");
    permiso("YP2", "Y1M0102");

    const Cursor c = bd().llamar_cursor("prg_menu_total_usuario", {"YU001"});
    ASSERT_FALSE(c.fallido());
    for (const char* col : {"Id_Modulo", "Id_Menu", "Tipo_Menu", "Texto_Mostrar", "Comando", "Icono", "OPCION", "MPadre", "Acceso"})
        EXPECT_GE(c.indice(col), 0) << col;
    const auto todas = filas(c);
    comprobar_arbol(todas, "MS");

    // Tree order: pads by line number, each followed by its entries in bar order.
    const auto y1 = de_modulo(todas, "Y1");
    EXPECT_EQ(codigos(y1), QStringList({"M02", "M0201", "M01", "M0102", "M0103", "M010301", "M0101"})) << s(codigos(y1));
    struct Esperado {
        const char* menu;
        const char* padre;
        const char* opcion;
        int acceso;
    };
    const Esperado esperados[] = {
        {"M02", "", "1", 1},        {"M0201", "M02", "1", 1},  // granted to YP1
        {"M01", "", "2", 1},        {"M0102", "M01", "1", 0},  // granted to another profile only
        {"M0103", "M01", "2", 1},   {"M010301", "M0103", "1", 1},  // free
        {"M0101", "M01", "3", 1},
    };
    for (size_t i = 0; i < y1.size() && i < std::size(esperados); ++i) {
        EXPECT_EQ(y1[i].padre, esperados[i].padre) << esperados[i].menu;
        EXPECT_EQ(y1[i].opcion, esperados[i].opcion) << esperados[i].menu;
        EXPECT_EQ(y1[i].acceso, esperados[i].acceso) << esperados[i].menu;
    }
    EXPECT_TRUE(de_modulo(todas, "Y2").empty()) << "un módulo inactivo no llega al menú";

    // The common rows come first; the switch to the inactive module is left out.
    ASSERT_FALSE(todas.empty());
    EXPECT_EQ(todas.front().modulo, "00");
    const QStringList comunes = codigos(de_modulo(todas, "00"));
    EXPECT_TRUE(comunes.contains("M00Y1"));
    EXPECT_FALSE(comunes.contains("M00Y2"));

    // The same menu for another profile: only its own grants count.
    QHash<QString, int> acceso2;
    for (const auto& f : de_modulo(filas(bd().llamar_cursor("prg_menu_total_usuario", {"YU002"})), "Y1")) acceso2[f.menu] = f.acceso;
    EXPECT_EQ(acceso2.value("M0101", -1), 0);
    EXPECT_EQ(acceso2.value("M0102", -1), 1);
    EXPECT_EQ(acceso2.value("M0201", -1), 0);
    EXPECT_EQ(acceso2.value("M010301", -1), 1);

    // An unknown user gets the menu with free entries only.
    for (const auto& f : de_modulo(filas(bd().llamar_cursor("prg_menu_total_usuario", {"NADIE"})), "Y1"))
        EXPECT_EQ(f.acceso, f.menu == "M0101" || f.menu == "M0102" || f.menu == "M0201" ? 0 : 1) << f.menu.toStdString();
}

TEST(MenuDelUsuario, ElMenuInicialEsUnArbolCompleto) {
    REQUIERE_SERVIDOR();
    const auto todas = filas(bd().llamar_cursor("prg_menu_total_usuario", {"NADIE"}));
    comprobar_arbol(todas, "MS");
    // Every module of the seed has a pad, and the common module one switch per other module.
    const Cursor modulos = Datos::Programacion().modulo_listado();
    const QStringList comunes = codigos(de_modulo(todas, "00"));
    for (int i = 0; i < modulos.filas(); ++i) {
        const QString id = modulos.texto(i, "Id_Modulo");
        if (!id.startsWith('0')) continue;  // another test's module
        const auto propias = de_modulo(todas, id);
        ASSERT_FALSE(propias.empty()) << id.toStdString();
        EXPECT_EQ(propias.front().tipo, "M") << id.toStdString();
        if (id != "00") {
            EXPECT_TRUE(comunes.contains("M00" + id)) << id.toStdString();
        }
    }
}

TEST(MenuPorModulo, ElModuloYElComunConTodasSusEntradas) {
    REQUIERE_SERVIDOR();
    Limpieza l(borrar_modulos({"Y3", "Y4"}));
    sembrar_menu("Y3", "Y4");

    const Cursor c = bd().llamar_cursor("prg_menu_x_modulo", {"Y3"});
    ASSERT_FALSE(c.fallido());
    for (const char* col : {"Id_Modulo", "Id_Menu", "MPadre", "Texto_Mostrar", "Tipo_Menu", "Icono", "Id_Linea"})
        EXPECT_GE(c.indice(col), 0) << col;
    const auto todas = filas(c);
    comprobar_arbol(todas, "MSE");
    QSet<QString> modulos;
    for (const auto& f : todas) modulos.insert(f.modulo);
    EXPECT_EQ(modulos, QSet<QString>({"00", "Y3"}));

    // Every stored entry of the module; the one without a stored parent at the
    // top, among the pads by its line number.
    const auto y3 = de_modulo(todas, "Y3");
    EXPECT_EQ(codigos(y3), QStringList({"M02", "M0201", "M0401", "M01", "M0102", "M0103", "M010301", "M0101", "M010101"}))
        << s(codigos(y3));
    QHash<QString, QString> padre;
    for (const auto& f : y3) padre[f.menu] = f.padre;
    EXPECT_EQ(padre["M0401"], "");
    EXPECT_EQ(padre["M010101"], "M0101");
    EXPECT_EQ(padre["M010301"], "M0103");
    EXPECT_EQ(c.texto(0, "Id_Modulo"), "00");

    // The editor shows an inactive module too.
    EXPECT_EQ(codigos(de_modulo(filas(bd().llamar_cursor("prg_menu_x_modulo", {"Y4"})), "Y4")), QStringList({"M01", "M0101"}));
}

TEST(BarraDelUsuario, BotonesDelModuloYDelComun) {
    REQUIERE_SERVIDOR();
    QStringList limpiar = borrar_modulos({"Y5", "Y6"});
    limpiar << "Delete From seg_usuarios Where Id_User = 'YU003'" << "Delete From seg_perfil_menu Where Id_Perfil = 'YP3'"
            << "Delete From prg_barra Where Id_User = 'YU003'";
    Limpieza l(limpiar);
    modulo("Y5", 1);
    modulo("Y6", 1);
    entrada("Y5", "M01", "M", 1, "001");
    entrada("Y5", "M0101", "E", 0, "004", " Do Form frm_tcomun With 'CAT30'");
    entrada("Y5", "M0102", "E", 0, "003", {}, "");
    entrada("Y6", "M01", "M", 1, "001");
    entrada("Y6", "M0101", "E", 1, "002");
    usuario("YU003", "YP3");
    permiso("YP3", "Y5M0101");
    en_barra("YU003", "Y5M0101");
    en_barra("YU003", "Y5M0101");  // twice: still one button
    en_barra("YU003", "Y5M0102");
    en_barra("YU003", "Y5M01");    // a pad is no button
    en_barra("YU003", "Y6M0101");
    en_barra("YU003", "00M9901");  // common: in every module
    en_barra("YU003", "00M0002");  // switch to module 02: not in 02 itself
    en_barra("YU003", "Y5M9999");  // no such entry

    const Cursor c = bd().llamar_cursor("seg_barra_user_modulo", {"YU003", "Y5"});
    ASSERT_FALSE(c.fallido());
    QStringList nombres;
    for (int i = 0; i < c.filas(); ++i) nombres << c.texto(i, "nomBton");
    EXPECT_EQ(nombres, QStringList({"btn00M0002", "btn00M9901", "btnY5M0102", "btnY5M0101"})) << s(nombres);
    ASSERT_EQ(c.filas(), 4);
    EXPECT_EQ(c.texto(3, "Asig_Comando"), "Do Form frm_tcomun With 'CAT30'");
    EXPECT_EQ(c.valor(3, "Asig_Acceso").entero(), 1);
    EXPECT_EQ(c.texto(3, "Asig_Picture"), "x.ico");
    EXPECT_EQ(c.texto(3, "Asig_toltip"), "Texto M0101");
    EXPECT_EQ(c.valor(3, "Visible_Boton").entero(), 1);
    EXPECT_FALSE(c.texto(3, "Agrega_Boton").isEmpty());
    EXPECT_EQ(c.valor(2, "Asig_Acceso").entero(), 0) << "sin permiso: el botón se ve pero no corre";
    EXPECT_EQ(c.texto(2, "Asig_Picture"), "Sistema.ico") << "sin icono propio";
    EXPECT_EQ(c.valor(1, "Asig_Acceso").entero(), 1) << "entrada libre";

    QStringList en_otro;
    const Cursor otro = bd().llamar_cursor("seg_barra_user_modulo", {"YU003", "02"});
    for (int i = 0; i < otro.filas(); ++i) en_otro << otro.texto(i, "nomBton");
    EXPECT_EQ(en_otro, QStringList({"btn00M9901"})) << s(en_otro);

    EXPECT_EQ(bd().llamar_cursor("seg_barra_user_modulo", {"NADIE", "Y5"}).filas(), 0);
}

TEST(Programacion, ModulosSinIcono) {
    REQUIERE_SERVIDOR();
    Limpieza l(borrar_modulos({"Y7"}));
    Datos::Programacion p;
    Entidades::prg_modulos m;
    m.Id_Modulo() = "Y7";
    m.Descripcion() = "Módulo 'de' prueba";
    m.Icono() = "no_se_guarda.ico";
    m.Estado() = 1;
    ASSERT_GT(p.modulo_insertar(m), 0);
    auto leido = p.cargar<Entidades::prg_modulos>("Y7");
    ASSERT_TRUE(leido.Valido);
    EXPECT_EQ(leido.Descripcion().t(), "Módulo 'de' prueba");
    EXPECT_EQ(leido.Icono().t(), "") << "la inserción no lleva el icono";

    sql("Update prg_modulos Set Icono = 'y7.ico' Where Id_Modulo = 'Y7'");
    m.Descripcion() = "Otro nombre";
    m.Icono() = "tampoco.ico";
    m.Estado() = 0;
    ASSERT_GT(p.modulo_modificar(m), 0);
    const Cursor c = p.modulo_obtener_x_id("Y7");
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.texto(0, "Descripcion"), "Otro nombre");
    EXPECT_EQ(c.texto(0, "Icono"), "y7.ico") << "la modificación conserva el icono";
    EXPECT_EQ(c.valor(0, "Estado").entero(), 0);

    const Cursor todos = p.modulo_listado();
    int y7 = 0;
    for (int i = 0; i < todos.filas(); ++i) y7 += todos.texto(i, "Id_Modulo") == "Y7";
    EXPECT_EQ(y7, 1);
    EXPECT_EQ(p.modulo_obtener_x_id("Y8").filas(), 0);
}

TEST(Programacion, CalendarioYRegistroDeTablas) {
    REQUIERE_SERVIDOR();
    Limpieza l({"Delete From prg_calendario Where Id_Dia In ('YD1','YD2')"});
    Datos::Programacion p;
    // The test days belong to a period the calendar already has, under its own
    // name, so that the period lists read meanwhile stay as they are.
    QString periodo = "190101", nombre = "Enero 1901";
    const Cursor antes = p.calendario_listado();
    if (!antes.vacio()) {
        periodo = antes.texto(0, "Id_Periodo");
        nombre = antes.texto(0, "Per_Largo");
    }
    for (const char* id : {"YD1", "YD2"}) {
        Entidades::prg_calendario d;
        d.Id_Dia() = id;
        d.Fecha() = QDate(1901, 1, 1);
        d.Dia() = "01";
        d.Mes() = "01";
        d.Anio() = "1901";
        d.Id_Periodo() = periodo;
        d.Per_Largo() = nombre;
        d.Feriado() = 0;
        ASSERT_GT(bd().insertar(d), 0);
    }
    Entidades::prg_calendario d;
    d.Id_Dia() = "YD1";
    d.Fecha() = QDate(1901, 1, 2);
    d.Dia() = "02";
    d.Mes() = "01";
    d.Anio() = "1901";
    d.NomMes() = "Enero";
    d.Dia_Largo() = "Miércoles";
    d.Dia_Corto() = "Mié";
    d.Id_Periodo() = periodo;
    d.Per_Largo() = nombre;
    d.Per_Corto() = "Ene-01";
    d.Feriado() = 1;
    ASSERT_GT(p.calendario_modificar(d), 0);

    const Cursor c = p.calendario_listado();
    const QStringList columnas = {"Id_Dia", "Fecha", "Dia", "Mes", "Anio", "NomMes", "Dia_Largo", "Dia_Corto",
                                  "Id_Periodo", "Per_Largo", "Per_Corto", "Feriado"};
    ASSERT_EQ(c.num_columnas(), columnas.size());
    for (int i = 0; i < columnas.size(); ++i) EXPECT_EQ(c.columna(i).nombre, columnas[i]);
    int vistos = 0;
    for (int i = 0; i < c.filas(); ++i) {
        const QString id = c.texto(i, "Id_Dia");
        if (id == "YD1") {
            ++vistos;
            EXPECT_EQ(c.valor(i, "Fecha").fecha(), QDate(1901, 1, 2));
            EXPECT_EQ(c.texto(i, "Dia_Largo"), "Miércoles");
            EXPECT_EQ(c.texto(i, "Per_Corto"), "Ene-01");
            EXPECT_EQ(c.valor(i, "Feriado").entero(), 1);
        } else if (id == "YD2") {
            ++vistos;
            EXPECT_EQ(c.texto(i, "Dia"), "01") << "solo cambia el día de esa clave";
            EXPECT_EQ(c.valor(i, "Feriado").entero(), 0);
        }
    }
    EXPECT_EQ(vistos, 2);

    const Cursor t = p.listado_tablas();
    ASSERT_FALSE(t.fallido());
    const QStringList campos = {"Id_Tabla", "Grupo", "NomTabla", "Ancho_Indice", "Pre_Indice", "Valor_Indice",
                                "Descripcion", "Genera_Indice", "Visible_Usuario"};
    ASSERT_EQ(t.num_columnas(), campos.size());
    for (int i = 0; i < campos.size(); ++i) EXPECT_EQ(t.columna(i).nombre, campos[i]);
}

}  // namespace
