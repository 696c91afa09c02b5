#include "nodes/nod_color.h"
