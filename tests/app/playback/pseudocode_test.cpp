// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pseudocode beside a film: each operation and store lists only the lines its algorithm has,
// and each step marks a line that covers it, in hand-worked films and in many random ones.
#include "film_fixture.h"

#include "playback/pseudocode.h"
#include "playback/step_text.h"

namespace {

using namespace playback_test;

// Picks listings with PseudocodeText, films single operations and turns each step of a film into a
// listing line through PseudocodeLine. The hand-worked cases compare those lines, trimmed and
// joined, with literal texts: a parameterized suite takes the classic tree in both stores, and a
// loop takes the min-degree and B+ forms. The random run needs no texts, as it asks whether the
// marked line covers the step's kind. The literals must match the listings letter for letter, so a
// rewording there has to be repeated here.
TEST(Pseudocode, OnlyTheCursorStoreMovesAKeyIntoASiblingOnInsertion) {
    // True for exactly one line containing the word; none, or two and more, give false.
    const auto hasSiblingLine = [](int type) {
        return playback::PseudocodeText(TreeOp::insert, type).filter("sibling").size() == 1;
    };
    EXPECT_TRUE(hasSiblingLine(0)) << "Cursors";
    EXPECT_FALSE(hasSiblingLine(1)) << "Pointers";
    // Whole lists are compared, so the order of lines counts too: in the classic tree the store
    // changes only the insertion listing, not these two.
    EXPECT_EQ(playback::PseudocodeText(TreeOp::extract, 0),
              playback::PseudocodeText(TreeOp::extract, 1));
    EXPECT_EQ(playback::PseudocodeText(TreeOp::search, 0),
              playback::PseudocodeText(TreeOp::search, 1));
}

// One operation on a prepared tree. The name also becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores. A line repeated in the list stands for
// successive steps that mark the same line.
struct MarkedCase {
    const char* name;
    int type; // 0 cursors, 1 pointers, -1 both
    unsigned order;
    std::vector<quint32> setup;
    TreeOp op;
    quint32 key;
    std::vector<const char*> lines; // the line each step marks, trimmed

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the
    // struct's raw bytes.
    friend void PrintTo(const MarkedCase& c, std::ostream* os) { *os << c.name; }
};

class MarkedLines : public FilmOfTree, public ::testing::WithParamInterface<MarkedCase> {
protected:
    // Films the case in one store and collects one line per step. An index outside the listing
    // gives an empty string from value(), so a step without a line shows up as a blank entry in
    // the comparison.
    void Run(int type) {
        const MarkedCase& c = GetParam();
        CKorvelTree& tree = Tree(c.order, type, c.setup);
        const std::unique_ptr<OperationFilm> film = Film(tree, c.op, c.key);
        const QStringList text = playback::PseudocodeText(film->op(), film->type());
        QStringList marked;
        for (int i = 0; i < int(film->Steps().size()); ++i)
            marked << text.value(playback::PseudocodeLine(*film, i)).trimmed();
        QStringList expected;
        for (const char* line : c.lines)
            expected << QString::fromLatin1(line);
        // Joined into one string, a missing or extra step fails as surely as a wrong line, and the
        // failure shows both sequences in full.
        EXPECT_EQ(marked.join('\n').toStdString(), expected.join('\n').toStdString())
            << (type ? "Pointers" : "Cursors");
    }
};

TEST_P(MarkedLines, EachStepMarksTheLineOfWhatItDid) {
    // A type of -1 passes both conditions and runs both stores; 0 or 1 passes only its own.
    if (GetParam().type != 1) Run(0);
    if (GetParam().type != 0) Run(1);
}

const char* const Empty = "if the tree is empty: a new root holds key";
const char* const Finger = "if the finger holds key: refuse";
const char* const Descend = "descend from the root as search does";
const char* const Merge = "else merge with a sibling, the separator coming down";

// Order 2 allows 4 keys a page, so in PointersRootSplit the fifth key splits 1 to 5 and 3 moves
// up. In CursorsMoveTheKeyIntoASibling, order 1, the root 2 has leaves {1} and {3,4}; 5 overfills
// the right one, so 3 goes up and 2 down into {1}. In ExtractionDescendsToThePredecessor the 15
// keys fill four levels of one-key pages; 7 replaces 8, its emptied leaf sets off a merge on each
// of three levels, and the root ends up empty.
INSTANTIATE_TEST_SUITE_P(
    , MarkedLines,
    ::testing::Values(
        MarkedCase{"FirstKeyOfAnEmptyTree", -1, 2, {}, TreeOp::insert, 5, {Empty, Empty, Empty}},
        MarkedCase{"PointersRootSplit",
                   1,
                   2,
                   {1, 2, 3, 4},
                   TreeOp::insert,
                   5,
                   {Finger, Descend, Descend, "place key in the leaf",
                    "while a page holds 2n+1 keys:", "split it: the middle key moves up",
                    "if the root split: a new root holds its middle key"}},
        MarkedCase{"CursorsMoveTheKeyIntoASibling",
                   0,
                   1,
                   {1, 2, 3, 4},
                   TreeOp::insert,
                   5,
                   {Finger, Descend, Descend, Descend, "place key in the leaf",
                    "while a page holds 2n+1 keys:",
                    "if a sibling has room: move a key through the parent"}},
        MarkedCase{"DuplicateFoundByTheFinger",
                   -1,
                   2,
                   {1, 2, 3, 4, 5},
                   TreeOp::insert,
                   5,
                   {Finger, Finger}},
        MarkedCase{"SearchHitByTheFinger",
                   -1,
                   2,
                   {1, 2, 3, 4, 5},
                   TreeOp::search,
                   5,
                   {"if the finger holds key: found", "if the finger holds key: found"}},
        MarkedCase{
            "SearchOfAnEmptyTree", -1, 2, {}, TreeOp::search, 5, {"if the tree is empty: missing"}},
        MarkedCase{"ExtractionDescendsToThePredecessor",
                   1,
                   1,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                   TreeOp::extract,
                   8,
                   {Descend, "its predecessor from a leaf takes its place",
                    "its predecessor from a leaf takes its place",
                    "its predecessor from a leaf takes its place", "take the key out of its leaf",
                    Merge, Merge, Merge,
                    "if the root is empty: its child, if any, becomes the root"}},
        MarkedCase{"LastKeyExtracted",
                   -1,
                   2,
                   {5},
                   TreeOp::extract,
                   5,
                   {Descend, "take the key out of its leaf",
                    "if the root is empty: its child, if any, becomes the root"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The min-degree and B+ forms have listings of their own, and their films mark them.
TEST_F(FilmOfTree, TheOtherFormsMarkTheLinesOfTheirOwnListings) {
    // Both calls name the same store, so the form alone makes the difference.
    EXPECT_NE(playback::PseudocodeText(TreeOp::insert, 1, formMinDegree),
              playback::PseudocodeText(TreeOp::insert, 1));
    EXPECT_TRUE(
        playback::PseudocodeText(TreeOp::insert, 1, formMinDegree).filter("2t-1 keys").size() == 2);
    // Only a leaf split sends up a copy; a separator of a page above moves up and leaves its page.
    EXPECT_EQ(playback::PseudocodeText(TreeOp::insert, 1, formBPlus).filter("copy").size(), 1);
    const char* const lookUp = "look key up from the root";
    const char* const rootSplit = "split it: its middle key moves up into a new root";
    const char* const toLeaf = "descend from the root to the leaf where key falls";
    const char* const overflow = "while a page holds 2n+1 keys:";
    const char* const pageSplit = "a page above splits: its middle separator moves up";
    // As MarkedCase, but with the form in place of the store.
    struct Case {
        int form;
        unsigned order;
        std::vector<quint32> setup;
        TreeOp op;
        quint32 key;
        std::vector<const char*> lines;
    };
    // As a B+ tree of order 1 these keys give the root {3,5} over {2}, {4} and {6,7}, with {7,8}
    // as the last leaf. Inserting 9 splits every level: a copy of 8 goes up, then 7, then 5 into a
    // new root. Extracting 1 empties the first leaf and merges twice, the second time bringing 3
    // down.
    const std::vector<quint32> eight{1, 2, 3, 4, 5, 6, 7, 8};
    // With t = 2 a page is full at 3 keys and must be topped up at 1. Extracting 50 starts at the
    // root {40} over {20} and {60}: both children hold one key, so they merge into {20,40,60}. The
    // leaf {50} then borrows from {70,80,90}: 60 comes down and 70 goes up. Only then is 50 taken
    // out, and the emptied root gives way to its child.
    const Case cases[] = {
        {formMinDegree,
         2,
         {10, 20, 30},
         TreeOp::insert,
         40,
         {lookUp, lookUp, rootSplit, rootSplit, "place key in the leaf"}},
        {formMinDegree,
         2,
         {10, 20, 30, 40, 50, 60, 70, 80, 90},
         TreeOp::insert,
         95,
         {lookUp, lookUp, lookUp, lookUp,
          "if child is full (2t-1 keys): split it, its middle key moving up",
          "place key in the leaf"}},
        {formMinDegree,
         2,
         {10, 20, 30, 40, 50, 60, 70, 80, 90},
         TreeOp::extract,
         50,
         {lookUp, lookUp, lookUp, "if the child to go down to holds t-1 keys: top it up",
          "else merge it with a sibling, the separator coming down",
          "if the child to go down to holds t-1 keys: top it up",
          "if a sibling holds t keys or more: borrow a key through the parent",
          "if key is in page and page is a leaf: take key out; stop",
          "if the root is empty: its only child becomes the root"}},
        {formBPlus,
         1,
         eight,
         TreeOp::insert,
         9,
         {toLeaf, toLeaf, toLeaf, toLeaf, "place key in the leaf", overflow,
          "a leaf splits: a copy of its new right leaf's first key goes up", overflow, pageSplit,
          overflow, pageSplit, "if the root split: a new root holds the key that went up"}},
        {formBPlus,
         1,
         eight,
         TreeOp::extract,
         1,
         {toLeaf, toLeaf, toLeaf, "take key out of the leaf (a separator may keep a copy of it)",
          "else merge with a sibling, the separator between them leaving the parent",
          "else merge with a sibling, the separator coming down"}},
        {formBPlus,
         1,
         eight,
         TreeOp::search,
         5,
         {"page := the child where key falls (a key equal to a separator: right of it)",
          "page := the child where key falls (a key equal to a separator: right of it)",
          "if key is in the leaf: found, else missing"}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OperationFilm> film =
            Film(FormTree(c.form, c.order, c.setup), c.op, c.key);
        // Given the film itself, the listing follows its form as well as its operation and store.
        const QStringList text = playback::PseudocodeText(*film);
        QStringList marked, expected;
        for (int i = 0; i < int(film->Steps().size()); ++i)
            marked << text.value(playback::PseudocodeLine(*film, i)).trimmed();
        for (const char* line : c.lines)
            expected << QString::fromLatin1(line);
        EXPECT_EQ(marked.join('\n').toStdString(), expected.join('\n').toStdString())
            << "form " << c.form << ", key " << c.key;
    }
}

// Every step of a random run marks a line, and that line covers the step's kind.
TEST_F(FilmOfTree, EveryStepMarksALineThatCoversIt) {
    // The assertion inside returns from this lambda only, before a negative line could be used as
    // an index.
    const auto check = [](const OperationFilm& film, const CKorvelTree&) {
        const std::vector<playback::CodeLine>& lines =
            playback::Pseudocode(film.op(), film.type(), film.form());
        for (int i = 0; i < int(film.Steps().size()); ++i) {
            const int kind = film.Steps()[std::size_t(i)].kind;
            const int line = playback::PseudocodeLine(film, i);
            ASSERT_GE(line, 0) << playback::KindName(kind).toStdString();
            const auto& covers = lines[std::size_t(line)].covers;
            // A line may cover several kinds of step; one match is enough.
            EXPECT_TRUE(std::any_of(covers.begin(), covers.end(),
                                    [&](const playback::Cover& c) { return c.kind == kind; }))
                << lines[std::size_t(line)].text << " for "
                << playback::KindName(kind).toStdString();
        }
    };
    RandomFilms(300, 60, check);
    RandomFormFilms(300, 60, check);
}

} // namespace
