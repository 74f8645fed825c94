#!/usr/bin/env python3
"""No procedure, function or trigger of db/procedures leaves state in the
session that ran it: no user variable (@name), no named lock (GET_LOCK), no
change of autocommit. The connection's hand-back to the pool relies on it: a
call of the database's own code needs only its transaction rolled back
(core/odbc.cpp, limpiar_sesion). Lists what it finds and fails."""
import os
import re
import sys

raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
carpeta = os.path.join(raiz, "db", "procedures")
# Quoted texts and comments go first: an '@' in a literal is no variable.
LITERAL = re.compile(r"'(?:[^'\\]|\\.|'')*'|\"(?:[^\"\\]|\\.)*\"|--[^\n]*|#[^\n]*|/\*.*?\*/", re.S)
PROHIBIDO = re.compile(r"(?<!@)@(?!@)\w|\bget_lock\b|\bautocommit\b", re.I)
malos = []
for nombre in sorted(os.listdir(carpeta)):
    if not nombre.endswith(".sql"):
        continue
    texto = open(os.path.join(carpeta, nombre), encoding="utf-8").read()
    limpio = LITERAL.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), texto)
    for m in PROHIBIDO.finditer(limpio):
        linea = limpio.count("\n", 0, m.start()) + 1
        malos.append(f"{nombre}:{linea}: {texto.splitlines()[linea - 1].strip()}")
if malos:
    print("Código de la base que deja estado en la sesión (variable de usuario, candado con nombre o autocommit):",
          *malos, sep="\n  ")
    sys.exit(1)
