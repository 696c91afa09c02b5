// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/pseudocode.h"

#include "nodes/nod.h"
#include "playback/operation_film.h"
#include "playback/step_text.h"

#include <algorithm>

namespace playback {

namespace {

// Holds the pseudocode listings as lines of text paired with the step kinds they cover, and finds
// the line a film's step belongs to. Each listing is a function-local static, built on the first
// call and handed out by reference. Pseudocode picks one by form, operation and store;
// PseudocodeText translates its lines, and PseudocodeLine searches the same listing, so its index
// fits the translated list too. Two lines may cover one kind when one of them is tied to a
// situation, which Holds checks against the film; Find tries such lines first.
const std::vector<CodeLine>& SearchCode() {
    static const std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "search(key):"), {}},
        {QT_TRANSLATE_NOOP("playback", "  if the tree is empty: missing"),
         {{stepMissing, When::emptyTree}}},
        {QT_TRANSLATE_NOOP("playback", "  if the finger holds key: found"),
         {{stepFinger}, {stepFound, When::fingerHit}}},
        {QT_TRANSLATE_NOOP("playback", "  page := root"), {}},
        {QT_TRANSLATE_NOOP("playback", "  loop:"), {}},
        {QT_TRANSLATE_NOOP("playback", "    if key is in page: found"), {{stepFound}}},
        {QT_TRANSLATE_NOOP("playback", "    if page is a leaf: missing"), {{stepMissing}}},
        {QT_TRANSLATE_NOOP("playback", "    page := the child where key falls"), {{stepVisit}}},
    };
    return lines;
}

// The line of an insertion into an empty tree, in every form.
CodeLine EmptyTreeInsertLine(const char* text = QT_TRANSLATE_NOOP(
                                 "playback", "  if the tree is empty: a new root holds key")) {
    // All three covers are tied to the empty tree because the same kinds have other lines in a
    // tree with pages: a missing step belongs to the descent, a place step to the leaf, and a
    // root-grow step to the split of the root.
    return {text,
            {{stepMissing, When::emptyTree},
             {stepPlace, When::emptyTree},
             {stepRootGrow, When::emptyTree}}};
}

// The lines before and after the repair of an overflow are the same in both stores.
std::vector<CodeLine> InsertCode(std::vector<CodeLine> repair) {
    std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "insert(key):"), {}},
        EmptyTreeInsertLine(),
        {QT_TRANSLATE_NOOP("playback", "  if the finger holds key: refuse"),
         {{stepFinger}, {stepFound, When::fingerHit}}},
        {QT_TRANSLATE_NOOP("playback", "  descend from the root as search does"),
         {{stepVisit}, {stepMissing}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is found: refuse"), {{stepFound}}},
        {QT_TRANSLATE_NOOP("playback", "  place key in the leaf"), {{stepPlace}}},
        {QT_TRANSLATE_NOOP("playback", "  while a page holds 2n+1 keys:"), {{stepOverflow}}},
    };
    // The repair goes directly under the "while" line, whose body it is: its texts carry the
    // deeper indent. The root line must follow it, as the root can only have split once the
    // repairs are done.
    lines.insert(lines.end(), repair.begin(), repair.end());
    lines.push_back(
        {QT_TRANSLATE_NOOP("playback", "  if the root split: a new root holds its middle key"),
         {{stepRootGrow}}});
    return lines;
}

// The pointer store always splits.
const std::vector<CodeLine>& PointersInsertCode() {
    static const std::vector<CodeLine> lines = InsertCode(
        {{QT_TRANSLATE_NOOP("playback", "    split it: the middle key moves up"), {{stepSplit}}}});
    return lines;
}

// The cursor store moves a key into a sibling with room first: its overflow repair.
const std::vector<CodeLine>& CursorsInsertCode() {
    static const std::vector<CodeLine> lines = InsertCode({
        {QT_TRANSLATE_NOOP("playback", "    if a sibling has room: move a key through the parent"),
         {{stepBorrowLeft}, {stepBorrowRight}}},
        {QT_TRANSLATE_NOOP("playback", "    else split it: the middle key moves up"),
         {{stepSplit}}},
    });
    return lines;
}

