// The budget window and its request chooser: the four save checks in order,
// templates priced into labour and material lines and applied twice, the
// save and the new save of an existing budget, a removal at once, the view
// mode of a processed budget, the request rules and the prices that are
// missing.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <optional>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/requests/datos_solpsp.h"
#include "requests/frm_presupuesto.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/frm_seleccion.h"
#include "ui/base/ventanas.h"

namespace {
using namespace Entidades;
using prueba::Limpieza;

template <typename E>
void alta(std::initializer_list<std::pair<const char*, Valor>> campos) {
    E e;
    for (const auto& [col, v] : campos) e[col] = v;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(e), 0) << e.tabla().toStdString();
}

Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

Decimal d(const char* t) { return Decimal::leer(QString::fromLatin1(t)).value(); }

// Chooses the row of `clave` in the chooser that opens next.
void elegir_al_abrir(const QString& clave) {
    prueba_ui::cuando_abra([clave](QWidget* w) {
        auto* s = static_cast<controles_base::frm_seleccion*>(w);
        if (s->lista) {
            for (int i = 0; i < s->lista->count(); ++i) {
                s->lista->setCurrentRow(i);
                if (s->lista->valor() == clave) break;
            }
        }
        s->elegir();
    });
}

// A works tariff, the labour concept with its price in force, two works (one
// with a standard material, one priced by metres), materials with and
// without a price row, two templates, an applicant and requests in "06" of
// this branch and of another, and one still registered.
class Presupuestos : public prueba_ui::VentanaConUsuario {
protected:
    QString k = prueba::clave_unica("Z", 8);
    QString tarifa = k + "TT", concepto = k + "CO", sin_precio = k + "CX", unidad = k + "UM";
    QString obra = k + "W1", metraje = k + "W2", plantilla = k + "P1", sin_material = k + "P2";
    QString persona = k + "PE", tipo = k + "TS", servicio = k + "SV";
    QString con_precio, en_obra, suelto;
    // Typed without its zeros, far above the keys the requests' own counter hands out.
    QString numero = QString::number(900000000 + prueba::numero_unico());
    QString seis = numero.rightJustified(10, '0'), registrada = k + "S1", ajena = k + "SO";
    std::optional<Limpieza> limpieza;

