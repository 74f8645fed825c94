#!/usr/bin/env python3
"""Writes the monthly-receipt template recursos/Plantillas/plRecbMensual.xlsx.

The report runner fills its cells (the cell map below); everything else here
is the printed form around them: the utility's name and logo, the captions,
borders, number and date formats, and the page set-up (A4, one page).

    tools/generar_plantilla_recibo.py              writes the template
    tools/generar_plantilla_recibo.py --comprobar  fails when the committed one differs
"""
import io
import sys
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

RAIZ = Path(__file__).resolve().parent.parent
DESTINO = RAIZ / "recursos/Plantillas/plRecbMensual.xlsx"
LOGO = RAIZ / "recursos/Graficos/Jpgs/logo_eps.jpg"
EMPRESA = "EPS AGUAS DEL VALLE S.A."
FECHA_ZIP = (2026, 1, 1, 0, 0, 0)  # fixed, so that the file is the same at every run

COLUMNAS = "ABCDEFGHIJKLMNOPQR"
ANCHOS = {"A": 8, "B": 4, "C": 4, "D": 8, "E": 6, "F": 6, "G": 6, "H": 6, "I": 2,
          "J": 7, "K": 5, "L": 5, "M": 5, "N": 5, "O": 5, "P": 5, "Q": 5, "R": 19}
PRIMERA_LINEA, ULTIMA_LINEA = 15, 28      # receipt lines, above the totals
PRIMER_HISTORIAL, ULTIMO_HISTORIAL = 24, 35

# Styles: (font, fill, border, number format, horizontal alignment, wrap)
FUENTES = [
    '<font><sz val="9"/><name val="Arial"/></font>',
    '<font><b/><sz val="9"/><name val="Arial"/></font>',
    '<font><b/><sz val="14"/><color rgb="FF0A3161"/><name val="Arial"/></font>',
    '<font><b/><sz val="9"/><color rgb="FFFFFFFF"/><name val="Arial"/></font>',
    '<font><b/><sz val="12"/><name val="Arial"/></font>',
    '<font><i/><sz val="7"/><name val="Arial"/></font>',
    '<font><sz val="8"/><name val="Arial"/></font>',
]
RELLENOS = [
    '<fill><patternFill patternType="none"/></fill>',
    '<fill><patternFill patternType="gray125"/></fill>',
    '<fill><patternFill patternType="solid"><fgColor rgb="FF0A3161"/><bgColor indexed="64"/></patternFill></fill>',
    '<fill><patternFill patternType="solid"><fgColor rgb="FFE1E6EE"/><bgColor indexed="64"/></patternFill></fill>',
]
BORDES = [
    '<border><left/><right/><top/><bottom/><diagonal/></border>',
    '<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border>',
    '<border><left style="medium"/><right style="medium"/><top style="medium"/><bottom style="medium"/><diagonal/></border>',
    '<border><left/><right/><top/><bottom style="thin"/><diagonal/></border>',
]
FORMATOS = {164: "dd/mm/yyyy", 165: "#,##0.00", 166: '"S/. "#,##0.00', 167: "#,##0"}
ESTILOS = {
    "normal": (0, 0, 0, 0, None, False),
    "etiqueta": (1, 0, 0, 0, None, False),
    "valor": (0, 0, 3, 0, "left", False),
    "fecha": (0, 0, 1, 164, "center", False),
    "seccion": (3, 2, 1, 0, "center", False),
    "linea": (0, 0, 1, 0, "left", False),
    "importe": (0, 0, 1, 165, "right", False),
    "etiqueta_total": (1, 0, 0, 0, "right", False),
    "total": (4, 3, 2, 166, "right", False),
    "empresa": (2, 0, 0, 0, "left", False),
    "numero": (4, 0, 2, 0, "center", False),
    "nota": (5, 0, 0, 0, "left", True),
    "entero": (0, 0, 1, 167, "right", False),
    "etiqueta_caja": (1, 3, 1, 0, "left", False),
    "caja": (0, 0, 1, 0, "center", False),
    "subtitulo": (6, 0, 0, 0, "left", False),
}
INDICE = {nombre: i for i, nombre in enumerate(ESTILOS)}

