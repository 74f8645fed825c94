/*
 * Answers the core's messages with windows. Questions and warnings block until the user closes
 * them, while the notice does not: mostrar_aviso keeps one label and one timer and reuses them for
 * each text. aviso_progreso leaves the notice up until an empty text comes, and aviso_pasajero
 * adds a timed hide. instalar_mensajero registers the single messenger and the print services
 * together.
 */
#include "ui/base/mensajero_ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "ui/base/impresion_ventanas.h"
#include "ui/base/ventanas.h"

namespace controles_base {
QString MensajeroVentanas::mensaje(const QString& texto, const QString& tipo, const QString&) {
    // The title is not used. An answer that is not text, such as none at all, comes back as an
    // empty string.
    const QVariant r = ventanas::abrir(QStringLiteral("frm_mensaje"), {texto, tipo});
    return r.typeId() == QMetaType::QString ? r.toString() : QString();
}

void MensajeroVentanas::aviso_simple(const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QString(), texto, QMessageBox::Ok, ventanas::padre_actual());
    caja.exec();
}

void MensajeroVentanas::aviso_titulado(const QString& texto, const QString& titulo, Icono icono) {
    const QMessageBox::Icon i = icono == Icono::Error         ? QMessageBox::Critical
                                : icono == Icono::Advertencia ? QMessageBox::Warning
                                                              : QMessageBox::NoIcon;
    QMessageBox caja(i, titulo, texto, QMessageBox::Ok, ventanas::padre_actual());
    caja.exec();
}

bool MensajeroVentanas::pregunta_simple(const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QString(), texto, QMessageBox::Yes | QMessageBox::No, ventanas::padre_actual());
    // Escape counts as No, the box's only button with a negative role.
    return caja.exec() == QMessageBox::Yes;
}

QString MensajeroVentanas::confirmar_atributo(const QString& id_atributo) {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_confirma_atributo"), {id_atributo});
    // Only the exact text S confirms; a lower-case s or no answer gives X.
    return r.typeId() == QMetaType::QString && r.toString() == "S" ? QStringLiteral("S") : QStringLiteral("X");
}

// The notice is a frameless strip at the foot of the window in front; it
// never takes the focus and the job goes on while it shows.
void MensajeroVentanas::mostrar_aviso(const QString& texto) {
    // Stops a hide still pending from aviso_pasajero, which would otherwise take down the text
    // shown next.
    if (reloj_) reloj_->stop();
    if (texto.isEmpty()) {
        if (aviso_) aviso_->hide();
        return;
    }
    // Built at the first notice, and again if the label has been destroyed, since the QPointer is
    // then null.
    if (!aviso_) {
        aviso_ = new QLabel();
        aviso_->setObjectName(QStringLiteral("aviso_estado"));
        aviso_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint);
        aviso_->setAttribute(Qt::WA_ShowWithoutActivating);
        aviso_->setMargin(8);
        aviso_->setStyleSheet(QStringLiteral("QLabel { background: rgb(10,49,97); color: white; }"));
        // A child of the label, so both go together and a live label always has its timer.
        reloj_ = new QTimer(aviso_);
        reloj_->setSingleShot(true);
        QObject::connect(reloj_, &QTimer::timeout, aviso_, &QWidget::hide);
    }
    aviso_->setText(texto);
    aviso_->adjustSize();
    const QWidget* base = ventanas::padre_actual();
    // Without a window in front the strip is placed on the primary screen. For a 1000x800 frame at
    // 0,0 and a 200x30 strip, x is 499 - 100 = 399 and y is 799 - 30 - 24 = 745.
    const QRect marco = base ? base->frameGeometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect());
    aviso_->move(marco.center().x() - aviso_->width() / 2, marco.bottom() - aviso_->height() - 24);
    // Asked before show(), which would make it visible. User input is left out of the event pass
    // below, so a click cannot start other work in the middle of the job.
    const bool nuevo = !aviso_->isVisible();
    aviso_->show();
    aviso_->raise();
    // A job on this thread holds the event loop: paint now. A window just
    // shown needs the loop once to appear; later texts paint at once.
    if (nuevo) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    aviso_->repaint();
}

void MensajeroVentanas::aviso_progreso(const QString& texto) { mostrar_aviso(texto); }

void MensajeroVentanas::aviso_pasajero(const QString& texto, int milisegundos) {
    mostrar_aviso(texto);
    // An empty text has just hidden the notice and needs no timer. A negative time counts as 0,
    // which hides it at the next pass of the event loop.
    if (aviso_ && !texto.isEmpty()) reloj_->start(qMax(0, milisegundos));
}

MensajeroVentanas& mensajero() {
    static MensajeroVentanas m;
    return m;
}

void instalar_mensajero() {
    mensajes::instalar(&mensajero());
    instalar_impresion();
}

}  // namespace controles_base
