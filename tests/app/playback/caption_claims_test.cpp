// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption says only what happened: over many recorded operations of both stores and
// several orders, each caption is read back by its kind's pattern and what it claims (the keys
// it names, the page word, sibling and level counts, which way a key moved) is checked against
// the step's own data and the trees before and after it.
#include "film_fixture.h"

#include "playback/step_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

using namespace playback_test;
using playback::FilmPage;
using playback::FilmStep;

// What a check of one caption reads.
struct Told {
    // References only: a Told is built for one call of a check and is not kept after it.
    const OperationFilm& film;
    int index;
    const FilmStep& step;
    const FilmTree& before; // the tree before the step
    const FilmTree& after;  // the tree after it
    const QRegularExpressionMatch& said;

    // The film's order: n in the classic and B+ captions, t in those of the min-degree form.
    unsigned n() const { return film.order(); }
    // Pages and steps name keys by their number within the film, not by value. The captions print
    // values, so every comparison goes through here.
    quint32 value(int number) const { return ValueOf(film.Key(number)); }
    // A slot of step.keys is negative when the step has no such key, so a check that allows for
    // that tests the slot before it calls this.
    quint32 key(std::size_t k) const { return value(step.keys[k]); }
    // A group that took no part in the match reads as 0 here, so optional groups are asked about
    // with has() first.
    quint32 number(int capture) const { return said.captured(capture).toUInt(); }
    bool has(int capture) const { return said.hasCaptured(capture); }
    QString word(int capture) const { return said.captured(capture); }
    // The values of a page's keys.
    std::vector<quint32> values(const FilmPage* page) const {
        std::vector<quint32> v;
        // A null page, one that is not in the tree, gives no keys, and holds() is then false for
        // it.
        if (page)
            for (int number : page->keys)
                v.push_back(value(number));
        return v;
    }
    bool holds(const FilmPage* page, quint32 v) const {
        const std::vector<quint32> keys = values(page);
        return std::find(keys.begin(), keys.end(), v) != keys.end();
    }
    // A B+ tree's keys are those of its leaves: its separators are copies.
    bool treeHolds(const FilmTree& tree, quint32 v) const {
        // In a B+ tree the search starts at the last level. A separator may outlive the key it was
        // copied from, and counting it would make a removed key look present.
        const std::size_t from =
            film.form() == formBPlus && !tree.levels.empty() ? tree.levels.size() - 1 : 0;
        for (std::size_t level = from; level < tree.levels.size(); ++level)
            for (const FilmPage* page : tree.levels[level])
                if (holds(page, v)) return true;
        return false;
    }
    QString pageWord(const FilmTree& tree, std::uintptr_t id) const {
        // The root is tested first because in a tree of one level it is a leaf as well, and the
        // captions call it the root. The page has to be in the tree given, since an absent one has
        // a negative level.
        const int level = tree.LevelOf(id);
        return level == 0 ? "root" : level == tree.Depth() - 1 ? "leaf" : "page";
    }
    // The place of page `id` among its parent's children in `tree`, and their number.
    std::pair<int, int> placeUnder(const FilmTree& tree, std::uintptr_t parent,
                                   std::uintptr_t id) const {
        // Places count from 0. A page that is not a child of this parent gives -1 together with
        // the real number of children.
        const std::vector<const FilmPage*> children = tree.ChildrenOf(parent);
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->id == id) return {int(i), int(children.size())};
        return {-1, int(children.size())};
    }
};

// "holds 7", "holds 3 and 5", "holds 4 keys from 3 to 9": the page's keys, first and last.
void ExpectHoldsWords(const Told& t, const QString& words, const std::vector<quint32>& keys) {
    static const QRegularExpression one("^holds (\\d+)$");
    static const QRegularExpression two("^holds (\\d+) and (\\d+)$");
    static const QRegularExpression many("^holds (\\d+) keys from (\\d+) to (\\d+)$");
    // Guards front() and back() below, and the words have no form for an empty page.
    ASSERT_FALSE(keys.empty());
    if (const auto m = one.match(words); m.hasMatch()) {
        EXPECT_EQ(keys, std::vector<quint32>{m.captured(1).toUInt()});
    } else if (const auto m2 = two.match(words); m2.hasMatch()) {
        EXPECT_EQ(keys, (std::vector<quint32>{m2.captured(1).toUInt(), m2.captured(2).toUInt()}));
    } else if (const auto m3 = many.match(words); m3.hasMatch()) {
        // The long form names only the count and the two ends, so nothing more is compared: keys
        // 3, 5, 7 and 9 read "holds 4 keys from 3 to 9".
        EXPECT_EQ(keys.size(), m3.captured(1).toUInt());
        EXPECT_EQ(keys.front(), m3.captured(2).toUInt());
        EXPECT_EQ(keys.back(), m3.captured(3).toUInt());
    } else {
        ADD_FAILURE() << "page words: " << words.toStdString() << " (" << t.index << ")";
    }
}

// Key 0 of the step is the key sought and key 1 the finger's. The page clause, group 2, is there
// only when the finger has a page, and the clause about its cursor, group 4, only when the cursor
// is past the first key.
void FingerMissHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(1)) << "the finger key";
    EXPECT_EQ(t.number(5), t.key(0)) << "the key sought";
    const FilmPage* page = t.before.Page(t.step.page);
    ASSERT_EQ(t.has(2), page != nullptr) << "the finger page is named when there is one";
    if (!page) return;
    const std::vector<quint32> keys = t.values(page);
    ExpectHoldsWords(t, t.word(3), keys);
    ASSERT_EQ(t.has(4), t.step.pos > 0) << "a cursor finger inside its page says so";
    // pos keys lie before the cursor, so the key named is the last of them: with keys 1, 4 and 6
    // and pos 2, the finger looks only after 4.
    if (t.step.pos > 0) {
        EXPECT_EQ(t.number(4), keys[t.step.pos - 1]);
    }
    // Not there: neither the finger key nor a key of the page the finger looks at.
    EXPECT_NE(t.key(0), t.key(1));
    // Starts at pos, since the finger does not look at earlier keys and one of those may be the
    // key sought.
    for (std::size_t i = t.step.pos; i < keys.size(); ++i)
        EXPECT_NE(keys[i], t.key(0));
}

void FingerHitHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    const std::vector<quint32> keys = t.values(t.before.Page(t.step.page));
    // The start is capped at the number of keys, so a cursor past the end, or no page at all,
    // gives an empty search range instead of an iterator out of bounds.
    const bool inPage = std::find(keys.begin() + std::min<long>(t.step.pos, long(keys.size())),
                                  keys.end(), t.key(0)) != keys.end();
    // A hit has two grounds: the finger key is the key sought, or the finger's page holds it at or
    // after the cursor.
    EXPECT_TRUE(t.key(0) == t.key(1) || inPage) << "the finger holds it";
}

// The child words agree with the place the descent goes down at and with the keys around it.
void ExpectChildWords(const Told& t, const QString& words, const std::vector<quint32>& keys) {
    static const QRegularExpression nth("^child (\\d+) of (\\d+)$");
    // pos counts the keys left of the child taken, and a page of size keys has size + 1 children.
    // So pos 0 is the leftmost child and pos equal to size the rightmost.
    const unsigned pos = t.step.pos;
    const unsigned size = unsigned(keys.size());
    if (words == "the leftmost child") {
        EXPECT_EQ(pos, 0u);
    } else if (words == "the rightmost child") {
        EXPECT_EQ(pos, size);
    } else if (words == "the middle child") {
        // A middle exists only with an odd number of children: 2 keys give 3 children, and the
        // middle one has pos 1.
        EXPECT_TRUE((size + 1) % 2 == 1 && pos == size / 2);
    } else if (const auto m = nth.match(words); m.hasMatch()) {
        // The words count from 1: with 3 keys and pos 1 the caption says "child 2 of 4".
        EXPECT_EQ(m.captured(1).toUInt(), pos + 1);
        EXPECT_EQ(m.captured(2).toUInt(), size + 1);
    } else {
        ADD_FAILURE() << "child words: " << words.toStdString();
    }
}

// Group 2 is the key below the one sought. The key above it is in group 3 or group 4, depending on
// whether a lower one is named too. Both have to be the direct neighbours of the place the descent
// takes, not just any smaller or greater key of the page.
void VisitHolds(const Told& t) {
    const quint32 sought = t.number(1);
    EXPECT_EQ(sought, t.key(0)) << "the key this descent looks for";
    // Below a replaced key the descent looks for its predecessor.
    const auto& steps = t.film.Steps();
    // Looks only at the steps before this one: once a replacement has been announced, the descent
    // is after the key that is to move up, which is key 1 of that step.
    const auto replace = std::find_if(steps.begin(), steps.begin() + t.index,
                                      [](const FilmStep& s) { return s.kind == stepReplace; });
    EXPECT_EQ(sought, replace != steps.begin() + t.index ? t.value(replace->keys[1])
                                                         : t.value(t.film.sought()));
    const std::vector<quint32> keys = t.values(t.after.Page(t.step.page));
    const bool lower = t.has(2);
    const bool higher = t.has(3) || t.has(4);
    EXPECT_EQ(lower, t.step.keys[1] >= 0);
    EXPECT_EQ(higher, t.step.keys[2] >= 0);
    const unsigned pos = t.step.pos;
    if (lower) {
        EXPECT_EQ(t.number(2), t.key(1));
        EXPECT_LT(t.number(2), sought);
        // Keeps pos - 1 from wrapping round, as pos is unsigned.
        ASSERT_GE(pos, 1u);
        EXPECT_EQ(keys.at(pos - 1), t.number(2));
    }
    if (higher) {
        const quint32 h = t.number(t.has(3) ? 3 : 4);
        EXPECT_EQ(h, t.key(2));
        EXPECT_GT(h, sought);
        // at() throws when the words name a bound the page does not have, which fails the test
        // instead of reading past the end.
        EXPECT_EQ(keys.at(pos), h);
    }
    // On a leaf the tail says there is nowhere further down and names no child, so the child words
    // are checked only above the leaves.
    const bool leaf = t.after.LevelOf(t.step.page) == t.after.Depth() - 1;
    EXPECT_EQ(t.word(5).startsWith(", and this page is a leaf"), leaf);
    if (!leaf) ExpectChildWords(t, t.word(6), keys);
}

void FoundHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    const std::vector<quint32> keys = t.values(t.after.Page(t.step.page));
    // The caption counts keys from 1. The assertion stops a 0 from wrapping round in the index
    // below.
    ASSERT_GE(t.number(2), 1u);
    EXPECT_EQ(keys.at(t.number(2) - 1), t.key(0));
    EXPECT_EQ(t.word(3), t.pageWord(t.after, t.step.page));
}

void MissingHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    // The whole tree is searched, not only the page the descent ended in, so a descent that went
    // wrong cannot excuse the claim.
    EXPECT_FALSE(t.treeHolds(t.before, t.key(0)));
    // An empty tree has a caption of its own, checked by EmptyMissingHolds.
    EXPECT_GT(t.before.Depth(), 0);
}

void EmptyMissingHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    EXPECT_EQ(t.before.Depth(), 0);
}

void NewRootPlaceHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    EXPECT_EQ(t.before.Depth(), 0);
    EXPECT_EQ(t.after.Depth(), 1);
    EXPECT_EQ(t.values(t.after.Page(t.step.page)), std::vector<quint32>{t.key(0)});
}

void PlaceHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    // In a tree of one level the page is a leaf but pageWord calls it the root, hence the second
    // condition.
    EXPECT_EQ(t.pageWord(t.after, t.step.page) == "leaf" || t.after.Depth() == 1, true);
    const std::vector<quint32> keys = t.values(t.after.Page(t.step.page));
    // The count in the caption includes the new key, so it is compared with the page after the
    // step. It may be one over what a page can hold, and an overflow step then follows.
    EXPECT_EQ(keys.size(), t.number(3));
    ASSERT_GE(t.number(2), 1u);
    EXPECT_EQ(keys.at(t.number(2) - 1), t.key(0));
    // A key that the tree already held must not be placed again.
    EXPECT_FALSE(t.treeHolds(t.before, t.key(0)));
}

// The leaf has to hold the key before the step and not after it, and the count in the caption is
// what is left.
void RemoveHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    const FilmPage* page = t.after.Page(t.step.page);
    EXPECT_EQ(t.after.LevelOf(t.step.page), t.after.Depth() - 1) << "a leaf";
    EXPECT_EQ(t.values(page).size(), t.number(2));
    EXPECT_EQ(t.word(3) == "key", t.number(2) == 1) << "one key, else keys";
    EXPECT_FALSE(t.holds(page, t.key(0)));
    EXPECT_TRUE(t.holds(t.before.Page(t.step.page), t.key(0)));
    // The added "fewer than n" is expected only where it matters: the root may hold fewer than n
    // keys, so a root that is also the leaf is not described as short.
    const bool fewer = t.number(2) < t.n() && t.after.LevelOf(t.step.page) != 0;
    EXPECT_EQ(t.has(4), fewer);
    if (fewer) {
        EXPECT_EQ(t.number(5), t.n());
    }
}

void OverflowHolds(const Told& t) {
    EXPECT_EQ(t.word(1), t.pageWord(t.after, t.step.page));
    EXPECT_EQ(t.number(2), 2 * t.n() + 1);
    // The step shows the page while it is still too full: in a tree of order 2 it holds 5 keys,
    // where 4 are allowed.
    EXPECT_EQ(t.values(t.after.Page(t.step.page)).size(), 2 * t.n() + 1);
}

// step.page keeps the lower half, step.other is the new page with the upper half, and key 0 stands
// between them in the parent. The comparisons are strict because the key moves up and stays in
// neither half.
void SplitHolds(const Told& t) {
    const quint32 up = t.number(2);
    EXPECT_EQ(up, t.key(0));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.parent), up)) << "moved up";
    for (quint32 v : t.values(t.after.Page(t.step.page)))
        EXPECT_LT(v, up);
    for (quint32 v : t.values(t.after.Page(t.step.other)))
        EXPECT_GT(v, up);
    // The parent is a new root when it was not in the tree before the step and is at level 0 after
    // it.
    const bool newRoot = t.before.LevelOf(t.step.parent) < 0 && t.after.LevelOf(t.step.parent) == 0;
    EXPECT_EQ(t.word(3) == "into a new root", newRoot);
    // With a new root, the page split was the root before but is one level lower now, so its word
    // cannot be taken from the tree after the step.
    EXPECT_EQ(t.word(1), newRoot ? QString("root") : t.pageWord(t.after, t.step.page));
}

// Borrow-left: the key moved from the left page (the lender) into its right neighbour.
int LenderSide(const Told& t) {
    // step.page received the key and step.other gave it. Returns -1 when the lender is on the left
    // and 1 when it is on the right.
    const int into = t.placeUnder(t.after, t.step.parent, t.step.page).first;
    const int lender = t.placeUnder(t.after, t.step.parent, t.step.other).first;
    // Borrowing is possible only between direct neighbours. Both places come from the tree after
    // the step.
    EXPECT_TRUE(into >= 0 && lender >= 0 && std::abs(into - lender) == 1);
    return lender < into ? -1 : 1;
}

void InsertBorrowHolds(const Told& t) {
    EXPECT_EQ(t.number(2), t.key(0));
    EXPECT_EQ(t.number(3), t.key(1));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.parent), t.key(0)));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), t.key(1)));
    // The sibling named is the page that took the key, on the side away from the lender.
    EXPECT_EQ(t.word(1), LenderSide(t) < 0 ? QString("right") : QString("left"));
    EXPECT_LT(t.values(t.before.Page(t.step.page)).size(), 2 * t.n()) << "it had room";
}

void ExtractBorrowHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.n());
    // The page was below its minimum and the lender above it, so the lender still has at least n
    // keys after giving one away.
    EXPECT_LT(t.values(t.before.Page(t.step.page)).size(), t.n()) << "fewer than n";
    EXPECT_GT(t.values(t.before.Page(t.step.other)).size(), t.n()) << "the lender can spare";
    EXPECT_EQ(t.word(2), LenderSide(t) < 0 ? QString("left") : QString("right"));
    EXPECT_EQ(t.number(3), t.key(0));
    EXPECT_EQ(t.number(4), t.key(1));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.parent), t.key(0)));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), t.key(1)));
}

