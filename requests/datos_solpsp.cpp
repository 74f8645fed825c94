#include "requests/datos_solpsp.h"
