#include "datos_sunat.h"
