#include "core/odbc.h"

#include <sql.h>
#include <sqlext.h>

#include <QDate>
#include <cstring>

#include "core/comprobacion.h"

namespace odbc {
namespace {

bool exito(SQLRETURN r) { return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO; }

// One environment for the whole run; the driver manager's pooling (odbcinst.ini)
// keeps closed connections warm.
SQLHENV entorno() {
    static SQLHENV env = [] {
        SQLHENV e = SQL_NULL_HENV;
        if (!exito(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &e))) return SQLHENV(SQL_NULL_HENV);
        if (!exito(SQLSetEnvAttr(e, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
            SQLFreeHandle(SQL_HANDLE_ENV, e);
            return SQLHENV(SQL_NULL_HENV);
        }
        return e;
    }();
    return env;
}

std::u16string a_u16(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())); }

// The failure of a call on a handle: every diagnostic record's text, and the
// state and error number of the first.
Resultado fallo(SQLSMALLINT tipo, SQLHANDLE h) {
    Resultado res;
    SQLWCHAR estado[6], texto[1024];
    SQLINTEGER nativo = 0;
    SQLSMALLINT largo = 0;
    for (SQLSMALLINT i = 1; SQLGetDiagRecW(tipo, h, i, estado, &nativo, texto, 1024, &largo) == SQL_SUCCESS; ++i) {
        if (i == 1) {
            res.sqlstate = QString::fromUtf16(reinterpret_cast<const char16_t*>(estado), 5);
            res.nativo = int(nativo);
        }
        QString linea = QString::fromUtf16(reinterpret_cast<const char16_t*>(texto), qMin<int>(largo, 1023));
        // The driver counts a text with accented letters in bytes, not in
        // characters, so the length may run past the text's end: it stops
        // at its terminator.
        if (const qsizetype fin = linea.indexOf(QChar(0)); fin >= 0) linea.truncate(fin);
        // A refusal of our own procedures (SIGNAL '45000') is a message for the
        // operator: the driver's and server's tags in brackets go.
        if (res.sqlstate == QLatin1String("45000"))
            while (linea.startsWith(QLatin1Char('[')) && linea.indexOf(QLatin1Char(']')) > 0)
                linea = linea.mid(linea.indexOf(QLatin1Char(']')) + 1);
        if (!res.error.isEmpty()) res.error += '\n';
        res.error += linea;
    }
    return res;
}

Resultado fallo_propio(const char* texto) { return {false, QString::fromUtf8(texto), {}, 0}; }

bool es_numero(SQLSMALLINT tipo) {
    switch (tipo) {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_BIT:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return true;
    default: return false;
    }
}

bool es_fecha(SQLSMALLINT tipo) { return tipo == SQL_TYPE_DATE || tipo == SQL_DATE; }

// A number or a date read as narrow text, typed: exact decimals, dates.
Valor valor_de_texto(const QString& s, SQLSMALLINT tipo) {
    if (es_numero(tipo)) {
        auto d = Decimal::leer(s);
        return d ? Valor(*d) : Valor(s);
    }
    // A zero date reads back as the empty date.
    const QDate f = QDate::fromString(s.left(10), "yyyy-MM-dd");
    return Valor(f.isValid() ? f : kFechaVacia);
}

// Reads one column of the current row as the system's value.
Valor leer_columna(SQLHSTMT st, SQLUSMALLINT col, SQLSMALLINT tipo) {
    SQLLEN ind = 0;
    switch (tipo) {
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: {
        QByteArray datos;
        char buf[65536];
        for (;;) {
            SQLRETURN r = SQLGetData(st, col, SQL_C_BINARY, buf, sizeof buf, &ind);
            if (r == SQL_NO_DATA) break;
            if (!exito(r)) break;
            if (ind == SQL_NULL_DATA) return Valor::nulo();
            const SQLLEN n = (ind == SQL_NO_TOTAL || ind > SQLLEN(sizeof buf)) ? SQLLEN(sizeof buf) : ind;
            datos.append(buf, int(n));
            if (r == SQL_SUCCESS) break;
        }
        return Valor::bytes(datos);
    }
    default: break;
    }
    QString s;
    if (es_numero(tipo) || es_fecha(tipo)) {
        // Digits, signs, points and dashes only: read as narrow text, which
        // spares the driver a character-set conversion for every value (a
        // large result set is mostly numbers).
        char buf[256];
        const SQLRETURN r = SQLGetData(st, col, SQL_C_CHAR, buf, sizeof buf, &ind);
        if (exito(r)) {
            if (ind == SQL_NULL_DATA) return Valor::nulo();
            s = QString::fromLatin1(buf, qsizetype(std::char_traits<char>::length(buf)));
        }
    } else {
        // Everything else is read as narrow text, which on this connection
        // (CHARSET=utf8mb4) is the server's UTF-8 as it stands: the driver's
        // conversion to wide characters costs about twenty times the fetch of
        // the row (measured: 500,000 rows of six texts, 6.4 s against 0.3 s).
        // Pieces are joined as bytes, so a character split between two pieces
        // is whole again before it is decoded.
        QByteArray acumulado;
        char buf[8192];
        for (;;) {
            SQLRETURN r = SQLGetData(st, col, SQL_C_CHAR, buf, sizeof buf, &ind);
            if (r == SQL_NO_DATA) break;
            if (!exito(r)) break;
            if (ind == SQL_NULL_DATA) return Valor::nulo();
            acumulado.append(buf, qsizetype(strnlen(buf, sizeof buf - 1)));
            if (r == SQL_SUCCESS) break;
        }
        s = QString::fromUtf8(acumulado);
    }
    if (es_numero(tipo) || es_fecha(tipo)) return valor_de_texto(s, tipo);
    return Valor(s);
}

std::vector<Cursor::Columna> describir(SQLHSTMT st, SQLSMALLINT ncol) {
    std::vector<Cursor::Columna> cols;
    for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(ncol); ++i) {
        SQLWCHAR nombre[256];
        SQLSMALLINT largo = 0, tipo = 0, decimales = 0, nulos = 0;
        SQLULEN ancho = 0;
        SQLDescribeColW(st, i, nombre, 256, &largo, &tipo, &ancho, &decimales, &nulos);
        Cursor::Columna c;
        c.nombre = QString::fromUtf16(reinterpret_cast<const char16_t*>(nombre), qMin<int>(largo, 255));
        c.tipo_sql = tipo;
        c.ancho = int(ancho);
        c.decimales = decimales;
        c.texto_corto = (tipo == SQL_CHAR || tipo == SQL_VARCHAR || tipo == SQL_WCHAR || tipo == SQL_WVARCHAR) && ancho <= 254;
        cols.push_back(c);
    }
    return cols;
}

