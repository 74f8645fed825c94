/*
 * Turns the day numbers of a cycle and the working calendar into dated billing runs and stores
 * them in fac_ciclos_programacion. planear loads the calendar, works out the dates of each period
 * and sorts the result into runs to write, runs to delete and emitted runs to report, without
 * writing. ejecutar applies that plan later, deletions first, then rewrites and inserts in the
 * plan's order. Since the Where of each delete and rewrite repeats the plan's conditions, a run
 * that has changed meanwhile matches no row, and ejecutar takes that as a failure.
 */
#include "datos/billing/programacion_ciclo.h"

#include <QSet>
#include <vector>

#include "datos/billing/datos_facturacion.h"
#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "datos/security/datos_programacion.h"

namespace facturacion {

namespace {

// A run has receipts when a document names its cycle and period.
constexpr const char* kEmitida =
    "Exists (Select 1 From ctb_docemitidos_cab d Where d.Id_Ciclo = fac_ciclos_programacion.Id_Ciclo "
    "And d.Id_PerFact = Cast(fac_ciclos_programacion.Id_Periodo As Unsigned))";
// Instalments and reconnection orders name a run by its key.
constexpr const char* kNombrada =
    "(Exists (Select 1 From fac_fraccionamiento_det f Where f.Id_ProgCiclo = fac_ciclos_programacion.Id_Registro) "
    "Or Exists (Select 1 From ope_orden_reconexion o Where o.Id_PrgCiclo = fac_ciclos_programacion.Id_Registro))";

// Joins constant SQL fragments; values do not belong here, they go as ? parameters in the lists
// beside the statement.
QString sql(const char* a, const QString& b = {}) { return QString::fromUtf8(a) + b; }

// The writes of the programming beside the billing operations. Each one
// checks again what the plan read, so that a run emitted or named meanwhile
// is never rewritten or deleted.
class DatosProgramacion : public Datos::Facturacion {
public:
    // The pending runs of a cycle from a period on: Id_Registro, Id_Periodo,
    // Nombre (the period's name), Emitida and Nombrada (1 or 0).
    Cursor pendientes(const QString& ciclo, const QString& desde) {
        // Appending '01' makes "202405" the date 2024-05-01, which the name function takes.
        // Periods are six digits, so comparing them as text with >= is also comparing them in
        // time. The two Exists fragments refer to fac_ciclos_programacion by its full name, so the
        // table must not be given an alias here.
        return ejecuta_sql_cursor(
            sql("Select Id_Registro, Id_Periodo, "
                "prg_nombre_periodo(Str_To_Date(Concat(Id_Periodo, '01'), '%Y%m%d'), 1) As Nombre, ",
                kEmitida) +
                " As Emitida, " + kNombrada +
                " As Nombrada From fac_ciclos_programacion Where Id_Ciclo = ? And Estado = 'P' And Id_Periodo >= ?",
            {Valor(ciclo), Valor(desde)});
    }
    int eliminar_pendiente(const QString& id_registro) {
        // A run that instalments or reconnection orders name must stay, or they would hold the key
        // of a row that is gone.
        return ejecuta_sql(sql("Delete From fac_ciclos_programacion Where Id_Registro = ? And Estado = 'P' And Not ",
                               kEmitida) +
                               " And Not " + kNombrada,
                           {Valor(id_registro)});
    }
    int reprogramar(const QString& id_registro, const fechas_corrida& f, const QDate& hoy, const QString& usuario) {
        // Unlike the delete, this does not test kNombrada: the row keeps its Id_Registro, so
        // whatever names it still finds it.
        return ejecuta_sql(
            sql("Update fac_ciclos_programacion Set Fec_Inicio = ?, Fec_Cierre = ?, Fec_MedInicio = ?, "
                "Fec_MedFinal = ?, Fec_Emision = ?, Fec_Vencm = ?, Fec_Registro = ?, User_Genera = ? "
                "Where Id_Registro = ? And Estado = 'P' And Not ",
                kEmitida),
            {Valor(f.inicio), Valor(f.cierre), Valor(f.med_inicio), Valor(f.med_final), Valor(f.emision),
             Valor(f.vencimiento), Valor(hoy), Valor(usuario), Valor(id_registro)});
    }
};

}  // namespace

calendario_trabajo calendario_trabajo::de_filas(const Cursor& dias) {
    calendario_trabajo c;
    for (int i = 0; i < dias.filas(); ++i)
        c.agregar(dias.valor(i, "Fecha").fecha(), dias.texto(i, "Id_Periodo"), dias.texto(i, "Per_Largo"),
                  dias.texto(i, "Mes").toInt(), dias.texto(i, "Anio").toInt(), dias.valor(i, "Feriado").entero() != 0);
    return c;
}

void calendario_trabajo::agregar(const QDate& fecha, const QString& periodo, const QString& nombre, int mes, int anio,
                                 bool feriado) {
    // A date may come in several rows; one holiday row is enough to mark it, whatever the order
    // they arrive in.
    if (fecha.isValid()) feriados_[fecha] = feriados_.value(fecha, false) || feriado;
    // The first working day of a period enters it, and later rows do not change its name, month or
    // year. A period made up of holidays alone is thus never programmed.
    if (feriado || periodo.isEmpty() || periodos_.contains(periodo)) return;
    periodos_.insert(periodo, {periodo, nombre, anio, mes});
}

// Moves forward a day at a time: with the 1st and 2nd marked as holidays, the 1st gives the 3rd.
// The loop ends because dates outside the finite calendar are not holidays. A null date comes back
// null.
QDate calendario_trabajo::habil(QDate fecha) const {
    while (fecha.isValid() && feriado(fecha)) fecha = fecha.addDays(1);
    return fecha;
}

QList<periodo_calendario> calendario_trabajo::periodos_desde(const QString& desde) const {
    QList<periodo_calendario> r;
    // The map is ordered by its YYYYMM key, so "202412" precedes "202501", and `desde` need not
    // itself be in the calendar.
    for (auto i = periodos_.lowerBound(desde); i != periodos_.end(); ++i) r << i.value();
    return r;
}

QDate dia_del_mes(int anio, int mes, int dia) {
    const QDate primero(anio, mes, 1);
    if (!primero.isValid()) return {};
    // Day 31 of February 2023 gives the 28th, and day 0 gives the 1st. The month is checked first
    // because daysInMonth() of an invalid date is 0, which would make the clamp's bounds cross.
    return QDate(anio, mes, std::clamp(dia, 1, primero.daysInMonth()));
}

int dia_cierre(int inicio) { return inicio <= 1 ? 31 : inicio - 1; }

QString periodo_inicial(int inicio, const QDate& hoy) {
    // With start day 15, 15 May 2024 gives "202405" and 16 May gives "202406". addMonths shortens
    // the day when needed, so 31 January moves to February and does not skip it.
    const QDate mes = hoy.day() > inicio ? hoy.addMonths(1) : hoy;
    return mes.toString(QStringLiteral("yyyyMM"));
}

// For May 2024 with Inicio 16 and Fin 15, the period runs from 16 May to 15 June, and reading,
// issue and due days fall in June. Start and close are not moved past holidays; the other four
// are, each on its own, so one may slip into July. An invalid month leaves all six dates null.
fechas_corrida fechas_periodo(const Entidades::fac_ciclos& ciclo, int anio, int mes, const calendario_trabajo& cal) {
    const QDate este = dia_del_mes(anio, mes, 1);
    // Stepping from the 1st carries the year, so the month after December 2024 is January 2025.
    const QDate siguiente = este.addMonths(1);
    auto dia = [&](const Valor& v) { return dia_del_mes(siguiente.year(), siguiente.month(), int(v.entero())); };
    fechas_corrida f;
    const int inicio = int(ciclo.Inicio().entero());
    f.inicio = dia_del_mes(anio, mes, inicio);
    // A period that starts on the 1st closes at the end of its own month.
    f.cierre = inicio <= 1 ? dia_del_mes(anio, mes, 31) : dia(ciclo.Fin());
    f.med_inicio = cal.habil(dia(ciclo.MedInicio()));
    f.med_final = cal.habil(dia(ciclo.MedFin()));
    f.emision = cal.habil(dia(ciclo.DiaEmision()));
    f.vencimiento = cal.habil(dia(ciclo.DiaVcmto()));
    return f;
}

plan_programacion planear(const Entidades::fac_ciclos& ciclo, bool reprogramar, const QDate& hoy) {
    plan_programacion plan;
    plan.ciclo = ciclo.Id_Ciclo().t();
    plan.desde = periodo_inicial(int(ciclo.Inicio().entero()), hoy);
    const calendario_trabajo cal = calendario_trabajo::de_filas(Datos::Programacion().calendario_listado());
    const QList<periodo_calendario> periodos = cal.periodos_desde(plan.desde);

    DatosProgramacion datos;
    struct pendiente {
        QString id, nombre;
        bool emitida, nombrada;
    };
    // Stays empty unless reprogramming, and then each period goes through the existence check
    // below.
    QMap<QString, pendiente> pendientes;
    if (reprogramar) {
        const Cursor c = datos.pendientes(plan.ciclo, plan.desde);
        for (int i = 0; i < c.filas(); ++i)
            pendientes.insert(c.texto(i, "Id_Periodo"),
                              {c.texto(i, "Id_Registro"), c.texto(i, "Nombre").trimmed(),
                               c.valor(i, "Emitida").entero() != 0, c.valor(i, "Nombrada").entero() != 0});
    }
    // Remembers the calendar's periods, so that the last loop can tell which pending runs have
    // lost theirs.
    QSet<QString> programados;
    for (const periodo_calendario& p : periodos) {
        programados.insert(p.id);
        const fechas_corrida f = fechas_periodo(ciclo, p.anio, p.mes, cal);
        // A pending run already answers for its period: it is rewritten under its own key, even if
        // something names it, or reported when emitted.
        if (const auto i = pendientes.constFind(p.id); i != pendientes.cend()) {
            if (i->emitida)
                plan.emitidos << p.nombre;
            else
                plan.corridas.push_back({p, f, i->id});
            continue;
        }
        // Reached without a pending run in hand. A period for which the procedure counts a run is
        // left alone and appears in no list of the plan.
        if (datos.verificar_existencia_programacion({.ciclo = plan.ciclo, .periodo = p.id}) == 0) plan.corridas.push_back({p, f, {}});
    }
    // A run of a period the calendar no longer has stays when it has
    // receipts, and is named with the others kept.
    for (auto i = pendientes.cbegin(); i != pendientes.cend(); ++i) {
        if (programados.contains(i.key())) continue;
        // A run that is named but not emitted meets neither branch: it stays, and the plan does
        // not mention it.
        if (i->emitida)
            plan.emitidos << (i->nombre.isEmpty() ? i.key() : i->nombre);
        else if (!i->nombrada)
            plan.bajas.push_back({i->id, i.key()});
    }
    return plan;
}

bool ejecutar(const plan_programacion& plan, const QString& usuario, const QDate& hoy) {
    DatosProgramacion datos;
    // Returns false so that a caller can warn and leave in one statement; without a reason the
    // notice ends at the period.
    auto fallo = [](const QString& periodo, const QString& razon = {}) {
        mensajes::actual().aviso_simple(QString::fromUtf8("No se pudo grabar la programación del periodo ") + periodo +
                                        (razon.isEmpty() ? QString() : QStringLiteral(": ") + razon));
        return false;
    };
    for (const plan_programacion::baja& b : plan.bajas) {
        // Zero rows means the run stopped being pending, was emitted or named, or vanished since
        // the plan was read.
        if (datos.eliminar_pendiente(b.id_registro) <= 0) return fallo(b.periodo);
    }
    for (const plan_programacion::corrida& c : plan.corridas) {
        const QString nombre = c.periodo.nombre.trimmed();
        mensajes::actual().aviso_progreso(QString::fromUtf8("Procesando programación del ") + nombre);
        const fechas_corrida& f = c.fechas;
        if (!c.id_registro.isEmpty()) {
            if (datos.reprogramar(c.id_registro, f, hoy, usuario) <= 0) return fallo(nombre);
            // The rewritten run keeps its key, cycle and period, so nothing is left to insert.
            continue;
        }
        Entidades::fac_ciclos_programacion e;
        // "X" marks a missing key, and the test further down stops there before the normal insert.
        e.Id_Registro() = app().oSistema ? app().oSistema->generar_indice(QStringLiteral("FAC02")) : QStringLiteral("X");
        e.Id_Ciclo() = plan.ciclo;
        e.Id_Periodo() = c.periodo.id;
        e.Fec_Inicio() = f.inicio;
        e.Fec_Cierre() = f.cierre;
        e.Fec_MedInicio() = f.med_inicio;
        e.Fec_MedFinal() = f.med_final;
        e.Fec_Emision() = f.emision;
        e.Fec_Vencm() = f.vencimiento;
        e.Fec_Registro() = hoy;
        e.User_Genera() = usuario;
        e.Estado() = QStringLiteral("P");
        // Without a key the insert itself tells the user and writes nothing.
        if (e.Id_Registro().t() == "X") {
            datos.progcilclo_insertar(e);
            return false;
        }
        // One box, ours, with the reason: the insert's own is held back.
        int insertado = 0;
        QStringList razones;
        {
            // The reasons are copied out before this block ends and `retenidos` is destroyed. The
            // failure notice is given after the block, so that it is not held back as well.
            mensajes::AvisosRetenidos retenidos;
            insertado = datos.progcilclo_insertar(e);
            razones = retenidos.retenidos;
        }
        if (insertado <= 0) {
            // "Duplicate entry" is how MySQL words a unique-key refusal, as when another
            // workstation has programmed the period since the plan; the user gets a plain sentence
            // instead. Other reasons are shown as they came.
            const bool repetida = razones.join(' ').contains(QLatin1String("Duplicate entry"));
            return fallo(nombre, repetida ? QString::fromUtf8("el ciclo ya tiene una programación de ese periodo")
                                          : razones.join(' ').trimmed());
        }
    }
    return true;
}

}  // namespace facturacion
