#pragma once
// The stored-procedure command builder: a procedure name and typed arguments
// in the procedure's order become one "Call name(args);" statement, run on
// the connection of a handle. One builder per call.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/cursor.h"
#include "core/entidades/aabasent.h"

namespace Gestor_bd {

class MySql {
public:
    QString procedimiento;
    QString comando;

    bool set_procedimiento(const QString& nombre);

    // Typed arguments: text (trimmed, quoted), numbers (bare), logicals
    // (true "1", false an empty quoted text) and dates ('YYYY-MM-DD', the
    // empty date '1900-01-01'). Nothing else compiles.
    bool add_parametro(const QString& texto);
    bool add_parametro(const char* texto) { return add_parametro(QString::fromUtf8(texto)); }
    bool add_parametro(const Decimal& numero);
    bool add_parametro(int numero) { return add_parametro(Decimal(numero)); }
    bool add_parametro(qint64 numero) { return add_parametro(Decimal(numero)); }
    bool add_parametro(bool logico);
    bool add_parametro(const QDate& fecha);
    // An entity field, converted by its column's kind (Entidades::convertir):
    // unset travels as false, null as the kind's default. A value that does
    // not convert, bytes or an invalid number is refused: false, and the call
    // is not sent (ejecuta tells why, naming the column when given).
    bool add_parametro(const Valor& valor, Entidades::TipoCol tipo = Entidades::TipoCol::Ninguno,
                       const QString& columna = {});
    template <typename T>
    bool add_parametro(const T&) = delete;
    // A text that travels whole, however long (a document's lines): bound to
    // a "?" of the call, never cut nor written into the statement.
    bool add_texto_entero(const QString& texto);
    // A value bound to a "?" of the call as it is, bytes included (the
    // contents of a file): never written into the statement, never cut.
    bool add_ligado(const Valor& valor);
    const std::vector<Valor>& ligados() const { return ligados_; }

    bool generar_comando();

    // Result code: > 0 success, < 0 failure (the driver's text was shown).
    int ejecuta(long handle);
    // The call's first result set under the given name; empty and marked
    // failed when the call failed.
    Cursor ejecuta(long handle, const QString& nombre);
    static void revisar_cursor(Cursor& cursor);

    int num_argumentos() const { return int(argumentos_.size()); }
    // Why the call will not be sent; empty while every argument was accepted.
    const QString& rechazo() const { return rechazo_; }

private:
    struct Argumento {
        QString valor;
        bool entre_comillas;
        bool ligado = false;
    };
    bool agregar(QString valor, bool entre_comillas);
    bool rechazar(const QString& columna, const Valor& valor, const QString& esperado);
    bool preparar(long handle);
    std::vector<Argumento> argumentos_;
    std::vector<Valor> ligados_;
    bool hubo_argumentos_ = false;
    QString rechazo_;
};

// While one lives, the text of every call built is kept in it, in order
// (the checks of the data-access classes compare them with the statements
// each operation must send). One at a time.
class LlamadasAnotadas {
public:
    LlamadasAnotadas();
    ~LlamadasAnotadas();
    LlamadasAnotadas(const LlamadasAnotadas&) = delete;
    LlamadasAnotadas& operator=(const LlamadasAnotadas&) = delete;
    QStringList llamadas;
};

inline const char* kSinProcedimientoParametro = "no puede agregar parametros sin antes Setear el procedimiento";
inline const char* kSinProcedimiento = "No ha seteado el procedimiento";
inline const char* kSinConexion = "No se ha logrado la conexion con la base de datos";

}  // namespace Gestor_bd
