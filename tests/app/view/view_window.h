// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixture of the view tests that work on a real window: a view of the fixture's document alone in
// a window of its own, shown offscreen, with what it paints and what it shows, and real mouse
// double-clicks on it.
#pragma once

#include "platform/run_flags.h"
#include "view/korvel_view.h"
#include "view_fixture.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <memory>

namespace view_testing {

class ViewWindow : public ColourDocument {
protected:
    void SetUp() override { m_view = OpenWindow(QSize(480, 480)); }
    void TearDown() override { g_bWorkerActive = 0; }

    // A new view of the document in a window whose inside (without frame and scroll bars) is
    // `size`, shown and exposed; not yet updated.
    std::unique_ptr<CKorvelView> OpenWindow(QSize size) {
        auto view = std::make_unique<CKorvelView>(&m_doc);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->resize(size + view->size() - view->viewport()->size());
        EXPECT_EQ(view->viewport()->size(), size);
        return view;
    }

    // The tree, the view's first update, and the paint that follows it.
    void Open(unsigned order, std::initializer_list<int> keys) {
        MakeTree(order, keys);
        InitialUpdate(*m_view);
        Settle();
    }

    // Lets the window paint what it has been asked to paint.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // What the window shows right now, without painting it.
    QImage OnScreen() const {
        Settle();
        const QRect inside(m_view->viewport()->mapTo(m_view.get(), QPoint(0, 0)),
                           m_view->viewport()->size());
        const QImage window = m_view->screen()
                                  ->grabWindow(m_view->winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        return window.copy(inside);
    }
    // The window painted afresh.
    QImage Painted() const {
        return m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The window point in the middle of key `n`'s box as last painted.
    QPoint Centre(int n) const {
        const int half = int(m_view->Settings().nNodeSize) / 2;
        return BoxOf(n) + QPoint(half, half) - m_view->GetScrollPosition();
    }
    void DoubleClick(Qt::MouseButton button, QPoint point) {
        QTest::mouseDClick(m_view->viewport(), button, Qt::NoModifier, point);
        Settle();
    }

    // The keys of the picture's top page (the tree's current page), by number.
    std::vector<int> TopPage() {
        std::vector<int> numbers;
        for (unsigned i = 1; const NodZALT* key = Tree()[i]; ++i)
            for (const auto& [n, k] : m_keys)
                if (k == key) numbers.push_back(n);
        return numbers;
    }
    // Whether the tree holds key number `n` (asked with a key of the same value: a deleted key
    // object is gone).
    bool Holds(int n) {
        CNodColor probe(CNodColor::ToColorRef(KeyColour(n)));
        return Tree().Search(probe) != 0;
    }

    std::unique_ptr<CKorvelView> m_view;
};

} // namespace view_testing
