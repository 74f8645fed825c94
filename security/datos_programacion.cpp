#include "security/datos_programacion.h"
