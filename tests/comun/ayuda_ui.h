#pragma once
// Helpers of the window tests: a modal window is driven from a timer that
// finds it once it shows, so that no test waits on a window.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "core/datos_base.h"
#include "core/entidades/aabasent.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "ui/base/mensajero_ventanas.h"

namespace prueba_ui {

// The window-backed messenger for the life of a scope: the boxes a test
// looks at are the real ones.
class MensajeroDeVentanas {
public:
    MensajeroDeVentanas() { mensajes::instalar(&ventanas_); }
    ~MensajeroDeVentanas() { mensajes::instalar(nullptr); }

private:
    controles_base::MensajeroVentanas ventanas_;
};

// Runs `accion` on the modal window in front as soon as one shows, within the
// test that asked for it. A window still open five seconds later is closed,
// so that a fault fails the test instead of hanging it.
inline void cuando_abra(std::function<void(QWidget*)> accion, int intentos = 500,
                        const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info()) {
    QTimer::singleShot(10, qApp, [accion = std::move(accion), intentos, prueba]() mutable {
        if (::testing::UnitTest::GetInstance()->current_test_info() != prueba) return;
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            QPointer<QWidget> vigilada = w;
            accion(w);
            QTimer::singleShot(5000, qApp, [vigilada] {
                if (auto* d = qobject_cast<QDialog*>(vigilada.data()); d && d->isVisible()) d->done(0);
            });
            return;
        }
        if (intentos > 0) cuando_abra(std::move(accion), intentos - 1, prueba);
    });
}

// Records every dialog that shows while it lives, and closes it at once:
// for the cases in which no window may open.
class Vigia : public QObject {
public:
    Vigia() { qApp->installEventFilter(this); }
    ~Vigia() override { qApp->removeEventFilter(this); }
    std::vector<QString> mostradas;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            if (auto* d = qobject_cast<QDialog*>(o); d && d->isWindow()) {
                mostradas.push_back(d->metaObject()->className());
                QPointer<QDialog> p = d;
                QTimer::singleShot(0, qApp, [p] {
                    if (p) p->done(0);
                });
            }
        }
        return false;
    }
};

// The named control of a window. One that is not there (renamed, removed)
// fails the test with its name, instead of crashing it: the exception ends
// the test body, or, thrown where a window is being driven, the process.
struct ControlFaltante : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T = QWidget>
T* hijo(QWidget* w, const char* nombre) {
    T* control = w ? w->findChild<T*>(QString::fromLatin1(nombre)) : nullptr;
    if (!control) {
        const std::string texto = std::string("Falta el control ") + nombre + " en " +
                                  (w ? w->metaObject()->className() : "una ventana que no se abrió");
        ADD_FAILURE() << texto;
        std::fprintf(stderr, "%s\n", texto.c_str());
        throw ControlFaltante(texto);
    }
    return control;
}

// The controls of a shown window that a mouse click cannot reach, because
// another widget lies over their centre; each named by its object name (or
// its class). Empty when the operator can click every visible control.
inline QStringList tapados(QWidget* ventana) {
    ventana->show();
    QApplication::processEvents();
    QStringList r;
    for (QWidget* c : ventana->findChildren<QWidget*>()) {
        const bool de_entrada = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                                qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
                                qobject_cast<QAbstractItemView*>(c) || qobject_cast<QPlainTextEdit*>(c);
        if (!de_entrada || !c->isVisibleTo(ventana) || c->width() <= 0 || c->height() <= 0) continue;
        QWidget* encima = ventana->childAt(c->mapTo(ventana, c->rect().center()));
        if (encima != c && !c->isAncestorOf(encima))
            r << (c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName());
    }
    return r;
}

// Presses the named button of a window; false when it is hidden.
inline bool pulsar(QWidget* w, const char* nombre) {
    auto* b = hijo<QAbstractButton>(w, nombre);
    if (!b->isVisible()) return false;
    b->click();
    return true;
}

using prueba::clave_unica;

// Writes a record through its generated insert; a row that already exists
// (another test process wrote it) is left as it is.
inline void asegurar(const Entidades::aabasent& registro) { Datos::aa_clase_base_datos_aa().insertar(registro); }

}  // namespace prueba_ui
