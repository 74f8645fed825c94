/*
 * Collects the fields of one new menu entry, checks them and hands a filled record to the menu
 * engine; the record's key becomes the dialog's result. The picker window helps with two fields:
 * `buscar` opens it by name with a class word, `nombres` turns that word into a list, and the
 * chosen key comes back as text for the file or icon box. `comando` builds the text to run from
 * the type, the option and the boxes, and `registrar` has it analysed before storing. `iniciar`
 * must run first, because the module it keeps is the front half of the key.
 */
#include "ui/pantalla/frm_add_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/ajustes.h"
#include "core/comando_menu.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/procesos.h"

using namespace controles_base;

namespace {

// Both dialogs are modal because their callers use the value returned by ventanas::abrir in the
// very next statement.
ventanas::Registro<frm_elegir_archivo> registro_elegir("frm_elegir_archivo", ventanas::Modo::Modal,
                                                       {QStringLiteral("Formulario")});
ventanas::Registro<frm_add_menu> registro("frm_add_menu", ventanas::Modo::Modal, {QStringLiteral("01")});

// Builds the picker's rows as a key and a shown name. For windows and programs the two are the
// same; for icons the key is the absolute path and the name is the bare file name, so the list
// stays short while the caller gets the full path. A word other than "Formulario" or "Programa"
// falls to the icon branch.
Cursor nombres(const QString& clase) {
    Cursor c(Cursor::nuevo_nombre());
    c.columnas().push_back({QStringLiteral("Clave")});
    c.columnas().push_back({QStringLiteral("Nombre")});
    auto agregar = [&c](const QString& clave, const QString& nombre) {
        c.filas_mut().push_back({Valor(clave), Valor(nombre)});
    };
    if (clase == "Formulario") {
        for (const QString& n : ventanas::nombres_ventanas()) agregar(n, n);
    } else if (clase == "Programa") {
        for (const QString& n : ventanas::nombres_programas()) agregar(n, n);
    } else {
        const QDir carpeta(ajustes::ruta(QStringLiteral("Graficos/Iconos")));
        // A missing folder gives an empty list, so the picker then opens without rows.
        const QFileInfoList archivos = carpeta.entryInfoList({QStringLiteral("*.ico")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& a : archivos) agregar(a.absoluteFilePath(), a.fileName());
    }
    return c;
}

}  // namespace

// ---------------------------------------------------------------- frm_elegir_archivo

frm_elegir_archivo::frm_elegir_archivo() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Seleccionar"));
    txtnombre = caja_solo_lectura(this, "txtnombre");
    btnseleccionar = new btn(this, QStringLiteral("Seleccionar"));
    btnseleccionar->setObjectName(QStringLiteral("btnseleccionar"));
    btnseleccionar->setFixedSize(100, 28);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new etiqueta(this, QStringLiteral("Seleccione")));
    fila->addWidget(txtnombre, 1);
    fila->addWidget(btnseleccionar);
    // The row with the chosen name goes below what the base class has laid out; the unchecked cast
    // relies on that base using a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(fila);
    // Follows the current row, so moving by keyboard updates the box just as a click does.
    connect(lista, &QListWidget::currentRowChanged, this, [this] { txtnombre->setText(lista->texto_elegido()); });
    connect(btnseleccionar, &QPushButton::clicked, this, &frm_elegir_archivo::elegir);
}

// The source captures a copy of the class word, not the dialog, and asks for the names afresh
// whenever it is called. It is set before the base's `iniciar`, so the base starts with its source
// in place.
bool frm_elegir_archivo::iniciar(const QVariantList& argumentos) {
    clase_ = texto_argumento(argumentos.value(0));
    const QString clase = clase_;
    poner_fuente([clase](const QString&) { return nombres(clase); }, QStringLiteral("Clave"), QStringLiteral("Nombre"));
    return frm_seleccion::iniciar(argumentos);
}

// ---------------------------------------------------------------- frm_add_menu

