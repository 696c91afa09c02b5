// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's mouse actions, with real double-clicks on the window in both orientations: a right
// double-click on a page shows the subtree under it, a left double-click on a key deletes it and
// brings the picture back to the former top page's first (or second) key; what counts as a hit;
// clicks on empty space, on a locked tree, on a scrolled window, during a statistics run, with
// drawing on demand and with a second window on the same tree.
//
// Trees of order 1 with the keys 1 to 7 and 1 to 9, inserted in ascending order:
//            [4]                          [4]
//      [2]         [6]              [2]         [6 8]
//   [1]   [3]   [5]   [7]        [1]   [3]   [5] [7] [9]
#include "nodes/key_text.h"
#include "tree_check_probe.h"
#include "view_window.h"

#include <QSignalSpy>

#include <cctype>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

using namespace view_testing;

const std::initializer_list<int> kSeven = {1, 2, 3, 4, 5, 6, 7};
const std::initializer_list<int> kNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Runs a test once for each orientation.
class ViewMouse : public ViewWindow, public ::testing::WithParamInterface<int> {
protected:
    void Open(std::initializer_list<int> keys) {
        ViewWindow::Open(1, keys);
        if (GetParam()) m_view->OnRotate();
        Settle();
    }
    // The picture's state that a click on nothing must leave alone.
    struct State {
        unsigned card, level;
        bool modified;
        QSize total;
        std::vector<int> top;
        bool operator==(const State&) const = default;
    };
    State Now() {
        return {Tree().Card(), Tree().CrtLevel(), m_doc.IsModified(), m_view->GetTotalSize(),
                TopPage()};
    }
};

std::string OrientationName(const ::testing::TestParamInfo<int>& info) {
    return info.param ? "vertical" : "horizontal";
}

TEST_P(ViewMouse, RightDoubleClickOnAPageShowsTheSubtreeUnderIt) {
    Open(kSeven);
    const QSize whole = m_view->GetTotalSize();
    DoubleClick(Qt::RightButton, Centre(6));
    EXPECT_EQ(Tree().CrtLevel(), 2u);
    EXPECT_EQ(TopPage(), std::vector<int>{6});
    EXPECT_NE(m_view->GetTotalSize(), whole) << "laid out again for the subtree";
    EXPECT_FALSE(m_doc.IsModified());

    DoubleClick(Qt::RightButton, Centre(7)); // a leaf of the new picture
    EXPECT_EQ(Tree().CrtLevel(), 3u);
    EXPECT_EQ(TopPage(), std::vector<int>{7});
    EXPECT_EQ(Tree().Card(), 7u);
}

TEST_P(ViewMouse, DoubleClicksOnEmptySpaceChangeNothing) {
    Open(kSeven);
    const State before = Now();
    const QPoint corner = BoxOf(4) - m_view->GetScrollPosition(); // on the box's edge, not inside
    const QPoint gap = m_view->Settings().bVertical ? QPoint(100, 60) : QPoint(60, 100); // between levels
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        for (QPoint point : {QPoint(2, 2), gap, corner}) {
            DoubleClick(button, point);
            EXPECT_EQ(Now(), before) << (button == Qt::LeftButton ? "left " : "right ") << point.x()
                                     << ", " << point.y();
        }
    }
}

