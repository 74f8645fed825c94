// Feasibility studies: the verdict dialog's openings, its checks in order,
// the right of the study's kind and the stored document; the processing
// window's lists and its re-evaluation after a verdict; the review window's
// three filters and the card of the chosen study with its document.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/requests/datos_solpsp.h"
#include "reports/datos_archivos.h"
#include "requests/frm_factibilidades_emitidas.h"
#include "requests/frm_procesar_factibilidad.h"
#include "requests/frm_registo_factibilidad.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/escritorio_prueba.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/modelo_cursor.h"

namespace {
using namespace Entidades;
using prueba::alta;
using prueba::Limpieza;
using prueba::primer_valor;
using prueba::valores;

// A branch of the test's own (the lists read only its requests), two request
// types with and without a budget, an applicant, two kinds of verdict
// document and a small PDF; requests and studies made on demand.
class Factibilidades : public prueba_ui::VentanaConUsuario {
protected:
    // Start of the keys of the request types, the applicant, the verdict documents and the
    // requests, so the cleanup can find them all with LIKE k%.
    QString k = prueba::clave_unica("Z", 8);
    // Studies: this prefix, the request's two characters and the kind.
    QString ke = prueba::clave_unica("Y", 6);
    QString sucursal = prueba::clave_unica("Z", 3);
    // The two types differ only in their Presupuesto flag, which decides where a request goes once
    // all its studies are feasible: state 06 with a budget, 10 without. solicitud() uses the first
    // when no type is given.
    QString con_presupuesto = k + "TP", sin_presupuesto = k + "TS", persona = k + "PE";
    QString informe = k + "D1", carta = k + "D2";
    // Optional because its statements need the user's key, known only once the base SetUp has run.
    // It also lets TearDown destroy it at a chosen moment.
    std::optional<Limpieza> limpieza;
    QTemporaryDir dir;
    QString pdf;
    QByteArray bytes;

    void SetUp() override {
        VentanaConUsuario::SetUp();
        const QString usuario = app().oUser->Id_User().t();
        // Rows that point to others go first: files, then studies, then requests, then the types
        // and people they name. Files are matched by ke because their Id_Origen is the study's
        // key, not the request's. The last statement drops every right of the user, so a test
        // starts with just those it grants through otorgar().
        limpieza.emplace(QStringList{
            "DELETE FROM gen_archivos WHERE Tabla_Origen = 'PSP03' AND Id_Origen LIKE '" + ke + "%'",
            "DELETE FROM psp_factibilidades_solictudes WHERE Id_Solicitud LIKE '" + k + "%'",
            "DELETE FROM psp_solicitudes WHERE Id_Solicitud LIKE '" + k + "%'",
            "DELETE FROM psp_tiposolicitud WHERE Id_Tipo LIKE '" + k + "%'",
            "DELETE FROM gen_personas WHERE Id_Persona LIKE '" + k + "%'",
            "DELETE FROM cat_tcomun WHERE Id_Registro LIKE '" + k + "%'",
            "DELETE FROM seg_atributos_usuario_det WHERE Id_Usuario = '" + usuario + "'"});
        // Only an object with its key is made here, with no row inserted for the branch. The
        // requests carry the same key, which ties them to the current branch of the application.
        auto s = std::make_shared<gen_sucursal>();
        s->Id_Sucursal() = sucursal;
        app().oSuc = s;
        tipo(con_presupuesto, 1);
        tipo(sin_presupuesto, 0);
        // The stray blanks around the names are deliberate: the dialog is expected to show "ELSA
        // PAREDES LUNA", trimmed and with the given name first.
        alta<gen_personas>({{"Id_Persona", persona}, {"Tipo_Personeria", "N"}, {"ApePat", " PAREDES "},
                            {"ApeMat", "LUNA"}, {"Nombres", "ELSA  "}, {"Estado", 1}});
        // The description carries k, so a test can pick out its own entry in a combo that may also
        // list other documents of GEN15.
        alta<cat_tcomun>({{"Id_Registro", informe}, {"Id_Tabla", "GEN15"}, {"Codigo", "9001"},
                          {"Desc_Larga", "INFORME " + k}, {"Desc_Corta", "INF"}, {"Estado", 1}});
        alta<cat_tcomun>({{"Id_Registro", carta}, {"Id_Tabla", "GEN15"}, {"Codigo", "9002"},
                          {"Desc_Larga", "CARTA " + k}, {"Desc_Corta", "CARTA"}, {"Estado", 1}});
        // Zero bytes, 0xFF, a quote and a backslash: content that would come back changed if it
        // were cut at a zero, decoded as text or escaped wrongly on its way to the database.
        bytes = QByteArray("%PDF-1.4\n") + QByteArray(3000, '\0') + "\xFF'\\%%EOF\n";
        pdf = dir.filePath("veredicto.pdf");
        // The file is closed when f goes out of scope at the end of SetUp, so its whole content is
        // on disk before a test body reads it.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void TearDown() override {
        // The cleanup is destroyed first, while the branch and the user are still set in the
        // application.
        limpieza.reset();
        app().oSuc.reset();
        app().oUser.reset();
    }

