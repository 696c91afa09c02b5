#include "nodes/picture_file.h"
