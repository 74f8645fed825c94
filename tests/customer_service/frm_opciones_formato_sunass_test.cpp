// The regulator's format tree on the database of its own, whose tree each
// case lays out: the window of formats and their content, a new format's id,
// the option dialog's checks, lengths and locks, and the chooser's levels.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "customer_service/frm_opciones_formato_sunass.h"
#include "customer_service/frm_selopcsunass.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/base_aislada.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/customer_service/copia_tabla.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Entidades::atc_opssunass;

void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The texts the grid shows, row by row.
QStringList en_pantalla(const controles_base::grd* g) {
    QStringList r;
    for (int i = 0; i < g->model()->rowCount(); ++i) r << g->model()->index(i, 0).data().toString();
    return r;
}

atc_opssunass fila(const QString& id) { return Datos::AtenClie().cargar<atc_opssunass>(id); }

// A row as stored: Formato Tipo Itinerario Solic Recla "Mostrar" Descripcion.
QString guardada(const QString& id) {
    const auto o = fila(id);
    if (!o.Valido) return "(ninguna)";
    return QStringList{o.Formato().t().trimmed(), o.Tipo_Opcion().t().trimmed(), o.Itinerario().t(), o.DiaPlazo_Solic().t(),
                       o.DiaPlazo_Recla().t(), "[" + o.Mostrar().t() + "]", o.Descripcion().t().trimmed()}
        .join(' ');
}

void poner(const char* id, const char* tipo, const char* desc, int itinerario = 0, int solic = 0, int recla = 0) {
    const QString i = QString::fromLatin1(id);
    const QString formato = i == "00" ? QStringLiteral("XXX") : "F" + i.left(2);
    prueba::Sql().ejecuta_sql("Insert Into atc_opssunass Values (?, ?, '', ?, ?, ?, ?, ?)",
                              {Valor(i), Valor(formato), Valor(QString::fromLatin1(tipo)), Valor(QString::fromUtf8(desc)),
                               Valor(itinerario), Valor(solic), Valor(recla)});
}

class ArbolSunass : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        prueba::usar_base_aislada();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba();
        copia_ = std::make_unique<prueba::CopiaTabla>("atc_opssunass");
        prueba::Sql().ejecuta_sql("Delete From atc_opssunass");
        poner("00", "F", "SIN FORMATO");
    }
    void TearDown() override {
        copia_.reset();
        app().oUser.reset();
    }

    // Formats 01 and 02 (02 described first in the alphabet) with a title,
    // subtitles and options in 01.
    void dos_formatos() {
        poner("02", "F", "A FORMATO DE RECLAMOS");
        poner("01", "F", "FORMATO DE SOLICITUDES");
        poner("0101", "T", "PROBLEMAS COMERCIALES");
        poner("010101", "S", "FACTURACION");
        poner("01010102", "O", "CONSUMO ELEVADO", 1, 3, 15);
        poner("01010101", "O", "ERROR DE LECTURA", 0, 2, 10);
        poner("010102", "S", "CORTES");
        poner("0102", "T", "OPERACIONALES");
        poner("0201", "T", "OTRO TITULO");
    }

    QStringList mostrados() const {
        QStringList r;
        for (const auto& m : g_.guion.mostrados) r << m.texto;
        return r;
    }

    std::unique_ptr<prueba::CopiaTabla> copia_;
    mensajes::GuionActivo g_;
};