    void tipo(const QString& id, int presupuesto) {
        alta<psp_tiposolicitud>({{"Id_Tipo", id}, {"Desc_Larga", "TIPO " + id}, {"Presupuesto", presupuesto},
                                 {"Fact_tecnica", 1}, {"fact_operativa", 1}, {"Estado", 1}});
    }
    // Inserts the request k + n and returns its key. Give n two characters, different for each
    // request of a test: estudios() builds the study keys from the last two.
    QString solicitud(const QString& n, const QString& estado, const QDate& fecha, const QString& tipo = {}) {
        alta<psp_solicitudes>({{"Id_Solicitud", k + n}, {"Fec_Presenta", fecha},
                               {"Id_TipoSol", tipo.isEmpty() ? con_presupuesto : tipo}, {"Id_Sucursal", sucursal},
                               {"Id_Per_Solicita", persona}, {"Estado", estado}});
        return k + n;
    }
    // The request's studies, one per kind given with its result ("TC1 OP2").
    QStringList estudios(const QString& solicitud, const QString& resultados) {
        QStringList claves;
        for (const QString& e : resultados.split(' ', Qt::SkipEmptyParts)) {
            // For the request k + "DB" and the entry "TC0" the key is ke + "DBTC" and the result
            // 0. The same kind twice for one request would repeat the key.
            const QString clave = ke + solicitud.right(2) + e.left(2);
            const int r = e.mid(2).toInt();
            // Result 0 is a pending study and gets state "1"; 1 (feasible) and 2 (not feasible)
            // are decided and get "02".
            alta<psp_factibilidades_solictudes>({{"Id_Registro", clave}, {"Id_Solicitud", solicitud},
                                                 {"Id_Factibilidad", e.left(2)}, {"Resultado", r},
                                                 {"Fec_Emision", kFechaVacia}, {"Estado", r ? "02" : "1"}});
            claves << clave;
        }
        return claves;
    }
    void otorgar(const char* atributo) {
        alta<seg_atributos_usuario_det>({{"Id_Atributo", atributo}, {"Id_Usuario", app().oUser->Id_User().t()}});
    }
    // Reads the stored state, not what a window shows, so a stale list cannot hide a wrong update.
    QString estado(const QString& id) { return primer_valor("SELECT Estado FROM psp_solicitudes WHERE Id_Solicitud = ?", {id}); }
    int archivos(const QString& estudio) {
        return primer_valor("SELECT COUNT(*) FROM gen_archivos WHERE Tabla_Origen = 'PSP03' AND Id_Origen = ?", {estudio})
            .toInt();
    }
    // Messages pile up over the whole test until mostrados is cleared, so a test that wants just
    // the messages of one step clears it first.
    QStringList textos() const { return g_.guion.textos(); }
    // The dialog's fields filled for a feasible verdict on the chosen PDF.
    void llenar(frm_registo_factibilidad* w, prueba::EscritorioQueAnota& escritorio) {
        // An ASSERT here ends only this helper, not the calling test, which goes on with a
        // half-filled dialog and fails at its own checks.
        ASSERT_TRUE(w->CmbDocumento->poner_valor(informe));
        // The code and the note are typed in lower case on purpose: the stored study is later
        // expected to hold them in capitals.
        w->TxtCodDocumento->setText("inf-015");
        w->OptResultado->poner_valor(1);
        w->EdtAnotacion->setPlainText("red de 110 mm frente al lote");
        // The answer of the file chooser has to be set before the click, because the click asks
        // for the file at once.
        escritorio.elegido = pdf;
        w->BtnArchivo->click();
    }
};

// ---- The verdict dialog

TEST_F(Factibilidades, DialogoNoSeAbreSinClaveNiSobreUnEstudioDecidido) {
    const QString id = solicitud("DA", "03", QDate(2026, 3, 2));
    const QStringList e = estudios(id, "TC1 OP0");
    // With no key, or one made of blanks, the dialog is not created and says nothing; a study
    // already decided is refused with a message.
    EXPECT_FALSE(prueba_ui::crear<frm_registo_factibilidad>("frm_registo_factibilidad"));
    EXPECT_FALSE(prueba_ui::crear<frm_registo_factibilidad>("frm_registo_factibilidad", {QString("  ")}));
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_FALSE(prueba_ui::crear<frm_registo_factibilidad>("frm_registo_factibilidad", {e[0]}));
    EXPECT_EQ(textos(), QStringList({"La factibilidad ya ha sido procesada"}));
    // The pending study of the same request does open, so the refusal above depends on the study
    // and not on the request.
    auto w = prueba_ui::crear<frm_registo_factibilidad>("frm_registo_factibilidad", {e[1]});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro de Factibilidad");
    EXPECT_EQ(QStringList({w->TxtIdSolicitud->text(), w->TxtFecPresenta->text(), w->TxtSolicitante->text(),
                           w->TxtTipoSolic->text(), w->TxtFactibilidad->text()}),
              QStringList({id, "02/03/2026", "ELSA PAREDES LUNA", "TIPO " + con_presupuesto, "OPERATIVA"}));
    // The dialog starts without a verdict, and retorno stays false until a save succeeds, so
    // closing it unsaved reports no change to the caller.
    EXPECT_EQ(w->OptResultado->valor(), 0);
    EXPECT_TRUE(w->TxtFecEmision->text().isEmpty());
    EXPECT_EQ(w->retorno, QVariant(false));
}

TEST_F(Factibilidades, RegistrarRevisaEnOrdenPideElAtributoYGuardaElDocumento) {
    prueba::EscritorioQueAnota escritorio;
    const QString id = solicitud("DB", "02", QDate(2026, 3, 2));
    // The first key is the TC study. The OP one stays pending through the test, which is why the
    // request ends in state 03.
    const QString tc = estudios(id, "TC0 OP0")[0];
    auto w = prueba_ui::crear<frm_registo_factibilidad>("frm_registo_factibilidad", {tc});
    ASSERT_TRUE(w);

    // The chooser: PDF files under its prompt; cancelled, no path.
    w->TxtArchivo->setText("/tmp/antes.pdf");
    // No file has been set in the fake desktop yet, so this click acts as a cancelled chooser and
    // must wipe the path written before.
    w->BtnArchivo->click();
    EXPECT_TRUE(w->TxtArchivo->text().isEmpty());
    EXPECT_EQ(escritorio.elecciones, QStringList({"Seleccione Docuemnto|*.pdf *.PDF"}));

    // Each step fills one more field and the save is tried again. With the try before the first
    // step that makes four tries and four messages, one each: the checks stop at the first
    // failure.
    const std::vector<std::function<void()>> pasos{
        [&] { ASSERT_TRUE(w->CmbDocumento->poner_valor(informe)); },
        [&] { w->TxtCodDocumento->setText("inf-015"); },
        [&] { w->OptResultado->poner_valor(1); },
    };
    EXPECT_FALSE(w->grabar());
    for (const auto& paso : pasos) {
        paso();
        EXPECT_FALSE(w->grabar());
    }
    EXPECT_EQ(textos(), QStringList({"Seleccione el Documento emitido", "Ingrese documento", "Seleccione Resultado",
                                     "Debe de seleccionar un archivo"}));

    // Without the technical study's right: refused after the checks, nothing stored.
    llenar(w.get(), escritorio);
    EXPECT_EQ(w->TxtArchivo->text(), pdf);
    // The right given first is a different one, so the refusal shows that holding some right is
    // not enough: a TC study needs SOL02.
    otorgar("SOL03");
    g_.guion.mostrados.clear();
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(textos(), QStringList({"El usuario no tiene habilitado este atributo",
                                     "No ha validado la factibilidad adecuadamente"}));
    EXPECT_EQ(archivos(tc), 0);
    EXPECT_EQ(estado(id), "02");

    // A file larger than the server takes: told once, before it is read.
    otorgar("SOL02");
    const QString grande = dir.filePath("grande.pdf");
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit, reached by resizing, so the test need not write that much data.
        // The enclosing block closes the file before the dialog looks at it.
        ASSERT_TRUE(f.resize(Datos::Archivos::kTamanoMaximoArchivo + 1));
    }
    w->TxtArchivo->setText(grande);
    g_.guion.mostrados.clear();
    EXPECT_FALSE(w->grabar());
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8(Datos::kArchivoExcedeTamano).arg(63)}));
    EXPECT_EQ(archivos(tc), 0);

    w->TxtArchivo->setText(pdf);
    g_.guion.mostrados.clear();
    // The same dialog, refused several times by now, saves once only the path is corrected: a
    // refusal keeps the other fields as they were. The right was granted while it was open, so it
    // is not fixed at opening.
    ASSERT_TRUE(w->grabar());
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8("RESULTADO DE LA FACTIBILIDAD TÉCNICA REGISTRADO")}));
    EXPECT_EQ(w->retorno, QVariant(true));
    // Loaded again from the database, so the capitals and the user's key are checked as stored and
    // not as typed.
    const auto e = Datos::SolPsp().cargar<psp_factibilidades_solictudes>(tc);
    EXPECT_EQ(QStringList({e.Resultado().t(), e.Anotacion().t(), e.Id_User_Genera().t(), e.Id_Documento().t(),
                           e.CodDocumento().t(), e.Estado().t()}),
              QStringList({"1", "RED DE 110 MM FRENTE AL LOTE", app().oUser->Id_User().t(), informe, "INF-015", "02"}));
    // Registering the verdict leaves the issue date empty.
    EXPECT_TRUE(e.Fec_Emision().fecha().isNull());
    const Cursor f = prueba::Sql().ejecuta_sql_cursor(
        "SELECT Id_Registro, Titulo_Archivo, Id_TipoArc, Archivo FROM gen_archivos WHERE Tabla_Origen = 'PSP03' AND "
        "Id_Origen = ?", {Valor(tc)});
    ASSERT_EQ(f.filas(), 1);
    // The link goes both ways: the study holds the file's key, and the file was found through the
    // study's key in Id_Origen.
    EXPECT_EQ(f.texto(0, "Id_Registro"), e.Id_Archivo().t());
    EXPECT_EQ(f.texto(0, "Titulo_Archivo"), "INFORME " + k + " INF-015");
    EXPECT_EQ(f.texto(0, "Id_TipoArc"), "01");
    EXPECT_EQ(f.valor(0, "Archivo").contenido(), bytes);
    // One verdict moves the request from 02 to 03, and it stays there because its OP study is
    // still pending.
    EXPECT_EQ(estado(id), "03");
}

