// The entity generator as the developer runs it: the entity description
// rebuilt from the live catalogue, then every table's basic procedures, each
// step announced by a notice that does not wait; it ends in the development
// start.
#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/contexto.h"
#include "core/generador.h"
#include "core/mensajes.h"
#include "ui/base/desarrollo.h"
#include "ui/base/ventanas.h"

namespace {

void avisar(const QString& texto) {
    mensajes::actual().aviso_progreso(texto);
    QCoreApplication::processEvents();
}

QVariant generar_entidades(const QVariantList&) {
    auto& c = app();
    // 1. Only the services and the connection: no parameters, user or session.
    avisar(QString::fromUtf8("Iniciando el proceso de Generación de Entidades"));
    c.vaciar();
    if (!preparar_conexion()) return QVariant(false);

    // 2-4. The former description goes; the new one, table by table.
    avisar(QStringLiteral("ELiminando las entidades actuales"));
    avisar(QStringLiteral("Cargando nuevo entorno de entidades"));
    generador::escribir_entidades([](const QString& tabla) { avisar(QStringLiteral("Generando entidad de ") + tabla); });

    // 5.
    mensajes::actual().aviso_pasajero(QString::fromUtf8("Proceso de Generación de Entidades finalizado"), 600);
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    c.vaciar();

    // 6-7. A development environment, then every table's basic procedures.
    avisar(QStringLiteral("Cargado el entorno de desarrollo"));
    c.lProduccion = false;
    if (!preparar_conexion()) return QVariant(false);
    generador::crear_prcbasicos_todas([](const QString& tabla) {
        avisar(QStringLiteral("Generando en la base de datos los procedimientos almacenados basicos para la entidad: ") + tabla);
    });

    // 8-9.
    c.vaciar();
    setdesarollo(ventanas::principal());
    avisar(QStringLiteral("Proceso Terminado"));
    mensajes::actual().aviso_simple(QStringLiteral("Proceso Terminado"));
    return QVariant(true);
}

ventanas::RegistroPrograma registro("generar_entidades", generar_entidades);

}  // namespace
