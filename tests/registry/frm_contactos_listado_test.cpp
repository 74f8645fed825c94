// The contact list and the contact add dialog, over contact means of the
// test's own.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/customer_service/datos_atenclie.h"
#include "registry/frm_contactos_listado.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {

using prueba_ui::clave_unica;

// Creates an active contact means with its own width and typing rules and returns its key. The key
// is also part of the long description, which keeps means of the same name distinguishable.
QString medio(const QString& nombre, int ancho, int solo_numero, int minusculas) {
    Entidades::atc_medconatc_set m;
    m.Id_Medio() = clave_unica("M", 10);
    m.Desc_Larga() = nombre + " " + m.Id_Medio().t();
    m.Desc_Corta() = nombre;
    m.Ancho_Max() = ancho;
    m.Solo_Numero() = solo_numero;
    m.pemitir_minusc() = minusculas;
    m.Estado() = 1;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(m), 0);
    return m.Id_Medio().t();
}

// Links a contact to its owner by the pair of table code and key. Neither half is enough alone,
// because owners in different tables can have equal keys.
QString contacto(const QString& tabla, const QString& vinculo, const QString& medio, const QString& valor) {
    Entidades::atc_contactos c;
    c.Id_Registro() = clave_unica("C", 10);
    c.Id_Tabla() = tabla;
    c.Id_Vinculo() = vinculo;
    c.Descripcion() = "DE " + tabla;
    c.Id_MContac() = medio;
    c.Valor() = valor;
    c.Estado() = 1;
    EXPECT_GT(Datos::AtenClie().contacto_insertar(c), 0);
    return c.Id_Registro().t();
}

// Reads the cursor held by the grid, not the database, so the result shows what the window has
// loaded. A deletion appears here after the window reads its list again.
QStringList valores(const frm_contactos_listado& w) {
    QStringList r;
    const Cursor& c = w.GrdContactos->cursor();
    for (int i = 0; i < c.filas(); ++i) r << c.texto(i, "Valor");
    return r;
}

// Sends one key press per character so that the box's own key handling sees every one, as with a
// real keyboard; setText would put the whole string in at once. The key code is 0 and just the
// text carries the character.
void teclear(QWidget* w, const QString& texto) {
    for (const QChar ch : texto) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &k);
    }
}

class Contactos : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        prueba_ui::usuario_de_prueba();
        // The two means have opposite rules: nine characters, digits only, against sixty
        // characters with lower case allowed.
        celular = medio("CELULAR", 9, 1, 0);
        correo = medio("CORREO", 60, 0, 1);
    }
    // The user hangs from app(), which is outside the fixture, so it would otherwise still be
    // there for the next test.
    void TearDown() override { app().oUser.reset(); }
    QString celular, correo;
    mensajes::GuionActivo g_;
};

TEST_F(Contactos, LaListaDeUnProveedorNoMuestraLosDeLaPersonaDeIgualClave) {
    // The same key is used under GEN12 and GEN07, so just the table code separates the two
    // contacts. A query by key alone would return both numbers.
    const QString clave = clave_unica("K", 10);
    contacto("GEN12", clave, celular, "911111111");
    contacto("GEN07", clave, celular, "922222222");
    auto w = prueba_ui::crear<frm_contactos_listado>("frm_contactos_listado", {"GEN07", clave});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Listado de Medios de Contacto");
    EXPECT_EQ(w->retorno.toString(), "X");
    EXPECT_EQ(valores(*w), QStringList{"922222222"});
    EXPECT_EQ(w->GrdContactos->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Descripción / Denominación"));
}

TEST_F(Contactos, ElValorSigueLasReglasDelMedio) {
    auto w = prueba_ui::crear<frm_add_mcontacto>("frm_add_mcontacto", {"GEN12", clave_unica("K", 10)});
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->CmbMedio->isEnabled());
    const struct {
        QString medio;
        QString tecleado, queda;
    } casos[] = {
        {celular, "98a7-65432109", "987654321"},   // digits only, at most nine
        {correo, "Ana@Correo.pe", "Ana@Correo.pe"},  // lower case kept
    };
    // For the first case, dropping the letter and the hyphen from 98a7-65432109 leaves
    // 98765432109, eleven digits, and the width of nine cuts that to 987654321. RESTO is put in
    // first so that the emptying of the box can be seen.
    for (const auto& c : casos) {
        w->TxtValor->setText("RESTO");
        ASSERT_TRUE(w->CmbMedio->poner_valor(c.medio));
        w->aplicar_medio();
        EXPECT_TRUE(w->TxtValor->text().isEmpty()) << "choosing a means empties the value";
        teclear(w->TxtValor, c.tecleado);
        EXPECT_EQ(w->TxtValor->text(), c.queda) << c.tecleado.toStdString();
    }
}