# (range, style, text): text None leaves the cell for the report runner.
CELDAS = [
    ("D1:M2", "empresa", EMPRESA),
    ("D3:M3", "subtitulo", "Servicios de agua potable y alcantarillado"),
    ("D4:M4", "subtitulo", "Atención al cliente y pagos en nuestras oficinas y agentes autorizados"),
    ("O2:Q2", "etiqueta_caja", "Suministro"), ("R2", "caja", None),
    ("O3:Q3", "etiqueta_caja", "Emisión"), ("R3", "fecha", None),
    ("O4:Q4", "etiqueta_caja", "Vencimiento"), ("R4", "fecha", None),
    ("O5:Q5", "etiqueta_caja", "Periodo"), ("R5", "caja", None),
    ("H8:M8", "etiqueta_total", "RECIBO DE SERVICIOS N°"), ("N8:R8", "numero", None),
    ("A10:C10", "etiqueta", "Cliente:"), ("D10:R10", "valor", None),
    ("A11:C11", "etiqueta", "Dirección:"), ("D11:R11", "valor", None),
    ("A12:C12", "etiqueta", "Zona:"), ("D12:R12", "valor", None),
    ("A14:H14", "seccion", "DATOS DEL SERVICIO"),
    ("J14:Q14", "seccion", "CONCEPTO"), ("R14", "seccion", "IMPORTE"),
    ("A15:C15", "etiqueta", "Servicios:"), ("D15:H15", "valor", None),
    ("A16:C16", "etiqueta", "Categoría:"), ("D16:H16", "valor", None),
    ("A17:C17", "etiqueta", "Tarifa:"), ("D17:H17", "valor", None),
    ("A18:C18", "etiqueta", "Medidor:"), ("D18:H18", "valor", None),
    ("A19:C19", "etiqueta", "Lect. anterior:"), ("D19:H19", "valor", None),
    ("A20:C20", "etiqueta", "Lect. actual:"), ("D20:H20", "valor", None),
    ("A21:C21", "etiqueta", "Consumo m³:"), ("D21:H21", "valor", None),
    ("A22:C22", "etiqueta", "Medida:"), ("D22:H22", "valor", None),
    ("A23:D23", "seccion", "PERIODO"), ("E23:H23", "seccion", "CONSUMO m³"),
]
CELDAS += [(f"J{f}:Q{f}", "linea", None) for f in range(PRIMERA_LINEA, ULTIMA_LINEA + 1)]
CELDAS += [(f"R{f}", "importe", None) for f in range(PRIMERA_LINEA, ULTIMA_LINEA + 1)]
CELDAS += [(f"A{f}:D{f}", "linea", None) for f in range(PRIMER_HISTORIAL, ULTIMO_HISTORIAL + 1)]
CELDAS += [(f"E{f}:H{f}", "entero", None) for f in range(PRIMER_HISTORIAL, ULTIMO_HISTORIAL + 1)]
CELDAS += [
    ("J29:Q29", "etiqueta_total", "I.G.V."), ("R29", "importe", None),
    ("J31:Q31", "etiqueta_total", "Redondeo"), ("R31", "importe", None),
    ("J32:Q32", "etiqueta_total", "TOTAL A PAGAR"), ("R32", "total", None),
    ("J34:R36", "nota", "Pague su recibo hasta la fecha de vencimiento. Después de ella se aplican los intereses "
                        "y el corte del servicio que manda el reglamento de la empresa."),
    ("A37:R38", "nota", "Conserve este recibo. Ante un reclamo sobre la facturación, preséntelo en nuestras "
                        "oficinas de atención al cliente."),
]


def separar(ref, columnas=COLUMNAS):
    letras = "".join(c for c in ref if c.isalpha())
    return columnas.index(letras), int(ref[len(letras):])


def rango(r, columnas=COLUMNAS):
    """A cell or range ("B3", "A1:C2") as first column, first row, last column, last row."""
    a, _, b = r.partition(":")
    (c1, f1), (c2, f2) = separar(a, columnas), separar(b or a, columnas)
    return c1, f1, c2, f2


def hoja():
    celdas = {}   # (row, col) -> xml
    combinadas = []
    for r, estilo, texto in CELDAS:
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
    filas = []
    for f in range(1, max(k[0] for k in celdas) + 1):
        propias = [celdas[k] for k in sorted(celdas) if k[0] == f]
        alto = ' ht="20" customHeight="1"' if f in (1, 2, 8, 32) else ""
        filas.append(f'<row r="{f}"{alto}>{"".join(propias)}</row>' if propias else f'<row r="{f}"{alto}/>')
    cols = "".join(f'<col min="{i + 1}" max="{i + 1}" width="{ANCHOS[c]}" customWidth="1"/>'
                   for i, c in enumerate(COLUMNAS))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>'
            '<dimension ref="A1:R38"/>'
            '<sheetViews><sheetView showGridLines="0" tabSelected="1" workbookViewId="0"/></sheetViews>'
            '<sheetFormatPr defaultRowHeight="15"/>'
            f'<cols>{cols}</cols>'
            f'<sheetData>{"".join(filas)}</sheetData>'
            f'<mergeCells count="{len(combinadas)}">'
            + "".join(f'<mergeCell ref="{r}"/>' for r in combinadas) +
            '</mergeCells>'
            '<pageMargins left="0.5" right="0.5" top="0.6" bottom="0.6" header="0.3" footer="0.3"/>'
            '<pageSetup paperSize="9" orientation="portrait" fitToWidth="1" fitToHeight="1"/>'
            '<drawing r:id="rId1"/>'
            '</worksheet>')


