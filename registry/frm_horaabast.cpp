/*
 * Lists and edits supply schedules and reservoirs, with one list and one record dialog for each.
 * Schedule hours are numbers in the record and "HH:MM" text on screen: the list converts them as
 * it reads, and the dialog converts them in preparar and back in completar. Controls tied to a
 * column are declared with campo, while the six hours and the reservoir's district have no column
 * there and are moved by hand. For these, preparar and completar have to stay in step.
 */
#include "registry/frm_horaabast.h"

#include <QGroupBox>
#include <QHBoxLayout>

#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using Proc_Sistema::Sistema;

namespace {

// Both lists are registered as non-modal windows, while the two record dialogs take the default
// mode of Registro.
ventanas::Registro<frm_horaabast_listado> registro_horarios("frm_horaabast_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_horaabast_datos> registro_horario("frm_horaabast_datos");
ventanas::Registro<frm_reservorio_listado> registro_reservorios("frm_reservorio_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_reservorio_datos> registro_reservorio("frm_reservorio_datos");

// The columns horarios_en_horas turns into hour text. "Tot_Mañana" is not plain ASCII, so the
// names have to be read as UTF-8 to match the cursor's columns.
const char* const kColumnasHora[] = {"Mn_HorIni", "Mn_HorFin", "Tot_Mañana", "Td_HorIni", "Td_HorFin",
                                     "Tot_Tarde", "Nc_HorIni", "Nc_HorFin", "Tot_Noche", "Total_Horas"};

// Every schedule as the procedure orders them, each time and total as "HH:MM".
Cursor horarios_en_horas() {
    Cursor r = Datos::Catastro().listado_hora_abastecimiento();
    for (const char* nombre : kColumnasHora) {
        const int col = r.indice(QString::fromUtf8(nombre));
        // A column the procedure does not return is skipped, and the others are still converted.
        if (col < 0) continue;
        // Each cell is overwritten with its text, so the number is gone afterwards. A name
        // repeated in kColumnasHora would be converted twice, the second time from text.
        for (auto& fila : r.filas_mut()) fila[size_t(col)] = Sistema::numeros_a_hora(fila[size_t(col)].numero());
    }
    return r;
}

Cursor reservorios_por_nombre() {
    Cursor r = Datos::Catastro().reservorio_listado();
    // Sorts the rows here, so the list does not depend on the order in which reservorio_listado
    // returns them.
    ordenar_filas(r, QStringLiteral("Desc_Larga"));
    return r;
}

}  // namespace

// ---------------------------------------------------------------- schedules

frm_horaabast_listado::frm_horaabast_listado()
    : frm_listado(horarios_en_horas,
                  {{"Id_Horario", QStringLiteral("Id."), 90},
                   {"Descripcion", QString::fromUtf8("Descripción"), 200},
                   {"Mn_HorIni", QString::fromUtf8("Mañana Hr. Inicio"), 64},
                   {"Mn_HorFin", QString::fromUtf8("Mañana Hr. Cierre"), 64},
                   {QString::fromUtf8("Tot_Mañana"), QString::fromUtf8("Total Mañana"), 64},
                   {"Td_HorIni", QStringLiteral("Tarde Hr.Inicio"), 64},
                   {"Td_HorFin", QStringLiteral("Tarde Hr.FCierre"), 64},
                   {"Tot_Tarde", QStringLiteral("Total Tarde"), 64},
                   {"Nc_HorIni", QStringLiteral("Noche Hr. Inicio"), 64},
                   {"Nc_HorFin", QStringLiteral("Noche Hr. Cierre"), 64},
                   {"Tot_Noche", QStringLiteral("Total Noche"), 64},
                   {"Total_Horas", QStringLiteral("Total  Ciclo"), 64},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Horario"), QStringLiteral("frm_horaabast_datos")) {
    setWindowTitle(QStringLiteral("Listado de Horarios de Abastecimiento"));
    editar_sin_fila_es_nuevo = true;
}

frm_horaabast_datos::frm_horaabast_datos() : frm_datos("cat_horabast", "CAT03") {
    formulario f(this);
    TxtIdHorario = campo(f, f.solo_lectura("TxtIdHorario"), {.rotulo = "Id. Horario", .columna = "Id_Horario", .solo_mostrar = true});
    TxtIdHorario->setFixedWidth(110);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"), {.rotulo = "Decripción", .columna = "Descripcion", .requerido = "Ingrese descripción del horario"});
    // Adds one shift as a framed row with its two hour boxes. ini and cierre are references to
    // pointers, so the call sets the dialog's own members, which preparar, validar and completar
    // use later.
    auto turno = [&](const char* titulo, const char* inicio, const char* fin, txthora*& ini, txthora*& cierre) {
        auto* grupo = new QGroupBox(QString::fromUtf8(titulo), this);
        auto* capa = new QHBoxLayout(grupo);
        ini = f.control<txthora>(inicio);
        cierre = f.control<txthora>(fin);
        // The pairs copy the pointers, so both boxes must have been created before this loop.
        for (auto [rotulo, caja] : {std::pair{"Hora Inicio", ini}, std::pair{"Hora Fin", cierre}}) {
            caja->setFixedWidth(60);
            capa->addWidget(new etiqueta(grupo, QString::fromUtf8(rotulo)));
            capa->addWidget(caja);
        }
        capa->addStretch();
        f.fila_entera(grupo);
    };
    turno("Turno Mañana", "TxtMnIni", "TxtMnFin", TxtMnIni, TxtMnFin);
    turno("Turno Tarde", "TxtTdIni", "TxtTdFin", TxtTdIni, TxtTdFin);
    turno("Turno Noche", "TxtNcIni", "TxtNcFin", TxtNcIni, TxtNcFin);
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(320);
}

bool frm_horaabast_datos::preparar() {
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? QStringLiteral("Nuevo Registro") : QString::fromUtf8("Edición de Registro"));
    // The hour boxes are not bound to columns, so this table loads them and completar writes them
    // back. An hour added to one must be added to the other, or it would be shown without being
    // saved, or the reverse.
    const std::pair<txthora*, const char*> horas[] = {{TxtMnIni, "Mn_HorIni"}, {TxtMnFin, "Mn_HorFin"},
                                                      {TxtTdIni, "Td_HorIni"}, {TxtTdFin, "Td_HorFin"},
                                                      {TxtNcIni, "Nc_HorIni"}, {TxtNcFin, "Nc_HorFin"}};
    // A new schedule starts with every hour at "00:00"; an existing one shows its stored numbers
    // as text.
    for (const auto& [caja, campo] : horas)
        caja->setText(nuevo ? QStringLiteral("00:00") : Sistema::numeros_a_hora((*oreg)[campo].numero()));
    if (nuevo) ChkActivo->setChecked(true);
    // The active box can be changed only on an existing record; a new one is always created
    // active.
    ChkActivo->setEnabled(!nuevo);
    TxtDescripcion->setFocus();
    return true;
}

bool frm_horaabast_datos::validar() {
    // A box still holding an hour out of range refuses it (and goes back to
    // "00:00") before anything is compared.
    for (txthora* caja : {TxtMnIni, TxtMnFin, TxtTdIni, TxtTdFin, TxtNcIni, TxtNcFin})
        if (!caja->validar()) return false;
    struct Turno {
        txthora *inicio, *fin;
        const char* mensaje;
    };
    // The shifts are checked in order and the first bad one ends the check, with its own message
    // and the focus on its start box. Each shift is compared only within itself.
    for (const Turno& t : {Turno{TxtMnIni, TxtMnFin, "Error de horas en le turno de mañana"},
                           Turno{TxtTdIni, TxtTdFin, "Error de horas en le turno de tarde"},
                           Turno{TxtNcIni, TxtNcFin, "Error de horas en le turno de noche"}}) {
        // Compares the hours as numbers and refuses only a start later than its end. 08:00 to
        // 12:00 passes and 12:00 to 08:00 does not; equal hours pass, so a shift left at 00:00 to
        // 00:00 is accepted.
        if (Sistema::horas_a_numeros(t.inicio->text()) > Sistema::horas_a_numeros(t.fin->text())) {
            decir(QString::fromUtf8(t.mensaje));
            t.inicio->setFocus();
            return false;
        }
    }
    return true;
}

void frm_horaabast_datos::completar() {
    TxtIdHorario->setText(clave());
    // A reference to the dialog's own record, so the assignments below change what is saved; a
    // copy would lose them. The six hours are set here, while the totals shown in the list are
    // not.
    auto& r = registro<Entidades::cat_horabast>();
    r.Mn_HorIni() = Sistema::horas_a_numeros(TxtMnIni->text());
    r.Mn_HorFin() = Sistema::horas_a_numeros(TxtMnFin->text());
    r.Td_HorIni() = Sistema::horas_a_numeros(TxtTdIni->text());
    r.Td_HorFin() = Sistema::horas_a_numeros(TxtTdFin->text());
    r.Nc_HorIni() = Sistema::horas_a_numeros(TxtNcIni->text());
    r.Nc_HorFin() = Sistema::horas_a_numeros(TxtNcFin->text());
}

void frm_horaabast_datos::grabado() { decir(QStringLiteral("Registro de horario de grabado / actualizado")); }

// ---------------------------------------------------------------- reservoirs

frm_reservorio_listado::frm_reservorio_listado()
    : frm_listado(reservorios_por_nombre,
                  {{"Id_Reservorio", QStringLiteral("Id."), 100},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 380},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Reservorio"), QStringLiteral("frm_reservorio_datos")) {
    setWindowTitle(QStringLiteral("Registro de Catastros"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

frm_reservorio_datos::frm_reservorio_datos() : frm_datos("cat_reservorios", "CAT01") {
    formulario f(this);
    TxtIdReservorio = campo(f, f.solo_lectura("TxtIdReservorio"), {.rotulo = "Id. Reservorio", .columna = "Id_Reservorio", .solo_mostrar = true});
    TxtIdReservorio->setFixedWidth(110);
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"), {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"), {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descrición corta"});
    EdtDireccion = campo(f, f.nota("EdtDireccion", 48), {.rotulo = "Dirección", .columna = "Direccion", .requerido = "Ingrese dirección"});
    CntUbigeo = f.fila("UbiGeo", new cntrs_especificos::cntubigeo(this));
    CntUbigeo->setObjectName(QStringLiteral("CntUbigeo"));
    // The panel's code box is declared without a column, so this adds just the requirement. The
    // condition asks the whole panel for its value instead of looking at the box's text, and
    // completar stores that same value.
    campo(CntUbigeo->codigo, {.rotulo = "UbiGeo", .requerido = "Seleccione Ubigeo", .falta = [this] { return CntUbigeo->valor().isEmpty(); }});
    EdtAnotacion = campo(f, f.nota("EdtAnotacion", 64), {.rotulo = "Anotación", .columna = "Anotacion"});
    TxtCapacidad = campo(f, new txtdecimal(this, 9, 2, true), {.rotulo = "Capac. (MT3)", .columna = "Capacidad"});
    TxtCapacidad->setObjectName(QStringLiteral("TxtCapacidad"));
    TxtCapacidad->setFixedWidth(130);
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(400);

    // The condition is evaluated when it is called, not now, so it follows what is typed: it is
    // false while the long description is blank or only spaces.
    entrar_si(TxtDescCorta, [this] { return !TxtDescLarga->text().trimmed().isEmpty(); });
}

bool frm_reservorio_datos::preparar() {
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? QStringLiteral("Registro de Nuevo Reservorio") : QString::fromUtf8("Edición de Datos de Reservorio"));
    if (nuevo) ChkActivo->setChecked(true);
    else CntUbigeo->poner_valor((*oreg)["Id_Ubigeo"].t());
    ChkActivo->setEnabled(!nuevo);
    TxtDescLarga->setFocus();
    return true;
}

void frm_reservorio_datos::completar() {
    TxtIdReservorio->setText(clave());
    auto& r = registro<Entidades::cat_reservorios>();
    // Stores the panel's district, the counterpart of the load in preparar; without it a change of
    // district would not reach the record.
    r.Id_Ubigeo() = CntUbigeo->valor();
    // Takes the address from the record and puts it back in capitals, as the next line does for
    // the note. The bound boxes must therefore have been copied into the record before this runs,
    // or the old text would be the one converted.
    r.Direccion() = r.Direccion().t().toUpper();
    r.Anotacion() = r.Anotacion().t().toUpper();
}

void frm_reservorio_datos::grabado() { decir(QStringLiteral("Registro de reservorio grabado / actualizado")); }