TEST_F(ArbolSunass, FormatosConSuContenidoYUnFormatoNuevo) {
    dos_formatos();
    auto w = prueba_ui::crear<frm_opciones_formato_sunass>("frm_opciones_formato_sunass");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Opciones de Sunass");
    // By Formato, without the no-format row; the first one chosen.
    ASSERT_EQ(w->LstFormatos->count(), 2);
    EXPECT_EQ(w->LstFormatos->item(0)->text(), "FORMATO DE SOLICITUDES");
    EXPECT_EQ(w->LstFormatos->item(1)->text(), "A FORMATO DE RECLAMOS");
    EXPECT_EQ(w->LstFormatos->valor(), "F01");
    EXPECT_EQ(w->id_formato(), "01");
    // In the order read (by id), each id indented by its characters beyond two.
    EXPECT_EQ(en_pantalla(w->grilla),
              QStringList({"  0101 - PROBLEMAS COMERCIALES", "    010101 - FACTURACION", "      01010101 - ERROR DE LECTURA",
                           "      01010102 - CONSUMO ELEVADO", "    010102 - CORTES", "  0102 - OPERACIONALES"}));
    EXPECT_EQ(w->grilla->modelo()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Opción de Reporte"));
    w->LstFormatos->poner_valor("F02");
    EXPECT_EQ(en_pantalla(w->grilla), QStringList({"  0201 - OTRO TITULO"}));

    // "Agregar  Formato": the description is asked for (none: its message),
    // and the format takes the next id.
    prueba_ui::cuando_abra([](QWidget* d) {
        auto* f = qobject_cast<frm_regformato*>(d);
        if (!f) return;
        EXPECT_EQ(f->windowTitle(), "Agregar nuevo formato");
        EXPECT_EQ(f->TxtDescripcion->maxLength(), 30);
        f->grabar();
        f->TxtDescripcion->setText("  FORMATO TRES ");
        f->grabar();
    });
    w->agregar_formato();
    EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("Ingrese descripción")}));
    EXPECT_EQ(guardada("03"), "F03 F 0 0 0 [] FORMATO TRES");
    EXPECT_EQ(w->LstFormatos->valor(), "F03");
    EXPECT_EQ(w->grilla->cursor().filas(), 0);

    // A format's description edited: the rest of its row as it was.
    prueba::Sql().ejecuta_sql("Update atc_opssunass Set DiaPlazo_Solic = 4 Where Id_Opcion = '03'");
    prueba_ui::cuando_abra([](QWidget* d) {
        auto* f = qobject_cast<frm_regformato*>(d);
        if (!f) return;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Edición de registro de formato"));
        EXPECT_EQ(f->TxtDescripcion->text(), "FORMATO TRES");
        f->TxtDescripcion->setText("FORMATO 3");
        f->grabar();
    });
    w->editar_formato();
    EXPECT_EQ(guardada("03"), "F03 F 0 4 0 [] FORMATO 3");
    EXPECT_EQ(w->LstFormatos->valor(), "F03");

    // Closed without a description: nothing written.
    prueba_ui::cuando_abra([](QWidget* d) {
        if (auto* f = qobject_cast<frm_regformato*>(d)) f->cerrar();
    });
    w->agregar_formato();
    EXPECT_EQ(guardada("04"), "(ninguna)");
}

// Ids count as numbers (a non-numeric one as 0); after 99 nothing is asked
// or written. The tree with only the no-format row shows nothing at all.
TEST_F(ArbolSunass, ElIdDelFormatoNuevo) {
    {
        auto w = prueba_ui::crear<frm_opciones_formato_sunass>("frm_opciones_formato_sunass");
        ASSERT_TRUE(w);
        EXPECT_EQ(w->LstFormatos->count(), 0);
        EXPECT_EQ(w->grilla->cursor().filas(), 0);
        prueba_ui::Vigia vigia;
        w->btnnuevo->click();
        esperar();
        EXPECT_TRUE(vigia.mostradas.empty()) << "no option without a format";
    }
    const struct {
        std::vector<const char*> formatos;
        const char* nuevo;  // null: refused
    } casos[] = {
        {{}, "01"},
        {{"07", "AB"}, "08"},
        {{"98"}, "99"},
        {{"99", "05"}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nuevo ? c.nuevo : "99");
        prueba::Sql().ejecuta_sql("Delete From atc_opssunass Where Id_Opcion <> '00'");
        for (const char* f : c.formatos) poner(f, "F", "UN FORMATO");
        g_.guion.mostrados.clear();
        auto w = prueba_ui::crear<frm_opciones_formato_sunass>("frm_opciones_formato_sunass");
        ASSERT_TRUE(w);
        auto vigia = c.nuevo ? nullptr : std::make_unique<prueba_ui::Vigia>();
        if (c.nuevo) {
            prueba_ui::cuando_abra([](QWidget* d) {
                if (auto* f = qobject_cast<frm_regformato*>(d)) {
                    f->TxtDescripcion->setText("NUEVO");
                    f->grabar();
                }
            });
        }
        w->BtnAgregarFormato->click();
        esperar();
        const int filas = prueba::primer_valor("Select Count(*) From atc_opssunass").toInt();
        if (c.nuevo) {
            EXPECT_EQ(guardada(c.nuevo), QStringLiteral("F%1 F 0 0 0 [] NUEVO").arg(c.nuevo));
            EXPECT_EQ(w->LstFormatos->valor(), QStringLiteral("F") + c.nuevo);
            EXPECT_EQ(filas, int(c.formatos.size()) + 2);
        } else {
            EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("No se pueden registrar más formatos")}));
            EXPECT_TRUE(vigia->mostradas.empty());
            EXPECT_EQ(filas, int(c.formatos.size()) + 1);
        }
    }
}

