#pragma once
// Drives the modal windows that the code under test opens one after another
// (the start-up, a poll): each window, once it shows, gets the handler of
// its class, in the order the windows come; a window without a handler is
// recorded and closed. Lives for one test.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

namespace prueba_seguridad {

class Conductor : public QObject {
public:
    using Manejador = std::function<void(QDialog*)>;

    Conductor() {
        connect(&reloj_, &QTimer::timeout, this, &Conductor::mirar);
        reloj_.start(10);
    }

    // Handlers for the next windows of a class, one per window, in order.
    void cuando(const QString& clase, Manejador m) { manejadores_[clase].push_back(std::move(m)); }

    std::vector<QString> vistas;  // the class of every window that showed, in order

private:
    void mirar() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || atendida(d)) return;
        atendidas_.push_back(d);
        const QString clase = QString::fromLatin1(d->metaObject()->className());
        vistas.push_back(clase);
        auto& cola = manejadores_[clase];
        if (cola.empty()) {
            d->done(0);
            return;
        }
        Manejador m = std::move(cola.front());
        cola.erase(cola.begin());
        m(d);
        // A handler that left its window open has failed the test: do not hang.
        QPointer<QDialog> p = d;
        QTimer::singleShot(5000, this, [p] {
            if (p && p->isVisible()) p->done(0);
        });
    }
    bool atendida(QDialog* d) const {
        for (const auto& p : atendidas_)
            if (p == d) return true;
        return false;
    }

    QTimer reloj_;
    std::map<QString, std::vector<Manejador>> manejadores_;
    std::vector<QPointer<QDialog>> atendidas_;
};

}  // namespace prueba_seguridad
