// Compiled by the sealed-engine test, where it must compile: zalt.h is the engine's interface.
#include "zalt.h"

unsigned MaxOrderSeen() {
    return ZALT::MaxOrder;
}
