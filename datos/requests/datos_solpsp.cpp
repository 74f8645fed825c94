#include "datos/requests/datos_solpsp.h"
