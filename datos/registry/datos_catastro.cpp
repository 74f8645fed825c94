/*
 * Serves the cadastre browser from one table of queries, with a row for each level from department
 * down to street. Both public reads find the level's row by its code, then run either its list
 * query or its description query with the key bound. An unknown code yields a cursor marked as
 * failed, and no SQL is run. Adding a level means adding a row, with no change to the methods.
 */
#include "datos/registry/datos_catastro.h"

namespace Datos {

namespace {

// One level of the cadastre: the rows under a parent bound to "?" (none for
// the departments) and the description of one element by its key.
struct nivel_catastro {
    const char* codigo;
    // Holds at most one "?", since elementos_nivel binds a single value. Its columns are named
    // Codigo and Descripcion at every level.
    const char* elementos;
    const char* descripcion;
};

// The first three levels share gen_ubigeo and nest by key prefix: a district keyed "150122"
// belongs to province "1501" and department "15". A department or province is listed only if a
// covered row starts with its key. From sectors down, the parent is a stored column instead.
const nivel_catastro kNiveles[] = {
    {"DEP",
     "Select d.Id_Ubigeo As Codigo, d.Descripcion From gen_ubigeo d Where d.Tipo = 'DP' And Exists (Select 1 From "
     "gen_ubigeo t Where t.Tipo = 'DT' And t.Cobertura = 1 And Left(t.Id_Ubigeo, 2) = d.Id_Ubigeo) "
     "Order By d.Descripcion",
     "Select Descripcion From gen_ubigeo Where Id_Ubigeo = ? And Tipo = 'DP'"},
    {"PRV",
     "Select p.Id_Ubigeo As Codigo, p.Descripcion From gen_ubigeo p Where p.Tipo = 'PV' And Left(p.Id_Ubigeo, 2) = ? "
     "And Exists (Select 1 From gen_ubigeo t Where t.Cobertura = 1 And Left(t.Id_Ubigeo, 4) = p.Id_Ubigeo) "
     "Order By p.Descripcion",
     "Select Descripcion From gen_ubigeo Where Id_Ubigeo = ? And Tipo = 'PV'"},
    {"DST",
     "Select Id_Ubigeo As Codigo, Descripcion From gen_ubigeo Where Tipo = 'DT' And Cobertura = 1 And "
     "Left(Id_Ubigeo, 4) = ? Order By Descripcion",
     "Select Descripcion From gen_ubigeo Where Id_Ubigeo = ? And Tipo = 'DT'"},
    {"SEC",
     "Select Id_Sector As Codigo, Desc_Larga As Descripcion From cat_sectores Where Id_Ubigeo = ? Order By Desc_Larga",
     "Select Desc_Larga As Descripcion From cat_sectores Where Id_Sector = ?"},
    {"ZON", "Select Id_Zona As Codigo, Descripcion From cat_zonas Where Id_Sector = ? Order By Descripcion",
     "Select Descripcion From cat_zonas Where Id_Zona = ?"},
    {"MZA", "Select Id_Manzana As Codigo, Descripcion From cat_manzanas Where Id_Zona = ? Order By Descripcion",
     "Select Descripcion From cat_manzanas Where Id_Manzana = ?"},
    {"VIA", "Select Id_Via As Codigo, Descripcion From cat_vias Where Id_Manzana = ? Order By Descripcion",
     "Select Descripcion From cat_vias Where Id_Via = ?"},
};

// The comparison is exact, case included, so "dep" finds nothing. The result points into the
// static table: it stays valid and must not be freed.
const nivel_catastro* nivel_de(const QString& codigo) {
    for (const nivel_catastro& n : kNiveles)
        if (codigo == QLatin1String(n.codigo)) return &n;
    return nullptr;
}

// Builds a cursor that reports failure without touching the database, so callers handle a bad
// level the same way as a failed query.
Cursor fallido() {
    Cursor c(aa_clase_base_datos_aa::generar_nombre_cursor());
    c.marcar_fallido();
    return c;
}

}  // namespace

Cursor Catastro::elementos_nivel(const QString& nivel, const QString& padre) {
    const nivel_catastro* n = nivel_de(nivel);
    if (!n) return fallido();
    const QString sentencia = QString::fromUtf8(n->elementos);
    std::vector<Valor> valores;
    // Binds the parent only where the query has a place for it: "DEP" has no "?" and ignores
    // padre, while "PRV" with "15" binds one value. A literal "?" inside a query's text would
    // upset this test.
    if (sentencia.contains('?')) valores.push_back(Valor(padre));
    return ejecuta_sql_cursor(sentencia, valores);
}

Cursor Catastro::descripcion_elemento(const QString& nivel, const QString& clave) {
    const nivel_catastro* n = nivel_de(nivel);
    if (!n) return fallido();
    return ejecuta_sql_cursor(QString::fromUtf8(n->descripcion), {Valor(clave)});
}

}  // namespace Datos
