#include "core/odbc.h"

#include <sql.h>
#include <sqlext.h>

#include <QDate>

namespace odbc {
namespace {

// One environment for the whole run; the driver manager's pooling (odbcinst.ini)
// keeps closed connections warm.
SQLHENV entorno() {
    static SQLHENV env = [] {
        SQLHENV e = SQL_NULL_HENV;
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &e);
        SQLSetEnvAttr(e, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return e;
    }();
    return env;
}

std::u16string a_u16(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())); }

QString diagnostico(SQLSMALLINT tipo, SQLHANDLE h) {
    QString out;
    SQLWCHAR estado[6], texto[1024];
    SQLINTEGER nativo = 0;
    SQLSMALLINT largo = 0;
    for (SQLSMALLINT i = 1; SQLGetDiagRecW(tipo, h, i, estado, &nativo, texto, 1024, &largo) == SQL_SUCCESS; ++i) {
        if (!out.isEmpty()) out += '\n';
        out += QString::fromUtf16(reinterpret_cast<const char16_t*>(texto), qMin<int>(largo, 1023));
    }
    return out;
}

bool exito(SQLRETURN r) { return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO; }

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
    // Everything else is read as text and typed here: exact decimals, dates.
    std::u16string acumulado;
    char16_t buf[4096];
    for (;;) {
        SQLRETURN r = SQLGetData(st, col, SQL_C_WCHAR, buf, sizeof buf, &ind);
        if (r == SQL_NO_DATA) break;
        if (!exito(r)) break;
        if (ind == SQL_NULL_DATA) return Valor::nulo();
        // The driver's length indicator undercounts characters outside the
        // first plane of UTF-8 widths (seen with "€"), so the text ends at its
        // terminator; a truncated piece fills the buffer.
        const size_t capacidad = sizeof buf / sizeof(char16_t) - 1;
        const size_t n = r == SQL_SUCCESS_WITH_INFO ? capacidad : std::char_traits<char16_t>::length(buf);
        acumulado.append(buf, qMin(n, capacidad));
        if (r == SQL_SUCCESS) break;
    }
    const QString s = QString::fromUtf16(acumulado.data(), qsizetype(acumulado.size()));
    switch (tipo) {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_BIT: {
        auto d = Decimal::leer(s);
        return d ? Valor(*d) : Valor(s);
    }
    case SQL_TYPE_DATE:
    case SQL_DATE: {
        // A zero date reads back as the empty date.
        const QDate f = QDate::fromString(s.left(10), "yyyy-MM-dd");
        return Valor(f.isValid() ? f : kFechaVacia);
    }
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        auto d = Decimal::leer(s);
        return d ? Valor(*d) : Valor(s);
    }
    default: return Valor(s);
    }
}

Resultado leer_filas(SQLHSTMT st, Cursor& destino) {
    SQLSMALLINT ncol = 0;
    SQLNumResultCols(st, &ncol);
    std::vector<SQLSMALLINT> tipos;
    auto& cols = destino.columnas();
    cols.clear();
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
        tipos.push_back(tipo);
    }
    auto& filas = destino.filas_mut();
    filas.clear();
    for (;;) {
        SQLRETURN r = SQLFetch(st);
        if (r == SQL_NO_DATA) break;
        if (!exito(r)) return {false, diagnostico(SQL_HANDLE_STMT, st)};
        std::vector<Valor> fila;
        fila.reserve(size_t(ncol));
        for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(ncol); ++i) fila.push_back(leer_columna(st, i, tipos[i - 1]));
        filas.push_back(std::move(fila));
    }
    return {true, {}};
}

// Runs a prepared or direct statement whose first result goes to `filas`, then
// drains the remaining results so that an error raised late in a procedure
// still counts as a failure.
Resultado terminar(SQLHSTMT st, SQLRETURN r, Cursor* filas) {
    if (!exito(r) && r != SQL_NO_DATA) return {false, diagnostico(SQL_HANDLE_STMT, st)};
    bool leido = false;
    for (;;) {
        SQLSMALLINT ncol = 0;
        SQLNumResultCols(st, &ncol);
        if (ncol > 0) {
            if (filas && !leido) {
                Resultado l = leer_filas(st, *filas);
                if (!l.ok) return l;
                leido = true;
            } else {
                SQLCloseCursor(st);
            }
        }
        SQLRETURN m = SQLMoreResults(st);
        if (m == SQL_NO_DATA) break;
        if (!exito(m)) return {false, diagnostico(SQL_HANDLE_STMT, st)};
    }
    return {true, {}};
}

