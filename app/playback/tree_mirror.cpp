// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/tree_mirror.h"

#include "playback/step_text.h"

#include <algorithm>

namespace playback {

// A page the running step names, as the tree holds it now, and what the mirror makes of it.
struct TreeMirror::Read {
    const tagStepPageZALT* page;
    PageTable::Place place; // NoPlace until a page new to the mirror gets one
    std::vector<int> keys;
    std::vector<std::uint32_t> children;
    int height = 0;
};

TreeMirror::TreeMirror(const ZALT& tree) {
    readWhole(tree);
}

TreeMirror::~TreeMirror() = default;

bool TreeMirror::Shows(const ZALT& tree) const {
    return stamp_ != 0 && stamp_ == tree.ChangeStamp() &&
           std::size_t(keys_->Count()) <= 2 * std::size_t(tree.Card()) + 64;
}

bool TreeMirror::Renew(const ZALT& tree) {
    if (stamp_ == 0 || stamp_ != tree.ChangeStamp()) return false;
    if (keys_.use_count() != 1 || pages_.use_count() != 1) return false; // a film reads them
    // The pages level by level from the root, each level's from the left: PageLevels' order.
    std::vector<PageTable::Place> order;
    if (root_ != PageTable::NoPlace) order.push_back(root_);
    std::vector<int> numbers;                         // new number -> old
    std::vector<int> renumbered(objects_.size(), -1); // old number -> new
    numbers.reserve(std::size_t(tree.Card()));
    for (std::size_t next = 0; next < order.size(); ++next) {
        const FilmPage* page = pages_->Current(order[next]);
        if (!page) return false;
        for (const int number : page->keys) {
            // A key with no copy, or one copy in two places: a read of the tree sorts it out.
            if (number < 0 || renumbered[std::size_t(number)] >= 0) return false;
            renumbered[std::size_t(number)] = int(numbers.size());
            numbers.push_back(number);
        }
        order.insert(order.end(), page->children.begin(), page->children.end());
    }
    std::vector<const NodZALT*> objects;
    objects.reserve(std::size_t(tree.Card()) + 2);
    for (const int number : numbers)
        objects.push_back(objects_[std::size_t(number)]);
    std::vector<int> keys;
    for (const PageTable::Place place : order) {
        const FilmPage& page = *pages_->Current(place);
        keys.clear();
        for (const int number : page.keys)
            keys.push_back(renumbered[std::size_t(number)]);
        pages_->Set(place, FilmPage::Make(page.id, page.height, keys, page.children));
    }
    if (lastPlaced_ >= 0) lastPlaced_ = renumbered[std::size_t(lastPlaced_)];
    objects_ = std::move(objects);
    keys_->Keep(numbers);
    return Shows(tree);
}

int TreeMirror::Depth() const {
    const FilmPage* root = pages_->Current(root_);
    return root ? root->height + 1 : 0;
}

// The levels give the pages from the root down, each level's pages hanging from the level above
// in order, k + 1 under a page of k keys: the places are given in that order, so a page's
// children are the next places of the level below.
void TreeMirror::readWhole(const ZALT& tree) {
    const std::vector<std::vector<tagLevelPageZALT>> levels = tree.PageLevels();
    keys_ = std::make_shared<FilmKeys>();
    objects_.reserve(std::size_t(tree.Card()) + 2);
    pages_ = std::make_shared<PageTable>();
    pages_->Reserve(tree.NoPages());
    placeOf_.Reserve(tree.NoPages());
    const int depth = int(levels.size());
    PageTable::Place next = 0; // the place of the next page read, level after level
    std::vector<int> keys;
    std::vector<std::uint32_t> children;
    for (int l = 0; l < depth; ++l) {
        const auto& level = levels[std::size_t(l)];
        PageTable::Place child = next + PageTable::Place(level.size());
        for (const tagLevelPageZALT& page : level) {
            keys.clear();
            for (const NodZALT* key : page.keys)
                keys.push_back(copy(key));
            children.clear();
            if (l + 1 < depth)
                for (std::size_t c = 0; c <= page.keys.size(); ++c)
                    children.push_back(child++);
            placeOf_.Set(page.id,
                         int(pages_->Add(FilmPage::Make(page.id, depth - 1 - l, keys, children))));
            ++next;
        }
    }
    root_ = depth > 0 ? 0 : PageTable::NoPlace;
    stamp_ = tree.ChangeStamp();
}

// --- one operation -------------------------------------------------------------------------------

int TreeMirror::Begin(const ZALT& tree, TreeOp op, const NodZALT& key) {
    stampBefore_ = tree.ChangeStamp();
    changed_ = false;
    lasting_.clear();
    stepPlaces_.fill(PageTable::NoPlace);
    near_.clear();
    nearKnown_ = true;
    walk_ = {PageTable::NoPlace, PageTable::NoPlace};
    soughtObject_ = &key;
    sought_ = op == TreeOp::extract ? find(&key) : -1;
    if (sought_ < 0) sought_ = copy(&key);
    return sought_;
}

bool TreeMirror::Follow(const ZALT& tree, const tagStepZALT& step) {
    nameStep(step);
    if (!ChangesTree(step.kind)) return false;
    nearPages(); // the keys of the pages as they were
    const std::array<std::uintptr_t, 3> ids{step.page, step.other, step.parent};
    if (scratch_.size() < ids.size()) scratch_.resize(ids.size());
    if (reads_.size() < ids.size()) reads_.resize(ids.size());
    read_.clear();
    gone_.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::uintptr_t id = ids[i];
        if (id == 0 || std::find(ids.begin(), ids.begin() + long(i), id) != ids.begin() + long(i))
            continue;
        if (!tree.ReadStepPage(id, scratch_[i])) {
            gone_.push_back(id);
            continue;
        }
        Read& r = reads_[i];
        r.page = &scratch_[i];
        r.place = stepPlaces_[i];
        r.keys.clear();
        r.children.clear();
        read_.push_back(&r);
    }
    bool changed = putInPlace();
    for (const std::uintptr_t id : gone_)
        if (placeOf_.Find(id) != AddressIndex::None) {
            freePlace(id);
            changed = true;
        }
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (stepPlaces_[i] == PageTable::NoPlace && ids[i] != 0) {
            const int place = placeOf_.Find(ids[i]);
            if (place != AddressIndex::None) stepPlaces_[i] = PageTable::Place(place);
        }
    for (const Read* r : read_) // their keys as they are now are near too
        if (const FilmPage* page = pages_->Current(r->place))
            near_.insert(near_.end(), page->keys.begin(), page->keys.end());
    if (step.kind == stepPlace) lastPlaced_ = Number(step.keys[0]);
    if ((step.kind == stepRemove || step.kind == stepReplace) && Number(step.keys[0]) == lastPlaced_)
        lastPlaced_ = -1;
    changed_ = changed_ || changed;
    return changed;
}

