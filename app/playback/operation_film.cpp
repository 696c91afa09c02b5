#include "playback/operation_film.h"

#include "nodes/nod.h"
#include "playback/step_text.h"

#include <algorithm>

namespace playback {

// --- the tree of a frame -----------------------------------------------------------------------

int FilmTree::LevelOf(std::uintptr_t id) const {
    for (int l = 0; l < Depth(); ++l)
        for (const FilmPage* page : levels[std::size_t(l)])
            if (page->id == id) return l;
    return -1;
}

const FilmPage* FilmTree::Page(std::uintptr_t id) const {
    for (const auto& level : levels)
        for (const FilmPage* page : level)
            if (page->id == id) return page;
    return nullptr;
}

// A level's pages hang from the level above in order, k + 1 under a page of k keys.
std::vector<const FilmPage*> FilmTree::ChildrenOf(std::uintptr_t id) const {
    for (int l = 0; l + 1 < Depth(); ++l) {
        std::size_t child = 0;
        for (const FilmPage* page : levels[std::size_t(l)]) {
            const std::size_t children = page->keys.size() + 1;
            if (page->id == id) {
                const auto& below = levels[std::size_t(l) + 1];
                const std::size_t end = std::min(below.size(), child + children);
                return std::vector<const FilmPage*>(below.begin() + long(std::min(child, end)),
                                                    below.begin() + long(end));
            }
            child += children;
        }
    }
    return {};
}

bool FilmTree::Holds(int number) const {
    for (const auto& level : levels)
        for (const FilmPage* page : level)
            if (std::find(page->keys.begin(), page->keys.end(), number) != page->keys.end())
                return true;
    return false;
}

// --- the film ----------------------------------------------------------------------------------

OperationFilm::OperationFilm(TreeOp op, unsigned order, int type)
    : op_(op), order_(order), type_(type) {}

OperationFilm::~OperationFilm() = default;

const FilmTree& OperationFilm::TreeAt(int frame) const {
    static const FilmTree none;
    if (trees_.empty()) return none;
    if (frame <= 0) return trees_.front();
    const int index = steps_[std::size_t(std::min(frame, int(steps_.size())) - 1)].tree;
    return trees_[std::size_t(index)];
}

const CNod* OperationFilm::Key(int number) const {
    if (number < 0 || number >= KeyCount()) return nullptr;
    return dynamic_cast<const CNod*>(keys_[std::size_t(number)].get());
}

// --- recording ---------------------------------------------------------------------------------

FilmRecorder::FilmRecorder(TreeOp op, const ZALT& tree, const NodZALT& key)
    : film_(std::make_unique<OperationFilm>(op, tree.Ord(), tree.Type())) {
    const std::size_t keys = std::size_t(tree.Card()) + 2; // the tree's and the sought one
    objects_.reserve(keys);
    film_->keys_.reserve(keys);
    film_->sought_ = copy(&key);
    film_->form_ = tree.Form();
}

FilmRecorder::~FilmRecorder() = default;

std::unique_ptr<OperationFilm> FilmRecorder::Take() {
    objects_ = {}; // their memory goes now, not with the recorder
    near_ = {};
    lastPages_.Clear();
    return std::move(film_);
}

void FilmRecorder::OnStepZALT(const ZALT& tree, const tagStepZALT& step) {
    if (!film_) return;
    // Every operation begins with a step that changes nothing: its tree is the one before.
    const bool first = film_->trees_.empty();
    if (first || ChangesTree(step.kind)) {
        nearPages(step);
        readTree(tree, first);
    }
    FilmStep& s = film_->steps_.emplace_back();
    s.kind = step.kind;
    s.hit = step.hit;
    s.page = step.page;
    s.other = step.other;
    s.parent = step.parent;
    s.pos = step.pos;
    s.size = step.size;
    s.tree = film_->TreeCount() - 1;
    nearPages(step);
    for (std::size_t k = 0; k < s.keys.size(); ++k)
        s.keys[k] = number(step.keys[k]);
}

int FilmRecorder::copy(const NodZALT* key) {
    NodZALT* made = key->Clone();
    if (!made) return -1;
    film_->keys_.emplace_back(made);
    objects_.push_back(key);
    return film_->KeyCount() - 1;
}

// A step's keys, and the keys of the pages it changed, lie in the pages it names (as they were
// before the step or are after it), but for one or two in a film: the finger key, a predecessor
// come up from its leaf. Those are looked for among all the film's keys.
int FilmRecorder::number(const NodZALT* key) {
    if (!key) return -1;
    for (int n : near_)
        if (n >= 0 && objects_[std::size_t(n)] == key) return n;
    for (std::size_t n = objects_.size(); n-- > 0;)
        if (objects_[n] == key) return int(n);
    return copy(key);
}

// The operation's own key, and the keys of the pages `step` names as the last tree read has them.
void FilmRecorder::nearPages(const tagStepZALT& step) {
    near_.clear();
    if (film_->trees_.empty()) return;
    near_.push_back(film_->sought_);
    for (const std::uintptr_t id : {step.page, step.other, step.parent}) {
        const int last = id != 0 ? lastPages_.Find(id) : AddressIndex::None;
        if (last == AddressIndex::None) continue;
        const std::vector<int>& keys = film_->pages_[std::size_t(last)].keys;
        near_.insert(near_.end(), keys.begin(), keys.end());
    }
}

void FilmRecorder::readTree(const ZALT& tree, bool first) {
    FilmTree read;
    AddressIndex pages;
    for (const std::vector<tagLevelPageZALT>& level : tree.PageLevels()) {
        auto& row = read.levels.emplace_back();
        row.reserve(level.size());
        pages.Reserve(pages.Size() + level.size());
        for (const tagLevelPageZALT& page : level) {
            const int kept = first ? firstPage(page) : pageOf(page);
            row.push_back(&film_->pages_[std::size_t(kept)]);
            pages.Insert(page.id, kept);
        }
    }
    lastPages_ = std::move(pages);
    // A step that changed nothing after all (a new root made before the split that needed it
    // was reported) keeps the tree before it.
    if (!film_->trees_.empty() && film_->trees_.back().levels == read.levels) return;
    film_->trees_.push_back(std::move(read));
}

// In the tree before the operation every key object is new to the film but the operation's own
// key (the view's double-click deletes a key of the tree itself).
int FilmRecorder::firstPage(const tagLevelPageZALT& page) {
    FilmPage& made = film_->pages_.emplace_back();
    made.id = page.id;
    made.keys.reserve(page.keys.size());
    const NodZALT* sought = film_->sought_ >= 0 ? objects_[std::size_t(film_->sought_)] : nullptr;
    for (const NodZALT* key : page.keys)
        made.keys.push_back(key == sought ? film_->sought_ : copy(key));
    return film_->PageCount() - 1;
}

// The page as the last tree read had it when it is still the same, else a new one: its index in
// the film's pages.
int FilmRecorder::pageOf(const tagLevelPageZALT& page) {
    const int last = lastPages_.Find(page.id);
    if (last != AddressIndex::None && unchanged(film_->pages_[std::size_t(last)], page))
        return last;
    if (last != AddressIndex::None) { // its keys, as they were, are near too
        const std::vector<int>& keys = film_->pages_[std::size_t(last)].keys;
        near_.insert(near_.end(), keys.begin(), keys.end());
    }
    std::vector<int> keys;
    keys.reserve(page.keys.size());
    for (const NodZALT* key : page.keys)
        keys.push_back(number(key));
    FilmPage& made = film_->pages_.emplace_back();
    made.id = page.id;
    made.keys = std::move(keys);
    return film_->PageCount() - 1;
}

// Keys are compared as objects: within one operation a key object is never another key.
bool FilmRecorder::unchanged(const FilmPage& kept, const tagLevelPageZALT& page) const {
    if (kept.keys.size() != page.keys.size()) return false;
    for (std::size_t i = 0; i < page.keys.size(); ++i) {
        const int number = kept.keys[i];
        if (number < 0 || objects_[std::size_t(number)] != page.keys[i]) return false;
    }
    return true;
}

} // namespace playback
