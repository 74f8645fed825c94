// Service-cut orders over a world of cut candidates of the test's own: a
// branch with two districts and their sectors, connections that owe a
// receipt past its due date, and two members of the staff. The candidates
// window's cascade, the candidate chooser's levels, "Cargar Todos" and holder
// search, the one-column chooser's criteria text, and the cut-order window's
// crew, chief and property lines.
#include <gtest/gtest.h>

#include <QAbstractItemModel>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "datos/operations/datos_operaciones.h"
#include "operations/frm_listado_x_corte.h"
#include "operations/frm_orden_corte.h"
#include "operations/frm_predio_corte.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using prueba::alta;
using Predio = frm_selecciona_predio_orden_corte;

// Runs a statement that must affect at least one row. The assertion leaves only this function, so
// a failure is recorded but the caller goes on. SetUp and candidato insert the world through it.
void sql(const QString& sentencia, const std::vector<Valor>& valores) {
    ASSERT_GT(prueba::Sql().ejecuta_sql(sentencia, valores), 0) << sentencia.toStdString();
}

// The texts are trimmed, so spaces around an item do not matter, but the order and number of the
// items do.
QStringList textos(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text().trimmed();
    return r;
}

// Takes the displayed text and not the stored value, so the format is checked as well: 1234.50 has
// to read "1,234.50".
QString celda(const controles_base::grd* g, int fila, int columna) {
    return g->model()->index(fila, columna).data().toString();
}

