#pragma once
// Plain statements for the tests: the program sends SQL only from its
// data-access classes, while a test prepares and inspects rows directly.
#include "core/datos_base.h"

namespace prueba {

class Sql : public Datos::aa_clase_base_datos_aa {
public:
    using aa_clase_base_datos_aa::ejecuta_sql;
    using aa_clase_base_datos_aa::ejecuta_sql_cursor;
};

}  // namespace prueba
