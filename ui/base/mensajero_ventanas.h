#pragma once
// The user-message interface of the core, answered with the real windows:
// the message box frm_mensaje, plain boxes with an empty title, the
// attribute confirmation frm_confirma_atributo, and the one-line notice of
// long jobs.
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "core/mensajes.h"


namespace controles_base {

class MensajeroVentanas : public mensajes::Mensajero {
public:
    QString mensaje(const QString& texto, const QString& tipo, const QString& titulo) override;
    void aviso_simple(const QString& texto) override;
    bool pregunta_simple(const QString& texto) override;
    void aviso_titulado(const QString& texto, const QString& titulo, Icono icono) override;
    QString confirmar_atributo(const QString& id_atributo) override;
    void aviso_progreso(const QString& texto) override;
    void aviso_pasajero(const QString& texto, int milisegundos) override;

    // The notice window (object name "aviso_estado"); nullptr before the first notice.
    QLabel* aviso() const { return aviso_; }

private:
    void mostrar_aviso(const QString& texto);
    QPointer<QLabel> aviso_;
    QPointer<QTimer> reloj_;
};

// The messenger that instalar_mensajero installed.
MensajeroVentanas& mensajero();

// Installs the window-backed messenger, and the report runner's print and
// desktop services, for the rest of the run: the first step of every
// program with windows.
void instalar_mensajero();

}  // namespace controles_base
