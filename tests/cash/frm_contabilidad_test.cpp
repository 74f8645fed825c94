// The chart of accounts and the cost centres: the account dialog's field
// rules and checks, the plan version every saved account takes, the
// cost-centre dialog's checks, and both trees with their orphans, colours,
// expanded states and the selector's choice.
#include <gtest/gtest.h>

#include "cash/frm_ccostos.h"
#include "cash/frm_plactas.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/cash/datos_contabilidad.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/estilo.h"
#include "ui/base/ventanas.h"

namespace {

using controles_base::treew;

Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }

void cuenta(const QString& codigo, const QString& padre, int detalle, const QString& plan = {}) {
    Entidades::ctb_plcta c;
    c.Id_Cuenta() = codigo;
    c.Descripcion() = "CUENTA " + codigo;
    c.Id_CtaPadre() = padre;
    c.Detalle() = detalle;
    c.Id_CCosto() = "";
    c.Documento() = 0;
    c.Id_PlanCab() = plan;
    ASSERT_GT(Datos::Contabilidad().plcta_insertar(c), 0);
}

void ccosto(const QString& codigo, const QString& padre, int movimiento) {
    Entidades::ctb_ccosto c;
    c.Id_CCosto() = codigo;
    c.Descripcion() = "CENTRO " + codigo;
    c.Id_Padre() = padre;
    c.Movimiento() = movimiento;
    c.Estado() = 1;
    ASSERT_GT(Datos::Contabilidad().ccosto_insertar(c), 0);
}

// A top-level code of two characters that no cost centre or account holds yet.
// Each try reads its code off a number no other test process gets, so cases
// running at once never try the same code and a code handed out stays free
// until its case writes it (a free code found by a search raced: two cases
// took it, or another case wrote the one meant to stay missing); a code left
// by an earlier run on this database is passed over. No code begins with "X":
// a dialog that closes with such a key closes with the cancel mark, and its
// save is not audited.
QString libre(bool de_cuenta) {
    const QString letras = QStringLiteral("ZYWVUTSRQP"), segundas = QStringLiteral("0123456789ABCDEFGHJKLMNPQRSTUVWXYZ");
    const int codigos = int(letras.size() * segundas.size());
    for (int i = 0; i < codigos; ++i) {
        const qint32 k = prueba::numero_unico();
        if (k <= 0) return {};
        const int n = int(k % codigos);
        const QString c = QString(letras[n / segundas.size()]) + segundas[n % segundas.size()];
        const bool usado = de_cuenta ? Datos::Contabilidad().cargar<Entidades::ctb_plcta>(c).Valido
                                     : Datos::Contabilidad().cargar<Entidades::ctb_ccosto>(c).Valido;
        if (!usado) return c;
    }
    return {};
}

QString version_activa() {
    const Cursor v = Datos::Contabilidad().cabplcta_listado();
    for (int i = 0; i < v.filas(); ++i)
        if (v.valor(i, "Estado").entero() == 1) return v.texto(i, "Id_VerPlan").trimmed();
    return {};
}

class Contabilidad : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        prueba_ui::VentanaConUsuario::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        prueba_ui::usuario_de_prueba(true);
    }
    mensajes::GuionActivo g_;
};

// "Es Cuenta Titulo" locks the parent and limits the code; a parent that is
// missing or a detail account is refused at the field; a code already used
// is refused at the field and at "Grabar".
TEST_F(Contabilidad, ReglasDeCampoDeLaCuenta) {
    const QString t = libre(true);
    ASSERT_FALSE(t.isEmpty());
    cuenta(t, "", 0);
    cuenta(t + "1", t, 1);
    auto d = prueba_ui::crear<frm_ctacontable>("frm_ctacontable");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Agregar Cuenta Contable");

    d->ChkTitulo->click();
    EXPECT_FALSE(d->TxtPadre->isEnabled());
    EXPECT_FALSE(d->ChkDetalle->isEnabled());
    d->TxtIdCuenta->setText("123");
    EXPECT_EQ(d->TxtIdCuenta->text(), "12");
    d->ChkTitulo->click();
    EXPECT_TRUE(d->TxtPadre->isEnabled());

    struct Caso {
        QString padre;
        const char* mensaje;  // empty: taken, its description shown
    };
    for (const Caso& c : {Caso{t + "1", "La cuenta seleccionada es una cuenta detalle, no puede ser cuenta padre"},
                          Caso{t + "9999", "La cuenta seleccionada no existe"}, Caso{t, ""}}) {
        g_.guion.mostrados.clear();
        d->TxtPadre->setText(c.padre);
        d->revisar_padre();
        if (*c.mensaje) {
            EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(c.mensaje)}) << qPrintable(c.padre);
            EXPECT_EQ(d->TxtPadre->text(), "");
            EXPECT_EQ(d->TxtPadreDesc->text(), "");
        } else {
            EXPECT_TRUE(g_.guion.textos().isEmpty());
            EXPECT_EQ(d->TxtPadreDesc->text(), "CUENTA " + t);
        }
    }

    g_.guion.mostrados.clear();
    d->TxtIdCuenta->setText("1");
    d->revisar_cuenta();
    EXPECT_EQ(g_.guion.textos(), QStringList{"El Id. Cuenta ya esta registrada, no se puede usar"});
    EXPECT_EQ(d->TxtIdCuenta->text(), "");
    d->TxtIdCuenta->setText("1");
    d->TxtDescripcion->setText("REPETIDA");
    g_.guion.mostrados.clear();
    EXPECT_FALSE(d->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"El Id. de cuenta que ingreso ya esta registrado, no es posible utilizarlo"});
}

