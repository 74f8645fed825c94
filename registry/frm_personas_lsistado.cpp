/*
 * Lists the registered persons in a grid, with a search box and a button for contact means added
 * to the base list's bottom row. Typing moves the grid through buscar, and the button opens the
 * contacts window for the current row.
 */
#include "registry/frm_personas_lsistado.h"

#include <QLabel>

#include "datos/registry/datos_generales.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_personas_lsistado> registro("frm_personas_lsistado", ventanas::Modo::NoModal);

}  // namespace

// Id_Persona is the key of the rows although no column shows it; it is what contactos reads
// through clave_actual.
frm_personas_lsistado::frm_personas_lsistado()
    : frm_listado([] { return Datos::Generales().listado_personas(); },
                  {{"Nombres", QString::fromUtf8("Apellidos y Nombres /  Razón Social"), 360},
                   {"Doc_Identidad", QStringLiteral("Doc. Identf."), 80},
                   {"NumDocumento", QStringLiteral("Numero Documento"), 120},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Persona"), QStringLiteral("frm_personas_datos")) {
    setWindowTitle(QStringLiteral("Listado de Personas Registradas"));
    grilla->setMinimumWidth(680);
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
    btncontactos = agregar_boton("btncontactos", QStringLiteral("&Medios de Contacto"));
    btncontactos->setFixedWidth(140);
    TxtBusqueda = new txt(this);
    TxtBusqueda->setObjectName(QStringLiteral("TxtBusqueda"));
    TxtBusqueda->setFixedWidth(260);
    auto* rotulo = new QLabel(QStringLiteral("Busqueda"), this);
    // Positions 0 and 1 put the label and then the box ahead of the buttons already in the row.
    pie()->insertWidget(0, rotulo);
    pie()->insertWidget(1, TxtBusqueda);
    connect(TxtBusqueda, &QLineEdit::textChanged, this, &frm_personas_lsistado::buscar);
    connect(btncontactos, &QPushButton::clicked, this, &frm_personas_lsistado::contactos);
}

void frm_personas_lsistado::buscar(const QString& texto) { ir_a_inicio(TxtBusqueda, QStringLiteral("Nombres"), texto); }

void frm_personas_lsistado::contactos() {
    // No key means no current person, and nothing opens. Otherwise the key travels with GEN12, the
    // same code the person form gives its base class.
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    ventanas::abrir(QStringLiteral("frm_contactos_listado"), {QStringLiteral("GEN12"), clave});
}
