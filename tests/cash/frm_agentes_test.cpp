// Collection agents: the dialog's checks in their order, what a new and an
// edited agent store and audit, the chooser's filter, the user editor that
// shows the chosen agent, and the payment-data dialog's answer.
#include <gtest/gtest.h>

#include "cash/frm_agentes.h"
#include "cash/frm_pago_datos.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/texto.h"
#include "datos/cash/datos_caja.h"
#include "datos/registry/datos_catastro.h"
#include "security/frm_usuarios_datos.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Runs a raw query past the entity classes, so the assertions see what the table holds and not
// what a load makes of it.
Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }

// Inserts an agent with only the fields the chooser needs and returns its fresh key; type,
// document and address stay unset. The insert is checked with EXPECT because ASSERT cannot be used
// in a function that returns a value, so a failed insert is reported but the key still comes back.
QString agente(const QString& razon, const QString& representante, int estado) {
    Entidades::cja_agentes a;
    a.Id_Agente() = prueba::clave_unica("G", 10);
    a.Razon_Social() = razon;
    a.NomApe() = representante;
    a.Ruc() = "20100000001";
    a.Estado() = estado;
    EXPECT_GT(Datos::Caja().agenrec_insertar(a), 0);
    return a.Id_Agente().t();
}

// Seeds what an agent refers to: a business line, an identity document and a place. The first two
// get unique keys, kept in rubro_ and documento_ so that the tests can pick exactly these rows in
// the dialog.
class Agentes : public ::testing::Test {
protected:
    // The server and context checks come first because the inserts that follow need both.
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba(true);
        Entidades::cat_tcomun r;
        r.Id_Registro() = rubro_ = prueba::clave_unica("Q", 10);
        r.Id_Tabla() = "CJA01";
        r.Codigo() = "0001";
        r.Desc_Larga() = "BODEGA " + rubro_;
        r.Desc_Corta() = "BODEGA";
        r.Estado() = 1;
        ASSERT_GT(Datos::Catastro().tcomun_insertar(r), 0);
        Entidades::gen_docident d;
        d.Id_DocIdent() = documento_ = prueba::clave_unica("Q", 10);
        d.Desc_Larga() = "DOCUMENTO DE PRUEBA";
        d.Desc_Corta() = "DP" + documento_.right(4);
        // Eight matches the length of the document numbers the tests use, such as 40125896 and
        // 12345678.
        d.Ancho_Numeracion() = 8;
        d.Pers_Natural() = 1;
        d.Pers_Juridica() = 0;
        d.Estado() = 1;
        prueba_ui::asegurar(d);
        Entidades::gen_ubigeo u;
        // This key is fixed, unlike the two above, so the row may already be there when the setup
        // runs again for the next test.
        u.Id_Ubigeo() = "150101";
        u.Descripcion() = "LIMA";
        u.Tipo() = "DT";
        u.Cobertura() = 1;
        prueba_ui::asegurar(u);
    }
    // The user hangs from the global app() object, so it is dropped here to keep one test's user
    // from reaching the next.
    void TearDown() override { app().oUser.reset(); }

    QString rubro_, documento_;
    // Collects the messages the dialogs show. Tests clear guion.mostrados before a step, so that
    // textos() then holds that step's messages alone.
    mensajes::GuionActivo g_;
};