// Statement handles are checked when allocated and released once.
class Sentencia {
public:
    explicit Sentencia(SQLHDBC dbc) {
        if (!exito(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) {
            error = fallo(SQL_HANDLE_DBC, dbc);
            if (error.error.isEmpty()) error = fallo_propio("El controlador no entregó un identificador de sentencia");
            h = SQL_NULL_HSTMT;
        }
    }
    ~Sentencia() {
        if (h) SQLFreeHandle(SQL_HANDLE_STMT, h);
    }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;
    SQLHSTMT h = SQL_NULL_HSTMT;
    Resultado error;
};

}  // namespace

int Fila::indice(const QString& nombre) const {
    // A receiver looks up the columns it asked for: those are tried first.
    if (pedidas_)
        for (const int i : *pedidas_)
            if (columnas_[size_t(i)].nombre == nombre) return i;
    return Cursor::buscar_columna(columnas_, nombre);
}

const Valor& Fila::valor(const QString& col) const {
    static const Valor vacio;
    const int c = indice(col);
    if (c < 0) comprobacion::aviso_programa("La fila no tiene la columna " + col);
    else if (leidas_ && !(*leidas_)[size_t(c)]) comprobacion::aviso_programa("La lectura no pidió la columna " + col);
    else return valores_[size_t(c)];
    return vacio;
}

// Where the rows of the first result set go: into a result set, or one by one
// to a receiver.
struct Conexion::Destino {
    Cursor* cursor = nullptr;
    const Receptor* receptor = nullptr;
    const QStringList* columnas = nullptr;  // of the receiver; all when empty
};