// SetUp builds everything the windows query and the fields keep the keys. The keys are new in each
// run, and the rows are tied to a branch of the test's own, so a search by that branch finds these
// four candidates and no others.
class OrdenesCorte : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        if (HasFatalFailure()) return;
        // A single suffix shared by the districts, sectors, zone and street, which keeps the whole
        // world of one test apart from that of another.
        k_ = prueba::clave_unica("", 5);
        // The branch is the login branch's key alone: only the candidates
        // window, which offers the registered branches, registers it.
        sucursal_ = prueba::clave_libre("gen_sucursal", "K", 3);
        auto s = std::make_shared<Entidades::gen_sucursal>();
        s->Id_Sucursal() = sucursal_;
        s->Desc_Larga() = "SUCURSAL DE CORTES " + sucursal_;
        app().oSuc = s;
        // Bellavista's id sorts first, its name second.
        bellavista_ = "A" + k_;
        anta_ = "B" + k_;
        sql("Insert Into gen_ubigeo (Id_Ubigeo, Descripcion, Tipo) Values (?, ?, 'DI'), (?, ?, 'DI')",
            {bellavista_, "BELLAVISTA " + k_, anta_, "ANTA " + k_});
        sector_a_ = "SA" + k_, sector_b_ = "SB" + k_, sector_c_ = "SC" + k_;
        // Sector B is inserted before sector A, so a list in order of entry would show them the
        // wrong way round. Sector C belongs to the other district and shows whether the sectors
        // follow the district chosen.
        sql("Insert Into cat_sectores (Id_Sector, Id_Ubigeo, Desc_Larga, Estado) Values (?, ?, 'SECTOR B', 1),"
            " (?, ?, 'SECTOR A', 1), (?, ?, 'SECTOR C', 1)",
            {sector_b_, anta_, sector_a_, anta_, sector_c_, bellavista_});
        zona_ = "Z" + k_;
        sql("Insert Into cat_zonas (Id_Zona, Id_Sector, Descripcion, Estado) Values (?, ?, 'URB. EL SOL', 1)", {zona_, sector_a_});
        // The street name contains a "-" on purpose. That is also the separator in the choosers'
        // criteria text, so this name shows what happens to a value that includes it.
        via_ = "V" + k_;
        sql("Insert Into cat_vias (Id_Via, Descripcion, Estado) Values (?, 'AV. LOS INCAS - TRAMO 2', 1)", {via_});
        // In the procedure's order: by district name, sector name, zone, street, connection.
        candidato(anta_, sector_a_, "ZAPATA RUIZ JUAN", "12", "1234.50");
        candidato(anta_, sector_a_, "ALVAREZ SOTO ROSA", "40", "88.10");
        candidato(anta_, sector_b_, "MEDINA LUZ", "7", "15.00");
        candidato(bellavista_, sector_c_, "CRUZ PAZ ANA", "3", "60.00");
        // Fixes the positions used later: personal_[0] is RAMOS and personal_[1] is PEREZ.
        for (const char* apellido : {"RAMOS", "PEREZ"}) personal_ << miembro(apellido);
    }
    void TearDown() override { app().oSuc.reset(); }

    // Creates the whole chain that a candidate needs: holder, property, connection attended by the
    // branch, and a receipt with a balance.
    void candidato(const QString& distrito, const QString& sector, const QString& titular, const QString& numero,
                   const char* deuda) {
        const QString persona = prueba::clave_unica("T", 10), predio = prueba::clave_unica("R", 10),
                      suministro = prueba::clave_unica("S", 8);
        sql("Insert Into gen_personas (Id_Persona, Tipo_Personeria, RazSocial) Values (?, 'J', ?)", {persona, titular});
        sql("Insert Into gen_predios (Id_Predio, Id_Ubigeo, Id_Sector, Id_Zona, Id_Calle, Num_Princ, Estado)"
            " Values (?, ?, ?, ?, ?, ?, 1)",
            {predio, distrito, sector, zona_, via_, numero});
        sql("Insert Into gen_suministros (Id_Suministro, Id_Predio, Id_Titular, Id_SucAtencion, Estado) Values (?, ?, ?, ?, 1)",
            {suministro, predio, persona, sucursal_});
        // The dates are counted back from today, so the receipt is always ten days past due,
        // whatever the day of the run.
        sql("Insert Into ctb_docemitidos_cab (Id_Documento, Serie, Correlativo, Fec_Emision, FecVenc, Id_Suministro,"
            " Total_Saldo, Total_Reclamado) Values (?, 'T001', ?, CURDATE() - INTERVAL 40 DAY, CURDATE() - INTERVAL 10 DAY,"
            " ?, ?, 0)",
            {prueba::clave_unica("D", 10), prueba::clave_unica("", 8), suministro, Valor(QString::fromLatin1(deuda))});
        // Both lists grow together, so one index gives the connection and the property of the same
        // candidate: 0 ZAPATA, 1 ALVAREZ, 2 MEDINA and 3 CRUZ.
        suministros_ << suministro;
        predios_ << predio;
    }
    // A member of the staff with an active contract at the branch.
    QString miembro(const char* apellido) {
        const QString p = prueba::clave_unica("P", 10);
        alta<Entidades::rhs_personal>({{"Id_Personal", p}, {"ApePat", apellido}, {"ApeMat", "LIMA"}, {"Nombres", "JOSE"}});
        alta<Entidades::rhs_contratos>({{"Id_Contrato", prueba::clave_unica("C", 10)}, {"Id_Personal", p},
                                        {"Id_SucAsigna", sucursal_}, {"Estado", 1}});
        return p;
    }
    // The state decides what the order window allows: the tests use "R" to change crew and
    // properties, and "E" for an order where that is closed.
    QString orden(const char* estado) {
        const QString o = prueba::clave_unica("O", 10);
        alta<Entidades::ope_ordentrabajo>({{"Id_Orden", o}, {"Origen_Orden", "CTR"}, {"Suc_Atencion", sucursal_},
                                           {"Fec_Registro", QDate::currentDate()}, {"Estado", estado}});
        return o;
    }
    // Returns the messages since the last call and forgets them. Tests also call it just to
    // discard what came before.
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }

    QString k_, sucursal_, anta_, bellavista_, sector_a_, sector_b_, sector_c_, zona_, via_;
    QStringList suministros_, predios_, personal_;
};

