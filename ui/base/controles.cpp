/*
 * Gives Qt's stock widgets house entry rules and a common way to pass values in and out. Typed
 * text is filtered by validators or an input mask while it is entered, and is checked or
 * normalised again when the focus really leaves the box. Lists, drop-downs and trees keep a hidden
 * code beside the visible text and look items up by that code. Where a control changes itself in
 * code, a boolean flag is raised around the change so that the signals it sets off do not run the
 * same handler again. localizar() joins a grid to a search box, and decir() is the shared route
 * for notices to the user.
 */
#include "ui/base/controles.h"

#include "core/contexto.h"
#include "core/mensajes.h"
#include "core/sistema.h"

#include <QColor>
#include <QPalette>
#include <QBitmap>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <algorithm>
#include <climits>

#include "ui/base/frm_base.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

namespace controles_base {
namespace {

// Turns every letter the operator enters (typed, pasted or dropped, all of
// which happen while the box has the focus) into its capital, character by
// character so that the cursor keeps its place. A value the program sets is
// shown as it is.
class Mayusculas : public QValidator {
public:
    explicit Mayusculas(QLineEdit* caja) : QValidator(caja), caja_(caja) {}
    State validate(QString& s, int&) const override {
        // Qt runs the validator for setText() too, so the focus test is what separates typing from
        // a value set by the program. QChar::toUpper() gives one character for one, so the length
        // and the cursor position still hold.
        if (caja_->hasFocus())
            for (qsizetype i = 0; i < s.size(); ++i) s[i] = s[i].toUpper();
        return Acceptable;
    }

private:
    QLineEdit* caja_;
};

// Focus that moves to another window or to a popup is not "leaving" the box.
bool deja_el_control(const QFocusEvent* e) {
    // The focus-out handlers of the decimal, time and multi-line boxes use this test, so switching
    // windows or opening a context menu neither checks nor rewrites a half-typed entry.
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// Item data roles shared by lst and treew: the hidden code and, for tree nodes only, the label and
// the check state last recorded. treew::cambio() compares against that last one to tell a real
// tick from other item changes.
constexpr int kRolClave = Qt::UserRole;
constexpr int kRolEtiqueta = Qt::UserRole + 1;
constexpr int kRolMarca = Qt::UserRole + 2;

}  // namespace

QColor azul_casa() { return QColor(kAzulRojo, kAzulVerde, kAzulAzul); }

// ---------------------------------------------------------------- etiqueta

etiqueta::etiqueta(QWidget* padre, const QString& texto) : QLabel(texto, padre) {}

// ---------------------------------------------------------------- txt

txt::txt(QWidget* padre) : QLineEdit(padre) { poner_mayusculas(true); }

void txt::marcar_busqueda(bool encontrado) {
    // The current palette is copied and only its Base colour replaced, so the box keeps its other
    // colours.
    QPalette p = palette();
    p.setColor(QPalette::Base, encontrado ? QColor(Qt::white)
                                          : QColor(kSinCoincidenciaRojo, kSinCoincidenciaVerde, kSinCoincidenciaAzul));
    setPalette(p);
}

void txt::poner_mayusculas(bool si) {
    // The flag starts false, so the constructor's call with true does install the validator. The
    // early return also means that a second call with false cannot delete a validator a derived
    // class has set since.
    if (si == mayusculas_) return;
    mayusculas_ = si;
    if (si) {
        setValidator(new Mayusculas(this));
    } else {
        // setValidator() does not delete the validator it replaces. The pointer is taken first and
        // the box let go of it before the delete, so the box never holds a dangling validator.
        const QValidator* v = validator();
        setValidator(nullptr);
        delete v;
    }
}

// ---------------------------------------------------------------- txtdecimal

namespace {

// The decimal box's pattern, with one rule of its own: a comma typed where
// it cannot group thousands is the decimal mark, and the box shows it as
// the point at once (never dropped, never silently a group).
class ValidadorDecimal : public QRegularExpressionValidator {
public:
    ValidadorDecimal(const QString& patron, bool miles, QObject* padre)
        : QRegularExpressionValidator(QRegularExpression(patron), padre), miles_(miles) {}

