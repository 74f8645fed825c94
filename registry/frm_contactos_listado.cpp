/*
 * Lists, adds and deletes the contact means of one owner, named by a table code and a key. The
 * list window keeps both and uses them for its query and, through argumentos_nuevo, for the add
 * dialog. In that dialog the description comes first, then the means, then the value, and
 * aplicar_medio shapes the value box by the rules stored for the means. registrar checks the three
 * entries, inserts the contact and answers with its new key.
 */
#include "registry/frm_contactos_listado.h"

#include <QRegularExpressionValidator>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_contactos_listado> registro("frm_contactos_listado", ventanas::Modo::Modal,
                                                   {QStringLiteral("GEN12"), QStringLiteral("0000000001")});
ventanas::Registro<frm_add_mcontacto> registro_agregar("frm_add_mcontacto", ventanas::Modo::Modal,
                                                       {QStringLiteral("GEN12"), QStringLiteral("0000000001")});

const QList<columna_grilla> kColumnas{{"Descripcion", QString::fromUtf8("Descripción / Denominación"), 260},
                                      {"Medio", QStringLiteral("Medio Contacto"), 150},
                                      {"Valor", QStringLiteral(" "), 220}};

}  // namespace

// ---------------------------------------------------------------- list

frm_contactos_listado::frm_contactos_listado()
    : frm_listado([this] { return Datos::AtenClie().obtener_contactos_x_vinculo(id_tabla_, id_vinculo_); }, kColumnas,
                  QStringLiteral("Id_Registro"), QStringLiteral("frm_add_mcontacto")) {
    setWindowTitle(QStringLiteral("Listado de Medios de Contacto"));
    grilla->setMinimumSize(640, 260);
    btnnuevo->setObjectName(QStringLiteral("BtnAgregar"));
    como_imagen(btnnuevo, QStringLiteral("add.png"), QStringLiteral("Agregar Registro"));
    // Contacts are added or deleted here but not edited, so the inherited edit button is hidden.
    btneditar->hide();
    BtnEliminar = agregar_boton("BtnEliminar", {});
    como_imagen(BtnEliminar, QStringLiteral("cancelar.png"), QStringLiteral("Eliminar Registro"));
    // A contact added: the list again from its first row.
    recargar_en_primera_fila = true;
    connect(BtnEliminar, &QPushButton::clicked, this, &frm_contactos_listado::eliminar);
}

bool frm_contactos_listado::iniciar(const QVariantList& argumentos) {
    // The query given to the base class reads these two members when it runs, not when the window
    // is built, so they must be set before frm_listado::iniciar.
    id_tabla_ = texto_argumento(argumentos.value(0)).trimmed();
    id_vinculo_ = texto_argumento(argumentos.value(1)).trimmed();
    retorno = QStringLiteral("X");
    return frm_listado::iniciar(argumentos);
}

void frm_contactos_listado::eliminar() {
    const QString clave = clave_actual();
    // Without oSistema the question cannot be asked, so nothing is deleted.
    if (clave.isEmpty() || !app().oSistema) return;
    if (app().oSistema->mensaje(QString::fromUtf8("¿Seguro de eliminar este contacto?"), QStringLiteral("P")) != "S") return;
    // The list is read again only when the delete reports at least one row.
    if (Datos::AtenClie().contacto_eliminar(clave) > 0) cargar();
}

// ---------------------------------------------------------------- add dialog

frm_add_mcontacto::frm_add_mcontacto() {
    setWindowTitle(QStringLiteral("Agregar Medio de Contacto"));
    formulario f(this);
    CmbMedio = f.fila("Medio de Contacto", new cntrs_especificos::cmbmcontacto(this));
    CmbMedio->setObjectName(QStringLiteral("CmbMedio"));
    TxtDescripcion = f.fila("Descripción o Denominación del Medio Contacto", f.caja("TxtDescripcion", 60));
    TxtValor = f.fila("", f.caja("TxtValor"));
    BtnRegistrar = f.boton("BtnRegistrar", QStringLiteral("&Registrar"));
    f.pie({BtnRegistrar});
    f.ancho_controles(320);

    // Filled one after another: description, means, value.
    entrar_si(CmbMedio, [this] { return !TxtDescripcion->text().trimmed().isEmpty(); });
    // The value waits for a means as well, since its length and allowed characters depend on it.
    entrar_si(TxtValor, [this] { return !TxtDescripcion->text().trimmed().isEmpty() && !CmbMedio->valor().isEmpty(); });
    // activated is sent only for a choice made by the user; a means set from code needs its own
    // call, as in iniciar. Leaving the combo applies the rules too.
    connect(CmbMedio, &QComboBox::activated, this, [this] { aplicar_medio(); });
    al_salir(CmbMedio, [this] { aplicar_medio(); });
    connect(BtnRegistrar, &QPushButton::clicked, this, &frm_add_mcontacto::registrar);
}

