// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the shown subtree sits in the whole tree: the breadcrumb above the picture and the
// minimap, both following the level cursor and both taking clicks back to a page.
#include "nodes/key_text.h"
#include "view/breadcrumb.h"
#include "view/minimap.h"
#include "view_window.h"

#include <QTest>

namespace {

using namespace view_testing;

class Overview : public ViewWindow {
protected:
    void SetUp() override {
        ViewWindow::SetUp();
        Open(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}); // three levels
        ASSERT_EQ(Tree().NoLevels(), 3u);
    }
    void Walk(int id) { ASSERT_TRUE(m_doc.OnCmdMsg(id)); }
    QString Text(int n) const { return nodes::FormatKey(*m_keys.at(n)); }
    QString FirstKeyShown() { return nodes::FormatKey(*static_cast<const CNod*>(Tree()[1u])); }
};

TEST_F(Overview, TheBreadcrumbFollowsWalksAndGoesBackUp) {
    BreadcrumbBar& bar = *m_view->Breadcrumb();
    EXPECT_EQ(bar.Crumbs().size(), 1);
    EXPECT_TRUE(bar.Crumbs()[0].startsWith(QStringLiteral("Root ")));
    const QString root = bar.Crumbs()[0];
    Walk(cmd::ID_WALK_DOWN);
    Walk(cmd::ID_WALK_DOWN);
    const QStringList crumbs = bar.Crumbs();
    ASSERT_EQ(crumbs.size(), 3);
    EXPECT_EQ(crumbs[0], root);
    EXPECT_EQ(crumbs[2], FirstKeyShown()) << "the last crumb is the page at the top of the picture";

    bar.ClickCrumb(1);
    EXPECT_EQ(Tree().CrtLevel(), 2u);
    EXPECT_EQ(bar.Crumbs().size(), 2);
    bar.ClickCrumb(0);
    EXPECT_EQ(Tree().CrtLevel(), 1u);
}

// The path is read along the level cursor, which comes back to its page: rightwards across a
// parent's children and across parents too, each crumb the first key of a page above it.
TEST_F(Overview, TheBreadcrumbReadsThePathAndLeavesTheCursorOnItsPage) {
    BreadcrumbBar& bar = *m_view->Breadcrumb();
    Walk(cmd::ID_WALK_DOWN);
    Walk(cmd::ID_WALK_RIGHT); // the second page of level 2
    Walk(cmd::ID_WALK_DOWN);
    const QString secondOfLevel2 = bar.Crumbs()[1];
    for (int right = 0; right < 3; ++right) {
        SCOPED_TRACE(right);
        const QString shown = FirstKeyShown();
        bar.Refresh();
        EXPECT_EQ(Tree().CrtLevel(), 3u);
        EXPECT_EQ(FirstKeyShown(), shown) << "the cursor on its page";
        ASSERT_EQ(bar.Crumbs().size(), 3);
        EXPECT_EQ(bar.Crumbs()[2], shown);
        if (right < 2) {
            EXPECT_EQ(bar.Crumbs()[1], secondOfLevel2);
        }
        Walk(cmd::ID_WALK_RIGHT);
    }
    EXPECT_NE(bar.Crumbs()[1], secondOfLevel2) << "the leaf under the next parent";
}

TEST_F(Overview, TheMinimapMarksTheShownSubtreeAndAClickShowsAPage) {
    Minimap map;
    map.resize(300, 120);
    map.show();
    map.SetDocument(&m_doc);
    EXPECT_EQ(map.Map().pages.size(), Tree().NoPages());
    EXPECT_EQ(map.Map().current, 0u) << "the root";
    Walk(cmd::ID_WALK_DOWN);
    const std::size_t current = map.Map().current;
    EXPECT_EQ(map.Map().pages[current].level, 2u) << "it follows the document";

    // The outline of the shown subtree is drawn in the current page's colour.
    QImage image(map.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    map.PaintMap(painter, map.size());
    painter.end();
    const QRect outline = BoundsOf(image, TreePainter::TopPageColour());
    EXPECT_TRUE(outline.contains(map.PageRect(current, map.size()).toRect()));

    // A click on the last leaf makes it the current page.
    const std::size_t last = map.Map().pages.size() - 1;
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier,
                      map.PageRect(last, map.size()).center().toPoint());
    EXPECT_EQ(Tree().CrtLevel(), 3u);
    EXPECT_EQ(map.Map().current, last);
}

// Hidden, the minimap reads no page and holds no key of the tree; shown, it reads the tree as it
// is then.
TEST_F(Overview, AHiddenMinimapReadsTheTreeOnlyWhenShown) {
    Minimap map;
    map.resize(300, 120);
    map.SetDocument(&m_doc);
    EXPECT_TRUE(map.Map().pages.empty());
    Walk(cmd::ID_WALK_DOWN);
    EXPECT_TRUE(map.Map().pages.empty()) << "the update is left for later";
    map.show();
    ASSERT_EQ(map.Map().pages.size(), Tree().NoPages());
    EXPECT_EQ(map.Map().pages[map.Map().current].level, 2u);
    map.hide();
    Walk(cmd::ID_WALK_UP);
    EXPECT_TRUE(map.Map().pages.empty()) << "no key kept while hidden";
    map.show();
    EXPECT_EQ(map.Map().current, 0u);
}

} // namespace