// The places of the pages the step names. A descent names the root, then a child of the page it
// visited last, then that page again (found, missing, place): those are looked at first.
void TreeMirror::nameStep(const tagStepZALT& step) {
    near_.clear();
    nearKnown_ = false;
    const std::array<std::uintptr_t, 3> ids{step.page, step.other, step.parent};
    for (std::size_t i = 0; i < ids.size(); ++i)
        stepPlaces_[i] = locate(ids[i]);
    if (step.kind != stepVisit) return;
    const FilmPage* visited = pages_->Current(stepPlaces_[0]);
    walk_[0] = stepPlaces_[0];
    walk_[1] = visited && step.pos < visited->children.size() ? visited->children[step.pos]
                                                               : PageTable::NoPlace;
    pages_->Prefetch(walk_[1]); // the next visit's page
}

PageTable::Place TreeMirror::locate(std::uintptr_t id) const {
    if (id == 0) return PageTable::NoPlace;
    for (const PageTable::Place place : {walk_[1], walk_[0], root_}) {
        const FilmPage* page = pages_->Current(place);
        if (page && page->id == id) return place;
    }
    const int place = placeOf_.Find(id);
    return place == AddressIndex::None ? PageTable::NoPlace : PageTable::Place(place);
}

// The keys of the step's pages as they are (Follow adds them as they were before the step).
void TreeMirror::nearPages() {
    if (nearKnown_) return;
    for (const PageTable::Place place : stepPlaces_)
        if (const FilmPage* page = pages_->Current(place))
            near_.insert(near_.end(), page->keys.begin(), page->keys.end());
    nearKnown_ = true;
}

int TreeMirror::StepKey(const tagStepZALT& step, std::size_t k) {
    const NodZALT* key = step.keys[k];
    if (!key) return -1;
    // A visit's keys around the sought one, and the found key, by their places in the page.
    const FilmPage* page = pages_->Current(stepPlaces_[0]);
    std::size_t at = page ? page->keys.size() : 0; // none
    if (step.kind == stepVisit && k > 0) at = step.pos + k - 2;
    if (step.kind == stepFound && k == 0) at = step.pos - 1;
    if (page && at < page->keys.size() && page->keys[at] >= 0) return page->keys[at];
    return Number(key);
}

