#pragma once
// The utility's adjustable values, loaded once at start from prg_parametros
// and read by id: app().oSet->valor("CTB01").
#include <QHash>
#include <QString>

#include "core/datos_base.h"
#include "core/valor.h"

namespace Entidades { class prg_parametros; }

namespace Proc_Sistema {

class Parametros : public Datos::aa_clase_base_datos_aa {
public:
    void cargar_parametros();
    Cursor parametro_listado();
    Cursor parametro_obtener_x_id(const QString& id);
    int parametro_insertar(const Entidades::prg_parametros& p);
    int pamaretro_modificar(const Entidades::prg_parametros& p);

    // The value of a parameter; unset when the table does not hold it.
    Valor valor(const QString& id) const { return valores_.value(id); }
    bool tiene(const QString& id) const { return valores_.contains(id); }
    void poner(const QString& id, const Valor& v) { valores_.insert(id, v); }
    // Typed from the row: "C" text, "F" a dd/mm/yyyy date, "N" the number at
    // the start of the text; a row of any other type keeps its trimmed text.
    static Valor tipar(const QString& tipo, const QString& valor);

    QString Periodo_Actual;

private:
    QHash<QString, Valor> valores_;
};

}  // namespace Proc_Sistema
