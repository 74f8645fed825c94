#!/usr/bin/env python3
"""Every quoted include is written from the root of the checkout
("core/cursor.h", never "cursor.h" or "../core/cursor.h"): lists those that
are not and fails."""
import os
import re
import sys

raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
archivos = []
for carpeta, subcarpetas, nombres in os.walk(raiz):
    # Hidden folders (.git, .local) and build folders are not the project's sources.
    subcarpetas[:] = [d for d in subcarpetas if not d.startswith(".")
                      and not os.path.exists(os.path.join(carpeta, d, "CMakeCache.txt"))]
    archivos += [os.path.relpath(os.path.join(carpeta, n), raiz) for n in nombres if n.endswith((".cpp", ".h"))]
patron = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
malos = []
for archivo in archivos:
    ruta = os.path.join(raiz, archivo)
    with open(ruta, encoding="utf-8") as f:
        texto = f.read()
    for incluido in patron.findall(texto):
        if incluido.startswith(".") or not os.path.isfile(os.path.join(raiz, incluido)):
            malos.append(f"{archivo}: #include \"{incluido}\"")
if malos:
    print("Includes que no se escriben desde la raíz del proyecto:", *malos, sep="\n  ")
    sys.exit(1)