    State validate(QString& texto, int& pos) const override {
        const State estado = QRegularExpressionValidator::validate(texto, pos);
        const qsizetype coma = texto.lastIndexOf(QLatin1Char(','));
        // With a point already present the decimal mark is settled, so a comma can only be judged
        // as a group separator and the pattern's verdict stands.
        if (coma < 0 || texto.contains(QLatin1Char('.'))) return estado;
        // With groups allowed, "12,5" may still grow into "12,500", so it is left alone here and
        // leido() settles it later. "1234,5" can never be a group, so it goes on and becomes
        // "1234.5".
        if (miles_ && estado != Invalid) return estado;  // still a group
        QString punto = texto;
        punto[coma] = QLatin1Char('.');
        // The swap is made on a copy and kept only if the pattern can accept it. In a box without
        // decimals no point fits, so the comma stays refused and the text is not altered.
        if (QRegularExpressionValidator::validate(punto, pos) == Invalid) return estado;
        texto = punto;
        // Validated again because the state returned must describe the rewritten text, not the one
        // with the comma.
        return QRegularExpressionValidator::validate(texto, pos);
    }

private:
    bool miles_;
};

}  // namespace

txtdecimal::txtdecimal(QWidget* padre, int enteros, int decimales, bool miles)
    : txt(padre), enteros_(std::max(enteros, 1)), decimales_(std::max(decimales, 0)), miles_(miles) {
    // Must come before setValidator() below: it removes and deletes the upper-case validator that
    // the txt constructor installed, and lowers the flag so that later calls with false leave the
    // decimal validator in place.
    poner_mayusculas(false);
    // Grouped: one to three digits, then groups of three after a comma, or
    // the digits alone; never more integer digits than the box takes.
    QString patron = miles_ ? QStringLiteral("(?=(\\d,?){0,%1}(\\.|$))(\\d{1,3}(,\\d{3})*,?|\\d*)").arg(enteros_)
                            : QStringLiteral("\\d{0,%1}").arg(enteros_);
    // With no decimals the pattern gets no point at all, so neither "5." nor "5.0" can be typed.
    if (decimales_ > 0) patron += QStringLiteral("(\\.\\d{0,%1})?").arg(decimales_);
    setValidator(new ValidadorDecimal(patron, miles_, this));
    setAlignment(Qt::AlignRight);
    poner_valor(Decimal(0));
}

std::optional<Decimal> txtdecimal::leido() const {
    QString t = text().trimmed();
    // An empty box is a valid 0, unlike unreadable text, which gives no value and makes
    // focusOutEvent() complain.
    if (t.isEmpty()) return Decimal(0);
    int pos = 0;
    // Settles what the validator left open while typing: "12,5" is only an unfinished group, so
    // the comma is tried as a point and "12.5" is taken. "12,345" is already acceptable and stays
    // a group, read as 12345. The work is done on a local copy, so reading never changes the box.
    if (miles_ && validator()->validate(t, pos) != QValidator::Acceptable && !t.contains('.') && t.count(',') == 1) {
        // Typed as "12,5": the comma cannot group thousands, so it marks the decimals.
        QString punto = t;
        punto.replace(',', '.');
        if (validator()->validate(punto, pos) == QValidator::Acceptable) t = punto;
    }
    if (validator()->validate(t, pos) != QValidator::Acceptable) return std::nullopt;
    // The remaining commas are group separators and must go before the text is parsed: "12,345.6"
    // is read as "12345.6".
    if (miles_) t.remove(',');
    const auto d = Decimal::leer(t);
    if (!d || !d->valido()) return std::nullopt;
    return d;
}

Decimal txtdecimal::valor() const { return leido().value_or(Decimal(0)); }

void txtdecimal::poner_valor(const Decimal& d) {
    // An invalid Decimal is shown as zero.
    const Decimal v = d.valido() ? d : Decimal(0);
    // The scale is filled out only when rounding would change nothing: with two places 1.5 becomes
    // "1.50", while 1.005 stays "1.005".
    QString t = v.redondeado(decimales_) == v ? v.con_escala(decimales_).texto() : v.texto();
    if (miles_) {
        const qsizetype punto = t.indexOf('.');
        const qsizetype inicio = t.startsWith('-') ? 1 : 0;
        // Commas go in from right to left, so an insertion does not shift the positions still to
        // come: "1234567.00" gets one at 4, then one at 1, giving "1,234,567.00". Stopping above
        // `inicio` prevents a comma in front of the first digit, also after a minus sign:
        // "-123456.00" becomes "-123,456.00".
        for (qsizetype i = (punto < 0 ? t.size() : punto) - 3; i > inicio; i -= 3) t.insert(i, ',');
    }
    setText(t);
}

void txtdecimal::focusOutEvent(QFocusEvent* e) {
    txt::focusOutEvent(e);
    // The flag covers the time the notice is open: a focus change during it must not raise a
    // second notice for the same text.
    if (!deja_el_control(e) || avisando_) return;
    if (!leido()) {
        // Nothing typed is replaced by a number the user did not write.
        avisando_ = true;
        decir(QString::fromUtf8("El valor %1 no es un número válido").arg(text().trimmed()));
        avisando_ = false;
        return;
    }
    // In a grouped box "1234.5" turns into "1,234.50" and an empty box into zero with its
    // decimals. An ungrouped box without a comma keeps the text as typed, so "5" is not padded.
    if (miles_ || text().contains(',')) poner_valor(valor());
}

// ---------------------------------------------------------------- txthora

txthora::txthora(QWidget* padre) : txt(padre) {
    poner_mayusculas(false);
    // The mask admits only digits around a fixed colon, with a space for a position not filled.
    // This takes over from the upper-case validator removed above.
    setInputMask(QStringLiteral("00:00; "));
    setMaxLength(5);
    setText(QStringLiteral("00:00"));
}

void txthora::focusInEvent(QFocusEvent* e) {
    txt::focusInEvent(e);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void txthora::focusOutEvent(QFocusEvent* e) {
    txt::focusOutEvent(e);
    if (deja_el_control(e)) validar();
}

bool txthora::validar() {
    // The warning and the setFocus() below can move the focus and bring control back here. The
    // nested call reports success at once, so the warning is not shown twice.
    if (validando_) return true;
    // displayText() keeps the blanks of the mask, while text() drops them. Only with the blanks
    // are the hours sure to be at positions 0 and 1 and the minutes at 3 and 4.
    const QString s = displayText().leftJustified(5, ' ');
    // A blank position is no digit; an all-blank part reads as 0.
    auto numero = [](const QString& parte) {
        QString digitos;
        for (const QChar c : parte)
            if (c.isDigit()) digitos += c;
        return digitos.isEmpty() ? 0 : digitos.toInt();
    };
    const int horas = numero(s.mid(0, 2)), minutos = numero(s.mid(3, 2));
    // Only the upper limits need a test, since the parts are built from digits and cannot be
    // negative.
    if (horas > 23 || minutos > 59) {
        validando_ = true;
        mensajes::actual().aviso_titulado(QStringLiteral("Hora fuera de rango (00:00 - 23:59)."), QStringLiteral("Error"),
                                          mensajes::Mensajero::Icono::Advertencia);
        // The text is reset before the focus returns, so the box holds a valid time when the user
        // is back in it. The guard stays up until both steps are done.
        setText(QStringLiteral("00:00"));
        setFocus(Qt::OtherFocusReason);
        validando_ = false;
        return false;
    }
    // Partly filled times are normalised: "7 :5 " becomes "07:05", and a box with no digits
    // becomes "00:00".
    setText(QString::number(horas).rightJustified(2, '0') + ':' + QString::number(minutos).rightJustified(2, '0'));
    return true;
}

Valor txthora::valor_campo() const {
    if (!minutos_) return txt::valor_campo();
    // A box without digits gives an empty value instead of 0 minutes, so "no duration" and "00:00"
    // stay distinct.
    if (campo_vacio()) return QString();
    // Blanks are turned into zeros first, so that the conversion receives a full time: " 1:30" is
    // passed as "01:30".
    return Proc_Sistema::Sistema::horas_a_numeros(displayText().replace(' ', '0'));
}

bool txthora::poner_campo(const Valor& v) {
    if (!minutos_) return txt::poner_campo(v);
    setText(Proc_Sistema::Sistema::numeros_a_hora(v.numero()));
    return true;
}

bool txthora::campo_vacio() const {
    if (!minutos_) return txt::campo_vacio();
    // The mask's colon stays in text() even when nothing is filled in, so a plain emptiness test
    // would not work. Digits are looked for instead, and "00:00" counts as a value.
    for (const QChar c : text())
        if (c.isDigit()) return false;
    return true;
}

// ---------------------------------------------------------------- edt

edt::edt(QWidget* padre) : QPlainTextEdit(padre) {
    // Tab moves to the next control instead of entering a tab character in the text.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &edt::recortar);
}

void edt::poner_maximo(int caracteres) {
    // Zero or a negative limit means the full kMaximo, and a larger one is brought down to it. The
    // text already in the box is cut to the new limit straight away.
    maximo_ = caracteres > 0 ? std::min(caracteres, int(kMaximo)) : int(kMaximo);
    recortar();
}

void edt::recortar() {
    // setPlainText() below emits textChanged, which is connected to this method, so the nested
    // call has to be ignored.
    if (recortando_) return;
    const QString t = toPlainText();
    if (t.size() <= maximo_) return;
    recortando_ = true;
    // setPlainText() sends the cursor back to the start, so its position is saved, held within the
    // shortened text and restored. The cut is made at the end: typing in the middle of a full box
    // pushes out its last characters.
    const int posicion = std::min(textCursor().position(), maximo_);
    setPlainText(t.left(maximo_));
    QTextCursor c = textCursor();
    c.setPosition(posicion);
    setTextCursor(c);
    recortando_ = false;
}

void edt::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    if (!deja_el_control(e)) return;
    const QString t = toPlainText();
    const QString limpio = t.trimmed().toUpper();
    // Written only when something differs, because setPlainText() emits textChanged and discards
    // the undo history. Upper-casing can lengthen a text ("ß" becomes "SS"), and the signal lets
    // recortar() cut it to the limit again.
    if (limpio != t) setPlainText(limpio);
}

// ---------------------------------------------------------------- lst

lst::lst(QWidget* padre) : QListWidget(padre) { setSelectionMode(QAbstractItemView::SingleSelection); }

void lst::agregar(const QString& texto, const QString& codigo) {
    auto* i = new QListWidgetItem(texto, this);
    i->setData(kRolClave, codigo);
}

// The view moves the current item before it selects it, so a handler of
// currentRowChanged would read no value after a click: the item under the
// mouse is selected first, and the view then finds it chosen already.
void lst::elegir_bajo_el_raton(QMouseEvent* e) {
    // With Ctrl held, Qt itself toggles the item, which is how a chosen one can be released.
    // Choosing it here first would interfere with that.
    if (selectionMode() != QAbstractItemView::SingleSelection || (e->modifiers() & Qt::ControlModifier)) return;
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid() || !(i.flags() & Qt::ItemIsEnabled) || i == currentIndex()) return;
    // This call selects the item before it announces the new current one, so a handler of
    // currentRowChanged already gets the new code from valor().
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void lst::mousePressEvent(QMouseEvent* e) {
    // Has to run before the base handler, which would otherwise move the current item first.
    // Dragging with the left button down follows the same order in mouseMoveEvent().
    if (e->button() == Qt::LeftButton) elegir_bajo_el_raton(e);
    QListWidget::mousePressEvent(e);
}

void lst::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) elegir_bajo_el_raton(e);
    QListWidget::mouseMoveEvent(e);
}

