// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FilmPage: one page of a tree as films show it, never changed once made. A page is made when a
// tree mirror reads a page whose keys or children changed, and is shared by every frame, film and
// mirror state that holds the page as it is (PagePtr counts them).
//
// A page is one block: its fields, then its keys, then its children, so that a look at a page
// touches one or two cache lines.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>

namespace playback {

// The numbers a page holds (`keys`, `children`), read-only, in the page's own block.
template <class T>
class PageNumbers {
public:
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }
    operator std::span<const T>() const { return {data_, size_}; }
    friend bool operator==(const PageNumbers& a, const PageNumbers& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    friend class FilmPage;
    const T* data_ = nullptr;
    std::uint32_t size_ = 0;
};

class PagePtr;

class FilmPage {
public:
    std::uintptr_t id = 0;                  // the engine's identity, as the steps name the page
    PageNumbers<int> keys;                  // key numbers (FilmKeys), ascending; -1: no copy
    PageNumbers<std::uint32_t> children;    // places in the page table, leftmost first; none: a leaf
    int height = 0;                         // levels below it: 0 for a leaf

    // A new page holding copies of `keys` and `children` (std::bad_alloc when memory runs out).
    static PagePtr Make(std::uintptr_t id, int height, std::span<const int> keys,
                        std::span<const std::uint32_t> children);
    FilmPage(const FilmPage&) = delete;
    FilmPage& operator=(const FilmPage&) = delete;

private:
    friend class PagePtr;
    FilmPage() = default;
    ~FilmPage() = default;
    mutable std::atomic<std::uint32_t> holders_{0}; // the PagePtrs to this page
};

// A counted hold on a page: the page goes with its last holder.
class PagePtr {
public:
    PagePtr() = default;
    PagePtr(std::nullptr_t) {}
    PagePtr(const PagePtr& other) : page_(other.page_) { hold(); }
    PagePtr(PagePtr&& other) noexcept : page_(std::exchange(other.page_, nullptr)) {}
    PagePtr& operator=(PagePtr other) noexcept {
        std::swap(page_, other.page_);
        return *this;
    }
    ~PagePtr() { release(); }

    const FilmPage* get() const { return page_; }
    const FilmPage* operator->() const { return page_; }
    const FilmPage& operator*() const { return *page_; }
    explicit operator bool() const { return page_ != nullptr; }

private:
    friend class FilmPage;
    explicit PagePtr(const FilmPage* page) : page_(page) { hold(); }
    void hold() const {
        if (page_) page_->holders_.fetch_add(1, std::memory_order_relaxed);
    }
    void release();

    const FilmPage* page_ = nullptr;
};

} // namespace playback
