#include "nodes/nod.h"
