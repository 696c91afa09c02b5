// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Films made from a tree's kept mirror: each equals the film of the same operation with the tree
// read whole, however the tree changed behind the mirror's back in between; films of one tree
// share their pages and key copies; a film keeps its frames while later films change the mirror,
// and its key copies outlive the tree's keys.
#include "film_fixture.h"

#include "playback/pseudocode.h"
#include "playback/step_text.h"

#include <map>

namespace {

using namespace playback_test;
using playback::FilmStep;
using playback::TreeMirror;
using MirrorPtr = std::shared_ptr<TreeMirror>;

// Key numbers of a film in the order they first appear in its frames, then its steps: two films
// that number the same key objects alike give the same list.
std::vector<int> NumberPattern(const OperationFilm& film) {
    std::map<int, int> first;
    std::vector<int> pattern;
    const auto see = [&](int number) {
        const auto [at, added] = first.emplace(number, int(first.size()));
        pattern.push_back(number < 0 ? -1 : at->second);
    };
    for (int frame = 0; frame <= int(film.Steps().size()); ++frame)
        for (const auto& level : film.TreeAt(frame).levels)
            for (const playback::FilmPage* page : level)
                for (int number : page->keys)
                    see(number);
    for (const FilmStep& step : film.Steps())
        for (int number : step.keys)
            see(number);
    see(film.sought());
    return pattern;
}

// Everything shown of a film: its frames by key value, its steps, its words.
struct Shown {
    std::vector<Pages> frames;
    std::vector<std::string> captions;
    std::vector<int> lines;
    std::vector<int> pattern;
    std::vector<std::vector<quint32>> stepKeys;
    std::vector<std::vector<std::uintptr_t>> stepPages; // kind, pages, pos, size, tree
    int trees = 0;
};

void ExpectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.captions, b.captions);
    EXPECT_TRUE(a.frames == b.frames) << "the frames' pages";
    EXPECT_EQ(a.lines, b.lines) << "the pseudocode's lines";
    EXPECT_EQ(a.pattern, b.pattern) << "the key numbers";
    EXPECT_EQ(a.stepKeys, b.stepKeys);
    EXPECT_EQ(a.stepPages, b.stepPages);
    EXPECT_EQ(a.trees, b.trees);
}

Shown ShownOf(const OperationFilm& film) {
    Shown shown;
    for (int frame = 0; frame <= int(film.Steps().size()); ++frame)
        shown.frames.push_back(FramePages(film, film.TreeAt(frame)));
    for (int i = 0; i < int(film.Steps().size()); ++i) {
        const FilmStep& step = film.Steps()[std::size_t(i)];
        shown.captions.push_back(playback::Caption(film, i).toStdString());
        shown.lines.push_back(playback::PseudocodeLine(film, i));
        auto& keys = shown.stepKeys.emplace_back();
        for (int number : step.keys)
            keys.push_back(number < 0 ? 0 : ValueOf(film.Key(number)));
        shown.stepPages.push_back({std::uintptr_t(step.kind), std::uintptr_t(step.hit), step.page,
                                   step.other, step.parent, step.pos, step.size,
                                   std::uintptr_t(step.tree)});
    }
    shown.pattern = NumberPattern(film);
    shown.trees = film.TreeCount();
    return shown;
}

// The tree's keys in ascending order, by value.
std::vector<quint32> ValuesOf(const ZALT& tree) {
    tagShape shape;
    std::vector<const NodZALT*> stored;
    tree.GetShape(shape, &stored);
    std::vector<quint32> values;
    for (const NodZALT* key : stored)
        values.push_back(ValueOf(key));
    return values;
}

class MirrorFilms : public FilmOfTree {
protected:
    // The operation filmed from `kept` and read whole at once: the first film, after checking
    // that the two show the same.
    std::unique_ptr<OperationFilm> Twin(CKorvelTree& tree, TreeOp op, quint32 value,
                                        MirrorPtr& kept) {
        auto films = Films(tree, op, value, {&kept, nullptr});
        SCOPED_TRACE(playback::FilmTitle(*films[0]).toStdString());
        ExpectSame(ShownOf(*films[0]), ShownOf(*films[1]));
        EXPECT_EQ(FramePages(*films[0], films[0]->Last()), TreePages(tree));
        return std::move(films[0]);
    }
    static TreeOp RandomOp(std::mt19937& random) {
        const unsigned what = random() % 3;
        return what == 0 ? TreeOp::insert : what == 1 ? TreeOp::extract : TreeOp::search;
    }
};

TEST_F(MirrorFilms, EachEqualsTheFilmOfTheTreeReadWhole) {
    for (int type : {0, 1})
        for (unsigned order : {1u, 2u, 3u, 5u}) {
            CKorvelTree& tree = Tree(order, type);
            MirrorPtr kept;
            std::mt19937 random(order * 10 + unsigned(type));
            for (int round = 0; round < 400; ++round) {
                SCOPED_TRACE(testing::Message() << (type ? "Pointers" : "Cursors") << " order "
                                                << order << " round " << round);
                const TreeOp op = RandomOp(random);
                Twin(tree, op, 1 + random() % 70, kept);
                if (HasFailure()) return;
            }
        }
}

