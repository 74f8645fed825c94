#pragma once
// The property-use tree: classes, their types and the types' uses, all in
// cat_usopredio, a child's key being its parent's key and three characters
// of its own. The tree window (a menu entry) and one dialog per level.
// Nothing is deleted: an entry made inactive leaves the tree.
#include "core/cursor.h"
#include "ui/base/frm_arbol.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/listas/usos_predio.h"

class frm_usospredios : public controles_base::frm_arbol {
    Q_OBJECT
public:
    frm_usospredios();

    void construir() override;

    controles_base::btn* btnagregarclase;
    controles_base::btn* btnagregartipo;
    controles_base::btn* btnagregaruso;

protected:
    void grabado(const QString& clave) override;

private:
    void seleccionar(QTreeWidgetItem* nodo);
};

// What the three level dialogs share: the own-code box, the description,
// "Activo" and "Grabar". An empty description ends the dialog unsaved; a new
// entry's key is its parent's key and a three-character code of its own.
class frm_uso_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    controles_base::txt* TxtCodigo;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    // `tipo`: "C", "T" or "U"; `codigo_tabla`: the counter of the own code.
    frm_uso_datos(const char* tipo, const char* codigo_tabla, const char* rotulo_codigo);

    // The parent's key a new entry is saved under; empty for a class.
    virtual QString padre() const { return {}; }
    // A new entry without a parent is refused with its message.
    virtual bool padre_elegido() { return true; }

    bool preparar() override;
    bool validar() override;
    QString nueva_clave() override;
    void completar() override;

    // Places the code box, the description, "Activo" and "Grabar" after the
    // level's own rows.
    void disponer(controles_base::formulario& f);

private:
    const char* rotulo_codigo_;
    QString tipo_;
    int largo_padre_;
};

class frm_usoclase_datos : public frm_uso_datos {
    Q_OBJECT
public:
    frm_usoclase_datos();
};

class frm_usotipo_datos : public frm_uso_datos {
    Q_OBJECT
public:
    frm_usotipo_datos();

    cntrs_especificos::cmbclasesuso* CmbClase;

protected:
    QString padre() const override { return CmbClase->valor().trimmed(); }
    bool padre_elegido() override;
    bool preparar() override;
};

// The types of the class in Id_Padre, whatever their state, in the order read.
class cmbtiposdeclase : public cntrs_especificos::lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtiposdeclase(QWidget* padre = nullptr);
    QString& Id_Padre{props_.Id_Padre};
};

class frm_usouso_datos : public frm_uso_datos {
    Q_OBJECT
public:
    frm_usouso_datos();

    cntrs_especificos::cmbclasesuso* CmbClase;
    cmbtiposdeclase* CmbTipo;

protected:
    QString padre() const override { return CmbTipo->valor().trimmed(); }
    bool padre_elegido() override;
    bool preparar() override;

private:
    void elegir_clase(const QString& clase);

    Cursor arbol_;  // every row, read once when the dialog opens
};
