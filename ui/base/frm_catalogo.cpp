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

bool vacio(const QWidget* control) {
    if (auto* t = qobject_cast<const QLineEdit*>(control)) return t->text().trimmed().isEmpty();
    if (auto* l = qobject_cast<const cmb*>(control)) return l->valor().trimmed().isEmpty();
    return false;
}

}  // namespace

frm_catalogo::frm_catalogo(const char* tabla, const char* columna_texto, QWidget* padre)
    : frm_base(padre), tabla_(QString::fromLatin1(tabla)), columna_texto_(QString::fromLatin1(columna_texto)) {
    const auto modelo = Entidades::crear(tabla_);
    if (!modelo) comprobacion::error_programa("Un catálogo de la tabla " + tabla_ + ", que el modelo no tiene");
    for (int i = 0; modelo && i < modelo->num_campos(); ++i) {
        if (modelo->columna(i).clave) {
            columna_clave_ = QString::fromLatin1(modelo->columna(i).nombre);
            break;
        }
    }
    lista = new lst(this);
    lista->setObjectName(QStringLiteral("lstRegistros"));
    lista->setMinimumSize(280, 300);
    btnPrimero = new btnimg(this);
    btnPrimero->setObjectName(QStringLiteral("btnPrimero"));
    btnSegundo = new btnimg(this);
    btnSegundo->setObjectName(QStringLiteral("btnSegundo"));
    for (btnimg* b : {btnPrimero, btnSegundo}) b->setFixedSize(40, 36);

    connect(lista, &QListWidget::currentRowChanged, this, [this] {
        if (accion == "V") mostrar_entrada(lista->valor());
    });
    connect(btnPrimero, &QPushButton::clicked, this, &frm_catalogo::primero);
    connect(btnSegundo, &QPushButton::clicked, this, &frm_catalogo::segundo);
}

void frm_catalogo::enlazar(QWidget* control, const char* columna) {
    if (const auto modelo = Entidades::crear(tabla_)) enlace_.agregar(control, *modelo, QString::fromLatin1(columna));
    editables_.push_back(control);
}

void frm_catalogo::mostrar(QWidget* control, const char* columna) {
    if (const auto modelo = Entidades::crear(tabla_))
        enlace_.agregar(control, *modelo, QString::fromLatin1(columna), true);
}

void frm_catalogo::poner_activo(chk* casilla, const char* columna) {
    if (const auto modelo = Entidades::crear(tabla_)) enlace_.agregar(casilla, *modelo, QString::fromLatin1(columna));
    activo_ = casilla;
}

void frm_catalogo::requerir(QWidget* control, const QString& mensaje) { requeridos_.push_back({control, mensaje}); }

void frm_catalogo::poner_botones(formulario& f) { f.pie({btnPrimero, btnSegundo}); }

void frm_catalogo::abrir() {
    retorno = QStringLiteral("X");
    cargar_lista();
    poner_vista();
    mostrar_entrada(QString());
}

std::unique_ptr<Entidades::aabasent> frm_catalogo::copia(const Entidades::aabasent* origen) const {
    auto e = Entidades::crear(tabla_);
    if (!e) return Entidades::aabasent::vacio();
    if (origen && origen->num_campos() == e->num_campos())
        for (int i = 0; i < e->num_campos(); ++i) e->campo(i) = origen->campo(i);
    return e;
}

void frm_catalogo::cargar_lista() {
    entradas_.clear();
    {
        const Cursor filas = leer();
        // A failed read shows as an empty list.
        if (!filas.fallido()) {
            for (int r = 0; r < filas.filas(); ++r) {
                std::shared_ptr<Entidades::aabasent> e = copia(nullptr);
                for (int c = 0; c < e->num_campos(); ++c) e->campo(c) = filas.valor(r, QLatin1String(e->columna(c).nombre));
                entradas_.push_back(std::move(e));
            }
        }
    }  // the result set is released here
    const QSignalBlocker quieto(lista);
    lista->clear();
    for (const auto& e : entradas_) lista->agregar((*e)[columna_texto_].t().trimmed(), (*e)[columna_clave_].t().trimmed());
}

void frm_catalogo::mostrar_entrada(const QString& clave) {
    std::shared_ptr<Entidades::aabasent> elegida;
    for (const auto& e : entradas_)
        if ((*e)[columna_clave_].t().trimmed() == clave.trimmed()) elegida = e;
    if (!elegida && !entradas_.empty()) elegida = entradas_.front();
    {
        const QSignalBlocker quieto(lista);
        if (elegida)
            lista->poner_valor((*elegida)[columna_clave_].t().trimmed());
        else
            lista->setCurrentRow(-1);
    }
    oreg = elegida ? std::shared_ptr<Entidades::aabasent>(copia(elegida.get())) : nullptr;
    enlace_.a_controles(*copia(elegida.get()));
}

void frm_catalogo::poner_imagenes() {
    const bool vista = accion == "V";
    btnPrimero->poner_imagen(QString::fromLatin1(vista ? kAgregar : kGrabar));
    btnPrimero->setToolTip(vista ? QStringLiteral("Agregar Registro") : QStringLiteral("Grabar Registro"));
    btnSegundo->poner_imagen(QString::fromLatin1(vista ? kEditar : kCancelar));
    btnSegundo->setToolTip(vista ? QStringLiteral("Editar Registro") : QStringLiteral("Cancelar Registro"));
}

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

void frm_catalogo::nuevo() {
    accion = QStringLiteral("N");
    enlace_.a_controles(*copia(nullptr));
    if (activo_) activo_->setChecked(true);
    habilitar(true, false);
    setWindowTitle(titulo_nuevo);
    if (!editables_.empty()) editables_.front()->setFocus();
    poner_imagenes();
}

void frm_catalogo::editar() {
    // Nothing to edit in a list without entries.
    if (!oreg) return;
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
    for (const Requerido& r : requeridos_) {
        if (vacio(r.control)) {
            decir(r.mensaje);
            r.control->setFocus();
            return;
        }
    }
    const bool nueva = accion == "N";
    if (!nueva && !oreg) return;
    std::shared_ptr<Entidades::aabasent> e = copia(nueva ? nullptr : oreg.get());
    if (!enlace_.a_registro(*e)) return;
    if (nueva) {
        if (!dar_clave(*e)) return;
        // The key (or code) it was given shows at once.
        const QSignalBlocker quieto(lista);
        enlace_.a_controles(*e);
    }
    if (escribir(*e, nueva) <= 0) return;  // the gateway has told why; the window keeps what was typed

    retorno = QStringLiteral("SI");
    oreg = e;
    grabado();
    const QString guardada = (*e)[columna_clave_].t();
    cargar_lista();
    poner_vista();
    mostrar_entrada(guardada);
}

}  // namespace controles_base
