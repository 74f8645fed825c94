/*
 * Two lists and two record dialogs, for meter models and for meters, are built here almost wholly
 * in their constructors. A list hands its base class a function that reads the rows, the columns
 * to show, the key column and the name of the dialog for a row. A dialog ties each control to a
 * table column through campo, along with the message for a required value. After that, preparar
 * sets the controls for a new or an existing record, and completar puts the record's key in its
 * box.
 */
#include "registry/frm_medidores.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHash>
#include <QRadioButton>

#include "core/entidades/entidades.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using cntrs_especificos::cmbtcomun;

namespace {

// These objects are built at program start and register each window under its name. The two dialog
// names are repeated as text in the list constructors below, so a renamed dialog must be changed
// in both places.
ventanas::Registro<frm_modelos_medidor_listado> registro_modelos("frm_modelos_medidor_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_modelos_medidor> registro_modelo("frm_modelos_medidor");
ventanas::Registro<frm_medidores_listado> registro_medidores("frm_medidores_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_medidores> registro_medidor("frm_medidores");

// The same list feeds the brand column of the models list and the brand combo of the model dialog,
// so both show the same brands.
constexpr const char* kMarcas = "CAT30";

// Every model by its long description, with the short description of its
// brand, whatever the state of the brand's entry.
Cursor modelos_con_marca() {
    // Brands are read once into a hash before the models, so each model costs a lookup in memory
    // instead of a query. If an Id_Registro came twice, the later row's short description would
    // win.
    Datos::Catastro d;
    QHash<QString, QString> marcas;
    {
        const Cursor m = d.tcomun_listado_x_idtabla(QString::fromLatin1(kMarcas));
        for (int i = 0; i < m.filas(); ++i) marcas.insert(m.texto(i, "Id_Registro"), m.texto(i, "Desc_Corta"));
    }
    Cursor r = d.modmedidor_listado();
    const int marca = r.indice("Id_Marca");
    // With no Id_Marca column there is nothing to look up: the rows go back as they were read,
    // without the Marca column and unsorted.
    if (marca < 0) return r;
    // The new column goes at the end, which keeps the index in marca valid, and each row then gets
    // exactly one more value to match it. A brand id that is not in the hash gives an empty text,
    // so the model still appears.
    r.columnas().push_back({QStringLiteral("Marca")});
    for (auto& fila : r.filas_mut()) fila.push_back(Valor(marcas.value(fila[size_t(marca)].t())));
    ordenar_filas(r, QStringLiteral("Desc_Larga"));
    return r;
}

// Sorted here by the internal code, whatever order the query gives.
Cursor medidores_por_codigo() {
    Cursor r = Datos::Catastro().lista_medidores();
    ordenar_filas(r, QStringLiteral("Cod_Interno"));
    return r;
}

}  // namespace

// ---------------------------------------------------------------- models

frm_modelos_medidor_listado::frm_modelos_medidor_listado()
    : frm_listado(modelos_con_marca,
                  {{"Id_Modelo", QStringLiteral("Id. Modelo"), 100},
                   {"Marca", QStringLiteral("Marca"), 130},
                   {"Desc_Larga", QString::fromUtf8("Descripción del Modelo"), 320},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Modelo"), QStringLiteral("frm_modelos_medidor")) {
    setWindowTitle(QStringLiteral("Listado de Modelos de Medidor"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

frm_modelos_medidor::frm_modelos_medidor() : frm_datos("cat_modelos_medidor", "CAT39") {
    titulos(QStringLiteral("Nuevo registro de modelo de medidor"),
            QString::fromUtf8("Edición de registro de modelo de medidor"));
    mensaje_grabado(QStringLiteral("Datos del modelo de medidor grabado / actualziado"));
    formulario f(this);
    // Makes a combo for the catalogue list with the given id; the brand, class, diameter and other
    // choices below differ only in that id, their column and their message.
    auto lista = [&](const char* id_lista) { return cmbtcomun::crear(this, QString::fromLatin1(id_lista)); };
    // Shown but not typed: completar fills this box from the record's key.
    TxtIdModelo = campo(f, f.solo_lectura("TxtIdModelo"), {.rotulo = "Id. Modelo", .columna = "Id_Modelo", .solo_mostrar = true});
    TxtIdModelo->setFixedWidth(110);
    CmbMarca = campo(f, lista(kMarcas), {.rotulo = "Marca", .columna = "Id_Marca", .requerido = "Seleccione marca", .nombre = "CmbMarca"});
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    CmbClase = campo(f, lista("CAT36"), {.rotulo = "Clase", .columna = "Id_Clase", .requerido = "Seleccione clase", .nombre = "CmbClase"});
    CmbDiametro = campo(f, lista("CAT31"),
                        {.rotulo = "Diametro", .columna = "Id_Diametro", .requerido = "Seleccione Diametro", .nombre = "CmbDiametro"});
    CmbPresion = campo(f, lista("CAT37"),
                       {.rotulo = "Presión", .columna = "Id_Presion", .requerido = "Seleccione Presión", .nombre = "CmbPresion"});
    // The three flows share a row; the nominal one is checked before the minimum.
    auto cero = [](const txtdecimal* t) { return [t] { return t->valor() == Decimal(0); }; };
    // Both boxes are made before either is tied to its column, since the order of the campo calls
    // is that of the checks and not that of the screen.
    TxtCNom = f.control<txtdecimal>("TxtCNom");
    TxtCMin = f.control<txtdecimal>("TxtCMin");
    // The falta condition replaces a test for empty text: a flow equal to zero counts as missing,
    // so 0 brings the message and 0.5 does not. The box is read when the condition is called, not
    // now. The maximum flow has no such condition and may stay at zero.
    campo(TxtCNom, {.rotulo = "Nominal", .columna = "Caudal_Nom", .requerido = "Ingrese caudal nominal", .falta = cero(TxtCNom)});
    campo(TxtCMin, {.rotulo = "Minimo", .columna = "Caudal_Min", .requerido = "Ingrese caudal minimo", .falta = cero(TxtCMin)});
    TxtCMax = campo(f.control<txtdecimal>("TxtCMax"), {.rotulo = "Maximo", .columna = "Caudal_Max"});
    // On screen the order is minimum, maximum, nominal, independent of the order of the checks
    // above.
    f.fila_de_cajas("Caudal Mt3", {{"Minimo", TxtCMin}, {"Maximo", TxtCMax}, {"Nominal", TxtCNom}}, 80);
    CmbMaterial = campo(f, lista("CAT32"),
                        {.rotulo = "Material", .columna = "Id_Material", .requerido = "Seleccione Material", .nombre = "CmbMaterial"});
    CmbNorma = campo(f, lista("CAT35"), {.rotulo = "Norma Fab", .columna = "Id_NormaFav",
                                         .requerido = "Seleccione norma de fabricación", .nombre = "CmbNorma"});
    CmbTipo = campo(f, lista("CAT33"),
                    {.rotulo = "Tipo", .columna = "Id_Tipo", .requerido = "Seleccione tipo de medidor", .nombre = "CmbTipo"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);
}

// A new model starts active and its check box is locked, so it cannot be created inactive; only an
// existing model can be switched on or off.
bool frm_modelos_medidor::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    CmbMarca->setFocus();
    return true;
}

void frm_modelos_medidor::completar() { TxtIdModelo->setText(clave()); }

// ---------------------------------------------------------------- meters

frm_medidores_listado::frm_medidores_listado()
    : frm_listado(medidores_por_codigo,
                  {{"Id_Medidor", QStringLiteral("Id. Medidor"), 100},
                   {"Serie_Fabricante", QStringLiteral("Serie de Fabricante"), 140},
                   {"Cod_Interno", QStringLiteral("Cod. Interno EPS"), 120},
                   {"Marca", QStringLiteral("Marca"), 160},
                   {"Modelo", QStringLiteral("Modelo"), 190},
                   {"Estado", QStringLiteral("Estado"), 140}},
                  QStringLiteral("Id_Medidor"), QStringLiteral("frm_medidores")) {
    setWindowTitle(QStringLiteral("Listado de Medidores Registrados"));
    editar_sin_fila_es_nuevo = true;
}

frm_medidores::frm_medidores() : frm_datos("cat_medidores", "CAT39") {
    titulos(QStringLiteral("Registro de nuevo medidor"), QString::fromUtf8("Edición de datos de medidor"));
    mensaje_grabado(QStringLiteral("Datos del medidor grabado / actualizado"));
    formulario f(this);
    TxtIdMedidor = campo(f, f.solo_lectura("TxtIdMedidor"), {.rotulo = "Id. Medidor", .columna = "Id_Medidor", .solo_mostrar = true});
    TxtIdMedidor->setFixedWidth(110);
    // One control holds both combos and takes a whole row; each combo is then tied to its own
    // column.
    CntModMedidor = f.control<cntrs_especificos::cntmodmedidor>("CntModMedidor");
    f.fila_entera(CntModMedidor);
    // Brand then model: the brand's choice fills the models before the model is put.
    campo(CntModMedidor->CmbMarca,
          {.rotulo = "Marca", .columna = "Id_Marca", .requerido = "Seleccione Marca del medidor", .eleccion = true});
    campo(CntModMedidor->CmbModelo,
          {.rotulo = "Modelo", .columna = "Id_Modelo", .requerido = "Seleccione modelo del medidor", .eleccion = true});
    TxtSerie = campo(f, f.caja("TxtSerie"),
                     {.rotulo = "Serial Fab.", .columna = "Serie_Fabricante", .requerido = "Ingrese Serial de Fabrica"});
    TxtCodInterno = campo(f, f.caja("TxtCodInterno"),
                          {.rotulo = "Cod. Interno", .columna = "Cod_Interno", .requerido = "Ingrese código interno"});
    SpnAnio = campo(f, f.control<spn>("SpnAnio"), {.rotulo = "Año Fabrica", .columna = "Anio"});
    // The upper limit is the year in which the window is built. It is set before preparar proposes
    // the current year for a new meter, so that value falls inside the range.
    SpnAnio->setRange(2000, QDate::currentDate().year());
    SpnAnio->setFixedWidth(80);
    CmbSucursal = campo(f, f.control<cntrs_especificos::cmbsucursales>("CmbSucursal"),
                        {.rotulo = "Suc. Almacen", .columna = "Id_Sucursal_Alm",
                         .requerido = "Seleccioen el Almacen de Origen y Destino del medidor"});
    // The texts follow the order of the enum Estado: the first option is state 0 and the third is
    // state 2. Moving a text without changing the enum would give stored meters another meaning.
    OptEstado = new opts(this, {QStringLiteral("Inoperativo"), QStringLiteral("Operativo Almacen"),
                                QStringLiteral("Operativo en Predio")});
    OptEstado->desde = 1;
    campo(f, OptEstado,
          {.rotulo = "Estado", .columna = "Estado", .requerido = "Seleccione un estado del medidor", .nombre = "OptEstado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);
}

bool frm_medidores::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) SpnAnio->setValue(QDate::currentDate().year());
    // The test for a new record comes first, so oreg is read only when an existing meter is being
    // edited.
    const bool instalado = !nuevo && (*oreg)["Estado"].entero() == OperativoEnPredio;
    // A meter stored with state 2 locks the whole group and keeps its third option enabled. With
    // state 0 or 1, or a new meter, the group is open but the third option is not, which leaves
    // the first two to choose from. The option number is the state plus one, here 3.
    OptEstado->setEnabled(!instalado);
    OptEstado->opcion(OperativoEnPredio + 1)->setEnabled(instalado);
    return true;
}

void frm_medidores::completar() { TxtIdMedidor->setText(clave()); }
