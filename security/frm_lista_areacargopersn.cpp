/*
 * Three pickers that turn staff queries into lists of a readable text and a key. The two based on
 * frm_seleccion check their arguments in iniciar and build their rows in leer, where filas_de
 * gives each source the same two columns and sorts them. The third fills its own grid with a mark
 * column, flips marks on click and joins the marked ids into its result. All staff queries are
 * limited to the login branch.
 */
#include "security/frm_lista_areacargopersn.h"

#include <algorithm>
#include <vector>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "datos/security/datos_rechum.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_lista_areacargopersn> registro("frm_lista_areacargopersn", ventanas::Modo::Modal, {QStringLiteral("A")});
ventanas::Registro<frm_selepersonal_x_cargo> registro_cargo("frm_selepersonal_x_cargo", ventanas::Modo::Modal,
                                                          {QStringLiteral("0000000002")});
ventanas::Registro<frn_sel_personal_trabajo> registro_trabajo("frn_sel_personal_trabajo", ventanas::Modo::Modal,
                                                              {QStringLiteral("ODT")});

// With no branch the id is an empty string, which goes into the staff queries as it stands.
QString sucursal_de_ingreso() { return app().oSuc ? app().oSuc->Id_Sucursal().t() : QString(); }
QString nombre_sucursal() { return app().oSuc ? app().oSuc->Desc_Larga().t() : QString(); }

// Two columns, Texto and Clave, from the kept rows, by text.
Cursor filas_de(const Cursor& origen, const std::vector<int>& quedan, const std::function<QString(int)>& texto,
                const QString& clave) {
    // The sources name their keys differently, for example Id_Area and Id_Personal; here each
    // becomes Clave, so the pickers can name fixed columns.
    Cursor r(origen.nombre());
    r.columnas() = {{QStringLiteral("Texto")}, {QStringLiteral("Clave")}};
    // The numbers in quedan are rows of origen, and texto is called with them. That is why the
    // text is built before sorting, while the numbers still match.
    for (int i : quedan) r.filas_mut().push_back({Valor(texto(i)), Valor(origen.texto(i, clave))});
    auto& v = r.filas_mut();
    // Element 0 is Texto. Whole rows are moved, so each key stays with its text.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return texto::comparar_local(a[0].t(), b[0].t()) < 0; });
    return r;
}

}  // namespace

// ---------------------------------------------------------------- area, position or staff

frm_lista_areacargopersn::frm_lista_areacargopersn() : frm_seleccion(Vista::Rejilla) {
    grilla->setMinimumSize(420, 320);
    // This source gives no rows; leer supplies them, as it receives the arguments. The heading is
    // left empty because it depends on the kind asked for.
    poner_fuente([](const QString&) { return Cursor(); }, "Clave", QList<columna_grilla>{{"Texto", "", 380}});
}

bool frm_lista_areacargopersn::iniciar(const QVariantList& argumentos) {
    const QString tipo = texto_argumento(argumentos.value(0)).trimmed();
    if (tipo.isEmpty()) return false;
    frm_seleccion::iniciar(argumentos);
    // Any kind other than "A" or "C" is treated as staff, the same fall-through as in leer.
    const char* titulo = tipo == "A" ? "Descripción del Area" : tipo == "C" ? "Descripción del Cargo" : "Apellidos y Nombres";
    grilla->encabezado(0, QString::fromUtf8(titulo));
    return true;
}

Cursor frm_lista_areacargopersn::leer(const QVariantList& argumentos) {
    const QString tipo = texto_argumento(argumentos.value(0)).trimmed();
    const QString filtro = texto_argumento(argumentos.value(1)).trimmed();
    Datos::RecHum d;
    std::vector<int> quedan;
    if (tipo == "A") {
        const Cursor areas = d.areas_listado();
        // The filter plays no part for areas: every row is kept.
        for (int i = 0; i < areas.filas(); ++i) quedan.push_back(i);
        return filas_de(areas, quedan, [&](int i) { return areas.texto(i, "Desc_Larga"); }, "Id_Area");
    }
    if (tipo == "C") {
        const Cursor cargos = d.cargos_listado();
        // Just the positions whose Id_Area equals the filter are kept, so an empty filter leaves
        // those without an area.
        for (int i = 0; i < cargos.filas(); ++i)
            if (cargos.texto(i, "Id_Area") == filtro) quedan.push_back(i);
        return filas_de(cargos, quedan, [&](int i) { return cargos.texto(i, "Desc_Larga"); }, "Id_Cargo");
    }
    // The staff with an active contract at the login branch, area and position.
    const QStringList partes = filtro.split('|');
    const Cursor p =
        d.personal_x_sucursal_area_cargo(sucursal_de_ingreso(), partes.value(0).trimmed(), partes.value(1).trimmed());
    for (int i = 0; i < p.filas(); ++i) quedan.push_back(i);
    // The text reads "RUIZ PAZ, ANA", so the sort in filas_de goes by paternal surname first.
    return filas_de(
        p, quedan, [&](int i) { return p.texto(i, "ApePat") + " " + p.texto(i, "ApeMat") + ", " + p.texto(i, "Nombres"); },
        "Id_Personal");
}

// ---------------------------------------------------------------- staff of a position

frm_selepersonal_x_cargo::frm_selepersonal_x_cargo() : frm_seleccion(Vista::Lista) {
    lista->setMinimumSize(340, 300);
    poner_fuente([](const QString&) { return Cursor(); }, "Clave", "Texto");
}