// New mode: the three checks in order, the type's lengths and rules, the
// identifier that cannot be left short or repeated; a subtitle is listed
// under its title; a title stores no days.
TEST_F(ArbolSunass, OpcionNuevaComprobacionesYLargos) {
    dos_formatos();
    EXPECT_FALSE(prueba_ui::crear<frm_opcion_sunass>("frm_opcion_sunass")) << "without a format";
    auto d = prueba_ui::crear<frm_opcion_sunass>("frm_opcion_sunass", {QStringLiteral("01")});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Agregar nueva opción"));
    EXPECT_EQ(d->TxtFormato->text(), "FORMATO DE SOLICITUDES");
    EXPECT_FALSE(d->SpnPlazoSolic->isEnabled());
    EXPECT_EQ(d->SpnPlazoSolic->maximum(), 99);

    const struct {
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Seleccione tipo de opción"},
        {[&] {
             d->CmbTipo->poner_valor("S");
             emit d->CmbTipo->activated(d->CmbTipo->currentIndex());
         },
         "Ingrese el identificador"},
        {[&] { d->TxtIdentificador->setText("01"); }, "Ingrese descripción"},
        // Short for a subtitle: refused at the save as at the box's exit.
        {[&] { d->EdtDescripcion->setPlainText("RECLAMOS DE CALIDAD"); }, "El identificador debe tener 4 caracteres"},
        {[&] { d->TxtIdentificador->setText("0101"); }, "Esta opción ya esta registrada"},
    };
    for (const auto& p : pasos) {
        p.paso();
        g_.guion.mostrados.clear();
        EXPECT_FALSE(d->grabar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(p.mensaje)}));
    }
    EXPECT_EQ(d->TxtIdentificador->maxLength(), 4);

    // The box keeps the focus while short or repeated.
    d->show();
    d->activateWindow();
    esperar();
    for (const char* id : {"010", "0101"}) {
        d->TxtIdentificador->setText(id);
        d->TxtIdentificador->setFocus();
        esperar();
        ASSERT_TRUE(d->TxtIdentificador->hasFocus());
        d->EdtDescripcion->setFocus();
        esperar();
        EXPECT_TRUE(d->TxtIdentificador->hasFocus()) << id;
    }
    d->TxtIdentificador->setText("0103");
    d->EdtDescripcion->setFocus();
    esperar();
    EXPECT_TRUE(d->EdtDescripcion->hasFocus());

    g_.guion.mostrados.clear();
    ASSERT_TRUE(d->grabar());
    EXPECT_EQ(mostrados(), QStringList({"Datos de Opciones Sunass se ha registrado / actualizado"}));
    EXPECT_EQ(d->retorno.toString(), "010103");
    EXPECT_EQ(guardada("010103"), "F01 S 0 0 0 [] RECLAMOS DE CALIDAD");

    // Listed under its title, in the window and in the chooser.
    auto w = prueba_ui::crear<frm_opciones_formato_sunass>("frm_opciones_formato_sunass");
    ASSERT_TRUE(w);
    const QStringList textos = en_pantalla(w->grilla);
    EXPECT_EQ(textos.indexOf("    010103 - RECLAMOS DE CALIDAD"), textos.indexOf("    010102 - CORTES") + 1);
    auto s = prueba_ui::crear<frm_selopcsunass>("frm_selopcsunass", {QStringLiteral("0101")});
    ASSERT_TRUE(s);
    QStringList claves;
    for (int i = 0; i < s->lista->count(); ++i) {
        s->lista->setCurrentRow(i);
        claves << s->lista->valor();
    }
    EXPECT_EQ(claves, QStringList({"010102", "010101", "010103"}));

    // An option's type enables the days; a title's clears them again.
    auto t = prueba_ui::crear<frm_opcion_sunass>("frm_opcion_sunass", {QStringLiteral("01")});
    ASSERT_TRUE(t);
    t->CmbTipo->poner_valor("O");
    emit t->CmbTipo->activated(t->CmbTipo->currentIndex());
    EXPECT_TRUE(t->SpnPlazoSolic->isEnabled());
    EXPECT_EQ(t->TxtIdentificador->maxLength(), 6);
    t->SpnPlazoSolic->setValue(8);
    t->ChkItinerario->setChecked(true);
    t->CmbTipo->poner_valor("T");
    emit t->CmbTipo->activated(t->CmbTipo->currentIndex());
    EXPECT_FALSE(t->SpnPlazoSolic->isEnabled());
    EXPECT_FALSE(t->ChkItinerario->isEnabled());
    t->TxtIdentificador->setText("03");
    t->EdtDescripcion->setPlainText("RECLAMOS");
    ASSERT_TRUE(t->grabar());
    EXPECT_EQ(guardada("0103"), "F01 T 0 0 0 [] RECLAMOS");
}

