#include "nodes/random_dlg.h"
