/*
 * Keeps a list of files in step with the database for one owner reference, which the host writes
 * straight into two public strings. Each button leads to one action, and each action checks the
 * reference again before it touches data. Deleting and adding end in Cargar_lista when they
 * succeed, so the list is read back from the database and not patched by hand. Adding takes its
 * data from another window as one text with fields separated by "|".
 */
#include "ui/listas/cntarchivos.h"

#include <QGridLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "reports/datos_archivos.h"
#include "ui/base/ventanas.h"

namespace controles_base {

cntarchivos::cntarchivos(QWidget* padre) : cnt(padre) {
    setObjectName(QStringLiteral("cntarchivos"));
    lstFiles = new lst(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    btneliminar = new btnimg(this, QStringLiteral("cancelar.png"), QStringLiteral("Eliminar Archivo"));
    btneliminar->setObjectName(QStringLiteral("btneliminar"));
    btndescargar = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Descargar Archivo"));
    btndescargar->setObjectName(QStringLiteral("btndescargar"));
    btnagregar = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar Archivo"));
    btnagregar->setObjectName(QStringLiteral("btnagregar"));
    auto* capa = new QGridLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    // The list spans four rows while the buttons fill three; the empty fourth row takes the spare
    // height and keeps the buttons at the top.
    capa->addWidget(lstFiles, 0, 0, 4, 1);
    capa->addWidget(btneliminar, 0, 1);
    capa->addWidget(btndescargar, 1, 1);
    capa->addWidget(btnagregar, 2, 1);
    capa->setRowStretch(3, 1);
    for (btnimg* b : {btneliminar, btndescargar, btnagregar}) b->setFixedSize(32, 32);
    poner_foco_botones();
    connect(btneliminar, &QPushButton::clicked, this, &cntarchivos::eliminar);
    connect(btndescargar, &QPushButton::clicked, this, &cntarchivos::descargar);
    connect(btnagregar, &QPushButton::clicked, this, &cntarchivos::agregar);
}

// Changing the owner strings triggers nothing, so the policy is worked out here on demand: at
// construction, when both are still empty, and again at each Cargar_lista.
void cntarchivos::poner_foco_botones() {
    // The buttons take the focus only once the owner is known.
    for (btnimg* b : {btneliminar, btndescargar, btnagregar}) b->setFocusPolicy(con_dueno() ? Qt::StrongFocus : Qt::NoFocus);
}

bool cntarchivos::Cargar_lista() {
    poner_foco_botones();
    // Leaves before the clear: without an owner the items already listed stay.
    if (!con_dueno()) return false;
    lstFiles->clear();
    const Cursor c = Datos::Archivos().archivos_x_origen(Id_TabOrigen, Id_Vinculo);
    // True reports that the owner is known, not that the query worked; after a failed query the
    // list is simply empty.
    if (c.fallido()) return true;
    for (int i = 0; i < c.filas(); ++i) lstFiles->agregar(c.texto(i, "Titulo_Archivo"), c.texto(i, "Id_Registro"));
    return true;
}

void cntarchivos::eliminar() {
    const QString clave = lstFiles->valor();
    if (!con_dueno() || clave.isEmpty()) return;
    const QString pregunta = QString::fromUtf8("Se va ha eliminar el archivo: ") + '\r' + lstFiles->texto_elegido().trimmed() +
                             '\r' + QString::fromUtf8("¿Esta seguro de proceder?");
    // Any answer other than "S" leaves the file in place.
    if (app().oSistema->mensaje(pregunta, QStringLiteral("P")) != "S") return;
    if (Datos::Archivos().eliminar_archivo(clave) <= 0) return;
    app().oSistema->mensaje(QStringLiteral("El archivo ha sido eliminado"), QStringLiteral("M"));
    Cargar_lista();
}

void cntarchivos::descargar() {
    const QString clave = lstFiles->valor();
    if (!con_dueno() || clave.isEmpty()) return;
    Datos::Archivos().descargar_archivo(clave);
}

void cntarchivos::agregar() {
    if (!con_dueno()) return;
    const QString respuesta = ventanas::abrir(QStringLiteral("frm_load_file")).toString();
    if (respuesta.isEmpty() || respuesta == "X") return;
    // At most four fields: a path holding "|" stays whole.
    const QStringList campos = respuesta.split('|');
    // Also stops the case of a window that did not open: abrir then gives false, whose text
    // "false" is a single field.
    if (campos.size() < 4) return;
    Entidades::gen_archivos r;
    r.Id_Registro() = app().oSistema->generar_indice(QStringLiteral("GEN09"));
    r.Tabla_Origen() = Id_TabOrigen.trimmed();
    r.Id_Origen() = Id_Vinculo.trimmed();
    r.Id_TipoArc() = campos[0];
    r.Titulo_Archivo() = campos[1];
    r.Anotacion_Archivo() = campos[2];
    // Everything from the fourth field on is joined again: "01|Plano|Nota|/tmp/a|b.pdf" splits
    // into five fields, and the last two become "/tmp/a|b.pdf".
    const QString ruta = QStringList(campos.mid(3)).join('|');
    r.Archivo() = ruta;
    // Checked before the insert, so a file over the limit stores no row. The message gives the
    // limit in whole megabytes, by integer division.
    if (Datos::Archivos::excede_tamano(ruta)) {
        app().oSistema->mensaje(QString::fromUtf8(Datos::kArchivoExcedeTamano)
                                    .arg(Datos::Archivos::kTamanoMaximoArchivo / (1024 * 1024)),
                                QStringLiteral("M"));
        return;
    }
    const bool sin_clave = r.Id_Registro().t() == "X";  // already told by the data method
    if (Datos::Archivos().agregar_archivo(r) > 0) {
        Cargar_lista();
        return;
    }
    // With the key "X" the user has had a message already, so a second one is held back.
    if (!sin_clave) app().oSistema->mensaje(QStringLiteral("No se pudo guardar el archivo"), QStringLiteral("M"));
}

}  // namespace controles_base
