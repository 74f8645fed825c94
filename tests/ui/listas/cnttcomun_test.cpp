// The common-code panel against the test server: an entry shown by its long
// or short description, an unknown key, a search chosen and cancelled, the
// host's rule for the search button, and a panel placed without its list.
#include <gtest/gtest.h>

#include <QTimer>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/registry/datos_catastro.h"
#include "tests/comun/entorno.h"
#include "ui/base/frm_base.h"
#include "ui/base/ventanas.h"
#include "ui/listas/cnttcomun.h"

namespace {
using cntrs_especificos::cnttcomun;

// The common-code chooser: records what it was opened with and answers
// what the test asks.
struct frm_select_tcomun_prueba : controles_base::frm_base {
    static inline QVariantList recibidos;
    static inline int abierta = 0;
    static inline QString respuesta = QStringLiteral("X");
    bool iniciar(const QVariantList& a) override {
        recibidos = a;
        ++abierta;
        retorno = respuesta;
        // Answers as soon as it shows.
        QTimer::singleShot(0, this, [this] { cerrar(); });
        return true;
    }
};

class PanelTComun : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        // Registered here: the real chooser is not linked into these tests.
        ventanas::registrar_ventana(
            QStringLiteral("frm_select_tcomun"), [] { return new frm_select_tcomun_prueba; }, ventanas::Modo::Modal);
        frm_select_tcomun_prueba::abierta = 0;
        frm_select_tcomun_prueba::recibidos.clear();
        e_ = entrada("ATC06", "PRESENCIAL EN OFICINA", "PRESENC");
    }
    static QString entrada(const char* lista, const char* larga, const char* corta) {
        Entidades::cat_tcomun e;
        e.Id_Registro() = prueba::clave_unica("Q", 10);
        e.Id_Tabla() = QString::fromLatin1(lista);
        e.Codigo() = "01";
        e.Desc_Larga() = QString::fromLatin1(larga) + "  ";
        e.Desc_Corta() = QString::fromLatin1(corta);
        e.Estado() = 1;
        EXPECT_GT(Datos::Catastro().tcomun_insertar(e), 0);
        return e.Id_Registro().t();
    }
    mensajes::GuionActivo g_;
    QString e_;
};

TEST_F(PanelTComun, DescripcionLargaOCortaYUnaClaveDesconocida) {
    struct Caso { const char* tdesc; const char* texto; };
    for (const Caso c : {Caso{"L", "PRESENCIAL EN OFICINA"}, Caso{"", "PRESENCIAL EN OFICINA"}, Caso{"C", "PRESENC"}}) {
        SCOPED_TRACE(c.tdesc);
        std::unique_ptr<cnttcomun> p(cnttcomun::crear(nullptr, "CntModalidad", "ATC06", c.tdesc));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Tdesc, *c.tdesc ? c.tdesc : "L");
        EXPECT_TRUE(p->campo_vacio());
        p->Id_Registro = e_;
        p->cargar_valor();
        EXPECT_EQ(p->txtDescripcion->text(), c.texto);
        EXPECT_EQ(p->valor_campo().t(), e_);
        EXPECT_FALSE(p->campo_vacio());
        // Not in the table: the text goes, the key stays as the host set it.
        p->Id_Registro = "QQQQQQQQQQ";
        p->cargar_valor();
        EXPECT_EQ(p->txtDescripcion->text(), "");
        EXPECT_EQ(p->Id_Registro, "QQQQQQQQQQ");
        EXPECT_TRUE(p->campo_vacio()) << "a required panel checks its text";
    }
    EXPECT_EQ(frm_select_tcomun_prueba::abierta, 0);
}

TEST_F(PanelTComun, BusquedaElegidaCanceladaYReglaDelAnfitrion) {
    std::unique_ptr<cnttcomun> p(cnttcomun::crear(nullptr, "CntPrioridad", "ATC06", "C"));
    int buscados = 0;
    QObject::connect(p.get(), &cnttcomun::buscado, [&] { ++buscados; });

    frm_select_tcomun_prueba::respuesta = e_;
    p->Btnimg1->click();
    EXPECT_EQ(frm_select_tcomun_prueba::recibidos, QVariantList({"ATC06", "C"}));
    EXPECT_EQ(p->Id_Registro, e_);
    EXPECT_EQ(p->txtDescripcion->text(), "PRESENC");

    // Cancelled: the mark of a search that chose none, and no text.
    frm_select_tcomun_prueba::respuesta = "X";
    p->Btnimg1->click();
    EXPECT_EQ(p->Id_Registro, "X");
    EXPECT_EQ(p->txtDescripcion->text(), "");
    EXPECT_TRUE(p->campo_vacio());
    EXPECT_EQ(buscados, 2) << "the host's step runs after a cancelled search too";

    // The host's rule: the button is refused while it does not hold.
    bool puede = false;
    p->condicion_busqueda([&] { return puede; });
    EXPECT_FALSE(p->Btnimg1->isEnabled());
    p->buscar();
    EXPECT_EQ(frm_select_tcomun_prueba::abierta, 2);
    EXPECT_EQ(buscados, 2);
    puede = true;
    p->refrescar();
    EXPECT_TRUE(p->Btnimg1->isEnabled());
    frm_select_tcomun_prueba::respuesta = e_;
    p->Btnimg1->click();
    EXPECT_EQ(frm_select_tcomun_prueba::abierta, 3);
    EXPECT_EQ(p->Id_Registro, e_);
    frm_select_tcomun_prueba::respuesta = "X";
}

TEST_F(PanelTComun, SinTablaAvisaConSuNombreYNoSeCrea) {
    QWidget host;
    EXPECT_EQ(cnttcomun::crear(&host, "CntVinculo", "  "), nullptr);
    EXPECT_EQ(g_.guion.textos(), QStringList({"Debe de Seleccionar tabla para el control: CntVinculo"}));
    EXPECT_TRUE(host.findChildren<cnttcomun*>().isEmpty());
    std::unique_ptr<cnttcomun> p(cnttcomun::crear(&host, "CntVinculo", "GEN14"));
    EXPECT_EQ(p->objectName(), "CntVinculo");
    EXPECT_EQ(g_.guion.textos().size(), 1);
}

}  // namespace
