/*
 * Puts recorded steps into words. Caption() picks a sentence by step kind, comparing the tree
 * after the step with the tree before it where the wording depends on what changed.
 * PseudocodeLine() maps the same kinds to indexes into the list that Pseudocode() returns, so
 * those two must be edited together. Nothing here keeps state: the text depends only on the film
 * and step passed in.
 */
#include "playback/step_text.h"

namespace playback {

namespace {

// Where page `id` lies in `levels`: its level from 0 at the root, -1 when it is not there.
int LevelOf(const FilmLevels& levels, quintptr id) {
    // Compares page identities, not keys, so a page is found even after its keys have changed.
    for (int l = 0; l < levels.size(); ++l)
        for (const FilmPage& page : levels[l])
            if (page.id == id) return l;
    return -1;
}

// "leaf", "root" or "page", for page `id` of the tree after the step.
QString PageWord(const FilmLevels& levels, quintptr id) {
    // The root test comes first, so the only page of a one-level tree is called "root", although
    // it is a leaf as well. A page that is no longer in the tree falls through to "page".
    const int level = LevelOf(levels, id);
    if (level == 0) return QStringLiteral("root");
    if (level >= 0 && level == levels.size() - 1) return QStringLiteral("leaf");
    return QStringLiteral("page");
}

// Names the child at zero-based index pos of a page with the given number of keys. A page with k
// keys has k + 1 children, so pos runs from 0 to k.
QString ChildWord(unsigned pos, unsigned keys) {
    const unsigned children = keys + 1;
    if (pos == 0) return QStringLiteral("the leftmost child");
    if (pos == keys) return QStringLiteral("the rightmost child");
    // Only an odd number of children has a middle one. With 4 keys there are 5 children and pos 2
    // is the middle; with 3 keys there are 4, and pos 1 reads "child 2 of 4".
    if (children % 2 == 1 && pos == keys / 2) return QStringLiteral("the middle child");
    return QStringLiteral("child %1 of %2").arg(pos + 1).arg(children);
}

QString visitCaption(const COperationFilm& film, const FilmStep& s) {
    const QString key = film.KeyText(film.sought());
    QString where;
    // The neighbours are -1 when absent: a key below all keys of the page has no lower one, a key
    // above them all has no higher one, and with neither the page has nothing to compare with.
    if (s.lower >= 0 && s.higher >= 0)
        where = QStringLiteral("%1 is greater than %2 and less than %3")
                    .arg(key, film.KeyText(s.lower), film.KeyText(s.higher));
    else if (s.lower >= 0)
        where = QStringLiteral("%1 is greater than %2").arg(key, film.KeyText(s.lower));
    else if (s.higher >= 0)
        where = QStringLiteral("%1 is less than %2").arg(key, film.KeyText(s.higher));
    else
        where = QStringLiteral("The page is empty");
    // Leaves all lie on the last level, so being there is enough to know that the descent ends. In
    // a one-level tree this holds for the root too.
    if (LevelOf(s.levels, s.page) == s.levels.size() - 1)
        return where + QStringLiteral(", and this page is a leaf: there is nowhere further down");
    return where + QStringLiteral(": go down to ") + ChildWord(s.pos, s.size);
}

QString fingerCaption(const COperationFilm& film, const FilmStep& s) {
    const QString key = film.KeyText(film.sought());
    // The step's second key is the last one inserted; it is named only when the finger misses.
    const QString last = s.keys.size() > 1 ? film.KeyText(s.keys[1]) : QString();
    if (!s.hit)
        return QStringLiteral("Try the finger first (the last key inserted is %1, and its page): "
                              "%2 is not there, so start at the root")
            .arg(last, key);
    return QStringLiteral("Try the finger first: %1 is there, no descent from the root is needed")
        .arg(key);
}

QString borrowCaption(const COperationFilm& film, const FilmStep& s) {
    const QString up = s.keys.value(0) >= 0 ? film.KeyText(s.keys.value(0)) : QString();
    const QString down = s.keys.size() > 1 ? film.KeyText(s.keys[1]) : QString();
    // The kind tells which side the key comes from, seen from the page that receives it. On
    // extract the short page receives, so stepBorrowLeft names the left sibling. On insert the
    // overfull page gives, so the same kind means that its right sibling receives, and the words
    // are swapped.
    const bool fromLeft = s.kind == stepBorrowLeft;
    if (film.op() == Operation::insert)
        return QStringLiteral("The %1 sibling has room: %2 moves up to the parent and %3 comes "
                              "down into the %1 sibling, so no page splits")
            .arg(fromLeft ? QStringLiteral("right") : QStringLiteral("left"), up, down);
    // The first two arg() calls fill %1 and %2, and the last one fills %3 and %4 together, so the
    // order of the calls must follow the numbering in the text.
    return QStringLiteral("The page holds fewer than n = %1 keys and its %2 sibling can spare one: "
                          "%3 moves up to the parent and %4 comes down into the page")
        .arg(film.order())
        .arg(fromLeft ? QStringLiteral("left") : QStringLiteral("right"), up, down);
}

} // namespace

QString KindName(int kind) {
    // Indexed by the step kind, so the names must stay in the order of the kind values, with
    // stepRootShrink last. A kind outside that range gives an empty string.
    static const char* const names[] = {
        "finger", "visit",       "found",        "missing", "place",   "remove",    "overflow",
        "split",  "borrow-left", "borrow-right", "merge",   "replace", "root-grow", "root-shrink"};
    return kind >= 0 && kind <= stepRootShrink ? QString::fromLatin1(names[kind]) : QString();
}

QString OperationName(Operation op, bool capitalised) {
    const char* name = op == Operation::search   ? "search"
                       : op == Operation::insert ? "insert"
                                                 : "extract";
    QString text = QString::fromLatin1(name);
    if (capitalised) text[0] = text[0].toUpper();
    return text;
}

QString Caption(const COperationFilm& film, const FilmStep& s) {
    const unsigned n = film.order();
    const QString key = s.keys.isEmpty() ? QString() : film.KeyText(s.keys[0]);
    const QList<FilmStep>& earlier = film.Steps();
    // The step being captioned is not in the film yet, so the last recorded step holds the tree as
    // it stood just before. For the first step that is the tree the film began with.
    const FilmLevels& before = earlier.isEmpty() ? film.Before() : earlier.back().levels;
    switch (s.kind) {
    case stepFinger:
        return fingerCaption(film, s);
    case stepVisit:
        return visitCaption(film, s);
    case stepFound:
        // Here pos is printed as it comes, counting keys from 1, unlike the child index of a
        // visit, which ChildWord() raises by one.
        return QStringLiteral("%1 is key %2 of this %3: found")
            .arg(key)
            .arg(s.pos)
            .arg(PageWord(s.levels, s.page));
    case stepMissing:
        // Page 0 means that the search had no page to end in.
        if (s.page == 0) return QStringLiteral("The tree is empty: %1 is not in it").arg(key);
        return QStringLiteral("%1 is not in the tree").arg(key);
    case stepPlace:
        // With no levels before the step there was no leaf to receive the key, so the page is new
        // and is the root.
        if (before.isEmpty()) return QStringLiteral("Place %1 in a new page, the root").arg(key);
        return QStringLiteral("Place %1 in the leaf, as key %2 of %3")
            .arg(key)
            .arg(s.pos)
            .arg(s.size);
    case stepRemove:
        // The minimum of n keys does not bind the root. With n = 2, a leaf left with 1 key is
        // reported as "fewer than n = 2", but a root left with 1 key is not.
        return QStringLiteral("Take %1 out of the leaf, which keeps %2 key%3%4")
            .arg(key)
            .arg(s.size)
            .arg(s.size == 1 ? QString() : QStringLiteral("s"))
            .arg(s.size < n && LevelOf(s.levels, s.page) != 0
                     ? QStringLiteral(": fewer than n = %1").arg(n)
                     : QString());
    case stepOverflow:
        // With n = 2 a page may hold 4 keys, so the overflow is reported at 5.
        return QStringLiteral("The %1 holds 2n+1 = %2 keys, one more than a page may hold")
            .arg(PageWord(s.levels, s.page))
            .arg(2 * n + 1);
    case stepSplit: {
        // The root was split if the parent is the root now but was in no level before. PageWord()
        // cannot tell this, because it looks at the tree after the step, where the old root
        // already lies one level down.
        const bool rootSplit = LevelOf(s.levels, s.parent) == 0 && LevelOf(before, s.parent) < 0;
        return QStringLiteral("Split the %1: %2 moves up %3; the keys above it form a new page")
            .arg(rootSplit ? QStringLiteral("root") : PageWord(s.levels, s.page), key,
                 rootSplit ? QStringLiteral("into a new root") : QStringLiteral("to the parent"));
    }
    case stepBorrowLeft:
    case stepBorrowRight:
        return borrowCaption(film, s);
    case stepMerge:
        return QStringLiteral("Neither sibling can spare a key: merge the page with its sibling, "
                              "%1 coming down from the parent between them")
            .arg(key);
    case stepReplace:
        // The first key is the one being replaced, the second its predecessor, which moves up from
        // the leaf.
        return QStringLiteral("%1 is in an internal page: its predecessor %2, the greatest key "
                              "of the subtree left of it, takes its place and leaves its leaf")
            .arg(key, s.keys.size() > 1 ? film.KeyText(s.keys[1]) : QString());
    case stepRootGrow:
        // No other page means there was no old root beneath the new one: this is the first level,
        // not a growth in height.
        if (s.other == 0) return QStringLiteral("The tree has its first level");
        return QStringLiteral("The tree grows by one level: it has %1 now").arg(s.levels.size());
    case stepRootShrink:
        // Without any level left, the last key has gone, and there is no child to take the root's
        // place.
        if (s.levels.isEmpty()) return QStringLiteral("The root is gone: the tree is empty");
        return QStringLiteral("The root holds no key: its only child becomes the root; the tree "
                              "has %1 level%2 now")
            .arg(s.levels.size())
            .arg(s.levels.size() == 1 ? QString() : QStringLiteral("s"));
    default:
        return QString();
    }
}

QStringList Pseudocode(Operation op) {
    switch (op) {
    case Operation::search:
        return {QStringLiteral("search(key):"),
                QStringLiteral("  if the finger holds key: found"),
                QStringLiteral("  page := root"),
                QStringLiteral("  loop:"),
                QStringLiteral("    if key is in page: found"),
                QStringLiteral("    if page is a leaf: missing"),
                QStringLiteral("    page := the child where key falls")};
    case Operation::insert:
        return {QStringLiteral("insert(key):"),
                QStringLiteral("  if the finger holds key: refuse"),
                QStringLiteral("  descend from the root as search does"),
                QStringLiteral("  if key is found: refuse"),
                QStringLiteral("  place key in the leaf"),
                QStringLiteral("  while a page holds 2n+1 keys:"),
                QStringLiteral("    if a sibling has room: move a key through the parent"),
                QStringLiteral("    else split it: the middle key moves up"),
                QStringLiteral("  if the root split: a new root holds its middle key")};
    case Operation::extract:
        return {QStringLiteral("extract(key):"),
                QStringLiteral("  descend from the root as search does"),
                QStringLiteral("  if key is missing: refuse"),
                QStringLiteral("  if key is in an internal page:"),
                QStringLiteral("    its predecessor from a leaf takes its place"),
                QStringLiteral("  take the key out of its leaf"),
                QStringLiteral("  while a page holds n-1 keys:"),
                QStringLiteral("    if a sibling can spare a key: borrow it through the parent"),
                QStringLiteral("    else merge with a sibling, the separator coming down"),
                QStringLiteral("  if the root is empty: its child becomes the root")};
    }
    return {};
}

// Kinds without a line of their own return 0, the heading. Extract has no line for the finger, for
// example, so stepFinger gives 0 there.
int PseudocodeLine(Operation op, int kind) {
    switch (op) {
    case Operation::search:
        switch (kind) {
        case stepFinger:
            return 1;
        case stepVisit:
            return 6;
        case stepFound:
            return 4;
        case stepMissing:
            return 5;
        default:
            return 0;
        }
    case Operation::insert:
        switch (kind) {
        case stepFinger:
            return 1;
        case stepVisit:
        case stepMissing:
            return 2;
        case stepFound:
            return 3;
        case stepPlace:
            return 4;
        case stepOverflow:
            return 5;
        case stepBorrowLeft:
        case stepBorrowRight:
            return 6;
        case stepSplit:
            return 7;
        case stepRootGrow:
            return 8;
        default:
            return 0;
        }
    case Operation::extract:
        switch (kind) {
        case stepVisit:
        case stepFound:
            return 1;
        case stepMissing:
            return 2;
        case stepReplace:
            return 4;
        case stepRemove:
            return 5;
        case stepBorrowLeft:
        case stepBorrowRight:
            return 7;
        case stepMerge:
            return 8;
        case stepRootShrink:
            return 9;
        default:
            return 0;
        }
    }
    return 0;
}

} // namespace playback
