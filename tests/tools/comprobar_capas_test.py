#!/usr/bin/env python3
"""The layer check on a small tree: what reaches up is named, what stays in
its layer or goes down is not, and the tests' folders are not looked at."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import comprobar_capas  # noqa: E402

# file -> the project headers it includes, and whether the check names it
CASOS = [
    ("ui/base/frm_base.cpp", ["ui/base/ventanas.h", "core/contexto.h", "datos/security/datos_seguridad.h"], False),
    ("ui/base/frm_cierre.cpp", ["ui/pantalla/procesos.h"], True),
    ("ui/listas/listas.cpp", ["ui/base/controles.h", "reports/datos_archivos.h"], False),
    ("ui/listas/lista_menu.cpp", ["ui/pantalla/procesos.h"], True),
    ("ui/pantalla/pantalla.cpp", ["ui/listas/listas.h", "ui/desarrollo/frm_panel.h"], False),
    ("reports/datos_reportes.cpp", ["billing/frm_recibo.h"], True),
    ("datos/billing/datos_facturacion.cpp", ["reports/impresion.h"], True),
    ("core/contexto.cpp", ["core/cursor.h"], False),
    ("core/sistema.cpp", ["ui/base/ventanas.h"], True),
    ("registry/frm_predios.cpp", ["billing/frm_tarifas.h", "ui/pantalla/pantalla.h", "reports/escritorio.h"], False),
    ("billing/frm_recibo.cpp", ["app/arranque.h"], True),
    ("app/main.cpp", ["security/frm_login.h", "tools/instalacion.h"], False),
    ("tests/ui/base/frm_base_test.cpp", ["registry/frm_predios.h"], False),
]


class Capas(unittest.TestCase):
    def test_se_nombra_solo_lo_que_sube(self):
        with tempfile.TemporaryDirectory() as raiz:
            for archivo, incluidos, _ in CASOS:
                ruta = os.path.join(raiz, archivo)
                os.makedirs(os.path.dirname(ruta), exist_ok=True)
                with open(ruta, "w", encoding="utf-8") as f:
                    f.write("#include <QString>\n" + "".join(f'#include "{i}"\n' for i in incluidos))
            nombrados = {m.split(":")[0] for m in comprobar_capas.revisar(raiz)}
            for archivo, _, sube in CASOS:
                self.assertEqual(archivo in nombrados, sube, archivo)


if __name__ == "__main__":
    unittest.main()
