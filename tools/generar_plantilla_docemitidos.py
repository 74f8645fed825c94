#!/usr/bin/env python3
"""Writes the issued-documents template recursos/Plantillas/pldocemitidos.xlsx.

The issued-document export writes the filters shown on screen in B5 to B9,
the totals in G6 to G9 and one row per document from row 12 down, columns A
to G, each cell in the style of the same column of row 12 (a date in B, the
amounts in E to G). Everything here is the sheet around those cells: the
utility's name, the title, the labels, the column headings in row 11,
borders, formats and column widths.

    tools/generar_plantilla_docemitidos.py              writes the template
    tools/generar_plantilla_docemitidos.py --comprobar  fails when the committed one differs
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from generar_plantilla_recibo import EMPRESA, escribir_o_comprobar, libro_de_una_hoja

RAIZ = Path(__file__).resolve().parent.parent
DESTINO = RAIZ / "recursos/Plantillas/pldocemitidos.xlsx"

# (column, heading, width, style of its data cells)
COLUMNAS = [
    ("A", "Documento", 26, 5), ("B", "Fecha de Emisión", 13, 6), ("C", "Serie y Numeración", 17, 5),
    ("D", "Titular / Cliente", 44, 5), ("E", "Afecto", 13, 7), ("F", "Impuesto", 13, 7), ("G", "Total", 14, 7),
]
FILA_TITULOS = 11
FILA_DATOS = 12
FILTROS = ["Sucursal de Emisión:", "Comprobante:", "Emitidos hasta:", "Estado de Pago:", "Ordenar por:"]
TOTALES = ["Afecto:", "Impuesto:", "Total:", "Monto Pendiente de Cobro:"]

# Styles: 0 normal, 1 the utility's name, 2 the title, 3 a heading, 4 a
# label, 5 a bordered text, 6 a bordered date, 7 a bordered amount, 8 a
# total (bold amount).
ESTILOS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
    '<numFmts count="1"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/></numFmts>'
    '<fonts count="5"><font><sz val="9"/><name val="Arial"/></font>'
    '<font><b/><sz val="14"/><color rgb="FF0A3161"/><name val="Arial"/></font>'
    '<font><b/><sz val="11"/><name val="Arial"/></font>'
    '<font><b/><sz val="9"/><color rgb="FFFFFFFF"/><name val="Arial"/></font>'
    '<font><b/><sz val="9"/><name val="Arial"/></font></fonts>'
    '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>'
    '<fill><patternFill patternType="solid"><fgColor rgb="FF0A3161"/><bgColor indexed="64"/></patternFill></fill>'
    '</fills>'
    '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>'
    '<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border>'
    '</borders>'
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
    '<cellXfs count="9"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
    '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
    '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
    '<xf numFmtId="0" fontId="3" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" '
    'applyAlignment="1"><alignment horizontal="center" vertical="center" wrapText="1"/></xf>'
    '<xf numFmtId="0" fontId="4" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
    '<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1"/>'
    '<xf numFmtId="164" fontId="0" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyBorder="1" '
    'applyAlignment="1"><alignment horizontal="center"/></xf>'
    '<xf numFmtId="4" fontId="0" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyBorder="1"/>'
    '<xf numFmtId="4" fontId="4" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyFont="1" '
    'applyBorder="1"/></cellXfs>'
    '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>'
    '</styleSheet>')


def texto(ref, estilo, valor):
    return f'<c r="{ref}" s="{estilo}" t="inlineStr"><is><t xml:space="preserve">{escape(valor)}</t></is></c>'


def vacia(ref, estilo):
    return f'<c r="{ref}" s="{estilo}"/>'


def hoja():
    filas = [
        f'<row r="1" ht="20" customHeight="1">{texto("A1", 1, EMPRESA)}</row>',
        f'<row r="3">{texto("A3", 2, "DOCUMENTOS EMITIDOS")}</row>',
    ]
    for i, rotulo in enumerate(FILTROS):
        n = 5 + i
        celdas = texto(f"A{n}", 4, rotulo)
        if i >= 1:
            celdas += texto(f"F{n}", 4, TOTALES[i - 1]) + vacia(f"G{n}", 8)
        filas.append(f'<row r="{n}">{celdas}</row>')
    filas.append(f'<row r="{FILA_TITULOS}" ht="24" customHeight="1">'
                 + "".join(texto(f"{c}{FILA_TITULOS}", 3, t) for c, t, _, _ in COLUMNAS) + '</row>')
    filas.append(f'<row r="{FILA_DATOS}">'
                 + "".join(vacia(f"{c}{FILA_DATOS}", s) for c, _, _, s in COLUMNAS) + '</row>')
    cols = "".join(f'<col min="{i + 1}" max="{i + 1}" width="{ancho}" customWidth="1"/>'
                   for i, (_, _, ancho, _) in enumerate(COLUMNAS))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            f'<dimension ref="A1:G{FILA_DATOS}"/>'
            '<sheetViews><sheetView tabSelected="1" workbookViewId="0">'
            f'<pane ySplit="{FILA_TITULOS}" topLeftCell="A{FILA_DATOS}" activePane="bottomLeft" state="frozen"/>'
            '</sheetView></sheetViews>'
            '<sheetFormatPr defaultRowHeight="15"/>'
            f'<cols>{cols}</cols>'
            f'<sheetData>{"".join(filas)}</sheetData>'
            '<pageMargins left="0.4" right="0.4" top="0.6" bottom="0.6" header="0.3" footer="0.3"/>'
            '<pageSetup paperSize="9" orientation="landscape"/>'
            '</worksheet>')


def libro():
    return libro_de_una_hoja("Documentos", ESTILOS, hoja())


def main():
    return escribir_o_comprobar({DESTINO: libro()}, __file__)


if __name__ == "__main__":
    sys.exit(main())
