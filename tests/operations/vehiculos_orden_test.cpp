// The vehicles of a work order: the vehicle dialog's plate rules (length,
// unknown plate, another branch's vehicle, upper case), its buttons and its
// answer; the order's window that adds a line at a time, refuses a vehicle or
// an operator twice (also when another workstation added it meanwhile) and
// removes a line after its question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "datos/operations/datos_operaciones.h"
#include "operations/frm_vehiculos_x_orden.h"
#include "security/frm_lista_areacargopersn.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using prueba::alta;

// The text as the operator types it, key by key.
void teclear(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsada);
    }
}

// A login branch of its own with two vehicles and two drivers, a vehicle of
// another branch, and an order of the branch.
class VehiculosOrden : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        VentanaConUsuario::SetUp();
        if (HasFatalFailure()) return;
        sucursal_ = prueba::clave_unica("V", 3);
        auto s = std::make_shared<Entidades::gen_sucursal>();
        s->Id_Sucursal() = sucursal_;
        s->Desc_Larga() = "SUCURSAL DE VEHICULOS";
        app().oSuc = s;
        modelo_ = prueba::clave_unica("Q", 10);
        alta<Entidades::cat_tcomun>({{"Id_Registro", modelo_}, {"Id_Tabla", "VEH05"}, {"Codigo", "9999"},
                                     {"Desc_Larga", "MODELO DE PRUEBA"}, {"Estado", 1}});
        for (int i = 0; i < 2; ++i) {
            vehiculos_ << vehiculo(sucursal_, "VEHICULO " + QString::number(i + 1));
            conductores_ << conductor(i == 0 ? "ROJAS" : "VEGA");
        }
        ajeno_ = vehiculo(prueba::clave_unica("W", 3), "VEHICULO AJENO");
        orden_ = prueba::clave_unica("O", 10);
        alta<Entidades::ope_ordentrabajo>({{"Id_Orden", orden_}, {"Origen_Orden", "MNT"}, {"Suc_Atencion", sucursal_},
                                           {"Fec_Registro", QDate::currentDate()}, {"Estado", "R"}});
    }
    void TearDown() override { app().oSuc.reset(); }

    struct Vehiculo {
        QString id, placa;
    };
    Vehiculo vehiculo(const QString& sucursal, const QString& descripcion) {
        Vehiculo v{prueba::clave_unica("V", 10), prueba::clave_unica("", 6)};
        alta<Entidades::veh_vehiculos>({{"Id_Vehiculo", v.id}, {"Placa", v.placa}, {"Sin_Placa", 0},
                                        {"Id_TipoMod", modelo_}, {"Descripcion", descripcion},
                                        {"Id_SucAsigna", sucursal}, {"Estado", 1}});
        return v;
    }
    // A member of the staff with an active contract at the branch in the drivers' position.
    QString conductor(const QString& apellido) {
        const QString p = prueba::clave_unica("P", 10);
        alta<Entidades::rhs_personal>({{"Id_Personal", p}, {"ApePat", apellido}, {"ApeMat", "DIAZ"}, {"Nombres", "ANA"}});
        alta<Entidades::rhs_contratos>({{"Id_Contrato", prueba::clave_unica("C", 10)}, {"Id_Personal", p},
                                        {"Id_SucAsigna", sucursal_},
                                        {"Id_Cargo", app().oSet->valor("RHS01").t().trimmed()}, {"Estado", 1}});
        return p;
    }
    // The vehicle dialog answers this plate and driver (or is closed).
    void responder(const QString& placa, const QString& operador) {
        prueba_ui::cuando_abra([=](QWidget* d) {
            auto* c = static_cast<frm_carga_vehic*>(d);
            c->TxtPlaca->setFocus();
            teclear(c->TxtPlaca, placa.toLower());
            c->placa_dejada();
            elegir_operador(operador);
            c->buscar_operador();
            c->btngrabar->click();
        });
    }
    // The staff picker that the next search opens chooses this person.
    static void elegir_operador(const QString& persona) {
        prueba_ui::cuando_abra([=](QWidget* d) {
            auto* s = static_cast<frm_selepersonal_x_cargo*>(d);
            s->lista->poner_valor(persona);
            s->elegir();
        });
    }
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }

    QString sucursal_, modelo_, orden_;
    QList<Vehiculo> vehiculos_;
    Vehiculo ajeno_;
    QStringList conductores_;
};

