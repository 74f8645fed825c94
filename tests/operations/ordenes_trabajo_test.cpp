// Work orders: the type picker and its chooser (a cancelled choice, the
// active types by description), the new-order dialog's checks in order and
// the record it saves, and the order list's buttons.
#include <gtest/gtest.h>

#include <tuple>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/reloj.h"
#include "core/texto.h"
#include "datos/operations/datos_operaciones.h"
#include "operations/frm_orden_trabajo.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using prueba::alta;

// Reads the stored rows through a Sql object made for the call, so a check looks at the table and
// not at what a dialog still holds; the values fill the ? marks in order.
Cursor filas(const QString& sentencia, const std::vector<Valor>& valores = {}) {
    return prueba::Sql().ejecuta_sql_cursor(sentencia, valores);
}

// A login branch of its own, and a user with his staff record, position and area.
class OrdenesTrabajo : public prueba_ui::VentanaConUsuario {
protected:
    // The base set-up goes first because app().oUser is dereferenced below. A fatal failure there
    // only leaves the base method, so it has to be asked for here before going on.
    void SetUp() override {
        VentanaConUsuario::SetUp();
        if (HasFatalFailure()) return;
        // The branch key is made anew for each test, which keeps other orders out of the list: the
        // last test counts on exactly three rows.
        sucursal_ = prueba::clave_unica("O", 3);
        auto s = std::make_shared<Entidades::gen_sucursal>();
        s->Id_Sucursal() = sucursal_;
        s->Desc_Larga() = "SUCURSAL DE ORDENES";
        app().oSuc = s;
        auto& u = *app().oUser;
        // The user name and the three records below feed the "generated by" text of the new-order
        // dialog: full name, then position and area, then user name, each on its own line.
        u.Nombre_User() = "OPERADOR";
        auto p = std::make_shared<Entidades::rhs_personal>();
        p->Nombres() = "LUZ";
        p->ApePat() = "PAZ";
        p->ApeMat() = "RIOS";
        auto c = std::make_shared<Entidades::rhs_cargos>();
        c->Desc_Larga() = "JEFE DE OPERACIONES";
        auto a = std::make_shared<Entidades::rhs_areas>();
        a->Desc_Corta() = "OPERACIONES";
        u.anexos.insert("oPersonal", p);
        u.anexos.insert("oCargo", c);
        u.anexos.insert("oArea", a);
    }
    // The branch hangs on the application context and not on the fixture, so it is taken away here
    // or the next test would find it still set.
    void TearDown() override { app().oSuc.reset(); }

    // Stores an order straight in the table, past the dialog and its checks. Suc_Atencion carries
    // the login branch, which is what makes the order one of this branch's list.
    QString orden(const char* tipo) {
        const QString k = prueba::clave_unica("O", 10);
        alta<Entidades::ope_ordentrabajo>({{"Id_Orden", k}, {"Origen_Orden", tipo}, {"Suc_Atencion", sucursal_},
                                           {"Fec_Registro", QDate::currentDate()}, {"Estado", "R"}});
        return k;
    }
    // The type chooser that opens next picks the type, or is closed.
    static void elegir_tipo(const QString& tipo) {
        // To be called before the click that opens the chooser, since the choice is made while
        // that click is still running. The type is captured by value because the step runs after
        // this method has returned.
        prueba_ui::cuando_abra([=](QWidget* d) {
            auto* s = static_cast<frm_buscar_tipo_ot*>(d);
            // A type the list does not hold closes the chooser too, so a missing type shows up in
            // the test as a cancelled choice and no window stays open.
            if (tipo.isEmpty() || !s->lista->poner_valor(tipo)) s->cerrar();
            else s->elegir();
        });
    }
    // Hands over the messages shown since the last call and empties the record, so each
    // expectation sees the texts of its own step alone.
    QStringList mostrados() {
        const QStringList r = g_.guion.textos();
        g_.guion.mostrados.clear();
        return r;
    }
    QString sucursal_;
};