// New pages get their places first, so that pages read together can name each other; their keys
// are numbered against the tree as it was before the step.
bool TreeMirror::putInPlace() {
    for (Read* r : read_)
        if (r->place == PageTable::NoPlace) {
            r->place = pages_->NewPlace();
            placeOf_.Set(r->page->id, int(r->place));
        }
    for (Read* r : read_) {
        for (const NodZALT* key : r->page->keys)
            r->keys.push_back(Number(key));
        for (const std::uintptr_t child : r->page->children) {
            const int place = placeOf_.Find(child);
            if (place == AddressIndex::None) stamp_ = 0; // a child it never saw: it cannot hold
            r->children.push_back(place == AddressIndex::None ? PageTable::NoPlace
                                                              : PageTable::Place(place));
        }
    }
    for (Read* r : read_)
        r->height = height(*r);
    bool changed = false;
    for (Read* pr : read_) {
        Read& r = *pr;
        const FilmPage* was = pages_->Current(r.place);
        if (!was || !std::ranges::equal(was->keys, r.keys) ||
            !std::ranges::equal(was->children, r.children)) {
            pages_->Set(r.place, FilmPage::Make(r.page->id, r.height, r.keys, r.children));
            ++made_;
            changed = true;
        }
        const auto noted = std::find_if(lasting_.begin(), lasting_.end(),
                                        [&](const auto& l) { return l.first == r.place; });
        if (noted != lasting_.end()) lasting_.erase(noted);
        if (r.page->lasting != r.page->id) lasting_.emplace_back(r.place, r.page->lasting);
        if (r.page->root && root_ != r.place) {
            root_ = r.place;
            changed = true;
        }
    }
    return changed;
}

void TreeMirror::freePlace(std::uintptr_t id) {
    const PageTable::Place place = PageTable::Place(placeOf_.Find(id));
    pages_->Set(place, nullptr);
    placeOf_.Erase(id);
    if (root_ == place) root_ = PageTable::NoPlace;
    lasting_.erase(std::remove_if(lasting_.begin(), lasting_.end(),
                                  [&](const auto& l) { return l.first == place; }),
                   lasting_.end());
}

// A page is one level above its children; a page and its child may be read by one step.
int TreeMirror::height(const Read& page) const {
    if (page.children.empty()) return 0;
    const PageTable::Place child = page.children.front();
    for (const Read* r : read_)
        if (r->place == child) return height(*r) + 1;
    const FilmPage* below = pages_->Current(child);
    return below ? below->height + 1 : 0;
}

// Pages are put at their lasting identities all at once: an identity one page leaves may be
// the one another takes.
void TreeMirror::Settle(const ZALT& tree) {
    for (const auto& [place, lasting] : lasting_)
        placeOf_.Erase(pages_->Current(place)->id);
    for (const auto& [place, lasting] : lasting_) {
        const FilmPage& page = *pages_->Current(place);
        pages_->Set(place, FilmPage::Make(lasting, page.height, page.keys, page.children));
        placeOf_.Set(lasting, int(place));
    }
    lasting_.clear();
    // A change of keys or pages moves the stamp by exactly one; anything more came from outside.
    const std::uint64_t expected = stampBefore_ + (changed_ ? 1 : 0);
    stamp_ = stamp_ == stampBefore_ && tree.ChangeStamp() == expected ? expected : 0;
    soughtObject_ = nullptr;
}

// --- keys ----------------------------------------------------------------------------------------

int TreeMirror::Number(const NodZALT* key) {
    if (!key) return -1;
    if (key == soughtObject_ && sought_ >= 0) return sought_;
    nearPages();
    int number = nearNumber(key);
    if (number < 0) number = find(key);
    return number >= 0 ? number : copy(key);
}

// The keys of the pages the step names (as they were and are), the key last placed and the
// root's: the step's keys are among them but for a predecessor come up from its leaf, or a
// finger key that is none of those (the pointer store's goes to the root's first key).
int TreeMirror::nearNumber(const NodZALT* key) const {
    for (const int n : near_)
        if (n >= 0 && objects_[std::size_t(n)] == key) return n;
    if (lastPlaced_ >= 0 && objects_[std::size_t(lastPlaced_)] == key) return lastPlaced_;
    if (const FilmPage* root = pages_->Current(root_))
        for (const int n : root->keys)
            if (n >= 0 && objects_[std::size_t(n)] == key) return n;
    return -1;
}

// The key's way down from the root, compared with the tree's keys (the mirror holds, so its key
// objects are the tree's): the page holding it, one page a level; an equal key of another object
// (a B+ tree's separator) lies left of it. -1 when no page holds this key object (or a key on the
// way has no copy, hence no object known).
int TreeMirror::find(const NodZALT* key) const {
    const FilmPage* page = pages_->Current(root_);
    while (page) {
        std::size_t i = 0;
        for (; i < page->keys.size(); ++i) {
            const int n = page->keys[i];
            if (n < 0) return -1;
            const NodZALT* object = objects_[std::size_t(n)];
            if (object == key) return n;
            if (*key < *object) break;
        }
        if (i >= page->children.size()) return -1;
        page = pages_->Current(page->children[i]);
    }
    return -1;
}

int TreeMirror::copy(const NodZALT* key) {
    const int number = keys_->Copy(*key);
    if (number >= 0) objects_.push_back(key);
    return number;
}

} // namespace playback