QString lst::valor() const {
    const QListWidgetItem* i = currentItem();
    // An item can be current without being selected, for example after Ctrl+click releases it.
    // That counts as no choice.
    return i && i->isSelected() ? i->data(kRolClave).toString() : QString();
}

bool lst::poner_valor(const QString& codigo) {
    for (int n = 0; n < count(); ++n) {
        // Blanks around either code are ignored, so padded codes match. If several items hold the
        // same code, the first is chosen.
        if (item(n)->data(kRolClave).toString().trimmed() == codigo.trimmed()) {
            setCurrentRow(n);
            return true;
        }
    }
    // An unknown code clears the choice instead of leaving the previous one, which could pass for
    // the value just set.
    setCurrentRow(-1);
    return false;
}

QString lst::texto_elegido() const {
    const QListWidgetItem* i = currentItem();
    return i && i->isSelected() ? i->text() : QString();
}

// ---------------------------------------------------------------- cmb

cmb::cmb(QWidget* padre) : QComboBox(padre) { setEditable(false); }

// The code is stored under the default user role, the one currentData() and itemData() read. Qt
// makes the first item added to an empty drop-down the current one, so a filled list has a value
// until poner_valor() changes it.
void cmb::agregar(const QString& texto, const QString& codigo) { addItem(texto, codigo); }