TEST_F(OrdenesCorte, CandidatosPorDistritoYSector) {
    // A second branch with no connections, used at the end to show that changing the branch clears
    // what the first one had loaded.
    const QString vacia = prueba::clave_libre("gen_sucursal", "K", 3);
    for (const auto& s : {sucursal_, vacia})
        alta<Entidades::gen_sucursal>({{"Id_Sucursal", s}, {"Desc_Larga", "SUCURSAL DE CORTES " + s}, {"Estado", 1}});
    auto w = prueba_ui::crear<frm_listado_x_corte>("frm_listado_x_corte");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Suministros para Corte de Servicios");
    EXPECT_EQ(w->TxtTotal->text(), "0");
    ASSERT_TRUE(w->CmbSucursal->poner_valor(sucursal_));
    // The selection is set and then carried out explicitly, and from there the loading runs down
    // by itself: first district, first sector of that district, then the candidates of that
    // sector.
    w->CmbSucursal->ejecutar_eleccion();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(textos(w->LstDistritos), QStringList({"ANTA " + k_, "BELLAVISTA " + k_}));
    EXPECT_EQ(w->LstDistritos->valor(), anta_);
    EXPECT_EQ(textos(w->LstSectores), QStringList({"SECTOR A", "SECTOR B"})) << "each sector once, by name";
    EXPECT_EQ(w->LstSectores->valor(), sector_a_);
    // Two of the four candidates, ZAPATA and ALVAREZ, are in sector A of ANTA. MEDINA is in sector
    // B and CRUZ in the other district.
    ASSERT_EQ(w->GrdSuministros->cursor().filas(), 2);
    // Not sorted by holder, which would put ALVAREZ first. The candidate chooser tested below does
    // sort that way.
    EXPECT_EQ(celda(w->GrdSuministros, 0, 1), "ZAPATA RUIZ JUAN") << "the procedure's order";
    // The address is put together from street, number and zone, which are stored in three
    // different places.
    EXPECT_EQ(celda(w->GrdSuministros, 0, 2), "AV. LOS INCAS - TRAMO 2 12 URB. EL SOL");
    EXPECT_TRUE(celda(w->GrdSuministros, 0, 3).startsWith("T001-")) << "the owed receipt, series and number";
    EXPECT_EQ(celda(w->GrdSuministros, 0, 4), "1,234.50");
    EXPECT_EQ(w->TxtTotal->text(), "2");

    // Changing the row of the district list is enough to reload both the sectors and the
    // candidates. No separate step is needed as with the branch.
    w->LstDistritos->setCurrentRow(1);
    EXPECT_EQ(textos(w->LstSectores), QStringList({"SECTOR C"}));
    ASSERT_EQ(w->GrdSuministros->cursor().filas(), 1);
    EXPECT_EQ(celda(w->GrdSuministros, 0, 1), "CRUZ PAZ ANA");
    EXPECT_EQ(w->TxtTotal->text(), "1");

    ASSERT_TRUE(w->CmbSucursal->poner_valor(vacia));
    w->CmbSucursal->ejecutar_eleccion();
    // Each level has to be emptied, the total included, as nothing of the previous branch may stay
    // on display.
    EXPECT_EQ(w->LstDistritos->count(), 0);
    EXPECT_EQ(w->LstSectores->count(), 0);
    EXPECT_EQ(w->GrdSuministros->cursor().filas(), 0);
    EXPECT_EQ(w->TxtTotal->text(), "0");
}

