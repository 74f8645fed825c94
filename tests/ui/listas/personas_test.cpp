// The person pickers against the test server: the number as wide as its
// type, the boxes that refuse the focus, and the lookup by document with the
// new-person form for a document not registered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"
#include "ui/listas/personas.h"

namespace {
using namespace cntrs_especificos;
using prueba_ui::clave_unica;

// A window holding the panel and a box to which the focus moves.
struct Ventana {
    QWidget w;
    controles_base::txt* otro;
    // The window becomes the parent of the panel and of otro and deletes them with itself, so
    // tests create panels with new and never delete them. Focus is given only in an active window,
    // hence the activation and the event pass before a test starts to move it.
    explicit Ventana(QWidget* panel) {
        panel->setParent(&w);
        otro = new controles_base::txt(&w);
        otro->setObjectName("otro");
        auto* l = new QVBoxLayout(&w);
        l->addWidget(panel);
        l->addWidget(otro);
        w.show();
        w.activateWindow();
        QApplication::processEvents();
    }
};

// One pass may not be enough: a handler can queue further events, such as a focus change or a zero
// timer, that only a later pass delivers.
void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// An identity-document type of its own.
QString tipo_documento(const QString& corta, int ancho, int natural, int juridica, int estado = 1) {
    // The two flags say for which kind of person the type is offered: 1 and 0 only to natural
    // persons, 0 and 1 only to legal ones, 1 and 1 to both.
    Entidades::gen_docident d;
    d.Id_DocIdent() = clave_unica("D", 10);
    d.Desc_Larga() = "DOCUMENTO " + corta;
    d.Desc_Corta() = corta;
    d.Ancho_Numeracion() = ancho;
    d.Pers_Natural() = natural;
    d.Pers_Juridica() = juridica;
    d.Estado() = estado;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(d), 0);
    return d.Id_DocIdent().t();
}

// The surnames are fixed, so a natural person called ROSA is expected later as "ROSA QUISPE
// HUAMAN". RazSocial is filled only for kind "J".
QString persona(const QString& tipo, const QString& numero, const QString& nombres, const QString& kind = "N") {
    Entidades::gen_personas p;
    p.Id_Persona() = clave_unica("E", 10);
    p.Id_DocIdentidad() = tipo;
    p.NumDocumento() = numero;
    p.Tipo_Personeria() = kind;
    p.ApePat() = "QUISPE";
    p.ApeMat() = "HUAMAN";
    p.Nombres() = nombres;
    p.RazSocial() = kind == "J" ? "EMPRESA " + nombres : QString();
    p.Estado() = 1;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(p), 0);
    return p.Id_Persona().t();
}

// Reads the key kept in each item's data, not its visible text, so the checks do not depend on
// descriptions.
QStringList claves(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemData(i).toString();
    return r;
}

// The new-person form, as the panels open it: it hands back what the test sets.
struct frm_personas_datos_prueba : controles_base::frm_base {
    // The panel opens the form by name and the test never holds the instance, so count and answer
    // are static. They outlive each form, and a test must reset them before it counts.
    static inline int abiertas = 0;
    static inline QVariant respuesta;
    bool iniciar(const QVariantList&) override {
        ++abiertas;
        // The answer is stored before the close is queued. The zero timer lets iniciar return true
        // first and closes the form once the event loop runs.
        retorno = respuesta;
        QTimer::singleShot(0, this, [this] { cerrar(); });
        return true;
    }
};
ventanas::Registro<frm_personas_datos_prueba> registro("frm_personas_datos");

// The person and document-type selectors: each hands back its next scripted
// answer and keeps the arguments it was opened with.
template <int N>
struct frm_selector_prueba : controles_base::frm_base {
    // Static members exist once per value of N, so the person and the document-type selectors keep
    // separate answers and arguments. That is the only use of N.
    static inline std::vector<QVariant> respuestas;
    static inline QVariantList recibidos;
    bool iniciar(const QVariantList& a) override {
        recibidos = a;
        // With no scripted answer left, the selector replies "X", the same as a cancelled one.
        // Otherwise each opening uses up the first answer in the queue.
        retorno = respuestas.empty() ? QVariant(QStringLiteral("X")) : respuestas.front();
        if (!respuestas.empty()) respuestas.erase(respuestas.begin());
        QTimer::singleShot(0, this, [this] { cerrar(); });
        return true;
    }
};
using frm_sel_persona_prueba = frm_selector_prueba<1>;
using frm_seldocident_prueba = frm_selector_prueba<2>;
ventanas::Registro<frm_sel_persona_prueba> registro_sel_persona("frm_sel_persona");
ventanas::Registro<frm_seldocident_prueba> registro_seldocident("frm_seldocident");

