/*
 * Fills a list window with the property register and adds two footer buttons: one selects the row
 * of a property found in a separate search window, the other opens the current property on a web
 * map. The rows come through a reader callback, while the map button loads the full record by key,
 * since the coordinates are not among the list's columns. The map address is built by a free
 * function that answers a base it refuses with an empty address, which the button turns into a
 * message.
 */
#include "registry/frm_predio_listado.h"

#include <QUrlQuery>

#include "core/ajustes_instalacion.h"
#include "core/datos_base.h"
#include "core/decimal.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_generales.h"
#include "reports/escritorio.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_predio_listado> registro("frm_predio_listado", ventanas::Modo::NoModal);

btnimg* boton_imagen(QWidget* padre, const char* nombre, const char* imagen, const char* ayuda) {
    auto* b = new btnimg(padre, QString::fromLatin1(imagen), QString::fromUtf8(ayuda));
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(36, 32);
    return b;
}

}  // namespace

QUrl direccion_georeferencia(const QString& base, const QString& latitud, const QString& longitud) {
    QUrl u(base.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    // StrictMode keeps Qt from repairing a malformed base, and the host test refuses a text that
    // has a scheme but names no server.
    if (!u.isValid() || u.host().isEmpty() || (esquema != "http" && esquema != "https")) return {};
    QString ruta = u.path();
    while (ruta.endsWith('/')) ruta.chop(1);
    // A base path "/gis//" has been cut to "/gis" and becomes "/gis/maps"; an empty path becomes
    // "/maps".
    u.setPath(ruta + "/maps");
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("q"), latitud.trimmed().remove(' ') + "," + longitud.trimmed().remove(' '));
    // Replaces any query the base address carried, so "q" is the only key left.
    u.setQuery(q);
    u.setFragment({});
    return u;
}

frm_predio_listado::frm_predio_listado()
    : frm_listado({},
                  {{"Id_Predio", "Id. Predio", 90},
                   {"Distrito", "Distrito", 150},
                   {"Zona", "Zona", 150},
                   {"Calle", QString::fromUtf8("Vía"), 170},
                   {"Propietario", "Propietario", 220},
                   {"Tipo_Predio", "Tipo ", 50},
                   {"Estado_Habit", "Hab.", 40, true}},
                  QStringLiteral("Id_Predio"), QStringLiteral("frm_predios_datos")) {
    // A register of hundreds of thousands of properties: kept as texts.
    filas_compactas([](const odbc::Receptor& r) { return Datos::Generales().predio_listado(r); });
    setWindowTitle(QStringLiteral("Listado de Predios Registrados"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btnnuevo->setObjectName(QStringLiteral("btnagregar"));
    editar_sin_fila_es_nuevo = true;
    grilla->setMinimumSize(900, 400);
    BtnBuscar = boton_imagen(this, "BtnBuscar", "buscar.png", "Buscar Predio");
    BtnGeoreferencia = boton_imagen(this, "BtnGeoreferencia", "georeferencia.png", "Ver en el mapa");
    pie()->insertWidget(0, BtnBuscar);
    pie()->insertWidget(1, BtnGeoreferencia);
    connect(BtnBuscar, &QPushButton::clicked, this, &frm_predio_listado::buscar);
    connect(BtnGeoreferencia, &QPushButton::clicked, this, &frm_predio_listado::georeferenciar);
}

void frm_predio_listado::buscar() {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_buscar_predio"));
    // Only a text is taken as a property key; any other result leaves the selected row as it was.
    if (r.typeId() != QMetaType::QString) return;
    const int fila = grilla->modelo()->fila_de(QStringLiteral("Id_Predio"), r.toString());
    // The property found may have no row in the grid, and then the selection does not move.
    if (fila < 0) return;
    grilla->selectRow(fila);
    grilla->scrollTo(grilla->model()->index(fila, 0));
}

void frm_predio_listado::georeferenciar() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_predios>(clave);
    // Zero in either coordinate counts as not registered: latitude -12.05 with longitude 0 gives
    // the message, not a map.
    const auto cero = [](const Valor& v) { return v.numero() == Decimal(0); };
    if (!p.Valido || cero(p.Latitud()) || cero(p.Longitud())) {
        decir(QString::fromUtf8("No ha registrado la georeferenciación"));
        return;
    }
    const QUrl direccion = direccion_georeferencia(ajustes::Instalacion::leer().direccion_mapa(), modelo_cursor::texto(p.Latitud()),
                                                   modelo_cursor::texto(p.Longitud()));
    if (!direccion.isValid()) {
        decir(QString::fromUtf8("La dirección del mapa web de la instalación no es válida (http o https)"));
        return;
    }
    reportes::escritorio().abrir_direccion(direccion);
}
