#pragma once
// The person and identity-document pickers: the document pair (type and
// number, the number as wide as its type), the natural person found by
// document, the natural or legal person found by kind and document, the
// read-only person card chosen in the person selector, and the document type
// chosen in the document-type selector.
#include <QHash>
#include <QString>

#include "ui/base/controles.h"
#include "ui/listas/listas.h"

namespace cntrs_especificos {

// Full name of a natural person: Nombres, ApePat, ApeMat, each trimmed.
QString nombre_completo(const QString& nombres, const QString& apepat, const QString& apemat);

class cntdocident : public controles_base::cnt {
    Q_OBJECT
public:
    explicit cntdocident(QWidget* padre = nullptr, const QString& Tipo_persona = QStringLiteral("N"));

    // "N" or "J"; hosts call Cargar_datos after changing it.
    QString Tipo_persona;
    // The types of Tipo_persona, active or not, by Desc_Corta; type and number emptied.
    void Cargar_datos();
    // The type's choice action: the number emptied, its width the type's, the focus on it.
    void aplicar_tipo();
    // A stored document: the type set and applied, then the number.
    void mostrar(const QString& tipo, const QString& numero);
    // The width of a type's numbers; 0 when unknown.
    int ancho(const QString& tipo) const { return anchos_.value(tipo, 0); }

    controles_base::etiqueta* LblDocumento;
    controles_base::cmb* CmbDoc;
    controles_base::etiqueta* LblNumero;
    controles_base::txt* TxtNumero;

signals:
    // The hosts' steps after the type was applied.
    void tipo_aplicado(const QString& tipo);

private:
    QHash<QString, int> anchos_;
};

// A natural person found by document, with the person's contacts.
class cntpersona : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cntpersona(QWidget* padre = nullptr);
    bool Cargar_persona(const QString& clave);
    // No person: the key, the document, the names and the contact lists emptied.
    void Limpiar();

    Valor valor_campo() const override { return clave_.trimmed(); }
    bool poner_campo(const Valor& v) override {
        clave_.clear();
        return Cargar_persona(v.t());
    }
    bool campo_vacio() const override { return clave_.trimmed().isEmpty() || clave_.trimmed() == "X"; }

    cntdocident* CntDocumento;
    controles_base::txt* txtApePat;
    controles_base::txt* TxtApeMat;
    controles_base::txt* TxtNombres;
    cmbcorreo* CmbCorreo;
    cmbtelefreg* CmbCelular;

private:
    // Leaving the number: the lookup, or the new-person form for a document not registered.
    void buscar();

    QString clave_;  // the person shown; empty when none
};

// A natural or legal person found by kind and document.
class cntperemp : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cntperemp(QWidget* padre = nullptr);
    bool Tipo_carga = false;

    Valor valor_campo() const override { return clave_.trimmed(); }
    bool poner_campo(const Valor& v) override {
        clave_ = v.t();
        return Cargar_datos();
    }
    bool campo_vacio() const override { return clave_.trimmed().isEmpty() || clave_.trimmed() == "X"; }

    bool Obtener_doc_num(const QString& tipo, const QString& numero);
    bool Cargar_datos();
    void Limpiar();
    // The kind's choice action.
    void elegir_personeria();
    // The number check of leaving the number box; false keeps the focus.
    bool revisar_numero();

    controles_base::cmb* CmbPersoneria;
    cntdocident* CntDocumento;
    controles_base::txt* txtNomRazSocial;
    cmbcorreo* CmbCorreo;
    cmbtelefreg* CmbCelular;

private:
    QString aceptado_;  // the number the check last accepted
    QString clave_;     // the person shown; "X" after a search that chose none
};

// The read-only person card, chosen through the person selector.
class cntdatospersona : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cntdatospersona(QWidget* padre = nullptr);
    bool Cargar_personas();

    Valor valor_campo() const override { return clave_.trimmed(); }
    bool poner_campo(const Valor& v) override {
        clave_ = v.t();
        return Cargar_personas();
    }
    bool campo_vacio() const override { return clave_.trimmed().isEmpty() || clave_.trimmed() == "X"; }
    // The search button.
    void buscar();

    controles_base::txt* txtDoc;
    controles_base::txt* TxtNumero;
    controles_base::txt* TxtRazSocial;
    controles_base::btnimg* BtnBuscar;
    controles_base::grd* GrdListado;

private:
    void limpiar();

    QString clave_;  // the person shown; "X" after a search that chose none
};

// A document type chosen through the document-type selector, and the number.
// Bound by the type: an empty one shows none; "X" after a search that chose none.
class cntdcidt : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cntdcidt(QWidget* padre = nullptr);
    // The kind of person whose types the selector offers.
    QString Tipo;
    // Shows the type held; false when no type has it.
    bool Cargar_datos();
    void buscar();

    Valor valor_campo() const override { return documento_.trimmed(); }
    bool poner_campo(const Valor& v) override;
    bool campo_vacio() const override { return documento_.trimmed().isEmpty() || documento_.trimmed() == "X"; }

    controles_base::txt* txtDoc;
    controles_base::btnimg* BtnBuscar;
    controles_base::txt* TxtNumero;

private:
    QString documento_;
};

}  // namespace cntrs_especificos
