#include "nodes/nod_bmp.h"
