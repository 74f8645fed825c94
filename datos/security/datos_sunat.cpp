#include "datos/security/datos_sunat.h"
