#include "security/datos_rechum.h"
