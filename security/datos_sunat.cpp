#include "security/datos_sunat.h"
