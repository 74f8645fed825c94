/*
 * Fills grids from a Cursor or a compact text store, sorts and filters cursors, and runs the list
 * window on top of that. cargar reads through lectura_ or datos_, hands the rows to
 * mostrar_columnas and picks the current row, whose key clave_actual reads back. nuevo and editar
 * both end in abrir_y_recargar, which opens the dialog and passes a returned key through recargar
 * to cargar again. Binding moves the rows into the grid, so a cursor has to be sorted or filtered
 * before it.
 */
#include "ui/base/frm_listado.h"

#include <QFontMetrics>
#include <QIcon>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texto.h"
#include "ui/base/formulario.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

namespace controles_base {

namespace {

// Headers, check boxes, masks and widths of the bound grid's columns;
// `ancho_origen` gives the characters of a result-set column (-1: unknown).
void preparar_columnas(grd* grilla, const QList<columna_grilla>& columnas, const std::function<int(const QString&)>& ancho_origen) {
    const QFontMetrics medida(grilla->font());
    for (int i = 0; i < columnas.size(); ++i) {
        const columna_grilla& c = columnas[i];
        if (!c.encabezado.isEmpty()) grilla->encabezado(i, c.encabezado);
        if (c.casilla) grilla->modelo()->casilla(i);
        if (c.decimales >= 0) grilla->modelo()->mascara(i, c.decimales);
        if (c.sangria) grilla->modelo()->sangria(i);
        int ancho = c.ancho;
        if (ancho <= 0) {
            // As wide as the column's characters, within reason, and never
            // narrower than its header.
            const int origen = ancho_origen(c.nombre);
            // Taking 7 pixels as the average character, a column of 100 characters counts as 40
            // and gets 292; one of 2 counts as 4 and gets 40, which a header 120 pixels wide
            // raises to 76, half its width plus 16. An unknown width counts as 10 characters, 82
            // pixels.
            const int caracteres = origen >= 0 ? std::clamp(origen, 4, 40) : 10;
            ancho = std::max(medida.averageCharWidth() * caracteres + 12,
                             medida.horizontalAdvance(c.encabezado.isEmpty() ? c.nombre : c.encabezado) / 2 + 16);
        }
        grilla->ancho(i, ancho);
    }
}

QStringList nombres(const QList<columna_grilla>& columnas) {
    QStringList r;
    for (const auto& c : columnas) r << c.nombre;
    return r;
}

}  // namespace

void mostrar_columnas(grd* grilla, Cursor filas, const QList<columna_grilla>& columnas) {
    // filas is spent once it has moved into the grid, so the widths are looked up in the grid's
    // own cursor. The lambda holds a reference to it and is used only while preparar_columnas
    // runs.
    grilla->enlazar(std::move(filas), nombres(columnas));
    const Cursor& enlazado = grilla->cursor();
    preparar_columnas(grilla, columnas, [&enlazado](const QString& nombre) {
        const int origen = enlazado.indice(nombre);
        return origen >= 0 ? enlazado.columna(origen).ancho : -1;
    });
}

void mostrar_columnas(grd* grilla, almacen_textos filas, const QList<columna_grilla>& columnas) {
    grilla->enlazar(std::move(filas), nombres(columnas));
    const almacen_textos& enlazado = grilla->modelo()->almacen();
    preparar_columnas(grilla, columnas, [&enlazado](const QString& nombre) {
        // The read's columns are known from its first row.
        const int origen = enlazado.filas() > 0 ? enlazado.indice(nombre) : -1;
        return origen >= 0 ? enlazado.columna(origen).ancho : -1;
    });
}

// The column is looked up once, before the sort; a name the cursor does not have leaves the rows
// as they are.
void ordenar_filas(Cursor& filas, const QString& columna) {
    const int col = filas.indice(columna);
    if (col < 0) return;
    auto& f = filas.filas_mut();
    std::stable_sort(f.begin(), f.end(), [col](const auto& a, const auto& b) {
        return texto::comparar_local(a[size_t(col)].t(), b[size_t(col)].t()) < 0;
    });
}

void ordenar_por_fecha_reciente(Cursor& filas, const QString& columna) {
    const int col = filas.indice(columna);
    if (col < 0) return;
    auto& f = filas.filas_mut();
    std::stable_sort(f.begin(), f.end(),
                     [col](const auto& a, const auto& b) { return a[size_t(col)].fecha() > b[size_t(col)].fecha(); });
}

Cursor filas_que(Cursor filas, const std::function<bool(int)>& pasa) {
    std::vector<std::vector<Valor>> quedan;
    // pasa gets numbers in the incoming order, since the row vector is replaced only after the
    // loop: accepting 1 and 3 out of five rows yields rows 0 and 1.
    for (int i = 0; i < filas.filas(); ++i)
        if (pasa(i)) quedan.push_back(std::move(filas.filas_mut()[size_t(i)]));
    filas.filas_mut() = std::move(quedan);
    return filas;
}

// A blank key matches nothing, even when a row's cell is blank. The key is trimmed and then
// compared exactly, case included; with duplicates the first row wins.
int fila_de_clave(const Cursor& filas, const QString& columna, const QString& clave) {
    if (clave.trimmed().isEmpty()) return -1;
    for (int i = 0; i < filas.filas(); ++i)
        if (filas.texto(i, columna) == clave.trimmed()) return i;
    return -1;
}

frm_listado::frm_listado(Fuente datos, QList<columna_grilla> columnas, const QString& columna_clave, const QString& dialogo,
                         QWidget* padre)
    : frm_base(padre),
      datos_(std::move(datos)),
      columnas_(std::move(columnas)),
      columna_clave_(columna_clave),
      dialogo_(dialogo) {
    grilla = new grd(this);
    grilla->setObjectName(QStringLiteral("grdlistado"));
    grilla->setMinimumSize(560, 340);
    // The left side stays hidden until a window places a control there.
    lado_ = new QWidget(this);
    lado_->setObjectName(QStringLiteral("lado"));
    auto* lado = new QVBoxLayout(lado_);
    lado->setContentsMargins(0, 0, 0, 0);
    lado_->hide();
    formulario f(this, lado_);
    btnnuevo = f.boton("btnnuevo", QStringLiteral("&Nuevo"));
    btneditar = f.boton("btneditar", QStringLiteral("&Editar"));
    cabecera_ = new QGridLayout;
    cabecera_->setHorizontalSpacing(kEspacioColumnas);
    cabecera_->setVerticalSpacing(kEspacioFilas);
    cabecera_->setColumnStretch(1, 1);
    f.fila_entera(cabecera_);
    f.fila_entera(grilla, true);
    debajo_ = new QVBoxLayout;
    debajo_->setSpacing(kEspacioFilas);
    f.fila_entera(debajo_);
    pie_ = f.pie({btnnuevo, btneditar}, {}, nullptr);
    connect(btnnuevo, &QPushButton::clicked, this, &frm_listado::nuevo);
    connect(btneditar, &QPushButton::clicked, this, &frm_listado::editar);
}

bool frm_listado::iniciar(const QVariantList&) {
    // Reading here and not in the constructor lets a derived constructor call filas_compactas or
    // poner_columnas in time for the first reading.
    cargar();
    return true;
}

void frm_listado::cargar(const QString& elegir) {
    if (lectura_) {
        QStringList guardadas = nombres(columnas_);
        // The store keeps only the columns named here, so a key column that is not shown has to be
        // added, or fila_de and clave_actual would have nothing to read the key from.
        if (!guardadas.contains(columna_clave_, Qt::CaseInsensitive)) guardadas << columna_clave_;
        almacen_textos filas(guardadas);
        // A read that fails part-way shows its message and lists nothing, as
        // a failed result set does.
        if (lectura_([&filas](const odbc::Fila& f) {
                filas.agregar(f);
                return true;
            }) < 0)
            filas.vaciar();
        mostrar_columnas(grilla, std::move(filas), columnas_);
    } else {
        mostrar_columnas(grilla, datos_ ? datos_() : Cursor(), columnas_);
    }
    // The grid has no horizontal scroll bar: it is as wide as its columns.
    int ancho = 2 * grilla->frameWidth() + grilla->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < grilla->model()->columnCount(); ++i) ancho += grilla->columnWidth(i);
    // The minimum only grows: after a later reading with narrower columns the grid keeps the
    // earlier one.
    if (ancho > grilla->minimumWidth()) grilla->setMinimumWidth(ancho);
    int fila = grilla->modelo()->fila_de(columna_clave_, elegir);
    // A key that is not listed falls back to the first row; with no rows read, fila stays negative
    // and nothing is selected.
    if (fila < 0 && grilla->modelo()->filas_leidas() > 0) fila = 0;
    if (fila >= 0) {
        grilla->selectRow(fila);
        grilla->scrollTo(grilla->model()->index(fila, 0));
    }
}

