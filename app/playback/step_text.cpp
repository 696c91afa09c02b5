// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/step_text.h"

#include "nodes/key_text.h"
#include "nodes/nod.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace playback {

namespace {

// What a caption is made from: the step, and the trees before and after it.
struct Told {
    const OperationFilm& film;
    const FilmStep& step;
    const FilmFrame& before;
    const FilmFrame& after;

    QString key(std::size_t k) const { return KeyText(film, step.keys[k]); }
    unsigned n() const { return film.order(); } // a min-degree tree's t
    // Whether the step's key `k` equals the film's key `number` (a copy of the same value).
    bool same(std::size_t k, int number) const {
        const CNod* a = film.Key(step.keys[k]);
        const CNod* b = film.Key(number);
        return a && b && *a == *b;
    }
};

// "1 key", "3 keys".
QString KeysWord(unsigned count) {
    return count == 1 ? tr("%1 key").arg(count) : tr("%1 keys").arg(count);
}

// "leaf", "root" or "page", for page `id` of `tree`.
QString PageWord(const FilmFrame& tree, std::uintptr_t id) {
    const int level = tree.LevelOf(id);
    if (level == 0) return tr("root");
    if (level >= 0 && level == tree.Depth() - 1) return tr("leaf");
    return tr("page");
}

QString ChildWord(unsigned pos, unsigned keys) {
    const unsigned children = keys + 1;
    if (pos == 0) return tr("the leftmost child");
    if (pos == keys) return tr("the rightmost child");
    if (children % 2 == 1 && pos == keys / 2) return tr("the middle child");
    return tr("child %1 of %2").arg(pos + 1).arg(children);
}

// "holds 7", "holds 3 and 5", "holds 4 keys from 3 to 9".
QString HoldsWords(const OperationFilm& film, const FilmPage& page) {
    const PageNumbers<int>& keys = page.keys;
    if (keys.empty()) return tr("holds no key");
    if (keys.size() == 1) return tr("holds %1").arg(KeyText(film, keys[0]));
    if (keys.size() == 2)
        return tr("holds %1 and %2").arg(KeyText(film, keys[0]), KeyText(film, keys[1]));
    return tr("holds %1 keys from %2 to %3")
        .arg(keys.size())
        .arg(KeyText(film, keys.front()), KeyText(film, keys.back()));
}

// The finger as the store keeps it: its key, its page, and where in the page a cursor finger's
// scan begins (after the key of its cell; pos of the page's keys are passed over).
QString FingerWords(const Told& t) {
    QString words = tr("the finger key is %1").arg(t.key(1));
    const FilmPage* page = t.step.page != 0 ? t.before.Page(t.step.page) : nullptr;
    if (!page) return words;
    words += tr(", and the finger page ") + HoldsWords(t.film, *page);
    const std::size_t passed = std::min<std::size_t>(t.step.pos, page->keys.size());
    if (passed > 0)
        words += tr(", the finger looking only at the keys after %1")
                     .arg(KeyText(t.film, page->keys[passed - 1]));
    return words;
}

QString fingerCaption(const Told& t) {
    if (t.step.hit)
        return tr("Try the finger first: %1 is there, no descent from the root is "
                  "needed")
            .arg(t.key(0));
    return tr("Try the finger first (%1): %2 is not there, so start at the root")
        .arg(FingerWords(t), t.key(0));
}

// The visit's own sought key: on the way to a predecessor, the predecessor.
QString visitCaption(const Told& t) {
    const QString key = t.key(0);
    const int lower = t.step.keys[1];
    const int higher = t.step.keys[2];
    QString where;
    if (lower >= 0 && t.same(1, t.step.keys[0])) // only a B+ tree's separators equal the key
        where = tr("%1 equals the separator %2 (equal keys lie right of it)").arg(key, t.key(1)) +
                (higher >= 0 ? tr(" and is less than %1").arg(t.key(2)) : QString());
    else if (lower >= 0 && higher >= 0)
        where = tr("%1 is greater than %2 and less than %3").arg(key, t.key(1), t.key(2));
    else if (lower >= 0)
        where = tr("%1 is greater than %2").arg(key, t.key(1));
    else if (higher >= 0)
        where = tr("%1 is less than %2").arg(key, t.key(2));
    else
        where = tr("The page is empty");
    if (t.after.LevelOf(t.step.page) == t.after.Depth() - 1)
        return where + tr(", and this page is a leaf: there is nowhere further down");
    return where + tr(": go down to ") + ChildWord(t.step.pos, t.step.size);
}

QString foundCaption(const Told& t) {
    return tr("%1 is key %2 of this %3: found")
        .arg(t.key(0))
        .arg(t.step.pos)
        .arg(PageWord(t.after, t.step.page));
}

QString missingCaption(const Told& t) {
    if (t.step.page == 0) return tr("The tree is empty: %1 is not in it").arg(t.key(0));
    return tr("%1 is not in the tree").arg(t.key(0));
}

QString placeCaption(const Told& t) {
    if (t.before.Depth() == 0) return tr("Place %1 in a new page, the root").arg(t.key(0));
    return tr("Place %1 in the leaf, as key %2 of %3")
        .arg(t.key(0))
        .arg(t.step.pos)
        .arg(t.step.size);
}

QString removeCaption(const Told& t) {
    const unsigned size = t.step.size;
    const bool under = size < t.n() && t.after.LevelOf(t.step.page) != 0;
    return tr("Take %1 out of the leaf, which keeps %2").arg(t.key(0), KeysWord(size)) +
           (under ? tr(": fewer than n = %1").arg(t.n()) : QString());
}

QString overflowCaption(const Told& t) {
    return tr("The %1 holds 2n+1 = %2 keys, one more than a page may hold")
        .arg(PageWord(t.after, t.step.page))
        .arg(2 * t.n() + 1);
}

// The root split when the parent is a root the tree did not have before.
QString splitCaption(const Told& t) {
    const bool rootSplit =
        t.after.LevelOf(t.step.parent) == 0 && t.before.LevelOf(t.step.parent) < 0;
    return tr("Split the %1: %2 moves up %3; the keys above it form a new page")
        .arg(rootSplit ? tr("root") : PageWord(t.after, t.step.page), t.key(0),
             rootSplit ? tr("into a new root") : tr("to the parent"));
}

// Borrow-left: the key came from the left page into its right neighbour (the page of the step).
QString borrowCaption(const Told& t) {
    const bool fromLeft = t.step.kind == stepBorrowLeft;
    if (t.film.op() == TreeOp::insert)
        return tr("The %1 sibling has room: %2 moves up to the parent and %3 comes "
                  "down into the %1 sibling, so no page splits")
            .arg(fromLeft ? tr("right") : tr("left"), t.key(0), t.key(1));
    return tr("The page holds fewer than n = %1 keys and its %2 sibling can spare one: "
              "%3 moves up to the parent and %4 comes down into the page")
        .arg(t.n())
        .arg(fromLeft ? tr("left") : tr("right"), t.key(0), t.key(1));
}

// How many siblings the page that fell short had: the one of the pair, in the tree before the
// merge, that held fewer than n keys (the left one when both did, as the store merges then).
int SiblingsOfShortPage(const Told& t) {
    const std::vector<const FilmPage*> children = t.before.ChildrenOf(t.step.parent);
    const FilmPage* left = t.before.Page(t.step.page);
    const FilmPage* right = t.before.Page(t.step.other);
    if (!left || !right) return -1;
    const FilmPage* shortPage = left->keys.size() < t.n() ? left : right;
    const auto at = std::find(children.begin(), children.end(), shortPage);
    if (at == children.end()) return -1;
    const std::size_t i = std::size_t(at - children.begin());
    return (i > 0 ? 1 : 0) + (i + 1 < children.size() ? 1 : 0);
}

QString mergeCaption(const Told& t) {
    const QString merge = tr("merge the page with its sibling, %1 coming down from the "
                             "parent between them")
                              .arg(t.key(0));
    switch (SiblingsOfShortPage(t)) {
    case 2:
        return tr("Neither sibling can spare a key: ") + merge;
    case 1:
        return tr("Its only sibling cannot spare a key: ") + merge;
    default:
        return merge.left(1).toUpper() + merge.mid(1);
    }
}

QString replaceCaption(const Told& t) {
    return tr("%1 is in an internal page: its predecessor %2, the greatest key of the "
              "subtree left of it, takes its place and leaves its leaf")
        .arg(t.key(0), t.key(1));
}

QString rootGrowCaption(const Told& t) {
    if (t.step.other == 0) return tr("The tree has its first level");
    return tr("The tree grows by one level: it has %1 now").arg(t.after.Depth());
}

QString rootShrinkCaption(const Told& t) {
    const int levels = t.after.Depth();
    if (levels == 0) return tr("The root is gone: the tree is empty");
    if (levels == 1)
        return tr("The root holds no key: its only child becomes the root; the tree "
                  "has 1 level now");
    return tr("The root holds no key: its only child becomes the root; the tree has "
              "%1 levels now")
        .arg(levels);
}

// The minimum-degree and B+ forms' own steps. A full root splits before the descent enters
// it: its middle key goes up into a new root.
QString splitDownCaption(const Told& t) {
    if (t.before.LevelOf(t.step.page) == 0)
        return tr("Split the full root before going down: %1 moves up into a new root")
            .arg(t.key(0));
    return tr("Split the full child before going down: %1 moves up").arg(t.key(0));
}

QString copyUpCaption(const Told& t) {
    return tr("Split the leaf: copy %1, the first key of the new right leaf, up into "
              "the parent")
        .arg(t.key(0));
}

QString topUpCaption(const Told& t) {
    return tr("The child to go down to holds t-1 = %1, the fewest it may: top it up "
              "before going down")
        .arg(KeysWord(t.n() - 1));
}

QString successorCaption(const Told& t) {
    return tr("%1 is in an internal page: its successor %2, the least key of the "
              "subtree right of it, takes its place and leaves its leaf")
        .arg(t.key(0), t.key(1));
}

// Leaf borrows: keys are the key moved, the new separator and the old one.
QString leafBorrowCaption(const Told& t) {
    const bool fromLeft = t.step.kind == stepLeafBorrowLeft;
    return tr("The leaf holds fewer than n = %1 keys and its %2 sibling can spare one: "
              "%3 moves over, and a copy of %4 replaces the separator %5")
        .arg(t.n())
        .arg(fromLeft ? tr("left") : tr("right"), t.key(0), t.key(1), t.key(2));
}

QString leafMergeCaption(const Told& t) {
    return tr("Merge the two leaves into one: the separator %1 between them leaves "
              "the parent")
        .arg(t.key(0));
}

// --- the classic kinds in a minimum-degree tree, whose repairs come before the descent ------

// A predecessor or successor leaves its leaf to take the extracted key's place above.
QString degreeRemoveCaption(const Told& t) {
    const QString keeps = KeysWord(t.step.size);
    if (t.same(0, t.film.sought()))
        return tr("Take %1 out of the leaf, which keeps %2").arg(t.key(0), keeps);
    return tr("Take %1 out of its leaf, to put it in the place of %2 above; the leaf "
              "keeps %3")
        .arg(t.key(0), KeyText(t.film, t.film.sought()), keeps);
}

QString topUpBorrowCaption(const Told& t) {
    return tr("The child holds t-1 = %1 and its %2 sibling can spare one: %3 moves "
              "up to the parent and %4 comes down into the child")
        .arg(KeysWord(t.n() - 1), t.step.kind == stepBorrowLeft ? tr("left") : tr("right"),
             t.key(0), t.key(1));
}

// How many siblings the child of the top-up before this step has, in the tree before it.
int SiblingsOfToppedUpChild(const Told& t) {
    const FilmStep* first = t.film.Steps().data();
    const FilmStep* topUp = &t.step;
    while (topUp != first && topUp->kind != stepTopUp)
        --topUp;
    const std::vector<const FilmPage*> children = t.before.ChildrenOf(t.step.parent);
    const auto at = std::find_if(children.begin(), children.end(),
                                 [&](const FilmPage* p) { return p->id == topUp->page; });
    if (at == children.end()) return -1;
    const std::size_t i = std::size_t(at - children.begin());
    return (i > 0 ? 1 : 0) + (i + 1 < children.size() ? 1 : 0);
}

// A top-up's merge, or the merge of the two children around the key being extracted, which
// comes down between them.
QString topUpMergeCaption(const Told& t) {
    if (t.same(0, t.film.sought()))
        return tr("Both children around %1 hold t-1 = %2: merge them, %1 coming down "
                  "between them")
            .arg(t.key(0), KeysWord(t.n() - 1));
    const QString none = SiblingsOfToppedUpChild(t) == 2
                             ? tr("neither sibling can spare a key")
                             : tr("its only sibling cannot spare a key");
    return tr("The child holds t-1 = %1 and %2: merge it with its sibling, %3 "
              "coming down from the parent between them")
        .arg(KeysWord(t.n() - 1), none, t.key(0));
}

// Words a form gives a kind in place of the kind's own: one row per form and kind. A kind
// without a row here keeps its own caption in every form.
struct FormCaptionRow {
    int form; // FormZALT
    int kind;
    QString (*caption)(const Told&);
};

constexpr std::array kFormCaptions{
    FormCaptionRow{formMinDegree, stepRemove, degreeRemoveCaption},
    FormCaptionRow{formMinDegree, stepBorrowLeft, topUpBorrowCaption},
    FormCaptionRow{formMinDegree, stepBorrowRight, topUpBorrowCaption},
    FormCaptionRow{formMinDegree, stepMerge, topUpMergeCaption},
};

// One row per kind, in the engine's order.
struct KindRow {
    int kind;
    const char* name; // as korvel-cli prints it
    bool changesTree; // steps of this kind may change the tree
    QString (*caption)(const Told&);
};

constexpr std::array kKinds{
    KindRow{stepFinger, "finger", false, fingerCaption},
    KindRow{stepVisit, "visit", false, visitCaption},
    KindRow{stepFound, "found", false, foundCaption},
    KindRow{stepMissing, "missing", false, missingCaption},
    KindRow{stepPlace, "place", true, placeCaption},
    KindRow{stepRemove, "remove", true, removeCaption},
    KindRow{stepOverflow, "overflow", false, overflowCaption},
    KindRow{stepSplit, "split", true, splitCaption},
    KindRow{stepBorrowLeft, "borrow-left", true, borrowCaption},
    KindRow{stepBorrowRight, "borrow-right", true, borrowCaption},
    KindRow{stepMerge, "merge", true, mergeCaption},
    KindRow{stepReplace, "replace", true, replaceCaption},
    KindRow{stepRootGrow, "root-grow", true, rootGrowCaption},
    KindRow{stepRootShrink, "root-shrink", true, rootShrinkCaption},
    KindRow{stepSplitDown, "split-down", true, splitDownCaption},
    KindRow{stepCopyUp, "copy-up", true, copyUpCaption},
    KindRow{stepTopUp, "top-up", false, topUpCaption},
    KindRow{stepSuccessor, "successor", true, successorCaption},
    KindRow{stepLeafBorrowLeft, "leaf-borrow-left", true, leafBorrowCaption},
    KindRow{stepLeafBorrowRight, "leaf-borrow-right", true, leafBorrowCaption},
    KindRow{stepLeafMerge, "leaf-merge", true, leafMergeCaption},
};
static_assert(kKinds.size() == StepKindCountZALT, "every step kind of the engine has a row");
static_assert(
    [] {
        for (std::size_t i = 0; i < kKinds.size(); ++i)
            if (kKinds[i].kind != int(i)) return false;
        return true;
    }(),
    "the rows are in the engine's order");

const KindRow* RowOf(int kind) {
    return kind >= 0 && kind < int(kKinds.size()) ? &kKinds[std::size_t(kind)] : nullptr;
}

} // namespace

