/*
 * Checks the window that shows one user's log as three linked lists: the chosen period decides the
 * sessions, and the chosen session decides the actions. The tests write sessions and log entries
 * straight to the database, then open the window for that user and compare columns and headings. A
 * session has to be inserted before its entries, which carry its id. Periods come from the dates
 * of the entries and not from the start of the session, so one session can stand under two periods
 * and one without entries under none.
 */
#include <gtest/gtest.h>

#include "security/bitacora_usuario.h"
#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_seguridad;

// With estado 1 the session is open and its closing date and hour stay empty; with 0 it closes the
// same day at 17:40. Ids come from a counter, so a session created later has the larger id, on
// which the order of same-day sessions depends.
QString sesion(const QString& usuario, const QString& estacion, const QDate& ingreso, int estado) {
    Entidades::seg_sesiones s;
    s.Id_Sesion() = app().oSistema->generar_indice("SEG05");
    s.Id_Estacion() = estacion;
    s.Id_User() = usuario;
    s.Fec_Ingreso() = ingreso;
    s.Hor_Ingreso() = "08:15";
    s.Fec_Salida() = estado ? kFechaVacia : ingreso;
    s.Hor_Salida() = estado ? QString() : QStringLiteral("17:40");
    s.Estado() = estado;
    EXPECT_GT(Datos::Seguridad().sesiones_insertar(s), 0);
    return s.Id_Sesion().t();
}

void entrada(const QString& sesion, const QDate& fecha, const QString& hora, const QString& nota) {
    Entidades::seg_bitacora b;
    b.Id_Registro() = app().oSistema->generar_indice("SEG06");
    b.Id_Sesion() = sesion;
    b.Id_Accion() = "0002";
    b.Fecha() = fecha;
    b.Hora() = hora;
    b.Anotacion() = nota;
    b.Id_Tabla() = "XXXXX";
    b.Id_RegAfecto() = "XXXXXXXXXX";
    EXPECT_GT(Datos::Seguridad().bitacora_insertar(b), 0);
}

// Values pass through the grid model's own text conversion, so an empty date is compared as "" and
// not as a date value.
QStringList columna(const controles_base::grd* g, const char* nombre) {
    QStringList r;
    for (int i = 0; i < g->cursor().filas(); ++i) r << controles_base::modelo_cursor::texto(g->cursor().valor(i, nombre));
    return r;
}

std::unique_ptr<bitacora_usuario> abrir(const QString& usuario) {
    return prueba_ui::crear<bitacora_usuario>("bitacora_usuario", {usuario});
}

class Bitacora : public ::testing::Test {
protected:
    void SetUp() override {
        // The server requirement comes before the context and the rows that need a database.
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        u_ = usuario();
        estacion_ = estacion("MESA DE PARTES");
    }
    Usuario u_;
    QString estacion_;
};

TEST_F(Bitacora, PeriodosSesionesYAccionesDeLoMasNuevoALoMasViejo) {
    const QDate marzo(2026, 3, 10), febrero(2026, 2, 5);
    const QString febrero_larga = sesion(u_.id, estacion_, febrero, 0);  // its entries lie in two periods
    const QString cerrada = sesion(u_.id, estacion_, marzo, 0);
    const QString abierta = sesion(u_.id, estacion_, marzo, 1);  // same date, larger id
    entrada(febrero_larga, febrero, "09:00", "FEB UNO");
    entrada(cerrada, marzo, "10:00", "MAR CERRADA");
    entrada(abierta, marzo, "11:00", "MAR ABIERTA UNO");
    entrada(abierta, marzo, "11:30", "MAR ABIERTA DOS");
    // This entry is dated in March although its session began in February, which puts the session
    // under 202603 as well as 202602.
    entrada(febrero_larga, QDate(2026, 3, 1), "09:30", "FEB EN MARZO");

    auto w = abrir(u_.id);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Control de Usuario: " + u_.nombre);
    ASSERT_EQ(w->lstPeriodos->count(), 2);
    EXPECT_EQ(w->lstPeriodos->valor(), "202603") << "the newest period is chosen";
    EXPECT_EQ(w->lstPeriodos->item(1)->data(Qt::UserRole).toString(), "202602");

    // Newest start date first; the two sessions of 10 March are ordered by the larger id, so the
    // open one leads.
    EXPECT_EQ(columna(w->GrdSesiones, "Id_Sesion"), QStringList({abierta, cerrada, febrero_larga}));
    EXPECT_EQ(columna(w->GrdSesiones, "Estado"), QStringList({"ACTIVA", "CERRADA", "CERRADA"}));
    EXPECT_EQ(columna(w->GrdSesiones, "Descripcion").value(0), "MESA DE PARTES");
    EXPECT_EQ(columna(w->GrdSesiones, "Fec_Salida").value(0), "") << "an open session has no close yet";
    EXPECT_EQ(columna(w->GrdSesiones, "Hor_Salida").value(1), "17:40");
    const QStringList encabezados = {QString::fromUtf8("Id. Sesión"), QString::fromUtf8("Estación / Equipo"),
                                     "Fecha Ingreso", "Hora Ing", "Fecha Cierre", "Hora Cie.", "Estado"};
    for (int i = 0; i < encabezados.size(); ++i)
        EXPECT_EQ(w->GrdSesiones->model()->headerData(i, Qt::Horizontal).toString(), encabezados[i]);

    // No row has been selected by the test: opening the window already shows the actions of the
    // first session, latest hour first.
    EXPECT_EQ(columna(w->GrdAcciones, "Anotacion"), QStringList({"MAR ABIERTA DOS", "MAR ABIERTA UNO"}));
    EXPECT_EQ(columna(w->GrdAcciones, "Hora"), QStringList({"11:30", "11:00"}));
    EXPECT_EQ(w->GrdAcciones->model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Acción"));

    // A session whose entries lie in two periods shows all of them under each.
    w->GrdSesiones->selectRow(2);
    // 1 March comes before 5 February, so the order follows the date before the hour.
    EXPECT_EQ(columna(w->GrdAcciones, "Anotacion"), QStringList({"FEB EN MARZO", "FEB UNO"}));
    // Changing the period reloads the sessions and, through the first of them, the actions as
    // well.
    w->lstPeriodos->setCurrentRow(1);
    EXPECT_EQ(columna(w->GrdSesiones, "Id_Sesion"), QStringList({febrero_larga}));
    EXPECT_EQ(columna(w->GrdAcciones, "Anotacion"), QStringList({"FEB EN MARZO", "FEB UNO"}));
}

TEST_F(Bitacora, SinEntradasTodoVacioYSinUsuarioNoAbre) {
    sesion(u_.id, estacion_, QDate(2026, 3, 10), 1);  // a session without entries is not listed
    auto w = abrir(u_.id);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lstPeriodos->count(), 0);
    EXPECT_EQ(w->GrdSesiones->model()->rowCount(), 0);
    EXPECT_EQ(w->GrdAcciones->model()->rowCount(), 0);
    EXPECT_FALSE(ventanas::crear("bitacora_usuario", {QString()}));
}

}  // namespace
