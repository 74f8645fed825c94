// Attached files against the test server: the bytes stored and written back
// to TmpFiles, the copy's name, its opening and the refusals.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/ajustes.h"
#include "core/mensajes.h"
#include "reports/datos_archivos.h"
#include "reports/escritorio.h"
#include "tests/comun/entorno.h"
#include "tests/comun/escritorio_prueba.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace {


// Stores files in a server table through Datos::Archivos and fetches them back as copies under the
// TmpFiles folder. A test registers a file type with tipo_con, since the type's extension ends up
// in the copy's name, then stores a row that points to a file on disk. descargar_archivo finds the
// row by key and either returns the copy's path ("R") or hands it to the desktop ("V" or no mode),
// where EscritorioQueAnota notes it in abiertos. The refusals are told apart by the return value
// and by the texts the message script records.
QString escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value, which does not
    // compile in a function that returns a QString.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    // f closes and flushes on leaving scope, so the caller finds all the bytes on disk.
    return ruta;
}

// A file that cannot be opened reads as an empty array, just like an empty file, so compare the
// result with content that is not empty.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test's rows have an owner of their own: the tests run at once.
const QString& origen() {
    // Made on the first call and kept for the whole process, so registro, the deletes and the
    // count in Rechazos agree on one owner.
    static const QString o = prueba::clave_unica("Z", 10);
    return o;
}

// Archivo carries the path of the source file, not its bytes; agregar_archivo loads the content
// from there.
Entidades::gen_archivos registro(const QString& clave, const QString& tipo, const QString& ruta) {
    Entidades::gen_archivos r;
    r.Id_Registro() = clave;
    r.Tabla_Origen() = "ATC10";
    r.Id_Origen() = origen();
    r.Titulo_Archivo() = "TITULO";
    r.Anotacion_Archivo() = "NOTA";
    r.Id_TipoArc() = tipo;
    r.Archivo() = ruta;
    return r;
}

// A file type of the test's own, with the given extension.
QString tipo_con(const QString& t, const QString& extension) {
    prueba::alta<Entidades::gen_extenc_archivos>(
        {{"Id_TArchivo", t}, {"Descripcion", "TIPO " + t}, {"Extencion", extension}, {"Estado", 1}});
    return t;
}

