#include "customer_service/cntsolictante.h"

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"
#include "ui/listas/personas.h"

using namespace controles_base;

namespace customer_service {

namespace {
// The owner code of a person's contacts.
const QString kPersona = QStringLiteral("GEN12");
// The parameters that name the mobile and the e-mail means.
constexpr const char* kMedioCelular = "ATC03";
constexpr const char* kMedioCorreo = "ATC04";

QString parametro(const char* id) {
    return app().oSet ? app().oSet->valor(QString::fromLatin1(id)).t().trimmed() : QString();
}

void vaciar(cmb* lista) {
    lista->clear();
    lista->setCurrentIndex(-1);
}
}  // namespace

CntSolictante::CntSolictante(QWidget* padre) : cnt(padre) {
    setObjectName(QStringLiteral("CntSolictante"));
    setFrameShape(QFrame::NoFrame);
    formulario f(this);
    f.rejilla()->setContentsMargins(0, 0, 0, 0);
    TxtDocIdentidad = f.solo_lectura("TxtDocIdentidad");
    TxtDocIdentidad->setFixedWidth(90);
    TxtNumDocumento = f.solo_lectura("TxtNumDocumento");
    TxtNumDocumento->setFixedWidth(140);
    auto* documento = new QHBoxLayout;
    documento->setSpacing(kEspacioEnFila);
    documento->addWidget(TxtDocIdentidad);
    documento->addWidget(TxtNumDocumento);
    documento->addStretch(1);
    f.fila("Documento de Identidad", documento);
    TxtNombres = f.fila("Apellidos y Nombres", f.solo_lectura("TxtNombres"));
    CmbCelular = f.control<cmb>("CmbCelular");
    CmbWhatsapp = f.control<cmb>("CmbWhatsapp");
    CmbCorreo = f.control<cmb>("CmbCorreo");
    CmbCelular->setMinimumWidth(150);
    CmbWhatsapp->setMinimumWidth(150);
    f.fila("Celular", CmbCelular, {{"Whatsapp", CmbWhatsapp}});
    f.fila("Correo Electrónico", CmbCorreo);
    for (txt* t : {TxtDocIdentidad, TxtNumDocumento, TxtNombres}) t->setEnabled(false);
    connect(CmbCelular, &QComboBox::activated, this, &CntSolictante::elegir_celular);
    connect(CmbWhatsapp, &QComboBox::activated, this, &CntSolictante::elegir_whatsapp);
    connect(CmbCorreo, &QComboBox::activated, this, &CntSolictante::elegir_correo);
}

void CntSolictante::limpiar() {
    for (txt* t : {TxtDocIdentidad, TxtNumDocumento, TxtNombres}) t->clear();
    for (cmb* l : {CmbCelular, CmbWhatsapp, CmbCorreo}) vaciar(l);
}

void CntSolictante::llenar(cmb* lista, const Cursor& contactos, const char* medio) const {
    const QString id_medio = parametro(medio);
    for (int i = 0; i < contactos.filas(); ++i)
        if (contactos.texto(i, "Id_MContac").trimmed() == id_medio)
            lista->agregar(contactos.texto(i, "Valor").trimmed(), contactos.texto(i, "Id_Registro").trimmed());
}

bool CntSolictante::cargar_datos_solicitante() {
    limpiar();
    if (!oPersona.Valido) return false;
    const auto documento = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_docident>(oPersona.Id_DocIdentidad().t());
    TxtDocIdentidad->setText(documento.Desc_Corta().t().trimmed());
    TxtNumDocumento->setText(oPersona.NumDocumento().t().trimmed());
    TxtNombres->setText(
        cntrs_especificos::nombre_completo(oPersona.Nombres().t(), oPersona.ApePat().t(), oPersona.ApeMat().t()));
    const Cursor contactos = Datos::AtenClie().obtener_contactos_x_vinculo(kPersona, oPersona.Id_Persona().t().trimmed());
    for (cmb* l : {CmbCelular, CmbWhatsapp}) llenar(l, contactos, kMedioCelular);
    llenar(CmbCorreo, contactos, kMedioCorreo);
    for (cmb* l : {CmbCelular, CmbWhatsapp, CmbCorreo}) {
        l->agregar(QString::fromLatin1(kTextoAgregar), QString::fromLatin1(kAgregar));
        l->setCurrentIndex(-1);
    }
    return true;
}

void CntSolictante::elegir_celular() {
    agregar("C", CmbCelular, CmbWhatsapp, "AGREGADO POR EL MODULO DE SOL. ATENCION", kMedioCelular);
}

void CntSolictante::elegir_whatsapp() {
    agregar("C", CmbWhatsapp, CmbCelular, "WHATSAPP POR EL MODULO DE SOL. ATENCION", kMedioCelular);
}

void CntSolictante::elegir_correo() {
    agregar("E", CmbCorreo, nullptr, "CORREO POR EL MODULO DE SOL. ATENCION", kMedioCorreo);
}

void CntSolictante::agregar(const char* tipo, cmb* lista, cmb* pareja, const char* descripcion, const char* medio) {
    if (lista->valor() != QLatin1String(kAgregar)) return;
    const QString recordada = pareja ? pareja->valor() : QString();
    const QString respuesta = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_add_medcontacto"), {QString::fromLatin1(tipo)}));
    const int separador = respuesta.indexOf(QLatin1Char('|'));
    if (respuesta.isEmpty() || separador < 0) return;  // "Agregar" stays chosen
    vaciar(lista);
    if (pareja) vaciar(pareja);

    Entidades::atc_contactos c;
    c.Id_Registro() = app().oSistema ? app().oSistema->generar_indice(QStringLiteral("ATC03")) : QStringLiteral("X");
    c.Id_Tabla() = kPersona;
    c.Id_Vinculo() = oPersona.Id_Persona().t().trimmed();
    c.Descripcion() = QString::fromLatin1(descripcion);
    c.Id_MContac() = parametro(medio);
    c.Valor() = respuesta.mid(separador + 1).trimmed();
    c.Estado() = 1;
    // No key handed out: nothing is stored under "X", and the lists stay
    // empty as after any refused insert.
    if (c.Id_Registro().t().trimmed() == QLatin1String("X")) {
        decir(QString::fromUtf8(Datos::kSinClave));
        return;
    }
    if (Datos::AtenClie().contacto_insertar(c) <= 0) return;

    const Cursor contactos = Datos::AtenClie().obtener_contactos_x_vinculo(kPersona, c.Id_Vinculo().t());
    llenar(lista, contactos, medio);
    if (pareja) llenar(pareja, contactos, medio);
    lista->setCurrentIndex(-1);
    lista->poner_valor(c.Id_Registro().t().trimmed());
    if (pareja) {
        pareja->setCurrentIndex(-1);
        if (!recordada.isEmpty()) pareja->poner_valor(recordada);
    }
}

}  // namespace customer_service