TEST_F(Contactos, AgregarComprobacionesMedioFijoYGrabado) {
    // Both halves of the owner are required: with an empty table code or an empty key no window is
    // created.
    EXPECT_FALSE(prueba_ui::crear<frm_add_mcontacto>("frm_add_mcontacto", {"", "K"}));
    EXPECT_FALSE(prueba_ui::crear<frm_add_mcontacto>("frm_add_mcontacto", {"GEN12", ""}));

    const QString dueno = clave_unica("K", 10);
    auto w = prueba_ui::crear<frm_add_mcontacto>("frm_add_mcontacto", {"GEN12", dueno});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->id_tabla, "GEN12");
    const struct {
        std::function<void()> paso;
        const char* mensaje;
    } pasos[] = {
        {[] {}, "Ingrese descripcion"},
        {[&] { w->TxtDescripcion->setText("PERSONAL"); }, "Seleccione medio de contacto"},
        {[&] {
             w->CmbMedio->poner_valor(celular);
             w->aplicar_medio();
         },
         "Ingrese el valor de contacto"},
    };
    // The steps add up: each one fills a field and leaves the next missing, so the checks are met
    // in the order description, means, value. Clearing the shown messages first leaves just the
    // text from the current attempt.
    for (const auto& p : pasos) {
        p.paso();
        g_.guion.mostrados.clear();
        EXPECT_FALSE(w->registrar()) << p.mensaje;
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8(p.mensaje)});
    }

    // Fixed by the e-mail drop-down: the means cannot change.
    auto f = prueba_ui::crear<frm_add_mcontacto>("frm_add_mcontacto", {"GEN12", dueno, correo});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->CmbMedio->valor(), correo);
    EXPECT_FALSE(f->CmbMedio->isEnabled());
    f->TxtDescripcion->setText("  trabajo ");
    f->TxtValor->setText("ana@correo.pe");
    ASSERT_TRUE(f->registrar());
    // Saving changes the window's id_tabla from the owner's table to ATC03, yet the stored row
    // keeps GEN12. Code that needs the owner's table after a save must not take it from this
    // member.
    EXPECT_EQ(f->id_tabla, "ATC03");
    const auto c = Datos::aa_clase_base_datos_aa().cargar<Entidades::atc_contactos>(f->retorno.toString());
    ASSERT_TRUE(c.Valido);
    EXPECT_EQ(c.Id_Tabla().t(), "GEN12");
    EXPECT_EQ(c.Id_Vinculo().t(), dueno);
    // The description comes back trimmed and in capitals, while the address keeps its lower case
    // because its means allows it.
    EXPECT_EQ(c.Descripcion().t(), "TRABAJO");
    EXPECT_EQ(c.Id_MContac().t(), correo);
    EXPECT_EQ(c.Valor().t(), "ana@correo.pe");
    EXPECT_EQ(c.Estado().entero(), 1);
}

TEST_F(Contactos, EliminarPreguntaYLeeDeNuevo) {
    const QString dueno = clave_unica("K", 10);
    contacto("GEN12", dueno, celular, "933333333");
    contacto("GEN12", dueno, celular, "944444444");
    auto w = prueba_ui::crear<frm_contactos_listado>("frm_contactos_listado", {"GEN12", dueno});
    ASSERT_TRUE(w);
    ASSERT_EQ(valores(*w).size(), 2);
    w->GrdContactos->selectRow(0);
    const QString primero = valores(*w).first();
    // The refusal goes first, since the row must survive it for the acceptance to delete. Two
    // contacts therefore end as one; if N deleted as well, the final count would not fit.
    for (const char* respuesta : {"N", "S"}) {
        g_.guion.respuestas_mensaje = {respuesta};
        g_.guion.mostrados.clear();
        w->eliminar();
        EXPECT_EQ(g_.guion.textos(), QStringList{QString::fromUtf8("¿Seguro de eliminar este contacto?")});
    }
    EXPECT_EQ(valores(*w).size(), 1) << "the grid was read again";
    EXPECT_FALSE(valores(*w).contains(primero));
}

}  // namespace