namespace {

// A column bound for the whole reading: the driver writes each row's value
// here at every fetch, numbers and dates as narrow text, texts of a bounded
// width as their UTF-8 (see leer_columna). Asking the driver for each value of each row
// instead (SQLGetData) costs several times the whole fetch on large results.
struct Enlace {
    SQLUSMALLINT columna = 0;
    bool utf8 = false;                // a text, in `utf8`
    char texto[256];                  // narrow text of a number or a date
    std::vector<char> largo_texto;
    SQLLEN largo = 0;
};

// Texts up to this width (in characters) are bound; longer ones, and texts of
// no declared width, are read value by value.
constexpr SQLULEN kAnchoEnlazable = 4000;

bool es_texto_enlazable(const Cursor::Columna& c) {
    const auto tipo = SQLSMALLINT(c.tipo_sql);
    return (tipo == SQL_CHAR || tipo == SQL_VARCHAR || tipo == SQL_WCHAR || tipo == SQL_WVARCHAR) && c.ancho > 0 &&
           SQLULEN(c.ancho) <= kAnchoEnlazable;
}

Resultado recorrer_filas(SQLHSTMT st, SQLSMALLINT ncol, const std::vector<Cursor::Columna>& columnas, Cursor* cursor,
                         const Receptor* receptor, const std::vector<bool>& leidas, const std::vector<int>& indices,
                         const std::vector<Enlace>& enlaces) {
    std::vector<Valor> fila;
    for (;;) {
        SQLRETURN r = SQLFetch(st);
        if (r == SQL_NO_DATA) break;
        if (!exito(r)) return fallo(SQL_HANDLE_STMT, st);
        fila.clear();
        fila.resize(size_t(ncol));
        auto enlace = enlaces.begin();
        for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(ncol); ++i) {
            const SQLSMALLINT tipo = SQLSMALLINT(columnas[i - 1].tipo_sql);
            if (enlace != enlaces.end() && enlace->columna == i) {
                if (enlace->largo == SQL_NULL_DATA) fila[i - 1] = Valor::nulo();
                else if (enlace->utf8)
                    fila[i - 1] = Valor(QString::fromUtf8(enlace->largo_texto.data(),
                                                          qsizetype(strnlen(enlace->largo_texto.data(), enlace->largo_texto.size()))));
                else fila[i - 1] = valor_de_texto(QString::fromLatin1(enlace->texto), tipo);
                ++enlace;
            } else if (leidas.empty() || leidas[i - 1]) {
                fila[i - 1] = leer_columna(st, i, tipo);
            }
        }
        if (cursor) {
            cursor->filas_mut().push_back(std::move(fila));
            fila = {};
        } else if (!(*receptor)(Fila(columnas, fila, leidas.empty() ? nullptr : &leidas,
                                     indices.empty() ? nullptr : &indices))) {
            SQLCloseCursor(st);
            break;
        }
    }
    return {true, {}, {}, 0};
}

Resultado leer_filas(SQLHSTMT st, SQLSMALLINT ncol, Cursor* cursor, const Receptor* receptor,
                     const QStringList* pedidas) {
    std::vector<Cursor::Columna> columnas = describir(st, ncol);
    if (cursor) {
        cursor->columnas() = columnas;
        cursor->filas_mut().clear();
    }
    // The columns the receiver asked for (every column for a result set or a
    // receiver that names none), found once. Numbers, dates and texts of a
    // bounded width are bound: the driver writes them at each fetch, which
    // costs far less than asking it for each value.
    std::vector<bool> leidas;
    std::vector<int> indices;
    std::vector<Enlace> enlaces;
    enlaces.reserve(columnas.size());
    const bool algunas = pedidas && !pedidas->isEmpty();
    if (algunas) leidas.resize(columnas.size());
    for (size_t i = 0; i < columnas.size(); ++i) {
        if (algunas) {
            leidas[i] = pedidas->contains(columnas[i].nombre, Qt::CaseInsensitive);
            if (!leidas[i]) continue;
            indices.push_back(int(i));
        }
        const SQLSMALLINT tipo = SQLSMALLINT(columnas[i].tipo_sql);
        const bool texto = es_texto_enlazable(columnas[i]);
        if (!texto && !es_numero(tipo) && !es_fecha(tipo)) continue;
        Enlace& e = enlaces.emplace_back();
        e.columna = SQLUSMALLINT(i + 1);
        SQLRETURN r;
        if (texto) {
            // Four UTF-8 bytes a character at most, and the terminator.
            e.utf8 = true;
            e.largo_texto.assign(size_t(columnas[i].ancho) * 4 + 1, '\0');
            r = SQLBindCol(st, e.columna, SQL_C_CHAR, e.largo_texto.data(), SQLLEN(e.largo_texto.size()), &e.largo);
        } else {
            r = SQLBindCol(st, e.columna, SQL_C_CHAR, e.texto, sizeof e.texto, &e.largo);
        }
        if (!exito(r)) {
            const Resultado error = fallo(SQL_HANDLE_STMT, st);
            SQLFreeStmt(st, SQL_UNBIND);
            return error;
        }
    }
    const Resultado hecho = recorrer_filas(st, ncol, columnas, cursor, receptor, leidas, indices, enlaces);
    // The buffers end here; later results of the statement bind nothing.
    if (!enlaces.empty()) SQLFreeStmt(st, SQL_UNBIND);
    return hecho;
}

