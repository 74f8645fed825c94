#include <gtest/gtest.h>

#include "datos/cash/datos_contabilidad.h"
#include "core/contexto.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"
#include "tests/comun/llamadas_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {

TEST(Contabilidad, ListaDeTiposDeDocumentoConLasMarcasQueSeFiltran) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"doctrib_listado", [] { return Datos::Contabilidad().doctrib_listado(); }, "ctb_doctributario", 3,
         {"Id_DocTrib", "Desc_Larga", "Calc_Inverso", "Activo", "Emite", "Recibe"}},
    });
}

// The twelve fields in column order: texts, then the eight 0/1 marks.
TEST(Contabilidad, TiposDeDocumentoEnvianSusDoceCampos) {
    REQUIERE_SERVIDOR();
    using Entidades::ctb_doctributario;
    ctb_doctributario medio;
    medio.Id_DocTrib() = "001";
    medio.Desc_Larga() = "RECIBO";
    medio.Emite() = 1;
    Datos::Contabilidad c;
    prueba::comprobar_llamadas({
        {"doctrib_insertar", [&] { c.doctrib_insertar(prueba::con_nulos<ctb_doctributario>("001")); },
         "Call ctbdoctributario_insertar('001','','','',0,0,0,0,0,0,0,0);"},
        {"doctrib_modificar", [&] { c.doctrib_modificar(medio); },
         "Call ctbdoctributario_modificar('001','RECIBO','','',1,'','','','','','','');"},
        {"doctrib_listado", [&] { c.doctrib_listado(); }, "Call ctbdoctributario_listado()"},
    });
}

// The issued documents and their lines take keys of ten characters from
// codes of their own, each key new.
TEST(Contabilidad, CodigosDeDocumentosEmitidosDanClavesDeDiez) {
    REQUIERE_SERVIDOR();
    for (const char* codigo : {"CTB05", "CTB06"}) {
        SCOPED_TRACE(codigo);
        const QString a = app().oSistema->generar_indice(codigo), b = app().oSistema->generar_indice(codigo);
        EXPECT_EQ(a.size(), 10);
        EXPECT_EQ(b.size(), 10);
        EXPECT_NE(a, b);
    }
    const auto tablas = [](const char* codigo) {
        return Datos::aa_clase_base_datos_aa().cargar<Entidades::prg_tablas>(codigo).NomTabla().t();
    };
    EXPECT_EQ(tablas("CTB05"), "ctb_docemitidos_cab");
    EXPECT_EQ(tablas("CTB06"), "ctb_docemitidos_det");
}

}  // namespace
