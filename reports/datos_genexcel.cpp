#include "reports/datos_genexcel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "core/ajustes.h"
#include "core/mensajes.h"
#include "reports/escritorio.h"

namespace Datos {

std::optional<GenExcel::Libro> GenExcel::abrir_archivo_plantilla(const QString& nombre) {
    const QString n = nombre.trimmed();
    if (n.isEmpty()) return std::nullopt;
    // Only a file of the templates folder: no folder part, no way up.
    if (n.contains('/') || n.contains('\\') || n.contains(QLatin1String(".."))) {
        mensajes::actual().aviso_simple("Nombre de plantilla no válido: " + n);
        return std::nullopt;
    }
    const QString plantilla = ajustes::ruta("Plantillas/" + n + ".xlsx");
    if (!QFile::exists(plantilla)) {
        mensajes::actual().mensaje(QString::fromUtf8(kArchivoNoExiste), "M", QString());
        return std::nullopt;
    }
    const QString carpeta = ajustes::ruta("TmpFiles");
    QDir().mkpath(carpeta);
    // The unique name is taken by creating the file, so that two exports at
    // once never write into one copy.
    QTemporaryFile copia(carpeta + '/' + n + "_XXXXXX.xlsx");
    copia.setAutoRemove(false);
    if (!copia.open()) {
        mensajes::actual().aviso_simple("No se puede escribir en " + carpeta);
        return std::nullopt;
    }
    const QString ruta = copia.fileName();
    copia.close();
    QFile::remove(ruta);
    Libro r;
    QString error;
    if (!QFile::copy(plantilla, ruta) || !r.libro.abrir(ruta, &error)) {
        QFile::remove(ruta);
        mensajes::actual().aviso_simple("No se puede usar la plantilla " + n + ".xlsx" +
                                        (error.isEmpty() ? QString() : ": " + error));
        return std::nullopt;
    }
    r.ruta = ruta;
    return r;
}

void GenExcel::padron_suministro(const QString& sucursal) {
    const QString suc = sucursal.trimmed();
    if (suc.isEmpty()) return;
    // The template first: without it nothing is asked of the database.
    std::optional<Libro> l = abrir_archivo_plantilla(QString::fromUtf8(kPlantillaPadron));
    if (!l) return;
    const Cursor filas = llamar_cursor("rpt_padron_suministros");
    if (filas.fallido()) {
        QFile::remove(l->ruta);
        return;
    }
    std::vector<int> elegidas;
    for (int i = 0; i < filas.filas(); ++i)
        if (suc == QLatin1String("XXX") || filas.texto(i, "Id_SucAtencion").trimmed() == suc) elegidas.push_back(i);

    static const char* const kColumnas[][2] = {
        {"A", "Suc_Atencion"}, {"B", "Id_Suministro"},    {"C", "Desc_Sector"}, {"D", "Desc_Zona"},
        {"E", "NomVia"},       {"F", "Numeracion"},       {"G", "Serie_Fabricante"},
        {"H", "Cod_Interno"},  {"I", "Titular"},          {"J", "Propietario"},
    };
    mensajes::Mensajero& m = mensajes::actual();
    const int total = int(elegidas.size());
    for (int k = 0; k < total; ++k) {
        const QString fila = QString::number(8 + k);
        for (const auto& c : kColumnas)
            l->libro.escribir(QLatin1String(c[0]) + fila, filas.texto(elegidas[size_t(k)], QLatin1String(c[1])).trimmed());
        m.aviso_progreso("Procesando " + QString::number(100.0 * (k + 1) / total, 'f', 2) + "%");
    }
    QString error;
    if (!l->libro.guardar(l->ruta, &error)) {
        m.aviso_progreso(QString());
        m.aviso_simple(error);
        return;
    }
    m.aviso_pasajero("Archivo generado", 200);
    reportes::escritorio().abrir_archivo(l->ruta);
}

}  // namespace Datos
