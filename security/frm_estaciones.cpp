/*
 * Lists the workstations, shows the record of the selected one and switches it between active and
 * blocked. iniciar calls cargar_lista, which selects a row and calls mostrar; later row changes
 * reach mostrar through the list's signal. The list carries just description and id, so mostrar
 * reads the full record again for each selection. cambiar_estado also reads it afresh, asks, saves
 * and reloads the list on the same station.
 */
#include "security/frm_estaciones.h"

#include <algorithm>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/estilo.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_estaciones> registro("frm_estaciones");

}  // namespace

frm_estaciones::frm_estaciones() {
    setWindowTitle(QString::fromUtf8("Estaciones Registradas"));

    lista_ = new lst(this);
    lista_->setObjectName("lstestaciones");
    lista_->setFixedWidth(230);
    formulario f(this, lista_);
    id_ = f.fila("Id. Estación ", f.solo_lectura("txtid"));
    descripcion_ = f.fila("Descripción", f.solo_lectura("txtdescripcion"));
    codigo_ = f.fila("Código Identificador", f.solo_lectura("txtcodigo"));
    fecha_ = f.fila("Fecha Ultimo Cambio", f.solo_lectura("txtfecha"));
    anotacion_ = f.fila("Anotación", f.nota("edtanotacion", 64, true));
    responsable_ = f.fila("Responsable", f.solo_lectura("txtresponsable"));
    estado_ = f.fila("Estado", f.rotulo("lblestado"));
    estado_->setAlignment(Qt::AlignCenter);
    estado_->setMinimumHeight(24);
    conexion_ = f.fila("Conexión", f.rotulo("lblconexion"));
    conexion_->setMinimumHeight(24);
    boton_ = f.boton("btnestado", QString::fromUtf8("&Bloquear Estación"), 150);
    f.pie({boton_});
    f.rejilla()->setRowStretch(f.fila_actual(), 1);
    f.ancho_controles(320);
    connect(boton_, &QPushButton::clicked, this, &frm_estaciones::cambiar_estado);
    connect(lista_, &QListWidget::currentRowChanged, this, &frm_estaciones::mostrar);
}

bool frm_estaciones::iniciar(const QVariantList&) {
    cargar_lista();
    return true;
}

void frm_estaciones::cargar_lista(const QString& elegir) {
    const Cursor c = Datos::Seguridad().estacion_listado();
    std::vector<std::pair<QString, QString>> filas;
    for (int i = 0; i < c.filas(); ++i) filas.emplace_back(c.texto(i, "Descripcion"), c.texto(i, "Id_Estacion"));
    std::stable_sort(filas.begin(), filas.end(),
                     [](const auto& a, const auto& b) { return texto::comparar_local(a.first, b.first) < 0; });
    // Clearing, filling and selecting would each fire currentRowChanged and run mostrar's queries
    // on a half-built list. The blocker holds the signals back until the end of the method, so the
    // direct call below is needed to show the final row.
    const QSignalBlocker quieto(lista_);
    lista_->clear();
    for (const auto& [descripcion, id] : filas) lista_->agregar(descripcion, id);
    // An empty elegir goes straight to row 0. Otherwise poner_valor tries the wanted station, and
    // row 0 is used when it reports failure, for instance because the station is no longer listed.
    if (lista_->count() > 0 && (elegir.isEmpty() || !lista_->poner_valor(elegir))) lista_->setCurrentRow(0);
    mostrar();
}

void frm_estaciones::mostrar() {
    const QString id = lista_->valor();
    const auto e = Datos::Seguridad().cargar<Entidades::seg_estaciones>(id);
    id_->setText(e.Id_Estacion().t());
    descripcion_->setText(e.Descripcion().t());
    codigo_->setText(e.serial_hdd().t());
    const QDate fecha = e.FecRegistro().fecha();
    // A record without a valid date leaves the box empty.
    fecha_->setText(fecha.isValid() ? fecha.toString(QString::fromLatin1(kFormatoFecha)) : QString());
    anotacion_->poner_valor(e.Anota_Registrador().t());
    responsable_->setText(e.Nombre_Responsable().t());

    estado_mostrado_ = e.Valido ? int(e.Estado().entero()) : -1;
    // Without a valid record the state and connection are cleared and the button is disabled, and
    // the return comes before the session query, which would have no station to ask for.
    if (!e.Valido) {
        estado_->clear();
        estilo::poner_rol(estado_, nullptr);
        conexion_->clear();
        boton_->setEnabled(false);
        return;
    }
    boton_->setEnabled(true);
    // Any value other than 1 is shown as blocked; cambiar_estado draws the same line, so the
    // button text and the action agree. The button names the opposite of the present state.
    if (estado_mostrado_ == 1) {
        estado_->setText(QStringLiteral("ACTIVA"));
        estilo::poner_rol(estado_, estilo::kActivo);
        boton_->setText(QString::fromUtf8("&Bloquear Estación"));
    } else {
        estado_->setText(QStringLiteral("BLOQUEADA"));
        estilo::poner_rol(estado_, estilo::kBloqueado);
        boton_->setText(QString::fromUtf8("&Habilitar Estación"));
    }
    const Cursor sesiones = Datos::Seguridad().sesiones_abiertas_estacion(e.Id_Estacion().t());
    // With several open sessions the first row is the one named.
    conexion_->setText(sesiones.vacio() ? QStringLiteral("NO CONECTADA")
                                        : QStringLiteral("CONECTADA - SESION: ") + sesiones.texto(0, "Id_Sesion"));
}

void frm_estaciones::cambiar_estado() {
    const QString id = lista_->valor();
    if (id.isEmpty()) return;
    Datos::Seguridad seguridad;
    // Read again because the station may have changed since its row was selected. The question and
    // the new state both follow this record, not the text on the button.
    auto e = seguridad.cargar<Entidades::seg_estaciones>(id);
    if (!e.Valido) return;
    const bool activa = e.Estado().entero() == 1;
    const QString pregunta = activa ? QString::fromUtf8("¿Esta seguro de querer bloquear esta estación")
                                    : QString::fromUtf8("¿Esta seguro de querer habilitar esta estación");
    if (app().oSistema->mensaje(pregunta, QStringLiteral("P")) != "S") return;
    // This is the date that mostrar shows as the last change, so each switch overwrites it with
    // today.
    e.FecRegistro() = QDate::currentDate();
    e.Estado() = activa ? 0 : 1;
    // A save that changes no row leaves the window as it was; after a good one the id keeps the
    // same station selected.
    if (seguridad.estacion_modificar(e) > 0) cargar_lista(id);
}