// ---- The processing window and the re-evaluation after a verdict

TEST_F(Factibilidades, ProcesoListaRegistraYReevalua) {
    prueba::EscritorioQueAnota escritorio;
    otorgar("SOL02");
    const QString a = solicitud("PA", "02", QDate(2026, 3, 20));
    const QString b = solicitud("PB", "03", QDate(2026, 3, 10));
    const QString c = solicitud("PC", "03", QDate(2026, 3, 12));
    const QString d = solicitud("PD", "03", QDate(2026, 3, 8));
    const QString e = solicitud("PE", "03", QDate(2026, 3, 6), sin_presupuesto);
    const QString f = solicitud("PF", "03", QDate(2026, 3, 4));
    // It has the latest date of all, so it would head the list if state 04 were not left out.
    const QString cerrada = solicitud("PG", "04", QDate(2026, 3, 25));
    const QString tc_a = estudios(a, "TC0 LG0")[0];
    // From here each request holds a different mix of results for the pass that follows a verdict.
    // Only the first receives its verdict through the window; the rest must be re-evaluated from
    // what is already stored.
    estudios(b, "TC1 OP2 CM0");
    estudios(c, "TC0 OP2");
    estudios(d, "TC1 OP1");
    estudios(e, "TC1 OP1 CM1");
    estudios(f, "TC1 OP1");
    estudios(cerrada, "TC0");

    auto w = prueba_ui::crear<frm_procesar_factibilidad>("frm_procesar_factibilidad");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Registro y Proceso de Factibilidad");
    EXPECT_FALSE(w->CmbSucursal->isEnabled());
    // Newest first by presentation date: 20, 12, 10, 8, 6 and 4 March.
    EXPECT_EQ(valores(w->grilla->cursor(), "Id_Solicitud"), QStringList({a, c, b, d, e, f}));
    QStringList encabezados;
    for (int i = 0; i < w->grilla->model()->columnCount(); ++i)
        encabezados << w->grilla->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, QStringList({"Id. Solicitud", "Fecha", "Solicitante", "Tipo de Solicitud", "Estado Actual"}));
    EXPECT_EQ(w->grilla->cursor().texto(0, "Est_Solic"), "ADMITIDA, FACTIBILIDAD PENDIENTE");
    EXPECT_EQ(w->clave_actual(), a);
    EXPECT_EQ(valores(w->GrdFactibilidades->cursor(), "Factibilidad"), QStringList({"TÉCNICA", "LEGAL"}));
    EXPECT_EQ(valores(w->GrdFactibilidades->cursor(), "Resultado"), QStringList({"PENDIENTE", "PENDIENTE"}));

    // A decided study: its message, and no window opens.
    w->cargar(b);
    EXPECT_EQ(valores(w->GrdFactibilidades->cursor(), "Resultado"),
              QStringList({"FACTIBLE", "NO FACTIBLE", "PENDIENTE"}));
    {
        prueba_ui::Vigia vigia;
        w->registrar(0);
        EXPECT_TRUE(vigia.mostradas.empty());
        EXPECT_EQ(textos(), QStringList({"La factibilidad ya ha sido procesada"}));
        // This request already has a study with result 2 and will be closed by the pass below.
        // Still being 03 shows that a refused registration does not start that pass.
        EXPECT_EQ(estado(b), "03");
    }

    // Moved on elsewhere after the list was read: the pass leaves it.
    ASSERT_GT(prueba::Sql().ejecuta_sql("UPDATE psp_solicitudes SET Estado = '04' WHERE Id_Solicitud = ?", {Valor(f)}), 0);

    w->cargar(a);
    // Has to be prepared before registrar(), which opens the dialog and comes back only after it
    // is answered; the checks that follow rely on the verdict being saved.
    prueba_ui::cuando_abra([&](QWidget* v) {
        auto* r = dynamic_cast<frm_registo_factibilidad*>(v);
        ASSERT_TRUE(r);
        llenar(r, escritorio);
        prueba_ui::hijo<QAbstractButton>(r, "btnregistrar")->click();
    });
    g_.guion.mostrados.clear();
    w->registrar(0);
    EXPECT_EQ(textos(), QStringList({QString::fromUtf8("RESULTADO DE LA FACTIBILIDAD TÉCNICA REGISTRADO")}));
    EXPECT_EQ(archivos(tc_a), 1);

    struct Caso {
        const char* caso;
        QString solicitud, estado;
    };
    // A result 2 closes the second request although its CM study is pending, while the third, with
    // its TC study pending, waits despite its own 2. The sixth has the same results as the fourth
    // and would reach 06 had its state not been changed meanwhile.
    const Caso casos[] = {
        {"su estudio decidido, la otra pendiente", a, "03"},
        {"TC 1, OP 2, CM 0: no factible", b, "04"},
        {"TC 0, OP 2: espera", c, "03"},
        {"todas factibles, con presupuesto", d, "06"},
        {"todas factibles, sin presupuesto", e, "10"},
        {"cerrada en otra estacion", f, "04"},
        {"fuera de la lista", cerrada, "04"},
    };
    for (const Caso& x : casos) EXPECT_EQ(estado(x.solicitud), x.estado) << x.caso;
    // The list is read again after the pass: the requests now in 04, 06 or 10 drop out, and the
    // two in 03 stay with the same one selected.
    EXPECT_EQ(valores(w->grilla->cursor(), "Id_Solicitud"), QStringList({a, c}));
    EXPECT_EQ(w->clave_actual(), a);
    EXPECT_EQ(valores(w->GrdFactibilidades->cursor(), "Resultado"), QStringList({"FACTIBLE", "PENDIENTE"}));
}