// step.other is merged into step.page. The caption speaks from the side of the page that fell
// short, which may be either of the two, so that page is found first and its siblings are counted.
void MergeHolds(const Told& t) {
    const FilmPage* left = t.before.Page(t.step.page);
    const FilmPage* right = t.before.Page(t.step.other);
    ASSERT_TRUE(left && right);
    const FilmPage* fallen = t.values(left).size() < t.n() ? left : right;
    const auto [at, children] = t.placeUnder(t.before, t.step.parent, fallen->id);
    ASSERT_GE(at, 0);
    // An end child has one sibling and a child in between has two: place 1 of 3 gives 2, place 2
    // of 3 gives 1.
    const int siblings = (at > 0 ? 1 : 0) + (at + 1 < children ? 1 : 0);
    EXPECT_EQ(siblings, t.word(1).startsWith("Neither") ? 2 : 1) << t.word(1).toStdString();
    // Checks the reason the caption gives: no direct sibling held more than n keys, so borrowing
    // was not possible.
    const std::vector<const FilmPage*> under = t.before.ChildrenOf(t.step.parent);
    for (int s : {at - 1, at + 1})
        if (s >= 0 && s < children) {
            EXPECT_LE(t.values(under[std::size_t(s)]).size(), t.n());
        }
    EXPECT_EQ(t.number(2), t.key(0));
    // The separator moves down: afterwards it is in the merged page and no longer in the parent.
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), t.key(0))) << "came down";
    EXPECT_FALSE(t.holds(t.after.Page(t.step.parent), t.key(0)));
}

void ReplaceHolds(const Told& t) {
    const quint32 gone = t.number(1);
    const quint32 pred = t.number(2);
    EXPECT_EQ(gone, t.key(0));
    EXPECT_EQ(pred, t.key(1));
    // The last level holds the leaves, so a lower level number means an internal page.
    EXPECT_LT(t.before.LevelOf(t.step.page), t.before.Depth() - 1) << "an internal page";
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), pred));
    EXPECT_FALSE(t.holds(t.after.Page(t.step.page), gone));
    // Searches the whole tree before the step, where the predecessor is still in its leaf, so the
    // result does not depend on the path the descent took.
    quint32 greatestBelow = 0;
    for (const auto& level : t.before.levels)
        for (const FilmPage* page : level)
            for (quint32 v : t.values(page))
                if (v < gone) greatestBelow = std::max(greatestBelow, v);
    EXPECT_EQ(pred, greatestBelow) << "its predecessor";
}

void FirstLevelHolds(const Told& t) {
    // Compared with the tree before the whole operation, not before the step: the earlier place
    // step has already put the first page there.
    EXPECT_EQ(t.film.Before().Depth(), 0);
    EXPECT_EQ(t.after.Depth(), 1);
}

void GrowHolds(const Told& t) {
    EXPECT_EQ(int(t.number(1)), t.after.Depth());
    // Here too the whole operation is the measure, because the split before this step already
    // added the level that the caption reports.
    EXPECT_EQ(t.after.Depth(), t.film.Before().Depth() + 1);
}

void GoneHolds(const Told& t) {
    EXPECT_EQ(t.after.Depth(), 0);
}

void ShrinkHolds(const Told& t) {
    EXPECT_EQ(int(t.number(1)), t.after.Depth());
    EXPECT_EQ(t.after.Depth(), t.film.Before().Depth() - 1);
    EXPECT_EQ(t.word(2) == "s", t.after.Depth() != 1) << "one level, else levels";
}

// --- the min-degree and B+ forms ------------------------------------------------------------

// The least key above `v` (or the greatest below it) of `tree`.
quint32 NearestKey(const Told& t, const FilmTree& tree, quint32 v, bool above) {
    // The start value is also what comes back when no key lies on the asked side: the greatest
    // possible value when looking above, 0 when looking below.
    quint32 best = above ? ~0u : 0;
    for (const auto& level : tree.levels)
        for (const FilmPage* page : level)
            for (quint32 k : t.values(page))
                if (above ? k > v && k < best : k < v && k > best) best = k;
    return best;
}

// The left half and the new right half of a split around `up`, which went up to the parent.
void ExpectSplitAround(const Told& t, quint32 up) {
    // For splits that move the key up. It leaves both halves, so the comparisons are strict. A B+
    // leaf split keeps its key in the right leaf and is checked by CopyUpHolds.
    EXPECT_TRUE(t.holds(t.after.Page(t.step.parent), up)) << "moved up";
    for (quint32 v : t.values(t.after.Page(t.step.page)))
        EXPECT_LT(v, up);
    for (quint32 v : t.values(t.after.Page(t.step.other)))
        EXPECT_GT(v, up);
}

void SplitDownHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    // These splits are made on the way down, before anything is placed, so the page is just full:
    // with t = 2 it holds 3 keys, one goes up and each half keeps 1.
    EXPECT_EQ(t.values(t.before.Page(t.step.page)).size(), 2 * t.n() - 1) << "full: 2t-1";
    EXPECT_GT(t.before.LevelOf(t.step.page), 0) << "a child";
    ExpectSplitAround(t, t.key(0));
}

void RootSplitDownHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    EXPECT_EQ(t.values(t.before.Page(t.step.page)).size(), 2 * t.n() - 1) << "full: 2t-1";
    EXPECT_EQ(t.before.LevelOf(t.step.page), 0) << "the root";
    // The parent was not in the tree before the step: it is the root that this split creates.
    EXPECT_LT(t.before.LevelOf(t.step.parent), 0) << "a new root";
    ExpectSplitAround(t, t.key(0));
}

void CopyUpHolds(const Told& t) {
    const quint32 up = t.number(1);
    EXPECT_EQ(up, t.key(0));
    const std::vector<quint32> right = t.values(t.after.Page(t.step.other));
    // Guards front() below.
    ASSERT_FALSE(right.empty());
    EXPECT_EQ(right.front(), up) << "the first key of the new right leaf";
    EXPECT_TRUE(t.holds(t.after.Page(t.step.parent), up)) << "a copy in the parent";
    // Strict on the left only, since the right leaf starts with the very key that was copied up.
    for (quint32 v : t.values(t.after.Page(t.step.page)))
        EXPECT_LT(v, up);
    EXPECT_EQ(t.after.LevelOf(t.step.page), t.after.Depth() - 1) << "a leaf";
}

