/*
 * Prepares an installation folder and registers the first administrator in its database. The
 * folder comes first: the directories, then the phrase file, then the connection and service
 * files, whose encrypted values are made with that phrase. The administrator comes later and does
 * not take the folder or the phrase as arguments: it works through the application context, which
 * must already have its connection configured and a phrase available. The steps look for what
 * already exists before adding to it, except for the two settings files, which are written anew.
 */
#include "tools/instalacion.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "core/ajustes.h"
#include "core/ajustes_instalacion.h"
#include "core/cifrado.h"
#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"

namespace instalacion {

// Can be repeated on an existing installation: mkpath accepts folders that are already there and
// leaves their content alone.
void crear_carpetas(const QString& carpeta) {
    for (const char* sub : {"Graficos/Iconos", "Graficos/Jpgs", "Graficos/Pngs", "Plantillas", "Reportes", "Soporte",
                            "TmpFiles", "InFile", "OutFile", "Programas"})
        QDir().mkpath(carpeta + '/' + sub);
}

namespace {

constexpr QFileDevice::Permissions kSoloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Opens a secret file of the installation for writing, readable only by
// this user: a new file is created so, and an existing one whose mode was
// widened by hand is narrowed before anything is written to it.
bool abrir_reservado(QFile& f) {
    // Creates the parent folder, so the secret files do not depend on crear_carpetas having run.
    QDir().mkpath(QFileInfo(f.fileName()).path());
    if (f.exists() && !f.setPermissions(kSoloDueno)) return false;
    // Truncates: the former content is gone from here on, so the caller must have read what it
    // still needs.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate, kSoloDueno);
}

}  // namespace

QString texto_al_azar(int largo) {
    // Leaves out I, O, l, 0 and 1, which are easily mistaken for one another when a password is
    // copied by hand. It is plain ASCII without blanks, which asegurar_frase relies on.
    static const char kAlfabeto[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789#$%&*+-=?@";
    QString t;
    auto* azar = QRandomGenerator::system();
    // sizeof counts the closing zero of the string, hence the - 1: with 67 characters the index
    // goes from 0 to 66. The generator is the operating system's random source, not a seeded
    // sequence.
    for (int i = 0; i < largo; ++i) t.append(QLatin1Char(kAlfabeto[azar->bounded(int(sizeof kAlfabeto) - 1)]));
    return t;
}

// Returns the folder's phrase, making one if needed. An empty result means failure: callers must
// not encrypt with it.
QByteArray asegurar_frase(const QString& carpeta) {
    QFile f(carpeta + '/' + ajustes::kArchivoFrase);
    if (f.exists() && f.open(QIODevice::ReadOnly)) {
        const QByteArray frase = f.readAll().trimmed();
        f.close();
        // A phrase is accepted only with exactly 13 bytes once blanks and the line end are
        // trimmed; with another length a new one replaces it, and values encrypted with the old
        // one can no longer be read with it. A valid phrase is still refused if the file cannot be
        // limited to its owner.
        if (frase.size() == 13) return f.setPermissions(kSoloDueno) ? frase : QByteArray();
    }
    // One byte per character, since the alphabet is ASCII, so the phrase passes the length test
    // above on the next run.
    const QByteArray frase = texto_al_azar(13).toLatin1();
    if (!abrir_reservado(f)) return {};
    f.write(frase + '\n');
    return frase;
}

// The phrase must be the one asegurar_frase returned for the same folder, or the values cannot be
// decrypted later.
bool escribir_conexion(const QString& carpeta, const ValoresConexion& v, const QByteArray& frase) {
    QFile f(carpeta + '/' + ajustes::kArchivoConexion);
    if (!abrir_reservado(f)) return false;
    const std::pair<const char*, QString> filas[] = {
        {"Driver", v.driver}, {"Servidor", v.servidor}, {"Usuario", v.usuario}, {"Clave", v.clave}, {"Base_Datos", v.base_datos}};
    // One line per value, as name|encrypted value; the names stay readable and all five values are
    // encrypted, the driver included.
    for (const auto& [clave, valor] : filas)
        f.write(QByteArray(clave) + '|' + cifrado::encriptar(valor, frase).toLatin1() + "\r\n");
    return true;
}

bool escribir_servicios(const QString& carpeta, const ValoresServicios& v, const QByteArray& frase) {
    QFile f(carpeta + '/' + ajustes::kArchivoServicios);
    if (!abrir_reservado(f)) return false;
    namespace k = ajustes::clave;
    // Zero or a negative number becomes an empty value; the line with its name is written all the
    // same.
    auto segundos = [](int s) { return s > 0 ? QString::number(s) : QString(); };
    // Only the geocoding key is encrypted, the other values are stored as plain UTF-8. Blanks
    // around a value are removed first, also before encrypting, where they could no longer be
    // seen.
    const std::pair<const char*, QString> filas[] = {
        {k::kConsultaRuc, v.consulta_ruc.trimmed()},
        {k::kMapa, v.mapa.trimmed()},
        {k::kMapaTeselas, v.mapa_teselas.trimmed()},
        {k::kGeocodificacion, v.geocodificacion.trimmed()},
        {k::kGeocodificacionClave, cifrado::encriptar(v.clave_geocodificacion.trimmed(), frase)},
        {k::kCorreoRemitente, v.correo_remitente.trimmed()},
        {k::kTiempoConexion, segundos(v.tiempo_conexion)},
        {k::kTiempoTotal, segundos(v.tiempo_total)},
        {k::kTiempoGeocodificacion, segundos(v.tiempo_geocodificacion)},
        {k::kCertificados, v.certificados.trimmed()}};
    for (const auto& [clave, valor] : filas) f.write(QByteArray(clave) + '|' + valor.toUtf8() + "\r\n");
    return f.error() == QFileDevice::NoError;
}

namespace {

// Inserts a reference row unless its key is already there.
// The writes of the first administrator besides the per-table ones.
class DatosAdministrador : public Datos::aa_clase_base_datos_aa {
public:
    // The keys of the reference rows written here are never handed out again.
    int reservar_claves() {
        // Raises the counters to at least 1 and never lowers them: NULL or 0 becomes 1, while 25
        // stays 25. This makes the statement repeatable on a database already in use.
        return ejecuta_sql(QStringLiteral("Update prg_tablas Set Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 1) "
                                          "Where Id_Tabla In ('SEG01', 'RHS01', 'RHS12')"));
    }
    // The active contracts of a staff member: Id_Contrato.
    Cursor contratos_vigentes(const QString& personal) {
        return ejecuta_sql_cursor("Select Id_Contrato from rhs_contratos Where Id_Personal = ? and Estado = 1",
                                  {Valor(personal)});
    }
    // Every entry of the menu as it stands, for the profile.
    int dar_menu_completo(const QString& perfil) {
        // The Not Exists part skips entries the profile already has, so a second run adds only
        // what is new in the menu. The profile is bound twice, once for the inserted column and
        // once for the check.
        return ejecuta_sql("Insert Into seg_perfil_menu (Id_Perfil, Id_Registro) Select ?, m.Id_Registro From prg_menu m "
                           "Where Not Exists (Select 1 From seg_perfil_menu x Where x.Id_Perfil = ? and "
                           "x.Id_Registro = m.Id_Registro)",
                           {Valor(perfil), Valor(perfil)});
    }
};

template <typename E>
bool asegurar(Datos::aa_clase_base_datos_aa& d, const E& fila, const QString& clave) {
    // A row that exists counts as success and is kept as it is, even if its fields differ from
    // fila. clave must be the key that fila carries, or the check looks at another row.
    if (d.cargar<E>(clave).Valido) return true;
    return d.insertar(fila) > 0;
}

}  // namespace

// There are three outcomes: creado set, with the password in clave; a text in error; or neither,
// when the login already exists.
ResultadoAdministrador crear_primer_administrador(const PrimerAdministrador& datos) {
    ResultadoAdministrador r;
    auto& c = app();
    // The pointers are tested before configurada is called through one of them.
    if (!c.oSistema || !c.oConexion || !c.oConexion->configurada()) {
        r.error = QStringLiteral("La carpeta no tiene la configuración de conexión (Soporte/SetCnx.dll)");
        return r;
    }
    if (ajustes::frase_clave().isEmpty()) {
        r.error = QStringLiteral("La carpeta no tiene frase de cifrado (Soporte/Frase.key)");
        return r;
    }
    DatosAdministrador d;
    const QString id = datos.id_user.trimmed(), nombre = datos.nombre.trimmed().toUpper();
    // Leaves before any write, so running this for an existing login changes nothing, its password
    // included.
    if (d.cargar<Entidades::seg_usuarios>(id).Valido) return r;

    const QString sucursal = QString::fromLatin1(kSucursalPrincipal), perfil = QString::fromLatin1(kPerfilAdministrador),
                  personal = QString::fromLatin1(kPersonalAdministrador), area = QString::fromLatin1(kAreaAdministrador),
                  cargo = QString::fromLatin1(kCargoAdministrador);
    Entidades::gen_sucursal s;
    s.Id_Sucursal() = sucursal;
    s.Desc_Larga() = QStringLiteral("SEDE PRINCIPAL");
    s.Desc_Corta() = QStringLiteral("SEDE");
    s.Estado() = 1;
    Entidades::rhs_areas a;
    a.Id_Area() = area;
    a.Desc_Larga() = QStringLiteral("ADMINISTRACION DEL SISTEMA");
    a.Desc_Corta() = QStringLiteral("SISTEMAS");
    a.Estado() = 1;
    Entidades::rhs_cargos k;
    k.Id_Cargo() = cargo;
    k.Id_Area() = area;
    k.Desc_Larga() = QStringLiteral("ADMINISTRADOR DEL SISTEMA");
    k.Desc_Corta() = QStringLiteral("ADMINISTRADOR");
    k.Confianza() = 1;
    k.Estado() = 1;
    Entidades::rhs_personal p;
    p.Id_Personal() = personal;
    p.Nombres() = QStringLiteral("ADMINISTRADOR");
    p.ApePat() = QStringLiteral("DEL");
    p.ApeMat() = QStringLiteral("SISTEMA");
    Entidades::seg_perfiles f;
    f.Id_Perfil() = perfil;
    f.Desc_Larga() = QStringLiteral("ADMINISTRADOR DEL SISTEMA");
    f.Desc_Corta() = QStringLiteral("ADMINISTRADOR");
    f.Anotacion() = QStringLiteral("TODAS LAS OPCIONES DEL MENU");
    f.Estado() = 1;
    // The area goes before the post that refers to it, and the chain stops at the first failure.
    // Rows already inserted are found again by asegurar on the next attempt.
    if (!asegurar(d, s, sucursal) || !asegurar(d, a, area) || !asegurar(d, k, cargo) || !asegurar(d, p, personal) ||
        !asegurar(d, f, perfil)) {
        r.error = QStringLiteral("No se pudieron registrar los datos de referencia del administrador");
        return r;
    }
    // Must come before the contract: generar_indice may be asked for an RHS12 key below, and the
    // counter has to be past the fixed key by then.
    d.reservar_claves();

    // An active contract, unless the staff record has one.
    const Cursor vigentes = d.contratos_vigentes(personal);
    if (vigentes.vacio()) {
        Entidades::rhs_contratos contrato;
        // The fixed key can be taken although no active contract was found, for instance by one of
        // this person that has ended. A generated key is used in that case.
        contrato.Id_Contrato() = d.cargar<Entidades::rhs_contratos>(QString::fromLatin1(kContratoAdministrador)).Valido
                                     ? c.oSistema->generar_indice(QStringLiteral("RHS12"))
                                     : QString::fromLatin1(kContratoAdministrador);
        contrato.Id_Personal() = personal;
        contrato.Id_SucAsigna() = sucursal;
        contrato.Id_Area() = area;
        contrato.Id_Cargo() = cargo;
        contrato.Fec_Inicio() = QDate::currentDate();
        contrato.Fec_Fin() = kFechaVacia;
        contrato.Fec_Termino_Adela() = kFechaVacia;
        contrato.Anotacion01() = QStringLiteral("CONTRATO DEL ADMINISTRADOR DEL SISTEMA");
        contrato.Estado() = 1;
        if (d.insertar(contrato) <= 0) {
            r.error = QStringLiteral("No se pudo registrar el contrato del administrador");
            return r;
        }
    }

    // A random initial password, told once: the login name would let anyone
    // who knows it in before the administrator. The first login forces its change.
    const QString clave = texto_al_azar(kLargoClaveInicial);
    Entidades::seg_usuarios u;
    u.Id_User() = id;
    u.Id_Perfil() = perfil;
    u.Nombre_User() = nombre;
    // The table gets the encrypted form only; the readable password lives in clave and leaves
    // through the result.
    u.Clave_User() = c.oSistema->encriptar(clave).trimmed();
    u.Super_Usuario() = 1;
    u.Cambia_Clave() = 1;
    u.Fecha_Vcmto_clave() = QDate::currentDate();
    u.Tipo_User() = QStringLiteral("P");
    u.Id_Personal() = personal;
    u.Bitacora() = 1;
    u.Int_Fallido() = 0;
    u.Id_Modulo() = QStringLiteral("01");
    u.Estado() = 1;
    // The user goes in after the profile and the staff record it names. A failure here leaves
    // those rows and the contract in place, and a later call finds and reuses them.
    if (d.insertar(u) <= 0) {
        r.error = QStringLiteral("No se pudo registrar el usuario ") + nombre;
        return r;
    }
    // Takes the branch first and then the login, both of which exist by now.
    d.llamar(QStringLiteral("seg_autoriza_user_sucursal"), {sucursal, id});
    // Every entry of the menu as it stands.
    d.dar_menu_completo(perfil);
    // Set only after the user's row is in, so the failures above return without it.
    r.creado = true;
    r.nombre = nombre;
    // The one place where the caller can get the readable password; it has to be shown or passed
    // on now.
    r.clave = clave;
    return r;
}

}  // namespace instalacion
