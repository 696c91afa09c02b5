// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_page.h"


namespace playback {

namespace {

// The block of a page: the page, its keys, its children, each at its own alignment.
constexpr std::size_t KeysAt = (sizeof(FilmPage) + alignof(int) - 1) / alignof(int) * alignof(int);

// Rounds the end of the keys up to the alignment of a child number. With four-byte int and
// uint32_t nothing is added: three keys end at KeysAt + 12, and the children start there.
std::size_t ChildrenAt(std::size_t keys) {
    const std::size_t end = KeysAt + keys * sizeof(int);
    return (end + alignof(std::uint32_t) - 1) / alignof(std::uint32_t) * alignof(std::uint32_t);
}

} // namespace

// The page is built inside one raw allocation sized for both arrays, and keys and children become
// views into that block, so they live exactly as long as the page. Empty spans are fine: the views
// then have size 0.
PagePtr FilmPage::Make(std::uintptr_t id, int height, std::span<const int> keys,
                       std::span<const std::uint32_t> children) {
    const std::size_t childrenAt = ChildrenAt(keys.size());
    char* block =
        static_cast<char*>(::operator new(childrenAt + children.size() * sizeof(std::uint32_t)));
    auto* page = new (block) FilmPage;
    page->id = id;
    page->height = height;
    int* keysAt = reinterpret_cast<int*>(block + KeysAt);
    auto* childrenAtPtr = reinterpret_cast<std::uint32_t*>(block + childrenAt);
    std::copy(keys.begin(), keys.end(), keysAt);
    std::copy(children.begin(), children.end(), childrenAtPtr);
    page->keys.data_ = keysAt;
    page->keys.size_ = std::uint32_t(keys.size());
    page->children.data_ = childrenAtPtr;
    page->children.size_ = std::uint32_t(children.size());
    // The PagePtr takes the first hold, raising holders_ from 0 to 1.
    return PagePtr(page);
}

void PagePtr::release() {
    // fetch_sub returns the count before the subtraction, so 1 means this was the last hold. The
    // acquire-release order makes what other threads did with the page happen before its
    // destruction.
    if (!page_ || page_->holders_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // The object was placed into raw storage, so destructor and deallocation are separate steps.
    page_->~FilmPage();
    ::operator delete(const_cast<FilmPage*>(page_));
    page_ = nullptr;
}

} // namespace playback