// The step changes no keys: it only announces that the child, step.page, is too small to go down
// into. The borrow or merge after it does the work, and TopUpMergeHolds looks back to this step to
// find the child.
void TopUpHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.n() - 1);
    // With t = 2 the caption has to say "1 key", with greater t "keys".
    EXPECT_EQ(t.word(2) == "key", t.n() - 1 == 1);
    EXPECT_EQ(t.values(t.before.Page(t.step.page)).size(), t.n() - 1) << "t-1 keys";
    EXPECT_EQ(t.placeUnder(t.before, t.step.parent, t.step.page).first, int(t.step.pos));
}

// A predecessor or successor: the nearest key of the tree before the operation (a min-degree
// tree takes it out of its leaf before it goes up).
void ExpectNearest(const Told& t, bool above) {
    const quint32 gone = t.number(1);
    const quint32 near = t.number(2);
    EXPECT_EQ(gone, t.key(0));
    EXPECT_EQ(near, t.key(1));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), near));
    EXPECT_FALSE(t.holds(t.after.Page(t.step.page), gone));
    // Uses the tree before the whole operation, where the neighbour is still in its leaf. The tree
    // before this step may have lost it already.
    EXPECT_EQ(near, NearestKey(t, t.film.Before(), gone, above));
}
void SuccessorHolds(const Told& t) {
    ExpectNearest(t, true);
}
void PredecessorHolds(const Told& t) {
    ExpectNearest(t, false);
}

// Key 0 is the key moved over, key 1 the new separator and key 2 the old one. Unlike a borrow
// between other pages, the key goes straight from leaf to leaf and the parent gets only a copy.
void LeafBorrowHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.n());
    EXPECT_LT(t.values(t.before.Page(t.step.page)).size(), t.n()) << "fewer than n";
    EXPECT_GT(t.values(t.before.Page(t.step.other)).size(), t.n()) << "the lender can spare";
    EXPECT_EQ(t.word(2), LenderSide(t) < 0 ? QString("left") : QString("right"));
    EXPECT_EQ(t.number(3), t.key(0));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), t.key(0))) << "moved over";
    EXPECT_FALSE(t.holds(t.after.Page(t.step.other), t.key(0)));
    EXPECT_EQ(t.number(4), t.key(1));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.parent), t.key(1))) << "the new separator";
    EXPECT_EQ(t.number(5), t.key(2));
    // When the old and the new separator have the same value the parent still holds it, so its
    // absence can be asked for only when they differ.
    if (t.key(2) != t.key(1)) {
        EXPECT_FALSE(t.holds(t.after.Page(t.step.parent), t.key(2))) << "the old one gone";
    }
}

void LeafMergeHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    EXPECT_FALSE(t.holds(t.after.Page(t.step.parent), t.key(0)));
    // The merged leaf has to be the keys of the left leaf followed by those of the right, nothing
    // added: the separator was a copy, so it is dropped from the parent and does not come down.
    std::vector<quint32> both = t.values(t.before.Page(t.step.page));
    for (quint32 v : t.values(t.before.Page(t.step.other)))
        both.push_back(v);
    EXPECT_EQ(t.values(t.after.Page(t.step.page)), both);
    EXPECT_LT(t.after.LevelOf(t.step.other), 0) << "the right leaf is gone";
}

// The B+ case of a descent that meets its own key in an internal page. The equal separator is at
// pos - 1, so the child taken is the one right of it, where the leaves hold the key itself.
void EqualVisitHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.key(0));
    EXPECT_EQ(t.number(2), t.key(1));
    EXPECT_EQ(t.number(1), t.number(2)) << "equal to the separator";
    const std::vector<quint32> keys = t.values(t.after.Page(t.step.page));
    ASSERT_GE(t.step.pos, 1u);
    EXPECT_EQ(keys.at(t.step.pos - 1), t.number(2)) << "right of it";
    EXPECT_EQ(t.has(3), t.step.keys[2] >= 0);
    if (t.has(3)) {
        EXPECT_EQ(t.number(3), t.key(2));
    }
    ExpectChildWords(t, t.word(4), keys);
}

// The part common to both min-degree removals. The words are passed in because the two captions
// number their groups differently.
void ExpectRemoved(const Told& t, quint32 key, quint32 kept, const QString& keysWord) {
    const FilmPage* page = t.after.Page(t.step.page);
    EXPECT_EQ(key, t.key(0));
    EXPECT_EQ(t.after.LevelOf(t.step.page), t.after.Depth() - 1) << "a leaf";
    EXPECT_EQ(t.values(page).size(), kept);
    EXPECT_EQ(keysWord == "key", kept == 1);
    EXPECT_FALSE(t.holds(page, key));
}

void DegreeRemoveHolds(const Told& t) {
    ExpectRemoved(t, t.number(1), t.number(2), t.word(3));
    // Here the key taken out is the one the operation was asked to extract. In the other removal
    // it is a neighbour that moves up in its place.
    EXPECT_EQ(t.number(1), t.value(t.film.sought()));
}

