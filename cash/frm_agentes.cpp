/*
 * Lists the collection agents, edits the record of one, and offers the active ones for choosing.
 * The list and the chooser read the agents through the same Datos::Caja query, the first showing
 * them all by name, the second dropping inactive ones and those the filter does not match. In the
 * dialog the constructor ties each box to its column and required message, preparar sets the
 * starting state for a new or an existing agent, and completar fills in what the boxes leave out.
 */
#include "cash/frm_agentes.h"

#include "core/entidades/entidades.h"
#include "datos/cash/datos_caja.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_agente_listado> registro_listado("frm_agente_listado", ventanas::Modo::NoModal);
// The list passes this name to its base as its record dialog, so the two strings have to stay
// equal.
ventanas::Registro<frm_agente_datos> registro_datos("frm_agente_datos");
ventanas::Registro<frm_busca_agente> registro_busca("frm_busca_agente", ventanas::Modo::Modal);

constexpr const char* kRubros = "CJA01";

// The list receives this function rather than its rows, so each call reads the agents afresh and
// sorts them again.
Cursor agentes_por_nombre() {
    Cursor r = Datos::Caja().agenrec_listado();
    ordenar_filas(r, QStringLiteral("Razon_Social"));
    return r;
}

// Multi-line text is kept trimmed and in capitals, as the single-line boxes type it.
void mayusculas_al_salir(edt* e) {
    al_salir(e, [e] {
        // Leaving the box with " av. lima 12 " turns it into "AV. LIMA 12". The text is put back
        // only when it differs, because setPlainText resets the undo history and the cursor even
        // for equal text.
        const QString limpio = e->toPlainText().trimmed().toUpper();
        if (limpio != e->toPlainText()) e->setPlainText(limpio);
    });
}

}  // namespace

// ---------------------------------------------------------------- list