class Personas : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
    }
    // gtest builds a new fixture for each test, so every test has its own message recorder.
    mensajes::GuionActivo g_;
};

TEST_F(Personas, ElNumeroTieneElAnchoDelTipoYNoEntraSinTipo) {
    const QString ocho = tipo_documento(clave_unica("A", 6), 8, 1, 0);
    const QString once = tipo_documento(clave_unica("B", 6), 11, 1, 1, 0);   // inactive, still offered
    const QString juridico = tipo_documento(clave_unica("C", 6), 11, 0, 1);  // legal persons only
    auto* doc = new cntdocident;
    Ventana v(doc);
    EXPECT_TRUE(claves(doc->CmbDoc).contains(ocho));
    EXPECT_TRUE(claves(doc->CmbDoc).contains(once)) << "a type in state 0 is offered";
    EXPECT_FALSE(claves(doc->CmbDoc).contains(juridico));
    EXPECT_EQ(doc->CmbDoc->valor(), "");

    doc->TxtNumero->setFocus();
    esperar();
    EXPECT_FALSE(doc->TxtNumero->hasFocus()) << "no type chosen: the number refuses the focus";

    struct Caso {
        QString tipo;
        int ancho;
    };
    // The third case goes back from 11 to 8, which shows that the width also shrinks and is not
    // kept from the type before.
    for (const Caso& c : {Caso{ocho, 8}, Caso{once, 11}, Caso{ocho, 8}}) {
        SCOPED_TRACE(c.ancho);
        // Five digits fit both widths, so an empty box afterwards comes from the type choice and
        // not from a shorter maximum length.
        doc->TxtNumero->setText("12345");
        doc->CmbDoc->poner_valor(c.tipo);
        // Qt emits activated only for a choice made by the user, so after setting the value from
        // code the signal is sent by hand.
        emit doc->CmbDoc->activated(doc->CmbDoc->currentIndex());
        esperar();
        EXPECT_EQ(doc->TxtNumero->text(), "") << "choosing a type empties the number";
        EXPECT_EQ(doc->TxtNumero->maxLength(), c.ancho);
        EXPECT_TRUE(doc->TxtNumero->hasFocus());
    }
    // Passing through the type list empties the number again.
    doc->TxtNumero->setText("87654321");
    doc->CmbDoc->setFocus();
    esperar();
    v.otro->setFocus();
    esperar();
    EXPECT_EQ(doc->TxtNumero->text(), "");

    // The legal kind offers the legal types.
    doc->Tipo_persona = "J";
    doc->Cargar_datos();
    EXPECT_TRUE(claves(doc->CmbDoc).contains(juridico));
    EXPECT_FALSE(claves(doc->CmbDoc).contains(ocho));
}