void cmb::llenar(const QString& pares) {
    const QStringList partes = pares.split(',');
    // Texts and codes cannot contain a comma themselves, since the split is made at each one.
    for (int i = 0; i + 1 < partes.size(); i += 2) agregar(partes[i].trimmed(), partes[i + 1].trimmed());
    // A last text without a partner is added with an empty code: "A,1,B" gives A with code 1 and B
    // with none. A trailing comma leaves only an empty part, which is skipped.
    if (partes.size() % 2 == 1 && !partes.last().trimmed().isEmpty()) agregar(partes.last().trimmed(), QString());
}

void cmb::llenar(const Cursor& filas, const char* texto, const char* clave) {
    for (int i = 0; i < filas.filas(); ++i) agregar(filas.texto(i, texto).trimmed(), filas.texto(i, clave).trimmed());
}

QString cmb::valor() const { return currentIndex() < 0 ? QString() : currentData().toString(); }

bool cmb::poner_valor(const QString& codigo) {
    for (int n = 0; n < count(); ++n) {
        if (itemData(n).toString().trimmed() == codigo.trimmed()) {
            setCurrentIndex(n);
            return true;
        }
    }
    // With index -1 the box shows no item and valor() returns an empty code.
    setCurrentIndex(-1);
    return false;
}

