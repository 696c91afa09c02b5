// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PageTable: a tree's pages by place, as a tree mirror keeps them, with the states they had
// before. A page is at its place for as long as the tree holds its identity; its parent names it
// by the place, so a page whose keys changed is replaced at its place and nothing above it
// changes.
//
// States. Every change (a page put in or out of a place) moves the table on by one position; the
// state at position p is the table as it was after the first p changes. A film keeps the
// positions of its frames and holds a Lease from its first one, and the table keeps what each
// place held at every position a lease reaches back to: a log of the pages changes took out of
// their places, dropped once no lease needs them. Used on one thread.
#pragma once

#include "playback/film_page.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace playback {

class PageTable {
public:
    using Place = std::uint32_t;
    static constexpr Place NoPlace = 0xFFFFFFFFu;

    // --- as it is -------------------------------------------------------------------------------
    // A new place holding `page`.
    Place Add(PagePtr page);
    // A new place holding nothing yet, for a page Set will put there (its parent may name it
    // first).
    Place NewPlace();
    // `page` at `place`, which holds a page, from now on; null frees the place for a later Add.
    void Set(Place place, PagePtr page);
    // The page at `place`; null for a free place or NoPlace.
    const FilmPage* Current(Place place) const {
        return place < places_.size() ? places_[place].get() : nullptr;
    }
    // Asks the processor for the page at `place` ahead of its use: a descent names the child it
    // goes down to one step before it visits it, and the engine's own work on that level hides
    // the wait. A page is one block of up to two cache lines for the pages of small orders.
    void Prefetch(Place place) const {
#if defined(__GNUC__)
        if (const FilmPage* page = Current(place)) {
            __builtin_prefetch(page);
            __builtin_prefetch(reinterpret_cast<const char*>(page) + 64);
        }
#else
        (void)place;
#endif
    }
    std::size_t Live() const { return places_.size() - free_.size(); } // pages held now
    void Reserve(std::size_t pages) { places_.reserve(pages); }
    // The position of the table as it is: the changes made while any lease was held.
    std::uint64_t Now() const { return logStart_ + log_.size(); }

    // --- as it was ------------------------------------------------------------------------------
    // The page at `place` in the state at `position`, which a lease reaches.
    const FilmPage* At(Place place, std::uint64_t position) const;
    // Changes kept for the leases: pages a lease's states hold that the table holds no more.
    std::size_t Logged() const { return log_.size(); }
    // The state at `position`, for many look-ups: only the places changed since are kept.
    class State {
    public:
        const FilmPage* operator()(Place place) const {
            if (was_.empty()) return table_->Current(place); // the table as it is
            const auto found = was_.find(place);
            return found != was_.end() ? found->second : table_->Current(place);
        }

    private:
        friend class PageTable;
        const PageTable* table_ = nullptr;
        std::unordered_map<Place, const FilmPage*> was_;
    };
    State StateAt(std::uint64_t position) const;

    // Keeps every state from the table as it is when made on; the table lives at least as long.
    class Lease {
    public:
        Lease() = default;
        explicit Lease(std::shared_ptr<PageTable> table);
        Lease(Lease&& other) noexcept { *this = std::move(other); }
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { release(); }
        const PageTable& Table() const { return *table_; }
        std::uint64_t From() const { return from_; }

    private:
        void release();
        std::shared_ptr<PageTable> table_;
        std::uint64_t from_ = 0;
    };

private:
    struct Change {
        Place place;
        PagePtr was; // what the change took out of the place; null: it was free
    };
    void log(Place place);
    void trim(); // the changes no lease reaches back to go

    std::vector<PagePtr> places_;
    std::vector<Place> free_;
    std::deque<Change> log_;      // the changes from position logStart_ on
    std::uint64_t logStart_ = 0;  // with no lease held, Now(): nothing is logged
    // Position -> leases held from it, ascending: a lease is taken at Now(), after all others.
    std::vector<std::pair<std::uint64_t, int>> leases_;
};

} // namespace playback
