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

ventanas::Registro<frm_modelos_medidor_listado> registro_modelos("frm_modelos_medidor_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_modelos_medidor> registro_modelo("frm_modelos_medidor");
ventanas::Registro<frm_medidores_listado> registro_medidores("frm_medidores_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_medidores> registro_medidor("frm_medidores");

constexpr const char* kMarcas = "CAT30";

// Every model by its long description, with the short description of its
// brand, whatever the state of the brand's entry.
Cursor modelos_con_marca() {
    Datos::Catastro d;
    QHash<QString, QString> marcas;
    {
        const Cursor m = d.tcomun_listado_x_idtabla(QString::fromLatin1(kMarcas));
        for (int i = 0; i < m.filas(); ++i) marcas.insert(m.texto(i, "Id_Registro"), m.texto(i, "Desc_Corta"));
    }
    Cursor r = d.modmedidor_listado();
    const int marca = r.indice("Id_Marca");
    if (marca < 0) return r;
    r.columnas().push_back({QStringLiteral("Marca")});
    for (auto& fila : r.filas_mut()) fila.push_back(Valor(marcas.value(fila[size_t(marca)].t())));
    ordenar_filas(r, QStringLiteral("Desc_Larga"));
    return r;
}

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
    formulario f(this);
    auto lista = [&](const char* rotulo, const char* nombre, const char* id_lista) {
        cmbtcomun* c = cmbtcomun::crear(this, QString::fromLatin1(id_lista));
        c->setObjectName(QString::fromLatin1(nombre));
        return f.fila(rotulo, c);
    };
    TxtIdModelo = f.fila("Id. Modelo", f.solo_lectura("TxtIdModelo"));
    TxtIdModelo->setFixedWidth(110);
    CmbMarca = lista("Marca", "CmbMarca", kMarcas);
    TxtDescLarga = f.fila("Desc. Larga", f.caja("TxtDescLarga"));
    TxtDescCorta = f.fila("Desc. Corta", f.caja("TxtDescCorta"));
    CmbClase = lista("Clase", "CmbClase", "CAT36");
    CmbDiametro = lista("Diametro", "CmbDiametro", "CAT31");
    CmbPresion = lista("Presión", "CmbPresion", "CAT37");
    TxtCMin = f.control<txtdecimal>("TxtCMin");
    TxtCMax = f.control<txtdecimal>("TxtCMax");
    TxtCNom = f.control<txtdecimal>("TxtCNom");
    f.fila_de_cajas("Caudal Mt3", {{"Minimo", TxtCMin}, {"Maximo", TxtCMax}, {"Nominal", TxtCNom}}, 80);
    CmbMaterial = lista("Material", "CmbMaterial", "CAT32");
    CmbNorma = lista("Norma Fab", "CmbNorma", "CAT35");
    CmbTipo = lista("Tipo", "CmbTipo", "CAT33");
    ChkActivo = f.fila("", f.casilla("ChkActivo"));
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);

    mostrar(TxtIdModelo, "Id_Modelo");
    enlazar(CmbMarca, "Id_Marca");
    enlazar(TxtDescLarga, "Desc_Larga");
    enlazar(TxtDescCorta, "Desc_Corta");
    enlazar(CmbClase, "Id_Clase");
    enlazar(CmbDiametro, "Id_Diametro");
    enlazar(CmbTipo, "Id_Tipo");
    enlazar(TxtCMin, "Caudal_Min");
    enlazar(TxtCMax, "Caudal_Max");
    enlazar(TxtCNom, "Caudal_Nom");
    enlazar(CmbPresion, "Id_Presion");
    enlazar(CmbMaterial, "Id_Material");
    enlazar(CmbNorma, "Id_NormaFav");
    enlazar(ChkActivo, "Estado");
    auto cero = [](const txtdecimal* t) { return [t] { return t->valor() == Decimal(0); }; };
    requerir(CmbMarca, QStringLiteral("Seleccione marca"));
    requerir(TxtDescLarga, QString::fromUtf8("Ingrese descripción larga"));
    requerir(TxtDescCorta, QString::fromUtf8("Ingrese descripción corta"));
    requerir(CmbClase, QStringLiteral("Seleccione clase"));
    requerir(CmbDiametro, QStringLiteral("Seleccione Diametro"));
    requerir(CmbPresion, QString::fromUtf8("Seleccione Presión"));
    requerir(TxtCNom, QStringLiteral("Ingrese caudal nominal"), cero(TxtCNom));
    // The second flow check reads the flow its message names.
    requerir(TxtCMin, QStringLiteral("Ingrese caudal minimo"), cero(TxtCMin));
    requerir(CmbMaterial, QStringLiteral("Seleccione Material"));
    requerir(CmbNorma, QString::fromUtf8("Seleccione norma de fabricación"));
    requerir(CmbTipo, QStringLiteral("Seleccione tipo de medidor"));
}

