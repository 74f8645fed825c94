#include "datos_rechum.h"
