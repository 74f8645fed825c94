#pragma once
// The base controls every window builds on, with the entry rules that hold
// everywhere: upper-case single-line text, multi-line text of at most 240
// characters, a validated time-of-day box, lists and drop-down lists that show
// a text and hold a hidden code, and one uniform grid bound to a result set.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVector>
#include <optional>

#include "core/cursor.h"
#include "core/decimal.h"
#include "ui/base/enlazable.h"

class QButtonGroup;
class QRadioButton;

namespace controles_base {

class almacen_textos;
class modelo_cursor;

QColor azul_casa();

class etiqueta : public QLabel {
    Q_OBJECT
public:
    explicit etiqueta(QWidget* padre = nullptr, const QString& texto = QStringLiteral("Texto"));
};

// Single-line text: every letter typed becomes upper case, unless the host
// switches it off (passwords, file paths, texts kept as typed).
class txt : public QLineEdit, public enlazable {
    Q_OBJECT
public:
    explicit txt(QWidget* padre = nullptr);
    Valor valor_campo() const override { return text().trimmed(); }
    bool poner_campo(const Valor& v) override {
        setText(v.t());
        return true;
    }
    void limitar_campo(int maximo) override { setMaxLength(maximo); }
    void poner_mayusculas(bool si);
    bool mayusculas() const { return mayusculas_; }
    // A search box: white while its text matches, dark red when nothing does.
    void marcar_busqueda(bool encontrado);

private:
    bool mayusculas_ = false;
};

// The background of a search box whose text matches nothing.
inline constexpr int kSinCoincidenciaRojo = 178, kSinCoincidenciaVerde = 10, kSinCoincidenciaAzul = 10;

// An exact decimal: at most `enteros` digits before the point and
// `decimales` after it, so that nothing typed is rounded when it is stored.
// Shown with its places ("0.000"); an empty box reads as 0.
// With `miles` the integer part is shown in groups of three ("999,999,999.99"),
// may be typed so, and is grouped again when the box is left. A comma that
// cannot group thousands ("12,5") is the decimal mark; a text that is no
// number is refused with a message when the box is left, and kept.
class txtdecimal : public txt {
    Q_OBJECT
public:
    explicit txtdecimal(QWidget* padre = nullptr, int enteros = 9, int decimales = 2, bool miles = false);
    int enteros() const { return enteros_; }
    int decimales() const { return decimales_; }
    // The number of the text; 0 for a text that is no number.
    Decimal valor() const;
    // The number of the text; nothing for a text that is no number.
    std::optional<Decimal> leido() const;
    // A value with more places than the box takes is shown whole, never rounded.
    void poner_valor(const Decimal& d);
    Valor valor_campo() const override { return valor(); }
    bool poner_campo(const Valor& v) override {
        poner_valor(v.numero());
        return true;
    }
    bool campo_vacio() const override { return text().trimmed().isEmpty(); }
    // The places of the box are its limit.
    void limitar_campo(int) override {}

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    int enteros_;
    int decimales_;
    bool miles_;
    bool avisando_ = false;
};

// Time of day "HH:MM", checked when the box is left: an hour above 23 or
// minutes above 59 are refused with a message, the box goes back to "00:00"
// and keeps the focus; otherwise the value is rewritten with two digits each.
class txthora : public txt {
    Q_OBJECT
public:
    explicit txthora(QWidget* padre = nullptr);
    // The leaving check; false when the time was out of range.
    bool validar();
    // The box edits a duration stored as whole minutes: "01:30" is 90, and a
    // stored 90 shows "01:30". A box with no digit is empty.
    void en_minutos() { minutos_ = true; }
    Valor valor_campo() const override;
    bool poner_campo(const Valor& v) override;
    bool campo_vacio() const override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool validando_ = false;
    bool minutos_ = false;
};

// Multi-line text of at most 240 characters, trimmed and upper-cased when it
// loses the focus.
class edt : public QPlainTextEdit, public enlazable {
    Q_OBJECT
public:
    static constexpr int kMaximo = 240;
    explicit edt(QWidget* padre = nullptr);
    QString valor() const { return toPlainText(); }
    void poner_valor(const QString& texto) { setPlainText(texto); }
    // A host may narrow the limit (a column of fewer characters), never widen it.
    void poner_maximo(int caracteres);
    int maximo() const { return maximo_; }
    Valor valor_campo() const override { return valor().trimmed(); }
    bool poner_campo(const Valor& v) override {
        poner_valor(v.t());
        return true;
    }
    void limitar_campo(int maximo) override { poner_maximo(maximo); }

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void recortar();
    bool recortando_ = false;
    int maximo_ = kMaximo;
};

// A list that shows a text and holds a hidden code: the value is the code.
class lst : public QListWidget, public enlazable {
    Q_OBJECT
public:
    explicit lst(QWidget* padre = nullptr);
    void agregar(const QString& texto, const QString& codigo);
    QString valor() const;                       // the code of the chosen item; empty when none
    bool poner_valor(const QString& codigo);     // false when no item holds the code
    QString texto_elegido() const;
    Valor valor_campo() const override { return valor().trimmed(); }
    bool poner_campo(const Valor& v) override { return poner_valor(v.t()); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void elegir_bajo_el_raton(QMouseEvent* e);
};

// A drop-down list without typing, with the same rule: it shows the text and
// its value is the hidden code.
class cmb : public QComboBox, public enlazable {
    Q_OBJECT
public:
    explicit cmb(QWidget* padre = nullptr);
    void agregar(const QString& texto, const QString& codigo);
    // A fixed list given as alternating text and code: "Menú,M,Sub Menú,S".
    void llenar(const QString& pares);
    // The rows of a result set, each item the column `texto` with the hidden
    // code of the column `clave`, both trimmed, after what the list holds.
    void llenar(const Cursor& filas, const char* texto, const char* clave);
    QString valor() const;
    bool poner_valor(const QString& codigo);
    Valor valor_campo() const override { return valor().trimmed(); }
    bool poner_campo(const Valor& v) override { return poner_valor(v.t()); }
};

// A grid bound to a result set: fixed header (37 px) and row (20 px) heights,
// house-blue headers with white text, whole-row selection, vertical scroll
// bar only.
class grd : public QTableView {
    Q_OBJECT
public:
    static constexpr int kAltoEncabezado = 37;
    static constexpr int kAltoFila = 20;
    explicit grd(QWidget* padre = nullptr);