QString KindName(int kind) {
    const KindRow* row = RowOf(kind);
    return row ? QString::fromLatin1(row->name) : QString();
}

bool ChangesTree(int kind) {
    const KindRow* row = RowOf(kind);
    return !row || row->changesTree;
}

QString OperationName(TreeOp op, bool capitalised) {
    const char* name = op == TreeOp::search   ? "search"
                       : op == TreeOp::insert ? "insert"
                                              : "extract";
    QString text = QString::fromLatin1(name);
    if (capitalised) text[0] = text[0].toUpper();
    return text;
}

QString KeyText(const OperationFilm& film, int number) {
    const CNod* key = film.Key(number);
    return key ? nodes::FormatKey(*key) : QString();
}

QString FilmTitle(const OperationFilm& film) {
    const QString key = KeyText(film, film.sought());
    switch (film.op()) {
    case TreeOp::search:
        return tr("Search %1").arg(key);
    case TreeOp::insert:
        return tr("Insert %1").arg(key);
    default:
        return tr("Extract %1").arg(key);
    }
}

QString tr(const char* source) {
    return QCoreApplication::translate("playback", source);
}

QString Caption(const OperationFilm& film, int index) {
    if (index < 0 || index >= int(film.Steps().size())) return QString();
    const FilmStep& step = film.Steps()[std::size_t(index)];
    const KindRow* row = RowOf(step.kind);
    if (!row) return QString();
    QString (*caption)(const Told&) = row->caption;
    for (const FormCaptionRow& own : kFormCaptions)
        if (own.form == film.form() && own.kind == step.kind) caption = own.caption;
    return caption(Told{film, step, film.FrameBefore(index), film.FrameAfter(index)});
}

} // namespace playback
