#include "datos_contabilidad.h"
