/*
 * Turns text into Base64 ciphertext and back through one shared routine, aes, whose flag picks the
 * direction. encriptar goes from text to Windows-1252 bytes, cipher and Base64; desencriptar
 * undoes those steps in reverse order. A cipher failure comes out as empty text, so callers get no
 * error to inspect.
 */
#include "core/cifrado.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

#include "core/texto.h"

namespace cifrado {
namespace {

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray clave(const QByteArray& frase) {
    QByteArray k(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(frase.constData()), size_t(frase.size()),
           reinterpret_cast<unsigned char*>(k.data()));
    return k;
}

// One pass of AES-256-CBC; nullopt-like empty+false on failure.
bool aes(bool cifrar, const QByteArray& entrada, const QByteArray& frase, QByteArray& salida) {
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const unsigned char iv[16] = {0};
    const QByteArray k = clave(frase);
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                          reinterpret_cast<const unsigned char*>(k.constData()), iv, cifrar ? 1 : 0) != 1)
        return false;
    // Padding adds 1 to 16 bytes, so the output fits: 20 bytes encipher to 32 in a buffer of 52,
    // cut to n1 + n2 afterwards.
    salida.resize(entrada.size() + 32);
    int n1 = 0, n2 = 0;
    auto* out = reinterpret_cast<unsigned char*>(salida.data());
    if (EVP_CipherUpdate(ctx.get(), out, &n1, reinterpret_cast<const unsigned char*>(entrada.constData()),
                         int(entrada.size())) != 1)
        return false;
    // Writes what remains after the n1 bytes already there; when deciphering it also checks the
    // padding, and bad padding fails here.
    if (EVP_CipherFinal_ex(ctx.get(), out + n1, &n2) != 1) return false;
    salida.resize(n1 + n2);
    return true;
}

}  // namespace

QString encriptar(const QString& plano, const QByteArray& frase) {
    if (plano.trimmed().isEmpty()) return QString();
    QByteArray c;
    if (!aes(true, texto::a_cp1252(plano), frase, c)) return QString();
    return QString::fromLatin1(c.toBase64());
}

QString desencriptar(const QString& cifrado_b64, const QByteArray& frase) {
    const QString t = cifrado_b64.trimmed();
    if (t.isEmpty()) return QString();
    auto dec = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Padded ciphertext is whole 16-byte blocks, at least one, so 24 bytes are refused before the
    // cipher runs.
    if (!dec || dec.decoded.isEmpty() || dec.decoded.size() % 16 != 0) return QString();
    QByteArray p;
    if (!aes(false, dec.decoded, frase, p)) return QString();
    return texto::desde_cp1252(p);
}

}  // namespace cifrado
