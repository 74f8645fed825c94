// The problems catalogue on the database of its own, whose catalogue each
// case lays out: groups and their details in the window, the dialog's modes,
// keys and messages, and the chooser of a group's details.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "customer_service/frm_descripcion_problema.h"
#include "customer_service/frm_selopcsunass.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/customer_service/copia_tabla.h"
#include "ui/base/ventanas.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Entidades::atc_problem_solatenc;

void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void poner(const char* id, const char* tipo, const char* desc, int estado = 1) {
    prueba::Sql().ejecuta_sql("Insert Into atc_problem_solatenc Values (?, ?, ?, ?)",
                              {Valor(QString::fromLatin1(id)), Valor(QString::fromLatin1(tipo)),
                               Valor(QString::fromUtf8(desc)), Valor(estado)});
}

// A row as stored: Tipo Estado Descripcion; "(ninguna)" when there is none.
QString guardada(const QString& id) {
    const auto p = Datos::AtenClie().cargar<atc_problem_solatenc>(id);
    return p.Valido ? p.Tipo().t().trimmed() + " " + p.Estado().t() + " " + p.Descripcion().t().trimmed() : "(ninguna)";
}

class CatalogoProblemas : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba();
        copias_.emplace_back(std::make_unique<prueba::CopiaTabla>("atc_problem_solatenc"));
        copias_.emplace_back(std::make_unique<prueba::CopiaTabla>("prg_tablas"));
        prueba::Sql().ejecuta_sql("Delete From atc_problem_solatenc");
    }
    void TearDown() override {
        while (!copias_.empty()) copias_.pop_back();
        app().oUser.reset();
    }

    // Three groups (the second inactive), details of the first and third.
    void catalogo() {
        poner("00001", "G", "FACTURACION");
        poner("00002", "G", "ANTIGUOS", 0);
        poner("00003", "G", "CALIDAD DEL SERVICIO");
        poner("0000100001", "D", "CONSUMO ELEVADO");
        poner("0000300002", "D", "AGUA TURBIA");
        poner("0000300003", "D", "BAJA PRESION", 0);
        poner("0000100004", "D", "COBRO INDEBIDO");
        // The counters as the rows' keys leave them.
        prueba::Sql().ejecuta_sql("Update prg_tablas Set Valor_Indice = 3 Where Id_Tabla = 'ATC08'");
        prueba::Sql().ejecuta_sql("Update prg_tablas Set Valor_Indice = 4 Where Id_Tabla = 'ATC09'");
    }

    QStringList mostrados() const {
        QStringList r;
        for (const auto& m : g_.guion.mostrados) r << m.texto;
        return r;
    }

    std::vector<std::unique_ptr<prueba::CopiaTabla>> copias_;
    mensajes::GuionActivo g_;
};

TEST_F(CatalogoProblemas, GruposConSusDetalles) {
    catalogo();
    auto w = prueba_ui::crear<frm_descripcion_problema>("frm_descripcion_problema");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Clasificación de Problematica de Solictudes de Atención"));
    // Every group, the inactive one too, in the order read; the first chosen.
    EXPECT_EQ(prueba::valores(w->GrdAgrupador->cursor(), "Descripcion"),
              QStringList({"FACTURACION", "ANTIGUOS", "CALIDAD DEL SERVICIO"}));
    EXPECT_EQ(w->grupo_actual(), "00001");
    EXPECT_EQ(w->LblAgrupador->text(), "FACTURACION");
    EXPECT_EQ(prueba::valores(w->grilla->cursor(), "Descripcion"), QStringList({"CONSUMO ELEVADO", "COBRO INDEBIDO"}));
    w->GrdAgrupador->selectRow(2);
    EXPECT_EQ(w->LblAgrupador->text(), "CALIDAD DEL SERVICIO");
    EXPECT_EQ(prueba::valores(w->grilla->cursor(), "Id_Registro"), QStringList({"0000300002", "0000300003"}));
    w->GrdAgrupador->selectRow(1);
    EXPECT_EQ(w->grilla->cursor().filas(), 0);
    {
        prueba_ui::Vigia vigia;
        w->btneditar->click();
        esperar();
        EXPECT_TRUE(vigia.mostradas.empty()) << "no detail chosen";
    }

    // "Agregar" on group 00003: the new detail takes the group's key and the
    // next ATC09 key; the window stands on the group and on the detail.
    w->GrdAgrupador->selectRow(2);
    prueba_ui::cuando_abra([this](QWidget* x) {
        auto* d = qobject_cast<frm_problematica_detalle*>(x);
        if (!d) return;
        EXPECT_EQ(d->windowTitle(), "Agregar detalle de problematica");
        EXPECT_TRUE(d->ChkActivo->isChecked());
        EXPECT_FALSE(d->ChkActivo->isEnabled());
        EXPECT_EQ(d->TxtDescripcion->maxLength(), 120);
        d->grabar();
        d->TxtDescripcion->setText("FUGA EN LA VEREDA");
        d->grabar();
    });
    w->btnnuevo->click();
    esperar();
    EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("Ingrese descripción"),
                                        QString::fromUtf8("Datos de descripcipción de problema grabado | actualizado")}));
    EXPECT_EQ(guardada("0000300005"), "D 1 FUGA EN LA VEREDA");
    EXPECT_EQ(w->grupo_actual(), "00003");
    EXPECT_EQ(w->clave_actual(), "0000300005");

    // Edited: the identifier shows its last five characters; made inactive.
    g_.guion.mostrados.clear();
    prueba_ui::cuando_abra([](QWidget* x) {
        auto* d = qobject_cast<frm_problematica_detalle*>(x);
        if (!d) return;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Edición de Problematica"));
        EXPECT_EQ(d->TxtIdentificador->text(), "00005");
        EXPECT_TRUE(d->ChkActivo->isEnabled());
        d->ChkActivo->setChecked(false);
        d->grabar();
    });
    w->btneditar->click();
    esperar();
    EXPECT_EQ(guardada("0000300005"), "D 0 FUGA EN LA VEREDA");
    EXPECT_EQ(w->clave_actual(), "0000300005");

    // A new group from the add picture button, then edited from the other one.
    g_.guion.mostrados.clear();
    prueba_ui::cuando_abra([](QWidget* x) {
        auto* d = qobject_cast<frm_problematica_detalle*>(x);
        if (!d) return;
        EXPECT_EQ(d->windowTitle(), "Agregar agrupador");
        d->TxtDescripcion->setText("CONEXIONES");
        d->grabar();
    });
    w->BtnAgregarGrupo->click();
    esperar();
    EXPECT_EQ(mostrados(), QStringList({"Datos de agrupado grabada | actualizado"}));
    EXPECT_EQ(guardada("00004"), "G 1 CONEXIONES");
    EXPECT_EQ(w->grupo_actual(), "00004");
    EXPECT_EQ(w->grilla->cursor().filas(), 0);
    prueba_ui::cuando_abra([](QWidget* x) {
        auto* d = qobject_cast<frm_problematica_detalle*>(x);
        if (!d) return;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Edición de Agrupador"));
        EXPECT_EQ(d->TxtIdentificador->text(), "00004");
        d->TxtDescripcion->setText("CONEXIONES NUEVAS");
        d->grabar();
    });
    w->BtnEditarGrupo->click();
    esperar();
    EXPECT_EQ(guardada("00004"), "G 1 CONEXIONES NUEVAS");
}