class Sentencia {
public:
    explicit Sentencia(SQLHDBC dbc) { SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h); }
    ~Sentencia() {
        if (h) SQLFreeHandle(SQL_HANDLE_STMT, h);
    }
    SQLHSTMT h = SQL_NULL_HSTMT;
};

}  // namespace

Conexion::Conexion() {
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_DBC, entorno(), &dbc);
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(5), 0);
    dbc_ = dbc;
}

Conexion::~Conexion() {
    cerrar();
    if (dbc_) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
}

Resultado Conexion::abrir(const QString& cadena) {
    cerrar();
    const std::u16string c = a_u16(cadena);
    SQLWCHAR salida[1024];
    SQLSMALLINT largo = 0;
    SQLRETURN r = SQLDriverConnectW(dbc_, nullptr, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(c.c_str())),
                                    SQLSMALLINT(c.size()), salida, 1024, &largo, SQL_DRIVER_NOPROMPT);
    if (!exito(r)) return {false, diagnostico(SQL_HANDLE_DBC, dbc_)};
    abierta_ = true;
    return {true, {}};
}

void Conexion::cerrar() {
    if (abierta_) {
        SQLDisconnect(dbc_);
        abierta_ = false;
    }
}

Resultado Conexion::ejecutar(const QString& sql, Cursor* filas) {
    if (!abierta_) return {false, QStringLiteral("No hay conexión abierta")};
    Sentencia st(dbc_);
    const std::u16string s = a_u16(sql);
    // Passed as terminated text: given its length, the driver reads past the
    // end of some statements with accented letters and corrupts the heap.
    SQLRETURN r = SQLExecDirectW(st.h, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(s.c_str())), SQL_NTS);
    return terminar(st.h, r, filas);
}

Resultado Conexion::ejecutar_con_parametros(const QString& sql, const std::vector<Valor>& valores, Cursor* filas) {
    if (!abierta_) return {false, QStringLiteral("No hay conexión abierta")};
    Sentencia st(dbc_);
    const std::u16string s = a_u16(sql);
    SQLRETURN r = SQLPrepareW(st.h, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(s.c_str())), SQL_NTS);
    if (!exito(r)) return {false, diagnostico(SQL_HANDLE_STMT, st.h)};
    // The buffers must outlive the execution.
    std::vector<std::u16string> textos(valores.size());
    std::vector<QByteArray> binarios(valores.size());
    std::vector<SQLLEN> largos(valores.size());
    for (size_t i = 0; i < valores.size(); ++i) {
        const Valor& v = valores[i];
        const auto n = SQLUSMALLINT(i + 1);
        if (v.tipo() == Valor::Tipo::Bytes) {
            binarios[i] = v.contenido();
            largos[i] = binarios[i].size();
            r = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY, SQLULEN(qMax<qsizetype>(1, binarios[i].size())), 0,
                                 binarios[i].data(), largos[i], &largos[i]);
        } else if (v.es_nulo()) {
            largos[i] = SQL_NULL_DATA;
            r = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0, &largos[i]);
        } else {
            QString t;
            if (v.es_fecha()) t = (v.fecha().isValid() ? v.fecha() : kFechaVacia).toString("yyyy-MM-dd");
            else if (v.es_falso()) t = QString();
            else t = v.texto();
            textos[i] = a_u16(t);
            largos[i] = SQLLEN(textos[i].size() * sizeof(char16_t));
            r = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, SQLULEN(qMax<size_t>(1, textos[i].size())), 0,
                                 textos[i].data(), largos[i], &largos[i]);
        }
        if (!exito(r)) return {false, diagnostico(SQL_HANDLE_STMT, st.h)};
    }
    r = SQLExecute(st.h);
    return terminar(st.h, r, filas);
}

}  // namespace odbc