// ---------------------------------------------------------------- grd

grd::grd(QWidget* padre) : QTableView(padre), modelo_(new modelo_cursor(this)) {
    setModel(modelo_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);

    QHeaderView* filas = verticalHeader();
    filas->hide();
    // The style's own minimum may be taller than a row here, so the minimum is set as well as the
    // default height.
    filas->setMinimumSectionSize(kAltoFila);
    filas->setDefaultSectionSize(kAltoFila);
    filas->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* cabecera = horizontalHeader();
    cabecera->setFixedHeight(kAltoEncabezado);
    cabecera->setSectionResizeMode(QHeaderView::Fixed);
    cabecera->setSectionsMovable(false);
    cabecera->setSectionsClickable(false);
    cabecera->setHighlightSections(false);
    cabecera->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    cabecera->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(%1,%2,%3); color: white; "
                                           "border: 0px; border-right: 1px solid white; padding: 1px; }")
                                .arg(kAzulRojo)
                                .arg(kAzulVerde)
                                .arg(kAzulAzul));
    // A grid not bound yet has no columns: no empty band of header over it.
    // Only a header hidden here is shown again.
    auto mostrar_cabecera = [this, cabecera] {
        // A host may give the view another model with setModel(). The header then no longer
        // depends on modelo_, so it is left as it is.
        if (model() != modelo_) return;
        const bool sin_columnas = modelo_->columnCount() == 0;
        // isHidden() tells whether the header was hidden explicitly. isVisible() would also be
        // false while the grid itself is not on screen yet. The property remembers that the hiding
        // was done here, so a header the host hid stays hidden.
        if (sin_columnas && !cabecera->isHidden()) {
            cabecera->hide();
            cabecera->setProperty("oculta_sin_columnas", true);
        } else if (!sin_columnas && cabecera->property("oculta_sin_columnas").toBool()) {
            cabecera->show();
            cabecera->setProperty("oculta_sin_columnas", false);
        }
    };
    connect(modelo_, &QAbstractItemModel::modelReset, this, mostrar_cabecera);
    // Run once by hand, since the model was created before the connection and the starting state
    // has to be applied too.
    mostrar_cabecera();
}

void grd::enlazar(Cursor cursor, const QStringList& columnas) { modelo_->enlazar(std::move(cursor), columnas); }
void grd::enlazar(almacen_textos filas, const QStringList& columnas) { modelo_->enlazar(std::move(filas), columnas); }
const Cursor& grd::cursor() const { return modelo_->cursor(); }
Cursor& grd::cursor() { return modelo_->cursor(); }
void grd::refrescar() { modelo_->refrescar(); }
void grd::encabezado(int columna, const QString& texto) { modelo_->encabezado(columna, texto); }
void grd::ancho(int columna, int pixeles) { setColumnWidth(columna, pixeles); }

int grd::fila_actual() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

// ---------------------------------------------------------------- btn

btn::btn(QWidget* padre, const QString& texto) : QPushButton(texto, padre) {
    // In a dialog an auto-default button can be pressed by Enter while the focus is in another
    // control. Switched off, Enter there does not trigger this button.
    setAutoDefault(false);
}

void btn::paintEvent(QPaintEvent*) {
    // The bevel and picture as the style draws them, then the caption wrapped
    // inside the button.
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QString caption = o.text;
    // The caption is taken out so that the style draws only the bevel and the icon. Left in, it
    // would be painted twice, once on a single line.
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    if (caption.isEmpty()) return;
    // The caption is put back before asking for the contents area, so the style measures the
    // button with its real text.
    o.text = caption;
    const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &o, this).adjusted(2, 0, -2, 0);
    p.drawItemText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(), caption,
                   QPalette::ButtonText);
}

