#include "ui/base/almacen_textos.h"

#include <algorithm>
#include <QStringEncoder>
#include <cstring>

#include "core/comprobacion.h"
#include "ui/base/modelo_cursor.h"

namespace controles_base {

almacen_textos::almacen_textos(const QStringList& columnas) {
    for (const QString& c : columnas) nombres_.push_back(c.trimmed());
    const size_t n = nombres_.size();
    columnas_.resize(n);
    numeros_.assign(n, false);
    de_la_lectura_.assign(n, -1);
    textos_.resize(n);
    inicios_.resize(n);
}

int almacen_textos::indice(const QString& nombre) const {
    const QString buscado = nombre.trimmed();
    for (size_t i = 0; i < nombres_.size(); ++i)
        if (nombres_[i].compare(buscado, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void almacen_textos::vaciar() {
    for (auto& t : textos_) t.clear();
    for (auto& i : inicios_) i.clear();
    filas_ = 0;
}

void almacen_textos::agregar_texto(int columna, QStringView texto) {
    QByteArray& t = textos_[size_t(columna)];
    const qsizetype antes = t.size();
    inicios_[size_t(columna)].push_back(quint32(antes));
    const QStringView recortado = texto.trimmed();
    // Encoded straight into the column's bytes: hundreds of thousands of
    // rows make no text of their own per value. Three bytes per UTF-16 unit
    // at most, and the ending zero.
    t.resize(antes + recortado.size() * 3 + 1);
    QStringEncoder utf8(QStringEncoder::Utf8);
    char* fin = utf8.appendToBuffer(t.data() + antes, recortado);
    *fin++ = '\0';
    t.truncate(fin - t.constData());
}

void almacen_textos::agregar(const QStringList& textos) {
    for (int c = 0; c < num_columnas(); ++c) agregar_texto(c, textos.value(c));
    ++filas_;
}

void almacen_textos::agregar(const odbc::Fila& fila) {
    // The rows of one read share their columns: each is looked up by name once.
    if (filas_ == 0)
        for (int c = 0; c < num_columnas(); ++c) {
            const int i = fila.indice(nombres_[size_t(c)]);
            de_la_lectura_[size_t(c)] = i;
            if (i < 0) {
                comprobacion::error_programa(
                    QStringLiteral("La lista guarda la columna %1, que la lectura no trae").arg(nombres_[size_t(c)]));
                continue;
            }
            columnas_[size_t(c)] = fila.columna(i);
            numeros_[size_t(c)] = fila.valor(i).es_numero();
        }
    for (int c = 0; c < num_columnas(); ++c) {
        const int i = de_la_lectura_[size_t(c)];
        agregar_texto(c, i >= 0 && i < fila.num_columnas() ? modelo_cursor::texto(fila.valor(i)) : QString());
    }
    ++filas_;
}

QString almacen_textos::texto(int fila, int columna) const {
    if (fila < 0 || fila >= filas_ || columna < 0 || columna >= num_columnas()) return {};
    return QString::fromUtf8(textos_[size_t(columna)].constData() + inicios_[size_t(columna)][size_t(fila)]);
}

int almacen_textos::fila_de(int columna, const QString& texto) const {
    const QByteArray buscado = texto.trimmed().toUtf8();
    if (columna < 0 || columna >= num_columnas()) return -1;
    const char* base = textos_[size_t(columna)].constData();
    const std::vector<quint32>& inicios = inicios_[size_t(columna)];
    for (int f = 0; f < filas_; ++f)
        if (std::strcmp(base + inicios[size_t(f)], buscado.constData()) == 0) return f;
    return -1;
}

qint64 almacen_textos::bytes() const {
    qint64 n = 0;
    for (int c = 0; c < num_columnas(); ++c)
        n += textos_[size_t(c)].capacity() + qint64(inicios_[size_t(c)].capacity() * sizeof(quint32));
    return n;
}

int almacen_textos::buscar(int columna, const QByteArray& buscado, int desde, int maximo, std::vector<int>& encontradas) const {
    if (buscado.isEmpty() || desde >= filas_ || columna < 0 || columna >= num_columnas()) return filas_;
    const std::vector<quint32>& inicios = inicios_[size_t(columna)];
    const char* base = textos_[size_t(columna)].constData();
    const size_t largo = size_t(textos_[size_t(columna)].size());
    size_t pos = inicios[size_t(std::max(desde, 0))];
    int halladas = 0;
    // The texts are ended by zero bytes, which no search text holds, so a
    // match never runs from one row into the next; the first match of a row
    // is enough, and the walk goes on at the next row.
    while (pos < largo) {
        const void* p = memmem(base + pos, largo - pos, buscado.constData(), size_t(buscado.size()));
        if (!p) return filas_;
        const quint32 en = quint32(static_cast<const char*>(p) - base);
        const int fila = int(std::upper_bound(inicios.begin(), inicios.end(), en) - inicios.begin()) - 1;
        encontradas.push_back(fila);
        if (fila + 1 >= filas_) return filas_;
        pos = inicios[size_t(fila + 1)];
        if (++halladas >= maximo) return fila + 1;
    }
    return filas_;
}

}  // namespace controles_base