    void SetUp() override {
        VentanaConUsuario::SetUp();
        app().oSuc = std::make_shared<gen_sucursal>(Datos::aa_clase_base_datos_aa().cargar<gen_sucursal>(QStringLiteral("S01")));
        ASSERT_TRUE(app().oSuc->Valido);
        app().oSet->poner("PSP01", concepto);
        app().oSet->poner("PSP02", QStringLiteral("30"));
        limpieza.emplace(QStringList{
            "DELETE d FROM psp_presupuesto_det d JOIN psp_presupuesto_cab c ON c.Id_Presupuesto = d.Id_Presupuesto "
            "WHERE c.Id_Persona = '" + persona + "'",
            "DELETE FROM psp_presupuesto_cab WHERE Id_Persona = '" + persona + "'",
            "DELETE FROM psp_solicitudes WHERE Id_Per_Solicita = '" + persona + "'",
            "DELETE FROM psp_plantilla_det WHERE Id_Plantilla LIKE '" + k + "%'",
            "DELETE FROM psp_plantilla_cab WHERE Id_Plantilla LIKE '" + k + "%'",
            "DELETE FROM ope_trabajos_detalle WHERE Id_Trabajo LIKE '" + k + "%'",
            "DELETE FROM ope_trabajos WHERE Id_Trabajo LIKE '" + k + "%'",
            "DELETE FROM fac_conceptos_montos WHERE Id_Concepto LIKE '" + k + "%'",
            "DELETE FROM fac_tarifario_trabajos WHERE Id_Tarifario LIKE '" + k + "%'",
            "DELETE FROM psp_tiposolicitud WHERE Id_Tipo LIKE '" + k + "%'",
            "DELETE FROM gen_personas WHERE Id_Persona LIKE '" + k + "%'"});
        alta<fac_tarifario_trabajos>({{"Id_Tarifario", tarifa}, {"Descripcion", "AAA TARIFARIO " + k},
                                      {"Fx_Materiales", d("1.100")}, {"Fx_ManoObra", d("1.200")}, {"Estado", 1}});
        alta<fac_conceptos_montos>({{"Id_Registro", k + "M1"}, {"Id_Concepto", concepto}, {"Afecto", d("25.423729")},
                                    {"IGV", d("4.576271")}, {"Total", d("30.000000")}, {"Fec_Inicio", QDate(2025, 1, 1)},
                                    {"Estado", 1}});
        alta<alm_undmedida>({{"Id_UnidadMedida", unidad}, {"Desc_Larga", "UNIDAD " + k}, {"Desc_Corta", "UND"}, {"Estado", 1}});
        con_precio = material("AAA MATERIAL DE PLANTILLA", "8.000000");
        en_obra = material("AAA MATERIAL DE TRABAJO", "12.500000");
        // A material without a price row: a key no material and no price row holds.
        suelto = prueba::clave_unica("Z", 6);
        trabajo(obra, "AAA INSTALACION", 90, 2, 0, 1);
        trabajo(metraje, "AAA TENDIDO POR METRO", 30, 1, 1, 0);
        alta<ope_trabajos_detalle>({{"Id_Registro", k + "D1"}, {"Id_Trabajo", obra}, {"Id_Material", en_obra},
                                    {"Tipo_UM", "P"}, {"Id_UndMed", unidad}, {"Cantidad", d("3.000")}});
        // A material line before any work line, then the two works.
        plantilla_con(plantilla, "L", {{"M", con_precio, "2.00"}, {"T", obra, "1.00"}, {"T", metraje, "1.00"}});
        plantilla_con(sin_material, "N", {{"M", suelto, "1.00"}});
        alta<psp_tiposolicitud>({{"Id_Tipo", tipo}, {"Desc_Larga", "CONEXION PRESUPUESTO " + k}, {"Presupuesto", 1}, {"Estado", 1}});
        alta<gen_personas>({{"Id_Persona", persona}, {"Id_DocIdentidad", "0000000001"}, {"NumDocumento", k},
                            {"Tipo_Personeria", "N"}, {"ApePat", "SOLICITA"}, {"Nombres", "ROSA"}, {"Estado", 1}});
        solicitud(seis, "S01", "06");
        solicitud(registrada, "S01", "01");
        solicitud(ajena, "Z" + k.right(2), "06");
    }
    void TearDown() override {
        limpieza.reset();
        prueba::Sql().ejecuta_sql("DELETE FROM log_precios WHERE Id_Material IN (?, ?, ?)", {con_precio, en_obra, suelto});
        prueba::Sql().ejecuta_sql("DELETE FROM alm_materiales WHERE Id_Material IN (?, ?, ?)", {con_precio, en_obra, suelto});
        prueba::Sql().ejecuta_sql("DELETE FROM alm_undmedida WHERE Id_UnidadMedida = ?", {unidad});
        app().oSuc.reset();
    }

