#include "view/breadcrumb.h"

#include "nodes/key_text.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"
#include "view/page_map.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kPadding = 6;                        // pixels around a step's text
const QString kSeparator = QStringLiteral(" \u203A "); // between two steps

} // namespace

BreadcrumbBar::BreadcrumbBar(CKorvelDoc* doc, QWidget* parent) : QWidget(parent), m_pDocument(doc) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFixedHeight(fontMetrics().height() + 2 * kPadding);
    setToolTip(QStringLiteral("The path from the root to the page at the top of the picture, "
                              "each page named by its first key. Click one to show it."));
}

void BreadcrumbBar::Refresh() {
    QStringList steps;
    std::vector<const NodZALT*> keys;
    const PageMap map = MapPages(*m_pDocument->m_pTree);
    for (const std::size_t i : map.PathToCurrent()) {
        const PageMapEntry& page = map.pages[i];
        const QString key =
            page.first ? nodes::FormatKey(*static_cast<const CNod*>(page.first)) : QString();
        steps.append(keys.empty() ? QStringLiteral("Root %1").arg(key) : key);
        keys.push_back(page.first);
    }
    if (steps == m_steps && keys == m_keys) return;
    m_steps = steps;
    m_keys = keys;
    update();
}

QStringList BreadcrumbBar::Steps() const {
    return m_steps;
}

QRect BreadcrumbBar::StepRect(int index) const {
    const QFontMetrics fm = fontMetrics();
    int x = kPadding;
    for (int i = 0; i < m_steps.size(); ++i) {
        const int w = fm.horizontalAdvance(m_steps[i]);
        if (i == index) return QRect(x - kPadding / 2, 0, w + kPadding, height());
        x += w + fm.horizontalAdvance(kSeparator);
    }
    return {};
}

void BreadcrumbBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics fm = fontMetrics();
    const int baseline = (height() + fm.ascent() - fm.descent()) / 2;
    for (int i = 0; i < m_steps.size(); ++i) {
        const QRect step = StepRect(i);
        const bool current = i + 1 == m_steps.size();
        QFont font = this->font();
        font.setBold(current); // where the picture starts; the others are links up
        font.setUnderline(!current);
        painter.setFont(font);
        painter.setPen(palette().color(current ? QPalette::WindowText : QPalette::Link));
        painter.drawText(step.left() + kPadding / 2, baseline, m_steps[i]);
        if (!current) {
            painter.setFont(this->font());
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(step.right() + 1 - kPadding / 2, baseline, kSeparator);
        }
    }
}

void BreadcrumbBar::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i + 1 < m_steps.size(); ++i)
        if (StepRect(i).contains(event->position().toPoint())) {
            ClickStep(i);
            return;
        }
}

void BreadcrumbBar::ClickStep(int index) {
    if (index < 0 || std::size_t(index) >= m_keys.size()) return;
    ShowPageOf(*m_pDocument, m_keys[std::size_t(index)]);
}
