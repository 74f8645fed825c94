/*
 * Writes the rows a service connection depends on and deletes them through key patterns. The
 * constructor makes the branches, warehouses, brand, model, persons and property; arboles() adds
 * the tariff and use trees for tests that need them. Tests then add meters, stock and persons, and
 * registro() builds a connection record from the stored keys without inserting it. Most keys
 * contain the text k, and meters are found by their brand, so the destructor needs no list of what
 * a test added. The flag con_arboles_ tells both registro() and the destructor whether the trees
 * exist.
 */
#pragma once
// A small world of service connections of the test's own: two branches with
// a warehouse each, a meter brand and model, meters with their stock rows,
// persons, a property with its street, block and zone, and connections. Its
// rows are removed when it goes out of scope.
#include <QStringList>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "tests/comun/entorno.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/sql_prueba.h"
#include "tests/comun/tablas_prueba.h"

namespace prueba {

// Pass it by reference: a copy would run the same deletes when it ends, while the first object is
// still in use.
struct MundoSuministros {
    MundoSuministros()
        : k(clave_unica("", 6)),
          suc(clave_libre("gen_sucursal", "W", 3)),
          suc2(clave_libre("gen_sucursal", "W", 3)) {
        using namespace Entidades;
        // Each branch's short description is its own key, while the long one carries k, so a
        // search by k finds both.
        for (const auto& [s, nombre] : {std::pair{suc, "SUCURSAL A " + k}, std::pair{suc2, "SUCURSAL B " + k}})
            alta<gen_sucursal>({{"Id_Sucursal", s}, {"Desc_Larga", nombre}, {"Desc_Corta", s}, {"Estado", 1}});
        // The other branch's warehouse sorts first, so that "the meter's branch first" shows.
        alm2 = "A" + k + "0";
        // With k "000123" the two keys are "A0001230" and "A0001231": only the last character
        // decides their order.
        alm = "A" + k + "1";
        alta<alm_almacenes>({{"Id_Almacen", alm2}, {"Id_Sucursal", suc2}, {"Desc_Larga", "ALMACEN B " + k}, {"Estado", 1}});
        alta<alm_almacenes>({{"Id_Almacen", alm}, {"Id_Sucursal", suc}, {"Desc_Larga", "ALMACEN A " + k}, {"Estado", 1}});
        marca = "B" + k;
        alta<cat_tcomun>({{"Id_Registro", marca}, {"Id_Tabla", "CAT30"}, {"Desc_Larga", "MARCA " + k}, {"Estado", 1}});
        modelo = "O" + k;
        alta<cat_modelos_medidor>({{"Id_Modelo", modelo}, {"Id_Marca", marca}, {"Desc_Larga", "MODELO " + k}, {"Estado", 1}});
        // The holder and the property's owner are different persons, so a screen that shows one in
        // place of the other is noticed. They take the numbers 000 and 001 of persona().
        titular = persona("TITULAR");
        dueno = persona("DUENO");
        manzana = "M" + k;
        alta<cat_manzanas>({{"Id_Manzana", manzana}, {"Descripcion", "MANZANA " + k}, {"Estado", 1}});
        calle = "V" + k;
        alta<cat_vias>({{"Id_Via", calle}, {"Descripcion", "CALLE " + k}, {"Estado", 1}});
        predio = "R" + k + "000";
        // Id_Manzana and Id_Calle name rows inserted just above. The owner goes here, whereas the
        // holder is set on the connection by registro().
        alta<gen_predios>({{"Id_Predio", predio}, {"Id_Ubigeo", "150101"}, {"Id_Manzana", manzana}, {"Id_Calle", calle},
                           {"Num_Princ", "120"}, {"Referencia", "FRENTE AL PARQUE"}, {"Id_Propietario", dueno},
                           {"Estado", 1}});
    }
    // The tariff tree (type, category, tariff) and the use tree (class, type,
    // use) of the dialog, each with an inactive sibling of its top level.
    void arboles() {
        using namespace Entidades;
        // The two types differ only in their final digits and state. The category and the tariff
        // hang from the active one, so the inactive type has no children.
        tipo = "T" + k + "001";
        tipo_inactivo = "T" + k + "002";
        categoria = "C" + k + "001";
        tarifa = "F" + k + "001";
        alta<fac_tarifa_tipocategoria>({{"Id_Tipo", tipo}, {"Desc_Larga", "TIPO " + k}, {"Estado", 1}});
        alta<fac_tarifa_tipocategoria>({{"Id_Tipo", tipo_inactivo}, {"Desc_Larga", "TIPO INACTIVO " + k}, {"Estado", 0}});
        alta<fac_tarifa_categoria>({{"Id_Categoria", categoria}, {"Id_Tipo", tipo}, {"Desc_Larga", "CATEGORIA " + k}, {"Estado", 1}});
        alta<fac_tarifas>({{"Id_Tarifa", tarifa}, {"Id_Categoria", categoria}, {"Desc_Larga", "TARIFA " + k}, {"Estado", 1}});
        // The use tree needs three-character class keys because its lower levels extend them,
        // unlike the tariff keys, which are built from k.
        clase = clave_libre("cat_usopredio", "", 3);
        clase_inactiva = clave_libre("cat_usopredio", "", 3);
        // A level's key is its parent's key and three digits: class "ABC" would give type "ABC001"
        // and use "ABC001001".
        tipo_uso = clase + "001";
        uso = tipo_uso + "001";
        // The records name no parent; the key prefix alone places a node, and Tipo gives its
        // level: C, T or U. All descriptions begin with "USO ".
        for (const auto& [id, tipo_nodo, estado] : {std::tuple{clase, "C", 1}, std::tuple{clase_inactiva, "C", 0},
                                                    std::tuple{tipo_uso, "T", 1}, std::tuple{uso, "U", 1}})
            alta<cat_usopredio>({{"Id_Registro", id}, {"Descripcion", "USO " + id}, {"Tipo", tipo_nodo}, {"Estado", estado}});
        // From here registro() fills the tariff and use fields and the destructor removes these
        // rows. Call arboles() before registro() when a test needs those fields.
        con_arboles_ = true;
    }