QString frm_listado::clave_actual() const {
    const int fila = grilla->fila_actual();
    // The grid's row is a position on screen, so fila_origen turns it into the row of the data
    // first. Going through the model serves both kinds of rows, cursor and compact store.
    return fila < 0 ? QString() : grilla->modelo()->texto(grilla->modelo()->fila_origen(fila), columna_clave_);
}

btn* frm_listado::agregar_boton(const char* nombre, const QString& texto) {
    auto* b = new btn(this, texto);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(btneditar->size());
    pie_->addWidget(b);
    return b;
}

void frm_listado::poner_a_la_derecha(QWidget* control) { static_cast<QBoxLayout*>(layout())->addWidget(control, 1); }

void frm_listado::poner_debajo(QWidget* control) { debajo_->addWidget(control); }

void frm_listado::poner_al_lado(QWidget* control) {
    lado_->layout()->addWidget(control);
    lado_->show();
}

void frm_listado::cabecera(const char* texto, QWidget* control) {
    // An empty QGridLayout already reports one row, so the count alone cannot tell the first call
    // from the second. The first finds row 0 free and uses it; the second finds it taken and gets
    // row 1; the third sees a count of 2 and gets row 2.
    const int fila = cabecera_->rowCount() == 1 && !cabecera_->itemAtPosition(0, 1) ? 0 : cabecera_->rowCount();
    cabecera_->addWidget(new etiqueta(this, QString::fromUtf8(texto)), fila, 0);
    cabecera_->addWidget(control, fila, 1);
}