TEST_F(VehiculosOrden, LaPlacaSeRevisaAlDejarla) {
    auto w = prueba_ui::crear<frm_carga_vehic>("frm_carga_vehic");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Cargar Vehiculo");
    EXPECT_EQ(w->retorno.toString(), "X");
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    struct Caso {
        QString escrito;
        const char* mensaje;  // null: none
        bool cargado;
    };
    const Caso casos[] = {
        {"", nullptr, false},
        {vehiculos_[0].placa.left(5), nullptr, false},
        {vehiculos_[0].placa + "Z", nullptr, false},
        {prueba::clave_unica("", 6), "La placa ingresada no esta registrada", false},
        {ajeno_.placa, "El vehiculo ingresado no es asignado a esta sucursal", false},
        {vehiculos_[0].placa.toLower(), nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        w->TxtPlaca->clear();
        w->TxtPlaca->setFocus();
        teclear(w->TxtPlaca, c.escrito);
        EXPECT_EQ(w->TxtPlaca->text(), c.escrito.toUpper());
        w->TxtPlaca->clearFocus();  // the box is left
        EXPECT_EQ(mostrados(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
        const bool queda = !c.escrito.isEmpty() && !c.cargado;
        EXPECT_EQ(w->TxtPlaca->hasFocus(), queda) << "a refused plate keeps the cursor";
        EXPECT_EQ(w->TxtDescripcion->text(), c.cargado ? "VEHICULO 1" : "");
        EXPECT_EQ(w->TxtTipoModelo->text(), c.cargado ? "MODELO DE PRUEBA" : "");
    }
}

// The search needs a plate; "Registrar" a plate and an operator; the answer
// is the vehicle and the person, and closing otherwise answers "X".
TEST_F(VehiculosOrden, RegistrarDevuelveElVehiculoYSuOperador) {
    auto w = prueba_ui::crear<frm_carga_vehic>("frm_carga_vehic");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->BtnBuscar->isEnabled());
    EXPECT_FALSE(w->btngrabar->isEnabled());
    w->TxtPlaca->insert(vehiculos_[1].placa);
    w->placa_dejada();
    EXPECT_TRUE(w->BtnBuscar->isEnabled());
    EXPECT_FALSE(w->btngrabar->isEnabled()) << "no operator yet";
    prueba_ui::cuando_abra([](QWidget* d) { static_cast<controles_base::frm_base*>(d)->cerrar(); });
    w->buscar_operador();
    EXPECT_EQ(w->TxtOperador->text(), "");
    elegir_operador(conductores_[1]);
    w->buscar_operador();
    EXPECT_EQ(w->TxtOperador->text(), "ANA VEGA DIAZ");
    ASSERT_TRUE(w->btngrabar->isEnabled());
    w->btngrabar->click();
    EXPECT_EQ(w->retorno.toString(), vehiculos_[1].id + "|" + conductores_[1]);
    EXPECT_TRUE(mostrados().isEmpty()) << "no notice of its own";
    EXPECT_EQ(prueba::Sql().ejecuta_sql_cursor("Select Count(*) As N From ope_ordentrabajo_vehiculo Where Id_Vehiculo = ?",
                                                {vehiculos_[1].id}).valor(0, "N").entero(), 0)
        << "the dialog writes nothing";

    auto c = prueba_ui::crear<frm_carga_vehic>("frm_carga_vehic");
    ASSERT_TRUE(c);
    c->TxtPlaca->insert(vehiculos_[1].placa);
    c->placa_dejada();
    c->TxtPlaca->clear();
    EXPECT_FALSE(c->BtnBuscar->isEnabled());
    c->cerrar();
    EXPECT_EQ(c->retorno.toString(), "X");
}

TEST_F(VehiculosOrden, LineasDeLaOrdenUnaAUnaSinRepetir) {
    EXPECT_FALSE(prueba_ui::crear<frm_vehiculos_x_orden>("frm_vehiculos_x_orden")) << "no order, no window";
    auto w = prueba_ui::crear<frm_vehiculos_x_orden>("frm_vehiculos_x_orden", {orden_});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Vehiculos en Orden de Trabajo");
    EXPECT_EQ(w->TxtIdOrden->text(), orden_);
    EXPECT_EQ(w->lineas->filas(), 0);
    w->quitar_vehiculo();  // no line: nothing is asked
    EXPECT_TRUE(mostrados().isEmpty());

    responder(vehiculos_[0].placa, conductores_[0]);
    w->agregar_vehiculo();
    ASSERT_EQ(w->lineas->filas(), 1);
    EXPECT_TRUE(mostrados().isEmpty()) << "a stored line says nothing";
    EXPECT_EQ(w->lineas->valor(0, "Placa").t(), vehiculos_[0].placa);
    EXPECT_EQ(w->lineas->valor(0, "Chofer").t(), "ROJAS DIAZ ANA");
    const QString primera = w->lineas->clave(0);
    EXPECT_EQ(primera.size(), 10);

    struct Caso {
        const char* nombre;
        int vehiculo, conductor;
        const char* mensaje;
    };
    const Caso repetidos[] = {
        {"el mismo vehiculo", 0, 1, "El vehiculo ya esta asigando en esta orden"},
        {"el mismo operador", 1, 0, "El operario seleccionado ya esta asigando em esta orden"},
    };
    for (const Caso& c : repetidos) {
        SCOPED_TRACE(c.nombre);
        responder(vehiculos_[c.vehiculo].placa, conductores_[c.conductor]);
        w->agregar_vehiculo();
        EXPECT_EQ(mostrados(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(w->lineas->filas(), 1);
    }

    // Another workstation adds the second vehicle: this window's copy does
    // not know it, and the database answers with the same words.
    Entidades::ope_ordentrabajo_vehiculo otra;
    otra.Id_Registro() = prueba::clave_unica("R", 10);
    otra.Id_Orden() = orden_;
    otra.Id_Vehiculo() = vehiculos_[1].id;
    otra.Id_Operador() = conductores_[1];
    ASSERT_GT(prueba::Sql().insertar(otra), 0);
    responder(vehiculos_[1].placa, conductores_[1]);
    w->agregar_vehiculo();
    const QStringList dichos = mostrados();
    ASSERT_EQ(dichos.size(), 1);
    EXPECT_EQ(dichos[0].trimmed(), "El vehiculo ya esta asigando en esta orden");
    EXPECT_EQ(w->lineas->filas(), 2) << "read again after the refusal";

    // Removal: "N" keeps the line, "S" deletes it at once.
    w->lineas->grilla()->selectRow(0);
    g_.guion.respuestas_mensaje = {"N", "S"};
    w->quitar_vehiculo();
    EXPECT_EQ(w->lineas->filas(), 2);
    EXPECT_EQ(mostrados(), QStringList{QString::fromUtf8("¿Seguro de quitar el vehiculo de la Orden de Trabajo Actual")});
    w->quitar_vehiculo();
    EXPECT_EQ(mostrados(), QStringList({QString::fromUtf8("¿Seguro de quitar el vehiculo de la Orden de Trabajo Actual"),
                                        "Vehiculo eliminado de la Orden de Trabajo"}));
    ASSERT_EQ(w->lineas->filas(), 1);
    EXPECT_EQ(w->lineas->clave(0), otra.Id_Registro().t());
    EXPECT_FALSE(Datos::Operaciones().cargar<Entidades::ope_ordentrabajo_vehiculo>(primera).Valido);

    // The freed vehicle goes on the order again, under a new key.
    responder(vehiculos_[0].placa, conductores_[0]);
    w->agregar_vehiculo();
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_EQ(w->lineas->filas(), 2);
}

}  // namespace
