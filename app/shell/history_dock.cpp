#include "shell/history_dock.h"

#include "document/history_text.h"
#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "platform/run_flags.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { colMarker, colChange, colKeys, colPages, colLevels, colCount };
const QString kMarker = QStringLiteral("\u25B6");

} // namespace

HistoryDock::HistoryDock(QWidget* parent)
    : QDockWidget(tr("History"), parent), m_lines(new QTreeWidget), m_limit(new QSpinBox),
      m_rule(new QLabel), m_replay(new QAction(tr("&Replay Film"), m_lines)),
      m_replayButton(new QPushButton(tr("&Replay Film"))) {
    setObjectName(QStringLiteral("historyDock"));
    setAllowedAreas(Qt::AllDockWidgetAreas);

    m_lines->setObjectName(QStringLiteral("historyLines"));
    m_lines->setAccessibleName(tr("History of the tree"));
    m_lines->setColumnCount(colCount);
    m_lines->setHeaderLabels({QString(), tr("Step"), tr("Keys"), tr("Pages"), tr("Levels")});
    m_lines->setRootIsDecorated(false);
    m_lines->setUniformRowHeights(true);
    m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lines->header()->setStretchLastSection(false);
    m_lines->header()->setSectionResizeMode(colChange, QHeaderView::Stretch);
    for (int c : {colMarker, colKeys, colPages, colLevels})
        m_lines->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_lines->setToolTip(tr("Double-click a line to undo or redo every step up to it"));
    connect(m_lines, &QTreeWidget::itemDoubleClicked, this, &HistoryDock::onDoubleClicked);

    auto* copy = new QAction(tr("&Copy"), m_lines);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_lines->addAction(copy);
    m_lines->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &HistoryDock::CopyText);
    auto* copyButton = new QPushButton(tr("&Copy"));
    copyButton->setObjectName(QStringLiteral("historyCopy"));
    connect(copyButton, &QPushButton::clicked, this, &HistoryDock::CopyText);
    m_replay->setObjectName(QStringLiteral("historyReplayAction"));
    m_lines->addAction(m_replay);
    connect(m_replay, &QAction::triggered, this, &HistoryDock::ReplayCurrent);
    m_replayButton->setObjectName(QStringLiteral("historyReplay"));
    m_replayButton->setToolTip(tr("Show the chosen step happen again in the Steps panel"));
    connect(m_replayButton, &QPushButton::clicked, this, &HistoryDock::ReplayCurrent);
    connect(m_lines, &QTreeWidget::currentItemChanged, this, &HistoryDock::UpdateReplay);

    m_limit->setObjectName(QStringLiteral("historyLimit"));
    m_limit->setRange(int(history::TreeHistory::kMinLimit), int(history::TreeHistory::kMaxLimit));
    m_limit->setValue(int(history::TreeHistory::kDefaultLimit));
    m_limit->setSingleStep(100);
    connect(m_limit, &QSpinBox::valueChanged, this, &HistoryDock::onLimitChanged);
    m_rule->setObjectName(QStringLiteral("historyRule"));
    m_rule->setWordWrap(true);
    m_rule->setText(ruleText());

    auto* limitRow = new QHBoxLayout;
    auto* limitLabel = new QLabel(tr("Steps &kept:"));
    limitLabel->setBuddy(m_limit);
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(m_limit);
    limitRow->addStretch();
    limitRow->addWidget(m_replayButton);
    limitRow->addWidget(copyButton);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_lines, 1);
    layout->addLayout(limitRow);
    layout->addWidget(m_rule);
    setWidget(body);
    Refresh();
}

QString HistoryDock::ruleText() const {
    return tr("Each tree keeps at least its last %1 steps. Older steps are dropped a block at a "
              "time, so up to %2 more may stay; closing a document drops its history.")
        .arg(m_limit->value())
        .arg(history::TreeHistory::kCheckpointChanges - 1);
}

void HistoryDock::SetDocument(CKorvelDoc* doc) {
    if (m_doc == doc) return;
    if (m_doc) disconnect(m_doc, nullptr, this, nullptr);
    m_doc = doc;
    if (m_doc) {
        connect(m_doc, &CKorvelDoc::historyChanged, this, &HistoryDock::Refresh);
        const QSignalBlocker quiet(m_limit);
        m_limit->setValue(int(m_doc->History().Limit()));
    }
    m_rule->setText(ruleText());
    Refresh();
}

void HistoryDock::Refresh() {
    m_lines->clear();
    setWindowTitle(m_doc ? tr("History of %1").arg(m_doc->GetTitle()) : tr("History"));
    UpdateReplay();
    if (!m_doc) return;
    const history::TreeHistory& h = m_doc->History();
    QTreeWidgetItem* current = nullptr;
    for (unsigned p = 0; p <= h.Changes(); ++p) {
        const history::Figures& f = h.PointAt(p);
        const QString what =
            p == 0 ? tr("Start") : history::ChangeLine(h.ChangeAt(p - 1), h.PointAt(p - 1), f);
        auto* item =
            new QTreeWidgetItem(m_lines, {QString(), what, QString::number(f.keys),
                                          QString::number(f.pages), QString::number(f.levels)});
        item->setData(colChange, Qt::UserRole, p);
        item->setToolTip(colChange, what);
        if (p == h.Current()) current = item;
        if (int(p) == h.Saved()) item->setToolTip(colMarker, tr("Saved"));
    }
    if (current) {
        current->setText(colMarker, kMarker);
        QFont bold = current->font(colChange);
        bold.setBold(true);
        for (int c = 0; c < colCount; ++c)
            current->setFont(c, bold);
        m_lines->setCurrentItem(current);
        m_lines->scrollToItem(current);
    }
    UpdateReplay();
}

bool HistoryDock::chosenChange(unsigned& change) const {
    const QTreeWidgetItem* item = m_lines->currentItem();
    if (!item) return false;
    const unsigned point = item->data(colChange, Qt::UserRole).toUInt();
    if (point == 0) return false;
    change = point - 1;
    return true;
}

void HistoryDock::UpdateReplay() {
    unsigned change = 0;
    const bool can =
        m_doc && !RunOwnsTrees() && chosenChange(change) && m_doc->CanReplayChange(change);
    m_replay->setEnabled(can);
    m_replayButton->setEnabled(can);
}

void HistoryDock::ReplayCurrent() {
    UpdateReplay(); // the tree may have been locked since the last check
    unsigned change = 0;
    if (m_replay->isEnabled() && chosenChange(change)) emit replayRequested(m_doc, change);
}

QString HistoryDock::Text() const {
    QStringList lines;
    for (int i = 0; i < m_lines->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_lines->topLevelItem(i);
        QStringList cells;
        cells << (item->text(colMarker).isEmpty() ? QStringLiteral(" ") : item->text(colMarker))
              << item->text(colChange) << tr("keys %1").arg(item->text(colKeys))
              << tr("pages %1").arg(item->text(colPages))
              << tr("levels %1").arg(item->text(colLevels));
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + (lines.isEmpty() ? QString() : QStringLiteral("\n"));
}

void HistoryDock::CopyText() const {
    QApplication::clipboard()->setText(Text());
}

void HistoryDock::onDoubleClicked(QTreeWidgetItem* item) {
    if (!item || !m_doc) return;
    emit moveRequested(m_doc, item->data(colChange, Qt::UserRole).toUInt());
}

void HistoryDock::onLimitChanged(int limit) {
    m_rule->setText(ruleText());
    if (!m_doc) return;
    m_doc->History().SetLimit(unsigned(limit));
    Refresh();
}