    // Binds the grid to a result set, which it then owns; `columnas` chooses
    // and orders the columns shown (all of them when empty).
    void enlazar(Cursor cursor, const QStringList& columnas = {});
    // Binds the grid to a compact store of texts instead (see modelo_cursor).
    void enlazar(almacen_textos filas, const QStringList& columnas = {});
    const Cursor& cursor() const;
    Cursor& cursor();
    void refrescar();  // after the host changed rows of the bound result set
    void encabezado(int columna, const QString& texto);
    void ancho(int columna, int pixeles);
    int fila_actual() const;  // -1 when none
    modelo_cursor* modelo() const { return modelo_; }

private:
    modelo_cursor* modelo_;
};

// Push button whose caption wraps onto several lines.
class btn : public QPushButton {
    Q_OBJECT
public:
    explicit btn(QWidget* padre = nullptr, const QString& texto = QStringLiteral("Accion"));

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Picture button: a btn with an empty caption, a picture and a tooltip.
class btnimg : public btn {
    Q_OBJECT
public:
    explicit btnimg(QWidget* padre = nullptr, const QString& imagen = {}, const QString& ayuda = {});
    void poner_imagen(const QString& archivo);
};

class chk : public QCheckBox, public enlazable {
    Q_OBJECT
public:
    explicit chk(QWidget* padre = nullptr, const QString& texto = QStringLiteral("Chk"));
    int valor() const { return isChecked() ? 1 : 0; }
    void poner_valor(int v) { setChecked(v != 0); }
    // The box is stored as a text, "S" ticked and "N" unticked, instead of 1/0.
    void guardar_si_no() { si_no_ = true; }
    Valor valor_campo() const override {
        if (si_no_) return QString::fromLatin1(isChecked() ? "S" : "N");
        return valor();
    }
    bool poner_campo(const Valor& v) override {
        if (si_no_)
            setChecked(v.t().trimmed() == QLatin1String("S"));
        else
            poner_valor(int(v.entero()));
        return true;
    }
    // Unticked is a value.
    bool campo_vacio() const override { return false; }

private:
    bool si_no_ = false;
};

// Numeric spinner: 0 to 2147483647 unless the host narrows it.
class spn : public QSpinBox, public enlazable {
    Q_OBJECT
public:
    explicit spn(QWidget* padre = nullptr);
    Valor valor_campo() const override { return value(); }
    bool poner_campo(const Valor& v) override {
        setValue(int(v.entero()));
        return true;
    }
    bool campo_vacio() const override { return false; }
};

// Option group: the value is the number of the chosen option, from 1. The
// option texts are drawn in the house blue on a transparent background.
class opts : public QWidget, public enlazable {
    Q_OBJECT
public:
    explicit opts(QWidget* padre = nullptr, const QStringList& textos = {QString()});
    void agregar(const QString& texto);
    int valor() const;
    void poner_valor(int n);  // 0: no option chosen
    // The field holds the option's number less `desde` (a state 0, 1, 2 shown
    // as options 1, 2, 3 has `desde` 1); no option chosen is empty.
    int desde = 0;
    Valor valor_campo() const override { return valor() - desde; }
    bool poner_campo(const Valor& v) override {
        poner_valor(v.t().isEmpty() ? 0 : int(v.entero()) + desde);
        return true;
    }
    bool campo_vacio() const override { return valor() == 0; }
    int cantidad() const;
    QRadioButton* opcion(int n) const;  // from 1

signals:
    void cambiado(int valor);

private:
    QButtonGroup* grupo_;
};

// A framed shape with a two-pixel border.
class cuadro : public QFrame {
    Q_OBJECT
public:
    explicit cuadro(QWidget* padre = nullptr);
};

// Container with a two-pixel border: the base of picker panels and of the
// main-screen panels.
class cnt : public QFrame {
    Q_OBJECT
public:
    explicit cnt(QWidget* padre = nullptr);
};

class crono : public QTimer {
    Q_OBJECT
public:
    explicit crono(QObject* padre = nullptr, int intervalo_ms = 0);
};

class imagen : public QLabel {
    Q_OBJECT
public:
    explicit imagen(QWidget* padre = nullptr, const QString& archivo = {}, bool estirar = false);
    void poner_imagen(const QString& archivo);
    void estirar(bool si) { setScaledContents(si); }
};

// Image list paired with a treew: 16 x 16 icons, white shown as transparent.
class imgtw : public QObject {
    Q_OBJECT
public:
    explicit imgtw(QObject* padre = nullptr);
    // Adds the picture of the file at a position (from 1; beyond the end
    // appends) under a key; false when the file cannot be read.
    bool agregar(int posicion, const QString& clave, const QString& archivo);
    bool agregar(int posicion, const QString& clave, const QPixmap& imagen);
    QIcon icono(const QString& clave) const;
    QIcon icono(int posicion) const;  // from 1
    bool tiene(const QString& clave) const;
    int cantidad() const { return int(imagenes_.size()); }
    void limpiar() { imagenes_.clear(); }

private:
    QVector<QPair<QString, QIcon>> imagenes_;
};

// Tree of keyed nodes, with optional check boxes and node click, double-click
// and check events.
class treew : public QTreeWidget {
    Q_OBJECT
public:
    explicit treew(QWidget* padre = nullptr);