    // The price row goes in first: the materials window of another test
    // gives every material without one a row of zeros at any moment.
    QString material(const QString& descripcion, const char* venta) {
        const QString id = app().oSistema->generar_indice(QStringLiteral("ALM06"));
        alta<log_precios>({{"Id_Material", id}, {"Venta_Total", d(venta)}, {"Venta_Afecto", d(venta)}});
        alta<alm_materiales>({{"Id_Material", id}, {"Desc_Larga", descripcion + " " + k}, {"Desc_Corta", "AAA"},
                              {"Id_UM_Princ", unidad}, {"Id_UM_Sec", unidad}, {"Fx_Conversion", 1}, {"Estado", 1}});
        return id;
    }
    void trabajo(const QString& id, const QString& descripcion, int minutos, int personas, int por_metros, int materiales) {
        alta<ope_trabajos>({{"Id_Trabajo", id}, {"Desc_Larga", descripcion + " " + k}, {"Desc_Corta", "AAA"},
                            {"Num_Horas_Estimadas", minutos}, {"Num_Personas_Estimadas", personas},
                            {"Calc_x_Metraje", por_metros}, {"Requiere_material", materiales}, {"Presupuesto", 1},
                            {"Estado", 1}});
    }
    struct LineaPlantilla {
        const char* tipo;
        QString item;
        const char* cantidad;
    };
    // Line keys: the key registry's letters and the template's letter with the line's number.
    void plantilla_con(const QString& id, const char* letra, const std::vector<LineaPlantilla>& l) {
        alta<psp_plantilla_cab>({{"Id_Plantilla", id}, {"Desc_Plantilla", "AAA PLANTILLA " + id}, {"Estado", 1}});
        int n = 0;
        for (const auto& x : l)
            alta<psp_plantilla_det>({{"Id_Registro", k + letra + QString::number(++n)}, {"Id_Plantilla", id}, {"Tipo_Item", x.tipo},
                                     {"Id_Item", x.item}, {"Cantd", d(x.cantidad)},
                                     {"Id_UndMed", QString(x.tipo) == "T" ? QString("XXX") : unidad},
                                     {"TipoUM", QString(x.tipo) == "T" ? "X" : "P"}});
    }
    void solicitud(const QString& id, const QString& sucursal, const char* estado) {
        alta<psp_solicitudes>({{"Id_Solicitud", id}, {"Fec_Presenta", QDate(2026, 12, 1)}, {"Id_TipoSol", tipo},
                               {"Id_Sucursal", sucursal}, {"Sin_Predio", 1}, {"Id_Per_Solicita", persona},
                               {"Id_TServ", servicio}, {"Estado", estado}});
    }
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
    std::unique_ptr<frm_presupuesto> nuevo() {
        auto w = prueba_ui::crear<frm_presupuesto>("frm_presupuesto");
        if (w) w->CmbTarifario->setCurrentIndex(-1);
        return w;
    }
    void aplicar(frm_presupuesto* w, const QString& p) {
        elegir_al_abrir(p);
        w->agregar_plantilla();
    }
    // The header's six stored totals and the sums of its stored lines.
    QString guardado(const QString& clave) {
        const Cursor c = filas("SELECT Afecto, Inafecto, Exonerado, Gratuito, Impuesto, Total_Final FROM psp_presupuesto_cab "
                               "WHERE Id_Presupuesto = ?", {clave});
        QStringList r;
        for (const char* n : {"Afecto", "Inafecto", "Exonerado", "Gratuito", "Impuesto", "Total_Final"})
            r << c.valor(0, n).numero().redondeado(2).con_escala(2).texto();
        return r.join('|');
    }
    QString suma_lineas(const QString& clave) {
        const Cursor c = filas("SELECT SUM(Afecto) AS A, SUM(Inafecto) AS I, SUM(Exonerado) AS E, SUM(Gratuito) AS G, "
                               "SUM(Impuesto) AS M, SUM(Total_linea) AS T FROM psp_presupuesto_det WHERE Id_Presupuesto = ?",
                               {clave});
        QStringList r;
        for (const char* n : {"A", "I", "E", "G", "M", "T"}) r << c.valor(0, n).numero().redondeado(2).con_escala(2).texto();
        return r.join('|');
    }
};