// "Grabar" stops at each missing piece in order; the cost centre must be of
// movement; the saved account takes the active plan version.
TEST_F(Contabilidad, GrabarUnaCuentaEnOrdenConCentroDeCosto) {
    const QString t = libre(true);
    cuenta(t, "", 0);
    const QString c = libre(false);
    ccosto(c, "", 0);
    ccosto(c + "01", c, 1);
    auto d = prueba_ui::crear<frm_ctacontable>("frm_ctacontable");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->version_plan(), version_activa());
    const std::vector<std::pair<const char*, std::function<void()>>> pasos = {
        {"Debe de seleccionar una cuenta padre", [&] { d->TxtPadre->setText(t); d->revisar_padre(); }},
        {"Debe de ingresar una cuenta", [&] { d->TxtIdCuenta->setText("05"); }},
        {"Ingrese descripción de cuenta", [&] {
             d->TxtDescripcion->setText("CUENTA NUEVA");
             d->ChkDetalle->click();
             d->ChkVinculado->click();
         }},
        {"Seleccione Centro de Costo", [&] {}},
    };
    for (const auto& [mensaje, llenar] : pasos) {
        g_.guion.mostrados.clear();
        EXPECT_FALSE(d->grabar());
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(mensaje)});
        llenar();
    }
    EXPECT_TRUE(d->TxtCCosto->isEnabled());

    g_.guion.mostrados.clear();
    d->TxtCCosto->setText("Q9Q9");
    EXPECT_TRUE(d->revisar_ccosto());
    EXPECT_EQ(d->TxtCCosto->text(), "");
    d->TxtCCosto->setText(c);
    EXPECT_FALSE(d->revisar_ccosto()) << "a cost centre without movements keeps the focus";
    EXPECT_EQ(g_.guion.textos(), QStringList({"Este Id_Centro de Costo no ha sido registrado", QString::fromUtf8("El código ingresado no es movimiento")}));
    d->TxtCCosto->setText(c + "01");
    EXPECT_TRUE(d->revisar_ccosto());
    EXPECT_EQ(d->TxtCCostoDesc->text(), "CENTRO " + c + "01");

    g_.guion.mostrados.clear();
    ASSERT_TRUE(d->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"Cuenta gragabado"});
    EXPECT_EQ(d->retorno.toString(), t + "05");
    const auto g = Datos::Contabilidad().cargar<Entidades::ctb_plcta>(t + "05");
    ASSERT_TRUE(g.Valido);
    EXPECT_EQ(g.Id_CtaPadre().t(), t);
    EXPECT_EQ(g.Detalle().entero(), 1);
    EXPECT_EQ(g.Id_CCosto().t(), c + "01");
    EXPECT_EQ(g.Id_PlanCab().t().trimmed(), version_activa());
    EXPECT_EQ(filas("Select 1 From seg_bitacora Where Id_RegAfecto = " + texto::literal(t + "05")).filas(), 0)
        << "accounts have no audited table code";
}

