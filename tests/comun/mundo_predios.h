/*
 * Builds the parent rows of a property from the top down and hands tests their keys. mundo()
 * writes the street and zone types, the district, sector, zone, blocks, streets, lots, sublots and
 * owners in that order, so a row's parent keys are already made when the row names them. predio()
 * then combines those keys into one property and inserts it, and leer() loads a property back from
 * the database to compare. No function here deletes what it wrote: cases stay apart through unique
 * keys and through the text in marca.
 */
#pragma once
// A small cadastre of its own for the property tests: a covered district
// with a sector, a zone, a block with two streets and a second block without
// any, lots and sublots (active and not), owners (natural and legal), the
// common-code entries the property dialogs list, and properties under it.
// Every key is unique to the test process, so cases run side by side.
#include <QString>
#include <functional>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_catastro.h"
#include "datos/registry/datos_generales.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/entorno.h"

namespace prueba_predios {

// Apart from marca, the members are database keys; to see a row's other columns, load it by its
// key. sublote_otro_lote is an active sublot under lote_inactivo, so a list limited to lote must
// leave it out.
struct Mundo {
    QString distrito, sector, zona, manzana, manzana_sin_vias, via, via_2;
    QString lote, lote_inactivo, sublote, sublote_inactivo, sublote_otro_lote;
    QString natural, juridica;
    QString construccion, suelo, vereda, documento;  // one entry of CAT08, CAT26, CAT22, GEN13
    QString marca;  // a text of this world only, inside its owners' and streets' names
};

// Adds one entry to the common-code list named by `lista` and returns its new key. Codigo is "01"
// for every entry, so entries of one list are told apart by Id_Registro and by description. The
// short description is the first 30 characters of the long one.
inline QString tcomun(const QString& lista, const QString& descripcion) {
    Entidades::cat_tcomun t;
    t.Id_Registro() = prueba::clave_unica("T", 10);
    t.Id_Tabla() = lista;
    t.Codigo() = "01";
    t.Desc_Larga() = descripcion;
    t.Desc_Corta() = descripcion.left(30);
    t.Estado() = 1;
    Datos::aa_clase_base_datos_aa().insertar(t);
    return t.Id_Registro().t();
}

// Makes a six-digit district code and the rows of its three levels. With the number 12345, 12345 %
// 9000 + 1000 is 4345, so the code is "814345", its province "8143" and its department "81".
// Adding 1000 keeps four digits after the "81", which the cuts at two and four characters rely on.
inline QString distrito_cubierto(bool cubierto = true) {
    const QString codigo = "81" + QString::number(prueba::numero_unico() % 9000 + 1000);
    Datos::aa_clase_base_datos_aa d;
    for (const auto& [id, desc, tipo] : std::vector<std::tuple<QString, QString, QString>>{
             {codigo.left(2), "DEPTO PREDIOS", "DP"}, {codigo.left(4), "PROV PREDIOS", "PV"}, {codigo, "DIST PREDIOS", "DT"}}) {
        // Every district made here shares department "81", and many share a province, so a level
        // that already loads is left as it is instead of being inserted twice.
        if (d.cargar<Entidades::gen_ubigeo>(id).Valido) continue;
        Entidades::gen_ubigeo u;
        u.Id_Ubigeo() = id;
        u.Descripcion() = desc;
        u.Tipo() = tipo;
        // The conditional binds last: the value is 1 just for the district row of a covered
        // district. Department and province get 0 whatever `cubierto` says.
        u.Cobertura() = tipo == "DT" && cubierto ? 1 : 0;
        d.insertar(u);
    }
    return codigo;
}

// Each call makes a separate world with fresh keys, so a test can hold two at once and check that
// one does not show up in the other's lists.
inline Mundo mundo() {
    Mundo m;
    Datos::aa_clase_base_datos_aa d;
    Datos::Catastro c;
    // The number part has six digits: 1234567 % 900000 + 100000 gives 434567, so marca is
    // "QX434567". The owners' document numbers below take these last six characters.
    m.marca = "QX" + QString::number(prueba::numero_unico() % 900000 + 100000);
    // One key can serve both types because they are rows of different tables.
    const QString tipo = prueba::clave_unica("Y", 10);  // of the zone type and of the street type
    for (const auto& [tabla, desc_l, desc_c] : {std::tuple{"snt_zonas", "URBANIZACION", "URB."}, std::tuple{"snt_vias", "JIRON", "JR."}}) {
        // The record is created from its table name and filled by column name, so one loop body
        // serves two record types whose key columns differ.
        auto r = Entidades::crear(tabla);
        (*r)[QString(tabla) == "snt_zonas" ? "Id_Zona" : "Id_Via"] = tipo;
        (*r)["Cod_Sunat"] = QStringLiteral("02");
        (*r)["Desc_Larga"] = QString(desc_l);
        (*r)["Desc_Corta"] = QString(desc_c);
        (*r)["Estado"] = 1;
        d.insertar(*r);
    }
    m.distrito = distrito_cubierto();
    m.sector = prueba::clave_unica("S", 5);
    m.zona = prueba::clave_unica("Z", 10);
    m.manzana = prueba::clave_unica("M", 10);
    m.manzana_sin_vias = prueba::clave_unica("M", 10);
    m.via = prueba::clave_unica("V", 10);
    m.via_2 = prueba::clave_unica("V", 10);
    Entidades::cat_sectores s;
    s.Id_Sector() = m.sector, s.Id_Ubigeo() = m.distrito, s.Cod_Sector() = "01", s.Desc_Larga() = "SECTOR PREDIOS",
    s.Desc_Corta() = "PREDIOS", s.Estado() = 1;
    c.sectores_insertar(s);
    Entidades::cat_zonas z;
    z.Id_Zona() = m.zona, z.Cod_Zona() = "01", z.Id_Tipo() = tipo, z.Id_Sector() = m.sector,
    z.Descripcion() = "LOS OLIVOS", z.Estado() = 1;
    c.catzona_insertar(z);
    for (const auto& [id, desc] : {std::pair{m.manzana, "MANZANA C"}, std::pair{m.manzana_sin_vias, "MANZANA D"}}) {
        Entidades::cat_manzanas b;
        b.Id_Manzana() = id, b.Cod_Manzana() = "C", b.Id_Zona() = m.zona, b.Descripcion() = desc, b.Estado() = 1;
        c.manzana_insertar(b);
    }
    // Both streets go to m.manzana, which is what leaves manzana_sin_vias without any. Only the
    // first carries marca, so a search for marca finds via and not via_2. The QString around the
    // second name gives both pairs the same type, which the braced list needs.
    for (const auto& [id, desc] : {std::pair{m.via, "LOS PINOS " + m.marca}, std::pair{m.via_2, QString("LAS MORAS")}}) {
        Entidades::cat_vias v;
        v.Id_Via() = id, v.Id_Tipo() = tipo, v.Id_Manzana() = m.manzana, v.Descripcion() = desc, v.Estado() = 1;
        c.via_insertar(v);
    }
    m.lote = prueba::clave_unica("L", 10);
    m.lote_inactivo = prueba::clave_unica("L", 10);
    // Both lots contain marca, so a search by it matches the inactive one too unless the state is
    // also filtered.
    for (const auto& [id, desc, estado] : {std::tuple{m.lote, "LOTE " + m.marca, 1}, std::tuple{m.lote_inactivo, "LOTE INACTIVO " + m.marca, 0}}) {
        Entidades::cat_lotes l;
        l.Id_Lote() = id, l.Descripcion() = desc, l.Estado() = estado;
        c.lotes_insertar(l);
    }
    m.sublote = prueba::clave_unica("B", 10);
    m.sublote_inactivo = prueba::clave_unica("B", 10);
    m.sublote_otro_lote = prueba::clave_unica("B", 10);
    // The inactive sublot's description sorts before the active one's, so a list that forgets the
    // state filter shows it first.
    for (const auto& [id, lote, desc, estado] :
         {std::tuple{m.sublote, m.lote, QString("SUBLOTE B"), 1}, std::tuple{m.sublote_inactivo, m.lote, QString("SUBLOTE A"), 0},
          std::tuple{m.sublote_otro_lote, m.lote_inactivo, QString("SUBLOTE Z"), 1}}) {
        Entidades::cat_sublote b;
        b.Id_SubLote() = id, b.Id_Lote() = lote, b.Descripcion() = desc, b.Estado() = estado;
        c.sublote_insertar(b);
    }
    // Keys of the dialogs' own forms (numbers from the key registry) stay free.
    Entidades::gen_docident doc;
    // Ancho_Numeracion is 8, the length of the numbers given to the owners below: six digits of
    // marca and a two-digit suffix.
    doc.Id_DocIdent() = prueba::clave_unica("D", 10), doc.Desc_Larga() = "DOCUMENTO NACIONAL DE IDENTIDAD",
    doc.Desc_Corta() = "DNI", doc.Ancho_Numeracion() = 8, doc.Pers_Natural() = 1, doc.Pers_Juridica() = 0, doc.Estado() = 1;
    d.insertar(doc);
    m.natural = prueba::clave_unica("P", 10);
    m.juridica = prueba::clave_unica("P", 10);
    Entidades::gen_personas n;
    // With marca "QX434567" this owner's number is "43456701"; the legal person's ends in "02", so
    // the two differ under the same document type.
    n.Id_Persona() = m.natural, n.Id_DocIdentidad() = doc.Id_DocIdent(), n.NumDocumento() = m.marca.right(6) + "01",
    n.Tipo_Personeria() = "N", n.ApePat() = "ROJAS " + m.marca, n.ApeMat() = "DIAZ", n.Nombres() = "ANA", n.Estado() = 1;
    d.insertar(n);
    Entidades::gen_personas j;
    j.Id_Persona() = m.juridica, j.Id_DocIdentidad() = doc.Id_DocIdent(), j.NumDocumento() = m.marca.right(6) + "02",
    j.Tipo_Personeria() = "J", j.RazSocial() = "INVERSIONES " + m.marca + " SAC", j.Estado() = 1;
    d.insertar(j);
    m.construccion = tcomun("CAT08", "CONCRETO " + m.marca);
    m.suelo = tcomun("CAT26", "ARCILLOSO " + m.marca);
    m.vereda = tcomun("CAT22", "CEMENTO " + m.marca);
    m.documento = tcomun("GEN13", "TITULO " + m.marca);
    return m;
}

// A property of the world, every field set; `ajustar` changes it before it is written.
inline Entidades::gen_predios predio(const Mundo& m, const std::function<void(Entidades::gen_predios&)>& ajustar = {}) {
    Entidades::gen_predios p;
    p.Id_Predio() = prueba::clave_unica("9", 10);
    p.Id_Ubigeo() = m.distrito, p.Id_Sector() = m.sector, p.Id_Zona() = m.zona, p.Id_Manzana() = m.manzana, p.Id_Calle() = m.via;
    p.Lote() = m.lote, p.Sublote() = m.sublote, p.Num_Princ() = "120", p.Num_Sec() = "B";
    p.Referencia() = "FRENTE AL PARQUE", p.Id_Ruta() = "RUTA000001", p.Num_Pisos() = 2;
    p.Id_TConstruccion() = m.construccion, p.Tipo_Predio() = "CT", p.Estado_Habit() = 1, p.Piscina() = 0, p.Pozo() = 1;
    p.Id_Propietario() = m.natural, p.Id_DocPropiedad() = m.documento, p.Id_TipoSuelo() = m.suelo, p.Id_MatVereda() = m.vereda;
    p.Longitud() = QStringLiteral("-77.042800"), p.Latitud() = QStringLiteral("-12.046400"), p.Anota() = "NOTA GUARDADA";
    p.Estado() = 1;
    // Runs after the defaults and before the insert, so it can change any field, the key included,
    // and the returned record matches what was sent to the database.
    if (ajustar) ajustar(p);
    EXPECT_GT(Datos::Generales().predio_insertar(p), 0);
    return p;
}

// Reads the stored row, not the record predio() returned, so a test sees what the program wrote.
// Check Valido when the key may be missing.
inline Entidades::gen_predios leer(const QString& clave) {
    return Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_predios>(clave);
}

}  // namespace prueba_predios
