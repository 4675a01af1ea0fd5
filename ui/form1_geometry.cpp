#include "form1_geometry.h"
