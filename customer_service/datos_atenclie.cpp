#include "customer_service/datos_atenclie.h"
