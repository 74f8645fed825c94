// The workbook exports against the test server: the roll of one branch or of
// all, read back from the written workbook, its notices, and the template
// copy's name and refusals.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/ajustes.h"
#include "core/mensajes.h"
#include "reports/datos_genexcel.h"
#include "reports/escritorio.h"
#include "reports/libro_xlsx.h"
#include "tests/comun/ayuda_reportes.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

namespace {
using prueba::alta;

// Records the files handed to the desktop instead of opening them.
class EscritorioPrueba : public reportes::Escritorio {
public:
    EscritorioPrueba() { reportes::instalar_escritorio(this); }
    ~EscritorioPrueba() override { reportes::instalar_escritorio(nullptr); }
    bool abrir_archivo(const QString& ruta) override {
        abiertos << ruta;
        return true;
    }
    QStringList abiertos;
};

QStringList copias() { return QDir(ajustes::ruta("TmpFiles")).entryList({"*.xlsx"}, QDir::Files); }

// Two branches of their own with their connections, each with its property,
// titular, owner, meter and street.
struct Padron {
    QString suc_a = prueba::clave_libre("gen_sucursal", "Z", 3), suc_b = prueba::clave_libre("gen_sucursal", "Y", 3);
    QStringList de_a, de_b;
    QString via = prueba::clave_unica("V", 10);

    Padron() {
        using namespace Entidades;
        alta<gen_sucursal>({{"Id_Sucursal", suc_a}, {"Desc_Larga", "SUCURSAL " + suc_a}, {"Estado", 1}});
        alta<gen_sucursal>({{"Id_Sucursal", suc_b}, {"Desc_Larga", "SUCURSAL " + suc_b}, {"Estado", 1}});
        const QString sector = prueba::clave_libre("cat_sectores", "S", 5), zona = prueba::clave_unica("Z", 10),
                      calle = via;
        alta<cat_sectores>({{"Id_Sector", sector}, {"Desc_Larga", "SECTOR " + sector}, {"Estado", 1}});
        alta<cat_zonas>({{"Id_Zona", zona}, {"Id_Sector", sector}, {"Descripcion", "ZONA " + zona}, {"Estado", 1}});
        alta<cat_vias>({{"Id_Via", via}, {"Descripcion", "VIA " + via}, {"Estado", 1}});
        for (int i = 0; i < 5; ++i) {
            const bool en_a = i < 3;
            const QString sum = prueba::clave_unica("Z", 8), predio = prueba::clave_unica("Z", 10),
                          titular = prueba::clave_unica("Z", 10), dueno = prueba::clave_unica("Z", 10),
                          medidor = prueba::clave_unica("Z", 10);
            alta<gen_personas>({{"Id_Persona", titular}, {"Tipo_Personeria", "N"}, {"ApePat", "TITULAR"},
                                {"Nombres", titular}, {"Estado", 1}});
            alta<gen_personas>({{"Id_Persona", dueno}, {"Tipo_Personeria", "J"}, {"RazSocial", "DUENO " + dueno},
                                {"Estado", 1}});
            alta<gen_predios>({{"Id_Predio", predio}, {"Id_Sector", sector}, {"Id_Zona", zona}, {"Id_Calle", calle},
                               {"Num_Princ", QString::number(100 + i)}, {"Id_Propietario", dueno}, {"Estado", 1}});
            alta<cat_medidores>({{"Id_Medidor", medidor}, {"Serie_Fabricante", "SER" + sum},
                                 {"Cod_Interno", "INT" + sum}, {"Estado", 1}});
            alta<gen_suministros>({{"Id_Suministro", sum}, {"Id_Medidor", medidor}, {"Id_Predio", predio},
                                   {"Id_Titular", titular}, {"Id_SucAtencion", en_a ? suc_a : suc_b}, {"Estado", 1}});
            (en_a ? de_a : de_b) << sum;
        }
    }
};

reportes::LibroXlsx leer(const QString& ruta) {
    reportes::LibroXlsx l;
    QString error;
    EXPECT_TRUE(l.abrir(ruta, &error)) << error.toStdString();
    return l;
}

// The connection keys of column B from row 8 down, to the first empty row.
QStringList suministros(const reportes::LibroXlsx& l) {
    QStringList r;
    for (int f = 8; !l.leer("B" + QString::number(f)).isEmpty(); ++f) r << l.leer("B" + QString::number(f));
    return r;
}

TEST(GenExcel, PadronDeUnaSucursalDesdeLaFilaOcho) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Padron p;
    EscritorioPrueba e;
    mensajes::GuionActivo g;
    Datos::GenExcel().padron_suministro(p.suc_a);