// Each check stops the save with its message until its field is filled, in
// the order of the form; the last save stores every field, empty optional
// texts as '', and writes the audit entry of a new agent.
TEST_F(Agentes, LosDiezControlesEnOrdenYElAgenteNuevo) {
    auto d = prueba_ui::crear<frm_agente_datos>("frm_agente_datos");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Registro de nuevo agente");
    EXPECT_TRUE(d->ChkActivo->isChecked());
    // A new agent starts active and the box is locked, so it cannot be registered as inactive.
    EXPECT_FALSE(d->ChkActivo->isEnabled());
    const QString razon = "AGENTE PRUEBA " + prueba::clave_unica("Q", 6);
    // Each pair holds the message expected while a field is still empty and the action that fills
    // that field. The order of the rows is therefore part of the test: "Ingrese Ruc" can only
    // appear once the business line is chosen. The actions capture by reference and rely on the
    // dialog and razon outliving the list.
    const std::vector<std::pair<const char*, std::function<void()>>> pasos = {
        {"Seleccione Rubro de Agente", [&] { EXPECT_TRUE(d->CmbRubro->poner_valor(rubro_)); }},
        {"Ingrese Ruc", [&] { d->TxtRuc->setText("20100047218"); }},
        {"Ingrese Razón Social", [&] { d->TxtRazonSocial->setText(razon); }},
        {"Seleccione Documento de Identidad del Represensante", [&] { d->CntDocumento->mostrar(documento_, ""); }},
        {"Ingrese Documento de Indetidad del Representante", [&] { d->CntDocumento->TxtNumero->setText("40125896"); }},
        {"Ingrese Nombres y Apellidos del Representante", [&] { d->TxtNomApe->setText("CARMEN ROJAS"); }},
        {"Ingrese Dirección", [&] { d->EdtDireccion->setPlainText("AV. LOS HEROES 1250"); }},
        {"Selecccione Ubigeo", [&] { d->CntUbigeo->poner_valor("150101"); }},
        {"Ingrese tipo de contato", [&] { d->TxtContrato->setText("CONV-01"); }},
        {"Ingrese fecha de indicio de operaciones", [&] { d->TxtFecInicio->setText("01/03/2024"); }},
    };
    // Saves first and fills afterwards, so every round fails on exactly one field. Comparing the
    // whole message list also proves that the dialog stops at the first missing field instead of
    // reporting several. The tenth fill is proved by the save after the loop.
    for (const auto& [mensaje, llenar] : pasos) {
        g_.guion.mostrados.clear();
        EXPECT_FALSE(d->grabar());
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(mensaje)});
        llenar();
    }
    g_.guion.mostrados.clear();
    ASSERT_TRUE(d->grabar());
    EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8("EL Agente de Recaudación ha sido grabado / actualizado")});
    // The dialog answers with the key given to the new agent, which is the only way to find its
    // row.
    const QString clave = d->retorno.toString();
    ASSERT_EQ(clave.size(), 10);
    const Cursor a = filas("Select * From cja_agentes Where Id_Agente = " + texto::literal(clave));
    ASSERT_EQ(a.filas(), 1);
    EXPECT_EQ(a.texto(0, "Razon_Social"), razon);
    EXPECT_EQ(a.texto(0, "Tipo_Agente"), rubro_);
    EXPECT_EQ(a.texto(0, "Id_DocRep"), documento_);
    EXPECT_EQ(a.texto(0, "IdUbigeo"), "150101");
    EXPECT_EQ(a.valor(0, "Estado").entero(), 1);
    // The comparison is made in SQL because NULL = '' is not true there: one row back means that
    // the three columns hold empty texts and not NULL.
    EXPECT_EQ(filas("Select 1 From cja_agentes Where Id_Agente = " + texto::literal(clave) +
                    " And RefUbica = '' And Longitud = '' And Latitud = ''")
                  .filas(),
              1);
    const Cursor b = filas("Select Id_Accion From seg_bitacora Where Id_Tabla = 'CJA02' And Id_RegAfecto = " + texto::literal(clave));
    ASSERT_EQ(b.filas(), 1);
    EXPECT_EQ(b.texto(0, "Id_Accion"), "0001");
}

// An edit shows the agent, may make it inactive, and is audited as a change.
TEST_F(Agentes, EditarMuestraElAgenteYPuedeDesactivarlo) {
    // Fills every field the dialog demands, so that the later save passes its checks with nothing
    // but the active box changed.
    Entidades::cja_agentes a;
    a.Id_Agente() = prueba::clave_unica("G", 10);
    a.Tipo_Agente() = rubro_;
    a.Ruc() = "20100047218";
    a.Razon_Social() = "AGENTE EDITADO";
    a.Id_DocRep() = documento_;
    a.NumDocRep() = "12345678";
    a.NomApe() = "JUAN PEREZ";
    a.IdUbigeo() = "150101";
    a.Direccion() = "JR. UNO 1";
    a.RefUbica() = "";
    a.Longitud() = "";
    a.Latitud() = "";
    a.NumContrato() = "C-1";
    a.FecInicio_Opera() = QDate(2024, 1, 2);
    a.Estado() = 1;
    // Inserted through the data layer and not the dialog, so the single audit row expected at the
    // end belongs to the edit.
    ASSERT_GT(Datos::Caja().agenrec_insertar(a), 0);
    // Passing a key opens the dialog as an edit; without one it registers a new agent.
    auto d = prueba_ui::crear<frm_agente_datos>("frm_agente_datos", {a.Id_Agente().t()});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Editar registro de agente");
    EXPECT_EQ(d->CntDocumento->CmbDoc->valor(), documento_);
    EXPECT_EQ(d->CntDocumento->TxtNumero->text(), "12345678");
    EXPECT_EQ(d->CntUbigeo->LbUbigeo->text().trimmed(), "LIMA");
    ASSERT_TRUE(d->ChkActivo->isEnabled());
    d->ChkActivo->setChecked(false);
    ASSERT_TRUE(d->grabar());
    const auto guardado = Datos::Caja().cargar<Entidades::cja_agentes>(a.Id_Agente().t());
    EXPECT_EQ(guardado.Estado().entero(), 0);
    // A field the test never touched must survive the save.
    EXPECT_EQ(guardado.NomApe().t(), "JUAN PEREZ");
    const Cursor b = filas("Select Id_Accion From seg_bitacora Where Id_Tabla = 'CJA02' And Id_RegAfecto = " +
                           texto::literal(a.Id_Agente().t()));
    ASSERT_EQ(b.filas(), 1);
    EXPECT_EQ(b.texto(0, "Id_Accion"), "0002");
}

