#include "ui/listas/cntmedidor.h"

#include <QHBoxLayout>

#include "registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace cntrs_especificos {

cntmedidor::cntmedidor(QWidget* padre) : cnt(padre) {
    formulario f(this);
    auto* serie = new QHBoxLayout;
    txtSerie = f.solo_lectura("txtSerie");
    Btnimg1 = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar Medidor"));
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    Btnimg1->setFixedSize(26, 24);
    serie->addWidget(txtSerie, 1);
    serie->addWidget(Btnimg1);
    f.fila("Serie de Fábrica", serie);
    txtCodInterno = f.fila("Código Interno", f.solo_lectura("txtCodInterno"));
    txtMarca = f.fila("Marca de Medidor", f.solo_lectura("txtMarca"));
    txtModelo = f.fila("Modelo de Medidor", f.solo_lectura("txtModelo"));
    for (txt* t : {txtSerie, txtCodInterno, txtMarca, txtModelo}) t->setEnabled(false);
    connect(Btnimg1, &QPushButton::clicked, this, &cntmedidor::buscar);
}

void cntmedidor::cargar_datos(const QString& medidor) {
    limpiar_datos();
    if (medidor.trimmed().isEmpty()) return;
    const Cursor filas = Datos::Catastro().datos_medidor(medidor.trimmed());
    if (filas.filas() == 0) return;
    Id_Medidor = filas.texto(0, "Id_Medidor").trimmed();
    txtSerie->setText(filas.texto(0, "Serie_Fabricante").trimmed());
    txtCodInterno->setText(filas.texto(0, "Cod_Interno").trimmed());
    txtMarca->setText(filas.texto(0, "Marca_Medidor").trimmed());
    txtModelo->setText(filas.texto(0, "Modelo").trimmed());
}

void cntmedidor::limpiar_datos() {
    Id_Medidor.clear();
    for (txt* t : {txtSerie, txtCodInterno, txtMarca, txtModelo}) t->clear();
}

void cntmedidor::buscar() {
    limpiar_datos();
    const QString elegido = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_seleccion_medidores_disponibles")));
    if (!elegido.isEmpty()) cargar_datos(elegido);
}

}  // namespace cntrs_especificos
