#!/usr/bin/env python3
"""Writes the entity model of the utility's database from its table list.

Reads db/modelo/tablas.txt (tables, columns in order, marks) and
db/modelo/ajustes.txt (the column types the list leaves open) and writes,
overwriting them:

    core/entidades/entidades.h, entidades.cpp   one record class per table
    db/schema/10_tablas.sql                      CREATE TABLE of every table
    db/procedures/10_basicos.sql                 the basic procedures of every table

The texts of the basic procedures come from one function per kind
(texto_listado, texto_insertar, texto_modificar, texto_obtener), the same
statements the program's own generator of basic procedures sends.

Usage: tools/generar_modelo.py [--comprobar]
    --comprobar  writes nothing; fails when a written file is not up to date.
"""
import os
import re
import sys
from dataclasses import dataclass, field

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLAS = os.path.join(RAIZ, "db", "modelo", "tablas.txt")
AJUSTES = os.path.join(RAIZ, "db", "modelo", "ajustes.txt")
SALIDA_H = os.path.join(RAIZ, "core", "entidades", "entidades.h")
SALIDA_CPP = os.path.join(RAIZ, "core", "entidades", "entidades.cpp")
SALIDA_DDL = os.path.join(RAIZ, "db", "schema", "10_tablas.sql")
SALIDA_PRC = os.path.join(RAIZ, "db", "procedures", "10_basicos.sql")
A_MANO = os.path.join(RAIZ, "db", "procedures", "15_basicos_a_mano.sql")

MARCAS = ("text", "int", "dec2", "dec3", "dec6", "date", "bytes", "none")
TIPO_COL = {
    "text": "Texto", "int": "Entero", "dec2": "Dec2", "dec3": "Dec3",
    "dec6": "Dec6", "date": "Fecha", "bytes": "Bytes", "none": "Ninguno",
}
# Types as the database catalogue writes them back (COLUMN_TYPE), so that the
# parameters written here read like the ones made from the catalogue.
TIPO_MARCA = {
    "int": "int(11)", "dec2": "decimal(14,2)", "dec3": "decimal(14,3)",
    "dec6": "decimal(18,6)", "date": "date", "bytes": "longblob",
}
# The kind of a column marked none, from its SQL type: what its values are
# converted to before they travel.
TIPO_COL_SQL = {
    "int(11)": "Entero", "decimal(14,2)": "Dec2", "decimal(14,3)": "Dec3",
    "decimal(18,6)": "Dec6", "date": "Fecha", "longblob": "Bytes",
}
TEXTO_ID = "char(10)"
# The invisible primary key of a table that has no unique key column.
COLUMNA_FILA = "Nro_Fila"
TEXTO_LIBRE = "varchar(240)"

# Procedures of the basic set written by hand in 15_basicos_a_mano.sql: the
# insert and modify of the three tables whose procedures take fewer columns
# than the table has, and the modify of the vehicles and of the users, whose
# condition is the first key alone (the plate and the login name are second
# key columns and may change), the insert of the contracts, which refuses
# a second active contract of one member, the insert of the persons, which
# refuses a second person with the same document, the insert of the
# concept prices, which refuses a second price in force of one concept, the
# saves of the tariff schedules, their details and consumption blocks,
# which keep a branch to one active schedule, a schedule to one detail per
# tariff and a detail's blocks from overlapping, the modify of the billing
# runs, which never takes an approved run back, the insert and modify of
# the service connections, which install the connection's meter in the same
# transaction, the modify of the meters, which keeps an installed meter
# installed, the modify of the document series, which keeps the last
# correlative the issuing procedures wrote, the list of the regulator's
# format tree, in the order of its ids, the insert of the interaction
# counters, which passes over a pair that already has one, the modify of
# the requests, which never writes "01" over a request that has left "01",
# the insert of the cash desks, which keeps a user to one open desk and the
# opening to cashiers, and their modify, whose closing takes the desk's lock
# and checks the confirmed summary, and the inserts of the vehicle and crew
# lines of a work order, which answer a second line of one vehicle, operator
# or crew member in an order with the user's text.
PROCEDIMIENTOS_A_MANO = {
    "cjacajas_insertar", "cjacajas_modificar",
    "prgmodulos_insertar", "prgmodulos_modificar",
    "opetipoots_insertar", "opetipoots_modificar",
    # The insert of the route lines: a second line of one sublot, which the
    # unique index refuses, is refused with the user's text.
    "operutasdet_insertar",
    "psppresupuestodet_insertar", "psppresupuestodet_modificar",
    "vehvehiculos_modificar", "segusuarios_modificar",
    "rhscontratos_insertar", "genpersonas_insertar",
    "facconceptosmontos_insertar", "facciclosprogramacion_modificar", "catmedidores_modificar",
    "factarifarios_insertar", "factarifarios_modificar",
    "factarifariosdetalle_insertar", "factarifariosdetalle_modificar",
    "factarifariosdetallebloque_insertar",
    "gensuministros_insertar", "gensuministros_modificar",
    "ctbseries_modificar", "pspsolicitudes_modificar",
    "atcopssunass_listado", "atcinteracccorrelativos_insertar",
    "opeordentrabajovehiculo_insertar", "opeordentrabajopersonal_insertar",
}
# The comment every procedure of 15_basicos_a_mano.sql carries: the program's
# own generator of basic procedures never replaces a procedure marked so.
COMENTARIO_A_MANO = "escrito a mano"
# Tables whose read by key yields several rows: their key gets a plain index.
CLAVE_NO_UNICA = {"ctb_docident_doctrib"}
# Second key columns that are unique among the rows.
SEGUNDA_CLAVE_UNICA = {("seg_usuarios", "Nombre_User")}