// The filter matches the start of the trimmed business name only, never an
// inactive agent; an empty filter lists every active agent, by name.
TEST(AgentesParaElegir, ElFiltroEsElComienzoDelNombreYSoloActivos) {
    // The cursor is built by hand, so this test needs neither server nor fixture.
    Cursor c;
    for (const char* n : {"Id_Agente", "Razon_Social", "NomApe", "Estado"}) c.columnas().push_back({QString::fromLatin1(n)});
    auto fila = [&](const char* id, const char* razon, const char* nom, int estado) {
        // Cells are positional: their order must follow the column names pushed above.
        c.filas_mut().push_back({Valor(QString(id)), Valor(QString(razon)), Valor(QString(nom)), Valor(qint64(estado))});
    };
    // Blanks around the key and the name check the trimming, and the rows come out of name order
    // to check the sorting.
    fila("0000000003 ", "  EL AGENTE ", "ANA", 1);
    fila("0000000001", "AGENTE SUR", " LUIS ", 1);
    fila("0000000002", "AGENTE NORTE", "EVA", 0);
    fila("0000000004", "AGENCIA CENTRO", "RAUL", 1);
    struct Caso {
        const char* filtro;
        QStringList textos;
    };
    // " AGE " is trimmed to "AGE" and finds AGENCIA CENTRO and AGENTE SUR, but not EL AGENTE,
    // where it is not at the start. "AGENTE" leaves out AGENTE NORTE because that agent is
    // inactive.
    for (const Caso& k : {Caso{"", {"AGENCIA CENTRO - RAUL", "AGENTE SUR - LUIS", "EL AGENTE - ANA"}},
                          Caso{" AGE ", {"AGENCIA CENTRO - RAUL", "AGENTE SUR - LUIS"}},
                          Caso{"AGENTE", {"AGENTE SUR - LUIS"}},
                          Caso{"EL", {"EL AGENTE - ANA"}},
                          Caso{"NORTE", {}}}) {
        const Cursor r = agentes_para_elegir(c, k.filtro);
        QStringList textos;
        for (int i = 0; i < r.filas(); ++i) textos << r.texto(i, "Texto");
        EXPECT_EQ(textos, k.textos) << k.filtro;
    }
    EXPECT_EQ(agentes_para_elegir(c, "EL").texto(0, "Id_Agente"), "0000000003");
}

// The chooser opens on every active agent, filters as typed, and answers the chosen key.
TEST_F(Agentes, ElBuscadorFiltraYDevuelveLaClave) {
    // The mark tells this test's agents from others already in the database.
    const QString marca = prueba::clave_unica("", 5);
    const QString sur = agente("AGENTE SUR " + marca, "LUIS", 1);
    const QString el = agente("EL AGENTE " + marca, "ANA", 1);
    const QString baja = agente("AGENTE BAJA " + marca, "EVA", 0);
    auto b = prueba_ui::crear<frm_busca_agente>("frm_busca_agente");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowTitle(), "Busqueda de Agente Tributario");
    // Asks whether a key is listed by trying to select it, so a successful call also moves the
    // selection.
    auto tiene = [&](const QString& k) { return b->lista->poner_valor(k); };
    EXPECT_TRUE(tiene(sur));
    EXPECT_TRUE(tiene(el));
    EXPECT_FALSE(tiene(baja));
    // The full name with its mark allows an exact count of one.
    b->filtro->setText("AGENTE SUR " + marca);
    b->filtrar();
    EXPECT_EQ(b->lista->count(), 1);
    EXPECT_EQ(b->lista->item(0)->text(), "AGENTE SUR " + marca + " - LUIS");
    // Other stored agents may also begin with "AGE", so only membership is checked here, not the
    // count.
    b->filtro->setText("AGE");
    b->filtrar();
    EXPECT_TRUE(tiene(sur));
    EXPECT_FALSE(tiene(el));
    EXPECT_FALSE(tiene(baja));
    // Selects again, since elegir answers the current row and the checks above have moved it.
    ASSERT_TRUE(b->lista->poner_valor(sur));
    b->elegir();
    EXPECT_EQ(b->retorno.toString(), sur);
}