TEST_F(Personas, UnDocumentoNoRegistradoAbreElFormularioYLaXDejaElPanelComoEstaba) {
    const QString tipo = tipo_documento(clave_unica("P", 6), 8, 1, 0);
    // Keeps the number at exactly eight digits, the width of the type: a unique number of 123
    // gives 10000123, and the highest possible result is 99999999.
    const QString conocido = QString::number(prueba::numero_unico() % 90000000 + 10000000);
    const QString rosa = persona(tipo, conocido, "ROSA");
    auto* p = new cntpersona;
    p->CmbCorreo->Id_Tabla = "GEN12";
    p->CmbCelular->Id_Tabla = "GEN12";
    Ventana v(p);
    // Plays one round of typing. The type goes before the number because choosing a type empties
    // the number, and the lookup starts only when the focus leaves the number for otro.
    auto teclear_y_salir = [&](const QString& numero) {
        v.w.activateWindow();  // back from the form the last round opened
        esperar();
        p->CntDocumento->CmbDoc->poner_valor(tipo);
        p->CntDocumento->aplicar_tipo();
        esperar();
        p->CntDocumento->TxtNumero->setText(numero);
        v.otro->setFocus();
        esperar();
    };
    frm_personas_datos_prueba::abiertas = 0;
    teclear_y_salir(conocido);
    EXPECT_EQ(p->valor_campo().t(), rosa);
    EXPECT_EQ(p->TxtNombres->text(), "ROSA");
    EXPECT_EQ(p->txtApePat->text(), "QUISPE");
    EXPECT_EQ(frm_personas_datos_prueba::abiertas, 0);

    struct Caso {
        const char* que;
        bool guarda;
    };
    for (const Caso c : {Caso{"cancelado", false}, Caso{"guardado", true}}) {
        SCOPED_TRACE(c.que);
        const QString nuevo = QString::number(prueba::numero_unico() % 90000000 + 10000000);
        // In the saved case the person exists beforehand and the form just hands back its key, as
        // the real form would after saving.
        const QString clave = c.guarda ? persona(tipo, nuevo, "JUANA") : QString();
        frm_personas_datos_prueba::respuesta = c.guarda ? QVariant(clave) : QVariant(QStringLiteral("X"));
        frm_personas_datos_prueba::abiertas = 0;
        // Taken before typing, as the cancelled round must leave the panel on this person: ROSA,
        // loaded by the first lookup.
        const QString antes = p->valor_campo().t(), nombre_antes = p->TxtNombres->text();
        // The person is written after the lookup would have found it; the
        // number typed is one nobody holds yet.
        const QString tecleado = c.guarda ? QString::number(prueba::numero_unico() % 90000000 + 10000000) : nuevo;
        // Drops the messages of earlier rounds, so that index 0 below is the first message of this
        // one.
        g_.guion.mostrados.clear();
        teclear_y_salir(tecleado);
        EXPECT_EQ(frm_personas_datos_prueba::abiertas, 1);
        // ASSERT and not EXPECT, because the next line reads element 0 and must not run on an
        // empty list.
        ASSERT_GE(g_.guion.mostrados.size(), 1u);
        EXPECT_EQ(g_.guion.mostrados[0].texto, "el documento de indetidad no esta registrado, debe de agregarla");
        if (c.guarda) {
            EXPECT_EQ(p->valor_campo().t(), clave);
            EXPECT_EQ(p->TxtNombres->text(), "JUANA");
            EXPECT_EQ(p->CntDocumento->TxtNumero->text(), nuevo) << "the new person's document is shown";
        } else {
            EXPECT_EQ(p->valor_campo().t(), antes);
            EXPECT_EQ(p->TxtNombres->text(), nombre_antes);
            EXPECT_EQ(p->CntDocumento->TxtNumero->text(), tecleado) << "the typed document stays";
        }
    }

    // A disabled pair looks nothing up.
    p->CntDocumento->setEnabled(false);
    frm_personas_datos_prueba::abiertas = 0;
    p->CntDocumento->TxtNumero->setText("00000001");
    // A disabled box cannot take or lose the focus, so the signal that ends the typing is sent by
    // hand.
    emit p->CntDocumento->TxtNumero->editingFinished();
    esperar();
    EXPECT_EQ(frm_personas_datos_prueba::abiertas, 0);
}

TEST_F(Personas, PersonaOEmpresaUnNumeroNoRegistradoDejaALaPersonaAnterior) {
    const QString tipo = tipo_documento(clave_unica("R", 6), 8, 1, 0);
    const QString numero = QString::number(prueba::numero_unico() % 90000000 + 10000000);
    const QString rosa = persona(tipo, numero, "ROSA");
    auto* p = new cntperemp;
    Ventana v(p);
    EXPECT_TRUE(claves(p->CntDocumento->CmbDoc).contains(tipo)) << "before a kind, the natural-person types";
    // The kind comes first, then the type, and the number last, since applying a type can empty
    // what was typed.
    p->CmbPersoneria->poner_valor("N");
    p->elegir_personeria();
    p->CntDocumento->CmbDoc->poner_valor(tipo);
    p->CntDocumento->aplicar_tipo();
    esperar();
    // Four digits against a width of eight: the focus must come back to the number, and no lookup
    // message may appear.
    p->CntDocumento->TxtNumero->setText("1234");
    v.otro->setFocus();
    esperar();
    EXPECT_TRUE(p->CntDocumento->TxtNumero->hasFocus()) << "a short number is refused without a message";
    EXPECT_EQ(g_.guion.contar("mensaje"), 0);
    EXPECT_TRUE(p->Obtener_doc_num(tipo, numero));
    EXPECT_EQ(p->valor_campo().t(), rosa);
    EXPECT_EQ(p->txtNomRazSocial->text(), "ROSA QUISPE HUAMAN");
    // Nine characters with a letter, which no person of this new type holds. The call returns
    // false and empties the number, yet key and name stay on ROSA.
    EXPECT_FALSE(p->Obtener_doc_num(tipo, "99999999x"));
    EXPECT_EQ(g_.guion.textos().last(), "El documento y numero ingregsado no esta registrado");
    EXPECT_EQ(p->CntDocumento->TxtNumero->text(), "");
    EXPECT_EQ(p->valor_campo().t(), rosa);
    EXPECT_EQ(p->txtNomRazSocial->text(), "ROSA QUISPE HUAMAN");

    // A stored person without e-mail: the add item chosen, the panel locked.
    ASSERT_TRUE(p->poner_campo(Valor(rosa)));
    // persona() stores no e-mail, so the list falls to the item with this key.
    EXPECT_EQ(p->CmbCorreo->valor(), "0000000000");
    EXPECT_FALSE(p->isEnabled());
    EXPECT_EQ(p->CmbPersoneria->valor(), "N");
    EXPECT_EQ(p->CntDocumento->TxtNumero->text(), numero);
}

