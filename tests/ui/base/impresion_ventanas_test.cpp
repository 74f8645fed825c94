// The report runner's print services answered with the real windows: a
// report whose print options are closed rebuilds the menu bar in a
// production start and leaves it alone in a development start; the preview
// window shows every page of the document once.
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "reports/datos_reportes.h"
#include "reports/renderizador.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"
#include "ui/base/impresion_ventanas.h"
#include "ui/base/mensajero_ventanas.h"
#include "ui/pantalla/procesos.h"

namespace {

// A menu engine that only counts the rebuilds of the menu bar.
class MenuContado : public Pantalla::Procesos {
public:
    // Read after the report has returned; 0 means that the menu bar was left alone.
    int construidos = 0;
    void construir_menu(const QString&, bool recargar) override {
        ++construidos;
        // A rebuild asked for with recargar true fails the test here, even when the count comes
        // out right.
        EXPECT_FALSE(recargar);
    }
};

// Sets the production flag and the menu engine on the shared app() object and takes them away
// again in the destructor. The menu must be declared before this object: locals are destroyed in
// reverse order, so oMenu is cleared while the menu it points to still exists.
class ContextoImpresion {
public:
    ContextoImpresion(bool produccion, Pantalla::Procesos* menu) {
        app().lProduccion = produccion;
        app().oMenu = menu;
        controles_base::instalar_mensajero();
    }
    ~ContextoImpresion() {
        // Fixed values are put back, not the ones found at construction, so two of these objects
        // must not be nested.
        app().lProduccion = false;
        app().oMenu = nullptr;
    }
};

}  // namespace

TEST(ImpresionVentanas, ReporteConDialogoCerradoYElMenu) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Reportes");
    struct Caso {
        bool produccion;
        int construidos;  // the options window's own closing and the runner's step
    };
    for (const Caso c : {Caso{true, 2}, Caso{false, 0}}) {
        SCOPED_TRACE(c.produccion ? "produccion" : "desarrollo");
        MenuContado menu;
        ContextoImpresion contexto(c.produccion, &menu);
        QString abierta;
        // Set before the report is asked for, because that call opens the options window and waits
        // on it; the reject() from inside the handler is what lets it go on.
        prueba_ui::cuando_abra([&abierta](QWidget* w) {
            abierta = w->metaObject()->className();
            static_cast<QDialog*>(w)->reject();
        });
        Datos::Reportes().doc_emidtos_x_periodo("202602");
        // Makes sure that the dialog rejected was the options window and not some message.
        EXPECT_EQ(abierta, "frmimprimir");
        EXPECT_EQ(menu.construidos, c.construidos);
    }
}

TEST(ImpresionVentanas, LaVistaPreviaMuestraTodasLasPaginas) {
    const QStringList columnas{"Id_Suministro", "Titular", "Direccion", "Sector", "Zona", "Tarifa", "Agua", "Desag",
                               "Medidor", "Estado"};
    std::vector<std::vector<Valor>> datos;
    for (int i = 0; i < 80; ++i) {
        // A row needs one value per column; the cells other than the first stay as empty texts.
        std::vector<Valor> fila(size_t(columnas.size()), Valor(QString()));
        fila[0] = QString::number(10000000 + i);
        datos.push_back(fila);
    }
    const Cursor filas = prueba_reportes::filas("qRptPadron", columnas, datos);
    prueba_reportes::instalar_recursos("Reportes");
    const auto diseno = reportes::Diseno::leer(ajustes::ruta("Reportes/rptpadronsuministro.json"));
    ASSERT_TRUE(diseno);
    reportes::Renderizador documento(*diseno, filas);
    // Starts at -1 so that a window without a preview widget fails the count instead of passing
    // for an empty document.
    int paginas = -1;
    QString clase;
    prueba_ui::cuando_abra([&](QWidget* w) {
        clase = w->metaObject()->className();
        if (auto* vista = w->findChild<QPrintPreviewWidget*>()) {
            // Has the widget ask for the document again, so that the count is read after a
            // finished paint. A repaint must still give 3 pages, not add to those already drawn.
            vista->updatePreview();
            paginas = vista->pageCount();
        }
        static_cast<QDialog*>(w)->reject();
    });
    controles_base::ImpresionVentanas().vista_previa(documento);
    EXPECT_EQ(clase, "QPrintPreviewDialog");
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(documento.paginas(), 3);
}

TEST(ImpresionVentanas, ElSelectorDeCarpetaDevuelveLaCarpetaConSuSeparador) {
    const QString carpeta = ajustes::ruta("TmpFiles/recibos");
    QDir().mkpath(carpeta);
    controles_base::EscritorioVentanas escritorio;
    QString titulo;
    prueba_ui::cuando_abra([&](QWidget* w) {
        titulo = w->windowTitle();
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d);
        d->selectFile(carpeta);
        // QFileDialog keeps accept() protected, so it is called by name through the meta-object,
        // which still reaches the dialog's own override.
        QMetaObject::invokeMethod(d, "accept");
    });
    EXPECT_EQ(escritorio.elegir_carpeta(ajustes::ruta("TmpFiles"), "Seleccione la carpeta", "Seleccionar carpeta"),
              carpeta + "/");
    EXPECT_EQ(titulo, "Seleccionar carpeta");

    prueba_ui::cuando_abra([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // A rejected chooser gives an empty text and not a lone separator, so a caller can tell it
    // from a folder.
    EXPECT_EQ(escritorio.elegir_carpeta("C:\\", "Seleccione la carpeta", "Seleccionar carpeta"), "");
    // A file that is not there is not handed to the desktop.
    EXPECT_FALSE(escritorio.abrir_archivo(ajustes::ruta("TmpFiles/no_existe.pdf")));
    EXPECT_FALSE(escritorio.abrir_archivo(""));
}