void frm_listado::como_imagen(btn* boton, const QString& imagen, const QString& ayuda, int ancho, int alto) {
    boton->setText(QString());
    boton->setIcon(QIcon(ventanas::buscar_archivo(imagen)));
    boton->setToolTip(ayuda);
    boton->setFixedSize(ancho, alto);
}

void frm_listado::nuevo() { abrir_dialogo(argumentos_nuevo()); }

void frm_listado::editar() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) {
        if (editar_sin_fila_es_nuevo) nuevo();
        return;
    }
    abrir_dialogo(argumentos_editar(clave));
}

void frm_listado::ir_a_inicio(txt* caja, const QString& columna, const QString& texto) {
    localizar(grilla, caja, columna, texto, {.caso = Localizar::Caso::Ignora, .al_fallar = Localizar::Fallo::Primera});
}

btn* frm_listado::boton_pie(const char* nombre, const QString& texto) {
    auto* b = new btn(this, texto);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(100, 32);
    pie_->addWidget(b);
    return b;
}

void frm_listado::abrir_y_recargar(const QString& ventana, const QVariantList& argumentos) {
    const QString antes = clave_actual();
    const QVariant r = ventanas::abrir(ventana, argumentos);
    const QString clave = r.typeId() == QMetaType::QString ? r.toString().trimmed() : QString();
    // Only a string counts as a key: a result of another type has become empty above, and a text
    // beginning with a capital X is taken as no key.
    if (clave.isEmpty() || clave.startsWith('X')) {
        if (recargar_sin_clave) cargar(antes);
        return;
    }
    recargar(clave);
}

}  // namespace controles_base
