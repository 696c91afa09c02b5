#include "nodes/nod_int.h"