const std::vector<CodeLine>& ExtractCode() {
    static const std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "extract(key):"), {}},
        {QT_TRANSLATE_NOOP("playback", "  descend from the root as search does"),
         {{stepVisit}, {stepFound}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is missing: refuse"), {{stepMissing}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is in an internal page:"), {}},
        {QT_TRANSLATE_NOOP("playback", "    its predecessor from a leaf takes its place"),
         {{stepReplace}, {stepVisit, When::seekingPredecessor}}},
        {QT_TRANSLATE_NOOP("playback", "  take the key out of its leaf"), {{stepRemove}}},
        {QT_TRANSLATE_NOOP("playback", "  while a page holds n-1 keys:"), {}},
        {QT_TRANSLATE_NOOP("playback",
                           "    if a sibling can spare a key: borrow it through the parent"),
         {{stepBorrowLeft}, {stepBorrowRight}}},
        {QT_TRANSLATE_NOOP("playback", "    else merge with a sibling, the separator coming down"),
         {{stepMerge}}},
        {QT_TRANSLATE_NOOP("playback",
                           "  if the root is empty: its child, if any, becomes the root"),
         {{stepRootShrink}}},
    };
    return lines;
}

// --- the minimum-degree form: splits and top-ups on the way down -----------------------------

// The classic search without its finger: the form keeps none.
const std::vector<CodeLine>& DegreeSearchCode() {
    static const std::vector<CodeLine> lines = [] {
        // Works on a copy, since SearchCode returns the shared classic listing. The whole finger
        // line goes, and with it its cover for a found step after a hit, so 7 of the 8 lines stay
        // and a found step can only match the line that looks in the page.
        std::vector<CodeLine> code = SearchCode();
        std::erase_if(code, [](const CodeLine& line) {
            return std::any_of(line.covers.begin(), line.covers.end(),
                               [](const Cover& c) { return c.kind == stepFinger; });
        });
        return code;
    }();
    return lines;
}

const std::vector<CodeLine>& DegreeInsertCode() {
    static const std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "insert(key):"), {}},
        EmptyTreeInsertLine(),
        {QT_TRANSLATE_NOOP("playback", "  look key up from the root"),
         {{stepVisit}, {stepMissing}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is found: refuse"), {{stepFound}}},
        {QT_TRANSLATE_NOOP("playback", "  if the root is full (2t-1 keys):"), {}},
        {QT_TRANSLATE_NOOP("playback", "    split it: its middle key moves up into a new root"),
         {{stepSplitDown, When::atRoot}, {stepRootGrow}}},
        {QT_TRANSLATE_NOOP("playback", "  page := root"), {}},
        {QT_TRANSLATE_NOOP("playback", "  while page is not a leaf:"), {}},
        {QT_TRANSLATE_NOOP("playback", "    child := the child where key falls"), {}},
        {QT_TRANSLATE_NOOP("playback",
                           "    if child is full (2t-1 keys): split it, its middle key moving up"),
         {{stepSplitDown}}},
        {QT_TRANSLATE_NOOP("playback", "    page := the child (or the half) where key falls"), {}},
        {QT_TRANSLATE_NOOP("playback", "  place key in the leaf"), {{stepPlace}}},
    };
    return lines;
}

const std::vector<CodeLine>& DegreeExtractCode() {
    static const std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "extract(key):"), {}},
        {QT_TRANSLATE_NOOP("playback", "  look key up from the root"), {{stepVisit}, {stepFound}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is missing: refuse"), {{stepMissing}}},
        {QT_TRANSLATE_NOOP("playback", "  page := root"), {}},
        {QT_TRANSLATE_NOOP("playback", "  loop:"), {}},
        {QT_TRANSLATE_NOOP("playback",
                           "    if key is in page and page is a leaf: take key out; stop"),
         {{stepRemove}}},
        {QT_TRANSLATE_NOOP("playback", "    if key is in page:"), {}},
        {QT_TRANSLATE_NOOP("playback", "      if the child left of key holds t keys or more:"), {}},
        {QT_TRANSLATE_NOOP("playback",
                           "        its predecessor takes key's place; key := the predecessor"),
         {{stepReplace}}},
        {QT_TRANSLATE_NOOP("playback",
                           "      else if the child right of key holds t keys or more:"),
         {}},
        {QT_TRANSLATE_NOOP("playback",
                           "        its successor takes key's place; key := the successor"),
         {{stepSuccessor}}},
        {QT_TRANSLATE_NOOP("playback",
                           "      else merge the two children, key coming down between them"),
         {{stepMerge, When::aroundKey}}},
        {QT_TRANSLATE_NOOP("playback", "    if the child to go down to holds t-1 keys: top it up"),
         {{stepTopUp}}},
        {QT_TRANSLATE_NOOP(
             "playback",
             "      if a sibling holds t keys or more: borrow a key through the parent"),
         {{stepBorrowLeft}, {stepBorrowRight}}},
        {QT_TRANSLATE_NOOP("playback",
                           "      else merge it with a sibling, the separator coming down"),
         {{stepMerge}}},
        {QT_TRANSLATE_NOOP("playback", "    page := that child"), {}},
        {QT_TRANSLATE_NOOP("playback", "  if the root is empty: its only child becomes the root"),
         {{stepRootShrink}}},
    };
    return lines;
}