// ---------------------------------------------------------------- btnimg

btnimg::btnimg(QWidget* padre, const QString& imagen, const QString& ayuda) : btn(padre, QString()) {
    if (!imagen.isEmpty()) poner_imagen(imagen);
    if (!ayuda.isEmpty()) setToolTip(ayuda);
}

void btnimg::poner_imagen(const QString& archivo) { setIcon(QIcon(ventanas::buscar_archivo(archivo))); }

// ---------------------------------------------------------------- chk

chk::chk(QWidget* padre, const QString& texto) : QCheckBox(texto, padre) {}

// ---------------------------------------------------------------- spn

spn::spn(QWidget* padre) : QSpinBox(padre) { setRange(0, INT_MAX); }

// ---------------------------------------------------------------- opts

opts::opts(QWidget* padre, const QStringList& textos) : QWidget(padre), grupo_(new QButtonGroup(this)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(2);
    setAttribute(Qt::WA_TranslucentBackground);
    // Only the colour: a background rule makes the style drop the circle of
    // an unchosen option, and the buttons fill no background of their own.
    // A disabled option is drawn grey, as every disabled control is.
    setStyleSheet(QStringLiteral("QRadioButton { color: rgb(%1,%2,%3); } QRadioButton:disabled { color: rgb(128,128,128); }")
                      .arg(kAzulRojo)
                      .arg(kAzulVerde)
                      .arg(kAzulAzul));
    grupo_->setExclusive(true);
    // A change of option raises idToggled twice, for the one released and for the one chosen. Only
    // the second is passed on, so cambiado() comes once per change, and not at all when the choice
    // is cleared.
    connect(grupo_, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (marcado) emit cambiado(id);
    });
    for (const QString& t : textos) agregar(t);
    // The first option starts chosen. The cambiado() this raises happens inside the constructor,
    // before a host can connect to it.
    poner_valor(1);
}

void opts::agregar(const QString& texto) {
    auto* r = new QRadioButton(texto, this);
    r->setAutoFillBackground(false);
    r->adjustSize();
    layout()->addWidget(r);
    // Options are numbered from 1 in the order they are added, because the new button is not yet
    // in the group when cantidad() is read.
    grupo_->addButton(r, cantidad() + 1);
}

// checkedId() is -1 when no option is chosen, and is reported as 0.
int opts::valor() const { return std::max(0, grupo_->checkedId()); }

void opts::poner_valor(int n) {
    if (QAbstractButton* b = grupo_->button(n)) {
        b->setChecked(true);
        return;
    }
    // No option has the number 0, so 0 gets here and clears the choice. Another number without an
    // option changes nothing.
    if (n != 0) return;
    // No option chosen: an exclusive group does not let its last one go.
    QAbstractButton* elegida = grupo_->checkedButton();
    if (!elegida) return;
    // Exclusivity is lifted only for the release and restored at once, so that later clicks again
    // leave a single option chosen.
    grupo_->setExclusive(false);
    elegida->setChecked(false);
    grupo_->setExclusive(true);
}

int opts::cantidad() const { return int(grupo_->buttons().size()); }

QRadioButton* opts::opcion(int n) const { return qobject_cast<QRadioButton*>(grupo_->button(n)); }

// ---------------------------------------------------------------- cuadro, cnt

cuadro::cuadro(QWidget* padre) : QFrame(padre) {
    setFrameShape(QFrame::Box);
    setLineWidth(2);
}

cnt::cnt(QWidget* padre) : QFrame(padre) {
    setFrameShape(QFrame::Box);
    setLineWidth(2);
}

// ---------------------------------------------------------------- crono

crono::crono(QObject* padre, int intervalo_ms) : QTimer(padre) {
    // Only the interval is set; the timer does not run until start() is called. Zero or a negative
    // value leaves QTimer's default.
    if (intervalo_ms > 0) setInterval(intervalo_ms);
}

// ---------------------------------------------------------------- imagen

imagen::imagen(QWidget* padre, const QString& archivo, bool estirar) : QLabel(padre) {
    setScaledContents(estirar);
    if (!archivo.isEmpty()) poner_imagen(archivo);
}

void imagen::poner_imagen(const QString& archivo) {
    // A blank name removes the picture being shown.
    if (archivo.trimmed().isEmpty()) {
        clear();
        return;
    }
    setPixmap(QPixmap(ventanas::buscar_archivo(archivo)));
}

