/*
 * Edits one sheet of an .xlsx workbook in memory and writes the result as a new file. Opening
 * reads the zip entries and parses the active sheet and the styles into XML trees; the cell
 * methods change those trees directly, and saving copies the source file and replaces only the
 * edited entries in the copy. Everything else in the workbook is therefore carried over as it was.
 * The editing methods and saving refuse to work until an opening has succeeded, and the source
 * file must still exist when saving.
 */
#include "reports/libro_xlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>
#include <zip.h>

namespace reportes {
namespace {

// The sheet's default namespace must be exactly this one, because elements are looked up by their
// unprefixed names throughout.
const char* kHojaCalculo = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Closes the archive on every return path of abrir. Discarding is enough there, since that archive
// is opened read-only.
struct Zip {
    zip_t* z = nullptr;
    ~Zip() {
        if (z) zip_discard(z);
    }
};

// Reads one entry of an open archive; nullopt when it is absent.
std::optional<std::string> leer_entrada(zip_t* z, const std::string& nombre) {
    zip_stat_t st;
    if (zip_stat(z, nombre.c_str(), 0, &st) != 0) return std::nullopt;
    zip_file_t* f = zip_fopen(z, nombre.c_str(), 0);
    if (!f) return std::nullopt;
    std::string datos(size_t(st.size), '\0');
    const zip_int64_t leidos = zip_fread(f, datos.data(), st.size);
    zip_fclose(f);
    // A short read counts as a failure, so callers get the whole entry or nothing.
    if (leidos < 0 || zip_uint64_t(leidos) != st.size) return std::nullopt;
    return datos;
}

// "AB12" -> column 28, row 12.
bool referencia(const QString& celda, int* columna, int* fila) {
    // Anchored at both ends: one to three letters, then a row of up to seven digits that does not
    // start with zero. "A0", "$A$1" and "A1:B2" are all refused. Spaces around the reference and
    // lower case are accepted, as the text is trimmed and raised first.
    static const QRegularExpression re(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]{0,6})$"));
    const auto m = re.match(celda.trimmed().toUpper());
    if (!m.hasMatch()) return false;
    int c = 0;
    // Letters are base 26 digits that run from 1 to 26, with no zero: for "AB", A gives 1, then 1
    // * 26 + 2 = 28.
    for (QChar l : m.captured(1)) c = c * 26 + (l.unicode() - 'A' + 1);
    *columna = c;
    *fila = m.captured(2).toInt();
    return true;
}

// The column of a cell's "r" attribute, by the same arithmetic as referencia but without the
// regular expression, since it runs for each cell passed over in a search. It stops at the first
// character that is not a capital letter; an empty text gives 0, which matches no real column.
int columna_de(const char* r) {
    int c = 0;
    for (; *r >= 'A' && *r <= 'Z'; ++r) c = c * 26 + (*r - 'A' + 1);
    return c;
}

// The path of a target relative to xl/.
std::string bajo_xl(std::string destino) {
    // A target with a leading slash counts from the root of the archive, and entry names there
    // have no slash: "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml".
    if (!destino.empty() && destino[0] == '/') return destino.substr(1);
    return "xl/" + destino;
}

// The elements a worksheet may hold after its merged cells, in the schema's
// order: mergeCells goes before the first of them.
const char* const kDespuesDeCombinadas[] = {
    "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions", "pageMargins",
    "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors",
    "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "picture", "oleObjects", "controls",
    "webPublishItems", "tableParts", "extLst"};

// Counts from 0, as style and fill indexes do. An index out of range gives a null node, on which
// pugixml lookups return defaults instead of failing.
pugi::xml_node hijo_numero(pugi::xml_node padre, const char* nombre, int n) {
    int i = 0;
    for (pugi::xml_node x : padre.children(nombre))
        if (i++ == n) return x;
    return {};
}

// Counts the children afresh instead of adding one, so the attribute ends up right even when the
// template lacked it or had it wrong. rellenar also takes the index of a newly appended element
// from it.
void poner_cuenta(pugi::xml_node padre, const char* hijos) {
    int n = 0;
    for (pugi::xml_node x : padre.children(hijos)) (void)x, ++n;
    if (!padre.attribute("count")) padre.append_attribute("count");
    padre.attribute("count") = n;
}

// Opaque alpha first, then two upper-case hexadecimal digits per channel: red 255, green 128, blue
// 0 gives "FFFF8000".
std::string argb(const QColor& c) {
    return QStringLiteral("FF%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper()
        .toStdString();
}

}  // namespace

// Everything known about one opened workbook. abrir replaces the whole object, so no text, style
// or edit of an earlier workbook survives into the next.
struct LibroXlsx::Estado {
    // Set as the last step of abrir, so a non-empty path means that loading finished. It is also
    // the file guardar copies from.
    QString origen;
    std::string entrada_hoja;          // "xl/worksheets/sheet1.xml"
    pugi::xml_document hoja;
    std::vector<std::string> compartidas;  // shared strings, for reading
    pugi::xml_document estilos;        // xl/styles.xml; empty when the workbook has none
    bool estilos_cambiados = false;
    // Lets many cells with the same base style and colour share one added style, instead of
    // growing the style table with each call.
    std::map<std::pair<int, std::string>, int> rellenos;  // (style, colour) -> style made for it

