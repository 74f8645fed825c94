#include "core/cnxbd.h"

#include <QDir>
#include <QThread>
#include <QFile>
#include <QTextStream>
#include <map>

#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/cursor.h"
#include "core/hilos.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "core/texto.h"

namespace CnxBd {
namespace {
std::map<long, odbc::Conexion*> g_abiertas;
long g_siguiente = 0;
int g_avisos_de_conexion = 0;

// A line is read in pieces of at most 254 characters.
QStringList lineas_del_archivo(const QString& ruta) {
    QStringList out;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QString todo = QString::fromLatin1(f.readAll());
    for (QString linea : todo.split('\n')) {
        linea.remove('\r');
        do {
            out << linea.left(254);
            linea = linea.mid(254);
        } while (!linea.isEmpty());
    }
    return out;
}
}  // namespace

AvisoDeConexion::AvisoDeConexion() { ++g_avisos_de_conexion; }
AvisoDeConexion::~AvisoDeConexion() { --g_avisos_de_conexion; }
bool aviso_de_conexion_en_curso() { return g_avisos_de_conexion > 0; }

namespace {
QString g_texto_anulada;
}  // namespace

AnuladaAlConfirmar::AnuladaAlConfirmar(QString texto) : anterior_(g_texto_anulada) { g_texto_anulada = std::move(texto); }
AnuladaAlConfirmar::~AnuladaAlConfirmar() { g_texto_anulada = anterior_; }

QString valor_en_cadena(const QString& valor) {
    if (!valor.contains(';') && !valor.contains('{') && !valor.contains('}')) return valor;
    QString v = valor;
    v.replace('}', QLatin1String("}}"));
    return '{' + v + '}';
}

cnxmysql::cnxmysql() : actual_(std::make_unique<odbc::Conexion>()) { set_conexion(); }

cnxmysql::~cnxmysql() {
    desconectar();
    actual_->cerrar();
}

void cnxmysql::set_conexion() {
    // The settings file is copied to TmpFiles and only the copy is read.
    const QString origen = ajustes::ruta(ajustes::kArchivoConexion);
    QDir().mkpath(ajustes::ruta("TmpFiles"));
    const QString copia = ajustes::ruta("TmpFiles/" + Cursor::nuevo_nombre() + ".txt");
    QFile::remove(copia);
    QFile::copy(origen, copia);

    static const char* kClaves[] = {"Driver", "Servidor", "Usuario", "Clave", "Base_Datos"};
    QString* destinos[] = {&driver, &servidor, &user_bd, &clave_user, &base_datos};
    bool vistos[5] = {false, false, false, false, false};
    QString cifrados[5];
    // Without the services object nothing deciphers: every value is unreadable.
    const Proc_Sistema::Sistema* sistema = app().oSistema.get();
    for (const QString& bruta : lineas_del_archivo(copia)) {
        const QString linea = bruta.trimmed();
        if (linea.isEmpty()) continue;
        const QStringList partes = linea.split('|');
        const QString clave = partes.value(0).trimmed();
        const QString valor = partes.value(1).trimmed();
        for (int i = 0; i < 5; ++i) {
            if (clave.startsWith(QLatin1String(kClaves[i]))) {
                *destinos[i] = sistema ? sistema->desencriptar(valor) : QString();
                cifrados[i] = valor;
                vistos[i] = true;
                break;
            }
        }
    }
    QFile::remove(copia);
    leidos_ = 0;
    faltantes_.clear();
    ilegibles_.clear();
    for (int i = 0; i < 5; ++i) {
        leidos_ += vistos[i];
        if (!vistos[i])
            faltantes_ << QLatin1String(kClaves[i]);
        // A blank plain value is written as empty text; any other deciphers to some text.
        else if (!cifrados[i].isEmpty() && destinos[i]->isEmpty())
            ilegibles_ << QLatin1String(kClaves[i]);
    }
    cnx = 0;
    cadena.clear();
    generar_cadena();
}

void cnxmysql::generar_cadena() {
    cadena = "Driver={" + driver.trimmed() + "};Server=" + valor_en_cadena(servidor.trimmed()) +
             ";Database=" + valor_en_cadena(base_datos.trimmed()) + ";UID=" + valor_en_cadena(user_bd.trimmed()) +
             ";PWD=" + valor_en_cadena(clave_user.trimmed()) + ";Port=3306;Option=3;CHARSET=utf8mb4;" +
             // A server that accepts the connection and never answers fails the attempt.
             "CONN_TIMEOUT=" + QString::number(kEsperaConexion) + ";";
}

// Series of 10 attempts without pause; after each failed series the user is
// asked whether to go on.
bool cnxmysql::intentar(odbc::Conexion& c) {
    for (;;) {
        for (int intento = 0; intento < 10; ++intento) {
            if (c.abrir(cadena).ok) {
                // The driver refuses SET NAMES on an ODBC connection; the
                // character set is already in the connection text.
                c.ejecutar(QStringLiteral("SET NAMES 'utf8mb4'"));
                return true;
            }
        }
        const AvisoDeConexion aviso;
        if (!mensajes::actual().pregunta_simple(QString::fromUtf8(kPreguntaReintento))) return false;
    }
}

long cnxmysql::conectar() {
    if (!hilos::comprobar_hilo_principal("conectar")) return 0;
    if (servidor.trimmed().isEmpty()) return 0;
    texto::usar_orden_binario();
    desconectar();
    // The one just handed back is taken again as it stands; an older one, or
    // one of another connection text, is closed into the driver's pool, which
    // checks it before it hands it out again.
    const bool reciente = actual_->abierta() && actual_->cadena() == cadena && devuelta_.isValid() &&
                          !devuelta_.hasExpired(kReusoInmediatoMs);
    if (!reciente) {
        actual_->cerrar();
        if (!intentar(*actual_)) {
            cnx = -1;
            return cnx;
        }
    }
    cnx = ++g_siguiente;
    g_abiertas[cnx] = actual_.get();
    return cnx;
}

std::unique_ptr<odbc::Conexion> cnxmysql::conectar_aparte() {
    if (!hilos::comprobar_hilo_principal("conectar") || servidor.trimmed().isEmpty()) return nullptr;
    texto::usar_orden_binario();
    auto c = std::make_unique<odbc::Conexion>();
    if (!intentar(*c)) return nullptr;
    return c;
}

void cnxmysql::desconectar() {
    if (!hilos::comprobar_hilo_principal("desconectar")) return;
    if (cnx > 0) {
        g_abiertas.erase(cnx);
        if (actual_->devolver()) devuelta_.start();
    }
    cnx = 0;
}

odbc::Conexion* cnxmysql::conexion(long handle) {
    auto it = g_abiertas.find(handle);
    return it == g_abiertas.end() ? nullptr : it->second;
}

namespace {

odbc::Resultado perdida(odbc::Resultado r) {
    r.error = QString::fromUtf8(kConexionPerdida) + '\n' + r.error;
    return r;
}

// A failure as it is reported: a job undone at its commit in the words its
// caller gave (the server answered, so the connection was not lost), a lost
// connection with its doubt, anything else as the server said it.
odbc::Resultado informar(odbc::Resultado r) {
    if (!g_texto_anulada.isEmpty() && r.anulada_al_confirmar()) {
        r.error = g_texto_anulada + '\n' + r.error;
        return r;
    }
    if (r.conexion_perdida()) return perdida(r);
    return r;
}

// A short, growing pause lets the competing transaction finish first.
void pausa(int intento) { QThread::msleep(unsigned(20 * intento)); }

}  // namespace

odbc::Resultado ejecutar(long handle, const QString& sql, const std::vector<Valor>& valores, Cursor* filas) {
    odbc::Conexion* c = cnxmysql::conexion(handle);
    if (!c) return {false, QStringLiteral("No hay conexión abierta"), {}, 0};
    for (int intento = 1;; ++intento) {
        if (filas) *filas = Cursor(filas->nombre());
        odbc::Resultado r = valores.empty() ? c->ejecutar(sql, filas) : c->ejecutar_con_parametros(sql, valores, filas);
        if (r.ok) return r;
        if (!r.interbloqueo() || intento > kReintentosInterbloqueo) return informar(r);
        pausa(intento);
        if (!c->reabrir().ok) return informar(r);
    }
}

odbc::Resultado ejecutar_por_filas(odbc::Conexion& c, const QString& sql, const std::vector<Valor>& valores,
                                   const odbc::Receptor& receptor, const QStringList& columnas) {
    bool entregadas = false;
    const odbc::Receptor contar = [&](const odbc::Fila& f) {
        entregadas = true;
        return receptor(f);
    };
    for (int intento = 1;; ++intento) {
        odbc::Resultado r = c.ejecutar_por_filas(sql, valores, contar, columnas);
        if (r.ok) return r;
        if (!r.interbloqueo() || entregadas || intento > kReintentosInterbloqueo) return informar(r);
        pausa(intento);
        if (!c.reabrir().ok) return informar(r);
    }
}

}  // namespace CnxBd
