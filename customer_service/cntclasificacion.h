#pragma once
// The customer-service pickers: a problem of the problems catalogue, chosen
// as a group and then one of its problems, and an option of the regulator's
// format tree, chosen as a format, a title, a subtitle and an option, with
// the option's request deadline in days. Both are panels of levels
// (ui/base/cnt_selector.h) and are bound by their last level.
//
// A host shows a stored entry either through the binding (the whole key) or
// by setting the key properties and filling the boxes itself. To add a rule
// of its own to a button, it disconnects the button from the panel and calls
// the panel's step from its own handler:
//
//     disconnect(CntOpcSunass->Btnimg2, &QPushButton::clicked, CntOpcSunass, nullptr);
//     connect(CntOpcSunass->Btnimg2, &QPushButton::clicked, this, [this] {
//         if (hay_problema()) CntOpcSunass->buscar_titulo();
//     });
#include <QString>

#include "ui/base/cnt_selector.h"

namespace cntrs_especificos {

// A group (five characters) and one of its problems (ten, beginning with
// the group's key), chosen in frm_busproblema.
class cntproblem : public controles_base::cnt_selector {
    Q_OBJECT
public:
    explicit cntproblem(QWidget* padre = nullptr);

    // "X" after a chooser closed without a choice; empty once a level above
    // was chosen again.
    QString Id_Grupo, Id_Problema;

    void buscar_grupo() { elegir_nivel(0); }
    void buscar_problema() { elegir_nivel(1); }

    controles_base::txt* txtGrupo;
    controles_base::txt* TxtProblema;
    controles_base::btnimg* Btnimg1;
    controles_base::btnimg* Btnimg2;

protected:
    QString describir(const QString& clave) override;
};

// A format (two characters), a title of it (four), a subtitle of the title
// (six) and an option of the subtitle (eight), chosen in frm_selopcsunass.
class cntopcsunass : public controles_base::cnt_selector {
    Q_OBJECT
public:
    // `Solo_un_formato` above 0 locks the panel to that format.
    explicit cntopcsunass(QWidget* padre = nullptr, int Solo_un_formato = 0);

    // The locked format's key ("01" for 1); empty when the panel is not locked.
    QString Solo_un_formato;
    QString Id_Formato, Id_Titulo, Id_Subtitulo, Id_Opcion;
    // The request deadline of the option last chosen; it changes only when
    // an option is chosen (or shown through the binding).
    int Dias = 0;

    void buscar_formato() { elegir_nivel(0); }
    void buscar_titulo() { elegir_nivel(1); }
    void buscar_subtitulo() { elegir_nivel(2); }
    void buscar_opcion() { elegir_nivel(3); }

    controles_base::txt* txtFormato;
    controles_base::txt* txtTitulo;
    controles_base::txt* TxtSubTitulo;
    controles_base::txt* TxtOpciones;
    controles_base::btnimg* Btnimg1;
    controles_base::btnimg* Btnimg2;
    controles_base::btnimg* Btnimg3;
    controles_base::btnimg* Btnimg4;

protected:
    // The row's description; an option's also gives `Dias` its request days.
    QString describir(const QString& clave) override;
};

}  // namespace cntrs_especificos