// ---------------------------------------------------------------- imgtw

imgtw::imgtw(QObject* padre) : QObject(padre) {}

bool imgtw::agregar(int posicion, const QString& clave, const QString& archivo) {
    const QPixmap p(ventanas::buscar_archivo(archivo));
    // A picture that cannot be loaded returns before the list is touched, so an icon already held
    // under the key stays.
    if (p.isNull()) return false;
    return agregar(posicion, clave, p);
}

bool imgtw::agregar(int posicion, const QString& clave, const QPixmap& original) {
    if (original.isNull()) return false;
    // The proportions are kept, so a 32 x 16 picture becomes 16 x 8. The mask is made after
    // scaling because it must have the size of the final pixmap.
    QPixmap p = original.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.setMask(p.createMaskFromColor(Qt::white, Qt::MaskInColor));
    // A key is held once: adding it again replaces its icon. The old entry goes before the
    // position is worked out, so with A, B, C, adding A at 2 gives B, A, C, and adding it at 3
    // puts it last.
    for (int i = 0; i < imagenes_.size(); ++i) {
        if (imagenes_[i].first == clave) {
            imagenes_.remove(i);
            break;
        }
    }
    const int en = posicion >= 1 && posicion <= imagenes_.size() ? posicion - 1 : int(imagenes_.size());
    imagenes_.insert(en, qMakePair(clave, QIcon(p)));
    return true;
}

QIcon imgtw::icono(const QString& clave) const {
    for (const auto& i : imagenes_)
        if (i.first == clave) return i.second;
    return {};
}

QIcon imgtw::icono(int posicion) const {
    // Positions start at 1 and the vector at 0. One out of range gives an empty icon.
    return posicion >= 1 && posicion <= imagenes_.size() ? imagenes_[posicion - 1].second : QIcon();
}

bool imgtw::tiene(const QString& clave) const {
    for (const auto& i : imagenes_)
        if (i.first == clave) return true;
    return false;
}

// ---------------------------------------------------------------- treew

treew::treew(QWidget* padre) : QTreeWidget(padre) {
    setColumnCount(1);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n, int) { emit nodo_click(n); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n, int) { emit nodo_doble_click(n); });
    // itemChanged is raised for text, icon and data changes as well as ticks; cambio() sorts out
    // which of them become nodo_check.
    connect(this, &QTreeWidget::itemChanged, this, &treew::cambio);
}

QTreeWidgetItem* treew::agregar(const QString& padre, const QString& clave, const QString& texto,
                                const QString& etiqueta_nodo, const QString& imagen_nodo, const QColor& color,
                                bool expandido) {
    // The parent is searched for through the whole tree, so filling a large tree by keys costs
    // more with each node.
    QTreeWidgetItem* arriba = padre.isEmpty() ? nullptr : nodo(padre);
    // The node is already in the tree while its text, data and check state are set, and those
    // steps raise itemChanged. The flag keeps cambio() from taking them for ticks by the user.
    marcando_ = true;
    auto* n = arriba ? new QTreeWidgetItem(arriba) : new QTreeWidgetItem(this);
    n->setText(0, texto);
    n->setData(0, kRolClave, clave);
    n->setData(0, kRolEtiqueta, etiqueta_nodo);
    if (!imagen_nodo.isEmpty() && imagenes_ && imagenes_->tiene(imagen_nodo)) n->setIcon(0, imagenes_->icono(imagen_nodo));
    if (color.isValid()) n->setForeground(0, color);
    if (casillas_) {
        n->setFlags(n->flags() | Qt::ItemIsUserCheckable);
        n->setCheckState(0, Qt::Unchecked);
        // The recorded state must match the one shown, or the next unrelated change to the node
        // would look like a tick.
        n->setData(0, kRolMarca, int(Qt::Unchecked));
    }
    marcando_ = false;
    n->setExpanded(expandido);
    return n;
}

QTreeWidgetItem* treew::nodo(const QString& clave_nodo) const {
    // The walk goes parent before children, and the first node with the key wins; agregar() does
    // not refuse duplicates. The iterator requires a non-const tree, hence the cast, but nothing
    // is modified.
    for (QTreeWidgetItemIterator it(const_cast<treew*>(this)); *it; ++it)
        if ((*it)->data(0, kRolClave).toString() == clave_nodo) return *it;
    return nullptr;
}