    pugi::xml_node datos() const { return hoja.document_element().child("sheetData"); }

    // Looks without creating anything; a null node means that the sheet does not hold the cell.
    pugi::xml_node buscar(int columna, int fila) const {
        for (pugi::xml_node r : datos().children("row")) {
            if (r.attribute("r").as_int() != fila) continue;
            for (pugi::xml_node c : r.children("c"))
                if (columna_de(c.attribute("r").value()) == columna) return c;
        }
        return {};
    }

    // The cell, made in its row and column order when the sheet lacks it.
    pugi::xml_node asegurar(int columna, int fila, const QString& ref) {
        // Rows must stand in ascending order in sheetData, and cells in ascending column order in
        // their row. With rows 3 and 7 present, asking for row 5 stops at 7 and inserts before it;
        // if no later row exists, the new one goes at the end. Cells follow the same pattern.
        pugi::xml_node sd = datos();
        if (!sd) sd = hoja.document_element().append_child("sheetData");
        pugi::xml_node r;
        for (pugi::xml_node x : sd.children("row")) {
            const int n = x.attribute("r").as_int();
            if (n == fila) { r = x; break; }
            if (n > fila) {
                r = sd.insert_child_before("row", x);
                r.append_attribute("r") = fila;
                break;
            }
        }
        if (!r) {
            r = sd.append_child("row");
            r.append_attribute("r") = fila;
        }
        for (pugi::xml_node c : r.children("c")) {
            // Columns are compared as numbers because text order would put "AA" before "B".
            const int n = columna_de(c.attribute("r").value());
            if (n == columna) return c;
            if (n > columna) {
                pugi::xml_node nueva = r.insert_child_before("c", c);
                nueva.append_attribute("r") = ref.toStdString().c_str();
                return nueva;
            }
        }
        pugi::xml_node nueva = r.append_child("c");
        nueva.append_attribute("r") = ref.toStdString().c_str();
        return nueva;
    }
};

LibroXlsx::LibroXlsx() : e_(std::make_unique<Estado>()) {}
LibroXlsx::~LibroXlsx() = default;
LibroXlsx::LibroXlsx(LibroXlsx&&) noexcept = default;
LibroXlsx& LibroXlsx::operator=(LibroXlsx&&) noexcept = default;

QString LibroXlsx::letras_columna(int columna) {
    QString r;
    // Taking 1 before dividing allows for the missing zero digit: 28 gives 27 % 26 = 1, "B", then
    // 27 / 26 = 1, "A", so "AB". Zero or a negative number gives an empty text.
    for (int n = columna; n > 0; n = (n - 1) / 26) r.prepend(QChar('A' + (n - 1) % 26));
    return r;
}

// The base is 30 December 1899 because the 1900 date system counts a 29 February 1900 that did not
// exist. With it, 1 March 1900 is day 61, as spreadsheets number it.
qint64 LibroXlsx::numero_de_dia(const QDate& fecha) { return QDate(1899, 12, 30).daysTo(fecha); }

bool LibroXlsx::abrir(const QString& ruta, QString* error) {
    auto fallar = [error](const QString& m) {
        if (error) *error = m;
        return false;
    };
    // The previous workbook is dropped before the new one is tried, so after a failure the object
    // holds no open workbook.
    e_ = std::make_unique<Estado>();
    int codigo = 0;
    Zip zip;
    zip.z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &codigo);
    if (!zip.z) return fallar("no se puede abrir el libro " + ruta);

