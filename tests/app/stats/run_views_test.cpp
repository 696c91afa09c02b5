// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows of the run's trees after a run: every view, and the minimap, lays its tree out again
// from the restored pages before it paints, so that no picture holds a key the worker freed. Two
// documents, and one document in two windows; each window then repaints, as Tile makes it.
// Under AddressSanitizer a stale picture is a use after free in the painting of its keys.
#include "stats_fixture.h"

#include "view/korvel_view.h"
#include "view/minimap.h"

#include <QImage>
#include <set>

namespace stats_test {
namespace {

std::set<const NodZALT*> KeysHeldBy(const CKorvelTree& tree) {
    tagShape shape;
    std::vector<const NodZALT*> keys;
    tree.GetShape(shape, &keys);
    return {keys.begin(), keys.end()};
}

// The view's picture shows every key of its tree (its cursor on the root) and no other.
::testing::AssertionResult ShowsItsTree(const CKorvelView& view) {
    const CKorvelTree& tree = *view.GetDocument()->m_pTree;
    const std::set<const NodZALT*> held = KeysHeldBy(tree);
    const std::vector<CNod*>& shown = view.Painter().LastLayout().keys;
    for (const CNod* key : shown)
        if (!held.count(key)) return ::testing::AssertionFailure() << "a key not in the tree";
    if (shown.size() != held.size())
        return ::testing::AssertionFailure() << shown.size() << " keys shown of " << held.size();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MapsItsTree(const Minimap& map) {
    const std::set<const NodZALT*> held = KeysHeldBy(*map.Document()->m_pTree);
    for (const PageMapEntry& page : map.Map().pages)
        if (!held.count(page.first)) return ::testing::AssertionFailure() << "a freed page key";
    if (map.Map().pages.size() != map.Document()->m_pTree->NoPages())
        return ::testing::AssertionFailure() << "pages of another tree";
    return ::testing::AssertionSuccess();
}

class RunViewsTest : public StatisticFixture {
protected:
    CKorvelView& Window(CKorvelDoc* doc) {
        m_views.push_back(std::make_unique<CKorvelView>(doc));
        CKorvelView& view = *m_views.back();
        view.resize(400, 300);
        view.show();
        view.UpdateLayout();
        return view;
    }
    // One run of one iteration, then every window repainted at a new size.
    void RunThenTile() {
        SetSliders(1, 1);
        RunOnce();
        for (const auto& view : m_views) {
            view->resize(300, 200);
            QImage painted = view->grab().toImage();
            EXPECT_FALSE(painted.isNull());
        }
    }

    std::vector<std::unique_ptr<CKorvelView>> m_views;
};

TEST_F(RunViewsTest, TwoDocumentsWindowsShowTheirRestoredTrees) {
    CKorvelDoc* first = AddDoc(kPointers, 2, Range(1, 40));
    CKorvelDoc* second = AddDoc(kCursors, 1, Range(3, 90, 3));
    CKorvelView& a = Window(first);
    CKorvelView& b = Window(second);
    Minimap map;
    map.resize(240, 140);
    map.show();
    map.SetDocument(first);
    RunThenTile();
    EXPECT_TRUE(ShowsItsTree(a));
    EXPECT_TRUE(ShowsItsTree(b));
    EXPECT_TRUE(MapsItsTree(map));
    EXPECT_TRUE(m_seam.Messages().empty());
}

TEST_F(RunViewsTest, BothWindowsOfADocumentShowItsRestoredTree) {
    CKorvelDoc* doc = AddDoc(kPointers, 2, Range(1, 6));
    CKorvelView& active = Window(doc);
    CKorvelView& other = Window(doc);
    RunThenTile();
    EXPECT_TRUE(ShowsItsTree(active));
    EXPECT_TRUE(ShowsItsTree(other));
}

} // namespace
} // namespace stats_test
