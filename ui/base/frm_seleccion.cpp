/*
 * Lets the operator pick one row from a list or a grid and hands its key back in retorno. The
 * constructor creates either lista or grilla, and later steps go by which one exists. iniciar sets
 * retorno to X, then leer and llenar show the first rows; typing in the filter restarts espera_,
 * whose timeout has filtrar query fuente_ and fill again. Double click or Enter in the view leads
 * to elegir. The source, filter and locator have to be set before iniciar for the opening to use
 * them.
 */
#include "ui/base/frm_seleccion.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/base/formulario.h"
#include "ui/base/modelo_cursor.h"

namespace controles_base {

frm_seleccion::frm_seleccion(Vista vista, QWidget* padre) : frm_base(padre), vista_(vista) {
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    QAbstractItemView* vista_filas = nullptr;
    if (vista == Vista::Lista) {
        lista = new lst(this);
        lista->setObjectName(QStringLiteral("lstseleccion"));
        lista->setMinimumSize(260, 240);
        connect(lista, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { elegir(); });
        vista_filas = lista;
    } else {
        grilla = new grd(this);
        grilla->setObjectName(QStringLiteral("grdseleccion"));
        grilla->setMinimumSize(520, 320);
        grilla->modelo()->por_bloques(kBloque);
        connect(grilla, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
            if (i.isValid()) elegir();
        });
        vista_filas = grilla;
    }
    vista_filas->installEventFilter(this);
    capa->addWidget(vista_filas, 1);

    // Each edit restarts the 300 ms, so keys at 0, 100 and 200 ms cause one reading, at 500.
    espera_.setSingleShot(true);
    espera_.setInterval(300);
    connect(&espera_, &QTimer::timeout, this, &frm_seleccion::filtrar);
}

void frm_seleccion::poner_fuente(Fuente fuente, const QString& columna_clave, const QString& columna_texto) {
    fuente_ = std::move(fuente);
    columna_clave_ = columna_clave;
    columna_texto_ = columna_texto;
}

void frm_seleccion::poner_fuente(Fuente fuente, const QString& columna_clave, QList<columna_grilla> columnas) {
    fuente_ = std::move(fuente);
    columna_clave_ = columna_clave;
    columnas_ = std::move(columnas);
}

QVBoxLayout* frm_seleccion::capa() const { return static_cast<QVBoxLayout*>(layout()); }

void frm_seleccion::poner_filtro(const char* texto, int minimo, bool marcar) {
    minimo_ = std::max(0, minimo);
    marcar_ = marcar;
    filtro = new txt(this);
    filtro->setObjectName(QStringLiteral("txtfiltro"));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new etiqueta(this, QString::fromUtf8(texto)));
    fila->addWidget(filtro, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, fila);
    // textEdited reports only what the operator types, so setting the text from code starts no
    // reading.
    connect(filtro, &QLineEdit::textEdited, this, [this] { espera_.start(); });
    connect(filtro, &QLineEdit::returnPressed, this, &frm_seleccion::filtrar);
}

void frm_seleccion::poner_localizador(const QString& columna, Localizar opciones) {
    columna_localizador_ = columna;
    opciones_localizador_ = opciones;
    localizador = new txt(this);
    localizador->setObjectName(QStringLiteral("txtlocalizar"));
    // Position 0 is the top: of filter and locator, the one added last stands above the other.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, localizador);
    connect(localizador, &QLineEdit::textChanged, this, &frm_seleccion::localizar);
}

void frm_seleccion::localizar() {
    if (!localizador || !grilla) return;
    controles_base::localizar(grilla, localizador, columna_localizador_, localizador->text(), opciones_localizador_);
}

bool frm_seleccion::iniciar(const QVariantList& argumentos) {
    // Stands until elegir replaces it, so a window closed without a choice hands back X, which
    // abrir_y_recargar reads as no key.
    retorno = QStringLiteral("X");
    llenar(leer(argumentos));
    if (localizador) {
        localizar();
        localizador->setFocus();
    }
    if (filtro) filtro->setFocus();
    return true;
}

Cursor frm_seleccion::leer(const QVariantList&) {
    // A filter of no minimum shows the rows of the empty text from the opening on.
    if (!fuente_ || (filtro && minimo_ > 0)) return Cursor();
    return fuente_(QString());
}

void frm_seleccion::filtrar() {
    // Enter comes here directly; a reading still waiting from the last keystroke would repeat the
    // same search.
    espera_.stop();
    if (!filtro) return;
    const QString texto = filtro->text().trimmed();
    // With a minimum of 3, the text "ab" empties the view without a search and is not marked as
    // not found.
    const bool buscar = texto.size() >= minimo_ && fuente_;
    Cursor filas = buscar ? fuente_(texto) : Cursor();
    // The count has to be read before filas is moved into llenar.
    if (marcar_) filtro->marcar_busqueda(!buscar || filas.filas() > 0);
    llenar(std::move(filas));
}

void frm_seleccion::llenar(Cursor filas) {
    if (lista) {
        const QSignalBlocker quieto(lista);
        lista->clear();
        for (int i = 0; i < filas.filas(); ++i) lista->agregar(filas.texto(i, columna_texto_), filas.texto(i, columna_clave_));
        lista->setCurrentRow(-1);
    } else {
        mostrar_columnas(grilla, std::move(filas), columnas_);
    }
}

QString frm_seleccion::clave_actual() const {
    if (lista) return lista->valor();
    // The grid may show a part of its rows (a filter held on the workstation).
    const int fila = grilla->modelo()->fila_origen(grilla->fila_actual());
    return fila < 0 ? QString() : grilla->cursor().texto(fila, columna_clave_);
}

void frm_seleccion::elegir() {
    const QString clave = clave_actual();
    // Without a key the window stays open and retorno keeps its value.
    if (clave.isEmpty()) return;
    retorno = clave;
    cerrar();
}

bool frm_seleccion::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            elegir();
            // Returning true ends the key here, so neither the view nor a default button acts on
            // it as well.
            return true;
        }
    }
    return frm_base::eventFilter(o, e);
}

}  // namespace controles_base
