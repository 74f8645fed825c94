/*
 * Fills a list of tables once, as the window opens, and on each click queries the clicked table
 * and redraws the grid. The constructor builds the widgets and a grid without rows; iniciar, which
 * ventanas::crear runs before the window shows, loads the list and its total; mostrar_tabla then
 * works from the list's current value. Both grid fills pass the same kColumnas, so the headers
 * stay put when rows arrive.
 */
#include "ui/desarrollo/frm_panel_basedatos.h"

#include <QVBoxLayout>

#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_listado.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// Modeless: abrir returns false at once, and the window deletes itself when it is closed.
ventanas::Registro<frm_panel_basedatos> registro("frm_panel_basedatos", ventanas::Modo::NoModal);

const QList<columna_grilla> kColumnas = {{QStringLiteral("Id_Tabla"), QStringLiteral("Id. Tabla"), 90},
                                         {QStringLiteral("Descripcion"), QString::fromUtf8("Descripción"), 330}};

// The grid shows its headers before any table is chosen.
Cursor sin_filas() {
    Cursor c(Cursor::nuevo_nombre());
    // Columns are declared under the field names kColumnas looks up, and no row is added.
    for (const auto& col : kColumnas) c.columnas().push_back({col.nombre});
    return c;
}

}  // namespace

frm_panel_basedatos::frm_panel_basedatos() {
    // The base window's caption stays.
    lsttablas = new lst(this);
    lsttablas->setObjectName(QStringLiteral("lsttablas"));
    lsttablas->setFixedWidth(240);
    txttotal = caja_solo_lectura(this, "txttotal");
    txttotal->setFixedWidth(80);
    txttotal->setAlignment(Qt::AlignRight);
    grddetalle = new grd(this);
    grddetalle->setObjectName(QStringLiteral("grddetalle"));
    grddetalle->setMinimumSize(450, 300);

    auto* izquierda = new QWidget(this);
    auto* l = new QVBoxLayout(izquierda);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new etiqueta(izquierda, QStringLiteral("Listado de Tablas Base")));
    l->addWidget(lsttablas, 1);
    auto* total = new QHBoxLayout;
    total->addWidget(new etiqueta(izquierda, QStringLiteral("Total Tablas")));
    total->addStretch();
    total->addWidget(txttotal);
    l->addLayout(total);

    formulario f(this, izquierda);
    auto* rotulo = new etiqueta(this, QStringLiteral("Detalles de la tabla seleccionada"));
    f.fila_entera(rotulo);
    f.fila_entera(grddetalle, true);
    mostrar_columnas(grddetalle, sin_filas(), kColumnas);

    connect(lsttablas, &QListWidget::itemClicked, this, [this] { mostrar_tabla(); });
}

bool frm_panel_basedatos::iniciar(const QVariantList&) {
    const Cursor tablas = Datos::Seguridad().lista_tablas_x_basedatos();
    // Text and value are both the table name, so valor() later yields the name to query.
    for (int i = 0; i < tablas.filas(); ++i) lsttablas->agregar(tablas.texto(i, "Tabla"), tablas.texto(i, "Tabla"));
    txttotal->setText(QString::number(tablas.filas()));
    return true;
}

void frm_panel_basedatos::mostrar_tabla() {
    const QString tabla = lsttablas->valor();
    // With nothing chosen the grid keeps what it last showed.
    if (tabla.isEmpty()) return;
    mostrar_columnas(grddetalle, Datos::Seguridad().contenido_prg_tablas(tabla), kColumnas);
}