// The checks in their order, then a template applied twice: its lines,
// persons, minutes and totals twice over, never merged; the save registers
// the budget in "R" with every line under a key of its own.
TEST_F(Presupuestos, DosVecesLaPlantillaYLaGrabacion) {
    auto w = nuevo();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Generación de Nuevo Presupuesto"));
    EXPECT_EQ(w->TxtFecEmision->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(w->TxtFecVcmto->text(), QDate::currentDate().addDays(30).toString("dd/MM/yyyy"));
    EXPECT_FALSE(w->ChkSolicitud->isEnabled()) << "a priority comes first";
    EXPECT_FALSE(w->CntPredio->isEnabled());
    EXPECT_EQ(w->lineas->filas(), 0);

    EXPECT_FALSE(w->agregar_plantilla());
    EXPECT_EQ(mostrados(), QStringList({"Debe de seleccionar un tarifario vigente"}));
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[&] { w->CmbPrioridad->poner_valor("M"); }, "Seleccione prioridad"},
        {[&] { w->CmbTarifario->poner_valor(tarifa); }, "Seleccion tarifario"},
        {[&] {
             w->ChkSolicitud->click();
             w->TxtIdSolicitud->setText(numero);
             w->solicitud_ingresada();
         },
         "Seleccione persona"},
        {[&] { aplicar(w.get(), plantilla); }, "Agregues items al presupuesto"},
    };
    for (const auto& [llenar, mensaje] : pasos) {
        EXPECT_FALSE(w->registrar());
        EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8(mensaje)}));
        llenar();
    }
    EXPECT_EQ(w->TxtIdSolicitud->text(), seis) << "the typed key is padded to ten";
    EXPECT_EQ(w->CntPersona->valor_campo().t(), persona);
    ASSERT_EQ(w->lineas->filas(), 4);
    // The material line before any work, the work's labour and its material, the metres work at 0 metres.
    struct Esperada {
        const char* descripcion;
        QString trabajo, material;
        const char* precio, *total;
    } esperadas[] = {
        {"AAA MATERIAL DE PLANTILLA", "XXXXXXXXXX", con_precio, "8.80", "17.60"},
        {"MANO DE OBRA: AAA INSTALACION", obra, "000000", "36.00", "108.00"},
        {"AAA MATERIAL DE TRABAJO", obra, en_obra, "13.75", "41.25"},
        {"MANO DE OBRA: AAA TENDIDO POR METRO", metraje, "000000", "36.00", "0.00"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->lineas->valor(i, "Descripcion").t(), QString(esperadas[i].descripcion) + " " + k);
        EXPECT_EQ(w->lineas->valor(i, "Id_Trabajo").t(), esperadas[i].trabajo);
        EXPECT_EQ(w->lineas->valor(i, "Id_Material").t(), esperadas[i].material);
        EXPECT_EQ(w->lineas->valor(i, "Precio_Unit").numero(), d(esperadas[i].precio));
        EXPECT_EQ(w->lineas->valor(i, "Total_Linea").numero(), d(esperadas[i].total));
        EXPECT_EQ(w->lineas->clave(i), "0000000000");
        EXPECT_EQ(w->lineas->valor(i, "Id_Plantilla").t(), plantilla);
    }
    EXPECT_EQ(w->lineas->fila_actual(), 0);
    EXPECT_EQ(w->TxtCantidad->text(), "2.00");
    EXPECT_EQ(w->TxtPrecioUnit->text(), "8.80");
    EXPECT_EQ(w->TxtPersonal->text(), "3");
    EXPECT_EQ(w->TxtHoras->text(), "02:00");
    EXPECT_EQ(w->TxtTotal->text(), "166.85");

    // Again, at 10 metres: new lines of their own, the estimates added again.
    w->TxtMetros->setText("10.00");
    aplicar(w.get(), plantilla);
    ASSERT_EQ(w->lineas->filas(), 8);
    EXPECT_EQ(w->lineas->valor(7, "Total_Linea").numero(), d("180.00")) << "30 / 60 x 1.2 x 30 minutes x 1 x 10 metres";
    EXPECT_EQ(w->TxtPersonal->text(), "6");
    EXPECT_EQ(w->TxtHoras->text(), "04:00");
    EXPECT_EQ(w->TxtTotal->text(), "513.70");
    EXPECT_EQ(w->TxtImpuesto->text(), "60.40") << "the labour lines' tax: 16.47 twice and 27.46 at 10 metres";

    ASSERT_TRUE(w->registrar()) << mostrados().join('|').toStdString();
    const QString clave = w->retorno.toString();
    ASSERT_EQ(clave.size(), 10);
    EXPECT_EQ(mostrados(), QStringList({"Se registro el presupuesto: " + clave}));
    const Cursor c = filas("SELECT * FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?", {clave});
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.texto(0, "Estado"), "R");
    EXPECT_EQ(c.texto(0, "Id_Solictud").trimmed(), seis);
    EXPECT_EQ(c.valor(0, "Vinc_con_Solicitud").entero(), 1);
    EXPECT_EQ(c.texto(0, "Id_TipoServicio").trimmed(), servicio);
    EXPECT_EQ(c.texto(0, "Id_Tarifario").trimmed(), tarifa);
    EXPECT_EQ(c.texto(0, "Id_UserCrea").trimmed(), app().oUser->Id_User().t());
    EXPECT_EQ(c.valor(0, "Estimado_personal").entero(), 6);
    EXPECT_EQ(c.valor(0, "Estimado_Tiempo").entero(), 240);
    EXPECT_EQ(c.valor(0, "Total_Final").numero(), d("513.70"));
    EXPECT_EQ(guardado(clave), suma_lineas(clave));
    EXPECT_EQ(filas("SELECT Id_Registro FROM psp_presupuesto_det WHERE Id_Presupuesto = ?", {clave}).filas(), 8);
}

