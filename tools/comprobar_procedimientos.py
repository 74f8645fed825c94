#!/usr/bin/env python3
"""Fails when the program calls a stored procedure that db/procedures does not create.

Reads the sources of the program (every folder but db, tests, scripts and the
build) and gathers the procedure names they call: the first argument of llamar and
llamar_cursor, the name given to set_procedimiento, the "Call name(" of a
plain statement, and the names the typed per-table operations make of their
entity: listado<Entidades::t>(), obtener_x<Entidades::t>(clave[, ordinal]),
insertar(e) and modificar(e) of a variable declared as an Entidades class.
Every one must be created by a file of db/procedures (names compared without
regard to case, as the server does).

Usage: tools/comprobar_procedimientos.py
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generar_modelo  # noqa: E402

# Every folder of program sources: all but the database, the tests, the scripts and the build.
NO_FUENTES = {"db", "tests", "scripts", "build", "cmake", "recursos"}


def carpetas(raiz):
    return sorted(d for d in os.listdir(raiz)
                  if os.path.isdir(os.path.join(raiz, d)) and not d.startswith(".") and d not in NO_FUENTES)

LITERAL = r'(?:QStringLiteral\(\s*)?"(\w+)"'
POR_NOMBRE = [
    re.compile(r"\bllamar(?:_cursor)?\(\s*" + LITERAL),
    re.compile(r"\bset_procedimiento\(\s*" + LITERAL),
    re.compile(r'"Call (\w+)\('),
]
LISTADO = re.compile(r"\blistado<Entidades::(\w+)>\(\s*\)")
OBTENER = re.compile(r"\bobtener_x<Entidades::(\w+)>\(([^;{}]*?)\)\s*[;}]")
ESCRITURA = re.compile(r"\b(insertar|modificar)\(\s*(\w+)\b")
DECLARACION = r"Entidades::(\w+)\s*&?\s*\b{}\b"


def procedimientos_creados(raiz):
    nombres = set()
    carpeta = os.path.join(raiz, "db", "procedures")
    for f in sorted(os.listdir(carpeta)):
        if f.endswith(".sql"):
            texto = open(os.path.join(carpeta, f), encoding="utf-8").read()
            nombres |= {m.lower() for m in re.findall(r"(?im)^\s*create\s+procedure\s+(\w+)", texto)}
    return nombres


def fuentes(raiz):
    for carpeta in carpetas(raiz):
        for dirpath, _, archivos in os.walk(os.path.join(raiz, carpeta)):
            for f in sorted(archivos):
                if f.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, f)


def sin_comentarios(linea):
    return "" if linea.lstrip().startswith("//") else linea


def llamados(ruta, tablas):
    """(line number, procedure name, what names it) of every call found in a source."""
    lineas = [sin_comentarios(l) for l in open(ruta, encoding="utf-8").read().split("\n")]
    salida = []
    for num, linea in enumerate(lineas, 1):
        for patron in POR_NOMBRE:
            for m in patron.finditer(linea):
                salida.append((num, m.group(1), m.group(0)))
        for m in LISTADO.finditer(linea):
            salida.append((num, m.group(1).replace("_", "") + "_listado", m.group(0)))
        for m in OBTENER.finditer(linea):
            tabla = tablas.get(m.group(1))
            ordinal = re.search(r",\s*(\d+)\s*$", m.group(2))
            ordinal = int(ordinal.group(1)) if ordinal else 1
            claves = tabla.claves if tabla else []
            nombre = (generar_modelo.nombre_obtener(tabla, claves[ordinal - 1]) if ordinal <= len(claves)
                      else m.group(1).replace("_", "") + "_obtener_x_(sin columna clave %d)" % ordinal)
            salida.append((num, nombre, m.group(0)))
        for m in ESCRITURA.finditer(linea):
            # The entity class of the variable: its nearest declaration above.
            tipo = None
            for anterior in reversed(lineas[:num]):
                d = re.search(DECLARACION.format(re.escape(m.group(2))), anterior)
                if d:
                    tipo = d.group(1)
                    break
            if tipo and tipo in tablas:
                salida.append((num, tipo.replace("_", "") + "_" + m.group(1), m.group(0)))
    return salida


def main(argv):
    raiz = generar_modelo.RAIZ
    tablas = {t.nombre: t for t in generar_modelo.cargar()}
    creados = procedimientos_creados(raiz)
    faltan, vistos = [], 0
    for ruta in fuentes(raiz):
        for num, nombre, origen in llamados(ruta, tablas):
            vistos += 1
            if nombre.lower() not in creados:
                faltan.append("%s:%d: %s (%s)" % (os.path.relpath(ruta, raiz), num, nombre, origen))
    if faltan:
        print("Procedimientos que db/procedures no crea:", file=sys.stderr)
        for f in faltan:
            print("  " + f, file=sys.stderr)
        return 1
    print("%d llamadas, todas a procedimientos de db/procedures" % vistos)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
