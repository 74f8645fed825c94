#include "sistema.h"

#include "ajustes.h"
#include "cifrado.h"

namespace Proc_Sistema {

Sistema::Sistema() : frase_(ajustes::frase_clave()) {}

QString Sistema::encriptar_codigo(const QString& plano) const { return cifrado::encriptar(plano, frase_); }

QString Sistema::desencriptar_codigo(const QString& c) const { return cifrado::desencriptar(c, frase_); }

}  // namespace Proc_Sistema
