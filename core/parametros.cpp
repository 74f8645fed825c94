/*
 * Turns parameter rows into typed values kept in memory by id. Inserting or modifying a row here
 * leaves those values untouched, so a changed row shows only after another load or a call to
 * poner.
 */
#include "core/parametros.h"

#include "core/entidades/entidades.h"

namespace Proc_Sistema {

Valor Parametros::tipar(const QString& tipo, const QString& valor) {
    const QString t = tipo.trimmed(), v = valor.trimmed();
    if (t == "F") {
        // Day first, as dates are typed; a day or month of one digit reads too.
        const QDate f = QDate::fromString(v, "d/M/yyyy");
        // Text that is no real date, such as 31/2/2024, becomes kFechaVacia.
        return Valor(f.isValid() ? f : kFechaVacia);
    }
    if (t == "N") return Valor(Decimal::leer_inicio(v));
    return Valor(v);
}

// Loading again replaces values by id but never clears the map, so ids since deleted from the
// table remain.
void Parametros::cargar_parametros() {
    const Cursor filas = parametro_listado();
    for (int i = 0; i < filas.filas(); ++i)
        valores_.insert(filas.texto(i, "Id_Parametro"),
                        tipar(filas.valor(i, "Tipo_Dato").texto(), filas.valor(i, "Valor_Parametro").texto()));
}

Cursor Parametros::parametro_listado() { return listado<Entidades::prg_parametros>(); }

Cursor Parametros::parametro_obtener_x_id(const QString& id) { return obtener_x<Entidades::prg_parametros>(id); }

int Parametros::parametro_insertar(const Entidades::prg_parametros& p) { return insertar(p); }

int Parametros::pamaretro_modificar(const Entidades::prg_parametros& p) { return modificar(p); }

}  // namespace Proc_Sistema
