#include "readout.h"