// After the statement ran: its first result goes to the destination, the
// remaining results are drained so that an error raised late in a procedure
// still counts as a failure.
Resultado terminar(SQLHSTMT st, SQLRETURN r, Cursor* cursor, const Receptor* receptor, const QStringList* columnas) {
    if (!exito(r) && r != SQL_NO_DATA) return fallo(SQL_HANDLE_STMT, st);
    bool leido = false;
    for (;;) {
        SQLSMALLINT ncol = 0;
        SQLNumResultCols(st, &ncol);
        if (ncol > 0) {
            if ((cursor || receptor) && !leido) {
                Resultado l = leer_filas(st, ncol, cursor, receptor, columnas);
                if (!l.ok) return l;
                leido = true;
            } else {
                SQLCloseCursor(st);
            }
        }
        SQLRETURN m = SQLMoreResults(st);
        if (m == SQL_NO_DATA) break;
        if (!exito(m)) return fallo(SQL_HANDLE_STMT, st);
    }
    return {true, {}, {}, 0};
}

// Binds the values to the "?" marks; the buffers live in `textos`,
// `binarios` and `largos` until the statement has run.
Resultado enlazar(SQLHSTMT st, const std::vector<Valor>& valores, std::vector<std::u16string>& textos,
                  std::vector<QByteArray>& binarios, std::vector<SQLLEN>& largos) {
    textos.resize(valores.size());
    binarios.resize(valores.size());
    largos.resize(valores.size());
    for (size_t i = 0; i < valores.size(); ++i) {
        const Valor& v = valores[i];
        const auto n = SQLUSMALLINT(i + 1);
        SQLRETURN r;
        if (v.tipo() == Valor::Tipo::Bytes) {
            binarios[i] = v.contenido();
            largos[i] = binarios[i].size();
            r = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY, SQLULEN(qMax<qsizetype>(1, binarios[i].size())), 0,
                                 binarios[i].data(), largos[i], &largos[i]);
        } else if (v.es_nulo()) {
            largos[i] = SQL_NULL_DATA;
            r = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0, &largos[i]);
        } else {
            QString t;
            if (v.es_fecha()) t = (v.fecha().isValid() ? v.fecha() : kFechaVacia).toString("yyyy-MM-dd");
            else if (v.es_falso()) t = QString();
            else t = v.texto();
            textos[i] = a_u16(t);
            largos[i] = SQLLEN(textos[i].size() * sizeof(char16_t));
            r = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, SQLULEN(qMax<size_t>(1, textos[i].size())), 0,
                                 textos[i].data(), largos[i], &largos[i]);
        }
        if (!exito(r)) return fallo(SQL_HANDLE_STMT, st);
    }
    return {true, {}, {}, 0};
}

}  // namespace

Conexion::Conexion() {
    SQLHENV env = entorno();
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (env && exito(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) dbc_ = dbc;
}

Conexion::~Conexion() {
    cerrar();
    if (dbc_) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
}

Resultado Conexion::abrir(const QString& cadena) {
    cerrar();
    if (!dbc_) return fallo_propio("El administrador ODBC no entregó un identificador de conexión");
    cadena_ = cadena;
    perdida_ = false;
    pudo_dejar_estado_ = false;
    limpia_ = false;
    const std::u16string c = a_u16(cadena);
    SQLWCHAR salida[1024];
    SQLSMALLINT largo = 0;
    SQLRETURN r = SQLDriverConnectW(dbc_, nullptr, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(c.c_str())),
                                    SQLSMALLINT(c.size()), salida, 1024, &largo, SQL_DRIVER_NOPROMPT);
    if (!exito(r)) return fallo(SQL_HANDLE_DBC, dbc_);
    abierta_ = true;
    return {true, {}, {}, 0};
}

Resultado Conexion::reabrir() {
    const QString cadena = cadena_;
    return abrir(cadena);
}

void Conexion::cerrar() {
    if (!abierta_) return;
    if (!perdida_ && !limpia_) limpiar_sesion();
    SQLDisconnect(dbc_);
    abierta_ = false;
    limpia_ = false;
}

bool Conexion::devolver() {
    if (!abierta_) return false;
    if (limpia_) return true;
    if (perdida_ || !limpiar_sesion()) {
        perdida_ = true;
        cerrar();
        return false;
    }
    limpia_ = true;
    pudo_dejar_estado_ = false;
    return true;
}