// --- the B+ form: every key in a leaf, separators above -------------------------------------

const std::vector<CodeLine>& PlusSearchCode() {
    // Found and missing share the last line, because the answer is known only in the leaf. A
    // missing step in an empty tree is the exception: its own line is tied to that situation and
    // so is preferred.
    static const std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "search(key):"), {}},
        {QT_TRANSLATE_NOOP("playback", "  if the tree is empty: missing"),
         {{stepMissing, When::emptyTree}}},
        {QT_TRANSLATE_NOOP("playback", "  page := root"), {}},
        {QT_TRANSLATE_NOOP("playback", "  while page is not a leaf:"), {}},
        {QT_TRANSLATE_NOOP(
             "playback",
             "    page := the child where key falls (a key equal to a separator: right of it)"),
         {{stepVisit}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is in the leaf: found, else missing"),
         {{stepFound}, {stepMissing}}},
    };
    return lines;
}

const std::vector<CodeLine>& PlusInsertCode() {
    // The split of a leaf and that of a page above are steps of different kinds, copy-up and
    // split, so each has its line without a situation. The text passed for the empty tree is
    // marked for translation here, at the literal; inside EmptyTreeInsertLine it is only a
    // pointer.
    static const std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "insert(key):"), {}},
        EmptyTreeInsertLine(
            QT_TRANSLATE_NOOP("playback", "  if the tree is empty: a new root, a leaf, holds key")),
        {QT_TRANSLATE_NOOP("playback", "  descend from the root to the leaf where key falls"),
         {{stepVisit}, {stepMissing}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is in the leaf: refuse"), {{stepFound}}},
        {QT_TRANSLATE_NOOP("playback", "  place key in the leaf"), {{stepPlace}}},
        {QT_TRANSLATE_NOOP("playback", "  while a page holds 2n+1 keys:"), {{stepOverflow}}},
        {QT_TRANSLATE_NOOP("playback",
                           "    a leaf splits: a copy of its new right leaf's first key goes up"),
         {{stepCopyUp}}},
        {QT_TRANSLATE_NOOP("playback", "    a page above splits: its middle separator moves up"),
         {{stepSplit}}},
        {QT_TRANSLATE_NOOP("playback",
                           "  if the root split: a new root holds the key that went up"),
         {{stepRootGrow}}},
    };
    return lines;
}

const std::vector<CodeLine>& PlusExtractCode() {
    // Leaves and the pages above them have borrow and merge kinds of their own, so the repair
    // lines need no situations to tell them apart. The sentence on borrowing between leaves runs
    // over two lines; the covers sit on the first, so that is the line a leaf borrow is given.
    static const std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("playback", "extract(key):"), {}},
        {QT_TRANSLATE_NOOP("playback", "  descend from the root to the leaf where key falls"),
         {{stepVisit}, {stepFound}}},
        {QT_TRANSLATE_NOOP("playback", "  if key is not in the leaf: refuse"), {{stepMissing}}},
        {QT_TRANSLATE_NOOP("playback",
                           "  take key out of the leaf (a separator may keep a copy of it)"),
         {{stepRemove}}},
        {QT_TRANSLATE_NOOP("playback", "  while a page holds n-1 keys:"), {}},
        {QT_TRANSLATE_NOOP(
             "playback",
             "    a leaf: if a sibling can spare a key, take it over; its new boundary's copy"),
         {{stepLeafBorrowLeft}, {stepLeafBorrowRight}}},
        {QT_TRANSLATE_NOOP("playback", "            replaces the separator between them"), {}},
        {QT_TRANSLATE_NOOP(
             "playback",
             "      else merge with a sibling, the separator between them leaving the parent"),
         {{stepLeafMerge}}},
        {QT_TRANSLATE_NOOP(
             "playback",
             "    a page above: if a sibling can spare a key, borrow it through the parent"),
         {{stepBorrowLeft}, {stepBorrowRight}}},
        {QT_TRANSLATE_NOOP("playback",
                           "      else merge with a sibling, the separator coming down"),
         {{stepMerge}}},
        {QT_TRANSLATE_NOOP("playback", "  if the root is empty: its only child becomes the root"),
         {{stepRootShrink}}},
    };
    return lines;
}

// One row per form, operation and store; `type` -1 for either store.
struct ListingRow {
    int form; // FormZALT
    TreeOp op;
    int type; // 0 cursors, 1 pointers, -1 either
    // A function rather than the listing itself, so that the table can be set up without building
    // any listing; each is built when it is first asked for.
    const std::vector<CodeLine>& (*listing)();
};

