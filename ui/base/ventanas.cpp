#include "ui/base/ventanas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QPointer>

#include "core/ajustes.h"
#include "ui/base/frm_base.h"

namespace ventanas {
namespace {

struct Ventana {
    Fabrica fabrica;
    Modo modo = Modo::Modal;
    QVariantList muestra;
    QString archivo;
};

// Function-local statics: the registrars of the window files run before main,
// in no fixed order.
QMap<QString, Ventana>& tabla_ventanas() {
    static QMap<QString, Ventana> t;
    return t;
}
QMap<QString, Programa>& tabla_programas() {
    static QMap<QString, Programa> t;
    return t;
}

QString clave(const QString& nombre) { return nombre.trimmed().toLower(); }

QPointer<QWidget>& ventana_principal() {
    static QPointer<QWidget> p;
    return p;
}

const char* const kCarpetas[] = {"",          "Clases",         "Formularios", "Graficos",   "Graficos/Iconos",
                                 "Graficos/Jpgs", "Graficos/Pngs", "InFile",      "OutFile",    "Plantillas",
                                 "Programas", "Reportes",       "Soporte",     "TmpFiles"};

QStringList carpetas_busqueda() {
    QStringList l;
    const QString base = ajustes::carpeta_programa();
    for (const char* c : kCarpetas) l << QDir::cleanPath(base + c);
    return l;
}

QString buscar_en_carpetas(const QString& n) {
    const QStringList carpetas = carpetas_busqueda();
    for (const QString& c : carpetas)
        if (QFileInfo::exists(c + '/' + n)) return c + '/' + n;
    // The files come from machines whose file names ignore case.
    for (const QString& c : carpetas) {
        const QStringList archivos = QDir(c).entryList(QDir::Files);
        for (const QString& a : archivos)
            if (a.compare(n, Qt::CaseInsensitive) == 0) return c + '/' + a;
    }
    const QString propio = QStringLiteral(":/graficos/") + n.toLower();
    return QFileInfo::exists(propio) ? propio : QString();
}

}  // namespace

QWidget* padre_actual() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return principal();
}

void registrar_ventana(const QString& nombre, Fabrica fabrica, Modo modo, const QVariantList& muestra) {
    tabla_ventanas().insert(clave(nombre), Ventana{std::move(fabrica), modo, muestra, {}});
}

void poner_archivo(const QString& nombre, const char* archivo) {
    const auto it = tabla_ventanas().find(clave(nombre));
    if (it == tabla_ventanas().end()) return;
    // The compiler names the file as the build gave it: under the checkout's
    // path, or relative to a build folder inside the checkout.
    QString ruta = QDir::fromNativeSeparators(QString::fromUtf8(archivo));
    const QString raiz = QStringLiteral(VIRL_RAIZ "/");
    if (ruta.startsWith(raiz)) ruta = ruta.mid(raiz.size());
    while (ruta.startsWith(QLatin1String("../"))) ruta.remove(0, 3);
    it->archivo = ruta;
}

void registrar_programa(const QString& nombre, Programa programa) { tabla_programas().insert(clave(nombre), std::move(programa)); }

bool existe_ventana(const QString& nombre) { return tabla_ventanas().contains(clave(nombre)); }
bool existe_programa(const QString& nombre) { return tabla_programas().contains(clave(nombre)); }
QStringList nombres_ventanas() { return tabla_ventanas().keys(); }
QStringList nombres_programas() { return tabla_programas().keys(); }
Modo modo(const QString& nombre) { return tabla_ventanas().value(clave(nombre)).modo; }
QVariantList muestra(const QString& nombre) { return tabla_ventanas().value(clave(nombre)).muestra; }
QString archivo(const QString& nombre) { return tabla_ventanas().value(clave(nombre)).archivo; }

std::unique_ptr<controles_base::frm_base> crear(const QString& nombre, const QVariantList& argumentos, QWidget* padre) {
    const auto it = tabla_ventanas().constFind(clave(nombre));
    if (it == tabla_ventanas().constEnd() || !it->fabrica) return nullptr;
    std::unique_ptr<controles_base::frm_base> w(it->fabrica());
    if (!w) return nullptr;
    // setParent() alone would drop the window's flags (title bar, close box).
    if (padre) w->setParent(padre, w->windowFlags());
    if (!w->iniciar(argumentos)) return nullptr;
    return w;
}

QVariant abrir(const QString& nombre, const QVariantList& argumentos,
               const std::function<void(controles_base::frm_base&)>& antes_de_mostrar) {
    if (!existe_ventana(nombre)) return QVariant(false);
    auto w = crear(nombre, argumentos, padre_actual());
    if (!w) return QVariant(false);
    if (antes_de_mostrar) antes_de_mostrar(*w);
    if (modo(nombre) == Modo::Modal) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);  // released here, after its result is read
        // The parent may be destroyed while the window waits (its own close
        // order, a remote close) and takes the window with it: the result
        // handed back is then the one the window had at its closing step.
        QPointer<controles_base::frm_base> vigilada(w.get());
        QVariant resultado = QVariant(false);
        QObject::connect(w.get(), &controles_base::frm_base::cerrado, [&resultado](const QVariant& r) { resultado = r; });
        w->exec();
        if (!vigilada) {
            (void)w.release();  // already deleted with its parent
            return resultado;
        }
        return w->retorno;
    }
    auto* suelta = w.release();
    suelta->setAttribute(Qt::WA_DeleteOnClose);
    suelta->show();
    return QVariant(false);
}

QString clave_elegida(const QVariant& resultado) {
    if (resultado.typeId() != QMetaType::QString) return {};
    const QString k = resultado.toString().trimmed();
    return k == QLatin1String("X") ? QString() : k;
}

std::optional<QString> abrir_clave(const QString& nombre, const QVariantList& argumentos) {
    const QString k = clave_elegida(abrir(nombre, argumentos));
    if (k.isEmpty()) return std::nullopt;
    return k;
}

QVariant ejecutar(const QString& nombre, const QVariantList& argumentos) {
    const auto it = tabla_programas().constFind(clave(nombre));
    if (it == tabla_programas().constEnd() || !*it) return QVariant(false);
    return (*it)(argumentos);
}

QWidget* principal() { return ventana_principal().data(); }
void poner_principal(QWidget* ventana) { ventana_principal() = ventana; }

void poner_carpetas() { QDir::setCurrent(ajustes::carpeta_programa()); }

QString buscar_archivo(const QString& nombre) {
    const QString n = nombre.trimmed();
    if (n.isEmpty()) return n;
    if (n.contains('/') || n.contains('\\')) {
        const QString ruta = QString(n).replace('\\', '/');
        if (QFileInfo::exists(ruta)) return ruta;
        const QString en_programa = ajustes::ruta(ruta);
        return QFileInfo::exists(en_programa) ? en_programa : ruta;
    }
    // Pictures and layouts do not move during a run: a name once found is
    // not looked for again.
    static QHash<QString, QString> hallados;
    const QString clave_cache = ajustes::carpeta_programa() + '|' + n.toLower();
    if (const auto it = hallados.constFind(clave_cache); it != hallados.constEnd()) return *it;
    const QString ruta = buscar_en_carpetas(n);
    if (!ruta.isEmpty()) hallados.insert(clave_cache, ruta);
    return ruta.isEmpty() ? n : ruta;
}

}  // namespace ventanas
