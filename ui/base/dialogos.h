#pragma once
// The five small modal windows the whole system shares: the message box, the
// two-option choice, the confirmation of a user attribute, the print options
// and the about window.
#include <initializer_list>
#include <vector>

#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

// The caption of the message box and of the option choice.
inline const char* kTituloMensaje = "TALMERO 3.0 - Ulmar Soluciones  ";

// What the message box and the option choice share: movable, always in front,
// no close box, the caption, the drop picture at the left of the word-wrapping
// text, and a centred row of buttons, each of which closes the window with its
// answer (a button given no caption takes the opener's later and may grow).
// Returns the text label; the buttons are in `creados`, in order.
struct boton_aviso {
    const char* texto;
    const char* nombre;
    QVariant respuesta;
};
QLabel* preparar_aviso(controles_base::frm_base* ventana, const QString& dibujo, const char* nombre_texto,
                       std::initializer_list<boton_aviso> botones, QSize tamano,
                       std::vector<controles_base::btn*>& creados);

// The text of a message box or option choice as shown: a carriage return,
// alone or before a line feed, breaks the line as a line feed does.
QString texto_de_aviso(const QString& texto);

// Message box of the user-message service. Arguments: text, type ("M"
// information, "P" yes/no, "S" a single yes; any other type shows all three
// buttons). Result "A", "S" or "N". Closes only through its buttons.
class frm_mensaje : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_mensaje();
    bool iniciar(const QVariantList& argumentos) override;
    void reject() override {}

protected:
    void cierre() override;

private:
    controles_base::imagen* imagen_;
    QLabel* texto_;
    controles_base::btn* aceptar_;
    controles_base::btn* si_;
    controles_base::btn* no_;
};

// Two-option choice. Arguments: question, caption of the first choice,
// caption of the second. Result 1 or 2. Closes only through its buttons.
class frm_opciones : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_opciones();
    bool iniciar(const QVariantList& argumentos) override;
    void reject() override {}

protected:
    void cierre() override;

private:
    QLabel* texto_;
    controles_base::btn* opcion1_;
    controles_base::btn* opcion2_;
};

// Confirmation of a user attribute with the current user's password.
// Argument: the attribute id. Result "S" confirmed, "X" otherwise; three wrong
// passwords close it and leave an audit entry "007".
class frm_confirma_atributo : public controles_base::frm_base {
    Q_OBJECT
public:
    static constexpr int kIntentos = 3;
    frm_confirma_atributo();
    bool iniciar(const QVariantList& argumentos) override;

private:
    void confirmar();
    controles_base::txt* usuario_;
    controles_base::txt* clave_;
    controles_base::edt* descripcion_;
    controles_base::btn* confirmar_;
    QString id_atributo_;
    int fallidos_ = 0;
};

// Print options. Result: a QVariantMap with "Valido" (false when closed
// without printing) and, after "Imprimir", "Impresora", "Vista_Previa" (0 or
// 1) and "Copias" (1 to 999).
class frmimprimir : public controles_base::frm_base {
    Q_OBJECT
public:
    frmimprimir();
    bool iniciar(const QVariantList& argumentos) override;

private:
    void imprimir();
    controles_base::cmb* impresoras_;
    controles_base::spn* copias_;
    controles_base::chk* vista_previa_;
    controles_base::btn* imprimir_;
};

// The about window: a fixed picture and the utility's name (parameter PRG01).
class frm_acercade : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_acercade();
    bool iniciar(const QVariantList& argumentos) override;

private:
    QLabel* nombre_;
};
