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
    EXPECT_EQ(bar.Steps().size(), 1);
    EXPECT_TRUE(bar.Steps()[0].startsWith(QStringLiteral("Root ")));
    const QString root = bar.Steps()[0];
    Walk(cmd::ID_WALK_DOWN);
    Walk(cmd::ID_WALK_DOWN);
    const QStringList steps = bar.Steps();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0], root);
    EXPECT_EQ(steps[2], FirstKeyShown()) << "the last step is the page at the top of the picture";

    bar.ClickStep(1);
    EXPECT_EQ(Tree().CrtLevel(), 2u);
    EXPECT_EQ(bar.Steps().size(), 2);
    bar.ClickStep(0);
    EXPECT_EQ(Tree().CrtLevel(), 1u);
}

TEST_F(Overview, TheMinimapMarksTheShownSubtreeAndAClickShowsAPage) {
    Minimap map;
    map.resize(300, 120);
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
    const QRect outline = BoundsOf(image, CTreePainter::TopPageColour());
    EXPECT_TRUE(outline.contains(map.PageRect(current, map.size()).toRect()));

    // A click on the last leaf makes it the current page.
    const std::size_t last = map.Map().pages.size() - 1;
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier,
                      map.PageRect(last, map.size()).center().toPoint());
    EXPECT_EQ(Tree().CrtLevel(), 3u);
    EXPECT_EQ(map.Map().current, last);
}

} // namespace
