#pragma once
// The presenter of an interaction and the three contact means it records: a
// mobile number, a WhatsApp number (a mobile-means contact too) and an
// e-mail address, chosen among the person's stored contacts. A missing one
// is typed in frm_add_medcontacto and stored at once as the person's
// contact, whether or not the interaction is saved afterwards.
#include "core/entidades/entidades.h"
#include "ui/base/controles.h"

namespace customer_service {

// The key of the entry that adds a contact to a list.
inline constexpr const char* kAgregar = "XX";
inline constexpr const char* kTextoAgregar = "Agregar";

class CntSolictante : public controles_base::cnt {
    Q_OBJECT
public:
    explicit CntSolictante(QWidget* padre = nullptr);

    // The held presenter; not valid until the host takes one.
    Entidades::gen_personas oPersona;

    // Fills the panel from the held presenter: its document, its names and
    // its stored mobile and e-mail contacts, each list ending in "Agregar".
    // False, the panel left empty, when no valid presenter is held.
    bool cargar_datos_solicitante();
    // Empties the boxes and the three lists.
    void limpiar();

    // The choice handlers of the three lists: they act on "Agregar" only.
    void elegir_celular();
    void elegir_whatsapp();
    void elegir_correo();

    controles_base::txt* TxtDocIdentidad;
    controles_base::txt* TxtNumDocumento;
    controles_base::txt* TxtNombres;
    controles_base::cmb* CmbCelular;
    controles_base::cmb* CmbWhatsapp;
    controles_base::cmb* CmbCorreo;

private:
    // Adds a contact of `medio` (a parameter) typed in the dialog of `tipo`:
    // `lista` and `pareja` (the other phone list, or none) are emptied,
    // refilled without "Agregar" when the contact was stored, the new key
    // chosen in `lista` and the earlier choice of `pareja` restored.
    void agregar(const char* tipo, controles_base::cmb* lista, controles_base::cmb* pareja, const char* descripcion,
                 const char* medio);
    // The presenter's contacts of the means of `parametro` into `lista`.
    void llenar(controles_base::cmb* lista, const Cursor& contactos, const char* parametro) const;
};

}  // namespace customer_service