// An existing budget: its header fixed, a removal at once (the stored
// header follows, the estimates stay), a new save that keeps the saved
// lines' keys; approved meanwhile, its removal is refused; once processed,
// it is shown for viewing only.
TEST_F(Presupuestos, ExistenteQuitaGrabaYSeVisualiza) {
    prueba_ui::usuario_de_prueba(true);
    auto w = nuevo();
    ASSERT_TRUE(w);
    w->CmbPrioridad->poner_valor("A");
    w->CmbTarifario->poner_valor(tarifa);
    w->CntPersona->poner_campo(persona);
    aplicar(w.get(), plantilla);
    ASSERT_TRUE(w->registrar());
    const QString clave = w->retorno.toString();

    auto e = prueba_ui::crear<frm_presupuesto>("frm_presupuesto", {clave});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), "Presupuesto");
    EXPECT_EQ(e->TxtIdPresupuesto->text(), clave);
    EXPECT_EQ(e->CmbPrioridad->valor(), "A");
    for (QWidget* fijo : std::initializer_list<QWidget*>{e->CntPersona, e->CmbTarifario, e->TxtFecEmision, e->TxtMetros,
                                                         e->ChkSolicitud, e->TxtIdSolicitud, e->ChkPredio, e->CntPredio})
        EXPECT_FALSE(fijo->isEnabled()) << fijo->objectName().toStdString();
    EXPECT_TRUE(e->btngrabar->isEnabled());
    EXPECT_EQ(e->TxtPersonal->text(), "3");
    EXPECT_EQ(e->TxtHoras->text(), "02:00");
    ASSERT_EQ(e->lineas->filas(), 4);
    EXPECT_EQ(e->lineas->valor(1, "Descripcion").t(), "MANO DE OBRA: AAA INSTALACION " + k);
    EXPECT_EQ(e->lineas->valor(1, "UndMed").t(), "NO REQUIERE");
    EXPECT_EQ(e->TxtTotal->text(), "166.85");
    QStringList claves;
    for (int i = 0; i < 4; ++i) claves << e->lineas->clave(i);

    // Removed at once: the stored header equals its lines before any save.
    e->lineas->grilla()->selectRow(1);
    g_.guion.respuestas_mensaje = {"S"};
    e->eliminar_linea();
    EXPECT_EQ(g_.guion.mostrados.back().texto, "Seguro de Eliminar: MANO DE OBRA: AAA INSTALACION " + k + "?");
    ASSERT_EQ(e->lineas->filas(), 3);
    EXPECT_EQ(e->TxtTotal->text(), "58.85");
    EXPECT_EQ(e->TxtPersonal->text(), "3") << "a removal does not lower the estimates";
    EXPECT_EQ(guardado(clave), suma_lineas(clave));
    EXPECT_EQ(guardado(clave), "58.85|0.00|0.00|0.00|0.00|58.85");

    aplicar(e.get(), plantilla);
    ASSERT_EQ(e->lineas->filas(), 7);
    mostrados();
    ASSERT_TRUE(e->registrar()) << mostrados().join('|').toStdString();
    EXPECT_EQ(e->retorno.toString(), clave);
    const Cursor l = filas("SELECT Id_Registro FROM psp_presupuesto_det WHERE Id_Presupuesto = ? ORDER BY Id_Registro", {clave});
    ASSERT_EQ(l.filas(), 7);
    EXPECT_EQ(l.texto(0, "Id_Registro"), claves[0]);
    EXPECT_EQ(l.texto(1, "Id_Registro"), claves[2]);
    EXPECT_EQ(l.texto(2, "Id_Registro"), claves[3]);
    EXPECT_EQ(filas("SELECT Estimado_personal FROM psp_presupuesto_cab WHERE Id_Presupuesto = ?", {clave})
                  .valor(0, "Estimado_personal").entero(), 6);
    // Each save closed the window with its audit entry: created, then modified.
    EXPECT_EQ(filas("SELECT GROUP_CONCAT(Id_Accion ORDER BY Id_Accion) AS A FROM seg_bitacora "
                    "WHERE Id_Tabla = 'PSP06' AND Id_RegAfecto = ?", {clave}).texto(0, "A"),
              "0001,0002");

    // Approved from another workstation while the window is open: the removal is refused, the line stays.
    auto a = prueba_ui::crear<frm_presupuesto>("frm_presupuesto", {clave});
    ASSERT_TRUE(a);
    ASSERT_GT(prueba::Sql().ejecuta_sql("UPDATE psp_presupuesto_cab SET Estado = 'A' WHERE Id_Presupuesto = ?", {clave}), 0);
    a->lineas->grilla()->selectRow(0);
    g_.guion.respuestas_mensaje = {"S"};
    mostrados();
    a->eliminar_linea();
    EXPECT_EQ(a->lineas->filas(), 7);
    EXPECT_TRUE(mostrados().join('|').contains("estado registrado"));
    EXPECT_EQ(filas("SELECT Id_Registro FROM psp_presupuesto_det WHERE Id_Presupuesto = ?", {clave}).filas(), 7);

    auto v = prueba_ui::crear<frm_presupuesto>("frm_presupuesto", {clave});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Presupuesto *** Visualización ***"));
    EXPECT_FALSE(v->btngrabar->isEnabled());
    EXPECT_FALSE(v->btneliminar->isEnabled());
    EXPECT_TRUE(v->btnagregar->isEnabled());
    v->lineas->grilla()->selectRow(0);
    v->eliminar_linea();
    EXPECT_EQ(v->lineas->filas(), 7);
    EXPECT_TRUE(mostrados().isEmpty()) << "no question";

    // The remove button on an empty list does nothing.
    auto n = nuevo();
    ASSERT_TRUE(n);
    n->eliminar_linea();
    EXPECT_TRUE(mostrados().isEmpty());
}