// The key goes up next: the step after names it as the predecessor or successor.
void DegreeRemoveToReplaceHolds(const Told& t) {
    ExpectRemoved(t, t.number(1), t.number(3), t.word(4));
    EXPECT_EQ(t.number(2), t.value(t.film.sought()));
    // A removal of this kind cannot be the last step, and the assertion guards the access to the
    // next one.
    ASSERT_LT(std::size_t(t.index) + 1, t.film.Steps().size());
    const FilmStep& next = t.film.Steps()[std::size_t(t.index) + 1];
    EXPECT_TRUE(next.kind == stepReplace || next.kind == stepSuccessor);
    EXPECT_EQ(t.value(next.keys[1]), t.number(1));
}

void TopUpBorrowHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.n() - 1);
    EXPECT_EQ(t.values(t.before.Page(t.step.page)).size(), t.n() - 1) << "t-1 keys";
    // The minimum here is t-1 keys, so t are enough to spare one, while the classic form needs
    // more than n.
    EXPECT_GE(t.values(t.before.Page(t.step.other)).size(), t.n()) << "the lender can spare";
    EXPECT_EQ(t.word(3), LenderSide(t) < 0 ? QString("left") : QString("right"));
    EXPECT_EQ(t.number(4), t.key(0));
    EXPECT_EQ(t.number(5), t.key(1));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.parent), t.key(0)));
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), t.key(1)));
}

// Both pages held t-1 keys, and the separator came down between them.
void ExpectMergeOfMinimalPages(const Told& t, quint32 separator) {
    // With t-1 keys in each page and the separator between them, the merged page has 2t-1 keys,
    // just full: for t = 2 that is 1 + 1 + 1 = 3.
    EXPECT_EQ(separator, t.key(0));
    EXPECT_EQ(t.values(t.before.Page(t.step.page)).size(), t.n() - 1);
    EXPECT_EQ(t.values(t.before.Page(t.step.other)).size(), t.n() - 1);
    EXPECT_TRUE(t.holds(t.after.Page(t.step.page), separator)) << "came down";
    EXPECT_FALSE(t.holds(t.after.Page(t.step.parent), separator));
}

void TopUpMergeHolds(const Told& t) {
    EXPECT_EQ(t.number(1), t.n() - 1);
    ExpectMergeOfMinimalPages(t, t.number(4));
    // The child is the page of the top-up before: its siblings in the tree before.
    const auto topUp =
        std::find_if(std::make_reverse_iterator(t.film.Steps().begin() + t.index),
                     t.film.Steps().rend(), [](const FilmStep& s) { return s.kind == stepTopUp; });
    ASSERT_NE(topUp, t.film.Steps().rend());
    const auto [at, children] = t.placeUnder(t.before, t.step.parent, topUp->page);
    ASSERT_GE(at, 0);
    // Counted as in MergeHolds: "neither sibling" needs two of them, "its only sibling" needs one.
    const int siblings = (at > 0 ? 1 : 0) + (at + 1 < children ? 1 : 0);
    EXPECT_EQ(siblings, t.word(3).startsWith("neither") ? 2 : 1);
}

void AroundKeyMergeHolds(const Told& t) {
    // The separator that comes down is the key being extracted, which sits in the parent of both
    // pages.
    EXPECT_EQ(t.number(1), t.value(t.film.sought()));
    EXPECT_EQ(t.number(2), t.n() - 1);
    ExpectMergeOfMinimalPages(t, t.number(1));
}

// One row per shape of caption: its kind, its words with what they claim captured, and the
// check of those claims; `op` limits a row to one operation's captions.
struct Claim {
    // The name is also the key under which matches are counted, so two rows with one name would
    // hide that one of them is never used.
    const char* name;
    int kind;
    // Anchored at both ends, so a caption with one word more or less does not match. The check
    // reads its groups by number: a capturing group added in the middle shifts those after it.
    const char* pattern;
    void (*holds)(const Told&);
    int op = -1;        // a TreeOp, -1 any
    int otherKind = -1; // a second kind the row reads, -1 none
    int form = -1;      // a FormZALT, -1 any

    // Lets one row serve both directions of a borrow, whose captions differ only in the side they
    // name.
    bool Reads(int k) const { return k == kind || k == otherKind; }
};

// The first row that matches is used, and several rows share a kind and are told apart by their
// words alone. In the insertion borrow, \1 requires the side named at the start to be named again
// at the end.
const Claim kClaims[] = {
    {"finger miss", stepFinger,
     "^Try the finger first \\(the finger key is (\\d+)(, and the finger page (holds [^,]+)(?:, "
     "the "
     "finger looking only at the keys after (\\d+))?)?\\): (\\d+) is not there, so start at the "
     "root$",
     FingerMissHolds},
    {"finger hit", stepFinger,
     "^Try the finger first: (\\d+) is there, no descent from the root is needed$", FingerHitHolds},
    {"visit", stepVisit,
     "^(\\d+) is (?:greater than (\\d+)(?: and less than (\\d+))?|less than (\\d+))(, and this "
     "page "
     "is a leaf: there is nowhere further down|: go down to (.+))$",
     VisitHolds},
    {"found", stepFound, "^(\\d+) is key (\\d+) of this (root|leaf|page): found$", FoundHolds},
    {"missing", stepMissing, "^(\\d+) is not in the tree$", MissingHolds},
    {"missing, empty tree", stepMissing, "^The tree is empty: (\\d+) is not in it$",
     EmptyMissingHolds},
    {"place, new root", stepPlace, "^Place (\\d+) in a new page, the root$", NewRootPlaceHolds},
    {"place", stepPlace, "^Place (\\d+) in the leaf, as key (\\d+) of (\\d+)$", PlaceHolds},
    {"remove", stepRemove,
     "^Take (\\d+) out of the leaf, which keeps (\\d+) (keys?)(: fewer than n = (\\d+))?$",
     RemoveHolds},
    {"overflow", stepOverflow,
     "^The (root|leaf|page) holds 2n\\+1 = (\\d+) keys, one more than a page may hold$",
     OverflowHolds},
    {"split", stepSplit,
     "^Split the (root|leaf|page): (\\d+) moves up (into a new root|to the parent); the keys above "
     "it form a new page$",
     SplitHolds},
    {"borrow on insertion", stepBorrowLeft,
     "^The (right|left) sibling has room: (\\d+) moves up to the parent and (\\d+) comes down into "
     "the \\1 sibling, so no page splits$",
     InsertBorrowHolds, int(TreeOp::insert), stepBorrowRight},
    {"borrow on extraction", stepBorrowLeft,
     "^The page holds fewer than n = (\\d+) keys and its (left|right) sibling can spare one: "
     "(\\d+) "
     "moves up to the parent and (\\d+) comes down into the page$",
     ExtractBorrowHolds, int(TreeOp::extract), stepBorrowRight},
    {"merge", stepMerge,
     "^(Neither sibling can spare a key|Its only sibling cannot spare a key): merge the page with "
     "its sibling, (\\d+) coming down from the parent between them$",
     MergeHolds},
    {"replace", stepReplace,
     "^(\\d+) is in an internal page: its predecessor (\\d+), the greatest key of the subtree left "
     "of it, takes its place and leaves its leaf$",
     ReplaceHolds},
    {"root-grow, first level", stepRootGrow, "^The tree has its first level$", FirstLevelHolds},
    {"root-grow", stepRootGrow, "^The tree grows by one level: it has (\\d+) now$", GrowHolds},
    {"root-shrink, empty", stepRootShrink, "^The root is gone: the tree is empty$", GoneHolds},
    {"root-shrink", stepRootShrink,
     "^The root holds no key: its only child becomes the root; the tree has (\\d+) level(s?) now$",
     ShrinkHolds},
};

