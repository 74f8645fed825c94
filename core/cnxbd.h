#pragma once
// The database connection: reads the workstation's connection settings once,
// builds the ODBC connection text, and opens and closes one connection per
// data operation.
//
// Threads: every data operation runs on the GUI thread, as do the run context
// (app()) and the messenger; conectar, desconectar, app() and
// mensajes::actual() count a call from another thread as a programming error
// (conectar then opens nothing; the messenger is the quiet default). A worker thread takes the connection text (`cadena`) on the
// GUI thread before it starts, builds its own odbc::Conexion from it, and
// hands its results back to the GUI thread to be shown.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/odbc.h"

namespace CnxBd {

class cnxmysql {
public:
    cnxmysql();  // reads the settings at once
    ~cnxmysql();

    QString driver, servidor, base_datos, user_bd, clave_user;
    QString cadena;
    long cnx = 0;  // 0 none, > 0 open, < 0 the last attempt failed

    void set_conexion();
    void generar_cadena();
    long conectar();  // 0 without trying when no server is configured
    void desconectar();

    // A connection of its own, opened with the same attempts and question as
    // conectar, for a reading that other data operations may interleave with
    // (a result set read row by row); nullptr when it could not be opened.
    std::unique_ptr<odbc::Conexion> conectar_aparte();

    // All five settings were present in the file.
    bool configurada() const { return leidos_ == 5; }
    // The settings the file lacks, and those whose value does not decipher
    // (a damaged value, or another installation's pass phrase).
    const QStringList& faltantes() const { return faltantes_; }
    const QStringList& ilegibles() const { return ilegibles_; }

    // The open connection behind a handle, or nullptr.
    static odbc::Conexion* conexion(long handle);

private:
    bool intentar(odbc::Conexion& c);
    int leidos_ = 0;
    QStringList faltantes_, ilegibles_;
    std::unique_ptr<odbc::Conexion> actual_;
    // Since the last operation handed actual_ back (clean, still open).
    QElapsedTimer devuelta_;
};

// An operation that follows the previous one within this time takes the
// connection it handed back as it stands. Later, the connection goes through
// the driver manager's pool, whose check of a reused connection (a round trip
// to the server) finds one that the server dropped meanwhile.
inline constexpr int kReusoInmediatoMs = 5000;

// A value that would break the connection text (";", "{", "}") is braced,
// with "}" doubled; every other value goes in as it is.
QString valor_en_cadena(const QString& valor);

// Runs the one statement of a data operation on the connection of `handle`.
// A statement refused by a deadlock (rolled back whole by the server) is sent
// again on a fresh connection, up to kReintentosInterbloqueo times; a
// connection lost while the statement ran is reported with kConexionPerdida
// and never sent again: whether it was done is unknown.
odbc::Resultado ejecutar(long handle, const QString& sql, const std::vector<Valor>& valores = {}, Cursor* filas = nullptr);
// The same on a connection of its own, handing the rows over one by one
// (only `columnas` of each when given); a deadlock is repeated only while no
// row has been handed over.
odbc::Resultado ejecutar_por_filas(odbc::Conexion& conexion, const QString& sql, const std::vector<Valor>& valores,
                                   const odbc::Receptor& receptor, const QStringList& columnas = {});

// Marks, while it lives, that the user is being asked whether to try the
// connection again or told that it could not be made. Work that a timer starts
// waits meanwhile: its own attempts would stack more boxes over these.
class AvisoDeConexion {
public:
    AvisoDeConexion();
    ~AvisoDeConexion();
    AvisoDeConexion(const AvisoDeConexion&) = delete;
    AvisoDeConexion& operator=(const AvisoDeConexion&) = delete;
};
bool aviso_de_conexion_en_curso();

// While it lives, a statement the server undid at its commit (a job of one
// transaction: odbc::Resultado::anulada_al_confirmar) is reported with
// `texto`, what it means for that job, before the server's own words; the
// innermost one counts.
class AnuladaAlConfirmar {
public:
    explicit AnuladaAlConfirmar(QString texto);
    ~AnuladaAlConfirmar();
    AnuladaAlConfirmar(const AnuladaAlConfirmar&) = delete;
    AnuladaAlConfirmar& operator=(const AnuladaAlConfirmar&) = delete;

private:
    QString anterior_;
};

inline constexpr int kReintentosInterbloqueo = 3;
// Seconds a connection attempt waits for a server that accepts and does not answer.
inline constexpr int kEsperaConexion = 5;

inline const char* kConexionPerdida =
    "Se perdió la conexión con la base de datos durante la operación; no se sabe si llegó a completarse.";
inline const char* kPreguntaReintento =
    "Se hicieron 10 intentos de conexión sin éxito. ¿Desea volver a intentar?";

}  // namespace CnxBd