// The other forms' own steps (a split on the way down, a top-up, a copy up, a leaf merge that
// lets its right leaf go) are followed as exactly.
TEST_F(MirrorFilms, OfTheOtherFormsEachEqualsTheFilmOfTheTreeReadWhole) {
    const std::pair<int, unsigned> forms[] = {
        {formMinDegree, 2}, {formMinDegree, 3}, {formBPlus, 1}, {formBPlus, 2}};
    for (const auto& [form, order] : forms) {
        CKorvelTree& tree = FormTree(form, order);
        MirrorPtr kept;
        std::mt19937 random(order * 10 + unsigned(form));
        for (int round = 0; round < 400; ++round) {
            SCOPED_TRACE(testing::Message()
                         << "form " << form << " order " << order << " round " << round);
            Twin(tree, RandomOp(random), 1 + random() % 70, kept);
            if (HasFailure()) return;
        }
    }
}

// Every change the mirror does not see moves the tree's stamp: the next film reads it whole.
TEST_F(MirrorFilms, AfterEveryChangeBehindItsBack) {
    struct Change {
        const char* name;
        std::function<void(CKorvelTree&)> make;
    };
    const Change changes[] = {
        {"an insertion with playback off", [](CKorvelTree& t) { t.Insert(new CNodInt(1000)); }},
        {"an extraction with playback off",
         [](CKorvelTree& t) {
             CNodInt key(ValueOf(t.Min()));
             t.Extract(key);
         }},
        {"the pages laid out anew (Undo, Redo, a Statistic run's restore)",
         [](CKorvelTree& t) {
             tagShape shape;
             std::vector<const NodZALT*> keys;
             t.GetShape(shape, &keys);
             std::vector<NodZALT*> copies;
             for (const NodZALT* key : keys)
                 copies.push_back(key->Clone());
             ASSERT_EQ(t.Rebuild(shape, copies.data(), unsigned(copies.size())), 1);
         }},
        {"every key out and in again (a Statistic run's passes)",
         [](CKorvelTree& t) {
             const std::vector<quint32> values = ValuesOf(t);
             for (quint32 v : values) {
                 CNodInt key(v);
                 t.Extract(key);
             }
             for (quint32 v : values)
                 t.Insert(new CNodInt(v));
         }},
        {"the tree emptied and read again (opening a file)",
         [](CKorvelTree& t) {
             const std::vector<quint32> values = ValuesOf(t);
             t.Void();
             for (quint32 v : values)
                 t.Insert(new CNodInt(v));
         }},
    };
    for (int type : {0, 1})
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << (type ? "Pointers " : "Cursors ") << change.name);
            std::vector<quint32> keys;
            for (quint32 v = 1; v <= 40; ++v)
                keys.push_back(v * 37 % 101);
            CKorvelTree& tree = Tree(2, type, keys);
            MirrorPtr kept;
            Twin(tree, TreeOp::insert, 200, kept);
            Twin(tree, TreeOp::extract, 37, kept);
            change.make(tree);
            for (quint32 v : {201u, 74u, 300u})
                Twin(tree, v == 74 ? TreeOp::extract : TreeOp::insert, v, kept);
        }
}