// An edit keeps code, title state and parent locked, may change the rest,
// and moves the account to the active plan version.
TEST_F(Contabilidad, EditarUnaCuentaLaPasaALaVersionActiva) {
    const QString t = libre(true);
    cuenta(t, "", 0);
    cuenta(t + "7", t, 0, "");
    auto d = prueba_ui::crear<frm_ctacontable>("frm_ctacontable", {t + "7"});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Edición de Cuenta Contable"));
    EXPECT_FALSE(d->ChkTitulo->isChecked());
    EXPECT_EQ(d->TxtPadre->text(), t);
    EXPECT_EQ(d->TxtPadreDesc->text(), "CUENTA " + t);
    EXPECT_EQ(d->TxtIdCuenta->text(), "7");
    for (QWidget* w : {static_cast<QWidget*>(d->ChkTitulo), static_cast<QWidget*>(d->TxtPadre), static_cast<QWidget*>(d->TxtIdCuenta)})
        EXPECT_FALSE(w->isEnabled());
    d->TxtDescripcion->setText("CAMBIADA");
    d->ChkDetalle->click();
    d->ChkDocumento->click();
    ASSERT_TRUE(d->grabar());
    const auto g = Datos::Contabilidad().cargar<Entidades::ctb_plcta>(t + "7");
    EXPECT_EQ(g.Descripcion().t(), "CAMBIADA");
    EXPECT_EQ(g.Id_CtaPadre().t(), t);
    EXPECT_EQ(g.Detalle().entero(), 1);
    EXPECT_EQ(g.Documento().entero(), 1);
    EXPECT_EQ(g.Id_PlanCab().t().trimmed(), version_activa());

    auto titulo = prueba_ui::crear<frm_ctacontable>("frm_ctacontable", {t});
    ASSERT_TRUE(titulo);
    EXPECT_TRUE(titulo->ChkTitulo->isChecked());
    EXPECT_FALSE(titulo->ChkDetalle->isEnabled());
}

// The chart's tree: a node per account under its parent whatever order
// they come in, an orphan at the top, every node expanded; edit without a
// selected node opens nothing.
TEST_F(Contabilidad, ArbolDelPlanContable) {
    const QString t = libre(true);
    cuenta(t + "11", t + "1", 1);
    cuenta(t + "1", t, 0);
    cuenta(t, "", 0);
    cuenta(t + "8", t + "HUERFANA", 1);
    auto a = prueba_ui::crear<frm_plactas>("frm_plactas");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->windowTitle(), "Plan Contable ");
    const auto n = prueba_ui::nodos(a->TrvPlanCuentas);
    EXPECT_EQ(n.at(t), "");
    EXPECT_EQ(n.at(t + "1"), t);
    EXPECT_EQ(n.at(t + "11"), t + "1");
    EXPECT_EQ(n.at(t + "8"), "");
    auto* nodo = a->TrvPlanCuentas->nodo("L" + t + "1");
    ASSERT_TRUE(nodo);
    EXPECT_EQ(nodo->text(0), t + "1 - CUENTA " + t + "1");
    prueba_ui::comprobar_expandidos(a->TrvPlanCuentas);
    EXPECT_TRUE(a->TrvPlanCuentas->isEnabled());
    prueba_ui::Vigia vigia;
    a->TrvPlanCuentas->clearSelection();
    a->editar_seleccionado();
    EXPECT_TRUE(vigia.mostradas.empty());
}

// The edit picture button opens the account dialog on the selected node's
// code; the add button opens it for a new account.
TEST_F(Contabilidad, LosBotonesDelArbolAbrenLaCuenta) {
    const QString t = libre(true);
    cuenta(t, "", 0);
    auto a = prueba_ui::crear<frm_plactas>("frm_plactas");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->btnagregar);
    QStringList vistos;
    auto mirar = [&](QWidget* w) {
        auto* d = qobject_cast<frm_ctacontable*>(w);
        ASSERT_TRUE(d);
        vistos << d->accion + ":" + d->TxtIdCuenta->text();
        d->cerrar();
    };
    a->TrvPlanCuentas->nodo("L" + t)->setSelected(true);
    prueba_ui::cuando_abra(mirar);
    a->btneditar->click();
    prueba_ui::cuando_abra(mirar);
    a->btnagregar->click();
    EXPECT_EQ(vistos, QStringList({"E:" + t, "N:"}));
}

