/*
 * Keeps the tax-document types through a list window and an edit dialog, which the list names as
 * its editor. The dialog holds the type's fields and a list of identity documents whose marks live
 * in marcas_, one per row; the icons merely draw them. The issue box and the marks restrict each
 * other through habilitar, which has to run after either changes. Saving checks the rules between
 * fields and then passes the record and the marked keys to one call, whose answer is the type's
 * key.
 */
#include "cash/frm_doctributario.h"

#include <QIcon>
#include <QSignalBlocker>

#include "core/entidades/entidades.h"
#include "datos/cash/datos_contabilidad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_doctributario_listado> registro_listado("frm_doctributario_listado", ventanas::Modo::NoModal);
// The list window passes this same name to its base as the dialog to use, so the two texts must
// change together.
ventanas::Registro<frm_doctributario_datos> registro_datos("frm_doctributario_datos");

// The identity documents of a type not saved yet.
constexpr const char* kSinTipo = "XXX";

QIcon marca(bool marcado) {
    return QIcon(ventanas::buscar_archivo(marcado ? QStringLiteral("marca_lista.png") : QStringLiteral("desmarca_lista.png")));
}

}  // namespace

frm_doctributario_listado::frm_doctributario_listado()
    : frm_listado([] { return Datos::Contabilidad().doctrib_listado(); },
                  {{"Id_DocTrib", QStringLiteral("Id. Documento"), 100},
                   {"Desc_Larga", QStringLiteral("Descripcion de Documento"), 380},
                   {"Activo", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_DocTrib"), QStringLiteral("frm_doctributario_datos")) {
    setWindowTitle(QStringLiteral("Documentos Tributarios"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

frm_doctributario_datos::frm_doctributario_datos() : frm_datos("ctb_doctributario", "CTB01") {
    titulos(QStringLiteral("Registro de nuevo documento tributario"), QString::fromUtf8("Edición de Documento Tributario"));
    mensaje_grabado(QStringLiteral("Registro de Documento Tributario Grabado / Actualizado"));
    // The key is drawn by the save procedure, with the type's identity documents.
    clave_al_escribir();
    formulario f(this);
    TxtIdDocumento = f.solo_lectura("TxtIdDocumento");
    TxtDescLarga = f.caja("TxtDescLarga");
    TxtDescCorta = f.caja("TxtDescCorta");
    TxtCodSunat = f.caja("TxtCodSunat");
    // The code is checked before the names, though it stands below them.
    campo(TxtCodSunat, {.rotulo = "Código Cataloogo Sunat ", .columna = "Cod_Sunat",
                        .requerido = QString::fromUtf8("Ingrese el Código Sunat del documento, si no es un documneto "
                                                       "tributario deberá consignar XXX")});
    campo(TxtIdDocumento, {.rotulo = "Id. Documento", .columna = "Id_DocTrib", .solo_mostrar = true});
    campo(TxtDescLarga, {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese la Desc Larga"});
    campo(TxtDescCorta, {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = QString::fromUtf8("Ingrese descripción Corta")});
    // The campo calls above take no form builder, so the rows are placed here, in an order
    // independent of the order of the checks.
    f.fila("Id. Documento", TxtIdDocumento)->setFixedWidth(110);
    f.fila("Desc. Larga", TxtDescLarga);
    f.fila("Desc. Corta", TxtDescCorta)->setFixedWidth(130);
    f.fila("Código Cataloogo Sunat ", TxtCodSunat)->setFixedWidth(70);
    // Places a box and ties it to its column in one step. The text goes through fromUtf8 because
    // several labels carry accents.
    auto casilla = [&](const char* nombre, const char* texto, const char* columna) {
        return campo(f, f.casilla(nombre, QString::fromUtf8(texto)), {.columna = columna});
    };
    ChkEmite = casilla("ChkEmite", "Este Documento se emite", "Emite");
    ChkRecibe = casilla("ChkRecibe", "Este Documento sustenta gasto /  compra / pago", "Recibe");
    ChkAfectoIgv = casilla("ChkAfectoIgv", "Afecto a I.G.V.", "Afecto_Igv");
    ChkEmisionElectronica = casilla("ChkEmisionElectronica", "Emisión Electrónica", "Emision_Electronica");
    ChkDetraccion = casilla("ChkDetraccion", "Permite Detracción ", "Detraccion");
    ChkPersepcion = casilla("ChkPersepcion", "Permite Percepción", "Persepcion");
    ChkCalcInverso = casilla("ChkCalcInverso", "Valor Inverso", "Calc_Inverso");
    ChkActivo = casilla("ChkActivo", "Activo", "Activo");
    LstDocIdent = f.fila("Documento de Identificación para Emisión", f.control<lst>("LstDocIdent"));
    LstDocIdent->setMinimumHeight(90);
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);

    // The toggled signal also follows changes made by code, so the list adapts when a value is set
    // without a click. The connection stands after the list's creation because habilitar uses the
    // list.
    connect(ChkEmite, &QCheckBox::toggled, this, [this] { habilitar(); });
    connect(LstDocIdent, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { alternar(LstDocIdent->row(i)); });
}

// A new type starts active with that box locked; when editing, the box is free. The documents are
// loaded before habilitar, which needs their marks to decide whether the issue box is locked.
bool frm_doctributario_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    cargar_documentos();
    habilitar();
    TxtDescLarga->setFocus();
    return true;
}

// A type not saved yet has no key, so the query is asked with a fixed one instead. Rows and marks
// are cleared and refilled in the same loop, so row i always belongs to marcas_[i].
void frm_doctributario_datos::cargar_documentos() {
    const QString tipo = accion == "N" ? QString::fromLatin1(kSinTipo) : clave();
    const Cursor c = Datos::Contabilidad().docidentf_x_doctrib(tipo);
    // Silences the list until the function returns, the drawing of the icons included.
    const QSignalBlocker quieto(LstDocIdent);
    LstDocIdent->clear();
    marcas_.clear();
    for (int i = 0; i < c.filas(); ++i) {
        LstDocIdent->agregar(c.texto(i, "Desc_Corta"), c.texto(i, "Id_DocIdent"));
        // Only the exact text "1" marks a row; an empty value leaves it unmarked.
        marcas_.push_back(c.texto(i, "Selec") == "1");
    }
    dibujar_marcas();
}

void frm_doctributario_datos::dibujar_marcas() {
    for (int i = 0; i < LstDocIdent->count() && i < marcas_.size(); ++i) LstDocIdent->item(i)->setIcon(marca(marcas_[i]));
}

// Ignores a disabled list and rows out of range. The mark changes before habilitar runs, because
// the lock follows the marks: setting the first mark locks the issue box, clearing the last one
// frees it.
void frm_doctributario_datos::alternar(int fila) {
    if (!LstDocIdent->isEnabled() || fila < 0 || fila >= marcas_.size()) return;
    marcas_[fila] = !marcas_[fila];
    dibujar_marcas();
    LstDocIdent->setCurrentRow(fila);
    habilitar();
}

// The key is read from the item's user data, not from its visible text. Marks of true, false, true
// give the first and third keys.
QStringList frm_doctributario_datos::marcados() const {
    QStringList r;
    for (int i = 0; i < LstDocIdent->count() && i < marcas_.size(); ++i)
        if (marcas_[i]) r << LstDocIdent->item(i)->data(Qt::UserRole).toString().trimmed();
    return r;
}

// With the issue box off, the list is closed and the box free. With it on and no marks, both are
// open. With it on and one mark, the box is locked, so the marks must be cleared before the type
// can stop being issued.
void frm_doctributario_datos::habilitar() {
    LstDocIdent->setEnabled(ChkEmite->isChecked());
    ChkEmite->setEnabled(!(ChkEmite->isChecked() && !marcados().isEmpty()));
}

bool frm_doctributario_datos::validar() {
    // Spaces and case are ignored, so " xxx " is caught too. This code is what the user enters for
    // a document that is not a tax document; it is unrelated to kSinTipo, which has the same text.
    if (ChkEmisionElectronica->isChecked() && TxtCodSunat->text().trimmed().toUpper() == "XXX") {
        decir(QStringLiteral("No se pude emitir electrónicamente un documento con código XXX"));
        ChkEmisionElectronica->setFocus();
        return false;
    }
    if (ChkEmite->isChecked() && marcados().isEmpty()) {
        decir(QStringLiteral("Debe de seleccionar al menor un documento de identificación para la emisión"));
        // The list can take the focus here, because the ticked issue box keeps it enabled.
        LstDocIdent->setFocus();
        return false;
    }
    return true;
}

// A new type goes out with an empty key, for the save to draw one. An empty answer means failure
// and returns 0 before the key box is touched; otherwise the returned key goes into both the
// record and the box, so they agree with what was stored.
int frm_doctributario_datos::escribir() {
    auto& tipo = registro<Entidades::ctb_doctributario>();
    if (accion == "N") tipo.Id_DocTrib() = QString();
    const QString clave_guardada = Datos::Contabilidad().doctrib_grabar(tipo, marcados());
    if (clave_guardada.isEmpty()) return 0;
    tipo.Id_DocTrib() = clave_guardada;
    TxtIdDocumento->setText(clave_guardada);
    return 1;
}