// No two rows answer the same request, so their order does not matter. Only the classic insertion
// is split by store, and it needs both its rows: without one, that store's insertion would fall
// through to the search listing.
const ListingRow kListings[] = {
    {formClassic, TreeOp::search, -1, SearchCode},
    {formClassic, TreeOp::insert, 0, CursorsInsertCode},
    {formClassic, TreeOp::insert, 1, PointersInsertCode},
    {formClassic, TreeOp::extract, -1, ExtractCode},
    {formMinDegree, TreeOp::search, -1, DegreeSearchCode},
    {formMinDegree, TreeOp::insert, -1, DegreeInsertCode},
    {formMinDegree, TreeOp::extract, -1, DegreeExtractCode},
    {formBPlus, TreeOp::search, -1, PlusSearchCode},
    {formBPlus, TreeOp::insert, -1, PlusInsertCode},
    {formBPlus, TreeOp::extract, -1, PlusExtractCode},
};

// Tells whether the situation `when` is that of step `index`, which must be a valid index into the
// film's steps. Some situations look at the whole operation, some at the steps before this one,
// and some at the step's own page or key.
bool Holds(When when, const OperationFilm& film, int index) {
    const std::vector<FilmStep>& steps = film.Steps();
    switch (when) {
    case When::always:
        return true;
    case When::emptyTree:
        // Looks at the tree before the first step, not before this one: by the time the root-grow
        // step of a first insertion comes, the tree may already have its page, and the step must
        // still match.
        return film.FrameBefore(0).Depth() == 0;
    case When::fingerHit:
        // The check on index comes first, as step 0 has no step before it. Only the step directly
        // before counts, and it must be a finger that hit.
        return index > 0 && steps[std::size_t(index) - 1].kind == stepFinger &&
               steps[std::size_t(index) - 1].hit != 0;
    case When::seekingPredecessor:
        // The range ends before `index`, so a replace step does not count itself, while every step
        // after it does.
        return std::any_of(steps.begin(), steps.begin() + index,
                           [](const FilmStep& s) { return s.kind == stepReplace; });
    case When::atRoot:
        // The level is read before the step because a split of the root puts a new root above the
        // page, which is then no longer at level 0.
        return film.BeforeStep(index).LevelOf(steps[std::size_t(index)].page) == 0;
    case When::aroundKey: {
        // Compares the keys by value, not by number, since a film can hold copies of one key under
        // different numbers. If either key cannot be had, the situation does not hold.
        const CNod* key = film.Key(steps[std::size_t(index)].keys[0]);
        const CNod* sought = film.Key(film.sought());
        return key && sought && *key == *sought;
    }
    }
    // Every enumerator returns from the switch, so this is reached only by a value outside the
    // enumeration.
    return false;
}

// The first line covering `kind` in a situation that holds, looking at the situations of
// `special` lines or at the lines that always cover it.
int Find(const std::vector<CodeLine>& lines, const OperationFilm& film, int index, bool special) {
    const int kind = film.Steps()[std::size_t(index)].kind;
    // Each pass sees one sort of cover: with `special` set only those tied to a situation,
    // otherwise only the unconditional ones. The kind is compared before Holds is called, so the
    // film is examined only for covers that could match. Within a pass the topmost line wins.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const Cover& cover : lines[i].covers)
            if (cover.kind == kind && (cover.when != When::always) == special &&
                Holds(cover.when, film, index))
                return int(i);
    return -1;
}

} // namespace

const std::vector<CodeLine>& Pseudocode(TreeOp op, int type, int form) {
    // Any type other than 0 counts as the pointer store, so a type of 2 still finds the rows
    // marked 1.
    const int store = type == 0 ? 0 : 1;
    for (const ListingRow& row : kListings)
        if (row.form == form && row.op == op && (row.type < 0 || row.type == store))
            return row.listing();
    // A form or operation without a row gets the classic search listing, so callers always have a
    // listing to refer to.
    return SearchCode();
}

// Gives one string per line, in the listing's order and with no line left out, which keeps the
// indices of PseudocodeLine usable on the result.
QStringList PseudocodeText(TreeOp op, int type, int form) {
    QStringList text;
    for (const CodeLine& line : Pseudocode(op, type, form))
        text.append(tr(line.text)); // the listing in the user's language
    return text;
}

QStringList PseudocodeText(const OperationFilm& film) {
    return PseudocodeText(film.op(), film.type(), film.form());
}

// A situation names the line more precisely than the kind alone does.
int PseudocodeLine(const OperationFilm& film, int index) {
    // Find and Holds index the steps without a check of their own, so a bad index has to stop
    // here.
    if (index < 0 || index >= int(film.Steps().size())) return -1;
    const std::vector<CodeLine>& lines = Pseudocode(film.op(), film.type(), film.form());
    const int special = Find(lines, film, index, true);
    return special >= 0 ? special : Find(lines, film, index, false);
}

} // namespace playback