// The one-column chooser reads its criteria text; an empty list does not open.
TEST_F(OrdenesCorte, ElegidorDeCriterios) {
    // Entries are separated by "|", and the first "-" divides key from text. This string has five
    // pieces, but the one between the double bars and the one after the last bar are empty and
    // give no row, which leaves three.
    const Cursor e = frm_seleccion_criterios::entradas("A1-UNO|B2-DOS-TRES||C3|");
    ASSERT_EQ(e.filas(), 3);
    EXPECT_EQ(e.texto(0, "Clave") + "/" + e.texto(0, "Texto"), "A1/UNO");
    EXPECT_EQ(e.texto(1, "Clave") + "/" + e.texto(1, "Texto"), "B2/DOS") << "up to a second \"-\"";
    // Without a "-" the whole entry is the key, and the text is empty.
    EXPECT_EQ(e.texto(2, "Clave") + "/" + e.texto(2, "Texto"), "C3/");
    struct Caso {
        const char* codigo;
        const char* titulo;
    };
    // The code only chooses the title. One that is not known still opens the window, under the
    // general title.
    for (const Caso& c : {Caso{"UBG", "Seleccione Ubigeo"}, Caso{"SEC", "Seleccione Secto"}, Caso{"ZON", "Seleccione Zona"},
                          Caso{"VIA", "Seleccione Vía"}, Caso{"OTR", "Formulario Base"}}) {
        auto w = prueba_ui::crear<frm_seleccion_criterios>("frm_seleccion_criterios", {c.codigo, "X1-ALFA|"});
        ASSERT_TRUE(w) << c.codigo;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
    }
    // An empty code is refused in silence, while a valid code with no criteria is refused with a
    // message. The two cases are told apart by what was shown.
    EXPECT_FALSE(prueba_ui::crear<frm_seleccion_criterios>("frm_seleccion_criterios", {"", "X1-ALFA|"}));
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_FALSE(prueba_ui::crear<frm_seleccion_criterios>("frm_seleccion_criterios", {"ZON", ""}));
    EXPECT_EQ(mostrados(), QStringList{QString::fromUtf8("No se han registrado criterios para esta selección")});
}