TEST_F(OrdenesTrabajo, ElegidorMuestraLosTiposActivosPorDescripcion) {
    const QString activo = prueba::clave_libre("ope_tipo_ots", "Z", 8), inactivo = prueba::clave_libre("ope_tipo_ots", "Z", 8);
    prueba::Limpieza l({"Delete From ope_tipo_ots Where Id_Origen In ('" + activo + "','" + inactivo + "')"});
    // Both rows go in by the same insert and both descriptions start with AAA; the state, 1
    // against 0, is what should keep the second one out of the list.
    for (const auto& [clave, descripcion, estado] :
         {std::tuple{activo, "AAA TIPO ACTIVO " + activo, 1}, std::tuple{inactivo, QString("AAA TIPO INACTIVO"), 0}}) {
        Entidades::ope_tipo_ots t;
        t.Id_Origen() = clave;
        t.Descripcion() = descripcion;
        t.Estado() = estado;
        ASSERT_GT(Datos::Operaciones().tipoorden_insertar(t), 0);
    }
    auto s = prueba_ui::crear<frm_buscar_tipo_ot>("frm_buscar_tipo_ot");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "Seleccione Tipo de Orden de Trabajo");
    EXPECT_EQ(s->retorno.toString(), "X") << "closed without a choice";
    QStringList claves;
    // valor() gives the key of the current row, so each row is made current in turn. The order is
    // checked between neighbours from the second row on, and equal descriptions are allowed.
    for (int i = 0; i < s->lista->count(); ++i) {
        s->lista->setCurrentRow(i);
        claves << s->lista->valor();
        if (i > 0) {
            EXPECT_LE(texto::comparar_local(s->lista->item(i - 1)->text(), s->lista->item(i)->text()), 0);
        }
    }
    EXPECT_TRUE(claves.contains(activo));
    // This type is not inserted by the test; it has to be in the table beforehand.
    EXPECT_TRUE(claves.contains("CTR"));
    EXPECT_FALSE(claves.contains(inactivo));
    // The loop has left the last row current, so the wanted type is set again before choosing.
    s->lista->poner_valor(activo);
    s->elegir();
    EXPECT_EQ(s->retorno.toString(), activo);
}

// The picker: empty at creation; a choice shows the description; a
// cancelled one empties a previous choice and leaves "X"; the host's step
// follows each use of the button.
TEST_F(OrdenesTrabajo, PanelDelTipoDeOrden) {
    cntrs_especificos::cnttipoot p;
    // Counts the signal a host would listen to; it is expected once per click, cancelled choice
    // included.
    int pasos = 0;
    QObject::connect(&p, &cntrs_especificos::cnttipoot::tipo_buscado, [&] { ++pasos; });
    EXPECT_EQ(p.Id_Tipo, "");
    EXPECT_TRUE(p.campo_vacio());
    EXPECT_FALSE(p.txtTipoOrden->isHidden());
    EXPECT_TRUE(p.txtTipoOrden->isReadOnly());
    elegir_tipo("CTR");
    p.Btnimg1->click();
    EXPECT_EQ(p.Id_Tipo, "CTR");
    EXPECT_EQ(p.txtTipoOrden->text(), "CORTE DE SERVICIO");
    EXPECT_FALSE(p.campo_vacio());
    elegir_tipo({});
    p.Btnimg1->click();
    // The key is now "X" and no longer the empty text it had at creation. campo_vacio() holds for
    // both, so it is the question to ask, not whether Id_Tipo is empty.
    EXPECT_EQ(p.Id_Tipo, "X");
    EXPECT_EQ(p.txtTipoOrden->text(), "");
    EXPECT_TRUE(p.campo_vacio());
    EXPECT_EQ(pasos, 2);
}

TEST_F(OrdenesTrabajo, NuevaOrdenRevisaEnOrdenYGuardaElMinutoDeGrabacion) {
    const QDate hoy = QDate::currentDate();
    // The clock stands at 10:37:45 for the whole test, so the stored time can be compared with a
    // fixed number.
    reloj::Fijo fijo(QDateTime(hoy, QTime(10, 37, 45)));
    auto w = prueba_ui::crear<frm_orden_trabajo>("frm_orden_trabajo");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Nueva Orden de Trabajo");
    EXPECT_EQ(w->accion, "N");
    EXPECT_TRUE(w->id_tabla.isEmpty()) << "no audit entry";
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_EQ(w->TxtSucursal->text(), "SUCURSAL DE ORDENES");
    EXPECT_EQ(w->TxtFecEmision->text(), hoy.toString("dd/MM/yyyy"));
    EXPECT_EQ(w->EdtGenerado->valor(), "LUZ PAZ RIOS\nJEFE DE OPERACIONES - OPERACIONES\nOPERADOR");
    EXPECT_EQ(w->TxtIdOrden->text(), "");
    w->show();

    // Each refused save must show one message only: the type is asked for first, and the date is
    // looked at once a type is there.
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList{"Seleccione tipo de orden de trabajo"});
    elegir_tipo({});
    w->CntTipoOt->Btnimg1->click();
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList{"Seleccione tipo de orden de trabajo"}) << "a cancelled choice";
    elegir_tipo("MNT");
    w->CntTipoOt->Btnimg1->click();
    EXPECT_EQ(w->focusWidget(), w->EdtAnotacion) << "the type found, the note is next";
    // Tomorrow is the nearest date that counts as future; today is accepted further down.
    w->TxtFecEmision->setText(hoy.addDays(1).toString("dd/MM/yyyy"));
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList{"No puede generar orden de trabajo a futuro"});
    EXPECT_EQ(w->TxtIdOrden->text(), "");

    // The same dialog goes on after its refusals: with the date put right, the next save succeeds
    // and only then is a key shown.
    w->TxtFecEmision->setText(hoy.toString("dd/MM/yyyy"));
    w->EdtAnotacion->poner_valor("FUGA EN LA RED");
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(mostrados(), QStringList{"Orden de Trabajo Grabada / Actualizada"});
    const QString clave = w->retorno.toString();
    EXPECT_EQ(clave.size(), 10);
    EXPECT_EQ(w->TxtIdOrden->text(), clave);
    // The date is cast to text by the server, so it is compared as yyyy-MM-dd.
    const Cursor o = filas("Select *, Cast(Fec_Registro As Char) As F From ope_ordentrabajo Where Id_Orden = ?", {clave});
    ASSERT_EQ(o.filas(), 1);
    EXPECT_EQ(o.texto(0, "Origen_Orden"), "MNT");
    EXPECT_EQ(o.texto(0, "Suc_Atencion"), sucursal_);
    EXPECT_EQ(o.texto(0, "F"), hoy.toString("yyyy-MM-dd"));
    // The time is kept as minutes since midnight: 10 * 60 + 37 = 637, and the 45 seconds are
    // dropped.
    EXPECT_EQ(o.valor(0, "Hora_Registro").entero(), 10 * 60 + 37);
    EXPECT_EQ(o.texto(0, "UserReg"), app().oUser->Id_User().t());
    // A note this short goes whole into Anota01 and leaves Anota02 empty.
    EXPECT_EQ(o.texto(0, "Anota01"), "FUGA EN LA RED");
    EXPECT_EQ(o.texto(0, "Anota02"), "");
    EXPECT_EQ(o.texto(0, "Estado"), "R");

    // An emptied issue date passes both checks and is stored as the empty date.
    auto v = prueba_ui::crear<frm_orden_trabajo>("frm_orden_trabajo");
    ASSERT_TRUE(v);
    elegir_tipo("CTR");
    v->CntTipoOt->Btnimg1->click();
    v->TxtFecEmision->clear();
    ASSERT_TRUE(v->grabar());
    // Drops the success message of this save, which is not looked at here.
    mostrados();
    EXPECT_NE(v->retorno.toString(), clave);
    EXPECT_EQ(filas("Select Cast(Fec_Registro As Char) As F From ope_ordentrabajo Where Id_Orden = ?", {v->retorno.toString()})
                  .texto(0, "F"),
              "1900-01-01");
}

