#pragma once
// The services object: the small services every part of the system uses.
// One instance per run (app().oSistema); it keeps nothing between calls and
// reads the run context where it needs it.
#include <QByteArray>
#include <QString>

namespace Proc_Sistema {

class Sistema {
public:
    Sistema();

    // Encipherment of passwords and connection settings with the
    // installation's pass phrase.
    QString encriptar(const QString& plano) const { return encriptar_codigo(plano); }
    QString desencriptar(const QString& cifrado) const { return desencriptar_codigo(cifrado); }
    QString encriptar_codigo(const QString& plano) const;
    QString desencriptar_codigo(const QString& cifrado) const;

    // Tests and the installer use a phrase of their own.
    void usar_frase(const QByteArray& frase) { frase_ = frase; }

private:
    QByteArray frase_;
};

}  // namespace Proc_Sistema
