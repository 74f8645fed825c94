#include "datos_programacion.h"
