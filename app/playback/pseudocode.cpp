#include "playback/pseudocode.h"

#include "playback/operation_film.h"

#include <algorithm>

namespace playback {

namespace {

const std::vector<CodeLine>& SearchCode() {
    static const std::vector<CodeLine> lines{
        {"search(key):", {}},
        {"  if the tree is empty: missing", {{stepMissing, When::emptyTree}}},
        {"  if the finger holds key: found", {{stepFinger}, {stepFound, When::fingerHit}}},
        {"  page := root", {}},
        {"  loop:", {}},
        {"    if key is in page: found", {{stepFound}}},
        {"    if page is a leaf: missing", {{stepMissing}}},
        {"    page := the child where key falls", {{stepVisit}}},
    };
    return lines;
}

// The lines before and after the repair of an overflow are the same in both stores.
std::vector<CodeLine> InsertCode(std::vector<CodeLine> repair) {
    std::vector<CodeLine> lines{
        {"insert(key):", {}},
        {"  if the tree is empty: a new root holds key",
         {{stepMissing, When::emptyTree},
          {stepPlace, When::emptyTree},
          {stepRootGrow, When::emptyTree}}},
        {"  if the finger holds key: refuse", {{stepFinger}, {stepFound, When::fingerHit}}},
        {"  descend from the root as search does", {{stepVisit}, {stepMissing}}},
        {"  if key is found: refuse", {{stepFound}}},
        {"  place key in the leaf", {{stepPlace}}},
        {"  while a page holds 2n+1 keys:", {{stepOverflow}}},
    };
    lines.insert(lines.end(), repair.begin(), repair.end());
    lines.push_back({"  if the root split: a new root holds its middle key", {{stepRootGrow}}});
    return lines;
}

// The pointer store always splits.
const std::vector<CodeLine>& PointersInsertCode() {
    static const std::vector<CodeLine> lines =
        InsertCode({{"    split it: the middle key moves up", {{stepSplit}}}});
    return lines;
}

// The cursor store moves a key into a sibling with room first: its overflow repair.
const std::vector<CodeLine>& CursorsInsertCode() {
    static const std::vector<CodeLine> lines = InsertCode({
        {"    if a sibling has room: move a key through the parent",
         {{stepBorrowLeft}, {stepBorrowRight}}},
        {"    else split it: the middle key moves up", {{stepSplit}}},
    });
    return lines;
}

const std::vector<CodeLine>& ExtractCode() {
    static const std::vector<CodeLine> lines{
        {"extract(key):", {}},
        {"  descend from the root as search does", {{stepVisit}, {stepFound}}},
        {"  if key is missing: refuse", {{stepMissing}}},
        {"  if key is in an internal page:", {}},
        {"    its predecessor from a leaf takes its place",
         {{stepReplace}, {stepVisit, When::seekingPredecessor}}},
        {"  take the key out of its leaf", {{stepRemove}}},
        {"  while a page holds n-1 keys:", {}},
        {"    if a sibling can spare a key: borrow it through the parent",
         {{stepBorrowLeft}, {stepBorrowRight}}},
        {"    else merge with a sibling, the separator coming down", {{stepMerge}}},
        {"  if the root is empty: its child, if any, becomes the root", {{stepRootShrink}}},
    };
    return lines;
}

bool Holds(When when, const OperationFilm& film, int index) {
    const std::vector<FilmStep>& steps = film.Steps();
    switch (when) {
    case When::always:
        return true;
    case When::emptyTree:
        return film.FrameBefore(0).Depth() == 0;
    case When::fingerHit:
        return index > 0 && steps[std::size_t(index) - 1].kind == stepFinger &&
               steps[std::size_t(index) - 1].hit != 0;
    case When::seekingPredecessor:
        return std::any_of(steps.begin(), steps.begin() + index,
                           [](const FilmStep& s) { return s.kind == stepReplace; });
    }
    return false;
}

// The first line covering `kind` in a situation that holds, looking at the situations of
// `special` lines or at the lines that always cover it.
int Find(const std::vector<CodeLine>& lines, const OperationFilm& film, int index, bool special) {
    const int kind = film.Steps()[std::size_t(index)].kind;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const Cover& cover : lines[i].covers)
            if (cover.kind == kind && (cover.when != When::always) == special &&
                Holds(cover.when, film, index))
                return int(i);
    return -1;
}

} // namespace

const std::vector<CodeLine>& Pseudocode(TreeOp op, int type) {
    switch (op) {
    case TreeOp::search:
        return SearchCode();
    case TreeOp::insert:
        return type == 0 ? CursorsInsertCode() : PointersInsertCode();
    case TreeOp::extract:
        return ExtractCode();
    }
    return SearchCode();
}

QStringList PseudocodeText(TreeOp op, int type) {
    QStringList text;
    for (const CodeLine& line : Pseudocode(op, type))
        text.append(QString::fromLatin1(line.text));
    return text;
}

// A situation names the line more precisely than the kind alone does.
int PseudocodeLine(const OperationFilm& film, int index) {
    if (index < 0 || index >= int(film.Steps().size())) return -1;
    const std::vector<CodeLine>& lines = Pseudocode(film.op(), film.type());
    const int special = Find(lines, film, index, true);
    return special >= 0 ? special : Find(lines, film, index, false);
}

} // namespace playback