    // A Limpieza runs its statements when made and again at the end of its scope, so each delete
    // is sent twice; the second finds nothing left. The tree deletes are skipped when arboles()
    // was not called, since their keys would be empty and Like '%' would match every row of
    // cat_usopredio.
    ~MundoSuministros() {
        if (con_arboles_)
            Limpieza l({"Delete From fac_tarifas Where Id_Tarifa = '" + tarifa + "'",
                        "Delete From fac_tarifa_categoria Where Id_Categoria = '" + categoria + "'",
                        "Delete From fac_tarifa_tipocategoria Where Id_Tipo In ('" + tipo + "','" + tipo_inactivo + "')",
                        "Delete From cat_usopredio Where Id_Registro Like '" + clase + "%' Or Id_Registro = '" +
                            clase_inactiva + "'"});
        // Dependent rows go before the rows they name: connections before the property, stock
        // before warehouses, meters before model and brand, branches last. Connections are matched
        // by property or by branch, so one the program created under a key of its own is removed
        // too.
        Limpieza l({"Delete From gen_suministros Where Id_Predio = '" + predio + "' Or Id_SucAtencion In ('" + suc + "','" +
                        suc2 + "')",
                    "Delete From alm_stock Where Id_Almacen In ('" + alm + "','" + alm2 + "')",
                    "Delete From cat_medidores Where Id_Marca = '" + marca + "'",
                    "Delete From cat_modelos_medidor Where Id_Modelo = '" + modelo + "'",
                    "Delete From cat_tcomun Where Id_Registro = '" + marca + "'",
                    "Delete From alm_almacenes Where Id_Almacen In ('" + alm + "','" + alm2 + "')",
                    "Delete From gen_predios Where Id_Predio = '" + predio + "'",
                    "Delete From cat_vias Where Id_Via = '" + calle + "'",
                    "Delete From cat_manzanas Where Id_Manzana = '" + manzana + "'",
                    "Delete From gen_personas Where Id_Persona Like 'P" + k + "%'",
                    "Delete From gen_sucursal Where Id_Sucursal In ('" + suc + "','" + suc2 + "')"});
    }

