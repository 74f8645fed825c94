#include "datos/security/datos_rechum.h"
