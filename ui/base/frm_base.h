#pragma once
// The base window every window of the system derives from: the contract
// between a window and whoever opened it (the result handed back on closing,
// the record being edited, the editing mode, the table code of the edited
// table), the automatic audit entry and the menu rebuild of its closing step.
#include <QDialog>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

#include "core/entidades/aabasent.h"

namespace controles_base {

// Dates are shown day/month/four-digit year in every window.
inline constexpr const char* kFormatoFecha = "dd/MM/yyyy";

// The house blue of headers and option texts.
inline constexpr int kAzulRojo = 10, kAzulVerde = 49, kAzulAzul = 97;

class frm_base : public QDialog {
    Q_OBJECT
public:
    explicit frm_base(QWidget* padre = nullptr);

    // The window's result: false until the window sets it; a text (a key,
    // several values joined with "|", "X" for cancelled, a short code), the
    // logical true, a number or an object (a QVariantMap).
    QVariant retorno = QVariant(false);
    // The record the window edits.
    std::shared_ptr<Entidades::aabasent> oreg;
    // The editing mode: "N" new record, "E" existing one, or a mode of the window's own.
    QString accion;
    // The table code of the table the window writes; empty when it writes none.
    QString id_tabla;

    // The opening step, with the opener's arguments; false refuses the
    // opening: the window is not shown and the opener's result stays false.
    virtual bool iniciar(const QVariantList& argumentos);

    // The automatic audit entry of a data dialog that saved: "0001" for a new
    // record, "0002" for an edited one. Writes nothing, and says nothing,
    // when any of its conditions fails.
    void bitacora();
    // Rebuilds the menu bar of the current module when the run holds a menu engine.
    static void reconstruir_menu();
    // How the menu bar is rebuilt: the main screen's menu engine sets it when
    // it is made, so that the windows need nothing of that screen.
    static void poner_reconstruccion_menu(std::function<void()> reconstruir);

    // Ends the window from its own buttons; the closing step runs.
    void cerrar();

signals:
    // The result, handed to the opener once the closing step has run.
    void cerrado(const QVariant& retorno);

protected:
    // The closing step: suspends the main window's repainting, rebuilds the
    // menu bar after a modal window of a production run, writes the audit
    // entry, resumes the repainting. A window may replace it with its own.
    virtual void cierre();

    void done(int resultado) override;
    void showEvent(QShowEvent* e) override;
    // Escape does not close a window; only its buttons and its close box do.
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool cerrada_ = false;
    bool medida_ = false;
};

}  // namespace controles_base