// The forms' own captions, read before the rows above: a form's words for a classic kind come
// first.
const Claim kFormClaims[] = {
    {"split-down", stepSplitDown, "^Split the full child before going down: (\\d+) moves up$",
     SplitDownHolds},
    {"split-down, root", stepSplitDown,
     "^Split the full root before going down: (\\d+) moves up into a new root$",
     RootSplitDownHolds},
    {"copy-up", stepCopyUp,
     "^Split the leaf: copy (\\d+), the first key of the new right leaf, up into the parent$",
     CopyUpHolds},
    {"top-up", stepTopUp,
     "^The child to go down to holds t-1 = (\\d+) (keys?), the fewest it may: top it up before "
     "going down$",
     TopUpHolds},
    {"successor", stepSuccessor,
     "^(\\d+) is in an internal page: its successor (\\d+), the least key of the subtree right "
     "of it, takes its place and leaves its leaf$",
     SuccessorHolds},
    {"leaf borrow", stepLeafBorrowLeft,
     "^The leaf holds fewer than n = (\\d+) keys and its (left|right) sibling can spare one: "
     "(\\d+) moves over, and a copy of (\\d+) replaces the separator (\\d+)$",
     LeafBorrowHolds, -1, stepLeafBorrowRight},
    {"leaf merge", stepLeafMerge,
     "^Merge the two leaves into one: the separator (\\d+) between them leaves the parent$",
     LeafMergeHolds},
    {"visit, equal to a separator", stepVisit,
     "^(\\d+) equals the separator (\\d+) \\(equal keys lie right of it\\)(?: and is less "
     "than (\\d+))?: go down to (.+)$",
     EqualVisitHolds, -1, -1, formBPlus},
    {"min-degree remove", stepRemove, "^Take (\\d+) out of the leaf, which keeps (\\d+) (keys?)$",
     DegreeRemoveHolds, -1, -1, formMinDegree},
    {"min-degree remove to replace", stepRemove,
     "^Take (\\d+) out of its leaf, to put it in the place of (\\d+) above; the leaf keeps "
     "(\\d+) (keys?)$",
     DegreeRemoveToReplaceHolds, -1, -1, formMinDegree},
    {"min-degree predecessor", stepReplace,
     "^(\\d+) is in an internal page: its predecessor (\\d+), the greatest key of the subtree "
     "left of it, takes its place and leaves its leaf$",
     PredecessorHolds, -1, -1, formMinDegree},
    {"top-up borrow", stepBorrowLeft,
     "^The child holds t-1 = (\\d+) (keys?) and its (left|right) sibling can spare one: (\\d+) "
     "moves up to the parent and (\\d+) comes down into the child$",
     TopUpBorrowHolds, -1, stepBorrowRight, formMinDegree},
    {"top-up merge", stepMerge,
     "^The child holds t-1 = (\\d+) (keys?) and (neither sibling can spare a key|its only "
     "sibling cannot spare a key): merge it with its sibling, (\\d+) coming down from the "
     "parent between them$",
     TopUpMergeHolds, -1, -1, formMinDegree},
    {"merge around the key", stepMerge,
     "^Both children around (\\d+) hold t-1 = (\\d+) keys?: merge them, \\1 coming down "
     "between them$",
     AroundKeyMergeHolds, -1, -1, formMinDegree},
};

