// The attached-files panel against the test server: the owner reference, the
// list, deleting, adding through the loader and a failed insert.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/mensajes.h"
#include "reports/datos_archivos.h"
#include "registry/frm_load_file.h"
#include "registry/frm_seltipofile.h"
#include "reports/escritorio.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"
#include "ui/listas/cntarchivos.h"

namespace {
using controles_base::cntarchivos;

// A desktop that opens no window: its file chooser answers at once with `ruta` and opening a file
// reports success. It installs itself as the current desktop while it lives and takes itself out
// on destruction, so it has to be alive during the panel steps that choose a file.
class EscritorioPrueba : public reportes::Escritorio {
public:
    EscritorioPrueba() { reportes::instalar_escritorio(this); }
    ~EscritorioPrueba() override { reportes::instalar_escritorio(nullptr); }
    bool abrir_archivo(const QString&) override { return true; }
    // Reads `ruta` at the moment of the call, so a test can change the answer between one addition
    // and the next.
    QString elegir_archivo(const QString&, const QString&, const QString&) override { return ruta; }
    QString ruta;
};

// Keeps the order of the list, so the comparisons check the order as well as the titles.
QStringList titulos(const cntarchivos& p) {
    QStringList r;
    for (int i = 0; i < p.lstFiles->count(); ++i) r << p.lstFiles->item(i)->text();
    return r;
}

// An owner with a file type of its own, both under unique keys so that tests running at the same
// time do not touch its rows. The order of the members matters: tipo and vinculo must be
// initialised before l, whose delete statements are built from them.
struct Dueno {
    QString tipo = prueba::clave_unica("Z", 10), vinculo = prueba::clave_unica("Z", 10);
    prueba::Limpieza l{{"Delete From gen_archivos Where Id_Origen = '" + vinculo + "'",
                        "Delete From gen_extenc_archivos Where Id_TArchivo = '" + tipo + "'"}};
    // Removed with its contents when the owner goes, so the files written below need no cleaning
    // step.
    QTemporaryDir dir;
    Dueno() {
        prueba::alta<Entidades::gen_extenc_archivos>(
            {{"Id_TArchivo", tipo}, {"Descripcion", "TEXTO"}, {"Extencion", "txt"}, {"Estado", 1}});
    }
    QString archivo(const QString& nombre) {
        QFile f(dir.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenido");
        // The file is closed as f goes out of scope, so its text is on disk by the time the caller
        // gets the full path.
        return f.fileName();
    }
    void guardar(const QString& titulo) {
        Entidades::gen_archivos r;
        r.Id_Registro() = prueba::clave_unica("Z", 10);
        r.Tabla_Origen() = "ATC10";
        r.Id_Origen() = vinculo;
        r.Titulo_Archivo() = titulo;
        r.Anotacion_Archivo() = "NOTA";
        r.Id_TipoArc() = tipo;
        // The record is given the path of a file just written, not its contents.
        r.Archivo() = archivo(titulo + ".txt");
        EXPECT_GT(Datos::Archivos().agregar_archivo(r), 0);
    }
};

// Answers the loader with a type, title, note and the chooser's path.
void cargar_con(const QString& tipo, const QString& titulo) {
    // Two handlers, one inside the other: the outer runs when the loader opens and sets the inner
    // one before buscar_tipo() opens the type chooser. The texts are captured by value because
    // this function returns before either window opens.
    prueba_ui::cuando_abra([tipo, titulo](QWidget* v) {
        auto* f = static_cast<frm_load_file*>(v);
        prueba_ui::cuando_abra([tipo](QWidget* s) {
            auto* t = static_cast<frm_seltipofile*>(s);
            const Cursor& c = t->grilla->cursor();
            // The chooser may list types of other tests, so the row is looked up by its key and
            // not by position.
            for (int i = 0; i < c.filas(); ++i)
                if (c.texto(i, "Id_TArchivo") == tipo) t->grilla->selectRow(i);
            t->elegir();
        });
        f->buscar_tipo();
        f->txttitulo->setText(titulo);
        f->edtanotacion->setPlainText("nota");
        f->buscar_archivo();
        // Last, once the type, title, note and path are in place.
        f->cargar();
    });
}

TEST(PanelArchivos, SinDuenoNoHaceNada) {
    REQUIERE_SERVIDOR();
    cntarchivos p;
    p.Id_TabOrigen = "ATC10";
    EXPECT_FALSE(p.Cargar_lista());
    // The focus policy is what tells a refused button from a usable one here.
    for (auto* b : {p.btneliminar, p.btndescargar, p.btnagregar}) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    // An owner without files is still an owner: the load succeeds and the buttons come back.
    p.Id_Vinculo = "ZNINGUNO";
    EXPECT_TRUE(p.Cargar_lista());
    for (auto* b : {p.btneliminar, p.btndescargar, p.btnagregar}) EXPECT_NE(b->focusPolicy(), Qt::NoFocus);
}

TEST(PanelArchivos, BorrarAgregarYFallo) {
    REQUIERE_SERVIDOR();
    Dueno d;
    for (const char* t : {"PRIMERO", "SEGUNDO", "TERCERO"}) d.guardar(t);
    mensajes::GuionActivo m;
    EscritorioPrueba escritorio;
    cntarchivos p;
    p.Id_TabOrigen = "ATC10";
    p.Id_Vinculo = d.vinculo;
    ASSERT_TRUE(p.Cargar_lista());
    EXPECT_EQ(titulos(p), QStringList({"PRIMERO", "SEGUNDO", "TERCERO"}));

    // Row 1 is SEGUNDO, so a deletion that took the first or last file would show in the titles.
    p.lstFiles->setCurrentRow(1);
    m.guion.respuestas_mensaje = {"N"};
    p.eliminar();
    EXPECT_EQ(titulos(p).size(), 3) << "answered no";
    // Chosen again so that this try does not depend on what the refused one left selected.
    p.lstFiles->setCurrentRow(1);
    // Two messages come up, so two answers are queued: "S" to the question and "A" to the notice
    // that follows it.
    m.guion.respuestas_mensaje = {"S", "A"};
    m.guion.mostrados.clear();
    p.eliminar();
    EXPECT_EQ(m.guion.textos(), QStringList({QString::fromUtf8("Se va ha eliminar el archivo: \rSEGUNDO\r¿Esta seguro de proceder?"),
                                             "El archivo ha sido eliminado"}));
    EXPECT_EQ(titulos(p), QStringList({"PRIMERO", "TERCERO"}));

    escritorio.ruta = d.archivo("nuevo|raro.txt");
    cargar_con(d.tipo, "nuevo");
    p.agregar();
    // The title typed as "nuevo" is listed in upper case, and the note below is stored as "NOTA"
    // for "nota".
    EXPECT_EQ(titulos(p), QStringList({"PRIMERO", "TERCERO", "NUEVO"}));
    const Cursor c = prueba::Sql().ejecuta_sql_cursor(
        "Select Archivo, Anotacion_Archivo From gen_archivos Where Id_Origen = ? And Titulo_Archivo = 'NUEVO'", {d.vinculo});
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.valor(0, "Archivo").contenido(), QByteArray("contenido")) << "a path holding | is read whole";
    EXPECT_EQ(c.texto(0, "Anotacion_Archivo"), "NOTA");

    // The file vanishes between choosing and storing.
    escritorio.ruta = d.archivo("se_va.txt");
    // Removed before the loader runs, yet the chooser still hands out its path.
    QFile::remove(escritorio.ruta);
    cargar_con(d.tipo, "perdido");
    m.guion.mostrados.clear();
    p.agregar();
    EXPECT_EQ(m.guion.textos(), QStringList({"No se pudo guardar el archivo"}));
    // The failed addition leaves the list as it was, without a row for "perdido".
    EXPECT_EQ(titulos(p), QStringList({"PRIMERO", "TERCERO", "NUEVO"}));
}

}  // namespace
