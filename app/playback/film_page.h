// FilmPage: one page of a tree as films show it, never changed once made. A page is made when a
// tree mirror reads a page whose keys or children changed, and is shared by every frame, film and
// mirror state that holds the page as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace playback {

struct FilmPage {
    std::uintptr_t id = 0;               // the engine's identity, as the steps name the page
    std::vector<int> keys;               // key numbers (FilmKeys), ascending; -1: no copy
    std::vector<std::uint32_t> children; // places in the page table, leftmost first; none: a leaf
    int height = 0;                      // levels below it: 0 for a leaf
};

using PagePtr = std::shared_ptr<const FilmPage>;

} // namespace playback