    // A natural person whose surname begins with `apellido`.
    QString persona(const QString& apellido) {
        // The number is padded to three digits: the eighth person, number 7, ends in "007". The
        // prefix "P" and k must stay, because the destructor finds persons by it.
        const QString id = "P" + k + QString::number(personas_++).rightJustified(3, '0');
        alta<Entidades::gen_personas>({{"Id_Persona", id}, {"Tipo_Personeria", "N"}, {"ApePat", apellido + " " + k},
                                       {"ApeMat", "MAMANI"}, {"Nombres", "ROSA"}, {"Estado", 1}});
        return id;
    }
    // A meter of the world's brand and model, kept in `sucursal`'s warehouses.
    QString medidor(const QString& serie, int estado, const QString& sucursal = {}) {
        // This key does not contain k; the meter is removed through Id_Marca, so a test that
        // changes its brand must delete it itself. An empty `sucursal` means suc. No stock row is
        // written here: call stock() for one.
        const QString id = clave_unica("Z", 10);
        alta<Entidades::cat_medidores>({{"Id_Medidor", id}, {"Serie_Fabricante", serie}, {"Cod_Interno", "CI-" + serie},
                                        {"Id_Marca", marca}, {"Id_Modelo", modelo},
                                        {"Id_Sucursal_Alm", sucursal.isEmpty() ? suc : sucursal}, {"Estado", estado}});
        return id;
    }
    // Stock is kept by the meter's serial, not by the key medidor() returns. `cantidad` is decimal
    // text such as "2.000". A row written with another material is not seen by cantidad(), which
    // looks only for "000387".
    void stock(const QString& serie, const QString& almacen, const char* cantidad, const char* material = "000387") {
        prueba::Sql().ejecuta_sql(
            "Insert Into alm_stock (Codigo, CodSerie, Id_Almacen, Cantidad) Values (?, ?, ?, ?)",
            {Valor(QString::fromLatin1(material)), Valor(serie), Valor(almacen), Valor(dec(cantidad))});
    }
    // The quantity of the serial's stock row in a warehouse, as text ("2.000").
    QString cantidad(const QString& serie, const QString& almacen) const {
        const Cursor c = prueba::Sql().ejecuta_sql_cursor(
            "Select Cantidad From alm_stock Where Codigo = '000387' And CodSerie = ? And Id_Almacen = ?",
            {Valor(serie), Valor(almacen)});
        // A missing row gives "sin fila", so a test can tell it from a row whose quantity is zero.
        return c.filas() ? c.texto(0, "Cantidad") : QStringLiteral("sin fila");
    }
    int estado_medidor(const QString& medidor) const {
        // Loaded anew at each call, so it shows the state the program last stored.
        return int(Datos::aa_clase_base_datos_aa().cargar<Entidades::cat_medidores>(medidor).Estado().entero());
    }
    // A connection record of the world: its property and holder, in `sucursal`.
    Entidades::gen_suministros registro(const QString& id, const QString& medidor, const QString& sucursal = {}) const {
        // Only fills a record in memory; the test decides whether to insert it or pass it to the
        // program. `id` and `medidor` are taken as given, with no check that they exist.
        Entidades::gen_suministros s;
        s.Id_Suministro() = id;
        s.Id_Medidor() = medidor;
        s.Id_Predio() = predio;
        s.Id_Titular() = titular;
        s.Id_SucAtencion() = sucursal.isEmpty() ? suc : sucursal;
        s.Agua() = 1;
        s.Desag() = 1;
        // Three different days, so a column saved in place of another shows up in a comparison.
        s.FecInstala_Agua() = QDate(2026, 3, 1);
        s.FecInstala_Desg() = QDate(2026, 3, 2);
        s.FecInicio_Serv() = QDate(2026, 3, 3);
        s.Fec_Baja_Serv() = QDate(1900, 1, 1);
        s.Estado() = 1;
        // Without the trees these four fields keep what a new record holds, as their keys would be
        // empty texts.
        if (con_arboles_) {
            s.Id_TipoCatTf() = tipo;
            s.Id_CatTf() = categoria;
            s.Id_Tarifa() = tarifa;
            s.Id_UsoInmueb() = uso;
        }
        return s;
    }

    // k, suc and suc2 are initialised in this declaration order; the others are assigned in the
    // constructor's body.
    QString k, suc, suc2, alm, alm2, marca, modelo, titular, dueno, manzana, calle, predio;
    // Empty until arboles() runs.
    QString tipo, tipo_inactivo, categoria, tarifa, clase, clase_inactiva, tipo_uso, uso;

private:
    // The number of the next person; it is 2 once the constructor has made the holder and the
    // owner.
    int personas_ = 0;
    bool con_arboles_ = false;
};

}  // namespace prueba
