#include "datos_solpsp.h"
