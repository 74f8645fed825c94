#!/usr/bin/env python3
"""Writes the two billing-export templates of recursos/Plantillas:

- PlResCiclo.xlsx, the cycle summary: B2 cycle, D2 period; three blocks of
  13 concept rows in columns A to E from rows 6 (every receipt), 19 (measured
  connections) and 32 (connections without a reading); the counts of water
  and sewer in H6:I7 and the measured and unmeasured totals in H13 and H14.
- plFacDetallado.xlsx, the detailed billing: A3 cycle, F3 period; the fixed
  headings of columns A to F in rows 5 and 6, one row per receipt from row 7.
  The export writes the concept headings from G5 on with the style of G5, and
  every data row with the styles of row 7 (G7 a quantity, H7 an amount).

    tools/generar_plantillas_facturado.py              writes both templates
    tools/generar_plantillas_facturado.py --comprobar  fails when a committed one differs
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from generar_plantilla_recibo import EMPRESA, escribir_o_comprobar, libro_de_una_hoja, rango as rango_de

RAIZ = Path(__file__).resolve().parent.parent
CARPETA = RAIZ / "recursos/Plantillas"
COLUMNAS = "ABCDEFGHIJ"

FUENTES = [
    '<font><sz val="9"/><name val="Arial"/></font>',
    '<font><b/><sz val="9"/><name val="Arial"/></font>',
    '<font><b/><sz val="14"/><color rgb="FF0A3161"/><name val="Arial"/></font>',
    '<font><b/><sz val="9"/><color rgb="FFFFFFFF"/><name val="Arial"/></font>',
    '<font><b/><sz val="11"/><name val="Arial"/></font>',
]
RELLENOS = [
    '<fill><patternFill patternType="none"/></fill>',
    '<fill><patternFill patternType="gray125"/></fill>',
    # the headings' colour, red 21, green 96, blue 130
    '<fill><patternFill patternType="solid"><fgColor rgb="FF156082"/><bgColor indexed="64"/></patternFill></fill>',
    '<fill><patternFill patternType="solid"><fgColor rgb="FFE1E6EE"/><bgColor indexed="64"/></patternFill></fill>',
]
BORDES = [
    '<border><left/><right/><top/><bottom/><diagonal/></border>',
    '<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border>',
]
FORMATOS = {164: "#,##0.00", 165: "#,##0", 166: "#,##0.000"}
# name: (font, fill, border, number format, horizontal alignment, rotation)
ESTILOS = {
    "normal": (0, 0, 0, 0, None, 0),
    "empresa": (2, 0, 0, 0, "left", 0),
    "titulo": (4, 0, 0, 0, "left", 0),
    "etiqueta": (1, 0, 0, 0, "left", 0),
    "valor": (1, 0, 0, 0, "left", 0),
    "encabezado": (3, 2, 1, 0, "center", 0),
    "bloque": (1, 3, 1, 0, "center", 90),
    "texto": (0, 0, 1, 0, "left", 0),
    "importe": (0, 0, 1, 164, "right", 0),
    "cantidad": (0, 0, 1, 165, "right", 0),
    "volumen": (0, 0, 1, 166, "right", 0),
    "etiqueta_caja": (1, 3, 1, 0, "left", 0),
    # a concept heading before the export fills it: white on no fill
    "encabezado_concepto": (3, 0, 1, 0, "center", 0),
}
INDICE = {nombre: i for i, nombre in enumerate(ESTILOS)}

FILAS_BLOQUE = 13
BLOQUES = [(6, "TODOS"), (19, "CON MEDIDOR"), (32, "SIN MEDIDOR")]

RESUMEN = [
    ("A1:E1", "empresa", EMPRESA),
    ("A2", "etiqueta", "Ciclo:"), ("B2", "valor", None), ("C2", "etiqueta", "Periodo:"), ("D2:E2", "valor", None),
    ("A3:E3", "titulo", "RESUMEN DE LA FACTURACIÓN POR CONCEPTO"),
    ("A5", "encabezado", "Código"), ("B5", "encabezado", "Concepto"), ("C5", "encabezado", "Afecto"),
    ("D5", "encabezado", "I.G.V."), ("E5", "encabezado", "Total"), ("F5", "encabezado", ""),
    ("H5", "encabezado", "Agua"), ("I5", "encabezado", "Desagüe"),
    ("G6", "etiqueta_caja", "Con medidor"), ("H6", "cantidad", None), ("I6", "cantidad", None),
    ("G7", "etiqueta_caja", "Sin medidor"), ("H7", "cantidad", None), ("I7", "cantidad", None),
    ("G12:H12", "encabezado", "Total facturado"),
    ("G13", "etiqueta_caja", "Con medidor"), ("H13", "importe", None),
    ("G14", "etiqueta_caja", "Sin medidor"), ("H14", "importe", None),
]
for inicio, rotulo in BLOQUES:
    fin = inicio + FILAS_BLOQUE - 1
    RESUMEN.append((f"F{inicio}:F{fin}", "bloque", rotulo))
    for f in range(inicio, fin + 1):
        RESUMEN += [(f"A{f}", "texto", None), (f"B{f}", "texto", None)]
        RESUMEN += [(f"{c}{f}", "importe", None) for c in "CDE"]

DETALLE = [
    ("A1:F1", "empresa", EMPRESA),
    ("A2", "etiqueta", "Ciclo de facturación"), ("F2", "etiqueta", "Periodo"),
    ("A3:E3", "valor", None), ("F3", "valor", None),
    ("A5:A6", "encabezado", "Recibo"), ("B5:B6", "encabezado", "Suministro"), ("C5:C6", "encabezado", "Dirección"),
    ("D5:D6", "encabezado", "Zona"), ("E5:E6", "encabezado", "Sector"), ("F5:F6", "encabezado", "Titular"),
    ("G5", "encabezado_concepto", None), ("G6", "encabezado_concepto", None),
    ("A7", "texto", None), ("B7", "texto", None), ("C7", "texto", None), ("D7", "texto", None),
    ("E7", "texto", None), ("F7", "texto", None), ("G7", "volumen", None), ("H7", "importe", None),
]


def rango(r):
    return rango_de(r, COLUMNAS)


def hoja(celdas_definidas, anchos, extra_cols, congelar, orientacion):
    celdas = {}
    combinadas = []
    for r, estilo, texto in celdas_definidas:
        c1, f1, c2, f2 = rango(r)
        if (c1, f1) != (c2, f2):
            combinadas.append(r)
        for f in range(f1, f2 + 1):
            for c in range(c1, c2 + 1):
                ref = f"{COLUMNAS[c]}{f}"
                s = INDICE[estilo]
                if texto is not None and (c, f) == (c1, f1):
                    celdas[(f, c)] = (f'<c r="{ref}" s="{s}" t="inlineStr"><is><t xml:space="preserve">'
                                      f'{escape(texto)}</t></is></c>')
                else:
                    celdas[(f, c)] = f'<c r="{ref}" s="{s}"/>'
    ultima = max(k[0] for k in celdas)
    filas = []
    for f in range(1, ultima + 1):
        propias = [celdas[k] for k in sorted(celdas) if k[0] == f]
        alto = ' ht="20" customHeight="1"' if f == 1 else ""
        filas.append(f'<row r="{f}"{alto}>{"".join(propias)}</row>' if propias else f'<row r="{f}"{alto}/>')
    cols = "".join(f'<col min="{i + 1}" max="{i + 1}" width="{a}" customWidth="1"/>' for i, a in enumerate(anchos))
    cols += extra_cols
    panel = ""
    if congelar:
        columna, fila = congelar
        panel = (f'<pane xSplit="{columna}" ySplit="{fila}" topLeftCell="{COLUMNAS[columna]}{fila + 1}" '
                 'activePane="bottomRight" state="frozen"/>')
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>'
            f'<dimension ref="A1:{COLUMNAS[len(anchos) - 1]}{ultima}"/>'
            f'<sheetViews><sheetView showGridLines="0" tabSelected="1" workbookViewId="0">{panel}</sheetView></sheetViews>'
            '<sheetFormatPr defaultRowHeight="15"/>'
            f'<cols>{cols}</cols>'
            f'<sheetData>{"".join(filas)}</sheetData>'
            f'<mergeCells count="{len(combinadas)}">'
            + "".join(f'<mergeCell ref="{r}"/>' for r in combinadas) +
            '</mergeCells>'
            '<pageMargins left="0.4" right="0.4" top="0.6" bottom="0.6" header="0.3" footer="0.3"/>'
            f'<pageSetup paperSize="9" orientation="{orientacion}" fitToWidth="1" fitToHeight="0"/>'
            '</worksheet>')


def estilos():
    xfs = []
    for fuente, relleno, borde, formato, alineacion, giro in ESTILOS.values():
        atributos = f'numFmtId="{formato}" fontId="{fuente}" fillId="{relleno}" borderId="{borde}" xfId="0"'
        atributos += ' applyNumberFormat="1"' if formato else ""
        atributos += ' applyFont="1" applyFill="1" applyBorder="1"'
        if alineacion:
            partes = f' horizontal="{alineacion}" vertical="center"'
            partes += f' textRotation="{giro}"' if giro else ""
            partes += ' wrapText="1"' if alineacion == "center" else ""
            xfs.append(f'<xf {atributos} applyAlignment="1"><alignment{partes}/></xf>')
        else:
            xfs.append(f'<xf {atributos}/>')
    formatos = "".join(f'<numFmt numFmtId="{i}" formatCode="{escape(f)}"/>' for i, f in FORMATOS.items())
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            f'<numFmts count="{len(FORMATOS)}">{formatos}</numFmts>'
            f'<fonts count="{len(FUENTES)}">{"".join(FUENTES)}</fonts>'
            f'<fills count="{len(RELLENOS)}">{"".join(RELLENOS)}</fills>'
            f'<borders count="{len(BORDES)}">{"".join(BORDES)}</borders>'
            '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
            f'<cellXfs count="{len(xfs)}">{"".join(xfs)}</cellXfs>'
            '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>'
            '</styleSheet>')


def libro(nombre_hoja, contenido):
    return libro_de_una_hoja(nombre_hoja, estilos(), contenido)


def plantillas():
    return {
        "PlResCiclo.xlsx": libro("Resumen", hoja(RESUMEN, [12, 34, 13, 13, 13, 5, 16, 13, 13], "", None, "landscape")),
        # the concept columns from G on: two per concept, then the total
        "plFacDetallado.xlsx": libro("Detalle", hoja(
            DETALLE, [15, 11, 32, 22, 18, 32],
            '<col min="7" max="60" width="11" customWidth="1"/>', (6, 6), "landscape")),
    }


def main():
    return escribir_o_comprobar({CARPETA / nombre: datos for nombre, datos in plantillas().items()}, __file__)


if __name__ == "__main__":
    sys.exit(main())
