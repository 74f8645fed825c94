#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "reports/datos_archivos.h"

#include "core/ajustes.h"
#include "core/mensajes.h"
#include "reports/datos_reportes.h"
#include "reports/escritorio.h"

namespace Datos {

bool Archivos::excede_tamano(const QString& ruta) { return QFileInfo(ruta).size() > kTamanoMaximoArchivo; }

int Archivos::agregar_archivo(const Entidades::gen_archivos& r) {
    if (r.Id_Registro().t() == "X") {
        mensajes::actual().mensaje(QString::fromUtf8(kSinClave), "M", QString());
        return -1;
    }
    const QString ruta = r.Archivo().texto();
    // Checked before reading: the server would refuse the statement anyway,
    // after the whole file had been held in memory.
    if (ruta.isEmpty() || excede_tamano(ruta)) return -1;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray contenido = f.readAll();
    if (f.error() != QFileDevice::NoError) return -1;
    return ejecuta_sql(
        "INSERT INTO gen_archivos (Id_Registro, Tabla_Origen, Id_Origen, Titulo_Archivo, Anotacion_Archivo, "
        "Id_TipoArc, Archivo) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {r.Id_Registro().texto(), r.Tabla_Origen().texto(), r.Id_Origen().texto(), r.Titulo_Archivo().texto(),
         r.Anotacion_Archivo().texto(), r.Id_TipoArc().texto(), Valor::bytes(contenido)});
}

QString Archivos::descargar_archivo(const QString& clave, const QString& accion) {
    const Cursor c = llamar_cursor("gen_descargararchivo", {clave});
    if (c.fallido()) return {};
    if (c.vacio()) {
        mensajes::actual().aviso_simple(QString::fromUtf8(kArchivoNoEncontrado));
        return {};
    }
    const QString extension = c.texto(0, "Extencion");
    const QString nombre = Reportes::nombre_seguro(clave), ext = Reportes::nombre_seguro(extension);
    QDir().mkpath(ajustes::ruta("TmpFiles"));
    const QString ruta = QDir(ajustes::ruta("TmpFiles")).absoluteFilePath(nombre + "." + ext);
    // Written under a temporary name and renamed over the older copy, so the
    // copy is replaced even while a program still holds the older one open.
    QSaveFile f(ruta);
    const bool escrito = !nombre.isEmpty() && f.open(QIODevice::WriteOnly) &&
                         f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         f.write(c.valor(0, "Archivo").contenido()) >= 0 && f.commit();
    if (!escrito) {
        f.cancelWriting();
        mensajes::actual().aviso_simple(QString::fromUtf8(kArchivoNoEscrito));
        return {};
    }
    if (accion.trimmed() == "R") return ruta;
    // Only the registered types are handed to the desktop: the extension
    // written comes from the database and picks the program that runs.
    const bool registrado =
        !ext.isEmpty() &&
        !ejecuta_sql_cursor("SELECT Id_TArchivo FROM gen_extenc_archivos WHERE TRIM(Extencion) = ?", {ext}).vacio();
    if (registrado) reportes::escritorio().abrir_archivo(ruta);
    return {};
}

Cursor Archivos::archivos_x_origen(const QString& tabla_origen, const QString& id_origen) {
    return ejecuta_sql_cursor("SELECT Titulo_Archivo, Id_Registro FROM gen_archivos WHERE Tabla_Origen = ? AND Id_Origen = ?",
                              {tabla_origen.trimmed(), id_origen.trimmed()});
}

int Archivos::eliminar_archivo(const QString& clave) {
    return ejecuta_sql("DELETE FROM gen_archivos WHERE Id_Registro = ?", {clave});
}

}  // namespace Datos
