#pragma once
// The yearly programming of a billing cycle: one billing run for each coming
// period of the working calendar, its dates built from the cycle's days.
// Reading what to do (planear) is apart from writing it (ejecutar), so that
// what two workstations read at once can be written one after the other.
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/cursor.h"
#include "core/entidades/entidades.h"

namespace facturacion {

struct periodo_calendario {
    QString id;      // YYYYMM
    QString nombre;  // the period's long name
    int anio = 0;
    int mes = 0;
};

// The working calendar as the programming reads it.
class calendario_trabajo {
public:
    // From the rows of Datos::Programacion::calendario_listado.
    static calendario_trabajo de_filas(const Cursor& dias);
    void agregar(const QDate& fecha, const QString& periodo, const QString& nombre, int mes, int anio, bool feriado);
    // A day the calendar lacks is no holiday.
    bool feriado(const QDate& fecha) const { return feriados_.value(fecha, false); }
    // The date itself, or the first day after it the calendar does not mark a holiday.
    QDate habil(QDate fecha) const;
    // The periods that have a working day, from `desde` on, in order.
    QList<periodo_calendario> periodos_desde(const QString& desde) const;

private:
    QHash<QDate, bool> feriados_;
    QMap<QString, periodo_calendario> periodos_;
};

struct fechas_corrida {
    QDate inicio, cierre, med_inicio, med_final, emision, vencimiento;
    bool operator==(const fechas_corrida&) const = default;
};

// Day `dia` of the month; a day the month lacks is its last day, below 1 its first.
QDate dia_del_mes(int anio, int mes, int dia);
// The close day that follows a start day: 31 for 1, otherwise the day before.
int dia_cierre(int inicio);
// The first period to program: the current month's while today is not past
// the start day, the next month's after it.
QString periodo_inicial(int inicio, const QDate& hoy);
// The dates of the run of month `mes`: the period from day `Inicio` of it to
// the day before the next start (the month's last day when `Inicio` is 1); the
// reading window, issue and due days in the month after, moved past holidays.
fechas_corrida fechas_periodo(const Entidades::fac_ciclos& ciclo, int anio, int mes, const calendario_trabajo& calendario);

// What programming a cycle will write.
struct plan_programacion {
    struct corrida {
        periodo_calendario periodo;
        fechas_corrida fechas;
        QString id_registro;  // empty: a new run; otherwise the pending run rewritten in place
    };
    struct baja {
        QString id_registro;
        QString periodo;
    };
    QString ciclo;
    QString desde;
    QList<corrida> corridas;
    // Pending runs of periods no longer programmed that nothing names.
    QList<baja> bajas;
    // Long names of the periods whose pending run already has receipts: left as they are.
    QStringList emitidos;
};

// `reprogramar`: the cycle already has runs; its pending runs from the first
// period on take the cycle's current days, except those already emitted.
plan_programacion planear(const Entidades::fac_ciclos& ciclo, bool reprogramar, const QDate& hoy);
// Writes the plan with a progress notice per period. Stops at the first write
// the database refuses, telling the user which period; false then.
bool ejecutar(const plan_programacion& plan, const QString& usuario, const QDate& hoy);

}  // namespace facturacion