def estilos():
    xfs = []
    for fuente, relleno, borde, formato, alineacion, ajustar in ESTILOS.values():
        atributos = f'numFmtId="{formato}" fontId="{fuente}" fillId="{relleno}" borderId="{borde}" xfId="0"'
        atributos += ' applyNumberFormat="1"' if formato else ""
        atributos += ' applyFont="1" applyFill="1" applyBorder="1"'
        if alineacion or ajustar:
            partes = f' horizontal="{alineacion}"' if alineacion else ""
            partes += ' vertical="top" wrapText="1"' if ajustar else ' vertical="center"'
            xfs.append(f'<xf {atributos} applyAlignment="1"><alignment{partes}/></xf>')
        else:
            xfs.append(f'<xf {atributos}/>')
    formatos = "".join(f'<numFmt numFmtId="{i}" formatCode="{escape(f, {chr(34): "&quot;"})}"/>'
                       for i, f in FORMATOS.items())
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


PARTES = {
    "[Content_Types].xml": (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Default Extension="jpeg" ContentType="image/jpeg"/>'
        '<Override PartName="/xl/workbook.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '<Override PartName="/xl/drawings/drawing1.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>'
        '</Types>'),
    "_rels/.rels": (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="xl/workbook.xml"/></Relationships>'),
    "xl/workbook.xml": (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<bookViews><workbookView activeTab="0"/></bookViews>'
        '<sheets><sheet name="Recibo" sheetId="1" r:id="rId1"/></sheets>'
        '<definedNames><definedName name="_xlnm.Print_Area" localSheetId="0">Recibo!$A$1:$R$38</definedName>'
        '</definedNames></workbook>'),
    "xl/_rels/workbook.xml.rels": (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
        'Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" '
        'Target="styles.xml"/></Relationships>'),
    "xl/worksheets/_rels/sheet1.xml.rels": (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" '
        'Target="../drawings/drawing1.xml"/></Relationships>'),
    "xl/drawings/drawing1.xml": (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
        'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<xdr:oneCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>38100</xdr:colOff><xdr:row>0</xdr:row>'
        '<xdr:rowOff>38100</xdr:rowOff></xdr:from><xdr:ext cx="900000" cy="600000"/>'
        '<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="2" name="Logo"/><xdr:cNvPicPr/></xdr:nvPicPr>'
        '<xdr:blipFill><a:blip r:embed="rId1"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>'
        '<xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="900000" cy="600000"/></a:xfrm>'
        '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic><xdr:clientData/>'
        '</xdr:oneCellAnchor></xdr:wsDr>'),
    "xl/drawings/_rels/drawing1.xml.rels": (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" '
        'Target="../media/image1.jpeg"/></Relationships>'),
}


def libro():
    partes = dict(PARTES)
    partes["xl/worksheets/sheet1.xml"] = hoja()
    partes["xl/styles.xml"] = estilos()
    orden = ["[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
             "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/_rels/sheet1.xml.rels",
             "xl/drawings/drawing1.xml", "xl/drawings/_rels/drawing1.xml.rels"]
    return empaquetar([(nombre, partes[nombre].encode("utf-8")) for nombre in orden]
                      + [("xl/media/image1.jpeg", LOGO.read_bytes())])


def empaquetar(entradas):
    """The workbook file of (name, bytes) entries, in that order."""
    salida = io.BytesIO()
    # Stored, not compressed: the same bytes whatever the zlib of the machine.
    with zipfile.ZipFile(salida, "w", zipfile.ZIP_STORED) as z:
        for nombre, datos in entradas:
            z.writestr(zipfile.ZipInfo(nombre, FECHA_ZIP), datos, zipfile.ZIP_STORED)
    return salida.getvalue()


def libro_de_una_hoja(nombre_hoja, estilos_xml, hoja_xml):
    """A workbook of one sheet and its styles, without pictures."""
    partes = {
        "[Content_Types].xml": (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" '
            'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" '
            'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/styles.xml" '
            'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
            '</Types>'),
        "_rels/.rels": PARTES["_rels/.rels"],
        "xl/workbook.xml": (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<bookViews><workbookView activeTab="0"/></bookViews>'
            f'<sheets><sheet name="{nombre_hoja}" sheetId="1" r:id="rId1"/></sheets></workbook>'),
        "xl/_rels/workbook.xml.rels": PARTES["xl/_rels/workbook.xml.rels"],
        "xl/styles.xml": estilos_xml,
        "xl/worksheets/sheet1.xml": hoja_xml,
    }
    return empaquetar([(nombre, texto.encode("utf-8")) for nombre, texto in partes.items()])


def escribir_o_comprobar(archivos, programa):
    """Writes each template (path -> bytes); with --comprobar only checks the stored files are those bytes."""
    comprobar = "--comprobar" in sys.argv[1:]
    fallo = 0
    for destino, datos in archivos.items():
        if comprobar:
            if not destino.exists() or destino.read_bytes() != datos:
                print(f"{destino.relative_to(RAIZ)} no es lo que escribe {Path(programa).name}: ejecútelo de nuevo")
                fallo = 1
            continue
        destino.parent.mkdir(parents=True, exist_ok=True)
        destino.write_bytes(datos)
        print(f"escrito {destino.relative_to(RAIZ)}")
    return fallo


def main():
    return escribir_o_comprobar({DESTINO: libro()}, __file__)


if __name__ == "__main__":
    sys.exit(main())