    // A node under the node keyed `padre` (at the top level when it is empty
    // or unknown); `imagen` is a key of the paired image list.
    QTreeWidgetItem* agregar(const QString& padre, const QString& clave, const QString& texto,
                             const QString& etiqueta = {}, const QString& imagen = {}, const QColor& color = {},
                             bool expandido = false);
    QTreeWidgetItem* nodo(const QString& clave) const;
    static QString clave(const QTreeWidgetItem* n);
    static QString etiqueta(const QTreeWidgetItem* n);
    void limpiar();

    void poner_imagenes(imgtw* lista) { imagenes_ = lista; }
    imgtw* imagenes() const { return imagenes_; }
    void poner_casillas(bool si);
    bool casillas() const { return casillas_; }
    // Ticks a node from code; raises no check event.
    void marcar(QTreeWidgetItem* n, bool si);
    static bool marcado(const QTreeWidgetItem* n) { return n && n->checkState(0) == Qt::Checked; }

signals:
    void nodo_click(QTreeWidgetItem* nodo);
    void nodo_doble_click(QTreeWidgetItem* nodo);
    void nodo_check(QTreeWidgetItem* nodo, bool marcado);

private:
    void cambio(QTreeWidgetItem* n, int columna);
    imgtw* imagenes_ = nullptr;
    bool casillas_ = false;
    bool marcando_ = false;
};

// The locator of a grid: the first row whose column begins with the text
// is chosen and shown, and the search box is marked (white when the text is
// empty or a row begins with it, dark red otherwise). The row; -1 when none.
struct Localizar {
    // Whether upper and lower case differ.
    enum class Caso { Distingue, Ignora } caso = Caso::Distingue;
    // A miss (or an empty text): the choice stays as it was, or the first row is chosen.
    enum class Fallo { Queda, Primera } al_fallar = Fallo::Queda;
    // An empty text: the first row is chosen, or nothing moves.
    enum class Vacio { Primera, Queda } al_vaciar = Vacio::Primera;
};
int localizar(grd* grilla, txt* caja, const QString& columna, const QString& texto, Localizar opciones = {});

// A notice through the user-message service (kind "M").
void decir(const QString& texto);

// A number as the display masks of amounts, volumes and counts show it
// ("99,999,999.99", "9,999.999", "999,999"): rounded half away from zero to
// `decimales` places, the digits before the point grouped by three with ","
// (a number wider than its mask shows whole).
QString numero_con_mascara(const Decimal& numero, int decimales);

}  // namespace controles_base
