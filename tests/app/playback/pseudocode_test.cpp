// The pseudocode beside a film: each operation and store lists only the lines its algorithm has,
// and each step marks a line that covers it, in hand-worked films and in many random ones.
#include "film_fixture.h"

#include "playback/pseudocode.h"
#include "playback/step_text.h"

namespace {

using namespace playback_test;

TEST(Pseudocode, OnlyTheCursorStoreMovesAKeyIntoASiblingOnInsertion) {
    const auto hasSiblingLine = [](int type) {
        return playback::PseudocodeText(TreeOp::insert, type).filter("sibling").size() == 1;
    };
    EXPECT_TRUE(hasSiblingLine(0)) << "Cursors";
    EXPECT_FALSE(hasSiblingLine(1)) << "Pointers";
    EXPECT_EQ(playback::PseudocodeText(TreeOp::extract, 0),
              playback::PseudocodeText(TreeOp::extract, 1));
    EXPECT_EQ(playback::PseudocodeText(TreeOp::search, 0),
              playback::PseudocodeText(TreeOp::search, 1));
}

struct MarkedCase {
    const char* name;
    int type; // 0 cursors, 1 pointers, -1 both
    unsigned order;
    std::vector<quint32> setup;
    TreeOp op;
    quint32 key;
    std::vector<const char*> lines; // the line each step marks, trimmed

    friend void PrintTo(const MarkedCase& c, std::ostream* os) { *os << c.name; }
};

class MarkedLines : public FilmOfTree, public ::testing::WithParamInterface<MarkedCase> {
protected:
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
        EXPECT_EQ(marked.join('\n').toStdString(), expected.join('\n').toStdString())
            << (type ? "Pointers" : "Cursors");
    }
};

TEST_P(MarkedLines, EachStepMarksTheLineOfWhatItDid) {
    if (GetParam().type != 1) Run(0);
    if (GetParam().type != 0) Run(1);
}

const char* const Empty = "if the tree is empty: a new root holds key";
const char* const Finger = "if the finger holds key: refuse";
const char* const Descend = "descend from the root as search does";
const char* const Merge = "else merge with a sibling, the separator coming down";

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

// Every step of a random run marks a line, and that line covers the step's kind.
TEST_F(FilmOfTree, EveryStepMarksALineThatCoversIt) {
    RandomFilms(300, 60, [](const OperationFilm& film, const CKorvelTree&) {
        const std::vector<playback::CodeLine>& lines = playback::Pseudocode(film.op(), film.type());
        for (int i = 0; i < int(film.Steps().size()); ++i) {
            const int kind = film.Steps()[std::size_t(i)].kind;
            const int line = playback::PseudocodeLine(film, i);
            ASSERT_GE(line, 0) << playback::KindName(kind).toStdString();
            const auto& covers = lines[std::size_t(line)].covers;
            EXPECT_TRUE(std::any_of(covers.begin(), covers.end(),
                                    [&](const playback::Cover& c) { return c.kind == kind; }))
                << lines[std::size_t(line)].text << " for "
                << playback::KindName(kind).toStdString();
        }
    });
}

} // namespace