    // The sheet that is active when the workbook opens: the workbook view's
    // active tab (the first sheet when none is named), through its relation.
    const auto libro = leer_entrada(zip.z, "xl/workbook.xml");
    const auto relaciones = leer_entrada(zip.z, "xl/_rels/workbook.xml.rels");
    if (!libro || !relaciones) return fallar("el archivo no es un libro de cálculo: " + ruta);
    pugi::xml_document wb, rels;
    if (!wb.load_string(libro->c_str()) || !rels.load_string(relaciones->c_str()))
        return fallar("libro de cálculo dañado: " + ruta);
    // activeTab is a position from 0 in the list of sheets, not a sheet's id. The sheet found
    // gives a relation id, and the relation with that id gives the entry to read.
    const int activa = wb.document_element().child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
    pugi::xml_node hoja;
    int i = 0;
    for (pugi::xml_node s : wb.document_element().child("sheets").children("sheet"))
        if (i++ == activa) hoja = s;
    if (!hoja) return fallar("el libro no tiene hojas: " + ruta);
    const std::string id = hoja.attribute("r:id").value();
    for (pugi::xml_node r : rels.document_element().children("Relationship"))
        if (id == r.attribute("Id").value()) e_->entrada_hoja = bajo_xl(r.attribute("Target").value());
    const auto contenido = leer_entrada(zip.z, e_->entrada_hoja);
    if (!contenido) return fallar("falta la hoja activa del libro: " + ruta);
    // The flags keep what must survive a round trip: the XML declaration stays as a node, and a
    // text made only of spaces is not dropped when it is its element's only content.
    const pugi::xml_parse_result pr =
        e_->hoja.load_buffer(contenido->data(), contenido->size(),
                             pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single);
    if (!pr || std::string(e_->hoja.document_element().attribute("xmlns").value()) != kHojaCalculo)
        return fallar("hoja de cálculo dañada: " + ruta);

    if (const auto ss = leer_entrada(zip.z, "xl/sharedStrings.xml")) {
        pugi::xml_document d;
        if (d.load_string(ss->c_str()))
            for (pugi::xml_node si : d.document_element().children("si")) {
                // Cells refer to shared strings by position, so each item adds exactly one text,
                // even an empty one. Formatted text is split into runs, which are joined here
                // without their formatting.
                std::string t = si.child("t").text().get();
                for (pugi::xml_node r : si.children("r")) t += r.child("t").text().get();
                e_->compartidas.push_back(t);
            }
    }
    // Styles are optional: without them cells can still be written, but rellenar returns false.
    if (const auto st = leer_entrada(zip.z, "xl/styles.xml"))
        if (!e_->estilos.load_buffer(st->data(), st->size(),
                                     pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single))
            return fallar("estilos del libro dañados: " + ruta);
    e_->origen = ruta;
    return true;
}

bool LibroXlsx::escribir(const QString& celda, const Valor& valor) {
    int col = 0, fila = 0;
    if (e_->origen.isEmpty() || !referencia(celda, &col, &fila)) return false;
    pugi::xml_node c = e_->asegurar(col, fila, celda.trimmed().toUpper());
    // The value goes, the style stays.
    while (pugi::xml_node h = c.first_child()) c.remove_child(h);
    // The old type must go with the old content: a number left under t="s" would be read as a
    // shared string index. Removing the children also drops a formula.
    c.remove_attribute("t");
    switch (valor.tipo()) {
    case Valor::Tipo::Texto: {
        const std::string t = valor.texto().toStdString();
        // Stored inside the cell itself, so the shared string table never has to change or be
        // written back.
        c.append_attribute("t") = "inlineStr";
        pugi::xml_node nodo = c.append_child("is").append_child("t");
        // Without this mark, spreadsheet programs may strip spaces at the start and end of the
        // text.
        nodo.append_attribute("xml:space") = "preserve";
        nodo.text().set(t.c_str());
        break;
    }
    case Valor::Tipo::Numero: c.append_child("v").text().set(valor.numero().texto().toStdString().c_str()); break;
    case Valor::Tipo::Fecha:
        if (valor.fecha().isValid())
            c.append_child("v").text().set(QString::number(numero_de_dia(valor.fecha())).toStdString().c_str());
        break;
    case Valor::Tipo::Logico:
        // False leaves the cell empty rather than writing 0.
        if (valor.logico()) {
            c.append_attribute("t") = "b";
            c.append_child("v").text().set("1");
        }
        break;
    case Valor::Tipo::Nulo:
    case Valor::Tipo::Bytes: break;
    }
    return true;
}