bool frm_selepersonal_x_cargo::iniciar(const QVariantList& argumentos) {
    const QString cargo = texto_argumento(argumentos.value(0)).trimmed();
    if (cargo.isEmpty()) return false;
    // Loaded for the window title; the staff rows come from leer.
    const auto c = Datos::aa_clase_base_datos_aa().cargar<Entidades::rhs_cargos>(cargo);
    setWindowTitle(QString::fromUtf8("Selección de Personal") + ": " + c.Desc_Larga().t());
    return frm_seleccion::iniciar(argumentos);
}

Cursor frm_selepersonal_x_cargo::leer(const QVariantList& argumentos) {
    const Cursor p = Datos::RecHum().personal_x_sucursal_cargo(sucursal_de_ingreso(), texto_argumento(argumentos.value(0)).trimmed());
    std::vector<int> quedan;
    for (int i = 0; i < p.filas(); ++i) quedan.push_back(i);
    return filas_de(p, quedan, [&](int i) { return p.texto(i, "Apenom"); }, "Id_Personal");
}

// ---------------------------------------------------------------- staff for a kind of work

frn_sel_personal_trabajo::frn_sel_personal_trabajo() {
    formulario f(this);
    GrdPersonal = f.control<grd>("GrdPersonal");
    GrdPersonal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdPersonal->setMinimumSize(520, 300);
    f.rejilla()->addWidget(GrdPersonal, f.fila_actual(), 0, 1, 2);
    // The grid was put into the layout by hand, so this hidden empty row moves the builder past
    // it. Without it the buttons would be laid out on the grid's own row.
    f.fila("", new QWidget(this))->hide();
    BtnSeleccionar = f.boton("BtnSeleccionar", QStringLiteral("&Seleccionar"), 110);
    f.pie({BtnSeleccionar});
    connect(BtnSeleccionar, &QPushButton::clicked, this, &frn_sel_personal_trabajo::seleccionar);
    // Editing is switched off, so marks change here: a click on any cell of a row flips its mark,
    // 0 to 1 and back to 0.
    connect(GrdPersonal, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        Cursor& c = GrdPersonal->cursor();
        // Index 0 is Marca, the first column built in iniciar, and the grid row is used as the
        // cursor row. Reordering either one would flip the wrong value.
        Valor& marca = c.filas_mut()[size_t(i.row())][0];
        marca = Valor(marca.t() == "1" ? 0 : 1);
        // The value was written straight into the cursor, so the grid has to be told to redraw.
        GrdPersonal->refrescar();
    });
}

bool frn_sel_personal_trabajo::iniciar(const QVariantList& argumentos) {
    const QString trabajo = texto_argumento(argumentos.value(0)).trimmed();
    if (trabajo.isEmpty()) return false;
    if (trabajo == "ODT") setWindowTitle(nombre_sucursal() + " PERSONAL DE ORDEN DE TRABAJO");
    if (trabajo == "CHF") setWindowTitle(nombre_sucursal() + QString::fromUtf8(" RESPONSABLE DE CONDUCCIÓN DE VEHICULO"));
    // Stands as the result until seleccionar replaces it, so closing the window without choosing
    // gives "X".
    retorno = QStringLiteral("X");
    QStringList fuera;
    // Blank pieces are dropped, so the trailing bar in "0001|0002|" does no harm and a result of
    // this same window can be passed back as the ids to leave out.
    for (const QString& k : texto_argumento(argumentos.value(1)).split('|'))
        if (!k.trimmed().isEmpty()) fuera << k.trimmed();
    const Cursor p = Datos::RecHum().personal_por_trabajo(sucursal_de_ingreso(), trabajo);
    Cursor filas(p.nombre());
    filas.columnas() = {{QStringLiteral("Marca")}, {QStringLiteral("ApeNom")}, {QStringLiteral("Cargo")}, {QStringLiteral("Id_Personal")}};
    for (int i = 0; i < p.filas(); ++i) {
        if (fuera.contains(p.texto(i, "Id_Personal"))) continue;
        // The values must follow the order of the columns above. Each person starts unmarked.
        filas.filas_mut().push_back({Valor(0), Valor(p.texto(i, "ApeNom")), Valor(p.texto(i, "Cargo")), Valor(p.texto(i, "Id_Personal"))});
    }
    // Id_Personal is in the cursor but not among the shown columns; seleccionar reads it from
    // there.
    mostrar_columnas(GrdPersonal, std::move(filas),
                     {{"Marca", " ", 30}, {"ApeNom", "Apellidos y Nombres", 300}, {"Cargo", "Cargo Actual", 180}});
    GrdPersonal->modelo()->casilla(0);
    return true;
}

void frn_sel_personal_trabajo::seleccionar() {
    // Marked rows 0001 and 0007 give "0001|0007|", in grid order. With none marked the window
    // stays open and the result remains "X".
    QString elegidos;
    const Cursor& c = GrdPersonal->cursor();
    for (int i = 0; i < c.filas(); ++i)
        if (c.texto(i, "Marca") == "1") elegidos += c.texto(i, "Id_Personal") + "|";
    if (elegidos.isEmpty()) {
        decir(QStringLiteral("No ha seleccionado personal"));
        return;
    }
    retorno = elegidos;
    cerrar();
}