// A user of type "R" takes the agent chosen in the chooser and shows its business name.
TEST_F(Agentes, ElEditorDeUsuariosMuestraElAgenteElegido) {
    const QString k = agente("AGENTE USUARIO " + prueba::clave_unica("", 5), "ROSA", 1);
    auto u = prueba_ui::crear<frm_usuarios_datos>("frm_usuarios_datos", {QStringLiteral("001")});
    ASSERT_TRUE(u);
    ASSERT_TRUE(u->cmbtipo->poner_valor("R"));
    // The action must be registered before buscar_vinculo opens the chooser. A failed ASSERT
    // inside it leaves only the lambda, not the test.
    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* b = qobject_cast<frm_busca_agente*>(w);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->lista->poner_valor(k));
        b->elegir();
    });
    u->buscar_vinculo();
    EXPECT_EQ(u->txtidpersonal->text(), k);
    EXPECT_EQ(u->txtpersona->text(), Datos::Caja().cargar<Entidades::cja_agentes>(k).Razon_Social().t());
}

// ---------------------------------------------------------------- payment data

class PagoDatos : public prueba_ui::VentanaConUsuario {
protected:
    mensajes::GuionActivo g_;
};

// The means' kind opens the boxes it takes; the answer joins means, amount,
// entity ("XXXX" when none) and operation (twenty "X" when none).
TEST_F(PagoDatos, LaRespuestaSegunElMedio) {
    auto p = prueba_ui::crear<frm_pago_datos>("frm_pago_datos");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->windowTitle(), "Datos del Pago");
    p->registrar();
    EXPECT_EQ(g_.guion.textos(), QStringList{"Seleccione medio de Pago"});
    // "X" is the answer while nothing has been registered.
    EXPECT_EQ(p->retorno.toString(), "X");

    // Setting the value from code is followed by an explicit campo_elegido call, which stands for
    // the user's choice and updates the boxes.
    auto elegir = [&](const char* medio) {
        ASSERT_TRUE(p->CmbMedioPago->poner_valor(medio));
        p->CmbMedioPago->campo_elegido();
    };
    elegir("0001");  // cash
    EXPECT_TRUE(p->TxtMonto->isEnabled());
    EXPECT_FALSE(p->CmbEntidad->isEnabled());
    EXPECT_FALSE(p->TxtOperacion->isEnabled());
    g_.guion.mostrados.clear();
    p->registrar();
    // The amount was left untouched and counts as zero, so cash is refused.
    EXPECT_EQ(g_.guion.textos(), QStringList{"No puede registrar con 0.00 el ingreso"});

    elegir("0002");  // a bank deposit: entity, operation and amount
    EXPECT_TRUE(p->CmbEntidad->isEnabled());
    EXPECT_TRUE(p->TxtOperacion->isEnabled());
    EXPECT_TRUE(p->TxtMonto->isEnabled());
    ASSERT_TRUE(p->CmbEntidad->poner_valor("0002"));
    p->TxtOperacion->setText("778899");
    p->TxtMonto->setText("1250.5");
    // This means takes an operation but no entity, so the operation box is emptied yet stays open.
    elegir("0004");  // a new choice empties what the last one took
    EXPECT_EQ(p->CmbEntidad->valor(), "");
    EXPECT_EQ(p->TxtOperacion->text(), "");
    EXPECT_FALSE(p->CmbEntidad->isEnabled());
    EXPECT_TRUE(p->TxtOperacion->isEnabled());

    elegir("0002");
    ASSERT_TRUE(p->CmbEntidad->poner_valor("0002"));
    p->TxtOperacion->setText("778899");
    p->TxtMonto->setText("1250.5");
    p->registrar();
    // The amount is written with two decimals: 1250.5 becomes 1250.50.
    EXPECT_EQ(p->retorno.toString(), "0002|1250.50|0002|778899");

    auto q = prueba_ui::crear<frm_pago_datos>("frm_pago_datos");
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->CmbMedioPago->poner_valor("0001"));
    q->CmbMedioPago->campo_elegido();
    q->TxtMonto->setText("50");
    q->registrar();
    // Cash leaves entity and operation closed, and the fillers keep the answer at four parts.
    EXPECT_EQ(q->retorno.toString(), "0001|50.00|XXXX|XXXXXXXXXXXXXXXXXXXX");
}

}  // namespace
