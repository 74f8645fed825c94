/*
 * Opens small test windows and a test program through the ventanas registry and checks what
 * reaches the opener, then what closing a frm_base sets off. iniciar accepts or refuses the
 * arguments; closing hands retorno to the opener and to the cerrado signal, and may rebuild the
 * menu or write an audit row. Menu engine, production flag and user live in the global app(), so
 * the tests that depend on them set them first and a guard or fixture clears them. The Bitacora
 * tests also need a database, where they find their rows by a key made for the case.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/frm_base.h"
#include "ui/pantalla/procesos.h"
#include "ui/base/ventanas.h"

namespace {
using controles_base::frm_base;

// A window that refuses to open without an argument and hands back the one it got.
class frm_prueba_argumento : public frm_base {
public:
    // A missing first argument is refused like a blank one, because value(0) of an empty list is
    // an invalid QVariant whose text is empty. The trimming serves the check alone: retorno keeps
    // the argument as given, so " K0001" goes back with its leading blank.
    bool iniciar(const QVariantList& a) override {
        if (a.value(0).toString().trimmed().isEmpty()) return false;
        retorno = a.value(0);
        return true;
    }
};

// These registrations run as static initialisation, so the names are known before the first test
// body whatever order the tests run in.
ventanas::Registro<frm_base> registro_modal("frm_prueba_modal");
ventanas::Registro<frm_base> registro_suelta("frm_prueba_suelta", ventanas::Modo::NoModal);
ventanas::Registro<frm_prueba_argumento> registro_argumento("frm_prueba_argumento");
// A program has no window: it maps the argument list straight to a result. An argument left out
// counts as 0, since toInt of an invalid QVariant is 0.
ventanas::RegistroPrograma registro_programa("prg_prueba_suma", [](const QVariantList& a) {
    return QVariant(a.value(0).toInt() + a.value(1).toInt());
});

// The menu engine, counting the rebuilds it is asked for.
struct MenuContado : Pantalla::Procesos {
    int veces = 0;
    QString modulo;
    // Starts as true so that a later false can only have come from a call to construir_menu.
    bool recargar = true;
    void construir_menu(const QString& m, bool r) override {
        ++veces;
        modulo = m;
        recargar = r;
    }
};

// Sets the global state a closing window looks at and clears it at the end of the scope.
// app().oMenu points into this object, so it must not outlive it.
struct ContextoDeMenu {
    MenuContado menu;
    // Without con_menu the engine member still exists, but app() does not know of it; that is how
    // a production run with no menu is set up.
    ContextoDeMenu(bool produccion, bool con_menu) {
        app().lProduccion = produccion;
        app().oMenu = con_menu ? &menu : nullptr;
        app().pcModulo = "02";
    }
    // Runs before the menu member is destroyed, so app() is not left pointing at a dead engine.
    ~ContextoDeMenu() {
        app().oMenu = nullptr;
        app().lProduccion = false;
    }
};

// Has to be called before the modal window is opened, since abrir does not return until that
// window closes. The cast holds only if the window that opens is a frm_base.
void cerrar_al_abrir() {
    prueba_ui::cuando_abra([](QWidget* w) { static_cast<frm_base*>(w)->cerrar(); });
}

TEST(Registro, AbreVentanasYProgramasPorNombre) {
    EXPECT_TRUE(ventanas::existe_ventana("FRM_PRUEBA_MODAL")) << "los nombres no distinguen mayúsculas";
    EXPECT_FALSE(ventanas::existe_ventana("frm_no_registrada"));
    // An unknown name and a refused opening both give false, so this result alone cannot tell them
    // apart; existe_ventana can.
    EXPECT_EQ(ventanas::abrir("frm_no_registrada"), QVariant(false));

    // The result of a modal window reaches the opener.
    cerrar_al_abrir();
    EXPECT_EQ(ventanas::abrir("frm_prueba_argumento", {" K0001"}), QVariant(QString(" K0001")));

    // A refused opening shows nothing and leaves the opener's result false.
    prueba_ui::Vigia vigia;
    EXPECT_EQ(ventanas::abrir("frm_prueba_argumento", {"  "}), QVariant(false));
    EXPECT_TRUE(vigia.mostradas.empty());
    // crear reports the same refusal as a null pointer, where abrir turned it into false.
    EXPECT_EQ(ventanas::crear("frm_prueba_argumento", {}), nullptr);

    EXPECT_EQ(ventanas::ejecutar("prg_prueba_suma", {2, 3}), QVariant(5));
    EXPECT_EQ(ventanas::ejecutar("prg_no_registrado"), QVariant(false));
    EXPECT_TRUE(ventanas::nombres_ventanas().contains("frm_mensaje"));
}

// Each window names the file that registers it, from the checkout's root,
// whichever way the build named the file to the compiler.
TEST(Registro, CadaVentanaNombraSuArchivo) {
    // The expected text is the path of this very file, so moving or renaming the file means
    // changing it here too.
    EXPECT_EQ(ventanas::archivo("FRM_PRUEBA_MODAL"), "tests/ui/base/frm_base_test.cpp");
    EXPECT_EQ(ventanas::archivo("frm_mensaje"), "ui/base/frm_mensaje.cpp");
    EXPECT_EQ(ventanas::archivo("frm_no_registrada"), "");
}

// Writes its sample files under the program's own folder. The paths are built by plain joining,
// which relies on carpeta_programa ending in a separator.
TEST(Registro, ArchivosSinCarpetaSeBuscanEnLasCarpetasDelPrograma) {
    const QString base = ajustes::carpeta_programa();
    // QFile does not create folders, hence mkpath first. An ASSERT that fails in here leaves the
    // lambda but not the test, and it compiles only because the lambda returns nothing.
    auto escribir = [](const QString& ruta) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    escribir(base + "Graficos/Pngs/Zz_Boton.PNG");
    // The same name goes into two folders so that the answer shows which one is searched first:
    // Graficos/Iconos wins although the copy in Reportes was written earlier.
    escribir(base + "Reportes/zz_rpt.frx");
    escribir(base + "Graficos/Iconos/zz_rpt.frx");
    EXPECT_EQ(ventanas::buscar_archivo("zz_boton.png"), QDir::cleanPath(base + "Graficos/Pngs") + "/Zz_Boton.PNG")
        << "los nombres vienen de equipos que no distinguen mayúsculas";
    EXPECT_EQ(ventanas::buscar_archivo("zz_rpt.frx"), QDir::cleanPath(base + "Graficos/Iconos") + "/zz_rpt.frx")
        << "en el orden de las carpetas de búsqueda";
    // A name found nowhere comes back as it was given, not empty, so a caller cannot take a
    // non-empty answer as proof that the file exists.
    EXPECT_EQ(ventanas::buscar_archivo("zz_no_existe.png"), "zz_no_existe.png");
    // For that reason the images are loaded instead of comparing paths: a null pixmap means the
    // file was not found or could not be decoded.
    for (const char* propio : {"gota_sistema.png", "gotitaparada.png", "acerca_500_400.jpg", "iconsistem.ico"})
        EXPECT_FALSE(QPixmap(ventanas::buscar_archivo(propio)).isNull()) << propio;
}

// Each case has its own braces so that one ContextoDeMenu is destroyed before the next is built;
// otherwise the older destructor would clear the state the newer one had set.
TEST(Cierre, ElMenuSeReconstruyeTrasUnaVentanaModalDeProduccion) {
    {
        ContextoDeMenu c(true, true);
        cerrar_al_abrir();
        ventanas::abrir("frm_prueba_modal");
        EXPECT_EQ(c.menu.veces, 1);
        EXPECT_EQ(c.menu.modulo, "02");
        EXPECT_FALSE(c.menu.recargar) << "sin recargar el árbol ni la barra";
    }
    {
        // The engine is present here, so a count of 0 is due to the production flag alone.
        ContextoDeMenu c(false, true);  // development start
        cerrar_al_abrir();
        ventanas::abrir("frm_prueba_modal");
        EXPECT_EQ(c.menu.veces, 0);
    }
    {
        // A production run without a menu engine: the closing step still
        // runs to its end and the opener gets the result.
        ContextoDeMenu c(true, false);
        // Declared outside the callback because the signal fills it while abrir is still running
        // and it is read after abrir returns. The connection is made before cerrar, or the signal
        // would be missed.
        QVariant emitido;
        prueba_ui::cuando_abra([&](QWidget* w) {
            auto* b = static_cast<frm_base*>(w);
            QObject::connect(b, &frm_base::cerrado, [&](const QVariant& r) { emitido = r; });
            b->retorno = QStringLiteral("K7");
            b->cerrar();
        });
        EXPECT_EQ(ventanas::abrir("frm_prueba_modal"), QVariant(QString("K7")));
        EXPECT_EQ(emitido, QVariant(QString("K7")));
    }
    {
        ContextoDeMenu c(true, true);
        QVariant recibido;
        // A non-modal opening returns while the window is still open, so its result cannot be the
        // return value; it has to be taken from cerrado.
        ventanas::abrir("frm_prueba_suelta");
        frm_base* suelta = nullptr;
        // abrir gives no pointer to the window, so it is looked up among the top-level widgets.
        // Asking for visible and not modal leaves out windows that earlier cases have closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<frm_base*>(w); b && b->isVisible() && !b->isModal()) suelta = b;
        ASSERT_NE(suelta, nullptr);
        QObject::connect(suelta, &frm_base::cerrado, [&](const QVariant& r) { recibido = r; });
        suelta->retorno = QStringLiteral("K9");
        suelta->close();  // its close box
        EXPECT_EQ(c.menu.veces, 0) << "una ventana no modal nunca reconstruye el menú";
        EXPECT_EQ(recibido, QVariant(QString("K9")));
    }
}

// ---------------------------------------------------------------- audit entry

constexpr const char* kCodigoVehiculos = "ZUI01";

// Closes windows over a real database and reads seg_bitacora afterwards. Counts are taken per
// record key, and the keys are made for each case, so rows already in the log do not disturb them.
class Bitacora : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        // The key registry rows the entries need: the audit log's own keys and
        // a code that stands for the vehicles table.
        Entidades::prg_tablas claves;
        claves.Id_Tabla() = "SEG06";
        claves.NomTabla() = "seg_bitacora";
        claves.Ancho_Indice() = 10;
        claves.Pre_Indice() = "";
        claves.Valor_Indice() = 0;
        claves.Genera_Indice() = 1;
        prueba_ui::asegurar(claves);
        Entidades::prg_tablas vehiculos;
        vehiculos.Id_Tabla() = kCodigoVehiculos;
        vehiculos.NomTabla() = "veh_vehiculos";
        vehiculos.Ancho_Indice() = 10;
        // The vehicle keys in these tests are made by the tests themselves and begin with K or X,
        // so this prefix does not appear in them.
        vehiculos.Pre_Indice() = "V";
        vehiculos.Valor_Indice() = 0;
        vehiculos.Genera_Indice() = 1;
        prueba_ui::asegurar(vehiculos);
        // Drops whatever the seeding said, so that the closing check on messages counts only those
        // of the windows.
        guion_.guion.mostrados.clear();
    }
    void TearDown() override { app().oUser.reset(); }

    // Replaces the current user with a new one whose switch is 1 to have closings audited or 0 to
    // have none.
    static void usuario(int bitacora) {
        auto u = std::make_shared<Entidades::seg_usuarios>();
        u->Id_User() = prueba_ui::clave_unica("T", 5);
        u->Bitacora() = bitacora;
        app().oUser = u;
    }

    static Cursor entradas(const QString& clave) {
        return prueba::Sql().ejecuta_sql_cursor(
            "Select Id_Accion, Anotacion, Id_Tabla, Id_RegAfecto from seg_bitacora Where Id_RegAfecto = " + texto::literal(clave));
    }

    mensajes::GuionActivo guion_;
};

TEST_F(Bitacora, EntradaAutomaticaSegunModoResultadoYUsuario) {
    enum Resultado { Clave, ClaveX, Cancelado, Verdadero, Falso, Numero, Objeto };
    struct Caso {
        const char* nombre;
        const char* accion;
        Resultado resultado;
        int interruptor;
        const char* codigo;
        const char* esperado;  // nullptr: no entry
        bool por_la_x;         // closed with its close box
    };
    // From "cancelado" on, each row differs from the first in one thing only, so a missing entry
    // points to a single condition. Keep that when adding rows.
    const Caso casos[] = {
        {"nuevo", "N", Clave, 1, kCodigoVehiculos, "0001", false},
        {"editado", "E", Clave, 1, kCodigoVehiculos, "0002", false},
        {"nuevo cerrado con la x", "N", Clave, 1, kCodigoVehiculos, "0001", true},
        {"verdadero", "E", Verdadero, 1, kCodigoVehiculos, "0002", false},
        {"cancelado", "N", Cancelado, 1, kCodigoVehiculos, nullptr, false},
        {"texto que empieza con X", "N", ClaveX, 1, kCodigoVehiculos, nullptr, false},
        {"falso", "N", Falso, 1, kCodigoVehiculos, nullptr, false},
        {"numero", "N", Numero, 1, kCodigoVehiculos, nullptr, false},
        {"objeto", "N", Objeto, 1, kCodigoVehiculos, nullptr, false},
        {"otro modo", "V", Clave, 1, kCodigoVehiculos, nullptr, false},
        {"sin interruptor de bitacora", "N", Clave, 0, kCodigoVehiculos, nullptr, false},
        {"codigo que el registro no conoce", "N", Clave, 1, "ZZZ99", nullptr, false},
        {"sin codigo de tabla", "N", Clave, 1, "", nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        usuario(c.interruptor);
        // Both "X" alone and a ten-character key that begins with X leave no entry, which is why
        // the other cases get keys beginning with K.
        const QString clave = prueba_ui::clave_unica(c.resultado == ClaveX ? "X" : "K", 10);
        frm_base w;
        w.id_tabla = c.codigo;
        w.accion = c.accion;
        auto vehiculo = std::make_shared<Entidades::veh_vehiculos>();
        vehiculo->Id_Vehiculo() = clave;
        // With a result of true the window hands back no key, so the one in the annotation has to
        // come from this record.
        w.oreg = vehiculo;
        switch (c.resultado) {
        case Clave: case ClaveX: w.retorno = clave; break;
        case Cancelado: w.retorno = QStringLiteral("X"); break;
        case Verdadero: w.retorno = true; break;
        case Falso: w.retorno = false; break;
        // The number 1 is not taken for true: the boolean leaves an entry and the number does not.
        case Numero: w.retorno = 1; break;
        case Objeto: w.retorno = QVariantMap{{"Valido", true}}; break;
        }
        // Shown first, or the check that it is no longer visible would hold without any closing.
        w.show();
        if (c.por_la_x)
            w.close();
        else
            w.cerrar();
        EXPECT_FALSE(w.isVisible());

        const Cursor e = entradas(clave);
        // Stops on a failed query, which could otherwise pass for "no entry" in the cases that
        // expect none.
        ASSERT_FALSE(e.fallido());
        if (!c.esperado) {
            EXPECT_EQ(e.filas(), 0);
            continue;
        }
        ASSERT_EQ(e.filas(), 1);
        EXPECT_EQ(e.texto(0, "Id_Accion"), c.esperado);
        EXPECT_EQ(e.texto(0, "Id_Tabla"), kCodigoVehiculos);
        // "0001" pairs with "Se agrego" and "0002" with "Se modifico". The QString is needed
        // because comparing two char pointers would compare addresses, not text.
        const QString verbo = QString(c.esperado) == "0001" ? "Se agrego" : "Se modifico";
        EXPECT_EQ(e.texto(0, "Anotacion"), verbo + " registro en la tabla: veh_vehiculos - Id_Vehiculo: " + clave);
    }
    EXPECT_EQ(guion_.guion.mostrados.size(), 0u) << "la bitácora automática no dice nada";
}

// One code may key two tables while its registry row names one of them: a
// record of the other table names its own key, even when it carries a field
// named as the registry's key column (a work order's vehicle names a vehicle).
TEST_F(Bitacora, UnRegistroDeOtraTablaNombraSuPropiaClave) {
    usuario(1);
    struct Caso {
        const char* nombre;
        std::shared_ptr<Entidades::aabasent> registro;
        QString esperado;
    };
    const QString vehiculo = prueba_ui::clave_unica("K", 10), orden = prueba_ui::clave_unica("K", 10);
    auto v = std::make_shared<Entidades::veh_vehiculos>();
    v->Id_Vehiculo() = vehiculo;
    auto o = std::make_shared<Entidades::ope_ordentrabajo_vehiculo>();
    o->Id_Registro() = orden;
    // A third key, different from the other two, so that naming the order's vehicle instead of the
    // order would show in the annotation.
    o->Id_Vehiculo() = prueba_ui::clave_unica("K", 10);
    for (const Caso& c : {Caso{"la tabla del registro", v, "veh_vehiculos - Id_Vehiculo: " + vehiculo},
                          Caso{"otra tabla con la misma columna", o, "ope_ordentrabajo_vehiculo - Id_Registro: " + orden}}) {
        SCOPED_TRACE(c.nombre);
        frm_base w;
        w.id_tabla = kCodigoVehiculos;
        w.accion = QStringLiteral("N");
        w.oreg = c.registro;
        // Takes the key through the model's first column, so one line serves both records; it
        // relies on each model listing its key first.
        w.retorno = (*c.registro)[QString::fromLatin1(c.registro->columna(0).nombre)].t();
        w.show();
        w.cerrar();
        const Cursor e = entradas(w.retorno.toString());
        ASSERT_EQ(e.filas(), 1);
        EXPECT_EQ(e.texto(0, "Anotacion"), "Se agrego registro en la tabla: " + c.esperado);
    }
}

}  // namespace
