/*
 * Maps a code to a default-constructed node; the nothrow form of new makes exhausted memory yield
 * null instead of std::bad_alloc.
 */
#include "nodes/nod_factory.h"

#include "nodes/nod_bmp.h"
#include "nodes/nod_color.h"
#include "nodes/nod_int.h"

#include <new>

CNod* CreateNod(int code) {
    switch (code) {
    case NOD_INT:
        return new (std::nothrow) CNodInt;
    case NOD_COLOR:
        return new (std::nothrow) CNodColor;
    case NOD_BMP:
        return new (std::nothrow) CNodBMP;
    default:
        return nullptr;
    }
}
