/*
 * Finds a registered person by identity document or by name and returns the person's key, or "X"
 * when none is chosen. Opening the window reads the persons once into personas_, sorted by name,
 * and both searches scan that copy instead of querying again. poner_modo switches between the two
 * search boxes, the searches fill the list through mostrar, and elegir or agregar sets the result
 * and closes.
 */
#include "registry/frm_buscar_persona.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_buscar_persona> registro("frm_buscar_persona");

}  // namespace

frm_buscar_persona::frm_buscar_persona() {
    setWindowTitle(QStringLiteral("Busqueda de Personas Registradas"));
    OptModo = new opts(this, {QStringLiteral("Por Documento de Identidad"), QStringLiteral("Por Apellidos y Nombres")});
    OptModo->setObjectName(QStringLiteral("OptModo"));
    LblBusqueda = new QLabel(this);
    LblBusqueda->setObjectName(QStringLiteral("LblBusqueda"));
    LblBusqueda->setMinimumWidth(170);
    CntDocumento = new cntrs_especificos::cntdocident(this, QStringLiteral("N"));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    // The picker's own labels are hidden because LblBusqueda, at the start of the row, names
    // whichever search is active.
    CntDocumento->LblDocumento->hide();
    CntDocumento->LblNumero->hide();
    TxtNombres = new txt(this);
    TxtNombres->setObjectName(QStringLiteral("TxtNombres"));
    LstResultado = new lst(this);
    LstResultado->setObjectName(QStringLiteral("LstResultado"));
    LstResultado->setMinimumSize(440, 260);
    BtnAgregar = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar Persona"));
    BtnAgregar->setObjectName(QStringLiteral("BtnAgregar"));
    BtnAgregar->setFixedSize(28, 26);

    formulario f(this);
    f.fila_entera(OptModo);
    // Both search controls share this row; poner_modo shows one and hides the other.
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(LblBusqueda);
    busqueda->addWidget(CntDocumento, 1);
    busqueda->addWidget(TxtNombres, 1);
    busqueda->addWidget(BtnAgregar);
    f.fila_entera(busqueda);
    f.fila_entera(LstResultado, true);

    connect(OptModo, &opts::cambiado, this, &frm_buscar_persona::poner_modo);
    // A number of another width keeps the focus; an empty one lets it go.
    salir_si(CntDocumento->TxtNumero, [this] {
        const QString n = CntDocumento->TxtNumero->text().trimmed();
        return n.isEmpty() || n.size() == CntDocumento->ancho(CntDocumento->CmbDoc->valor());
    });
    al_salir(CntDocumento->TxtNumero, [this] { buscar_documento(); });
    connect(TxtNombres, &QLineEdit::textChanged, this, &frm_buscar_persona::buscar_nombres);
    connect(LstResultado, &QListWidget::itemDoubleClicked, this, &frm_buscar_persona::elegir);
    // Enter in the list has to pick a person as a double click does; eventFilter handles it.
    LstResultado->installEventFilter(this);
    connect(BtnAgregar, &QPushButton::clicked, this, &frm_buscar_persona::agregar);
}

bool frm_buscar_persona::iniciar(const QVariantList&) {
    // Set first, so closing the window without a choice returns "X".
    retorno = QStringLiteral("X");
    personas_.clear();
    const Cursor filas = Datos::Generales().persona_listado();
    for (int i = 0; i < filas.filas(); ++i) {
        // Rows of any other Tipo_Personeria are left out, so neither search can find them.
        if (filas.texto(i, "Tipo_Personeria") != "N") continue;
        personas_.push_back({filas.texto(i, "Id_Persona"), filas.texto(i, "Id_DocIdentidad"), filas.texto(i, "NumDocumento"),
                             filas.texto(i, "ApePat") + " " + filas.texto(i, "ApeMat") + ", " + filas.texto(i, "Nombres")});
    }
    // Sorting once is enough: both searches walk personas_ from start to end, so their matches
    // come out in name order. The vector must not change afterwards while pointers into it are in
    // use.
    std::stable_sort(personas_.begin(), personas_.end(),
                     [](const Persona& a, const Persona& b) { return texto::comparar_local(a.nombre, b.nombre) < 0; });
    OptModo->poner_valor(1);
    // Called directly as well, so the labels, visibility and focus are set up whether or not
    // poner_valor emits cambiado.
    poner_modo(1);
    return true;
}

