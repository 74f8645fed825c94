// The chooser of a common-code entry: active entries only, in the Spanish
// order of the chosen description, the search box and the answers.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/registry/datos_catastro.h"
#include "registry/frm_select_tcomun.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Checks the chooser of common-code entries on a freshly created list of four active entries and
// an inactive one. The helpers open the window with a list and a description type and read its
// rows in display order or the colour of its search box. The tests then follow the ordering, the
// search as its text changes, and the value handed back. That value is the key of a double-clicked
// entry, or "X" when the window is closed without choosing, and is obtained by opening the window
// modally with a script registered beforehand.
QString lista_con_entradas() {
    const QString lista = prueba::clave_unica("Q", 5);
    // Long and short descriptions sort apart; one entry is inactive.
    for (const auto& [larga, corta, estado] : std::vector<std::tuple<QString, QString, int>>{
             {"ÑANDU", "A1", 1}, {"BARRO", "Z9", 1}, {"ARCILLA", "M5", 1}, {"NOGAL", "B2", 1}, {"ABETO", "C3", 0}}) {
        Entidades::cat_tcomun e;
        e.Id_Registro() = prueba::clave_unica("Q", 10);
        e.Id_Tabla() = lista;
        e.Codigo() = "0001";
        e.Desc_Larga() = larga;
        e.Desc_Corta() = corta;
        e.Estado() = estado;
        EXPECT_GT(Datos::Catastro().tcomun_insertar(e), 0);
    }
    return lista;
}

std::unique_ptr<frm_select_tcomun> abrir(const QString& lista, const QString& tipo) {
    return prueba_ui::crear<frm_select_tcomun>("frm_select_tcomun", {lista, tipo});
}

QStringList descripciones(const frm_select_tcomun& w) {
    QStringList r;
    for (int i = 0; i < w.grdRegistros->cursor().filas(); ++i) r << w.grdRegistros->cursor().texto(i, "Descripcion");
    return r;
}

// The base colour of the palette is the background of an edit box, where the search shows its
// result.
QColor fondo(const frm_select_tcomun& w) { return w.txtBuscar->palette().color(QPalette::Base); }

const QColor kRojo(178, 10, 10), kBlanco(Qt::white);

TEST(SeleccionTablaComun, SoloActivasOrdenadasPorLaDescripcionElegida) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString lista = lista_con_entradas();
    // "L" lists the long descriptions, "C" the short ones, and an empty type behaves as "L". The
    // short order A1, B2, M5, Z9 corresponds to ÑANDU, NOGAL, ARCILLA, BARRO, so sorting by the
    // wrong column would show. ABETO and its C3 are missing because that entry is inactive.
    for (const auto& [tipo, esperadas] : std::vector<std::pair<QString, QStringList>>{
             {"L", {"ARCILLA", "BARRO", "NOGAL", "ÑANDU"}}, {"", {"ARCILLA", "BARRO", "NOGAL", "ÑANDU"}},
             {"C", {"A1", "B2", "M5", "Z9"}}}) {
        SCOPED_TRACE(tipo.toStdString());
        auto w = abrir(lista, tipo);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Selección de Registro");
        // The answer is "X" from the start, so closing in any way before a choice already returns
        // it.
        EXPECT_EQ(w->retorno.toString(), "X");
        EXPECT_EQ(descripciones(*w), esperadas);
        EXPECT_EQ(w->grdRegistros->model()->headerData(0, Qt::Horizontal).toString(), "Descripción");
        EXPECT_EQ(w->grdRegistros->model()->columnCount(), 1);
    }
}

TEST(SeleccionTablaComun, LaBusquedaSeTineDeRojoSinCoincidenciaYVuelveAlBlanco) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    auto w = abrir(lista_con_entradas(), "L");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->grdRegistros->fila_actual(), 0);
    struct Paso {
        QString texto;
        int fila;
        QColor color;
    };
    // The rows are ARCILLA 0, BARRO 1, NOGAL 2 and ÑANDU 3. "N" goes to row 2, "NOX" matches
    // nothing and returns to row 0 in red, and deleting the X finds row 2 again in white. " Ñ " is
    // trimmed and reaches row 3, not row 2, so Ñ and N are different letters. An empty box is no
    // failed search: row 0, white.
    for (const Paso& p : {Paso{"N", 2, kBlanco}, Paso{"NO", 2, kBlanco}, Paso{"NOX", 0, kRojo},
                          Paso{"NO", 2, kBlanco}, Paso{" Ñ ", 3, kBlanco}, Paso{"Q", 0, kRojo},
                          Paso{"", 0, kBlanco}}) {
        SCOPED_TRACE(p.texto.toStdString());
        w->txtBuscar->setText(p.texto);
        EXPECT_EQ(w->grdRegistros->fila_actual(), p.fila);
        EXPECT_EQ(fondo(*w), p.color);
    }
}

TEST(SeleccionTablaComun, DobleClicDevuelveLaClaveYCerrarDevuelveX) {
    REQUIERE_SERVIDOR();
    mensajes::GuionActivo g;
    const QString lista = lista_con_entradas();
    // The keys are generated, so the one expected for BARRO is read from the list itself.
    const Cursor todas = Datos::Catastro().tcomun_listado_x_idtabla(lista);
    QString barro;
    for (int i = 0; i < todas.filas(); ++i)
        if (todas.texto(i, "Desc_Larga") == "BARRO") barro = todas.texto(i, "Id_Registro");

    prueba_ui::cuando_abra([](QWidget* v) {
        auto* w = static_cast<frm_select_tcomun*>(v);
        w->txtBuscar->setText("BA");
        // The search has made BARRO the current row, and the double click is emitted on that row,
        // so the returned key depends on both working together.
        emit w->grdRegistros->doubleClicked(w->grdRegistros->model()->index(w->grdRegistros->fila_actual(), 0));
    });
    EXPECT_EQ(ventanas::abrir("frm_select_tcomun", {lista, "L"}).toString(), barro);

    // Closed through the widget itself, without any row being chosen.
    prueba_ui::cuando_abra([](QWidget* v) { v->close(); });
    EXPECT_EQ(ventanas::abrir("frm_select_tcomun", {lista, "L"}).toString(), "X");
}

}  // namespace
