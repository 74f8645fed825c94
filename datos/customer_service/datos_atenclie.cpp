#include "datos/customer_service/datos_atenclie.h"
