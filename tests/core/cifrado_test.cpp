/*
 * Pins down the text cipher by its behaviour: round trip, blank input, output length, character
 * encoding, damaged input and a comparison with the openssl command. Together the cases fix the
 * stored format, so a change in any part of it would leave values already written unreadable.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>

#include "core/cifrado.h"
#include "core/texto.h"

namespace {
const QByteArray kFrase = "Prueba#2026ab";

TEST(Cifrado, IdaYVueltaConservaElTextoExacto) {
    for (const QString& t : {QString("a"), QString("clave123"), QString("con espacio al final  "), QString("ÑANDÚ ÁÉÍÓÚ ñ"),
                             QString(40, 'x'), QString("comilla ' y barra \\")}) {
        const QString c = cifrado::encriptar(t, kFrase);
        EXPECT_EQ(cifrado::desencriptar(c, kFrase), t) << t.toStdString();
        EXPECT_EQ(cifrado::encriptar(t, kFrase), c) << "la misma entrada da siempre la misma salida";
    }
}

TEST(Cifrado, TextoEnBlancoYVacio) {
    EXPECT_EQ(cifrado::encriptar("", kFrase), "");
    EXPECT_EQ(cifrado::encriptar("   ", kFrase), "");
    EXPECT_EQ(cifrado::desencriptar("", kFrase), "");
    EXPECT_EQ(cifrado::desencriptar("  ", kFrase), "");
}

TEST(Cifrado, LargoDelBase64SegunElLargoDelTexto) {
    struct Caso { int largo; int base64; };
    // Padding adds 1 to 16 bytes and base64 turns each 3 bytes, or part of them, into 4
    // characters. So 15 characters fill 16 bytes and give 24, while 16 need 32 bytes and give 44.
    for (const Caso c : {Caso{1, 24}, Caso{15, 24}, Caso{16, 44}, Caso{31, 44}, Caso{32, 64}}) {
        const QString r = cifrado::encriptar(QString(c.largo, 'k'), kFrase);
        EXPECT_EQ(r.size(), c.base64) << c.largo;
        if (c.largo == 16) {
            EXPECT_TRUE(r.endsWith("=") && !r.endsWith("=="));
        }
    }
}

TEST(Cifrado, LetrasAcentuadasComoBytesDeWindows1252) {
    // "ñ" is one byte (0xF1), so 15 accented letters still fit one block.
    const QString t = QString(15, QChar(0xF1));
    EXPECT_EQ(texto::a_cp1252(t).size(), 15);
    // In UTF-8 these letters would take 30 bytes, two blocks, and give 44 characters.
    EXPECT_EQ(cifrado::encriptar(t, kFrase).size(), 24);
    EXPECT_EQ(texto::a_cp1252(QString::fromUtf8("€")), QByteArray("\x80"));
    EXPECT_EQ(texto::desde_cp1252(QByteArray("\x80\xD1")), QString::fromUtf8("€Ñ"));
}

TEST(Cifrado, ValorDanadoNoDescifraANada) {
    EXPECT_EQ(cifrado::desencriptar("esto no es base64!!", kFrase), "");
    const QString c = cifrado::encriptar("secreto", kFrase);
    // A wrong phrase can by chance give valid padding, so the answer need not be empty, only
    // different.
    EXPECT_NE(cifrado::desencriptar(c, "OtraFrase1234"), "secreto");
}

TEST(Cifrado, CoincideConLaLineaDeComandosDeOpenssl) {
    const QString plano = QString::fromUtf8("Contraseña 16ch!");
    const QByteArray clave = QCryptographicHash::hash(kFrase, QCryptographicHash::Sha256).toHex();
    QProcess p;
    // The key is the phrase's SHA-256 in hex, the initial vector 16 zero bytes, and -A keeps the
    // base64 on one line.
    p.start("openssl", {"enc", "-aes-256-cbc", "-K", QString::fromLatin1(clave), "-iv", QString(32, '0'), "-base64", "-A"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(texto::a_cp1252(plano));
    // openssl reads up to the end of its input, so it would not finish with the channel open.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), cifrado::encriptar(plano, kFrase));
}

}  // namespace
