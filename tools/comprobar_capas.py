#!/usr/bin/env python3
"""The layers seen in the folders: a source file includes only from its own
layer's folders and the layers below it, never from a higher one. Lists every
include that reaches up and fails.

The layers, lowest first (the libraries of the same names enforce the same
order at link time; this check keeps the folders telling it too):
  core/                       the application core
  datos/                      the data-access classes
  reports/                    the report runner
  ui/base/                    the framework and the window shapes
  ui/listas/                  the lookup lists and pickers windows share
  ui/pantalla/, ui/desarrollo/  the main screen with its menu engine; the
                              developers' windows
  the areas' folders          every area's windows
  app/, tools/                the programs
The tests are left out: a test may set up whatever its case needs."""
import os
import re
import sys

CAPAS = [
    ["core"],
    ["datos"],
    ["reports"],
    ["ui/base"],
    ["ui/listas"],
    ["ui/pantalla", "ui/desarrollo"],
    ["security", "registry", "billing", "cash", "operations", "requests", "customer_service"],
    ["app", "tools"],
]
NIVEL = {carpeta: i for i, capa in enumerate(CAPAS) for carpeta in capa}


def nivel(ruta):
    """The layer of a path from the root, by its longest known folder; None outside them."""
    partes = ruta.replace(os.sep, "/").split("/")
    for n in (2, 1):
        carpeta = "/".join(partes[:n])
        if len(partes) > n and carpeta in NIVEL:
            return carpeta, NIVEL[carpeta]
    return None, None


def revisar(raiz):
    patron = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    malos = []
    for capa in CAPAS:
        for carpeta in capa:
            base = os.path.join(raiz, carpeta)
            for directorio, subcarpetas, nombres in os.walk(base):
                subcarpetas.sort()
                for nombre in sorted(nombres):
                    if not nombre.endswith((".cpp", ".h")):
                        continue
                    ruta = os.path.relpath(os.path.join(directorio, nombre), raiz).replace(os.sep, "/")
                    propia, n = nivel(ruta)
                    if propia != carpeta and not propia.startswith(carpeta + "/"):
                        continue  # a sub-folder with a layer of its own is checked under it
                    with open(os.path.join(raiz, ruta), encoding="utf-8") as f:
                        texto = f.read()
                    for incluido in patron.findall(texto):
                        otra, m = nivel(incluido)
                        if m is not None and m > n:
                            malos.append(f"{ruta}: #include \"{incluido}\" ({propia} está debajo de {otra})")
    return malos


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    malos = revisar(raiz)
    if malos:
        print("Includes desde una capa más alta:", *malos, sep="\n  ")
        return 1
    print("Ningún include sube de capa")
    return 0


if __name__ == "__main__":
    sys.exit(main())
