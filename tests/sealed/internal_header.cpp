// Compiled by the sealed-engine test, where it must fail: the pointer store is the engine's own.
#include "ptrstore.h"
