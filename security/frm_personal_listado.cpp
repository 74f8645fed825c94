/*
 * Lists the staff under one of two name formats and leads to the windows for a member's data and
 * contracts. The value of OptMostrar drives everything: columna_nombre turns it into a column,
 * which the loading lambda sorts by, mostrar displays and buscar searches. Changing the option
 * rebuilds the columns and reloads the rows.
 */
#include "security/frm_personal_listado.h"

#include "datos/security/datos_rechum.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_personal_listado> registro("frm_personal_listado", ventanas::Modo::NoModal);

}  // namespace

frm_personal_listado::frm_personal_listado()
    : frm_listado(
          [this] {
              // The base receives this lambda before OptMostrar exists, so it must not run until
              // the constructor has created that control. It asks for the column at each run, so a
              // reload follows the current option.
              Cursor filas = Datos::RecHum().listado_personal_registrado();
              ordenar_filas(filas, columna_nombre());
              return filas;
          },
          {}, QStringLiteral("Id_Personal"), QStringLiteral("frm_personal_datos")) {
    setWindowTitle(QStringLiteral("Listado de Personal"));
    OptMostrar = new opts(this, {QStringLiteral("Apellidos y Nombres"), QStringLiteral("Nombres y Apellidos")});
    OptMostrar->setObjectName(QStringLiteral("OptMostrar"));
    OptMostrar->poner_valor(1);
    cabecera("Mostrar", OptMostrar);
    TxtBuscar = new txt(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    cabecera("Buscar", TxtBuscar);
    grilla->setMinimumSize(560, 360);
    btnnuevo->setText(QStringLiteral("&Nuevo Registro"));
    btneditar->setText(QStringLiteral("&Editar Registro"));
    for (btn* b : {btnnuevo, btneditar}) b->setFixedWidth(120);
    BtnContratos = agregar_boton("BtnContratos", QStringLiteral("&Contratos"));
    BtnContratos->setFixedWidth(110);
    editar_sin_fila_es_nuevo = true;
    mostrar();
    // Columns change before the reload, and the current key is passed on so that the list can
    // return to the same member.
    connect(OptMostrar, &opts::cambiado, this, [this] {
        mostrar();
        cargar(clave_actual());
    });
    connect(TxtBuscar, &QLineEdit::textChanged, this, &frm_personal_listado::buscar);
    connect(BtnContratos, &QPushButton::clicked, this, &frm_personal_listado::contratos);
}

QString frm_personal_listado::columna_nombre() const { return OptMostrar->valor() == 2 ? "NomApe" : "ApeNom"; }

void frm_personal_listado::mostrar() {
    // Must agree with columna_nombre: 2 means given names first and any other value surnames
    // first, or heading and data would differ.
    const bool por_apellidos = OptMostrar->valor() != 2;
    poner_columnas({{"Id_Personal", "Id. Personal", 100},
                    {columna_nombre(), por_apellidos ? "Apellidos y Nombres" : "Nombres y Apellidos", 340},
                    {"Estado", "Activo", 60, true}});
}

void frm_personal_listado::buscar(const QString& texto) {
    if (texto.trimmed().isEmpty()) {
        TxtBuscar->marcar_busqueda(true);
        return;
    }
    localizar(grilla, TxtBuscar, columna_nombre(), texto, {.al_fallar = Localizar::Fallo::Primera});
}

void frm_personal_listado::contratos() {
    const QString k = clave_actual();
    if (k.isEmpty()) return;
    // Only the answer "S" reloads the list; any other result leaves the rows untouched.
    if (ventanas::abrir(QStringLiteral("frm_contratos_personal"), {k}).toString() == "S") cargar(k);
}
