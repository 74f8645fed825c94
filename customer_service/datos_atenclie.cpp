#include "datos_atenclie.h"