TEST(ArchivosAdjuntos, LosBytesVuelvenIgualesYLaCopiaSeReemplaza) {
    REQUIERE_SERVIDOR();
    prueba::EscritorioQueAnota escritorio;
    QTemporaryDir dir;
    const QString tipo = prueba::clave_unica("Z", 10), clave = prueba::clave_unica("Z", 10);
    prueba::Limpieza l({"Delete From gen_archivos Where Id_Registro = '" + clave + "'",
                        "Delete From gen_extenc_archivos Where Id_TArchivo = '" + tipo + "'"});
    tipo_con(tipo, "pdf");
    QByteArray contenido(1024 * 1024, '\0');
    // Mixes 0xFF, zero and varied bytes, so that text conversion or a stop at a zero byte would
    // show: i = 0 gives 0xFF, 1 gives 31, 2 gives 62, 3 gives 0.
    for (int i = 0; i < contenido.size(); ++i) contenido[i] = char(i % 7 == 0 ? 0xFF : i % 3 == 0 ? 0 : i * 31);
    Datos::Archivos g;
    ASSERT_GT(g.agregar_archivo(registro(clave, tipo, escribir(dir.filePath("a.pdf"), contenido))), 0);

    const QString ruta = g.descargar_archivo(clave, "R");
    EXPECT_EQ(ruta, QDir(ajustes::ruta("TmpFiles")).absoluteFilePath(clave + ".pdf"));
    EXPECT_EQ(leer(ruta), contenido);
    // The mask keeps three permission bits and none may be set: group and others cannot read the
    // copy, and its owner cannot run it.
    EXPECT_EQ(QFileInfo(ruta).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOwner | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(escritorio.abiertos.isEmpty()) << "R only returns the path";

    // Puts other content under the same name; an opening that reused the file on disk would leave
    // this text in place.
    escribir(ruta, "una copia anterior, más larga que nada");
    // Opening returns an empty string even when it succeeds, so the path has to be read from
    // abiertos.
    EXPECT_EQ(g.descargar_archivo(clave, "V"), QString());
    EXPECT_EQ(g.descargar_archivo(clave), QString());
    EXPECT_EQ(escritorio.abiertos, QStringList({ruta, ruta}));
    EXPECT_EQ(leer(ruta), contenido) << "each opening writes a fresh copy";
    // The wildcard would also match a numbered or half-written sibling; one file must remain after
    // three downloads.
    EXPECT_EQ(QDir(ajustes::ruta("TmpFiles")).entryList({clave + "*"}, QDir::Files), QStringList({clave + ".pdf"}));
}

TEST(ArchivosAdjuntos, NombresDeLaBaseReducidosYSoloTiposRegistradosSeAbren) {
    REQUIERE_SERVIDOR();
    prueba::EscritorioQueAnota escritorio;
    QTemporaryDir dir;
    const QString tipo = prueba::clave_unica("Z", 10);
    // Rows written past the data layer, as another program could leave them.
    const QString raro = prueba::clave_unica("Z", 6);
    // Its extension holds a path, "../sh", which must shrink to "sh" in the copy's name.
    const QString tipo_raro = prueba::clave_unica("Z", 10);
    prueba::Limpieza l({"Delete From gen_archivos Where Id_Origen = '" + origen() + "'",
                        "Delete From gen_extenc_archivos Where Id_TArchivo In ('" + tipo + "', '" + tipo_raro + "')"});
    tipo_con(tipo, "pdf");
    prueba::Sql bd;
    ASSERT_GT(bd.ejecuta_sql("Insert Into gen_extenc_archivos Values (?, 'RARO', '../sh', 1)", {tipo_raro}), 0);
    struct Caso {
        QString clave, tipo, nombre;
        bool abierto;
    };
    const std::vector<Caso> casos = {
        {"../" + raro, tipo, raro + ".pdf", true},
        {raro.left(3) + "/" + raro.mid(3), tipo, raro + ".pdf", true},
        {raro + "b", tipo_raro, raro + "b.sh", false},
    };
    for (const Caso& c : casos) {
        ASSERT_GT(bd.ejecuta_sql("Insert Into gen_archivos (Id_Registro, Tabla_Origen, Id_Origen, Id_TipoArc, Archivo) "
                                 "Values (?, 'ATC10', ?, ?, ?)",
                                 {c.clave, origen(), c.tipo, Valor::bytes("#!/bin/sh\n")}),
                  0);
        // Cleared for each case, so the list compared below holds the openings of this case alone.
        escritorio.abiertos.clear();
        const QString esperada = QDir(ajustes::ruta("TmpFiles")).absoluteFilePath(c.nombre);
        EXPECT_EQ(Datos::Archivos().descargar_archivo(c.clave, "R"), esperada) << c.clave.toStdString();
        Datos::Archivos().descargar_archivo(c.clave, "V");
        EXPECT_EQ(escritorio.abiertos, c.abierto ? QStringList({esperada}) : QStringList()) << c.clave.toStdString();
        // The stored bytes begin with a script line, so an execute permission on the copy would
        // make it runnable.
        EXPECT_FALSE(QFileInfo(esperada).isExecutable());
        bd.ejecuta_sql("Delete From gen_archivos Where Id_Registro = ?", {c.clave});
        // The first two cases reduce to the same file name; removing the copy keeps one case's
        // file from standing in for the next.
        QFile::remove(esperada);
    }
    // Where "../" plus the key would land if it were used as it stands: one folder above TmpFiles.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(ajustes::ruta("TmpFiles")).absolutePath() + "/" + raro + ".pdf"));
}

TEST(ArchivosAdjuntos, Rechazos) {
    REQUIERE_SERVIDOR();
    prueba::EscritorioQueAnota escritorio;
    mensajes::GuionActivo m;
    QTemporaryDir dir;
    const QString tipo = prueba::clave_unica("Z", 10), clave = prueba::clave_unica("Z", 10);
    prueba::Limpieza l({"Delete From gen_archivos Where Id_Origen = '" + origen() + "'",
                        "Delete From gen_extenc_archivos Where Id_TArchivo = '" + tipo + "'"});
    tipo_con(tipo, "pdf");
    Datos::Archivos g;
    // Counts by owner, not by key, so a row stored under an unexpected key is counted too. It
    // relies on the process's other tests leaving no rows of this owner.
    const auto filas = [] {
        return prueba::Sql()
            .ejecuta_sql_cursor("Select Id_Registro From gen_archivos Where Id_Origen = ?", {origen()})
            .filas();
    };
    // Larger than the server takes: refused from its size alone (a sparse file).
    QFile grande(dir.filePath("grande.pdf"));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(grande.resize(Datos::Archivos::kTamanoMaximoArchivo + 1));
    grande.close();
    EXPECT_TRUE(Datos::Archivos::excede_tamano(grande.fileName()));
    EXPECT_LT(g.agregar_archivo(registro(clave, tipo, grande.fileName())), 0);
    EXPECT_LT(g.agregar_archivo(registro(clave, tipo, dir.filePath("no_existe.pdf"))), 0);
    EXPECT_TRUE(m.guion.mostrados.empty()) << "a failed insert shows nothing";
    // "X" counts as no key. The file itself is valid, so the refusal comes from the key, and
    // unlike the two above it shows a message.
    EXPECT_LT(g.agregar_archivo(registro("X", tipo, escribir(dir.filePath("a.pdf"), "x"))), 0);
    EXPECT_EQ(m.guion.textos(), QStringList({QString::fromUtf8(Datos::kSinClave)}));
    EXPECT_EQ(filas(), 0);

    m.guion.mostrados.clear();
    EXPECT_EQ(g.descargar_archivo(prueba::clave_unica("Z", 10), "R"), QString());
    // Both modes answer an unknown key alike, with an empty string and one message each, hence the
    // list of two below.
    EXPECT_EQ(g.descargar_archivo(prueba::clave_unica("Z", 10), "V"), QString());
    EXPECT_EQ(m.guion.textos(), QStringList(2, QString::fromUtf8(Datos::kArchivoNoEncontrado)));
    EXPECT_TRUE(escritorio.abiertos.isEmpty());
}

}  // namespace