# Names an accessor may not take: C++ keywords and the members of aabasent.
PALABRAS_CPP = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char
char8_t char16_t char32_t class compl concept const consteval constexpr
constinit const_cast continue co_await co_return co_yield decltype default
delete do double dynamic_cast else enum explicit export extern false float for
friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast
requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union
unsigned using virtual void volatile wchar_t while xor xor_eq
""".split())
MIEMBROS_BASE = {
    "tabla", "tabla_", "num_campos", "columna", "campo", "indice", "tiene",
    "Valido", "anexos", "anexo", "clonar", "vacio", "columnas_", "valores_",
    "sobrante_", "aabasent", "kColumnas",
}
# Type names the class scope must still see unqualified.
TIPOS_USADOS = {"Columna", "TipoCol", "Valor", "aabasent", "QString"}


class ErrorModelo(Exception):
    pass


@dataclass
class Col:
    nombre: str
    marca: str
    limite: int
    clave: bool
    tipo_sql: str = ""

    @property
    def parametro(self):
        return "p" + self.nombre.replace("_", "")

    @property
    def tipo_col(self):
        if self.marca != "none":
            return TIPO_COL[self.marca]
        if ancho_texto(self.tipo_sql) is not None:
            return "Texto"
        if self.tipo_sql not in TIPO_COL_SQL:
            raise ErrorModelo("%s: tipo sin clase de valor %s" % (self.nombre, self.tipo_sql))
        return TIPO_COL_SQL[self.tipo_sql]

    @property
    def accesor(self):
        n = self.nombre
        return n + "_" if n in PALABRAS_CPP or n in MIEMBROS_BASE else n


@dataclass
class Tabla:
    nombre: str
    sin_uso: bool
    descripcion: str
    columnas: list = field(default_factory=list)

    @property
    def t(self):
        return self.nombre.replace("_", "")

    @property
    def claves(self):
        return [c for c in self.columnas if c.clave]


# ---------------------------------------------------------------- reading

def leer_tablas(ruta):
    tablas = []
    actual = None
    for num, linea in enumerate(open(ruta, encoding="utf-8"), 1):
        texto, _, comentario = linea.partition("#")
        partes = texto.split()
        if not partes:
            continue
        donde = "%s:%d" % (os.path.basename(ruta), num)
        if partes[0] == "table":
            if len(partes) not in (2, 3) or (len(partes) == 3 and partes[2] != "unused"):
                raise ErrorModelo(donde + ": se esperaba 'table <nombre> [unused]'")
            actual = Tabla(partes[1], len(partes) == 3, comentario.strip())
            tablas.append(actual)
            continue
        if actual is None or not linea[:1].isspace():
            raise ErrorModelo(donde + ": columna fuera de una tabla")
        nombre, marca, resto = partes[0], partes[1] if len(partes) > 1 else "", partes[2:]
        if marca not in MARCAS:
            raise ErrorModelo(donde + ": tipo desconocido '%s'" % marca)
        limite, clave = 0, False
        for p in resto:
            if p == "key" and not clave:
                clave = True
            elif re.fullmatch(r"<=\d+", p) and not limite and marca == "text":
                limite = int(p[2:])
            else:
                raise ErrorModelo(donde + ": marca desconocida '%s'" % p)
        actual.columnas.append(Col(nombre, marca, limite, clave))
    return tablas


def leer_ajustes(ruta):
    por_nombre, por_columna = {}, {}
    for num, linea in enumerate(open(ruta, encoding="utf-8"), 1):
        partes = linea.partition("#")[0].split()
        if not partes:
            continue
        donde = "%s:%d" % (os.path.basename(ruta), num)
        if len(partes) != 2:
            raise ErrorModelo(donde + ": se esperaba '<columna> <tipo>'")
        clave, tipo = partes
        destino = por_columna if "." in clave else por_nombre
        if clave in destino:
            raise ErrorModelo(donde + ": '%s' repetido" % clave)
        destino[clave] = (tipo.lower(), donde)
    return por_nombre, por_columna


def ancho_texto(tipo):
    m = re.fullmatch(r"(?:var)?char\((\d+)\)", tipo)
    return int(m.group(1)) if m else None


def resolver_tipos(tablas, por_nombre, por_columna):
    """Gives every column its SQL type; fails on any gap or contradiction."""
    usados = set()
    nombres = {t.nombre: {c.nombre for c in t.columnas} for t in tablas}
    for clave, (_, donde) in por_columna.items():
        tabla, _, col = clave.partition(".")
        if col not in nombres.get(tabla, ()):
            raise ErrorModelo(donde + ": no existe la columna " + clave)
    todos = {c for cols in nombres.values() for c in cols}
    for nombre, (_, donde) in por_nombre.items():
        if nombre not in todos:
            raise ErrorModelo(donde + ": ninguna tabla tiene la columna " + nombre)
    for t in tablas:
        for c in t.columnas:
            propio = por_columna.get(t.nombre + "." + c.nombre)
            general = por_nombre.get(c.nombre) if c.marca in ("text", "none") else None
            if propio:
                tipo, donde = propio
                if c.marca not in ("text", "none"):
                    raise ErrorModelo(donde + ": %s.%s ya es %s" % (t.nombre, c.nombre, c.marca))
            elif general:
                tipo, donde = general
            elif c.marca in TIPO_MARCA:
                tipo, donde = TIPO_MARCA[c.marca], None
            elif c.marca == "text" and c.limite:
                tipo, donde = "varchar(%d)" % c.limite, None
            elif c.nombre.lower().startswith("id") or c.clave:
                tipo, donde = TEXTO_ID, None
            elif c.marca == "text":
                tipo, donde = TEXTO_LIBRE, None
            else:
                raise ErrorModelo("%s.%s no tiene tipo: nómbrela en ajustes.txt" % (t.nombre, c.nombre))
            if donde:
                usados.add(donde)
            if tipo == "int":
                tipo = "int(11)"
            ancho = ancho_texto(tipo)
            if c.marca == "text" and ancho is None:
                raise ErrorModelo("%s.%s es texto y recibe %s" % (t.nombre, c.nombre, tipo))
            if ancho is not None and ancho < c.limite:
                raise ErrorModelo("%s.%s: %s es más angosto que su límite de %d"
                                  % (t.nombre, c.nombre, tipo, c.limite))
            if ancho is None and not re.fullmatch(
                    r"int\(11\)|decimal\(\d+,\d+\)|date|longblob", tipo):
                raise ErrorModelo("%s.%s: tipo no admitido %s" % (t.nombre, c.nombre, tipo))
            c.tipo_sql = tipo
    sobran = [d for _, d in list(por_nombre.values()) + list(por_columna.values()) if d not in usados]
    if sobran:
        raise ErrorModelo("ajustes sin efecto: " + ", ".join(sobran))


def validar(tablas):
    vistos = set()
    orden = [t.nombre for t in tablas]
    if orden != sorted(orden):
        raise ErrorModelo("las tablas no están en orden alfabético")
    for t in tablas:
        if t.nombre in vistos:
            raise ErrorModelo("tabla repetida " + t.nombre)
        vistos.add(t.nombre)
        if not t.columnas:
            raise ErrorModelo("tabla sin columnas " + t.nombre)
        bajas = [c.nombre.lower() for c in t.columnas]
        if len(set(bajas)) != len(bajas):
            raise ErrorModelo("%s: dos columnas con el mismo nombre" % t.nombre)
        params = [c.parametro.lower() for c in t.columnas]
        if len(set(params)) != len(params):
            raise ErrorModelo("%s: dos columnas dan el mismo parámetro" % t.nombre)
        # Inside a procedure a parameter hides a column of the same name.
        choque = set(params) & set(bajas)
        if choque:
            raise ErrorModelo("%s: parámetro con nombre de columna %s" % (t.nombre, choque))
        for c in t.columnas:
            if not re.fullmatch(r"[A-Za-z][A-Za-z0-9_]*", c.nombre):
                raise ErrorModelo("%s: nombre de columna no admitido %s" % (t.nombre, c.nombre))
            if c.nombre in TIPOS_USADOS - {"Valor"} or c.nombre == t.nombre:
                raise ErrorModelo("%s.%s choca con un nombre de tipo" % (t.nombre, c.nombre))


# ------------------------------------------------- basic procedure texts
# One function per statement. Lines are joined by "\n" here; the program's
# generator joins the same pieces with a carriage return.

def lista_parametros(cols):
    return ",".join(c.parametro + " " + c.tipo_sql for c in cols)


def texto_listado(t, fin="\n"):
    return ("Create Procedure " + t.t + "_listado()" + fin + "Begin" + fin
            + "Select * from " + t.nombre + ";" + fin + "End;")


def texto_insertar(t, cols=None, fin="\n"):
    cols = t.columnas if cols is None else cols
    return ("Create Procedure " + t.t + "_insertar(" + lista_parametros(cols) + ")" + fin
            + "Begin" + fin
            + "Insert Into " + t.nombre + "(" + ",".join(c.nombre for c in cols)
            + ") Values (" + ",".join(c.parametro for c in cols) + ");" + fin
            + "End;")


def texto_modificar(t, cols=None, claves=None, fin="\n"):
    cols = t.columnas if cols is None else cols
    claves = [c for c in cols if c.clave] if claves is None else claves
    if not claves:
        raise ErrorModelo(t.nombre + ": sin columna clave no hay modificación")
    nombres_clave = {c.nombre for c in claves}
    sets = ("," + fin).join(c.nombre + " = " + c.parametro
                            for c in cols if c.nombre not in nombres_clave)
    where = "Where " + claves[0].nombre + " = " + claves[0].parametro
    for k in claves[1:]:
        where += " and " + fin + k.nombre + " = " + k.parametro
    cabeza = ("Create Procedure " + t.t + "_modificar(" + lista_parametros(cols) + ")" + fin
              + "Begin" + fin)
    if sets:
        cuerpo = "Update " + t.nombre + " Set " + fin + sets + fin + where + ";" + fin
    else:
        cuerpo = "Update " + t.nombre + " Set" + fin + where + ";" + fin
    return cabeza + cuerpo + "End;"


def nombre_obtener(t, k):
    return t.t + "_obtener_x_" + k.nombre.lower()


def texto_obtener(t, k, fin="\n"):
    return ("Create Procedure " + nombre_obtener(t, k) + "(" + k.parametro + " " + k.tipo_sql
            + ")" + fin + "Begin" + fin
            + "Select * From " + t.nombre + " Where " + k.nombre + " = " + k.parametro + ";"
            + fin + "End;")


def procedimientos_basicos(t):
    """(name, create text) of the table's basic set, in the generator's order:
    listing, insert, modify and one read per key column. A table without a key
    gets the listing and the insert only; a table whose every column is a key
    gets no modify (there is nothing to set)."""
    salida = [(t.t + "_listado", texto_listado(t)), (t.t + "_insertar", texto_insertar(t))]
    claves = t.claves
    if claves and len(claves) < len(t.columnas):
        salida.append((t.t + "_modificar", texto_modificar(t)))
    for k in claves:
        salida.append((nombre_obtener(t, k), texto_obtener(t, k)))
    return salida


# ------------------------------------------------------------- writers

AVISO = "Generated by tools/generar_modelo.py from db/modelo/tablas.txt; do not edit."


def escribir_procedimientos(tablas):
    a_mano = procedimientos_en(A_MANO)
    if a_mano != PROCEDIMIENTOS_A_MANO:
        raise ErrorModelo("15_basicos_a_mano.sql no define exactamente " + ", ".join(
            sorted(PROCEDIMIENTOS_A_MANO ^ a_mano)))
    sin_marca = a_mano - procedimientos_en(A_MANO, marcados=True)
    if sin_marca:
        raise ErrorModelo("15_basicos_a_mano.sql: sin el comentario '%s': %s"
                          % (COMENTARIO_A_MANO, ", ".join(sorted(sin_marca))))
    out = ["DELIMITER //",
           "-- " + AVISO,
           "-- The basic procedures of every table: listing, insert, modify and one",
           "-- read per key column. Those of 15_basicos_a_mano.sql are left out here.",
           ""]
    nombres = set()
    for t in tablas:
        for nombre, texto in procedimientos_basicos(t):
            if nombre in nombres:
                raise ErrorModelo("procedimiento repetido " + nombre)
            nombres.add(nombre)
            if nombre in PROCEDIMIENTOS_A_MANO:
                continue
            out += ["DROP PROCEDURE IF EXISTS " + nombre + "//", texto, "//", ""]
    return "\n".join(out)


def procedimientos_en(ruta, marcados=False):
    """Names of the procedures the file creates; with marcados, only those
    that carry the hand-written comment before their body."""
    if not os.path.exists(ruta):
        return set()
    texto = open(ruta, encoding="utf-8").read()
    if marcados:
        patron = (r"(?im)^\s*create\s+procedure\s+(\w+)\(.*\)[ \t]*\n\s*comment\s+'"
                  + COMENTARIO_A_MANO + r"'[ \t]*\n\s*begin")
    else:
        patron = r"(?im)^\s*create\s+procedure\s+(\w+)"
    return {m.lower() for m in re.findall(patron, texto)}


def escribir_ddl(tablas):
    out = ["SET NAMES utf8mb4;",
           "-- " + AVISO,
           "-- Every key column carries the comment 'clave': the catalogue procedures",
           "-- mark those columns as keys. A table without a unique key column gets an",
           "-- invisible primary key, " + COLUMNA_FILA + ", which the catalogue leaves out.",
           ""]
    for t in tablas:
        claves = t.claves
        primaria = claves[0] if claves and t.nombre not in CLAVE_NO_UNICA else None
        lineas = []
        if any(c.nombre.lower() == COLUMNA_FILA.lower() for c in t.columnas):
            raise ErrorModelo("%s: la columna %s es la clave oculta" % (t.nombre, COLUMNA_FILA))
        for c in t.columnas:
            s = "  " + c.nombre + " " + c.tipo_sql
            s += " NOT NULL" if c is primaria else " NULL"
            if c.clave:
                s += " COMMENT 'clave'"
            lineas.append(s)
        if primaria:
            lineas.append("  PRIMARY KEY (" + primaria.nombre + ")")
        else:
            # A table whose rows have no unique key of their own still gets a
            # primary key: InnoDB then locks only the rows it must, and row
            # replication can tell the rows apart. The column is invisible, so
            # that "Select *", the insert's column list and the catalogue see
            # the table exactly as the model lists it.
            lineas.append("  " + COLUMNA_FILA + " bigint NOT NULL AUTO_INCREMENT INVISIBLE")
            lineas.append("  PRIMARY KEY (" + COLUMNA_FILA + ")")
        for k in claves:
            if k is primaria:
                continue
            unico = "UNIQUE " if (t.nombre, k.nombre) in SEGUNDA_CLAVE_UNICA else ""
            lineas.append("  " + unico + "KEY ix_" + k.nombre + " (" + k.nombre + ")")
        out.append("CREATE TABLE " + t.nombre + " (")
        out.append(",\n".join(lineas))
        out.append(") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;")
        out.append("")
    return "\n".join(out)


def cadena_cpp(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def escribir_h(tablas):
    out = ["#pragma once", "// " + AVISO,
           "// One record class per table of the utility's database: the class is named",
           "// as its table and has one field per column, in column order, each reached",
           "// through the accessor named as the column.",
           '#include "core/entidades/aabasent.h"', "", "namespace Entidades {", ""]
    for t in tablas:
        if t.descripcion:
            out.append("// " + t.descripcion + (" (no operation uses it)" if t.sin_uso else ""))
        out.append("class " + t.nombre + " : public aabasent {")
        out.append("public:")
        out.append("    static const Columna kColumnas[];")
        out.append("    %s() : aabasent(%s, kColumnas, %d) {}"
                   % (t.nombre, cadena_cpp(t.nombre), len(t.columnas)))
        for i, c in enumerate(t.columnas):
            out.append("    ::Valor& %s() { return campo(%d); }" % (c.accesor, i))
            out.append("    const ::Valor& %s() const { return campo(%d); }" % (c.accesor, i))
        out.append("};")
        out.append("")
    out.append("}  // namespace Entidades")
    return "\n".join(out) + "\n"


def escribir_cpp(tablas):
    out = ["// " + AVISO, '#include "core/entidades/entidades.h"', "",
           "#include <algorithm>", "#include <cstring>", "", "namespace Entidades {", ""]
    for t in tablas:
        out.append("const Columna %s::kColumnas[] = {" % t.nombre)
        for c in t.columnas:
            out.append("    {%s, TipoCol::%s, %d, %s}," % (
                cadena_cpp(c.nombre), c.tipo_col, c.limite, "true" if c.clave else "false"))
        out.append("};")
        out.append("")
    out.append("namespace {")
    out.append("")
    out.append("struct Fabrica {")
    out.append("    const char* tabla;")
    out.append("    std::unique_ptr<aabasent> (*crear)();")
    out.append("};")
    out.append("")
    out.append("template <class T>")
    out.append("std::unique_ptr<aabasent> nuevo() { return std::make_unique<T>(); }")
    out.append("")
    out.append("// In alphabetical order of the table names, for the binary search.")
    out.append("const Fabrica kFabricas[] = {")
    for t in tablas:
        out.append("    {%s, &nuevo<%s>}," % (cadena_cpp(t.nombre), t.nombre))
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("std::unique_ptr<aabasent> crear(const QString& tabla) {")
    out.append("    const QByteArray nombre = tabla.trimmed().toLower().toLatin1();")
    out.append("    const auto* fin = std::end(kFabricas);")
    out.append("    const auto* f = std::lower_bound(std::begin(kFabricas), fin, nombre,")
    out.append("        [](const Fabrica& a, const QByteArray& b) { return std::strcmp(a.tabla, b.constData()) < 0; });")
    out.append("    if (f == fin || nombre != f->tabla) return nullptr;")
    out.append("    return f->crear();")
    out.append("}")
    out.append("")
    out.append("const QStringList& tablas() {")
    out.append("    static const QStringList lista = [] {")
    out.append("        QStringList l;")
    out.append("        for (const Fabrica& f : kFabricas) l << QString::fromLatin1(f.tabla);")
    out.append("        return l;")
    out.append("    }();")
    out.append("    return lista;")
    out.append("}")
    out.append("")
    out.append("}  // namespace Entidades")
    return "\n".join(out) + "\n"


def cargar():
    tablas = leer_tablas(TABLAS)
    validar(tablas)
    resolver_tipos(tablas, *leer_ajustes(AJUSTES))
    return tablas


def main(argv):
    comprobar = "--comprobar" in argv[1:]
    try:
        tablas = cargar()
        salidas = {
            SALIDA_H: escribir_h(tablas),
            SALIDA_CPP: escribir_cpp(tablas),
            SALIDA_DDL: escribir_ddl(tablas),
            SALIDA_PRC: escribir_procedimientos(tablas),
        }
    except ErrorModelo as e:
        print("generar_modelo: " + str(e), file=sys.stderr)
        return 1
    viejos = []
    for ruta, texto in salidas.items():
        actual = open(ruta, encoding="utf-8").read() if os.path.exists(ruta) else None
        if actual == texto:
            continue
        viejos.append(os.path.relpath(ruta, RAIZ))
        if not comprobar:
            os.makedirs(os.path.dirname(ruta), exist_ok=True)
            with open(ruta, "w", encoding="utf-8", newline="\n") as f:
                f.write(texto)
    campos = sum(len(t.columnas) for t in tablas)
    if comprobar:
        if viejos:
            print("generar_modelo: desactualizados: " + ", ".join(viejos), file=sys.stderr)
            return 1
        return 0
    print("%d tablas, %d campos; escritos: %s" % (len(tablas), campos, ", ".join(viejos) or "ninguno"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
