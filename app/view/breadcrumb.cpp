// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/breadcrumb.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "theme/picture_colours.h"
#include "view/page_map.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Shows the path as a row of texts and turns a click on one into a request for its page. Refresh
// fills two parallel lists, the texts and the first keys, where the same index means the same
// page. Painting and hit testing both take their positions from CrumbRect, so what is drawn and
// what is clickable agree. The keys are pointers into the document's tree, not copies, so Refresh
// has to follow a change of the tree before a crumb is clicked.
constexpr int kPadding = 6;                            // pixels around a crumb's text
const QString kSeparator = QStringLiteral(" \u203A "); // between two crumbs

} // namespace

BreadcrumbBar::BreadcrumbBar(CKorvelDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // Set here because the view reads this height in its own constructor to reserve its top
    // margin.
    setFixedHeight(fontMetrics().height() + 2 * kPadding);
    setAccessibleName(QCoreApplication::translate("Breadcrumb", "Path from the root"));
    setToolTip(QCoreApplication::translate(
        "Breadcrumb", "The path from the root to the page at the top of the picture, "
                      "each page named by its first key. Click one to show it."));
}

void BreadcrumbBar::Refresh() {
    std::vector<const NodZALT*> keys = PathToCurrentPage(*m_doc->m_pTree);
    QStringList crumbs;
    for (const NodZALT* first : keys) {
        // Every key of the document's tree is a CNod.
        const QString key = nodes::FormatKey(*static_cast<const CNod*>(first));
        crumbs.append(
            crumbs.isEmpty() ? QCoreApplication::translate("Breadcrumb", "Root %1").arg(key) : key);
    }
    // Equal texts are not enough: another key object can format the same, and a click would then
    // pass on the old pointer.
    if (crumbs == m_crumbs && keys == m_keys) return;
    m_crumbs = crumbs;
    m_keys = std::move(keys);
    setAccessibleDescription(m_crumbs.join(kSeparator));
    update();
}

QStringList BreadcrumbBar::Crumbs() const {
    return m_crumbs;
}

// Adds up widths in the regular font; only the last crumb is drawn bold, so no later position
// depends on it. With texts 40 wide and a separator of 12, crumb 0 spans x 3 to 48 and the text of
// crumb 1 starts at 58. An index out of range gives an empty rectangle.
QRect BreadcrumbBar::CrumbRect(int index) const {
    const QFontMetrics fm = fontMetrics();
    int x = kPadding;
    for (int i = 0; i < m_crumbs.size(); ++i) {
        const int w = fm.horizontalAdvance(m_crumbs[i]);
        if (i == index) return QRect(x - kPadding / 2, 0, w + kPadding, height());
        x += w + fm.horizontalAdvance(kSeparator);
    }
    return {};
}

void BreadcrumbBar::SetFocusShown(bool shown) {
    if (shown == m_bFocusShown) return;
    m_bFocusShown = shown;
    update();
}

void BreadcrumbBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_bFocusShown)
        painter.fillRect(0, height() - FocusLine, width(), FocusLine,
                         palette().color(QPalette::Highlight));
    const QFontMetrics fm = fontMetrics();
    // Centres the text: height 28, ascent 12 and descent 4 put the baseline at 18.
    const int baseline = (height() + fm.ascent() - fm.descent()) / 2;
    for (int i = 0; i < m_crumbs.size(); ++i) {
        const QRect crumb = CrumbRect(i);
        const bool current = i + 1 == m_crumbs.size();
        QFont font = this->font();
        font.setBold(current); // where the picture starts; the others are links up
        font.setUnderline(!current);
        painter.setFont(font);
        painter.setPen(current ? palette().color(QPalette::WindowText)
                               : theme::LegibleLink(palette()));
        painter.drawText(crumb.left() + kPadding / 2, baseline, m_crumbs[i]);
        if (!current) {
            painter.setFont(this->font());
            painter.setPen(palette().color(QPalette::WindowText));
            // QRect::right() is the last pixel inside, hence the + 1 to reach the text's end.
            painter.drawText(crumb.right() + 1 - kPadding / 2, baseline, kSeparator);
        }
    }
}

void BreadcrumbBar::mousePressEvent(QMouseEvent* event) {
    // Stops before the last crumb, whose page is current already.
    for (int i = 0; i + 1 < m_crumbs.size(); ++i)
        if (CrumbRect(i).contains(event->position().toPoint())) {
            ClickCrumb(i);
            return;
        }
}

void BreadcrumbBar::ClickCrumb(int index) {
    if (index < 0 || std::size_t(index) >= m_keys.size()) return;
    ShowPageOf(*m_doc, m_keys[std::size_t(index)]);
}
