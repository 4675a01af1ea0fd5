#include "modulo1.h"