// Edit mode: the stored counts and flag shown and kept, type and identifier
// locked; changed counts are written; a title's stray days go back to 0.
TEST_F(ArbolSunass, OpcionEditadaConservaSusDatos) {
    dos_formatos();
    prueba::Sql().ejecuta_sql("Update atc_opssunass Set Mostrar = 'ALGO', DiaPlazo_Solic = 5 Where Id_Opcion = '0102'");
    auto d = prueba_ui::crear<frm_opcion_sunass>("frm_opcion_sunass", {QStringLiteral("01"), QStringLiteral("01010102")});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Edición de Opcion de Sunass");
    EXPECT_EQ(d->CmbTipo->valor(), "O");
    EXPECT_EQ(d->TxtIdentificador->text(), "010102");
    EXPECT_FALSE(d->CmbTipo->isEnabled());
    EXPECT_FALSE(d->TxtIdentificador->isEnabled());
    EXPECT_TRUE(d->ChkItinerario->isChecked());
    EXPECT_EQ(d->SpnPlazoSolic->value(), 3);
    EXPECT_EQ(d->SpnPlazoRecla->value(), 15);
    EXPECT_TRUE(d->SpnPlazoRecla->isEnabled());
    ASSERT_TRUE(d->grabar());
    EXPECT_EQ(d->retorno.toString(), "01010102");
    EXPECT_EQ(guardada("01010102"), "F01 O 1 3 15 [] CONSUMO ELEVADO");

    auto e = prueba_ui::crear<frm_opcion_sunass>("frm_opcion_sunass", {QStringLiteral("01"), QStringLiteral("01010101")});
    ASSERT_TRUE(e);
    e->SpnPlazoRecla->setValue(30);
    e->EdtDescripcion->setPlainText("ERROR EN LA LECTURA");
    ASSERT_TRUE(e->grabar());
    EXPECT_EQ(guardada("01010101"), "F01 O 0 2 30 [] ERROR EN LA LECTURA");

    auto t = prueba_ui::crear<frm_opcion_sunass>("frm_opcion_sunass", {QStringLiteral("01"), QStringLiteral("0102")});
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->SpnPlazoSolic->isEnabled());
    ASSERT_TRUE(t->grabar());
    EXPECT_EQ(guardada("0102"), "F01 T 0 0 0 [] OPERACIONALES");

    // From the window: the option's dialog answers its key, and the window
    // stands on the same format and the edited row.
    auto w = prueba_ui::crear<frm_opciones_formato_sunass>("frm_opciones_formato_sunass");
    ASSERT_TRUE(w);
    w->grilla->selectRow(2);
    prueba_ui::cuando_abra([](QWidget* x) {
        if (auto* o = qobject_cast<frm_opcion_sunass*>(x)) o->grabar();
    });
    w->editar();
    EXPECT_EQ(w->LstFormatos->valor(), "F01");
    EXPECT_EQ(w->clave_actual(), "01010101");
}

// The chooser: each level under its caption, sorted by description.
TEST_F(ArbolSunass, ElegirPorNiveles) {
    dos_formatos();
    const struct {
        const char* id;
        const char* titulo;
        QStringList claves;
    } casos[] = {
        {"", "Busqueda de Formato Sunass", {"02", "01"}},
        {"01", "Busqueda de Titulo", {"0102", "0101"}},
        {"0101", "Busqueda de SubTitulo", {"010102", "010101"}},
        {"010101", "Busqueda de Opción Sunass", {"01010102", "01010101"}},
        {"02", "Busqueda de Titulo", {"0201"}},
        {"0102", "Busqueda de SubTitulo", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        auto s = prueba_ui::crear<frm_selopcsunass>("frm_selopcsunass", {QString::fromLatin1(c.id)});
        ASSERT_TRUE(s);
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(c.titulo));
        QStringList claves;
        for (int i = 0; i < s->lista->count(); ++i) {
            s->lista->setCurrentRow(i);
            claves << s->lista->valor();
        }
        EXPECT_EQ(claves, c.claves);
        EXPECT_EQ(s->retorno.toString(), "X");
    }
}

}  // namespace