TEST_F(OrdenesCorte, ElegidorDeCandidatosPorNivelesYTitular) {
    auto s = prueba_ui::crear<Predio>("frm_selecciona_predio_orden_corte");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QString::fromUtf8("Selección de Suministro atendido por la sucursal: SUCURSAL DE CORTES ") + sucursal_);
    // "X" is the key of a level where nothing has been chosen, and a search takes it as every
    // value of that level.
    for (int n = 0; n < Predio::kNiveles; ++n) EXPECT_EQ(s->clave_nivel(n), "X");
    EXPECT_EQ(s->grilla->cursor().filas(), 0);
    EXPECT_FALSE(s->localizador->isEnabled()) << "before a search";

    s->buscar();
    ASSERT_EQ(s->grilla->cursor().filas(), 4) << "every candidate before any level";
    // Rows go by holder name: ALVAREZ, CRUZ, MEDINA, ZAPATA. The row numbers in the searches below
    // rest on this order.
    EXPECT_EQ(celda(s->grilla, 0, 0), "ALVAREZ SOTO ROSA");
    EXPECT_EQ(celda(s->grilla, 3, 0), "ZAPATA RUIZ JUAN");
    s->show();
    // The text typed, the row that must then be current, and whether the box keeps its white
    // background.
    struct Busqueda {
        const char* texto;
        int fila;
        bool blanca;
    };
    s->grilla->selectRow(2);
    // The cases depend on each other. "ZAP" goes to row 3; "QQ" matches nobody, so it falls to row
    // 0 and the box is coloured; "ME" goes to row 2 and the box is white again; the empty text
    // leaves the row where "ME" put it.
    for (const Busqueda& b : {Busqueda{"ZAP", 3, true}, Busqueda{"QQ", 0, false}, Busqueda{"ME", 2, true}, Busqueda{"", 2, true}}) {
        SCOPED_TRACE(b.texto);
        s->localizador->setText(b.texto);
        EXPECT_EQ(s->grilla->fila_actual(), b.fila);
        EXPECT_EQ(s->localizador->palette().color(QPalette::Base) == QColor(Qt::white), b.blanca);
    }

    {
        // Neither button may open a chooser yet. Sector asks for the choice above it, and Zone,
        // with no sector chosen, has no criteria to list.
        prueba_ui::Vigia vigia;
        s->BtnNivel[Predio::Sector]->click();
        EXPECT_EQ(mostrados(), QStringList{"Seleccione Tipo de Sector"});
        s->BtnNivel[Predio::Zona]->click();
        EXPECT_EQ(mostrados(), QStringList{QString::fromUtf8("No se han registrado criterios para esta selección")});
        EXPECT_TRUE(vigia.mostradas.empty());
    }

    // Each level from its own chooser, which lists that level's values by name.
    struct Nivel {
        int nivel;
        QStringList listados;
        QString elegido, texto;
    };
    // The order matters, because each level lists only what belongs to the choices before it: the
    // sectors are those of ANTA, without SECTOR C. The street is listed only up to its "-", as the
    // criteria text is cut there, yet the window must show its full name once chosen.
    const Nivel niveles[] = {
        {Predio::Distrito, {"ANTA " + k_, "BELLAVISTA " + k_}, anta_, "ANTA " + k_},
        {Predio::Sector, {"SECTOR A", "SECTOR B"}, sector_a_, "SECTOR A"},
        {Predio::Zona, {"URB. EL SOL"}, zona_, "URB. EL SOL"},
        {Predio::Via, {"AV. LOS INCAS"}, via_, "AV. LOS INCAS - TRAMO 2"},
    };
    for (const Nivel& n : niveles) {
        SCOPED_TRACE(n.nivel);
        QStringList vistos;
        // Set before the click, since the chooser opens and closes within it. The texts are copied
        // while the chooser is still alive, to be compared afterwards.
        prueba_ui::cuando_abra([&](QWidget* d) {
            auto* c = static_cast<frm_seleccion_criterios*>(d);
            vistos = textos(c->lista);
            c->lista->poner_valor(n.elegido);
            c->elegir();
        });
        s->BtnNivel[size_t(n.nivel)]->click();
        EXPECT_EQ(vistos, n.listados);
        EXPECT_EQ(s->clave_nivel(n.nivel), n.elegido);
        EXPECT_EQ(s->TxtNivel[size_t(n.nivel)]->text(), n.texto);
        EXPECT_EQ(s->grilla->cursor().filas(), 0) << "a level chosen empties the rows";
    }
    s->buscar();
    ASSERT_EQ(s->grilla->cursor().filas(), 2);
    // Column 1 is the number of the property. 40 belongs to ALVAREZ, who comes before ZAPATA, at
    // 12, so the rows still go by holder and not by number.
    EXPECT_EQ(celda(s->grilla, 0, 1), "40");

    // All of every level at once.
    s->ChkTodos[Predio::Distrito]->click();
    EXPECT_EQ(QStringList({s->TxtNivel[0]->text(), s->TxtNivel[1]->text(), s->TxtNivel[2]->text(), s->TxtNivel[3]->text()}),
              QStringList({"TODOS LOS DISTRITOS", "TODOS LOS SECTORES", "TODAS LAS ZONAS", QString::fromUtf8("TODAS LAS VÍAS")}));
    // Ticking the district's box covers the levels below as well: their keys return to "X" and the
    // buttons are disabled. Only the district's own box stays enabled, so this can be undone only
    // from the top level.
    for (int n = 0; n < Predio::kNiveles; ++n) {
        EXPECT_EQ(s->clave_nivel(n), "X");
        EXPECT_FALSE(s->BtnNivel[size_t(n)]->isEnabled());
        EXPECT_EQ(s->ChkTodos[size_t(n)]->isEnabled(), n == 0);
    }
    // The four candidates are back without a call to buscar, so ticking the box also runs the
    // search.
    ASSERT_EQ(s->grilla->cursor().filas(), 4);
    s->grilla->selectRow(3);
    s->elegir();
    // The chooser returns the key of the connection, not that of the property or the holder.
    EXPECT_EQ(s->retorno.toString(), s->grilla->cursor().texto(3, "Id_Suministro"));
}