frm_add_menu::frm_add_menu() {
    setWindowTitle(QString::fromUtf8("Agregar Opción de Menú"));
    formulario f(this);
    txtcodigo = f.caja("txtcodigo", 30);
    txttexto = f.caja("txttexto", 240);
    txttexto->poner_mayusculas(false);
    cmbtipo = f.control<cmb>("cmbtipo");
    // Pairs of shown text and value: choosing "Ejecutable" makes valor() return "E", the letter
    // tested throughout this dialog.
    cmbtipo->llenar(QString::fromUtf8("Menú,M,Sub Menú,S,Ejecutable,E"));
    // No type is preselected, so the user has to choose one before `registrar` accepts the entry.
    cmbtipo->setCurrentIndex(-1);
    opttipoarchivo = new opts(this, {QStringLiteral("Formulario"), QStringLiteral("Programa")});
    opttipoarchivo->setObjectName(QStringLiteral("opttipoarchivo"));
    opttipoarchivo->poner_valor(0);  // none chosen at opening
    txtarchivo = f.solo_lectura("txtarchivo");
    btnbuscararchivo = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar archivo a ejecutar"));
    btnbuscararchivo->setObjectName(QStringLiteral("btnbuscararchivo"));
    btnbuscararchivo->setFixedSize(28, 24);
    txticono = f.caja("txticono", 240);
    txticono->poner_mayusculas(false);
    btnbuscaricono = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar archivo de icono"));
    btnbuscaricono->setObjectName(QStringLiteral("btnbuscaricono"));
    btnbuscaricono->setFixedSize(28, 24);
    chklibre = f.control<chk>("chklibre");
    chklibre->setText(QStringLiteral("Libre Acceso"));
    chkparametro = f.control<chk>("chkparametro");
    chkparametro->setText(QStringLiteral("Con parametro"));
    txtparametro = f.caja("txtparametro", 200);
    txtparametro->poner_mayusculas(false);
    btnregistrar = f.boton("btnregistrar", QStringLiteral("Registrar"));

    // The box takes all the spare width and the button keeps its fixed size.
    auto con_boton = [](QWidget* caja, QWidget* boton) {
        auto* l = new QHBoxLayout;
        l->setSpacing(4);
        l->addWidget(caja, 1);
        l->addWidget(boton);
        return l;
    };
    f.fila("Código del Menu", txtcodigo);
    f.fila("Texto a Mostrar", txttexto);
    f.fila("Tipo Linea", cmbtipo);
    f.fila("Tipo Archivo", opttipoarchivo);
    f.fila("Archivo a Ejecutar", con_boton(txtarchivo, btnbuscararchivo));
    f.fila("Archivo de Icono", con_boton(txticono, btnbuscaricono));
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chklibre);
    marcas->addSpacing(16);
    marcas->addWidget(chkparametro);
    marcas->addWidget(txtparametro, 1);
    f.fila("", marcas);
    f.pie({btnregistrar});
    f.ancho_controles(340);

    // Connected after the fields have their first values, so setting those up does not run the two
    // handlers.
    connect(cmbtipo, &QComboBox::currentIndexChanged, this, &frm_add_menu::cambio_tipo);
    connect(chkparametro, &QCheckBox::toggled, this, &frm_add_menu::cambio_parametro);
    connect(btnbuscararchivo, &QPushButton::clicked, this, [this] {
        const int clase = opttipoarchivo->valor();
        // Leaves before `buscar`, which would empty the box: without an option there is no list to
        // offer.
        if (clase == 0) return;
        buscar(txtarchivo, clase == 1 ? QStringLiteral("Formulario") : QStringLiteral("Programa"));
    });
    connect(btnbuscaricono, &QPushButton::clicked, this, [this] { buscar(txticono, QStringLiteral("Icono")); });
    connect(btnregistrar, &QPushButton::clicked, this, [this] { registrar(); });
}

bool frm_add_menu::iniciar(const QVariantList& argumentos) {
    modulo_ = texto_argumento(argumentos.value(0)).trimmed();
    // "X" means closed without registering. It stays the result unless `registrar` replaces it
    // with the new key, and the menu editor reloads its tree only for something other than "X".
    retorno = QStringLiteral("X");
    return !modulo_.isEmpty();
}

// Only an "E" line runs something. For other types the option and the parameter are reset and
// locked, and free access is ticked and locked; choosing "E" unlocks them and starts with free
// access off.
void frm_add_menu::cambio_tipo() {
    const bool ejecutable = cmbtipo->valor() == "E";
    if (!ejecutable) {
        opttipoarchivo->poner_valor(0);
        chkparametro->setChecked(false);
        cambio_parametro();  // also when the tick was already off
        chklibre->setChecked(true);
    } else {
        chklibre->setChecked(false);
    }
    opttipoarchivo->setEnabled(ejecutable);
    btnbuscararchivo->setEnabled(ejecutable);
    chkparametro->setEnabled(ejecutable);
    btnbuscaricono->setEnabled(true);
    chklibre->setEnabled(ejecutable);
}

// Unticking also empties the text, so a parameter typed earlier does not come back when the box is
// ticked again.
void frm_add_menu::cambio_parametro() {
    const bool con = chkparametro->isChecked();
    if (!con) txtparametro->clear();
    txtparametro->setEnabled(con);
}

// The box is emptied before the picker opens, so closing without a choice ("X") leaves it blank
// instead of keeping the former value. A result that is not a string counts as blank too.
void frm_add_menu::buscar(txt* destino, const QString& clase) {
    destino->clear();
    const QVariant elegido = ventanas::abrir(QStringLiteral("frm_elegir_archivo"), {clase});
    const QString nombre = elegido.typeId() == QMetaType::QString ? elegido.toString() : QString();
    if (nombre != "X") destino->setText(nombre);
}