// Which points count as inside: a page's row of boxes (right button) and a key's box (left),
// measured from the top-left corner of the box of the page [6 8]'s first key, or of key 8.
struct EdgeCase {
    const char* name;
    int vertical;
    Qt::MouseButton button;
    int key; // the box measured from
    QPoint offset;
    bool hit;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewHitTest : public ViewWindow, public ::testing::WithParamInterface<EdgeCase> {};

// Key side 35: a page of 2 keys spans 72 pixels along the page, and its boxes begin one pixel
// before the page's corner in the direction along it.
const EdgeCase kEdges[] = {
    {"page just inside the corner", 0, Qt::RightButton, 6, {1, 1}, true},
    {"page on the corner's column", 0, Qt::RightButton, 6, {0, 1}, false},
    {"page on the corner's row", 0, Qt::RightButton, 6, {1, 0}, false},
    {"page at the far end", 0, Qt::RightButton, 6, {71, 34}, true},
    {"page past the far end", 0, Qt::RightButton, 6, {72, 17}, false},
    {"page below the boxes", 0, Qt::RightButton, 6, {17, 35}, false},
    {"vertical page just inside the corner", 1, Qt::RightButton, 6, {1, 1}, true},
    {"vertical page at the far end", 1, Qt::RightButton, 6, {34, 70}, true},
    {"vertical page past the far end", 1, Qt::RightButton, 6, {17, 71}, false},
    {"vertical page beside the boxes", 1, Qt::RightButton, 6, {35, 1}, false},
    {"key just inside", 0, Qt::LeftButton, 8, {1, 1}, true},
    {"key on its separation line", 0, Qt::LeftButton, 8, {0, 17}, false},
    {"key at its last pixel", 0, Qt::LeftButton, 8, {34, 34}, true},
    {"key's last column", 0, Qt::LeftButton, 8, {35, 17}, false},
    {"vertical key at its last pixel", 1, Qt::LeftButton, 8, {34, 34}, true},
    {"vertical key's last row", 1, Qt::LeftButton, 8, {17, 35}, false},
};

TEST_P(ViewHitTest, PointsInsideTheBoxesHit) {
    const EdgeCase& c = GetParam();
    ViewWindow::Open(1, kNine);
    if (c.vertical) m_view->OnRotate();
    Settle();
    DoubleClick(c.button, BoxOf(c.key) + c.offset - m_view->GetScrollPosition());
    if (c.button == Qt::RightButton)
        EXPECT_EQ(Tree().CrtLevel(), c.hit ? 2u : 1u);
    else
        EXPECT_EQ(Holds(8), !c.hit);
}

INSTANTIATE_TEST_SUITE_P(Edges, ViewHitTest, ::testing::ValuesIn(kEdges));

// A left double-click: from the picture of `shown` (the root's when 0), delete `deleted`.
struct DeleteCase {
    const char* name;
    std::initializer_list<int> keys;
    int shown;
    int deleted;
    std::vector<int> topPage; // the picture's top page afterwards
    unsigned level;           // its level
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

const DeleteCase kDeletes[] = {
    // Merges shrink the tree to [4 6] over [2 3] [5] [7]: 4 is still in the root.
    {"leaf key, root picture", kSeven, 0, 1, {4, 6}, 1},
    // Merges give [2 4] over [1] [3] [5 6]: the picture follows 6 down into its leaf.
    {"leaf key, the top page's key moves down", kSeven, 6, 7, {5, 6}, 2},
    // The top page's only key is deleted and there is no second: back to the root, [2 4].
    {"the top page's single key", kSeven, 6, 6, {2, 4}, 1},
    // The top page's first key is deleted: [6 8] becomes [8] over [5 7] [9]; the picture
    // follows the second key.
    {"the top page's first key", kNine, 6, 6, {8}, 2},
};

class ViewDelete : public ViewWindow,
                   public ::testing::WithParamInterface<std::tuple<DeleteCase, int>> {};

TEST_P(ViewDelete, LeftDoubleClickDeletesTheKeyAndReturnsToTheFormerTopPage) {
    const auto& [c, vertical] = GetParam();
    ViewWindow::Open(1, c.keys);
    if (vertical) m_view->OnRotate();
    Settle();
    if (c.shown) DoubleClick(Qt::RightButton, Centre(c.shown));
    ASSERT_FALSE(m_doc.IsModified());

    DoubleClick(Qt::LeftButton, Centre(c.deleted));
    EXPECT_FALSE(Holds(c.deleted));
    EXPECT_EQ(Tree().Card(), unsigned(c.keys.size()) - 1);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(TopPage(), c.topPage);
    EXPECT_EQ(Tree().CrtLevel(), c.level);
    EXPECT_TRUE(Tree().Verify().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewDelete,
                         ::testing::Combine(::testing::ValuesIn(kDeletes), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name + (std::get<1>(info.param) ? "_vertical" : "");
                         });

// Like the Extract command that found nothing, the click still counts as a change.
TEST_P(ViewMouse, OnALockedTreeALeftDoubleClickRemovesNothingAndComesBack) {
    Open(kSeven);
    DoubleClick(Qt::RightButton, Centre(6));
    ASSERT_EQ(Tree().Lock(), 1);
    DoubleClick(Qt::LeftButton, Centre(7));
    EXPECT_TRUE(Holds(7));
    EXPECT_EQ(Tree().Card(), 7u);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(TopPage(), std::vector<int>{6});
    EXPECT_EQ(Tree().CrtLevel(), 2u);
}

TEST_P(ViewMouse, AClickOnAScrolledWindowHitsThePictureUnderIt) {
    m_view = OpenWindow(QSize(120, 120));
    Open(kSeven);
    m_view->ScrollToPosition(m_view->Settings().bVertical ? QPoint(300, 100) : QPoint(100, 300));
    Settle();
    const QPoint point = Centre(7);
    ASSERT_TRUE(QRect(QPoint(0, 0), m_view->viewport()->size()).contains(point));
    DoubleClick(Qt::LeftButton, point);
    EXPECT_FALSE(Holds(7));
}

TEST_P(ViewMouse, DoubleClicksDoNothingWhileAStatisticsRunIsActive) {
    Open(kSeven);
    const State before = Now();
    g_bWorkerActive = 1;
    DoubleClick(Qt::RightButton, Centre(6));
    DoubleClick(Qt::LeftButton, Centre(7));
    g_bWorkerActive = 0;
    EXPECT_EQ(Now(), before);
}

// Another window on the same tree held the deleted key in its picture: it lays out again before
// it paints, and shows the tree as it now is.
TEST_P(ViewMouse, AKeyDeletedInOneWindowLeavesTheOthersPictureOfTheTree) {
    Open(kSeven);
    std::unique_ptr<CKorvelView> other = OpenWindow(QSize(400, 400));
    InitialUpdate(*other);
    Settle();
    const std::size_t before = other->Painter().LastLayout().keys.size();
    ASSERT_EQ(before, 7u);
    m_view->viewport()->repaint(); // the keys' boxes as this window shows them
    DoubleClick(Qt::LeftButton, Centre(7));
    ASSERT_FALSE(Holds(7));
    other->viewport()->repaint();
    EXPECT_EQ(other->Painter().LastLayout().keys.size(), before - 1);
    const QImage shown = other->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TreePainter alone;
    alone.m_settings = other->Settings();
    alone.m_bMarkTopPage = true;
    QImage picture = Paint(alone, other->viewport()->size());
    EXPECT_TRUE(shown == picture);
}

// The deletion reaches the document's other windows through the document, as every change does
// (debug builds check the tree there), but none is laid out again: each only drops its layout,
// which held the key, and lays out when it next paints.
TEST_P(ViewMouse, ADeletingDoubleClickTellsTheDocumentButLaysOutNoOtherWindow) {
    Open(kSeven);
    std::unique_ptr<CKorvelView> other = OpenWindow(QSize(400, 400));
    InitialUpdate(*other);
    Settle();
    ASSERT_EQ(other->Painter().LastLayout().keys.size(), 7u);
    m_view->viewport()->repaint(); // the keys' boxes as this window shows them
    QSignalSpy updates(&m_doc, &CDocument::updateRequested);
    CheckProbe probe;
    DoubleClick(Qt::LeftButton, Centre(7));
    ASSERT_FALSE(Holds(7));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(other->Painter().LastLayout().keys.empty());
    if (tree_check::ChecksAfterEveryChange()) {
        EXPECT_EQ(probe.cards, std::vector<unsigned>{6});
    }
}

TEST_P(ViewMouse, TheKeyUnderThePointerHasItsTextAsATooltip) {
    Open(kSeven);
    EXPECT_EQ(m_view->KeyTextAt(Centre(6)), nodes::FormatKey(*m_keys.at(6)));
    EXPECT_EQ(m_view->KeyTextAt(QPoint(2, 470)), QString()) << "empty space";
}

TEST_P(ViewMouse, AnEmptiedTreeIgnoresDoubleClicks) {
    Open(kSeven);
    const QPoint point = Centre(4);
    ASSERT_EQ(Tree().Void(), 1);
    m_doc.UpdateAllViews(nullptr);
    Settle();
    DoubleClick(Qt::LeftButton, point);
    DoubleClick(Qt::RightButton, point);
    EXPECT_EQ(Tree().Card(), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_P(ViewMouse, WithDrawingOnDemandAClickHitsWhereTheKeyIsShown) {
    Open(kSeven);
    const QPoint shown = Centre(7);
    m_view->Settings().bOnDemand = 1;
    m_view->OnZoomIn(); // laid out anew, still showing the old picture
    Settle();
    DoubleClick(Qt::LeftButton, shown);
    EXPECT_FALSE(Holds(7));
}

// Each window paints its own boxes into the same keys; a click in one window still hits what
// that window shows.
TEST_P(ViewMouse, AClickHitsWhatThisWindowShowsWhateverAnotherWindowPaintedSince) {
    Open(kSeven);
    const QPoint shown = Centre(7);
    std::unique_ptr<CKorvelView> other = OpenWindow(QSize(600, 600));
    InitialUpdate(*other);
    other->OnZoomIn();
    other->OnZoomIn();
    Settle();
    ASSERT_NE(BoxOf(7) + QPoint(17, 17), shown) << "the other window painted the keys last";
    DoubleClick(Qt::LeftButton, shown);
    EXPECT_FALSE(Holds(7));
    EXPECT_EQ(Tree().Card(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ViewMouse, ::testing::Values(0, 1), OrientationName);

} // namespace