class CaptionClaims : public FilmOfTree {
protected:
    // Checks every caption of `film`, by the forms' rows first when `forms`; counts the rows
    // that read them.
    void Check(const OperationFilm& film, bool forms = false) {
        std::vector<const Claim*> rows;
        // The order matters: the classic "replace" row matches the min-degree predecessor caption
        // too, but it looks for the predecessor in the tree just before the step, where this form
        // has already taken it out of its leaf.
        if (forms)
            for (const Claim& claim : kFormClaims)
                rows.push_back(&claim);
        for (const Claim& claim : kClaims)
            rows.push_back(&claim);
        for (int i = 0; i < int(film.Steps().size()); ++i) {
            const FilmStep& step = film.Steps()[std::size_t(i)];
            const QString caption = playback::Caption(film, i);
            bool read = false;
            for (const Claim* row : rows) {
                const Claim& claim = *row;
                // Leaves out rows meant for another kind, operation or form. A limit of -1 lets
                // everything through.
                if (!claim.Reads(step.kind) || (claim.op >= 0 && claim.op != int(film.op())) ||
                    (claim.form >= 0 && claim.form != film.form()))
                    continue;
                const QRegularExpression pattern(QString::fromLatin1(claim.pattern));
                const QRegularExpressionMatch said = pattern.match(caption);
                // Different words only mean that the next row is tried.
                if (!said.hasMatch()) continue;
                // Adds the caption to the report of any check that fails inside holds.
                SCOPED_TRACE(caption.toStdString());
                claim.holds(Told{film, i, step, film.BeforeStep(i), film.After(i), said});
                ++seen[claim.name];
                read = true;
                // One row checks each caption, so the counts are of captions and not of possible
                // readings.
                break;
            }
            // Catches captions that fit no row. New or changed wording therefore needs a row with
            // a check of its own before this passes.
            EXPECT_TRUE(read) << playback::KindName(step.kind).toStdString() << ": \""
                              << caption.toStdString() << "\" says something no row reads";
        }
    }

    // Adds up over all films of one test. Each test starts with an empty map, since it gets its
    // own fixture object.
    std::map<std::string, int> seen;
};

TEST_F(CaptionClaims, EveryCaptionSaysOnlyWhatItsStepDid) {
    RandomFilms(400, 60, [&](const OperationFilm& film, const CKorvelTree&) { Check(film); });
    // Extracting 5 from a tree that holds nothing else empties it, which gives the caption for a
    // root that is gone, in both stores.
    for (int type : {0, 1}) // a tree's last key goes
        Check(*Film(Tree(2, type, {5}), TreeOp::extract, 5));
    // Guards against a row that passes because no film ever reached it: every shape of caption has
    // to have been read at least once.
    for (const Claim& claim : kClaims)
        EXPECT_GT(seen[claim.name], 0) << "no caption read as " << claim.name;
    // Merges of a page with one sibling and with two happened, and were told apart.
    EXPECT_GT(seen["merge"], 20);
}

// The min-degree and B+ forms' captions, their own kinds' and the classic kinds' in their
// words, checked against the steps of many random operations.
TEST_F(CaptionClaims, EveryCaptionOfTheOtherFormsSaysOnlyWhatItsStepDid) {
    RandomFormFilms(500, 60,
                    [&](const OperationFilm& film, const CKorvelTree&) { Check(film, true); });
    // As above for the rows of the forms. The classic rows are not all asked for, only those
    // listed below.
    for (const Claim& claim : kFormClaims)
        EXPECT_GT(seen[claim.name], 0) << "no caption read as " << claim.name;
    for (const char* classic :
         {"visit", "found", "missing", "place", "overflow", "split", "borrow on extraction",
          "merge", "remove", "root-grow", "root-shrink"})
        EXPECT_GT(seen[classic], 0) << "no caption of the other forms read as " << classic;
}

// The fault cases, one film each: a visit on the way to a predecessor, a merge of a page with
// its only sibling, a finger whose page is not its key's.
TEST_F(CaptionClaims, NameWhatTheStepItselfLooksAt) {
    // 1 to 15 ascending in a pointer tree of order 1: (8) / (4) (12) / (2) (6) ... Extracting 8
    // descends for its predecessor 7 through (4) and (6).
    std::vector<quint32> keys;
    // With order 1 a page splits at 3 keys, so ascending insertion builds the narrow, deep tree
    // that this case needs.
    for (quint32 v = 1; v <= 15; ++v)
        keys.push_back(v);
    CKorvelTree& tree = Tree(1, 1, keys);
    // Makes sure the tree has the expected shape, with 8 alone in the root, before anything is
    // concluded from its captions.
    ASSERT_EQ(TreePages(tree).value(0), QList<QList<quint32>>({{8}}));
    const std::unique_ptr<OperationFilm> film = Film(tree, TreeOp::extract, 8);
    QStringList captions;
    for (int i = 0; i < int(film->Steps().size()); ++i)
        captions << playback::Caption(*film, i);
    // At the page (6) the descent is after 7, not 8: the caption has to compare 7 with 6, and with
    // one key on the page pos 1 is the rightmost child.
    EXPECT_TRUE(captions.contains("7 is greater than 6: go down to the rightmost child"))
        << captions.join('\n').toStdString();
    Check(*film);

    // (2) / (1) (3): extracting 3 merges the last child into its only sibling.
    CKorvelTree& small = Tree(1, 0, {1, 2, 3});
    const std::unique_ptr<OperationFilm> merge = Film(small, TreeOp::extract, 3);
    // Steps count from 0, so this is the fourth caption of the film.
    EXPECT_EQ(playback::Caption(*merge, 3), "Its only sibling cannot spare a key: merge the page "
                                            "with its sibling, 2 coming down from the parent "
                                            "between them");

    // 1 to 5 in a pointer tree of order 2: the finger key is 5, its page the first one made,
    // which kept 1 and 2 when it split.
    CKorvelTree& five = Tree(2, 1, {1, 2, 3, 4, 5});
    const std::unique_ptr<OperationFilm> search = Film(five, TreeOp::search, 4);
    EXPECT_EQ(playback::Caption(*search, 0),
              "Try the finger first (the finger key is 5, and the finger page holds 1 and 2): 4 is "
              "not there, so start at the root");
}

} // namespace