TEST_F(Personas, TarjetaYTipoPorSelectorCanceladoQuedanVacios) {
    const QString corta = "CE" + clave_unica("", 4);
    const QString tipo = tipo_documento(corta, 9, 1, 0);
    const QString id = persona(tipo, "123456789", "ANA");

    // The type panel: a selector closed without a key leaves "X", nothing
    // shown and a number box that refuses the focus; a key shows its type.
    auto* d = new cntdcidt;
    // Tipo must be set before the search, because it is the one argument the selector receives,
    // checked below in recibidos.
    d->Tipo = "N";
    Ventana v(d);
    // Three ways a selector can come back without a key. All of them must end as "X" in the panel.
    for (const QVariant& cancelada : {QVariant(false), QVariant(QStringLiteral("X")), QVariant(QString())}) {
        frm_seldocident_prueba::respuestas = {cancelada};
        d->BtnBuscar->click();
        esperar();
        EXPECT_EQ(frm_seldocident_prueba::recibidos, QVariantList{QStringLiteral("N")});
        EXPECT_EQ(d->valor_campo().t(), "X");
        EXPECT_EQ(d->txtDoc->text(), "");
        // The focus is first parked on otro, so that the attempt that follows is a real request
        // for the number box to refuse.
        v.otro->setFocus();
        esperar();
        d->TxtNumero->setFocus();
        esperar();
        EXPECT_FALSE(d->TxtNumero->hasFocus());
    }
    frm_seldocident_prueba::respuestas = {tipo};
    d->BtnBuscar->click();
    esperar();
    EXPECT_EQ(d->valor_campo().t(), tipo);
    EXPECT_EQ(d->txtDoc->text(), corta);
    // The width follows the type that the selector returned, 9 here.
    EXPECT_EQ(d->TxtNumero->maxLength(), 9);

    // The person card: a stored person shown, then a cancelled search that
    // leaves every box and the key empty.
    auto* c = new cntdatospersona;
    Ventana v2(c);
    ASSERT_TRUE(c->poner_campo(Valor(id)));
    EXPECT_EQ(c->txtDoc->text(), corta);
    EXPECT_EQ(c->TxtNumero->text(), "123456789");
    EXPECT_EQ(c->TxtRazSocial->text(), "ANA QUISPE HUAMAN");
    // Unlike the type panel, which keeps "X" after a cancelled search, this card turns the same
    // answer into an empty key.
    frm_sel_persona_prueba::respuestas = {QStringLiteral("X")};
    c->BtnBuscar->click();
    esperar();
    EXPECT_EQ(c->valor_campo().t(), "");
    for (const controles_base::txt* t : {c->txtDoc, c->TxtNumero, c->TxtRazSocial}) EXPECT_EQ(t->text(), "");
    EXPECT_EQ(c->GrdListado->model()->rowCount(), 0);
    // A search after the cancelled one must load the card again in full.
    frm_sel_persona_prueba::respuestas = {id};
    c->BtnBuscar->click();
    esperar();
    EXPECT_EQ(c->valor_campo().t(), id);
    EXPECT_EQ(c->TxtRazSocial->text(), "ANA QUISPE HUAMAN");
    // An empty key is reported as not loaded.
    EXPECT_FALSE(c->poner_campo(Valor(QString())));
}

}  // namespace