QString frm_add_menu::comando() const {
    if (cmbtipo->valor() != "E") return {};
    // The bare name: a path or an extension never enters the command.
    const QString nombre = QFileInfo(txtarchivo->text().trimmed()).completeBaseName();
    // With option 1, file "frm_x" and parameter "5" the result is " Do Form frm_x With 5"; option
    // 2 gives " Do frm_x With 5". The leading space is part of the command.
    QString c;
    switch (opttipoarchivo->valor()) {
        case 1: c = QStringLiteral(" Do Form ") + nombre; break;
        case 2: c = QStringLiteral(" Do ") + nombre; break;
        default: return {};
    }
    const QString parametro = txtparametro->text().trimmed();
    // A ticked box with a blank parameter adds no "With", which would otherwise end the command
    // with nothing after it.
    if (chkparametro->isChecked() && !parametro.isEmpty()) c += QStringLiteral(" With ") + parametro;
    return c;
}

bool frm_add_menu::siguiente_linea(QString& linea) {
    const Cursor c = Pantalla::Procesos().siguiente_linea_menu();
    const Valor& v = c.valor(0, QStringLiteral("Linea"));
    // With no usable number in the row, the entry gets an empty line number and this still counts
    // as success.
    if (v.es_nulo() || v.es_falso() || v.texto().trimmed().isEmpty()) {
        linea.clear();
        return true;
    }
    const qint64 n = v.entero();
    // The number must fit three digits: 999 passes, 1000 is refused and `linea` is left untouched.
    if (n > 999) return false;
    // 7 becomes "007" and 42 becomes "042", so the texts sort in numeric order.
    linea = QString::number(n).rightJustified(3, '0');
    return true;
}

// Nothing is written until every check has passed; each failure shows its message and returns
// false with the dialog still open. Module "02" and code "m01" give the key "02M01", as the code
// is trimmed and put in upper case first.
bool frm_add_menu::registrar() {
    const QString codigo = txtcodigo->text().trimmed().toUpper();
    const QString tipo = cmbtipo->valor();
    // Returns false itself, so a check fits in one return statement. A null control serves a
    // failure that no field can cure.
    auto parar = [](QWidget* control, const char* texto) {
        decir(QString::fromUtf8(texto));
        if (control) control->setFocus();
        return false;
    };
    if (codigo.isEmpty()) return parar(txtcodigo, "Ingtese Codigo de Menu");
    if (txttexto->text().isEmpty()) return parar(txttexto, "Ingrese texto a mostar");
    if (tipo.isEmpty()) return parar(cmbtipo, "Seleccione tipo de Linea");
    // The focus goes to the search button because the file box is read-only.
    if (tipo == "E" && txtarchivo->text().trimmed().isEmpty()) return parar(btnbuscararchivo, "Seleccione archivo a ejeuctar");
    if (txticono->text().trimmed().isEmpty()) return parar(txticono, "Seleccione icono a asignar");

    // The command is stored only in a shape the menu engine runs.
    const QString orden = comando();
    QString motivo;
    // Group entries have an empty command and skip the analysis. On refusal the analyser's reason
    // is added to the message, and the focus goes to the parameter if one is ticked, otherwise to
    // the file search.
    if (!orden.isEmpty() && !comando_menu::analizar(orden, &motivo)) {
        decir(QString::fromUtf8(Pantalla::kComandoNoEjecutable) + motivo);
        (chkparametro->isChecked() ? static_cast<QWidget*>(txtparametro) : btnbuscararchivo)->setFocus();
        return false;
    }

    Pantalla::Procesos menu;
    const QString registro = modulo_ + codigo;
    // The whole key is compared, so the same code may exist in two different modules.
    const Cursor todas = menu.menu_listado();
    for (int i = 0; i < todas.filas(); ++i)
        if (todas.texto(i, "Id_Registro") == registro) return parar(txtcodigo, "El código de menu ingresado ya esta registrado");

    QString linea;
    if (!siguiente_linea(linea)) return parar(nullptr, kSinLineasMenu);

    Entidades::prg_menu e;
    e.Id_Registro() = registro;
    e.Id_Modulo() = modulo_;
    e.Id_Menu() = codigo;
    e.Tipo_Menu() = tipo;
    e.Texto_Mostrar() = txttexto->text();
    e.Comando() = orden;
    // Only executable entries can be restricted; the others are stored as free whatever the tick
    // says.
    e.Libre_Acceso() = tipo == "E" ? chklibre->valor() : 1;
    // The picker supplies a full path, but only the file name is stored: ".../Iconos/Reportes.ico"
    // becomes "Reportes.ico".
    e.Icono() = QFileInfo(txticono->text().trimmed()).fileName();
    e.Id_Linea() = linea;
    // A refused insert has been reported by the command builder; the editor
    // reloads its tree, which then lacks the entry.
    menu.menu_insertar(e);
    retorno = registro;
    cerrar();
    return true;
}
