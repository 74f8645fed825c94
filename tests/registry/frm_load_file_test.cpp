// The loader of attached files and the file-type chooser: the checks in
// order, the answer's four fields, and the chooser's rows and answers.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/mensajes.h"
#include "datos/registry/datos_generales.h"
#include "registry/frm_load_file.h"
#include "registry/frm_seltipofile.h"
#include "reports/escritorio.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"
#include "ui/base/ventanas.h"

namespace {

// Answers the file chooser with a fixed path and records what it was asked.
class EscritorioPrueba : public reportes::Escritorio {
public:
    // Puts itself in place as the desktop for as long as it lives. The destructor sets the pointer
    // back to null, so no later call reaches a destroyed object.
    EscritorioPrueba() { reportes::instalar_escritorio(this); }
    ~EscritorioPrueba() override { reportes::instalar_escritorio(nullptr); }
    // Joins the title, the button and the patterns into one entry, so a test compares the whole
    // request at once. An empty list means that the chooser was not asked.
    QString elegir_archivo(const QString& titulo, const QString& boton, const QString& patrones) override {
        pedidos << titulo + "|" + boton + "|" + patrones;
        return ruta;
    }
    QString ruta;
    QStringList pedidos;
};

// Chooses the type `tipo` in the chooser the loader opens.
void elegir_tipo(frm_load_file* w, const QString& tipo) {
    // Registered before buscar_tipo, which opens the chooser and comes back once it has been
    // answered. The row is found by key, because the catalogue may hold other types.
    prueba_ui::cuando_abra([tipo](QWidget* v) {
        auto* s = static_cast<frm_seltipofile*>(v);
        const Cursor& c = s->grilla->cursor();
        for (int i = 0; i < c.filas(); ++i)
            if (c.texto(i, "Id_TArchivo") == tipo) s->grilla->selectRow(i);
        s->elegir();
    });
    w->buscar_tipo();
}

TEST(CargarArchivo, ComprobacionesEnOrdenYRespuesta) {
    REQUIERE_SERVIDOR();
    const QString tipo = prueba::clave_unica("Z", 10);
    // The key is unique to this test, so the sentence removes no other type.
    prueba::Limpieza l({"Delete From gen_extenc_archivos Where Id_TArchivo = '" + tipo + "'"});
    // The extension ends in a space and Estado is 0: the patterns must still come out as "*.pdf
    // *.PDF", and the type must be offered although it is inactive.
    prueba::alta<Entidades::gen_extenc_archivos>(
        {{"Id_TArchivo", tipo}, {"Descripcion", "DOCUMENTO PDF"}, {"Extencion", "PDF "}, {"Estado", 0}});
    mensajes::GuionActivo m;
    EscritorioPrueba escritorio;
    escritorio.ruta = "/tmp/carpeta|rara/informe final.pdf";
    auto w = ventanas::crear("frm_load_file");
    auto* f = static_cast<frm_load_file*>(w.get());
    f->iniciar({});
    f->buscar_archivo();
    EXPECT_TRUE(escritorio.pedidos.isEmpty()) << "no file before a type";

    // Tries to accept the form and returns the first message, or an empty string when none was
    // shown, since value(0) of an empty list gives a default one. Clearing first keeps the earlier
    // refusals out.
    const auto cargar = [&] {
        m.guion.mostrados.clear();
        f->cargar();
        return m.guion.textos().value(0);
    };
    EXPECT_EQ(cargar(), "Debe de seleccionar tipo de archivo");
    elegir_tipo(f, tipo);
    EXPECT_EQ(f->txttipo->text(), "DOCUMENTO PDF") << "an inactive type is offered too";
    EXPECT_EQ(cargar(), "Debe de ingresar el titulo del archivo");
    f->txttitulo->setText("contrato | firmado");
    EXPECT_EQ(cargar(), QString::fromUtf8("Debe de ingresar anotación referente al archivo"));
    f->edtanotacion->setPlainText("  copia escaneada ");
    EXPECT_EQ(cargar(), "Debe de selecccionar el archivo a subir");
    f->buscar_archivo();
    EXPECT_EQ(escritorio.pedidos, QStringList({"Seleciione Archivo|Seleccionar|*.pdf *.PDF"}));
    // The title has held the "|" since it was typed, but the character is checked only after the
    // missing fields, so it is reported once the file is chosen.
    EXPECT_EQ(cargar(), QString::fromUtf8("El título y la anotación no pueden contener el carácter |"));
    EXPECT_EQ(f->retorno.toString(), "X");
    EXPECT_EQ(f->txttitulo->text(), "contrato | firmado") << "what was typed stays";
    f->txttitulo->setText("contrato");
    EXPECT_EQ(cargar(), QString());
    // The path has a "|" of its own and is accepted. It is the last field, so it can be read as
    // all that follows the third separator. Title and note are stored trimmed and in capitals.
    EXPECT_EQ(f->retorno.toString(), tipo + "|CONTRATO|COPIA ESCANEADA|/tmp/carpeta|rara/informe final.pdf");
}

TEST(CargarArchivo, ElSelectorCerradoDevuelveX) {
    REQUIERE_SERVIDOR();
    // Has to be registered first, because abrir returns only when the window is closed.
    prueba_ui::cuando_abra([](QWidget* v) { v->close(); });
    EXPECT_EQ(ventanas::abrir("frm_seltipofile").toString(), "X");
}

}  // namespace
