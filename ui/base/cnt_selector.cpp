/*
 * Runs a picker that holds a key only while describir gives a text for it, and signals when that
 * key changes. A simple panel takes keys through poner_valor, from the host, a typed code or the
 * search. Once nivel has been called, the same entry points work on a chain of levels instead,
 * where each level opens from the key above it and seguir_ultimo_nivel derives the panel's key
 * from the last one. A card panel keeps the code row and lays out read-only boxes in a grid below
 * it, filled pair by pair.
 */
#include "ui/base/cnt_selector.h"

#include <QAbstractScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

namespace controles_base {

cnt_selector::cnt_selector(const QString& ventana, QWidget* padre) : cnt(padre), ventana_(ventana) {
    setFrameShape(QFrame::NoFrame);
    codigo = new txt(this);
    codigo->setObjectName(QStringLiteral("txtcodigo"));
    codigo->setFixedWidth(100);
    boton = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar"));
    boton->setObjectName(QStringLiteral("btnbuscar"));
    boton->setFixedSize(26, 24);
    descripcion = new txt(this);
    descripcion->setObjectName(QStringLiteral("txtdescripcion"));
    descripcion->setReadOnly(true);
    descripcion->setFocusPolicy(Qt::NoFocus);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(kEspacioFilas);
    fila_codigo_ = new QHBoxLayout;
    fila_codigo_->setSpacing(4);
    fila_codigo_->addWidget(codigo);
    fila_codigo_->addWidget(boton);
    fila_codigo_->addWidget(descripcion, 1);
    capa->addLayout(fila_codigo_);
    // Both slots are virtual, so a derived panel's override runs through these connections; in a
    // panel of levels the first button reaches elegir_nivel(0) through buscar.
    connect(boton, &QPushButton::clicked, this, &cnt_selector::buscar);
    connect(codigo, &QLineEdit::editingFinished, this, &cnt_selector::codigo_dejado);
}

void cnt_selector::codigo_dejado() {
    const QString t = codigo->text().trimmed();
    // An emptied box is no key, however short the panel's codes must be:
    // otherwise the host would read the key the operator just removed.
    if (t.isEmpty()) {
        if (!clave_.isEmpty() || !descripcion->text().isEmpty()) poner_valor({});
        return;
    }
    // The same key again: looked up once more only when its description went
    // while the code was being typed over.
    if (completo(t) && (t != clave_ || descripcion->text().trimmed().isEmpty())) poner_valor(codigo->text());
}

void cnt_selector::poner_valor(const QString& clave) {
    if (!niveles_.empty()) {
        mostrar_niveles(clave);
        return;
    }
    const QString pedida = clave.trimmed();
    const QString texto = pedida.isEmpty() ? QString() : describir(pedida).trimmed();
    // A key without a description is dropped whole, so the code box is emptied too and does not go
    // on showing a code the panel does not hold.
    const QString nueva = texto.isEmpty() ? QString() : pedida;
    codigo->setText(nueva);
    descripcion->setText(texto);
    // The boxes are rewritten even for the same key, which restores a lost description, but only a
    // real change is signalled. clave_ is set before the signal so that a listener calling valor()
    // gets the new key.
    if (nueva == clave_) return;
    clave_ = nueva;
    emit cambiado(clave_);
}

void cnt_selector::buscar() {
    if (!niveles_.empty()) {
        elegir_nivel(0);
        return;
    }
    const QVariant r = ventanas::abrir(ventana_, argumentos_busqueda);
    // An answer that is not a string, is empty or is "X" keeps the current key, unlike
    // elegir_nivel, which empties its level before the window opens.
    if (r.typeId() != QMetaType::QString) return;
    const QString clave = r.toString().trimmed();
    if (clave.isEmpty() || clave == "X") return;
    elegido(clave);
}

// ---------------------------------------------------------------- levels

void cnt_selector::nivel(const char* rotulo, const char* caja, const char* boton_nivel, QString& clave, int largo,
                         txt*& t, btnimg*& b) {
    if (niveles_.empty()) {
        // The code row gives its description box and button to the first level.
        for (QWidget* w : {static_cast<QWidget*>(codigo), static_cast<QWidget*>(boton),
                           static_cast<QWidget*>(descripcion)})
            fila_codigo_->removeWidget(w);
        // A panel of levels is never a card: the code row goes for good.
        static_cast<QVBoxLayout*>(layout())->removeItem(fila_codigo_);
        // removeItem only takes the row out of its parent layout, so it is deleted here; the three
        // widgets are children of the panel and survive it.
        delete fila_codigo_;
        fila_codigo_ = nullptr;
        codigo->hide();
        setFrameShape(QFrame::Box);
        setLineWidth(2);
        layout()->setContentsMargins(8, 8, 8, 8);
        niveles_capa_ = new QGridLayout;
        niveles_capa_->setHorizontalSpacing(kEspacioEnFila);
        niveles_capa_->setVerticalSpacing(kEspacioFilas);
        niveles_capa_->setColumnStretch(1, 1);
        static_cast<QVBoxLayout*>(layout())->addLayout(niveles_capa_);
        t = descripcion;
        b = boton;
    } else {
        t = caja_solo_lectura(this, caja);
        b = boton_buscar(this, boton_nivel);
        const int n = int(niveles_.size());
        // The number is captured rather than a reference to the level, because push_back can move
        // the elements of niveles_. It is the index this level gets below.
        connect(b, &QPushButton::clicked, this, [this, n] { elegir_nivel(n); });
        entrar_si(b, [this, n] { return nivel_abierto(n); });
    }
    t->setObjectName(QString::fromLatin1(caja));
    b->setObjectName(QString::fromLatin1(boton_nivel));
    const int fila = int(niveles_.size());
    niveles_capa_->addWidget(new etiqueta(this, QString::fromUtf8(rotulo)), fila, 0);
    niveles_capa_->addWidget(t, fila, 1);
    niveles_capa_->addWidget(b, fila, 2);
    niveles_.push_back({&clave, t, b, largo});
}

void cnt_selector::fijar_primer_nivel(const QString& clave) {
    if (niveles_.empty()) return;
    const Nivel& n = niveles_.front();
    *n.clave = clave.trimmed();
    n.caja->setText(describir(*n.clave).trimmed());
    n.boton->setEnabled(false);
    // From here on vaciar_niveles and mostrar_niveles start at level 1, so the locked key and its
    // text stay, and nivel_abierto(0) answers false.
    primero_fijo_ = true;
    vaciar_niveles(1);
    seguir_ultimo_nivel();
}

bool cnt_selector::nivel_abierto(int n) const {
    if (n < 0 || n >= int(niveles_.size())) return false;
    if (n == 0) return !primero_fijo_;
    // After a search without a choice the level above holds "X" and an empty box; after a key that
    // could not be described both are empty. Either closes this level.
    const Nivel& arriba = niveles_[size_t(n - 1)];
    const QString k = arriba.clave->trimmed();
    return !arriba.caja->text().trimmed().isEmpty() && !k.isEmpty() && k != "X";
}

void cnt_selector::vaciar_niveles(int desde) {
    for (int i = std::max(desde, primero_fijo_ ? 1 : 0); i < int(niveles_.size()); ++i) {
        niveles_[size_t(i)].clave->clear();
        niveles_[size_t(i)].caja->clear();
    }
}

void cnt_selector::elegir_nivel(int n) {
    if (!nivel_abierto(n)) return;
    // Emptied before the window opens, so a search without a choice leaves these levels blank
    // instead of keeping the earlier entry. The argument comes from level n - 1, which this does
    // not touch.
    vaciar_niveles(n);
    QVariantList argumentos;
    if (n > 0) argumentos << niveles_[size_t(n - 1)].clave->trimmed();
    const QVariant r = ventanas::abrir(ventana_, argumentos);
    const Nivel& nivel = niveles_[size_t(n)];
    const QString clave = r.typeId() == QMetaType::QString ? r.toString().trimmed() : QString();
    *nivel.clave = clave.isEmpty() ? QStringLiteral("X") : clave;
    if (*nivel.clave != "X") {
        // A key whose row could not be read is not taken (the failed call
        // has told the user already).
        const QString texto = describir(clave).trimmed();
        if (texto.isEmpty()) nivel.clave->clear();
        nivel.caja->setText(texto);
    }
    seguir_ultimo_nivel();
}

void cnt_selector::mostrar_niveles(const QString& clave) {
    // Copied before the levels are emptied: the caller may pass one of the very strings their
    // clave pointers refer to.
    const QString k = clave.trimmed();
    vaciar_niveles(0);
    // A panel locked to one first-level entry shows nothing of another one.
    if (primero_fijo_ && !k.startsWith(niveles_.front().clave->trimmed())) {
        seguir_ultimo_nivel();
        return;
    }
    for (size_t i = primero_fijo_ ? 1 : 0; i < niveles_.size(); ++i) {
        const Nivel& nivel = niveles_[i];
        // Each level's key is the left part of the whole one. With lengths 2 and 4, "0105" gives
        // "01" to the first level and "0105" to the second; "01" alone stops before the second, so
        // the panel's key ends empty.
        if (k.size() < nivel.largo) break;
        const QString parte = k.left(nivel.largo);
        const QString texto = describir(parte).trimmed();
        if (texto.isEmpty()) break;
        *nivel.clave = parte;
        nivel.caja->setText(texto);
    }
    seguir_ultimo_nivel();
}

void cnt_selector::seguir_ultimo_nivel() {
    // back() needs at least one level: poner_valor and fijar_primer_nivel check for it, and
    // elegir_nivel does so through nivel_abierto.
    const Nivel& ultimo = niveles_.back();
    const QString k = ultimo.clave->trimmed();
    const QString nueva = k == "X" || ultimo.caja->text().trimmed().isEmpty() ? QString() : k;
    if (nueva == clave_) return;
    clave_ = nueva;
    emit cambiado(clave_);
}

void cnt_selector::como_tarjeta(const char* rotulo, int pares, int ancho_rotulo) {
    // At least 1, since poner_dato divides by pares_.
    pares_ = std::max(1, pares);
    // Labels of a card line up under the code row's label.
    ancho_rotulo_ = ancho_rotulo;
    descripcion->hide();
    fila_codigo_->removeWidget(descripcion);
    auto* r = new etiqueta(this, QString::fromUtf8(rotulo));
    r->setFixedWidth(ancho_rotulo_);
    fila_codigo_->insertWidget(0, r);
    fila_codigo_->addStretch(1);
    tarjeta_ = new QGridLayout;
    tarjeta_->setHorizontalSpacing(kEspacioColumnas);
    tarjeta_->setVerticalSpacing(4);
    static_cast<QVBoxLayout*>(layout())->addLayout(tarjeta_);
}

void cnt_selector::poner_dato(const char* rotulo, QWidget* caja, int ancho) {
    // A card of one pair a row is made on demand, before the clamp, because pares_ is its upper
    // limit.
    if (!tarjeta_) como_tarjeta("");
    ancho = std::clamp(ancho, 1, pares_);
    // With two pairs a row and celda_ at 1, a box two pairs wide does not fit, so celda_ becomes
    // 2: row 1, column 0. The box then spans 2 * 2 - 1 = 3 grid columns, 1 to 3, and celda_ goes
    // on to 4.
    if (celda_ % pares_ + ancho > pares_) celda_ += pares_ - celda_ % pares_;  // to the next row
    const int fila = celda_ / pares_, columna = (celda_ % pares_) * 2;
    auto* r = new etiqueta(this, QString::fromUtf8(rotulo));
    if (columna == 0) r->setFixedWidth(ancho_rotulo_);
    const bool alto = qobject_cast<QAbstractScrollArea*>(caja) != nullptr;
    tarjeta_->addWidget(r, fila, columna, alto ? Qt::AlignTop : Qt::AlignVCenter);
    tarjeta_->addWidget(caja, fila, columna + 1, 1, ancho * 2 - 1);
    tarjeta_->setColumnStretch(columna + 1, 1);
    celda_ += ancho;
    caja->setEnabled(false);
    datos_ << caja;
}

txt* cnt_selector::dato(const char* rotulo, const char* nombre, int ancho) {
    auto* t = new txt(this);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setReadOnly(true);
    poner_dato(rotulo, t, ancho);
    return t;
}

edt* cnt_selector::dato_nota(const char* rotulo, const char* nombre, int alto, int ancho) {
    auto* e = new edt(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(true);
    e->setFixedHeight(alto);
    poner_dato(rotulo, e, ancho);
    return e;
}

chk* cnt_selector::dato_casilla(const char* rotulo, const char* nombre, const QString& texto, int ancho) {
    auto* c = new chk(this, texto);
    c->setObjectName(QString::fromLatin1(nombre));
    poner_dato(rotulo, c, ancho);
    return c;
}

void cnt_selector::vaciar_datos() {
    for (QWidget* w : datos_) {
        // Boxes are told apart by their type at run time; a widget of another kind is left as it
        // is.
        if (auto* t = qobject_cast<QLineEdit*>(w)) t->clear();
        else if (auto* e = qobject_cast<edt*>(w)) e->clear();
        else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(false);
    }
}

}  // namespace controles_base