TEST_F(OrdenesCorte, CuadrillaYPrediosDeLaOrden) {
    EXPECT_FALSE(prueba_ui::crear<frm_detalle_orden_corte>("frm_detalle_orden_corte", {prueba::clave_unica("O", 10)}))
        << "no order, no window";
    const QString o = orden("R");
    auto w = prueba_ui::crear<frm_detalle_orden_corte>("frm_detalle_orden_corte", {o});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Datos de la Orden de Trabajo");
    EXPECT_EQ(w->TxtTipoOrden->text(), "CORTE DE SERVICIO");
    EXPECT_EQ(w->TxtIdOrden->text(), o);
    EXPECT_FALSE(w->TxtTrabajo->text().isEmpty());

    // Crew: chosen in the crew chooser, by the beginning of the name.
    auto elegir_persona = [](const char* nombre) {
        // The name is captured by copy because this runs later, when agregar_operador opens the
        // chooser and the outer call has already returned.
        prueba_ui::cuando_abra([=](QWidget* d) {
            auto* c = static_cast<frm_seleccion_personal_corte*>(d);
            // Typing the beginning of a surname moves to that person's row, and the button then
            // takes the current row.
            c->localizador->setText(nombre);
            c->BtnSeleccionar->click();
        });
    };
    elegir_persona("RAMOS");
    w->agregar_operador();
    ASSERT_EQ(w->personal->filas(), 1);
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_EQ(w->personal->valor(0, "Id_Personal").t(), personal_[0]);
    // A person joins the crew as an ordinary member. Being chief is a separate step, done with
    // asignar_jefe.
    EXPECT_EQ(w->personal->valor(0, "Jf_Cuadrilla").entero(), 0);
    elegir_persona("RAMOS");
    w->agregar_operador();
    EXPECT_EQ(mostrados(), QStringList{"La persona seleccionada ya esta registrado en esta orden"});
    // Another workstation adds the second member meanwhile.
    Entidades::ope_ordentrabajo_personal otra;
    // This row goes straight to the table, so the open window does not know of it: its own lines
    // still hold only RAMOS, and the duplicate has to be found when the new line is saved.
    otra.Id_Registro() = prueba::clave_unica("R", 10);
    otra.Id_Orden() = o;
    otra.Id_Personal() = personal_[1];
    ASSERT_GT(Datos::Operaciones().otpers_insertar(otra), 0);
    elegir_persona("PEREZ");
    w->agregar_operador();
    const QStringList dichos = mostrados();
    ASSERT_EQ(dichos.size(), 1);
    // Trimmed before comparing because the message may come with spaces around it on this path,
    // while the one above is compared exactly.
    EXPECT_EQ(dichos[0].trimmed(), "La persona seleccionada ya esta registrado en esta orden");
    EXPECT_EQ(w->personal->filas(), 1) << "a refused line leaves the crew as it was";

    // Properties: a candidate chosen after a search.
    auto elegir_candidato = [this](int indice) {
        // Captures the index by copy for the same reason as the crew helper. The search inside is
        // needed because the chooser opens without rows, and the row is found by connection key,
        // not by position.
        prueba_ui::cuando_abra([=, this](QWidget* d) {
            auto* c = static_cast<Predio*>(d);
            c->buscar();
            c->grilla->selectRow(prueba::fila_de(c->grilla->cursor(), "Id_Suministro", suministros_[indice]));
            c->elegir();
        });
    };
    elegir_candidato(2);
    w->agregar_predio();
    ASSERT_EQ(w->predios->filas(), 1);
    EXPECT_EQ(w->predios->valor(0, "Id_Predio").t(), predios_[2]);
    EXPECT_EQ(w->predios->valor(0, "Id_Suministro").t(), suministros_[2]);
    // Reads the line from the table to see the values that the window filled in by itself. The
    // date is converted to text so that it can be compared as written.
    const Cursor linea = prueba::Sql().ejecuta_sql_cursor(
        "Select Id_Trabajo, Cast(FecInicio As Char) As F, HorFin From ope_ordentrabajo_trabajos Where Id_Orden = ?", {o});
    ASSERT_EQ(linea.filas(), 1);
    // The work on the line is not asked for: it comes from the parameter OPE02, trimmed here
    // before comparing.
    EXPECT_EQ(linea.texto(0, "Id_Trabajo"), app().oSet->valor("OPE02").t().trimmed());
    EXPECT_EQ(linea.texto(0, "F"), "1900-01-01");
    elegir_candidato(2);
    w->agregar_predio();
    EXPECT_EQ(mostrados(), QStringList{"El suministro ya esta registrado en esta orden de trabajo"});
    EXPECT_EQ(w->predios->filas(), 1);

    // The chief, then the removals after their questions.
    g_.guion.respuestas_mensaje = {"S", "S", "A", "S"};  // the notice between takes one too
    // Reloading brings in the member added from elsewhere, so there are now two lines: RAMOS in
    // row 0 and PEREZ in row 1. The steps below depend on those positions.
    w->personal->cargar();
    ASSERT_EQ(w->personal->filas(), 2);
    w->asignar_jefe(1);
    EXPECT_EQ(w->personal->valor(1, "Jf_Cuadrilla").entero(), 1);
    w->personal->grilla()->selectRow(0);
    w->eliminar_operador();
    w->predios->grilla()->selectRow(0);
    w->eliminar_predio();
    // Two questions, a notice, a third question and a last notice. The scripted replies are used
    // up in this order, which is why the "A" for the notice stands third, between the answers to
    // the questions.
    EXPECT_EQ(mostrados(), QStringList({QString("Se va asignar a jefe de cuadrilla a: ") + "PEREZ LIMA JOSE",
                                        QString::fromUtf8("¿Seguro de quitar a: RAMOS LIMA JOSE de la Orden de Trabajo Actual"),
                                        "Operario eliminado de la orden de trabajo",
                                        QString::fromUtf8("¿Seguro de quitar el predio de la Orden de Trabajo Actual"),
                                        "Predio eliminado de la Orden de Trabajo"}));
    // PEREZ, the chief, stays, since the row removed was that of RAMOS.
    EXPECT_EQ(w->personal->filas(), 1);
    EXPECT_EQ(w->predios->filas(), 0);
}

