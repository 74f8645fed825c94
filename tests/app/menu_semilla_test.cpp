// The menu a fresh installation starts with: every executable entry of the
// seed's modules holds a command that parses and names a window or program
// the program registers, so that no entry of the seed fails when chosen.
#include <gtest/gtest.h>

#include "core/comando_menu.h"
#include "core/datos_base.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/ventanas.h"

namespace {

TEST(MenuSemilla, CadaEntradaEjecutableNombraAlgoRegistrado) {
    REQUIERE_SERVIDOR();
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(
        "Select Id_Registro, Comando From prg_menu Where Tipo_Menu = 'E' And Id_Modulo Between '00' And '07'");
    ASSERT_GT(c.filas(), 0);
    QStringList nombrados;
    for (int i = 0; i < c.filas(); ++i) {
        SCOPED_TRACE(c.texto(i, "Id_Registro").toStdString());
        QString motivo;
        const auto accion = comando_menu::analizar(c.valor(i, "Comando").texto(), &motivo);
        ASSERT_TRUE(accion) << motivo.toStdString();
        nombrados << accion->nombre;
        if (accion->tipo == comando_menu::Accion::Tipo::Form)
            EXPECT_TRUE(ventanas::existe_ventana(accion->nombre)) << accion->nombre.toStdString();
        else
            EXPECT_TRUE(ventanas::existe_programa(accion->nombre)) << accion->nombre.toStdString();
    }
    for (const char* nueva : {"set_barra", "frm_construir_menu", "frm_panel_basedatos", "frm_personal_listado"})
        EXPECT_TRUE(nombrados.contains(nueva)) << nueva;
}

}  // namespace
