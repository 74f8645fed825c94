/*
 * Applies entry and exit rules to a control by listening to the application's focus changes and
 * sending the focus back when a rule refuses. Each ruled control has one helper object holding its
 * rules, created by the first call and shared by later ones. A new entry or exit condition
 * replaces the earlier one, while leaving steps add up and run in order.
 */
#include "ui/base/foco.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace controles_base {

namespace {

// One per ruled control, a child of it, so that it dies with it.
class regla_foco : public QObject {
public:
    explicit regla_foco(QWidget* control) : QObject(control), control_(control) {
        connect(qApp, &QApplication::focusChanged, this, &regla_foco::cambio);
    }
    static regla_foco* de(QWidget* control) {
        // The class has no Q_OBJECT, so dynamic_cast is what tells it from the control's other
        // children.
        for (QObject* h : control->children())
            if (auto* r = dynamic_cast<regla_foco*>(h)) return r;
        return new regla_foco(control);
    }

    std::function<bool()> entrar, salir;
    std::vector<std::function<void()>> pasos;

private:
    bool misma_ventana(QWidget* w) const { return w && w->window() == control_->window(); }

    void cambio(QWidget* antes, QWidget* ahora) {
        if (ahora == control_ && misma_ventana(antes) && entrar && !entrar()) {
            QPointer<QWidget> volver = antes;
            QPointer<QWidget> c = control_;
            // The focus is moved back from the event loop, once the current change is over; by
            // then either widget may be gone, hence the QPointers.
            QTimer::singleShot(0, this, [volver, c] {
                if (volver && volver->isEnabled() && volver->isVisible())
                    volver->setFocus(Qt::OtherFocusReason);
                else if (c)
                    c->clearFocus();
            });
            return;
        }
        // A null `ahora`, as when the application loses the focus, is not an exit.
        if (antes != control_ || !misma_ventana(ahora)) return;
        if (salir && !salir()) {
            QPointer<QWidget> c = control_;
            QTimer::singleShot(0, this, [c] {
                if (c) c->setFocus(Qt::OtherFocusReason);
            });
            return;
        }
        for (const auto& p : pasos) p();
    }

    QWidget* control_;
};

}  // namespace

void entrar_si(QWidget* control, std::function<bool()> puede) { regla_foco::de(control)->entrar = std::move(puede); }

void salir_si(QWidget* control, std::function<bool()> puede) { regla_foco::de(control)->salir = std::move(puede); }

void al_salir(QWidget* control, std::function<void()> paso) { regla_foco::de(control)->pasos.push_back(std::move(paso)); }

}  // namespace controles_base
