#include "datos/security/datos_programacion.h"