// The cost-centre dialog's checks in order, a child saved under its parent
// and audited under CTB03, and an edit that may change the movement flag.
TEST_F(Contabilidad, ControlesDelCentroDeCosto) {
    const QString p = libre(false);
    ccosto(p, "", 0);
    const QString m = libre(false);
    ccosto(m, "", 1);
    const QString falta = libre(false);
    struct Caso {
        QString codigo;
        const char* descripcion;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"", "X", "Ingrese Id. Registro"}, Caso{p + "01", "", "Ingrese descripción"},
                          Caso{p + "1", "X", "Error del Id. ingreado"}, Caso{p, "X", "El Id ingresado ya esta registrado"},
                          Caso{falta + "01", "X", "No existe el Id. Padre"},
                          Caso{m + "01", "X", "El Id. Padre es de movimiento"}}) {
        auto d = prueba_ui::crear<frm_ccosto_datos>("frm_ccosto_datos");
        ASSERT_TRUE(d);
        d->TxtIdCCosto->setText(c.codigo);
        d->TxtDescripcion->setText(QString::fromLatin1(c.descripcion));
        g_.guion.mostrados.clear();
        EXPECT_FALSE(d->grabar()) << qPrintable(c.codigo);
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(c.mensaje)}) << qPrintable(c.codigo);
    }
    auto d = prueba_ui::crear<frm_ccosto_datos>("frm_ccosto_datos");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Registro de nuevo registro en centro de costos");
    EXPECT_TRUE(d->ChkActivo->isChecked());
    EXPECT_FALSE(d->ChkActivo->isEnabled());
    d->TxtIdCCosto->setText(p + "01");
    d->TxtDescripcion->setText("HIJO");
    d->ChkMovimiento->setChecked(true);
    g_.guion.mostrados.clear();
    ASSERT_TRUE(d->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{"Datos de Centro Costo Grabado / Actualizado"});
    const auto h = Datos::Contabilidad().cargar<Entidades::ctb_ccosto>(p + "01");
    EXPECT_EQ(h.Id_Padre().t(), p);
    EXPECT_EQ(h.Movimiento().entero(), 1);
    EXPECT_EQ(h.Estado().entero(), 1);
    const Cursor b = filas("Select Id_Accion From seg_bitacora Where Id_Tabla = 'CTB03' And Id_RegAfecto = " + texto::literal(p + "01"));
    ASSERT_EQ(b.filas(), 1);
    EXPECT_EQ(b.texto(0, "Id_Accion"), "0001");

    // The parent has a child: an edit may still make it a movement one.
    auto e = prueba_ui::crear<frm_ccosto_datos>("frm_ccosto_datos", {p});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Edición de Centro de Costo"));
    EXPECT_FALSE(e->TxtIdCCosto->isEnabled());
    e->ChkMovimiento->setChecked(true);
    e->ChkActivo->setChecked(false);
    ASSERT_TRUE(e->grabar());
    const auto g = Datos::Contabilidad().cargar<Entidades::ctb_ccosto>(p);
    EXPECT_EQ(g.Movimiento().entero(), 1);
    EXPECT_EQ(g.Estado().entero(), 0);
}

// Both trees: parents before children whatever the order, an orphan at the
// top, movement nodes below the top in blue; the tree window expanded, the
// selector collapsed; only a movement node is answered.
TEST_F(Contabilidad, ArbolesDeCentrosDeCosto) {
    const QString r = libre(false);
    ccosto(r + "0101", r + "01", 1);
    ccosto(r + "01", r, 0);
    ccosto(r, "", 1);
    ccosto(r + "7777", r + "77", 1);  // its parent was never registered
    auto t = prueba_ui::crear<frm_ccostos>("frm_ccostos");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->windowTitle(), "Centro de Costos");
    const auto n = prueba_ui::nodos(t->TrvCCostos);
    EXPECT_EQ(n.at(r), "");
    EXPECT_EQ(n.at(r + "01"), r);
    EXPECT_EQ(n.at(r + "0101"), r + "01");
    EXPECT_EQ(n.at(r + "7777"), "");
    prueba_ui::comprobar_expandidos(t->TrvCCostos);
    const QColor azul(0, 128, 192);
    EXPECT_EQ(t->TrvCCostos->nodo("C" + r + "0101")->foreground(0).color(), azul);
    EXPECT_NE(t->TrvCCostos->nodo("C" + r)->foreground(0).color(), azul) << "top nodes keep the default colour";
    EXPECT_NE(t->TrvCCostos->nodo("C" + r + "01")->foreground(0).color(), azul);
    EXPECT_EQ(estilo::color(estilo::kMovimiento), azul);

    auto s = prueba_ui::crear<frm_ccosto>("frm_ccosto");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QString::fromUtf8("Selección de Centro de Costo"));
    EXPECT_FALSE(s->TrvCCostos->nodo("C" + r)->isExpanded());
    s->elegir(s->TrvCCostos->nodo("C" + r + "01"));
    EXPECT_EQ(s->retorno.toString(), "X");
    s->elegir(s->TrvCCostos->nodo("C" + r + "0101"));
    EXPECT_EQ(s->retorno.toString(), r + "0101");
}

}  // namespace