bool frm_add_mcontacto::iniciar(const QVariantList& argumentos) {
    id_tabla_ = texto_argumento(argumentos.value(0)).trimmed();
    id_vinculo_ = texto_argumento(argumentos.value(1)).trimmed();
    // A contact cannot exist without its owner, so a missing table code or key stops the window
    // from starting.
    if (id_tabla_.isEmpty() || id_vinculo_.isEmpty()) return false;
    retorno = QStringLiteral("X");
    accion = QStringLiteral("N");
    // Audited under the owner's code until a contact is saved.
    id_tabla = id_tabla_;
    const QString medio = texto_argumento(argumentos.value(2)).trimmed();
    // The means is fixed only if the combo accepts it; otherwise the combo stays enabled and the
    // user chooses.
    if (!medio.isEmpty() && CmbMedio->poner_valor(medio)) {
        aplicar_medio();
        CmbMedio->setEnabled(false);
    }
    // Comes last because aplicar_medio moves the focus to the value box, while the description has
    // to be filled first.
    TxtDescripcion->setFocus();
    return true;
}

void frm_add_mcontacto::aplicar_medio() {
    const QString medio = CmbMedio->valor();
    if (medio.isEmpty()) return;
    const auto m = Datos::AtenClie().cargar<Entidades::atc_medconatc_set>(medio);
    // Cleared before the new rules are set, so no text entered for another means stays under them.
    // This also happens when the same means is applied again.
    TxtValor->clear();
    const int ancho = m.Ancho_Max().entero();
    // A width of 0 or less means no limit of its own: 32767 is the default maximum of a QLineEdit.
    // A width of 9 stops the typing at nine characters.
    TxtValor->setMaxLength(ancho > 0 ? ancho : 32767);
    // The pattern also accepts an empty box, so registrar checks for that itself. The box is the
    // validator's parent and deletes it with itself.
    if (m.Solo_Numero().entero() == 1)
        TxtValor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TxtValor));
    else
        TxtValor->setValidator(nullptr);
    // Upper case is forced unless the means has 1 in pemitir_minusc.
    TxtValor->poner_mayusculas(m.pemitir_minusc().entero() != 1);
    TxtValor->setFocus();
}

bool frm_add_mcontacto::registrar() {
    const struct {
        bool falta;
        QWidget* control;
        const char* mensaje;
    } reglas[] = {
        {TxtDescripcion->text().trimmed().isEmpty(), TxtDescripcion, "Ingrese descripcion"},
        {CmbMedio->valor().isEmpty(), CmbMedio, "Seleccione medio de contacto"},
        {TxtValor->text().trimmed().isEmpty(), TxtValor, "Ingrese el valor de contacto"},
    };
    // Rules are taken in order and only the first one missing is reported, with the focus on its
    // control. If both description and value are empty, the description is asked for first.
    for (const auto& r : reglas) {
        if (!r.falta) continue;
        decir(QString::fromUtf8(r.mensaje));
        r.control->setFocus();
        return false;
    }
    Entidades::atc_contactos c;
    c.Id_Registro() = app().oSistema ? app().oSistema->generar_indice(QStringLiteral("ATC03")) : QStringLiteral("X");
    c.Id_Tabla() = id_tabla_;
    c.Id_Vinculo() = id_vinculo_;
    c.Descripcion() = TxtDescripcion->text().trimmed().toUpper();
    c.Id_MContac() = CmbMedio->valor();
    c.Valor() = TxtValor->text().trimmed();
    c.Estado() = 1;
    // When the insert fails the window stays open with the entries in place, and retorno is still
    // "X".
    if (Datos::AtenClie().contacto_insertar(c) <= 0) return false;
    retorno = c.Id_Registro().t();
    id_tabla = QStringLiteral("ATC03");
    cerrar();
    return true;
}