QString treew::clave(const QTreeWidgetItem* n) { return n ? n->data(0, kRolClave).toString() : QString(); }
QString treew::etiqueta(const QTreeWidgetItem* n) { return n ? n->data(0, kRolEtiqueta).toString() : QString(); }

void treew::limpiar() { clear(); }

void treew::poner_casillas(bool si) {
    casillas_ = si;
    // Turning the boxes on unticks the nodes already there, and the flag keeps this from raising a
    // nodo_check for them.
    marcando_ = true;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem* n = *it;
        if (si) {
            n->setFlags(n->flags() | Qt::ItemIsUserCheckable);
            n->setCheckState(0, Qt::Unchecked);
            n->setData(0, kRolMarca, int(Qt::Unchecked));
        } else {
            n->setFlags(n->flags() & ~Qt::ItemIsUserCheckable);
            // Removing the flag only stops the user from ticking. The box is drawn as long as the
            // node has check-state data, so that is emptied too.
            n->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
    marcando_ = false;
}

void treew::marcar(QTreeWidgetItem* n, bool si) {
    if (!n) return;
    marcando_ = true;
    n->setCheckState(0, si ? Qt::Checked : Qt::Unchecked);
    // The new state is recorded as well as shown, so cambio() later compares with what the program
    // set.
    n->setData(0, kRolMarca, int(n->checkState(0)));
    marcando_ = false;
}

void treew::cambio(QTreeWidgetItem* n, int columna) {
    if (marcando_ || columna != 0 || !casillas_) return;
    const int ahora = int(n->checkState(0));
    // A ticked node whose text changes still has its recorded state, so nothing is emitted. Only a
    // state that differs from the record goes on.
    if (ahora == n->data(0, kRolMarca).toInt()) return;
    // Recording the state raises itemChanged again, hence the flag. It is lowered before the
    // signal goes out with the record already up to date, so a handler may call marcar() without
    // setting off another nodo_check.
    marcando_ = true;
    n->setData(0, kRolMarca, ahora);
    marcando_ = false;
    emit nodo_check(n, ahora == Qt::Checked);
}

int localizar(grd* grilla, txt* caja, const QString& columna, const QString& texto, Localizar o) {
    const QString buscado = texto.trimmed();
    // In this mode clearing the search box is no miss: the box goes white and the grid keeps its
    // row, although -1 is returned.
    if (buscado.isEmpty() && o.al_vaciar == Localizar::Vacio::Queda) {
        caja->marcar_busqueda(true);
        return -1;
    }
    const Cursor& filas = grilla->cursor();
    const int c = filas.indice(columna);
    const Qt::CaseSensitivity caso = o.caso == Localizar::Caso::Ignora ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int fila = -1;
    // The search reads the result set, not the view, so it also finds rows the grid has not loaded
    // yet. A column that is not found (negative index) matches nothing. The cell text is not
    // trimmed, so one with leading blanks does not match.
    for (int i = 0; c >= 0 && i < filas.filas() && fila < 0; ++i)
        if (filas.valor(i, c).t().startsWith(buscado, caso)) fila = i;
    // Marked before the fallback below, so a miss that selects the first row still leaves the box
    // red.
    caja->marcar_busqueda(buscado.isEmpty() || fila >= 0);
    if (fila < 0 && o.al_fallar == Localizar::Fallo::Primera && filas.filas() > 0) fila = 0;
    if (fila < 0) return -1;
    // Rows reach the grid a block at a time: the row must have arrived.
    while (grilla->model()->rowCount() <= fila && grilla->model()->canFetchMore({})) grilla->model()->fetchMore({});
    // Selecting works only on rows the model already has, which is why the loop above fetches
    // until rowCount() passes `fila` or nothing more can be fetched.
    grilla->selectRow(fila);
    grilla->scrollTo(grilla->model()->index(fila, 0));
    return fila;
}

void decir(const QString& texto) {
    // The notice goes through the system object when there is one, and otherwise straight to the
    // current messenger, so controls can use this even when oSistema is not set.
    if (app().oSistema)
        app().oSistema->mensaje(texto, QStringLiteral("M"));
    else
        mensajes::actual().mensaje(texto, QStringLiteral("M"), QString());
}

QString numero_con_mascara(const Decimal& numero, int decimales) {
    // Rounding comes first, then the scale fills in missing places, then the groups are added:
    // 1234.5 with two places gives "1,234.50".
    return numero.redondeado(decimales).con_escala(decimales).con_miles();
}

}  // namespace controles_base
