#include "view/breadcrumb.h"

#include "cli/key_text.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"
#include "view/page_map.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

CBreadcrumb::CBreadcrumb(CKorvelDoc* doc, QWidget* parent)
    : QWidget(parent), m_pDocument(doc), m_pLayout(new QHBoxLayout(this)) {
    m_pLayout->setContentsMargins(4, 1, 4, 1);
    m_pLayout->setSpacing(2);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // As tall as a row of its buttons whether or not it has any yet: the view keeps its room.
    QToolButton probe;
    probe.setText(QStringLiteral("0"));
    probe.setAutoRaise(true);
    setFixedHeight(probe.sizeHint().height() + 2);
}

void CBreadcrumb::Refresh() {
    while (QLayoutItem* item = m_pLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_keys.clear();
    const PageMap map = MapPages(*m_pDocument->m_pTree);
    const std::vector<std::size_t> path = map.PathToCurrent();
    for (std::size_t step = 0; step < path.size(); ++step) {
        const PageMapEntry& page = map.pages[path[step]];
        if (step > 0) m_pLayout->addWidget(new QLabel(QStringLiteral("\u203A"), this));
        const QString key = page.first ? cli::FormatKey(*static_cast<const CNod*>(page.first))
                                       : QString();
        auto* button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setText(step == 0 ? QStringLiteral("Root %1").arg(key) : key);
        button->setToolTip(QStringLiteral("Level %1: the page whose first key is %2")
                               .arg(page.level)
                               .arg(key));
        const int index = int(step);
        connect(button, &QToolButton::clicked, this, [this, index] { ClickStep(index); });
        // The current page's step is where the picture starts: shown, not a way to go.
        if (step + 1 == path.size()) {
            button->setEnabled(false);
            QFont bold = button->font();
            bold.setBold(true);
            button->setFont(bold);
        }
        m_pLayout->addWidget(button);
        m_keys.push_back(page.first);
    }
    m_pLayout->addStretch(1);
}

QStringList CBreadcrumb::Steps() const {
    QStringList steps;
    for (const QToolButton* button : findChildren<QToolButton*>())
        steps.append(button->text());
    return steps;
}

void CBreadcrumb::ClickStep(int index) {
    if (index < 0 || std::size_t(index) >= m_keys.size()) return;
    ShowPageOf(*m_pDocument, m_keys[std::size_t(index)]);
}