bool frm_modelos_medidor::preparar() {
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? QStringLiteral("Nuevo registro de modelo de medidor")
                         : QString::fromUtf8("Edición de registro de modelo de medidor"));
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    CmbMarca->setFocus();
    return true;
}

void frm_modelos_medidor::completar() { TxtIdModelo->setText(clave()); }

void frm_modelos_medidor::grabado() { decir(QStringLiteral("Datos del modelo de medidor grabado / actualziado")); }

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
    formulario f(this);
    TxtIdMedidor = f.fila("Id. Medidor", f.solo_lectura("TxtIdMedidor"));
    TxtIdMedidor->setFixedWidth(110);
    CntModMedidor = new cntrs_especificos::cntmodmedidor(this);
    CntModMedidor->setObjectName(QStringLiteral("CntModMedidor"));
    f.fila_entera(CntModMedidor);
    TxtSerie = f.fila("Serial Fab.", f.caja("TxtSerie"));
    TxtCodInterno = f.fila("Cod. Interno", f.caja("TxtCodInterno"));
    SpnAnio = f.fila("Año Fabrica", f.control<spn>("SpnAnio"));
    SpnAnio->setRange(2000, QDate::currentDate().year());
    SpnAnio->setFixedWidth(80);
    CmbSucursal = f.fila("Suc. Almacen", f.control<cntrs_especificos::cmbsucursales>("CmbSucursal"));
    OptEstado = f.fila("Estado", new opts(this, {QStringLiteral("Inoperativo"), QStringLiteral("Operativo Almacen"),
                                                 QStringLiteral("Operativo en Predio")}));
    OptEstado->setObjectName(QStringLiteral("OptEstado"));
    OptEstado->poner_valor(0);
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);

    mostrar(TxtIdMedidor, "Id_Medidor");
    enlazar(TxtSerie, "Serie_Fabricante");
    enlazar(TxtCodInterno, "Cod_Interno");
    enlazar(SpnAnio, "Anio");
    enlazar(CmbSucursal, "Id_Sucursal_Alm");
    requerir(CntModMedidor->CmbMarca, QStringLiteral("Seleccione Marca del medidor"));
    requerir(CntModMedidor->CmbModelo, QStringLiteral("Seleccione modelo del medidor"));
    requerir(TxtSerie, QStringLiteral("Ingrese Serial de Fabrica"));
    requerir(TxtCodInterno, QString::fromUtf8("Ingrese código interno"));
    requerir(CmbSucursal, QStringLiteral("Seleccioen el Almacen de Origen y Destino del medidor"));
    requerir(OptEstado, QStringLiteral("Seleccione un estado del medidor"), [this] { return OptEstado->valor() == 0; });
}

bool frm_medidores::preparar() {
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? QStringLiteral("Registro de nuevo medidor") : QString::fromUtf8("Edición de datos de medidor"));
    const int estado = nuevo ? -1 : int((*oreg)["Estado"].entero());
    if (nuevo) {
        SpnAnio->setValue(QDate::currentDate().year());
        OptEstado->poner_valor(0);
    } else {
        CntModMedidor->cargar((*oreg)["Id_Marca"].t(), (*oreg)["Id_Modelo"].t());
        OptEstado->poner_valor(estado + 1);
    }
    const bool instalado = estado == OperativoEnPredio;
    OptEstado->setEnabled(!instalado);
    OptEstado->opcion(OperativoEnPredio + 1)->setEnabled(instalado);
    return true;
}

void frm_medidores::completar() {
    TxtIdMedidor->setText(clave());
    (*oreg)["Id_Marca"] = CntModMedidor->marca();
    (*oreg)["Id_Modelo"] = CntModMedidor->modelo();
    (*oreg)["Estado"] = OptEstado->valor() - 1;
}

void frm_medidores::grabado() { decir(QStringLiteral("Datos del medidor grabado / actualizado")); }
