#include "nodes/positive_dlg.h"
