#include "axislabels.h"