    ASSERT_EQ(e.abiertos.size(), 1);
    const reportes::LibroXlsx l = leer(e.abiertos[0]);
    EXPECT_EQ(suministros(l), p.de_a);
    EXPECT_EQ(l.leer("A7"), "Sucursal");   // the template's headings stay
    const QString f8 = "8";
    EXPECT_EQ(l.leer("A" + f8), "SUCURSAL " + p.suc_a);
    EXPECT_EQ(l.leer("E" + f8), "VIA " + p.via);
    EXPECT_EQ(l.leer("F" + f8), "100");
    EXPECT_EQ(l.leer("G" + f8), "SER" + p.de_a[0]);
    EXPECT_EQ(l.leer("H" + f8), "INT" + p.de_a[0]);
    EXPECT_TRUE(l.leer("I8").startsWith("TITULAR "));
    EXPECT_TRUE(l.leer("J8").startsWith("DUENO "));
    for (const char* col : {"C", "D"}) EXPECT_FALSE(l.leer(QString(col) + f8).isEmpty()) << col;

    QStringList progreso;
    for (const auto& m : g.guion.mostrados)
        if (m.clase == "progreso") progreso << m.texto;
    EXPECT_EQ(progreso, QStringList({"Procesando 33.33%", "Procesando 66.67%", "Procesando 100.00%"}));
    ASSERT_FALSE(g.guion.mostrados.empty());
    EXPECT_EQ(g.guion.mostrados.back().clase, "pasajero");
    EXPECT_EQ(g.guion.mostrados.back().texto, "Archivo generado");
    EXPECT_EQ(g.guion.mostrados.back().tipo, "200");
}

TEST(GenExcel, PadronDeTodasLasSucursales) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    Padron p;
    EscritorioPrueba e;
    mensajes::GuionActivo g;
    Datos::GenExcel().padron_suministro("XXX");
    ASSERT_EQ(e.abiertos.size(), 1);
    const QStringList todos = suministros(leer(e.abiertos[0]));
    for (const QString& s : p.de_a + p.de_b) EXPECT_TRUE(todos.contains(s)) << s.toStdString();

    // Each run writes a copy of its own.
    Datos::GenExcel().padron_suministro(p.suc_b);
    ASSERT_EQ(e.abiertos.size(), 2);
    EXPECT_NE(e.abiertos[0], e.abiertos[1]);
    EXPECT_EQ(suministros(leer(e.abiertos[1])), p.de_b);
    EXPECT_EQ(suministros(leer(e.abiertos[0])).size(), todos.size());
}

TEST(GenExcel, SinPlantillaNoEscribeNada) {
    REQUIERE_SERVIDOR();
    QFile::remove(ajustes::ruta("Plantillas/Pln_Padron_Suministros.xlsx"));
    EscritorioPrueba e;
    mensajes::GuionActivo g;
    const QStringList antes = copias();
    Datos::GenExcel().padron_suministro("XXX");
    EXPECT_EQ(g.guion.textos(), QStringList({"El archivo no existe"}));
    EXPECT_TRUE(e.abiertos.isEmpty());
    EXPECT_EQ(copias(), antes);

    g.guion.mostrados.clear();
    Datos::GenExcel().padron_suministro("");
    EXPECT_TRUE(g.guion.mostrados.empty());
}

TEST(GenExcel, PlantillaSoloDeLaCarpetaDePlantillas) {
    REQUIERE_SERVIDOR();
    prueba_reportes::instalar_recursos("Plantillas");
    // A workbook outside the templates folder that a name could reach.
    QFile::copy(ajustes::ruta("Plantillas/Pln_Padron_Suministros.xlsx"), ajustes::ruta("fuera.xlsx"));
    mensajes::GuionActivo g;
    const QStringList antes = copias();
    struct Caso {
        const char* nombre;
        bool abre;
        int mensajes;
    };
    for (const Caso& c : {Caso{"", false, 0}, Caso{"../fuera", false, 1}, Caso{"..\\fuera", false, 1},
                          Caso{"sub/Pln_Padron_Suministros", false, 1}, Caso{"NoHay", false, 1},
                          Caso{"Pln_Padron_Suministros", true, 0}}) {
        SCOPED_TRACE(c.nombre);
        g.guion.mostrados.clear();
        const auto l = Datos::GenExcel().abrir_archivo_plantilla(c.nombre);
        EXPECT_EQ(l.has_value(), c.abre);
        EXPECT_EQ(int(g.guion.mostrados.size()), c.mensajes) << g.guion.textos().join(" | ").toStdString();
        if (l) {
            EXPECT_EQ(QFileInfo(l->ruta).absolutePath(), QFileInfo(ajustes::ruta("TmpFiles")).absoluteFilePath());
            EXPECT_TRUE(l->ruta.endsWith(".xlsx"));
            EXPECT_EQ(l->libro.leer("B7"), "Suministro");
        }
    }
    EXPECT_EQ(copias().size(), antes.size() + 1);
}

}  // namespace
