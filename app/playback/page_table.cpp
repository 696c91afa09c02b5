// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/page_table.h"

#include <algorithm>

namespace playback {

// Keeps pages in numbered places that are reused once freed, and a log of what each change took
// out, from which earlier states are read back. Set logs the old page before overwriting it; At
// and StateAt look forward through the log from a position and fall back on the current page.
// Leases fix how far back the log reaches, and releasing one trims it.
PageTable::Place PageTable::Add(PagePtr page) {
    const Place place = NewPlace();
    Set(place, std::move(page));
    return place;
}

PageTable::Place PageTable::NewPlace() {
    if (free_.empty()) {
        places_.push_back(nullptr);
        return Place(places_.size() - 1);
    }
    const Place place = free_.back();
    free_.pop_back();
    return place;
}

void PageTable::Set(Place place, PagePtr page) {
    log(place);
    // Only a place that held a page goes on the free list, so clearing one twice does not list it
    // twice.
    if (!page && places_[place]) free_.push_back(place);
    places_[place] = std::move(page);
}

// Nobody can ask for a state before the table as it is while no lease is held.
void PageTable::log(Place place) {
    if (leases_.empty()) return;
    log_.push_back(Change{place, places_[place]});
}

const FilmPage* PageTable::At(Place place, std::uint64_t position) const {
    for (std::uint64_t p = position; p < Now(); ++p) {
        const Change& change = log_[std::size_t(p - logStart_)];
        if (change.place == place) return change.was.get();
    }
    return Current(place);
}

// The first change of a place after `position` took out what it held then.
PageTable::State PageTable::StateAt(std::uint64_t position) const {
    State state;
    state.table_ = this;
    for (std::uint64_t p = position; p < Now(); ++p) {
        const Change& change = log_[std::size_t(p - logStart_)];
        // emplace keeps the first entry for a place, so later changes cannot overwrite the page
        // held at `position`.
        state.was_.emplace(change.place, change.was.get());
    }
    return state;
}

void PageTable::trim() {
    const std::uint64_t keep = leases_.empty() ? Now() : leases_.front().first;
    while (logStart_ < keep) {
        log_.pop_front();
        ++logStart_;
    }
}

PageTable::Lease::Lease(std::shared_ptr<PageTable> table)
    : table_(std::move(table)), from_(table_->Now()) {
    auto& leases = table_->leases_;
    if (leases.empty() || leases.back().first != from_)
        leases.emplace_back(from_, 1);
    else
        ++leases.back().second;
}

PageTable::Lease& PageTable::Lease::operator=(Lease&& other) noexcept {
    if (this == &other) return *this;
    release();
    table_ = std::move(other.table_);
    from_ = other.from_;
    other.table_.reset();
    return *this;
}

void PageTable::Lease::release() {
    if (!table_) return;
    auto& leases = table_->leases_;
    // Counts are at least 1, so {from_, 0} sorts just before this position's entry.
    const auto held = std::lower_bound(leases.begin(), leases.end(), std::pair{from_, 0});
    if (held != leases.end() && held->first == from_ && --held->second == 0) leases.erase(held);
    // Trim while the table is still owned: the reset may destroy it.
    table_->trim();
    table_.reset();
}

} // namespace playback
