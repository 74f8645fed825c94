#!/usr/bin/env python3
"""Writes the service-connection roll template recursos/Plantillas/Pln_Padron_Suministros.xlsx.

The roll export writes one row per service connection from row 8 down, in
columns A to J; everything here is the sheet around those rows: the utility's
name, the title, the column headings in row 7, borders and column widths.

    tools/generar_plantilla_padron.py              writes the template
    tools/generar_plantilla_padron.py --comprobar  fails when the committed one differs
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from generar_plantilla_recibo import EMPRESA, escribir_o_comprobar, libro_de_una_hoja

RAIZ = Path(__file__).resolve().parent.parent
DESTINO = RAIZ / "recursos/Plantillas/Pln_Padron_Suministros.xlsx"

# (column, heading, width)
COLUMNAS = [
    ("A", "Sucursal", 22), ("B", "Suministro", 12), ("C", "Sector", 20), ("D", "Zona", 20),
    ("E", "Vía", 26), ("F", "Número", 9), ("G", "Serie del Medidor", 16), ("H", "Código Interno", 14),
    ("I", "Titular", 34), ("J", "Propietario", 34),
]
FILA_TITULOS = 7

# Styles: 0 normal, 1 the utility's name, 2 the title, 3 a heading.
ESTILOS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
    '<fonts count="4"><font><sz val="9"/><name val="Arial"/></font>'
    '<font><b/><sz val="14"/><color rgb="FF0A3161"/><name val="Arial"/></font>'
    '<font><b/><sz val="11"/><name val="Arial"/></font>'
    '<font><b/><sz val="9"/><color rgb="FFFFFFFF"/><name val="Arial"/></font></fonts>'
    '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>'
    '<fill><patternFill patternType="solid"><fgColor rgb="FF0A3161"/><bgColor indexed="64"/></patternFill></fill>'
    '</fills>'
    '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>'
    '<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border>'
    '</borders>'
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
    '<cellXfs count="4"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
    '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
    '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
    '<xf numFmtId="0" fontId="3" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" '
    'applyAlignment="1"><alignment horizontal="center" vertical="center"/></xf></cellXfs>'
    '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>'
    '</styleSheet>')


def texto(ref, estilo, valor):
    return f'<c r="{ref}" s="{estilo}" t="inlineStr"><is><t xml:space="preserve">{escape(valor)}</t></is></c>'


def hoja():
    filas = [
        f'<row r="1" ht="20" customHeight="1">{texto("A1", 1, EMPRESA)}</row>',
        f'<row r="3">{texto("A3", 2, "PADRÓN DE SUMINISTROS")}</row>',
        f'<row r="{FILA_TITULOS}" ht="18" customHeight="1">'
        + "".join(texto(f"{c}{FILA_TITULOS}", 3, t) for c, t, _ in COLUMNAS) + '</row>',
    ]
    cols = "".join(f'<col min="{i + 1}" max="{i + 1}" width="{ancho}" customWidth="1"/>'
                   for i, (_, _, ancho) in enumerate(COLUMNAS))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            f'<dimension ref="A1:J{FILA_TITULOS}"/>'
            '<sheetViews><sheetView tabSelected="1" workbookViewId="0">'
            f'<pane ySplit="{FILA_TITULOS}" topLeftCell="A{FILA_TITULOS + 1}" activePane="bottomLeft" state="frozen"/>'
            '</sheetView></sheetViews>'
            '<sheetFormatPr defaultRowHeight="15"/>'
            f'<cols>{cols}</cols>'
            f'<sheetData>{"".join(filas)}</sheetData>'
            '<pageMargins left="0.4" right="0.4" top="0.6" bottom="0.6" header="0.3" footer="0.3"/>'
            '<pageSetup paperSize="9" orientation="landscape"/>'
            '</worksheet>')


def libro():
    return libro_de_una_hoja("Padron", ESTILOS, hoja())


def main():
    return escribir_o_comprobar({DESTINO: libro()}, __file__)


if __name__ == "__main__":
    sys.exit(main())