// An empty catalogue: both grids empty, "Agregar" opens nothing, and the
// edit picture button opens a new group.
TEST_F(CatalogoProblemas, CatalogoVacio) {
    auto w = prueba_ui::crear<frm_descripcion_problema>("frm_descripcion_problema");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GrdAgrupador->cursor().filas(), 0);
    EXPECT_EQ(w->grilla->cursor().filas(), 0);
    EXPECT_EQ(w->LblAgrupador->text(), "");
    {
        prueba_ui::Vigia vigia;
        w->btnnuevo->click();
        esperar();
        EXPECT_TRUE(vigia.mostradas.empty());
    }
    QString titulo;
    prueba_ui::cuando_abra([&](QWidget* x) {
        if (auto* d = qobject_cast<frm_problematica_detalle*>(x)) {
            titulo = d->windowTitle();
            d->cerrar();
        }
    });
    w->BtnEditarGrupo->click();
    esperar();
    EXPECT_EQ(titulo, "Agregar agrupador");
    EXPECT_EQ(prueba::primer_valor("Select Count(*) From atc_problem_solatenc"), "0");
}

// The chooser: the groups, or one group's details, active or not, by description.
TEST_F(CatalogoProblemas, ElegirGrupoYDetalle) {
    catalogo();
    const struct {
        const char* grupo;
        const char* titulo;
        QStringList claves;
    } casos[] = {
        {"", "Busqueda de Grupo de Problematica", {"00002", "00003", "00001"}},
        {"00003", "Busqueda de Problematica", {"0000300002", "0000300003"}},
        {"00001", "Busqueda de Problematica", {"0000100004", "0000100001"}},
        {"00002", "Busqueda de Problematica", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        auto s = prueba_ui::crear<frm_busproblema>("frm_busproblema", {QString::fromLatin1(c.grupo)});
        ASSERT_TRUE(s);
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(c.titulo));
        QStringList claves;
        for (int i = 0; i < s->lista->count(); ++i) {
            s->lista->setCurrentRow(i);
            claves << s->lista->valor();
        }
        EXPECT_EQ(claves, c.claves);
    }
}

// The dialog refuses the arguments that match none of its modes.
TEST_F(CatalogoProblemas, ArgumentosSinModo) {
    catalogo();
    for (const QVariantList& a : {QVariantList{}, QVariantList{"D"}, QVariantList{"D", "000"}, QVariantList{"X", "00001"},
                                  QVariantList{"G", "0000100001"}})
        EXPECT_FALSE(prueba_ui::crear<frm_problematica_detalle>("frm_problematica_detalle", a)) << a.size();
    EXPECT_TRUE(prueba_ui::crear<frm_problematica_detalle>("frm_problematica_detalle", {QStringLiteral("G")}));
}

}  // namespace