frm_agente_listado::frm_agente_listado()
    : frm_listado(agentes_por_nombre,
                  {{"Id_Agente", QStringLiteral("Id. Agente"), 100},
                   {"Razon_Social", QString::fromUtf8("Razón Social"), 300},
                   {"NomApe", QStringLiteral("Representante"), 260},
                   {"Estado", QStringLiteral("Activo"), 60, true}},
                  QStringLiteral("Id_Agente"), QStringLiteral("frm_agente_datos")) {
    setWindowTitle(QString::fromUtf8("Listado de Agentes de Recaudación"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btneditar->setText(QStringLiteral("&Editar"));
}

// ---------------------------------------------------------------- dialog

frm_agente_datos::frm_agente_datos() : frm_datos("cja_agentes", "CJA02") {
    // The first title is for a new agent, the second for an edited one.
    titulos(QStringLiteral("Registro de nuevo agente"), QStringLiteral("Editar registro de agente"));
    mensaje_grabado(QString::fromUtf8("EL Agente de Recaudación ha sido grabado / actualizado"));
    formulario f(this);
    TxtIdAgente = campo(f, f.solo_lectura("TxtIdAgente"), {.rotulo = "Id. Agente", .columna = "Id_Agente", .solo_mostrar = true});
    TxtIdAgente->setFixedWidth(110);
    CmbRubro = campo(f, cntrs_especificos::cmbtcomun::crear(this, QString::fromLatin1(kRubros)),
                     {.rotulo = "Rubro de Agente", .columna = "Tipo_Agente", .requerido = "Seleccione Rubro de Agente",
                      .nombre = "CmbRubro"});
    TxtRuc = campo(f, f.caja("TxtRuc"), {.rotulo = "R.U.C.", .columna = "Ruc", .requerido = "Ingrese Ruc"});
    TxtRuc->setFixedWidth(120);
    TxtRazonSocial = campo(f, f.caja("TxtRazonSocial"),
                           {.rotulo = "Razón Social", .columna = "Razon_Social", .requerido = "Ingrese Razón Social"});
    // The representative is a natural person: the types of natural persons, the picker's own labels hidden.
    CntDocumento = f.fila("Doc. Identidad", new cntrs_especificos::cntdocident(this, QStringLiteral("N")));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    CntDocumento->LblDocumento->hide();
    CntDocumento->LblNumero->hide();
    // The picker holds two values, so its inner boxes are tied one by one: the document type to
    // Id_DocRep and the number to NumDocRep. Each has its own message when left empty.
    campo(CntDocumento->CmbDoc, {.rotulo = "Doc. Identidad", .columna = "Id_DocRep",
                                 .requerido = "Seleccione Documento de Identidad del Represensante"});
    campo(CntDocumento->TxtNumero, {.rotulo = "Nro. Documento", .columna = "NumDocRep",
                                    .requerido = "Ingrese Documento de Indetidad del Representante"});
    TxtNomApe = campo(f, f.caja("TxtNomApe"), {.rotulo = "Representate / Responsable", .columna = "NomApe",
                                               .requerido = "Ingrese Nombres y Apellidos del Representante"});
    EdtDireccion = campo(f, f.nota("EdtDireccion", 48),
                         {.rotulo = "Dirección", .columna = "Direccion", .requerido = "Ingrese Dirección"});
    // The reference carries no required message, unlike the address above; completar takes care of
    // it when it is left blank.
    EdtReferencia = campo(f, f.nota("EdtReferencia", 48), {.rotulo = "Referencia", .columna = "RefUbica"});
    mayusculas_al_salir(EdtDireccion);
    mayusculas_al_salir(EdtReferencia);
    CntUbigeo = campo(f, f.control<cntrs_especificos::cntubigeo>("CntUbigeo"),
                      {.rotulo = "Ubigeo", .columna = "IdUbigeo", .requerido = "Selecccione Ubigeo"});
    // The coordinates are free text, as the agent gives them.
    TxtLongitud = f.caja("TxtLongitud", 30);
    TxtLatitud = f.caja("TxtLatitud", 30);
    // Both boxes are tied to their columns first and then placed side by side in one row, which is
    // why they do not go through the form of campo that takes f.
    campo(TxtLongitud, {.rotulo = "Longitud", .columna = "Longitud"});
    campo(TxtLatitud, {.rotulo = "Latitud", .columna = "Latitud"});
    f.fila_de_cajas("Geo Referencia:", {{"Longitud", TxtLongitud}, {"Latitud", TxtLatitud}}, 130);
    // Checked in the order of the messages: the contract before the start date.
    TxtFecInicio = f.fecha("TxtFecInicio");
    TxtFecInicio->setFixedWidth(100);
    TxtContrato = f.caja("TxtContrato", 30);
    f.fila("Inicio de Operación", TxtFecInicio);
    f.fila("Cod. Contrato / Convenio", TxtContrato);
    campo(TxtContrato, {.rotulo = "Cod. Contrato / Convenio", .columna = "NumContrato", .requerido = "Ingrese tipo de contato"});
    campo(TxtFecInicio, {.rotulo = "Inicio de Operación", .columna = "FecInicio_Opera",
                         .requerido = "Ingrese fecha de indicio de operaciones"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(420);
}

bool frm_agente_datos::preparar() {
    // The action "N" means a new agent; otherwise the record is already loaded and can be read
    // here.
    const bool nuevo = accion == "N";
    if (nuevo) {
        // A new agent starts active, with no line of business and no document type chosen, so that
        // a first entry is not taken by default where the user has to decide.
        ChkActivo->setChecked(true);
        CmbRubro->setCurrentIndex(-1);
        CntDocumento->CmbDoc->setCurrentIndex(-1);
    } else {
        const auto& e = registro<Entidades::cja_agentes>();
        // The picker gets type and number in one call, since the two describe a single document.
        CntDocumento->mostrar(e.Id_DocRep().t(), e.NumDocRep().t());
    }
    // A new agent is active until its first save.
    ChkActivo->setEnabled(!nuevo);
    CmbRubro->setFocus();
    return true;
}

// The optional texts are stored empty, never absent.
void frm_agente_datos::completar() {
    auto& e = registro<Entidades::cja_agentes>();
    // The array holds the addresses of the record's own values, so the assignment changes the
    // record and not a copy. Only optional columns are listed; the required ones have their
    // messages.
    for (auto* c : {&e.RefUbica(), &e.Longitud(), &e.Latitud()})
        if (c->t().isEmpty()) *c = QString();
    // Besides completing the record, this puts its key in the read-only box.
    TxtIdAgente->setText(clave());
}

// ---------------------------------------------------------------- chooser

Cursor agentes_para_elegir(const Cursor& agentes, const QString& filtro) {
    const QString buscado = filtro.trimmed();
    Cursor r;
    // Each row below must give its values in this same order. Razon_Social is not part of the
    // described answer but is needed as a column for the sort at the end.
    r.columnas().push_back({QStringLiteral("Id_Agente")});
    r.columnas().push_back({QStringLiteral("Texto")});
    r.columnas().push_back({QStringLiteral("Razon_Social")});
    for (int i = 0; i < agentes.filas(); ++i) {
        // An inactive agent stays in the general list but cannot be chosen here.
        if (agentes.valor(i, "Estado").entero() != 1) continue;
        const QString razon = agentes.texto(i, "Razon_Social").trimmed();
        // The match is at the start of the name and case-sensitive: "BOT" keeps "BOTICA SUR" but
        // not "LA BOTICA" or "Botica Sur". An empty filter matches every name.
        if (!razon.startsWith(buscado)) continue;
        r.filas_mut().push_back({Valor(agentes.texto(i, "Id_Agente").trimmed()),
                                 Valor(razon + " - " + agentes.texto(i, "NomApe").trimmed()), Valor(razon)});
    }
    // Sorting comes after filtering, so only the rows that are kept get ordered, and by name alone
    // rather than by the joined text.
    ordenar_filas(r, QStringLiteral("Razon_Social"));
    return r;
}

frm_busca_agente::frm_busca_agente() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Busqueda de Agente Tributario"));
    lista->setMinimumSize(460, 320);
    // Each call of the source queries the agents again and filters them in memory, so an agent
    // registered meanwhile can appear at the next change of the filter.
    poner_fuente([](const QString& filtro) { return agentes_para_elegir(Datos::Caja().agenrec_listado(), filtro); },
                 "Id_Agente", "Texto");
    // Every active agent while the filter is empty; the list follows each change of the filter at once.
    poner_filtro("Filtrado", 0);
    // textChanged also fires when code sets or clears the text, so the list follows those changes
    // too.
    connect(filtro, &QLineEdit::textChanged, this, &frm_seleccion::filtrar);
}
