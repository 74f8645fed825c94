#pragma once
// The regulator's format tree: the window of its formats with the content of
// the chosen one beside them (a menu entry), the dialog of a format's
// description and the dialog of a title, subtitle or option.
#include "core/cursor.h"
#include "core/entidades/entidades.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_opciones_formato_sunass : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_opciones_formato_sunass();
    bool iniciar(const QVariantList& argumentos) override;

    // Reads the tree again and stands on the format (its `Formato`) and, in
    // its content, on the row of `opcion`; the first format when it is gone.
    void recargar_arbol(const QString& formato, const QString& opcion = {});
    // "Agregar  Formato": a format of the next id, with the description asked.
    void agregar_formato();
    // A double-click on a format: its description asked and written again.
    void editar_formato();
    // The `Id_Opcion` of the chosen format's row; empty when none is chosen.
    QString id_formato() const;

    controles_base::lst* LstFormatos;
    controles_base::btn* BtnAgregarFormato;

protected:
    QVariantList argumentos_nuevo() const override;
    QVariantList argumentos_editar(const QString& clave) const override;
    void recargar(const QString& clave) override;

private:
    // The chosen format's rows other than its own, each id indented by the
    // characters it has beyond two.
    Cursor contenido() const;

    Cursor arbol_;
};

class frm_regformato : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_regformato();

    controles_base::txt* TxtDescripcion;

protected:
    int escribir() override { return 1; }
    void grabado() override;
};

class frm_opcion_sunass : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_opcion_sunass();

    controles_base::txt* TxtFormato;
    controles_base::cmb* CmbTipo;
    controles_base::txt* TxtIdentificador;
    controles_base::edt* EdtDescripcion;
    controles_base::chk* ChkItinerario;
    controles_base::spn* SpnPlazoSolic;
    controles_base::spn* SpnPlazoRecla;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    bool validar() override;
    void completar() override;

private:
    // The identifier's length for a type (T 2, S 4, O 6); 0 for none.
    static int largo(const QString& tipo);
    // The type's rules: the identifier's length, and the itinerary and days
    // only for an option; `vaciar`: they are emptied too (a type chosen).
    void aplicar_tipo(bool vaciar);
    // The identifier typed: of the type's length, and in new mode not one
    // the format already has.
    enum class Identificador { Bien, Corto, Repetido };
    Identificador revisar_identificador() const;
    // Whether the identifier box may be left (a repeated one says so).
    bool identificador_dejado();

    Entidades::atc_opssunass formato_;
    Cursor filas_formato_;
};