// Past state "R" only the chief may change; without the cut work no property
// line can be added.
TEST_F(OrdenesCorte, FueraDeRegistroYSinTrabajoDeCorte) {
    const QString o = orden("E");
    Entidades::ope_ordentrabajo_personal linea;
    linea.Id_Registro() = prueba::clave_unica("R", 10);
    linea.Id_Orden() = o;
    linea.Id_Personal() = personal_[0];
    // Inserted through the data class because the window does not allow adding crew to an order in
    // this state.
    ASSERT_GT(Datos::Operaciones().otpers_insertar(linea), 0);
    auto w = prueba_ui::crear<frm_detalle_orden_corte>("frm_detalle_orden_corte", {o});
    ASSERT_TRUE(w);
    for (auto* b : {w->BtnAgregarOperador, w->BtnEliminarOperador, w->BtnAgregarPredio, w->BtnEliminarPredio})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    g_.guion.respuestas_mensaje = {"S"};
    // Works although the four buttons are disabled, and still asks first, hence the scripted
    // reply.
    w->asignar_jefe(0);
    EXPECT_EQ(w->personal->valor(0, "Jf_Cuadrilla").entero(), 1);

    // Kept so that the parameter can be put back. The order must be created and its window opened
    // while the value names a work that is not registered.
    const Valor antes = app().oSet->valor("OPE02");
    app().oSet->poner("OPE02", QStringLiteral("ZZZZZZZZZZ"));
    auto v = prueba_ui::crear<frm_detalle_orden_corte>("frm_detalle_orden_corte", {orden("R")});
    // Put back before the assertion, which would leave the test on failure with the changed value
    // still in place. The refusal below happens all the same, so the window took its work when it
    // opened and does not read the parameter again.
    app().oSet->poner("OPE02", antes);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->TxtTrabajo->text(), "");
    mostrados();
    // Shows that the refusal comes before the candidate chooser: no window opens, and no line is
    // added.
    prueba_ui::Vigia vigia;
    v->agregar_predio();
    EXPECT_EQ(mostrados(), QStringList{QString::fromUtf8("No se ha definido el trabajo de corte (parámetro OPE02)")});
    EXPECT_TRUE(vigia.mostradas.empty());
    EXPECT_EQ(v->predios->filas(), 0);
}

}  // namespace
