#include "plotform_geometry.h"