// Mode 2 searches by name; any other value counts as the document search.
void frm_buscar_persona::poner_modo(int modo) {
    const bool por_documento = modo != 2;
    LblBusqueda->setText(por_documento ? QStringLiteral("Documento de Identidad") : QStringLiteral("Nombres y Apellidos"));
    CntDocumento->setVisible(por_documento);
    TxtNombres->setVisible(!por_documento);
    LstResultado->clear();
    {
        // Without the blocker, clearing the box would emit textChanged and run buscar_nombres in
        // the middle of the switch.
        const QSignalBlocker quieto(TxtNombres);
        TxtNombres->clear();
        TxtNombres->marcar_busqueda(true);
    }
    (por_documento ? static_cast<QWidget*>(CntDocumento->CmbDoc) : TxtNombres)->setFocus();
}

// The pointers refer to elements of personas_ and are used just during the call; the list keeps
// the name and the key. Selecting the first row lets Enter pick it straight away.
void frm_buscar_persona::mostrar(const std::vector<const Persona*>& encontradas) {
    LstResultado->clear();
    for (const Persona* p : encontradas) LstResultado->agregar(p->nombre, p->id);
    if (LstResultado->count() > 0) LstResultado->setCurrentRow(0);
}

void frm_buscar_persona::buscar_documento() {
    const QString tipo = CntDocumento->CmbDoc->valor();
    const QString numero = CntDocumento->TxtNumero->text().trimmed();
    // This also runs when the box is left empty, so an incomplete document ends here without a
    // message. The number must have exactly the width of the chosen type.
    if (tipo.isEmpty() || numero.isEmpty() || numero.size() != CntDocumento->ancho(tipo)) return;
    std::vector<const Persona*> encontradas;
    for (const Persona& p : personas_)
        if (p.documento == tipo && p.numero.trimmed() == numero) encontradas.push_back(&p);
    mostrar(encontradas);
    if (!encontradas.empty()) return;
    decir(QStringLiteral("El documento consultado no ha sido registrado"));
    // Starts the search over after a miss. The emptied number also meets the focus rule set in the
    // constructor, so the user is not held in the box.
    CntDocumento->CmbDoc->setCurrentIndex(-1);
    CntDocumento->TxtNumero->clear();
}

void frm_buscar_persona::buscar_nombres(const QString& texto) {
    const QString buscado = texto.trimmed();
    // Text shorter than kMinimo empties the list but is not marked as a failed search, since
    // nothing has been looked up yet.
    if (buscado.size() < kMinimo) {
        LstResultado->clear();
        TxtNombres->marcar_busqueda(true);
        return;
    }
    std::vector<const Persona*> encontradas;
    // Matches anywhere in the stored form "ApePat ApeMat, Nombres", ignoring case. For "RUIZ DIAZ,
    // ANA", typing "diaz, a" finds the person while "ana ruiz" does not.
    for (const Persona& p : personas_)
        if (p.nombre.contains(buscado, Qt::CaseInsensitive)) encontradas.push_back(&p);
    mostrar(encontradas);
    TxtNombres->marcar_busqueda(!encontradas.empty());
}

void frm_buscar_persona::elegir() {
    const QString clave = LstResultado->valor();
    // With nothing to pick the window stays open and retorno keeps its value.
    if (clave.isEmpty()) return;
    retorno = clave;
    cerrar();
}

void frm_buscar_persona::agregar() {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_personas_datos"));
    // A result that is not a text, or is blank, counts as "X". The search closes only when the
    // person dialog returned a real key, which becomes this window's own result.
    const QString clave = r.typeId() == QMetaType::QString ? r.toString().trimmed() : QStringLiteral("X");
    retorno = clave.isEmpty() ? QStringLiteral("X") : clave;
    if (retorno.toString() != "X") cerrar();
}

bool frm_buscar_persona::eventFilter(QObject* o, QEvent* e) {
    if (o == LstResultado && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            elegir();
            // Returning true consumes the key, so the list does not process it again after elegir
            // may have closed the window.
            return true;
        }
    }
    return frm_base::eventFilter(o, e);
}