// A request typed by key: unknown, not in "06", or another branch's in "06";
// the chooser needs a state and a branch, and lists the branch's own.
TEST_F(Presupuestos, SolicitudPorClaveYSelector) {
    auto w = nuevo();
    ASSERT_TRUE(w);
    w->CmbPrioridad->poner_valor("B");
    w->ChkSolicitud->click();
    ASSERT_TRUE(w->ChkSolicitud->isChecked());
    EXPECT_TRUE(w->TxtIdSolicitud->isEnabled());
    EXPECT_FALSE(w->CntPersona->isEnabled());
    EXPECT_FALSE(w->ChkPredio->isEnabled());
    struct Caso {
        QString clave;
        const char* mensaje;
    } casos[] = {
        {k + "NO", "Solicitud no registrada"},
        {registrada, "Esta solicitud no tiene el estado para generera presupeusto"},
        {ajena, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave.toStdString());
        w->TxtIdSolicitud->setText(c.clave);
        w->solicitud_ingresada();
        EXPECT_EQ(mostrados(), c.mensaje ? QStringList({QString::fromUtf8(c.mensaje)}) : QStringList());
        EXPECT_EQ(w->TxtIdSolicitud->text(), c.mensaje ? QString() : c.clave);
        EXPECT_EQ(w->CntPersona->valor_campo().t(), c.mensaje ? QString() : persona);
    }
    EXPECT_EQ(w->TxtTipoSolicitud->text(), "CONEXION PRESUPUESTO " + k);

    for (const QVariantList& sin : {QVariantList{}, QVariantList{QString("06")}, QVariantList{QString(), QString("S01")}})
        EXPECT_FALSE(prueba_ui::crear<frm_seleccionar_solicitud>("frm_seleccionar_solicitud", sin));
    auto s = prueba_ui::crear<frm_seleccionar_solicitud>("frm_seleccionar_solicitud", {QString("06"), QString("S01")});
    ASSERT_TRUE(s);
    QStringList listadas;
    for (int i = 0; i < s->grilla->cursor().filas(); ++i) listadas << s->grilla->cursor().texto(i, "Id_Solicitud").trimmed();
    EXPECT_TRUE(listadas.contains(seis));
    EXPECT_FALSE(listadas.contains(ajena));
    EXPECT_FALSE(listadas.contains(registrada));

    // The search opens the chooser of "06" at the current branch; without a branch, none opens.
    prueba_ui::cuando_abra([this](QWidget* v) {
        auto* c = static_cast<frm_seleccionar_solicitud*>(v);
        for (int i = 0; i < c->grilla->cursor().filas(); ++i)
            if (c->grilla->cursor().texto(i, "Id_Solicitud").trimmed() == seis) c->grilla->selectRow(i);
        c->elegir();
    });
    w->buscar_solicitud();
    EXPECT_EQ(w->TxtIdSolicitud->text(), seis);
    app().oSuc.reset();
    prueba_ui::Vigia vigia;
    w->buscar_solicitud();
    EXPECT_TRUE(vigia.mostradas.empty());
    EXPECT_TRUE(w->TxtIdSolicitud->text().isEmpty());
}

