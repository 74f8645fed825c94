/*
 * Keeps a list of records and a set of bound boxes in step through three modes held in accion. The
 * rows of leer become the records of entradas_, mostrar_entrada copies the chosen one into oreg
 * and the boxes, and grabar writes a fresh copy through edicion_. A derived window declares its
 * fields first and then calls abrir, which loads the list and enters view mode. The two buttons
 * are shared by four actions, so accion decides what a click does.
 */
#include "ui/base/frm_catalogo.h"

#include "core/comprobacion.h"
#include "core/entidades/entidades.h"
#include "ui/base/formulario.h"

namespace controles_base {

namespace {

const char* kAgregar = "add.png";
const char* kEditar = "editar.png";
const char* kGrabar = "grabar.png";
const char* kCancelar = "cancelar.png";

}  // namespace

frm_catalogo::frm_catalogo(const char* tabla, const char* columna_texto, QWidget* padre)
    : frm_base(padre), columna_texto_(QString::fromLatin1(columna_texto)), edicion_(QString::fromLatin1(tabla)) {
    lista = new lst(this);
    lista->setObjectName(QStringLiteral("lstRegistros"));
    lista->setMinimumSize(280, 300);
    btnPrimero = new btnimg(this);
    btnPrimero->setObjectName(QStringLiteral("btnPrimero"));
    btnSegundo = new btnimg(this);
    btnSegundo->setObjectName(QStringLiteral("btnSegundo"));
    for (btnimg* b : {btnPrimero, btnSegundo}) b->setFixedSize(40, 36);

    // Outside view mode a change of row is ignored, as showing another entry would overwrite what
    // is being typed.
    connect(lista, &QListWidget::currentRowChanged, this, [this] {
        if (accion == "V") mostrar_entrada(lista->valor());
    });
    connect(btnPrimero, &QPushButton::clicked, this, &frm_catalogo::primero);
    connect(btnSegundo, &QPushButton::clicked, this, &frm_catalogo::segundo);
}

// A control without a column, or one that is just shown, stays out of editables_ and is never
// unlocked by a mode. The order of the calls matters too: the first editable control takes the
// focus for a new entry.
void frm_catalogo::agregar(formulario* f, QWidget* control, const Campo& c) {
    edicion_.agregar(f, control, c);
    if (c.columna && !c.solo_mostrar) editables_.push_back(control);
}

void frm_catalogo::enlazar(QWidget* control, const char* columna) { agregar(nullptr, control, {.columna = columna}); }

void frm_catalogo::mostrar(QWidget* control, const char* columna) {
    agregar(nullptr, control, {.columna = columna, .solo_mostrar = true});
}

// Registered with edicion_ directly, not through agregar, so the box stays out of editables_ and
// habilitar can lock it on its own.
void frm_catalogo::poner_activo(chk* casilla, const char* columna) {
    edicion_.agregar(nullptr, casilla, {.columna = columna});
    activo_ = casilla;
}

void frm_catalogo::requerir(QWidget* control, const QString& mensaje) {
    edicion_.agregar(nullptr, control, {.requerido = mensaje});
}

void frm_catalogo::poner_botones(formulario& f) { f.pie({btnPrimero, btnSegundo}); }

// The result is "X" until a save sets "SI". The list is loaded before mostrar_entrada, which picks
// from entradas_.
void frm_catalogo::abrir() {
    retorno = QStringLiteral("X");
    cargar_lista();
    poner_vista();
    mostrar_entrada(QString());
}

void frm_catalogo::cargar_lista() {
    entradas_.clear();
    {
        const Cursor filas = leer();
        // A failed read shows as an empty list.
        if (!filas.fallido()) {
            for (int r = 0; r < filas.filas(); ++r) {
                std::shared_ptr<Entidades::aabasent> e = edicion_.copia(nullptr);
                // Values are fetched by column name, so the order of the columns in the query does
                // not matter.
                for (int c = 0; c < e->num_campos(); ++c) e->campo(c) = filas.valor(r, QLatin1String(e->columna(c).nombre));
                entradas_.push_back(std::move(e));
            }
        }
    }  // the result set is released here
    const QSignalBlocker quieto(lista);
    lista->clear();
    for (const auto& e : entradas_) lista->agregar((*e)[columna_texto_].t().trimmed(), (*e)[edicion_.columna_clave()].t().trimmed());
}

// With keys 3, 5 and 8 in the list, "5" shows the second entry, while "" or "9" falls back to the
// first. If two entries shared a key, the later one would be shown. An empty list clears the
// selection, sets oreg to null and loads the boxes from copia(nullptr).
void frm_catalogo::mostrar_entrada(const QString& clave) {
    std::shared_ptr<Entidades::aabasent> elegida;
    for (const auto& e : entradas_)
        if ((*e)[edicion_.columna_clave()].t().trimmed() == clave.trimmed()) elegida = e;
    if (!elegida && !entradas_.empty()) elegida = entradas_.front();
    {
        // Moving the list's row in view mode would otherwise signal the handler, which calls this
        // method again.
        const QSignalBlocker quieto(lista);
        if (elegida)
            lista->poner_valor((*elegida)[edicion_.columna_clave()].t().trimmed());
        else
            lista->setCurrentRow(-1);
    }
    // A copy, so that changes to oreg do not reach the record kept in entradas_.
    oreg = elegida ? std::shared_ptr<Entidades::aabasent>(edicion_.copia(elegida.get())) : nullptr;
    edicion_.a_controles(*edicion_.copia(elegida.get()));
}

void frm_catalogo::poner_imagenes() {
    const bool vista = accion == "V";
    btnPrimero->poner_imagen(QString::fromLatin1(vista ? kAgregar : kGrabar));
    btnPrimero->setToolTip(vista ? QStringLiteral("Agregar Registro") : QStringLiteral("Grabar Registro"));
    btnSegundo->poner_imagen(QString::fromLatin1(vista ? kEditar : kCancelar));
    btnSegundo->setToolTip(vista ? QStringLiteral("Editar Registro") : QStringLiteral("Cancelar Registro"));
}

// Reads accion for the list, so the mode must be set before the call. View passes (false, false),
// new (true, false) and edit (true, true).
void frm_catalogo::habilitar(bool editables, bool activo) {
    lista->setEnabled(accion == "V");
    for (QWidget* w : editables_) w->setEnabled(editables);
    if (activo_) activo_->setEnabled(activo);
}

void frm_catalogo::poner_vista() {
    accion = QStringLiteral("V");
    setWindowTitle(titulo_vista);
    habilitar(false, false);
    poner_imagenes();
}

void frm_catalogo::primero() {
    if (accion == "V")
        nuevo();
    else
        grabar();
}

void frm_catalogo::segundo() {
    if (accion == "V")
        editar();
    else
        cancelar();
}

// The boxes are loaded from a blank record before the tick is set, since loading them afterwards
// could undo it. oreg still holds the entry shown before; grabar does not use it for a new one.
void frm_catalogo::nuevo() {
    accion = QStringLiteral("N");
    edicion_.a_controles(*edicion_.copia(nullptr));
    if (activo_) activo_->setChecked(true);
    habilitar(true, false);
    setWindowTitle(titulo_nuevo);
    if (!editables_.empty()) editables_.front()->setFocus();
    poner_imagenes();
}

void frm_catalogo::editar() {
    // Nothing to edit in a list without entries.
    if (!oreg) return;
    // The boxes already show oreg, so editing needs no reload, just the change of mode and the
    // unlocking.
    accion = QStringLiteral("E");
    setWindowTitle(titulo_edicion);
    habilitar(true, true);
    poner_imagenes();
}

void frm_catalogo::cancelar() {
    poner_vista();
    mostrar_entrada(QString());
}

void frm_catalogo::grabar() {
    const bool nueva = accion == "N";
    if (!nueva && !oreg) return;
    // The save works on a copy: if it is refused, oreg keeps its earlier values and the mode does
    // not change.
    std::shared_ptr<Entidades::aabasent> e = edicion_.copia(nueva ? nullptr : oreg.get());
    edicion_registro::Pasos pasos;
    pasos.clave = [this](Entidades::aabasent& r) {
        if (!dar_clave(r)) return false;
        // The key (or code) it was given shows at once.
        const QSignalBlocker quieto(lista);
        edicion_.a_controles(r);
        return true;
    };
    // A refused write: the gateway has told why; the window keeps what was typed.
    pasos.escribir = [this, nueva](Entidades::aabasent& r) { return escribir(r, nueva); };
    if (!edicion_.grabar(*e, nueva, pasos)) return;

    retorno = QStringLiteral("SI");
    oreg = e;
    // Called before the reload and the return to view, so the derived window still finds "N" or
    // "E" in accion and the saved record in oreg.
    grabado();
    const QString guardada = (*e)[edicion_.columna_clave()].t();
    cargar_lista();
    poner_vista();
    // Selects the saved entry in the list just read and replaces oreg with a copy of that row.
    mostrar_entrada(guardada);
}

}  // namespace controles_base