namespace {

// Whether a statement can leave in the session something the next operation
// must not see, besides a transaction: a user variable (@name, not a system
// variable @@name), a named lock, or autocommit turned off. Values the builder
// writes into the text (an e-mail address) may count too: that costs a
// thorough hand-back, never a missed one.
bool puede_dejar_estado(const QString& sql) {
    for (qsizetype i = sql.indexOf(QLatin1Char('@')); i >= 0; i = sql.indexOf(QLatin1Char('@'), i + 2)) {
        if (i + 1 < sql.size() && sql[i + 1] == QLatin1Char('@')) continue;
        return true;
    }
    return sql.contains(QLatin1String("get_lock"), Qt::CaseInsensitive) ||
           sql.contains(QLatin1String("autocommit"), Qt::CaseInsensitive);
}

}  // namespace

// The connection goes back to the pool as it came: no transaction, named lock
// or user variable reaches the next operation. A connection that ran only
// statements that cannot leave a lock or a variable (every call of the
// database's procedures, plain reads and writes) needs only its transaction
// rolled back, which the driver sends without a result (a fifth of a query's
// cost). Otherwise one round trip reports whether a transaction is open,
// releases every named lock and lists the user variables that hold a value;
// a second statement only when there is something to undo.
bool Conexion::limpiar_sesion() {
    if (!pudo_dejar_estado_) return exito(SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK));
    Cursor estado;
    const Resultado r = ejecutar(QStringLiteral(
        "SELECT @@in_transaction AS Transaccion, @@autocommit AS Automatica, RELEASE_ALL_LOCKS() AS Candados, "
        "(SELECT GROUP_CONCAT(CONCAT('@`', REPLACE(VARIABLE_NAME, '`', '``'), '`=NULL')) "
        "FROM information_schema.USER_VARIABLES WHERE VARIABLE_VALUE IS NOT NULL) AS Variables"), &estado);
    if (!r.ok || estado.vacio()) return false;
    if (estado.valor(0, "Transaccion").entero() != 0 && !ejecutar(QStringLiteral("ROLLBACK")).ok) return false;
    QStringList ajustes;
    if (estado.valor(0, "Automatica").entero() != 1) ajustes << QStringLiteral("autocommit=1");
    const QString variables = estado.valor(0, "Variables").texto();
    if (!variables.isEmpty()) ajustes << variables;
    return ajustes.isEmpty() || ejecutar("SET " + ajustes.join(',')).ok;
}

Resultado Conexion::correr(const QString& sql, const std::vector<Valor>& valores, Destino& destino) {
    if (!abierta_) return fallo_propio("No hay conexión abierta");
    limpia_ = false;
    if (!pudo_dejar_estado_ && puede_dejar_estado(sql)) pudo_dejar_estado_ = true;
    Sentencia st(dbc_);
    if (!st.h) return st.error;
    const std::u16string s = a_u16(sql);
    std::vector<std::u16string> textos;
    std::vector<QByteArray> binarios;
    std::vector<SQLLEN> largos;
    SQLRETURN r;
    // Passed as terminated text: given its length, the driver reads past the
    // end of some statements with accented letters and corrupts the heap.
    if (valores.empty()) {
        r = SQLExecDirectW(st.h, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(s.c_str())), SQL_NTS);
    } else {
        r = SQLPrepareW(st.h, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(s.c_str())), SQL_NTS);
        if (!exito(r)) return fallo(SQL_HANDLE_STMT, st.h);
        const Resultado e = enlazar(st.h, valores, textos, binarios, largos);
        if (!e.ok) return e;
        r = SQLExecute(st.h);
    }
    Resultado res = terminar(st.h, r, destino.cursor, destino.receptor, destino.columnas);
    if (!res.ok && res.conexion_perdida()) perdida_ = true;
    return res;
}

Resultado Conexion::ejecutar(const QString& sql, Cursor* filas) {
    Destino d{filas, nullptr};
    return correr(sql, {}, d);
}

Resultado Conexion::ejecutar_con_parametros(const QString& sql, const std::vector<Valor>& valores, Cursor* filas) {
    Destino d{filas, nullptr};
    return correr(sql, valores, d);
}

Resultado Conexion::ejecutar_por_filas(const QString& sql, const std::vector<Valor>& valores, const Receptor& receptor,
                                        const QStringList& columnas) {
    Destino d{nullptr, &receptor, &columnas};
    return correr(sql, valores, d);
}

}  // namespace odbc
