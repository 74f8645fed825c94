// The presenter panel and its new-contact dialog: the lists a presenter's
// contacts fill (other means never), a contact added from each list and
// stored at once, a cancelled dialog, and the dialog's two kinds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "customer_service/cntsolictante.h"
#include "customer_service/frm_add_medcontacto.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/limpieza.h"
#include "tests/comun/tablas_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/ventanas.h"

namespace {
using customer_service::CntSolictante;
using controles_base::cmb;

const QString kCelular = "0000000001", kCorreo = "0000000002";  // the seeded means of ATC03, ATC04

// Typed into a box, key by key, as the operator types.
void teclear(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsada);
    }
}

// The dialog shown with the cursor in its value box, where the operator types.
void enfocar(frm_add_medcontacto* d) {
    d->show();
    d->activateWindow();
    d->TxtValor->setFocus();
    QApplication::processEvents();
}

QStringList textos(const cmb* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// The user picks the entry of `texto`, as a click on the list does.
void elegir(cmb* c, const QString& texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The new-contact dialog, as soon as it shows: `valor` typed and added, or
// closed without adding when it is null.
void responder(const char* valor, QString* medio = nullptr) {
    prueba_ui::cuando_abra([valor, medio](QWidget* w) {
        auto* d = static_cast<frm_add_medcontacto*>(w);
        if (medio) *medio = d->TxtMedio->text();
        if (!valor) {
            d->cerrar();
            return;
        }
        d->TxtValor->setText(QString::fromUtf8(valor));
        prueba_ui::pulsar(d, "BtnAgregar");
    });
}

class PanelSolicitante : public prueba_ui::VentanaConUsuario {
protected:
    void SetUp() override {
        prueba_ui::VentanaConUsuario::SetUp();
        k_ = prueba::clave_unica("", 6);
        doc_ = "D" + k_ + "000";
        prueba::alta<Entidades::gen_docident>(
            {{"Id_DocIdent", doc_}, {"Desc_Larga", "DOC " + k_}, {"Desc_Corta", "D" + k_}, {"Estado", 1}});
        con_ = persona("CONTACTOS");
        sin_ = persona("SINCONTACTO");
        contacto(con_, kCelular, "911111111");
        contacto(con_, kCorreo, "rosa@correo.pe");
        contacto(con_, "0000000003", "4251234");  // a fixed phone: never listed
        contacto(con_, kCelular, "922222222");
        contacto(sin_, kCorreo, "solo@correo.pe");
    }
    void TearDown() override {
        prueba::Limpieza({"Delete From atc_contactos Where Id_Vinculo Like 'P" + k_ + "%'",
                          "Delete From gen_personas Where Id_Persona Like 'P" + k_ + "%'",
                          "Delete From gen_docident Where Id_DocIdent = '" + doc_ + "'"});
    }
    QString persona(const char* apellido) {
        const QString n = QString::number(n_++);
        const QString id = "P" + k_ + n.rightJustified(3, '0');
        prueba::alta<Entidades::gen_personas>({{"Id_Persona", id}, {"Id_DocIdentidad", doc_}, {"NumDocumento", "4" + k_ + n},
                                               {"Tipo_Personeria", "N"}, {"ApePat", QString(apellido) + " "},
                                               {"ApeMat", " QUISPE"}, {"Nombres", " ROSA ANA "}, {"Estado", 1}});
        return id;
    }
    void contacto(const QString& persona, const QString& medio, const char* valor) {
        prueba::alta<Entidades::atc_contactos>({{"Id_Registro", prueba::clave_unica("Y", 10)}, {"Id_Tabla", "GEN12"},
                                                {"Id_Vinculo", persona}, {"Descripcion", "PRUEBA"},
                                                {"Id_MContac", medio}, {"Valor", valor}, {"Estado", 1}});
    }
    void tomar(CntSolictante& p, const QString& persona) {
        p.oPersona = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(persona);
        ASSERT_TRUE(p.cargar_datos_solicitante());
    }
    // The person's contacts: value -> (means, description).
    std::map<QString, std::pair<QString, QString>> guardados(const QString& persona) {
        std::map<QString, std::pair<QString, QString>> r;
        const Cursor c = Datos::AtenClie().obtener_contactos_x_vinculo("GEN12", persona);
        for (int i = 0; i < c.filas(); ++i)
            r[c.texto(i, "Valor").trimmed()] = {c.texto(i, "Id_MContac").trimmed(), c.texto(i, "Descripcion").trimmed()};
        return r;
    }
    QString k_, doc_, con_, sin_;
    int n_ = 0;
};

TEST_F(PanelSolicitante, ListasDeLosContactosDelPresentante) {
    CntSolictante p;
    EXPECT_FALSE(p.cargar_datos_solicitante()) << "no presenter held";
    for (const cmb* c : {p.CmbCelular, p.CmbWhatsapp, p.CmbCorreo}) EXPECT_EQ(c->count(), 0);

    tomar(p, con_);
    EXPECT_EQ(p.TxtDocIdentidad->text(), "D" + k_);
    EXPECT_EQ(p.TxtNumDocumento->text(), "4" + k_ + "0");
    EXPECT_EQ(p.TxtNombres->text(), "ROSA ANA CONTACTOS QUISPE");
    const QStringList telefonos{"911111111", "922222222", "Agregar"};
    EXPECT_EQ(textos(p.CmbCelular), telefonos);
    EXPECT_EQ(textos(p.CmbWhatsapp), telefonos);
    EXPECT_EQ(textos(p.CmbCorreo), QStringList({"rosa@correo.pe", "Agregar"}));
    for (const cmb* c : {p.CmbCelular, p.CmbWhatsapp, p.CmbCorreo}) {
        EXPECT_EQ(c->valor(), "") << "nothing chosen";
        EXPECT_EQ(c->itemData(c->count() - 1).toString(), "XX");
    }
    // The same contact in both phone lists: one key.
    elegir(p.CmbCelular, "922222222");
    elegir(p.CmbWhatsapp, "922222222");
    EXPECT_EQ(p.CmbCelular->valor(), p.CmbWhatsapp->valor());
    EXPECT_EQ(p.CmbCelular->valor().size(), 10);

    // No mobile contact: the phone lists hold only "Agregar".
    tomar(p, sin_);
    EXPECT_EQ(textos(p.CmbCelular), QStringList({"Agregar"}));
    EXPECT_EQ(textos(p.CmbWhatsapp), QStringList({"Agregar"}));
    EXPECT_EQ(textos(p.CmbCorreo), QStringList({"solo@correo.pe", "Agregar"}));

    // A presenter that is not valid empties the panel.
    p.oPersona = Entidades::gen_personas();
    EXPECT_FALSE(p.cargar_datos_solicitante());
    EXPECT_EQ(p.TxtNombres->text(), "");
    EXPECT_EQ(p.CmbCorreo->count(), 0);
}

// From each list: stored at once under the person with that list's text,
// chosen, the other phone list's choice restored, no "Agregar" left where
// the list was refilled, and the untouched lists as they were.
TEST_F(PanelSolicitante, AgregarDesdeCadaLista) {
    struct Caso {
        const char* nombre;
        cmb* CntSolictante::*lista;
        cmb* CntSolictante::*pareja;  // the other phone list; null for e-mail
        const char* valor;
        const char* guardado;
        QString medio;
        const char* descripcion;
        const char* caja;
    };
    const Caso casos[] = {
        {"celular", &CntSolictante::CmbCelular, &CntSolictante::CmbWhatsapp, "987654321", "987654321", kCelular,
         "AGREGADO POR EL MODULO DE SOL. ATENCION", "NUMERO DE CELULAR"},
        {"whatsapp", &CntSolictante::CmbWhatsapp, &CntSolictante::CmbCelular, "955555555", "955555555", kCelular,
         "WHATSAPP POR EL MODULO DE SOL. ATENCION", "NUMERO DE CELULAR"},
        {"correo", &CntSolictante::CmbCorreo, nullptr, "Nuevo.Correo@Mail.pe ", "Nuevo.Correo@Mail.pe", kCorreo,
         "CORREO POR EL MODULO DE SOL. ATENCION", "CORREO ELECTRÓNICO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CntSolictante p;
        tomar(p, con_);
        cmb* lista = p.*c.lista;
        cmb* pareja = c.pareja ? p.*c.pareja : nullptr;
        if (pareja) elegir(pareja, "911111111");
        const QString antes = pareja ? pareja->valor() : QString();
        QString medio;
        responder(c.valor, &medio);
        elegir(lista, "Agregar");
        EXPECT_EQ(medio, QString::fromUtf8(c.caja));

        const auto g = guardados(con_);
        ASSERT_TRUE(g.count(c.guardado));
        EXPECT_EQ(g.at(c.guardado), std::make_pair(c.medio, QString::fromUtf8(c.descripcion)));
        EXPECT_EQ(lista->currentText(), c.guardado);
        EXPECT_FALSE(textos(lista).contains("Agregar"));
        EXPECT_EQ(lista->valor(), Datos::AtenClie().cargar<Entidades::atc_contactos>(lista->valor()).Id_Registro().t());
        if (pareja) {
            EXPECT_EQ(pareja->valor(), antes) << "the other phone list's choice is restored";
            EXPECT_EQ(textos(pareja), textos(lista));
            EXPECT_TRUE(textos(lista).contains("911111111"));
            EXPECT_TRUE(textos(p.CmbCorreo).contains("Agregar")) << "the e-mail list is not touched";
        } else {
            EXPECT_EQ(textos(p.CmbCelular).last(), "Agregar") << "the phone lists are not touched";
        }
        for (const auto& [valor, medio_desc] : g) EXPECT_NE(medio_desc.first, "") << valor.toStdString();
    }
    // What was added stays the person's, the panel gone.
    EXPECT_EQ(guardados(con_).size(), 7u);
}

TEST_F(PanelSolicitante, DialogoCerradoDejaAgregarElegidoYNadaGuardado) {
    CntSolictante p;
    tomar(p, sin_);
    responder(nullptr);
    elegir(p.CmbCelular, "Agregar");
    EXPECT_EQ(p.CmbCelular->valor(), "XX");
    EXPECT_EQ(textos(p.CmbWhatsapp), QStringList({"Agregar"}));
    EXPECT_EQ(guardados(sin_).size(), 1u);
    // Any other entry opens nothing.
    prueba_ui::Vigia vigia;
    elegir(p.CmbCorreo, "solo@correo.pe");
    EXPECT_TRUE(vigia.mostradas.empty());
}

TEST_F(PanelSolicitante, DialogoDeCadaTipo) {
    struct Caso { const char* tipo; const char* caja; int largo; const char* tecleado; const char* respuesta; };
    for (const Caso& c : {Caso{"C", "NUMERO DE CELULAR", 9, " abc1234 ", "C|ABC1234"},
                          Caso{"E", "CORREO ELECTRÓNICO", 120, "Ana.Perez@Mail.com", "E|Ana.Perez@Mail.com"}}) {
        SCOPED_TRACE(c.tipo);
        auto d = prueba_ui::crear<frm_add_medcontacto>("frm_add_medcontacto", {c.tipo});
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Registro de Medio de Contacto");
        EXPECT_EQ(d->TxtMedio->text(), QString::fromUtf8(c.caja));
        EXPECT_EQ(d->TxtValor->maxLength(), c.largo);
        EXPECT_EQ(d->retorno.toString(), "X");
        // Nothing typed: told, and the dialog stays.
        g_.guion.mostrados.clear();
        EXPECT_FALSE(d->grabar());
        EXPECT_EQ(g_.guion.textos(), QStringList({"Debe de agregar un valor"}));
        EXPECT_EQ(d->retorno.toString(), "X");
        enfocar(d.get());
        teclear(d->TxtValor, QString::fromUtf8(c.tecleado));
        EXPECT_TRUE(d->grabar());
        EXPECT_EQ(d->retorno.toString().toStdString(), c.respuesta);
    }
    EXPECT_FALSE(prueba_ui::crear<frm_add_medcontacto>("frm_add_medcontacto")) << "without a kind it does not open";
    EXPECT_FALSE(prueba_ui::crear<frm_add_medcontacto>("frm_add_medcontacto", {"T"}));
    // The limit holds whatever is typed.
    auto d = prueba_ui::crear<frm_add_medcontacto>("frm_add_medcontacto", {"C"});
    enfocar(d.get());
    teclear(d->TxtValor, "98765432100");
    EXPECT_EQ(d->TxtValor->text(), "987654321");
}

}  // namespace
