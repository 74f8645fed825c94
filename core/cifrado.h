#pragma once
// Reversible encipherment of the few secrets the system keeps (user
// passwords, connection settings, the mail password): AES-256-CBC with a zero
// IV and PKCS#7 padding over the Windows-1252 bytes of the text, key = SHA-256
// of the installation's pass phrase, result in Base64. The same text always
// gives the same enciphered text, so stored values stay comparable.
#include <QByteArray>
#include <QString>

namespace cifrado {

// Empty text for an empty or blank argument.
QString encriptar(const QString& plano, const QByteArray& frase);
// Empty text for a blank argument or a value that does not decipher
// (bad Base64, wrong padding): such a value matches no typed password.
QString desencriptar(const QString& cifrado, const QByteArray& frase);

}  // namespace cifrado
