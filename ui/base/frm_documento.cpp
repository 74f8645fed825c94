/*
 * Keeps a document's lines in the cursor of a grid and saves them together with their header.
 * Loading, adding, changing or removing a line ends in volver_a_enlazar, which binds the new rows
 * and emits cambiadas, and that signal makes the editor rewrite its total boxes. The key column
 * tells a saved line from an unsaved one, which decides whether quitar goes to the database.
 * grabar runs the checks, lets escribir write everything, keeps the key it returns and reloads
 * every grid, so that the rows shown are again those of their sources.
 */
#include "ui/base/frm_documento.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "ui/base/ventanas.h"

namespace controles_base {
namespace {

// A text as a JSON string, quotes and all.
QString cadena_json(const QString& t) {
    // QJsonDocument takes an array or an object but no bare string, so the text is wrapped in an
    // array of one: abc becomes ["abc"], and dropping the first and last byte leaves "abc" with
    // its escapes done.
    const QByteArray a = QJsonDocument(QJsonArray{t}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// Numbers are written unquoted from their own decimal text, so no digits are lost through a
// double. An invalid number becomes 0, true becomes 1, and false becomes an empty quoted string,
// not 0.
QString valor_json(const Valor& v) {
    switch (v.tipo()) {
    case Valor::Tipo::Numero: return v.numero().valido() ? v.numero().texto() : QStringLiteral("0");
    // The empty date travels as the system stores it.
    case Valor::Tipo::Fecha:
        return cadena_json(v.fecha().isValid() ? v.fecha().toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("1900-01-01"));
    case Valor::Tipo::Logico: return v.logico() ? QStringLiteral("1") : cadena_json(QString());
    case Valor::Tipo::Nulo: return QStringLiteral("null");
    default: return cadena_json(v.t().trimmed());
    }
}

}  // namespace

// ---------------------------------------------------------------- the lines

lineas_documento::lineas_documento(grd* grilla, QList<columna_grilla> columnas, QString tabla, QString columna_clave,
                                   Fuente fuente, QString provisional)
    : QObject(grilla),
      grilla_(grilla),
      columnas_(std::move(columnas)),
      tabla_(std::move(tabla)),
      columna_clave_(std::move(columna_clave)),
      fuente_(std::move(fuente)),
      provisional_(std::move(provisional)) {
    // Lines change through the window's own controls and dialogs, never in the grid.
    grilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid is set up before the connection below, which holds only for the selection model the
    // grid has at that moment: Qt gives a view a new one on each setModel call.
    mostrar_columnas(grilla_, Cursor(), columnas_);
    connect(grilla_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual, const QModelIndex&) {
                if (!enlazando_) emit elegida(actual.isValid() ? actual.row() : -1);
            });
}

// Replaces all the rows with those of the source, so unsaved lines are dropped; without a source
// the grid becomes empty.
void lineas_documento::cargar(const QString& elegir) { mostrar(fuente_ ? fuente_() : Cursor(), elegir); }

void lineas_documento::mostrar(Cursor filas, const QString& elegir) {
    // sin_actual_ wins over a requested key. Otherwise a key that is not found falls back to row
    // 0, and an empty list keeps -1, meaning no current line.
    int fila = sin_actual_ ? -1 : fila_de_clave(filas, columna_clave_, elegir);
    if (fila < 0 && filas.filas() > 0 && !sin_actual_) fila = 0;
    volver_a_enlazar(std::move(filas), fila);
}

void lineas_documento::volver_a_enlazar(Cursor filas, int fila) {
    // Rebinding resets the grid's rows; the current line is placed again,
    // and a listener of the current line hears of it once.
    enlazando_ = true;
    mostrar_columnas(grilla_, std::move(filas), columnas_);
    // The range is checked against the grid's own cursor, because filas has been moved from by
    // now.
    if (fila >= 0 && fila < grilla_->cursor().filas()) {
        grilla_->selectRow(fila);
        grilla_->scrollTo(grilla_->model()->index(fila, 0));
    }
    enlazando_ = false;
    // Both signals go out after the flag is cleared and the row placed, so a listener reads the
    // finished grid. cambiadas comes first, so the totals are up to date when elegida arrives.
    emit cambiadas();
    emit elegida(grilla_->fila_actual());
}

QString lineas_documento::clave(int fila) const {
    if (fila < 0 || fila >= filas()) return {};
    return grilla_->cursor().texto(fila, columna_clave_).trimmed();
}

// The key is compared after trimming, so the placeholder itself must have no blanks at its ends.
bool lineas_documento::guardada(int fila) const {
    const QString c = clave(fila);
    return !c.isEmpty() && c != provisional_;
}

// Works on a copy of the cursor and binds it once at the end. With no columns at all, the key
// column takes index 0 and two named fields take 1 and 2; each column added also widens the rows
// already there, so that every row matches the column list.
int lineas_documento::agregar(const Campos& campos) {
    Cursor filas = grilla_->cursor();
    // A document without lines yet may come with no columns at all (no data
    // call); the line brings the ones it names.
    auto columna = [&filas](const QString& nombre) {
        int i = filas.indice(nombre);
        if (i >= 0) return i;
        filas.columnas().push_back({nombre});
        for (auto& f : filas.filas_mut()) f.emplace_back();
        return filas.num_columnas() - 1;
    };
    const int clave = columna(columna_clave_);
    std::vector<Valor> fila(size_t(filas.num_columnas()));
    fila[size_t(clave)] = Valor(provisional_);
    filas.filas_mut().push_back(std::move(fila));
    const int nueva = filas.filas() - 1;
    for (const auto& [nombre, v] : campos) {
        // A key among the values is ignored, so a caller may pass a whole row and the line still
        // counts as unsaved.
        if (nombre.compare(columna_clave_, Qt::CaseInsensitive) == 0) continue;
        const int i = columna(nombre);
        filas.filas_mut()[size_t(nueva)].resize(size_t(filas.num_columnas()));
        filas.filas_mut()[size_t(nueva)][size_t(i)] = v;
    }
    for (auto& f : filas.filas_mut()) f.resize(size_t(filas.num_columnas()));
    volver_a_enlazar(std::move(filas), nueva);
    return nueva;
}

// A row out of range is ignored without a signal. A name the cursor does not have adds a column,
// left empty in the other lines.
void lineas_documento::modificar(int fila, const Campos& campos) {
    if (fila < 0 || fila >= filas()) return;
    Cursor filas = grilla_->cursor();
    for (const auto& [nombre, v] : campos) {
        if (nombre.compare(columna_clave_, Qt::CaseInsensitive) == 0) continue;
        int i = filas.indice(nombre);
        if (i < 0) {
            filas.columnas().push_back({nombre});
            for (auto& f : filas.filas_mut()) f.emplace_back();
            i = filas.num_columnas() - 1;
        }
        filas.filas_mut()[size_t(fila)][size_t(i)] = v;
    }
    volver_a_enlazar(std::move(filas), fila);
}

bool lineas_documento::quitar(int fila) {
    if (fila < 0 || fila >= filas()) return false;
    if (guardada(fila)) {
        // Only a negative code keeps the line; 0 still drops it from the grid.
        const int r = eliminar_ ? eliminar_(clave(fila))
                                : Datos::aa_clase_base_datos_aa().eliminar_fila(tabla_, columna_clave_, clave(fila));
        if (r < 0) return false;
    }
    Cursor filas = grilla_->cursor();
    filas.filas_mut().erase(filas.filas_mut().begin() + fila);
    // The line that moves up becomes current: removing row 2 of rows 0 to 2 gives min(2, 1) = 1,
    // and removing the only line gives -1.
    const int queda = std::min(fila, filas.filas() - 1);
    volver_a_enlazar(std::move(filas), queda);
    return true;
}

bool lineas_documento::quitar_actual(const QString& pregunta) {
    const int fila = fila_actual();
    if (fila < 0) return false;
    if (!pregunta.isEmpty()) {
        // The question can be asked without a system object too, through the general messages.
        const QString r = app().oSistema ? app().oSistema->mensaje(pregunta, QStringLiteral("P"))
                                         : mensajes::actual().mensaje(pregunta, QStringLiteral("P"), QString());
        if (r != "S") return false;
    }
    return quitar(fila);
}

// Values 10, the text "x" and 5 add up to 15: a text that cannot be read as a number counts 0, and
// an invalid number is skipped. An unknown column gives 0.
Decimal lineas_documento::suma(const QString& columna) const {
    Decimal s(0);
    const Cursor& c = grilla_->cursor();
    const int i = c.indice(columna);
    if (i < 0) return s;
    for (int f = 0; f < c.filas(); ++f) {
        const Valor& v = c.valor(f, i);
        const Decimal d = v.tipo() == Valor::Tipo::Numero ? v.numero() : Decimal::leer(v.t().trimmed()).value_or(Decimal(0));
        if (d.valido()) s = s + d;
    }
    return s;
}

// Two lines with columns a and b give [{"a":1,"b":"x"},{"a":2,"b":""}], and no lines give []. Each
// name serves both as the grid column to read and as the object's key.
QString lineas_documento::json(const QStringList& columnas) const {
    QStringList lineas;
    for (int f = 0; f < filas(); ++f) {
        QStringList campos;
        for (const QString& c : columnas) campos << cadena_json(c) + ':' + valor_json(valor(f, c));
        lineas << '{' + campos.join(',') + '}';
    }
    return '[' + lineas.join(',') + ']';
}

// Nothing is put between the records, so the callback has to add its own separators.
QString lineas_documento::texto(const std::function<QString(int fila)>& registro) const {
    QString t;
    for (int f = 0; f < filas(); ++f) t += registro(f);
    return t;
}

// ---------------------------------------------------------------- the editor

frm_documento::frm_documento(QWidget* padre) : frm_base(padre), forma_(this) {}

lineas_documento* frm_documento::agregar_lineas(const char* nombre, QList<columna_grilla> columnas, const QString& tabla,
                                                const QString& columna_clave, lineas_documento::Fuente fuente,
                                                QSize minimo, std::initializer_list<QWidget*> botones,
                                                const QString& provisional) {
    auto* grilla = forma_.control<grd>(nombre);
    grilla->setMinimumSize(minimo);
    // The grid owns this object as its QObject parent; lineas_ only points to it. The source is
    // not run here, so the grid stays empty until cargar or mostrar.
    auto* l = new lineas_documento(grilla, std::move(columnas), tabla, columna_clave, std::move(fuente), provisional);
    lineas_.push_back(l);
    connect(l, &lineas_documento::cambiadas, this, [this, l] { totalizar(l); });
    if (botones.size() == 0) {
        forma_.fila_entera(grilla, true);
        return l;
    }
    auto* bloque = new QWidget(this);
    auto* capa = new QHBoxLayout(bloque);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(grilla, 1);
    auto* columna = new QVBoxLayout;
    // The buttons are made before the grid they serve; the cursor still goes
    // from the grid to them.
    QWidget* previo = grilla;
    for (QWidget* b : botones) {
        columna->addWidget(b);
        setTabOrder(previo, b);
        previo = b;
    }
    columna->addStretch();
    capa->addLayout(columna);
    forma_.fila_entera(bloque, true);
    return l;
}

// The box is filled at once, so a total declared after loading is already right. Neither pointer
// is owned, and both must live as long as the window can recalculate.
void frm_documento::total(QLineEdit* caja, lineas_documento* lineas, const QString& columna, int decimales) {
    totales_.push_back({caja, lineas, columna, decimales});
    totalizar(lineas);
}

void frm_documento::totalizar(lineas_documento* lineas) {
    for (const Total& t : totales_)
        if (t.lineas == lineas) t.caja->setText(numero_con_mascara(lineas->suma(t.columna), t.decimales));
}

QString frm_documento::abrir_linea(lineas_documento* lineas, const QString& ventana, const QVariantList& argumentos) {
    const QVariant r = ventanas::abrir(ventana, argumentos);
    // A window that did not open or gave no text counts the same as one that handed back "X": the
    // lines are not read again.
    const QString clave = r.typeId() == QMetaType::QString ? r.toString().trimmed() : QString();
    if (clave.isEmpty() || clave == "X") return {};
    lineas->cargar(clave);
    return clave;
}

// Must come before the first campo, which uses edicion_ unchecked. A second call starts a new
// editing object without the fields declared so far.
void frm_documento::cabecera(const char* tabla) {
    edicion_ = std::make_unique<edicion_registro>(QString::fromLatin1(tabla));
    oreg = edicion_->copia();
}

// The record is copied, so edits do not reach the caller's object. Once clave_ is filled, the next
// grabar treats the header as an existing record.
void frm_documento::mostrar_cabecera(const Entidades::aabasent& registro) {
    if (!edicion_) return;
    oreg = edicion_->copia(&registro);
    edicion_->a_controles(*oreg);
    clave_ = (*oreg)[edicion_->columna_clave()].t();
}

bool frm_documento::grabar() {
    QString clave;
    // Turns the key returned by escribir into the result code the save sequence expects: -1 for an
    // empty key or "X", 1 for a real one. The key itself stays in the local variable until the
    // save has succeeded.
    auto escritura = [this, &clave] {
        clave = escribir().trimmed();
        return clave.isEmpty() || clave == "X" ? -1 : 1;
    };
    if (edicion_) {
        // The record's own sequence: a refusal leaves the header record as it was.
        edicion_registro::Pasos pasos;
        pasos.validar = [this] { return validar(); };
        pasos.escribir = [&escritura](Entidades::aabasent&) { return escritura(); };
        // No key step is given, because the key comes from escribir. An empty clave_ is what marks
        // the document as new.
        if (!edicion_->grabar(*oreg, clave_.isEmpty(), pasos)) return false;
    } else if (!validar() || escritura() <= 0) {
        return false;
    }
    // Set before the grids are reloaded, so a source that reads by clave_documento() finds the new
    // document. The reload replaces placeholder lines with the rows the sources return and
    // refreshes the totals.
    clave_ = clave;
    if (edicion_) (*oreg)[edicion_->columna_clave()] = clave_;
    for (lineas_documento* l : lineas_) l->cargar();
    grabado();
    return true;
}

}  // namespace controles_base
