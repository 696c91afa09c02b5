// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of model trees: the layout keeps pages apart and below their parents, the view's
// painter paints a model's layout (and only through DrawLayout), an empty page shows as one
// empty box, and pages are chosen by click, by number and with the arrows.
#include "document/korvel_tree.h"
#include "exercise/fault_maker.h"
#include "exercise/window/model_picture.h"
#include "nodes/nod_int.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using exercise::ModelPage;
using exercise::ModelPicture;
using exercise::PagePath;

// Integer keys for the values of a model, kept for the test.
struct Keys {
    std::map<int, std::unique_ptr<CNodInt>> made;
    exercise::KeyOf Of() {
        return [this](int value) -> const CNod* {
            auto& key = made[value];
            if (!key) key = std::make_unique<CNodInt>(std::uint32_t(value));
            return key.get();
        };
    }
};

TEST(ModelLayout, PagesStandApartAndBelowTheirParents) {
    Keys keys;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        const exercise::FaultTree tree = *exercise::MakeFaultTree(seed, 1 + seed % 3, 40);
        const exercise::ModelLayout layout =
            exercise::LayOutModel(tree.root, ModelPicture::Settings(), keys.Of());
        ASSERT_EQ(layout.paths.size(), exercise::PreOrder(tree.root).size());
        EXPECT_TRUE(layout.paths.back().empty()) << "the top page comes last";
        const QRect picture(QPoint(0, 0), TreePainter::PictureSize(layout.picture));
        for (std::size_t i = 0; i < layout.paths.size(); ++i) {
            const QRect frame = layout.Frame(i);
            EXPECT_TRUE(picture.contains(frame)) << "seed " << seed;
            for (std::size_t j = i + 1; j < layout.paths.size(); ++j)
                EXPECT_FALSE(frame.adjusted(-5, 0, 5, 0).intersects(layout.Frame(j)))
                    << "seed " << seed << ": pages " << i << " and " << j;
            if (!layout.paths[i].empty()) {
                PagePath parent = layout.paths[i];
                parent.pop_back();
                EXPECT_GT(frame.top(), layout.Frame(std::size_t(layout.IndexOf(parent))).bottom());
            }
        }
    }
}

// Paints `layout`'s picture through a painter of its own, with DrawTree or DrawLayout, `engine`
// marking it as an engine tree's: the number of dark pixels.
int DarkPixels(const exercise::ModelLayout& layout, bool engine, bool drawTree) {
    QImage image(TreePainter::PictureSize(layout.picture), QImage::Format_RGB32);
    image.fill(Qt::white);
    TreeLayout recorded = layout.picture;
    const CKorvelTree engineTree;
    if (engine) recorded.tree = &engineTree;
    TreePainter painter;
    painter.SetLayout(recorded);
    QPainter p(&image);
    TreePainter::SelectDefaults(p);
    if (drawTree)
        painter.DrawTree(p, nullptr, nullptr, QPoint());
    else
        painter.DrawLayout(p, QPoint());
    p.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    return dark;
}

TEST(ModelLayout, ThePainterPaintsAModelsLayoutThroughDrawLayoutOnly) {
    Keys keys;
    const ModelPage tree{{20}, {ModelPage{{10}, {}}, ModelPage{{}, {}}}}; // an empty leaf
    const exercise::ModelLayout layout =
        exercise::LayOutModel(tree, ModelPicture::Settings(), keys.Of());
    EXPECT_GT(DarkPixels(layout, false, false), 200);
    EXPECT_EQ(DarkPixels(layout, true, false), 0) << "an engine tree's layout is DrawTree's";
    EXPECT_EQ(DarkPixels(layout, false, true), 0) << "DrawTree paints engine trees only";

    // The empty leaf: a frame of one box, its inside left blank.
    const int empty = layout.IndexOf({1});
    ASSERT_GE(empty, 0);
    EXPECT_EQ(layout.Frame(std::size_t(empty)).width(), layout.Frame(0).width());
    EXPECT_EQ(layout.picture.pages[std::size_t(empty)].info.size, 1u);
    EXPECT_EQ(layout.picture.Key(layout.picture.pages[std::size_t(empty)], 1), nullptr);
}

TEST(ModelPictureInput, PagesAreChosenByClickNumberAndArrows) {
    Keys keys;
    ModelPicture picture;
    std::vector<ModelPage> leaves;
    for (int i = 0; i < 12; ++i)
        leaves.push_back(ModelPage{{10 * i + 1}, {}});
    std::vector<int> separators;
    for (int i = 1; i < 12; ++i)
        separators.push_back(10 * i);
    picture.Show(ModelPage{separators, leaves}, keys.Of());
    std::vector<PagePath> choices;
    for (int i = 0; i < 12; ++i)
        choices.push_back({i});
    picture.SetChoices(choices, true);
    picture.resize(picture.sizeHint());
    QSignalSpy chosen(&picture, &ModelPicture::pageChosen);

    QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.PageCentre({3}));
    QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.PageCentre({})); // not a choice
    QTest::keyClick(&picture, Qt::Key_1);
    QTest::keyClick(&picture, Qt::Key_2); // 12: no number could follow
    QTest::keyClick(&picture, Qt::Key_7); // 7: nothing could follow either
    QTest::keyClick(&picture, Qt::Key_1);
    EXPECT_TRUE(chosen.wait(2000)) << "1 alone, after the pause";
    QTest::keyClick(&picture, Qt::Key_Left);
    QTest::keyClick(&picture, Qt::Key_Return);
    const std::vector<PagePath> expected{{3}, {11}, {6}, {0}, {11}};
    ASSERT_EQ(chosen.size(), int(expected.size()));
    for (int i = 0; i < chosen.size(); ++i)
        EXPECT_EQ(chosen[i][0].value<PagePath>(), expected[std::size_t(i)]) << i;
}

} // namespace