// The assignment of another tree (the document's copy of a tree) is a change too.
TEST_F(MirrorFilms, AfterAnAssignment) {
    for (int type : {0, 1}) {
        CKorvelTree& tree = Tree(2, type, {5, 10, 15, 20, 25, 30});
        CKorvelTree& other = Tree(2, type, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        MirrorPtr kept;
        Twin(tree, TreeOp::insert, 12, kept);
        ASSERT_EQ(tree.Assign(other), 1);
        Twin(tree, TreeOp::insert, 12, kept);
    }
}

// Consecutive films of a tree share the pages that stayed and one copy of each key; each film
// copies only its own key.
TEST_F(MirrorFilms, ConsecutiveFilmsShareTheirPagesAndKeys) {
    for (int type : {0, 1}) {
        std::vector<quint32> keys;
        for (quint32 v = 1; v <= 300; ++v)
            keys.push_back(v * 7919 % 1009);
        CKorvelTree& tree = Tree(2, type, keys);
        MirrorPtr kept;
        const auto first = Twin(tree, TreeOp::insert, 2000, kept);
        const auto second = Twin(tree, TreeOp::insert, 2001, kept);
        EXPECT_EQ(second->KeyCount(), first->KeyCount() + 1);
        const FilmTree last = first->Last();
        const FilmTree next = second->Before();
        int shared = 0;
        int pages = 0;
        for (const auto& level : next.levels)
            for (const playback::FilmPage* page : level) {
                ++pages;
                shared += last.Page(page->id) == page;
                for (int number : page->keys)
                    EXPECT_EQ(second->Key(number), first->Key(number)) << "one copy a key";
            }
        // A cursor page renamed between operations is the one page made again.
        EXPECT_GE(shared, pages - 3);
        EXPECT_LE(second->PageCount() - int(tree.NoPages()), 3 * 3);
    }
}

// Films kept while many more follow show what they showed when made, whichever of them go
// first; once none is left, the mirror keeps only the tree as it is.
TEST_F(MirrorFilms, KeepTheirFramesWhileLaterFilmsChangeTheMirror) {
    for (int type : {0, 1}) {
        CKorvelTree& tree = Tree(2, type);
        MirrorPtr kept;
        std::mt19937 random(7 + unsigned(type));
        std::vector<std::pair<std::unique_ptr<OperationFilm>, Shown>> films;
        for (int round = 0; round < 300; ++round) {
            auto film = Twin(tree, RandomOp(random), 1 + random() % 60, kept);
            Shown shown = ShownOf(*film);
            films.emplace_back(std::move(film), std::move(shown));
            if (round % 7 == 3) films.erase(films.begin() + long(random() % films.size()));
        }
        for (const auto& [film, shown] : films) {
            SCOPED_TRACE(playback::FilmTitle(*film).toStdString());
            ExpectSame(ShownOf(*film), shown);
        }
        films.clear();
        EXPECT_EQ(kept->Pages()->Logged(), 0u) << "no film needs a page replaced before";
        EXPECT_EQ(kept->Pages()->Live(), std::size_t(tree.NoPages()));
    }
}

// The key numbers of a frame's pages, level by level.
std::vector<int> RawNumbers(const FilmTree& tree) {
    std::vector<int> numbers;
    for (const auto& level : tree.levels)
        for (const playback::FilmPage* page : level)
            numbers.insert(numbers.end(), page->keys.begin(), page->keys.end());
    return numbers;
}

// Each search that misses copies its key. Once the copies of keys gone from the tree fill the
// mirror's room, a mirror no film holds is renewed in place, its keys numbered as a read of the
// whole tree numbers them; while a film still holds it, the next film reads the tree whole and
// the film held keeps what it showed.
TEST_F(MirrorFilms, RenewedInPlaceOnlyOnceNoFilmHoldsIt) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type ? "Pointers" : "Cursors");
        std::vector<quint32> keys;
        for (quint32 v = 1; v <= 40; ++v)
            keys.push_back(10 * v);
        CKorvelTree& tree = Tree(2, type, keys);
        MirrorPtr kept;
        Twin(tree, TreeOp::insert, 415, kept);
        const TreeMirror* mirror = kept.get();
        bool renewed = false;
        for (quint32 round = 0; round < 200 && !renewed; ++round) {
            const int before = kept->Keys()->Count();
            auto films = Films(tree, TreeOp::search, 10 * round + 5, {&kept, nullptr});
            ASSERT_EQ(kept.get(), mirror) << "round " << round;
            ExpectSame(ShownOf(*films[0]), ShownOf(*films[1]));
            renewed = kept->Keys()->Count() < before;
            if (renewed) {
                EXPECT_EQ(RawNumbers(films[0]->Before()), RawNumbers(films[1]->Before()));
            }
        }
        ASSERT_TRUE(renewed);
        EXPECT_EQ(kept->Keys()->Count(), int(tree.Card()) + 1) << "the tree's keys and the sought";

        const auto held = Twin(tree, TreeOp::extract, 415, kept);
        const Shown shown = ShownOf(*held);
        for (quint32 round = 0; round < 200 && kept.get() == mirror; ++round)
            Twin(tree, TreeOp::search, 10 * round + 5, kept);
        EXPECT_NE(kept.get(), mirror) << "read whole";
        ExpectSame(ShownOf(*held), shown);
    }
}

// A film shows its copies after the tree's keys are gone: the key it extracted, and every key
// once the tree itself is.
TEST_F(MirrorFilms, KeyCopiesOutliveTheTreesKeys) {
    for (int type : {0, 1}) {
        CKorvelTree& tree = Tree(1, type, {10, 20, 30, 40, 50, 60, 70});
        MirrorPtr kept;
        Twin(tree, TreeOp::search, 30, kept);
        std::unique_ptr<OperationFilm> film = Twin(tree, TreeOp::extract, 40, kept);
        const Pages before = FramePages(*film, film->Before());
        const QString title = playback::FilmTitle(*film);
        ASSERT_EQ(title, "Extract 40");
        trees_.clear(); // the tree and every key of it
        kept.reset();   // and the mirror
        EXPECT_EQ(FramePages(*film, film->Before()), before);
        EXPECT_EQ(playback::FilmTitle(*film), title);
        bool found = false;
        for (const FilmStep& step : film->Steps())
            if (step.kind == stepFound) {
                EXPECT_EQ(ValueOf(film->Key(step.keys[0])), 40u);
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

} // namespace