// A price missing adds nothing; a value too wide refuses the save.
TEST_F(Presupuestos, PreciosQueFaltanYValoresDemasiadoAnchos) {
    auto w = nuevo();
    ASSERT_TRUE(w);
    w->CmbPrioridad->poner_valor("M");
    w->CmbTarifario->poner_valor(tarifa);
    w->CntPersona->poner_campo(persona);

    app().oSet->poner("PSP01", sin_precio);
    aplicar(w.get(), plantilla);
    EXPECT_EQ(mostrados(), QStringList({"No existe precio vigente para la mano de obra"}));
    aplicar(w.get(), sin_material);
    EXPECT_EQ(mostrados(), QStringList({"El material " + suelto + " no tiene precio registrado"}));
    EXPECT_EQ(w->lineas->filas(), 0);
    EXPECT_EQ(w->TxtPersonal->text(), "0");

    // 30 / 60 x 1.2 x 30 minutes x 9,999,999.99 metres: an amount of ten million or more.
    app().oSet->poner("PSP01", concepto);
    w->TxtMetros->setText("9999999.99");
    aplicar(w.get(), plantilla);
    ASSERT_EQ(w->lineas->filas(), 4);
    mostrados();
    EXPECT_FALSE(w->registrar());
    EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("El presupuesto tiene valores que exceden el tamaño permitido")}));
    EXPECT_EQ(filas("SELECT Id_Presupuesto FROM psp_presupuesto_cab WHERE Id_Persona = ?", {persona}).filas(), 0);
}

}  // namespace