QString LibroXlsx::leer(const QString& celda) const {
    int col = 0, fila = 0;
    if (!referencia(celda, &col, &fila)) return {};
    const pugi::xml_node c = e_->buscar(col, fila);
    if (!c) return {};
    const std::string t = c.attribute("t").value();
    if (t == "inlineStr") {
        std::string s = c.child("is").child("t").text().get();
        for (pugi::xml_node r : c.child("is").children("r")) s += r.child("t").text().get();
        return QString::fromStdString(s);
    }
    if (t == "s") {
        // A missing or unreadable index becomes -1, which turns into a huge unsigned value and
        // fails the range check, giving an empty text.
        const size_t i = size_t(c.child("v").text().as_int(-1));
        return i < e_->compartidas.size() ? QString::fromStdString(e_->compartidas[i]) : QString();
    }
    // Other types come back as stored: a date as its day number, a true value as "1", a formula as
    // its saved result.
    return QString::fromUtf8(c.child("v").text().get());
}

int LibroXlsx::estilo(const QString& celda) const {
    int col = 0, fila = 0;
    if (!referencia(celda, &col, &fila)) return 0;
    // A cell the sheet lacks is a null node, so its style reads as 0.
    return e_->buscar(col, fila).attribute("s").as_int(0);
}

bool LibroXlsx::poner_estilo(const QString& celda, int estilo) {
    int col = 0, fila = 0;
    if (e_->origen.isEmpty() || !referencia(celda, &col, &fila) || estilo < 0) return false;
    // Index 0 is accepted without a lookup, so it also works in a workbook without styles.
    if (estilo > 0 && !hijo_numero(e_->estilos.document_element().child("cellXfs"), "xf", estilo)) return false;
    pugi::xml_node c = e_->asegurar(col, fila, celda.trimmed().toUpper());
    if (!c.attribute("s")) c.append_attribute("s");
    c.attribute("s") = estilo;
    return true;
}

bool LibroXlsx::rellenar(const QString& celda, const QColor& color) {
    int col = 0, fila = 0;
    pugi::xml_node hoja_estilos = e_->estilos.document_element();
    pugi::xml_node xfs = hoja_estilos.child("cellXfs");
    if (e_->origen.isEmpty() || !referencia(celda, &col, &fila) || !xfs || !color.isValid()) return false;
    pugi::xml_node c = e_->asegurar(col, fila, celda.trimmed().toUpper());
    // The colour goes over the style the cell has now, which may itself come from an earlier fill.
    const int base = c.attribute("s").as_int(0);
    const std::string rgb = argb(color);
    auto hecho = e_->rellenos.find({base, rgb});
    int nuevo = 0;
    if (hecho != e_->rellenos.end()) {
        nuevo = hecho->second;
    } else {
        pugi::xml_node original = hijo_numero(xfs, "xf", base);
        if (!original) return false;
        pugi::xml_node fills = hoja_estilos.child("fills");
        if (!fills) fills = hoja_estilos.insert_child_after("fills", hoja_estilos.child("fonts"));
        pugi::xml_node patron = fills.append_child("fill").append_child("patternFill");
        patron.append_attribute("patternType") = "solid";
        patron.append_child("fgColor").append_attribute("rgb") = rgb.c_str();
        patron.append_child("bgColor").append_attribute("indexed") = 64;
        poner_cuenta(fills, "fill");
        // The style is copied, never changed in place, because other cells may use the same index.
        pugi::xml_node xf = xfs.append_copy(original);
        if (!xf.attribute("fillId")) xf.append_attribute("fillId");
        // The new fill is the last one and indexes start at 0: if there were 2 fills, the count is
        // now 3 and the new fill is 2.
        xf.attribute("fillId") = fills.attribute("count").as_int() - 1;
        if (!xf.attribute("applyFill")) xf.append_attribute("applyFill");
        xf.attribute("applyFill") = 1;
        poner_cuenta(xfs, "xf");
        nuevo = xfs.attribute("count").as_int() - 1;
        e_->rellenos[{base, rgb}] = nuevo;
        e_->estilos_cambiados = true;
    }
    if (!c.attribute("s")) c.append_attribute("s");
    c.attribute("s") = nuevo;
    return true;
}

QColor LibroXlsx::relleno(const QString& celda) const {
    const pugi::xml_node raiz = e_->estilos.document_element();
    const pugi::xml_node xf = hijo_numero(raiz.child("cellXfs"), "xf", estilo(celda));
    const pugi::xml_node patron = hijo_numero(raiz.child("fills"), "fill", xf.attribute("fillId").as_int(0)).child("patternFill");
    if (std::string(patron.attribute("patternType").value()) != "solid") return {};
    const QString rgb = QString::fromLatin1(patron.child("fgColor").attribute("rgb").value());
    // Drops the two alpha digits: "FFFF8000" becomes "#FF8000". A fill given by theme or palette
    // has no rgb text and yields an invalid colour.
    return rgb.size() == 8 ? QColor(QStringLiteral("#") + rgb.mid(2)) : QColor();
}