// ---- The review window and its card

TEST_F(Factibilidades, RevisionFiltraPorLasTresListasYAbreElDocumento) {
    prueba::EscritorioQueAnota escritorio;
    struct Veredicto {
        QString n;
        QDate presentada;
        QString tipo;
        int resultado;
        QString documento;
    };
    // Chosen so that each filter matters: R2 differs from R1 in its result, R3 in its document and
    // R4 in its kind. The dates differ so that the order of the list can be checked.
    const Veredicto veredictos[] = {
        {"R1", QDate(2026, 1, 10), "TC", 1, informe},
        {"R2", QDate(2026, 2, 10), "TC", 2, informe},
        {"R3", QDate(2026, 3, 10), "TC", 1, carta},
        {"R4", QDate(2026, 2, 20), "OP", 1, informe},
    };
    std::map<QString, QString> estudio;  // request -> its decided study
    for (const Veredicto& v : veredictos) {
        const QString id = solicitud(v.n, "02", v.presentada);
        // The study is made pending and then decided through the data layer, without the dialog,
        // so this test does not depend on the dialog's checks or on any right.
        const QString clave = estudios(id, v.tipo + "0")[0];
        auto e = Datos::SolPsp().cargar<psp_factibilidades_solictudes>(clave);
        e.Resultado() = v.resultado;
        e.Id_Documento() = v.documento;
        e.CodDocumento() = "N-" + v.n;
        e.Anotacion() = "RESUMEN " + v.n;
        e.Id_User_Genera() = app().oUser->Id_User().t();
        e.Fec_Emision() = v.presentada.addDays(3);
        // The request's characters are added to the content, so each stored file is different and
        // opening the wrong one would be noticed.
        ASSERT_FALSE(Datos::SolPsp().registrar_factibilidad(e, bytes + v.n.toLatin1()).isEmpty());
        estudio[id] = clave;
    }
    const QString r1 = k + "R1", r2 = k + "R2", r3 = k + "R3", r4 = k + "R4";
    // Keeps the list's order but only the rows of this test, so studies already in the database do
    // not upset the comparisons.
    const auto mias = [&](const frm_factibilidades_emitidas& w) {
        QStringList r;
        for (const QString& s : valores(w.grilla->cursor(), "Id_Solicitud"))
            if (s.startsWith(k)) r << s;
        return r;
    };

    auto w = prueba_ui::crear<frm_factibilidades_emitidas>("frm_factibilidades_emitidas");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Revisión de Factibilidades por Solicitud"));
    const auto items = [](const controles_base::cmb* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i) + "=" + c->itemData(i).toString();
        return r;
    };
    // These two combos may hold entries from other data, so each expected entry is counted once
    // instead of comparing the whole list; the result combo has fixed entries and is compared in
    // full.
    EXPECT_EQ(items(w->CmbTipo).filter("TÉCNICA=TC").size(), 1);
    EXPECT_EQ(items(w->CmbTipo).filter("OPERATIVA=OP").size(), 1);
    EXPECT_EQ(items(w->CmbDocumento).filter("INFORME " + k + "=" + informe).size(), 1);
    EXPECT_EQ(items(w->CmbDocumento).last(), "TODOS=XXXXXXXXXX");
    EXPECT_EQ(items(w->CmbResultado), QStringList({"FACTIBLE=FACTIBLE", "NO FACTIBLE=NO FACTIBLE", "TODOS=TODOS"}));
    EXPECT_EQ(w->grilla->cursor().filas(), 0);
    EXPECT_FALSE(w->CntFactibilidad->Btnimg1->isEnabled());

    // Nothing until the three hold values.
    ASSERT_TRUE(w->CmbTipo->poner_valor("TC"));
    EXPECT_EQ(w->grilla->cursor().filas(), 0);
    ASSERT_TRUE(w->CmbResultado->poner_valor("FACTIBLE"));
    EXPECT_EQ(w->grilla->cursor().filas(), 0);
    struct Caso {
        const char* caso;
        QString tipo, documento, resultado;
        QStringList esperadas;
    };
    // The expected lists run from the newest request to the oldest, as R3 (March), R2 (February),
    // R1 (January). The last case has no match, because the only document of kind "carta" belongs
    // to a TC study, and must empty the list left by the case before.
    const Caso casos[] = {
        {"tecnica, informe, factible", "TC", informe, "FACTIBLE", {r1}},
        {"tecnica, informe, todos", "TC", informe, "TODOS", {r2, r1}},
        {"tecnica, todo documento, todos", "TC", "XXXXXXXXXX", "TODOS", {r3, r2, r1}},
        {"tecnica, todo documento, no factible", "TC", "XXXXXXXXXX", "NO FACTIBLE", {r2}},
        {"operativa, informe, factible", "OP", informe, "FACTIBLE", {r4}},
        {"operativa, carta, todos", "OP", carta, "TODOS", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The combos change one at a time, so the list passes through mixed filters; only the
        // final combination is checked.
        ASSERT_TRUE(w->CmbTipo->poner_valor(c.tipo));
        ASSERT_TRUE(w->CmbDocumento->poner_valor(c.documento));
        ASSERT_TRUE(w->CmbResultado->poner_valor(c.resultado));
        EXPECT_EQ(mias(*w), c.esperadas);
    }

    // The first row's card, its document opened; another row clicked.
    ASSERT_TRUE(w->CmbTipo->poner_valor("TC"));
    ASSERT_TRUE(w->CmbDocumento->poner_valor(informe));
    ASSERT_TRUE(w->CmbResultado->poner_valor("TODOS"));
    // The list starts with R2, so its card is the one shown before any row is selected by hand.
    ASSERT_EQ(mias(*w), QStringList({r2, r1}));
    const auto* p = w->CntFactibilidad;
    // TxtSolicitud shows the description of the request's type, not its key. The document joins
    // its description and its code, and the date is three days after 10 February.
    EXPECT_EQ(QStringList({p->txtIdRegistro->text(), p->TxtSolicitud->text(), p->TxtTipoFact->text(),
                           p->TxtFEmision->text(), p->TxtDocumento->text(), p->Edtanota->valor(),
                           p->TxtResultado->text()}),
              QStringList({estudio[r2], "TIPO " + con_presupuesto, "TÉCNICA", "13/02/2026", "INFORME " + k + " N-R2",
                           "RESUMEN R2", "NO FACTIBLE"}));
    ASSERT_TRUE(p->Btnimg1->isEnabled());
    // The file handed to the desktop is read back from the recorded path and must equal the stored
    // content, ending in "R2".
    p->Btnimg1->click();
    ASSERT_EQ(escritorio.abiertos.size(), 1);
    QFile abierto(escritorio.abiertos[0]);
    ASSERT_TRUE(abierto.open(QIODevice::ReadOnly));
    EXPECT_EQ(abierto.readAll(), bytes + "R2");
    // Selecting the row is enough to reload the card; nothing else is called.
    w->grilla->selectRow(1);
    EXPECT_EQ(p->txtIdRegistro->text(), estudio[r1]);
    EXPECT_EQ(p->TxtResultado->text(), "FACTIBLE");

    // An empty key changes nothing; the emptied card has nothing to open.
    w->CntFactibilidad->Id_Factibilidad.clear();
    w->CntFactibilidad->cargar_datos();
    EXPECT_EQ(p->txtIdRegistro->text(), estudio[r1]);
    w->CntFactibilidad->limpiar_datos();
    EXPECT_TRUE(p->txtIdRegistro->text().isEmpty() && p->TxtDocumento->text().isEmpty());
    EXPECT_FALSE(p->Btnimg1->isEnabled());
    // Called directly because the button is disabled by now: with the card emptied it must open
    // nothing, so the count stays at the one file opened before.
    w->CntFactibilidad->descargar();
    EXPECT_EQ(escritorio.abiertos.size(), 1);
}

}  // namespace
