#include "instalacion.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "core/ajustes.h"
#include "core/cifrado.h"

namespace instalacion {

void crear_carpetas(const QString& carpeta) {
    for (const char* sub : {"Graficos/Iconos", "Graficos/Jpgs", "Graficos/Pngs", "Plantillas", "Reportes", "Soporte",
                            "TmpFiles", "InFile", "OutFile", "Programas"})
        QDir().mkpath(carpeta + '/' + sub);
}

QByteArray asegurar_frase(const QString& carpeta) {
    const QString ruta = carpeta + '/' + ajustes::kArchivoFrase;
    QFile f(ruta);
    if (f.exists() && f.open(QIODevice::ReadOnly)) {
        const QByteArray frase = f.readAll().trimmed();
        if (frase.size() == 13) return frase;
        f.close();
    }
    static const char kAlfabeto[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789#$%&*+-=?@";
    QByteArray frase;
    auto* azar = QRandomGenerator::system();
    for (int i = 0; i < 13; ++i) frase.append(kAlfabeto[azar->bounded(int(sizeof kAlfabeto) - 1)]);
    QDir().mkpath(QFileInfo(ruta).path());
    QFile::remove(ruta);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(frase + '\n');
    return frase;
}

bool escribir_conexion(const QString& carpeta, const ValoresConexion& v, const QByteArray& frase) {
    QDir().mkpath(carpeta + "/Soporte");
    QFile f(carpeta + '/' + ajustes::kArchivoConexion);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::pair<const char*, QString> filas[] = {
        {"Driver", v.driver}, {"Servidor", v.servidor}, {"Usuario", v.usuario}, {"Clave", v.clave}, {"Base_Datos", v.base_datos}};
    for (const auto& [clave, valor] : filas)
        f.write(QByteArray(clave) + '|' + cifrado::encriptar(valor, frase).toLatin1() + "\r\n");
    return true;
}

}  // namespace instalacion