bool LibroXlsx::combinar(const QString& rango) {
    const QStringList partes = rango.trimmed().toUpper().split(':');
    int c1 = 0, f1 = 0, c2 = 0, f2 = 0;
    // The first corner must be the upper left one: "H5:G5" is refused, not turned round.
    if (e_->origen.isEmpty() || partes.size() != 2 || !referencia(partes[0], &c1, &f1) ||
        !referencia(partes[1], &c2, &f2) || c2 < c1 || f2 < f1)
        return false;
    pugi::xml_node raiz = e_->hoja.document_element();
    pugi::xml_node combinadas = raiz.child("mergeCells");
    if (!combinadas) {
        pugi::xml_node despues;
        // Finds the first child that belongs after mergeCells; when none does, the new element
        // goes last.
        for (pugi::xml_node x : raiz.children()) {
            for (const char* n : kDespuesDeCombinadas)
                if (std::string(x.name()) == n) despues = x;
            if (despues) break;
        }
        combinadas = despues ? raiz.insert_child_before("mergeCells", despues) : raiz.append_child("mergeCells");
    }
    combinadas.append_child("mergeCell").append_attribute("ref") = partes.join(':').toStdString().c_str();
    poner_cuenta(combinadas, "mergeCell");
    return true;
}

QStringList LibroXlsx::combinadas() const {
    QStringList r;
    for (pugi::xml_node m : e_->hoja.document_element().child("mergeCells").children("mergeCell"))
        r << QString::fromLatin1(m.attribute("ref").value());
    return r;
}

bool LibroXlsx::guardar(const QString& ruta, QString* error) const {
    auto fallar = [error](const QString& m) {
        if (error) *error = m;
        return false;
    };
    if (e_->origen.isEmpty()) return fallar("no hay libro abierto");
    const QFileInfo destino(ruta);
    // In the same folder as the target, so that the final rename stays within one file system and
    // replaces the old file in one step.
    const QString temporal = destino.absolutePath() + "/." + destino.fileName() + ".parcial";
    // QFile::copy does not overwrite, so a leftover from an interrupted save would make it fail.
    QFile::remove(temporal);
    if (!QFile::copy(e_->origen, temporal)) return fallar("no se puede escribir en " + destino.absolutePath());

    struct Escritor : pugi::xml_writer {
        std::string datos;
        void write(const void* d, size_t n) override { datos.append(static_cast<const char*>(d), n); }
    };
    // The parts written back; their texts live until the archive closes.
    std::vector<std::pair<std::string, Escritor>> partes;
    partes.emplace_back(e_->entrada_hoja, Escritor{});
    // Raw format adds no indentation or line breaks. The declaration kept at parsing is written
    // from the tree, so pugixml must not add one of its own.
    e_->hoja.save(partes.back().second, "", pugi::format_raw | pugi::format_no_declaration);
    if (e_->estilos_cambiados) {
        partes.emplace_back("xl/styles.xml", Escritor{});
        e_->estilos.save(partes.back().second, "", pugi::format_raw | pugi::format_no_declaration);
    }

    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(temporal).constData(), 0, &codigo);
    bool ok = z != nullptr;
    if (ok) {
        for (auto& [entrada, escritor] : partes) {
            // The last argument 0 leaves the buffer owned by `partes`: libzip reads it only when
            // the archive closes.
            zip_source_t* fuente = zip_source_buffer(z, escritor.datos.data(), escritor.datos.size(), 0);
            const zip_int64_t indice = zip_name_locate(z, entrada.c_str(), 0);
            ok = fuente && indice >= 0 && zip_file_replace(z, zip_uint64_t(indice), fuente, ZIP_FL_ENC_UTF_8) == 0;
            if (!ok) {
                // A successful replacement hands the source over to the archive; after a failed
                // one it must be freed here.
                if (fuente) zip_source_free(fuente);
                break;
            }
        }
        if (ok) ok = zip_close(z) == 0;
        else zip_discard(z);
    }
    if (!ok || std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
        QFile::remove(temporal);
        return fallar("no se pudo guardar el libro " + ruta);
    }
    return true;
}

}  // namespace reportes