TEST_F(OrdenesTrabajo, ListaDeLaSucursalYSusBotones) {
    auto l = prueba_ui::crear<listado_orden_trabajo>("listado_orden_trabajo");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "Formulario Base");
    QStringList encabezados;
    for (int i = 0; i < l->grilla->model()->columnCount(); ++i)
        encabezados << l->grilla->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, QStringList({"Id. Orden", QString::fromUtf8("Fecha Creación"), QString::fromUtf8("Descripción"),
                                        "Usuario Creador", "Estado Actual"}));
    EXPECT_FALSE(l->btneditar->isVisible());
    {
        // Each block has its own watcher, so the windows noted are those opened by the clicks
        // inside it.
        prueba_ui::Vigia vigia;
        l->BtnVehiculos->click();
        l->BtnTrabajos->click();
        EXPECT_TRUE(vigia.mostradas.empty()) << "an empty list opens nothing";
    }

    const QString mantenimiento = orden("MNT");
    // Reloads the list and stands on the given order. The buttons work on the current row, so the
    // position is asserted before they are clicked.
    l->cargar(mantenimiento);
    ASSERT_EQ(l->clave_actual(), mantenimiento);
    {
        prueba_ui::Vigia vigia;
        // For an order that is not "CTR" this button does nothing and says nothing, while the
        // vehicles button opens its window for the same order.
        l->BtnTrabajos->click();
        EXPECT_TRUE(vigia.mostradas.empty()) << "not a service cut";
        EXPECT_TRUE(mostrados().isEmpty());
        l->BtnVehiculos->click();
        EXPECT_EQ(vigia.mostradas, std::vector<QString>{"frm_vehiculos_x_orden"});
    }
    const QString corte = orden("CTR");
    l->cargar(corte);
    {
        prueba_ui::Vigia vigia;
        l->BtnTrabajos->click();
        EXPECT_EQ(vigia.mostradas, std::vector<QString>{"frm_detalle_orden_corte"}) << "a service cut";
    }

    // Two steps are nested: this one runs when the order dialog opens, and from inside it prepares
    // the answer for the type chooser that the dialog's own button opens.
    prueba_ui::cuando_abra([](QWidget* d) {
        auto* o = static_cast<frm_orden_trabajo*>(d);
        elegir_tipo("INS");
        o->CntTipoOt->Btnimg1->click();
        o->grabar();
    });
    l->btnnuevo->click();
    const QString nueva = l->clave_actual();
    EXPECT_NE(nueva, mantenimiento);
    EXPECT_EQ(filas("Select Origen_Orden From ope_ordentrabajo Where Id_Orden = ? And Suc_Atencion = ?", {nueva, sucursal_})
                  .texto(0, "Origen_Orden"),
              "INS")
        << "the list stands on the order just made";
    // The three rows are the MNT and CTR orders stored directly and the INS order made through the
    // dialog.
    EXPECT_EQ(l->grilla->cursor().filas(), 3);
}

}  // namespace
