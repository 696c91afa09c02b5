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

enum Column { colMarker, colStep, colKeys, colPages, colLevels, colCount };
const QString kMarker = QStringLiteral("\u25B6");

} // namespace

CHistoryDock::CHistoryDock(QWidget* parent)
    : QDockWidget(tr("History"), parent), m_pLines(new QTreeWidget), m_pLimit(new QSpinBox),
      m_pRule(new QLabel), m_pReplay(new QAction(tr("&Replay Film"), m_pLines)),
      m_pReplayButton(new QPushButton(tr("&Replay Film"))) {
    setObjectName(QStringLiteral("historyDock"));
    setAllowedAreas(Qt::AllDockWidgetAreas);

    m_pLines->setObjectName(QStringLiteral("historyLines"));
    m_pLines->setColumnCount(colCount);
    m_pLines->setHeaderLabels({QString(), tr("Step"), tr("Keys"), tr("Pages"), tr("Levels")});
    m_pLines->setRootIsDecorated(false);
    m_pLines->setUniformRowHeights(true);
    m_pLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pLines->header()->setStretchLastSection(false);
    m_pLines->header()->setSectionResizeMode(colStep, QHeaderView::Stretch);
    for (int c : {colMarker, colKeys, colPages, colLevels})
        m_pLines->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_pLines->setToolTip(tr("Double-click a line to undo or redo every step up to it"));
    connect(m_pLines, &QTreeWidget::itemDoubleClicked, this, &CHistoryDock::onDoubleClicked);

    auto* copy = new QAction(tr("&Copy"), m_pLines);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_pLines->addAction(copy);
    m_pLines->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &CHistoryDock::CopyText);
    auto* copyButton = new QPushButton(tr("&Copy"));
    copyButton->setObjectName(QStringLiteral("historyCopy"));
    connect(copyButton, &QPushButton::clicked, this, &CHistoryDock::CopyText);
    m_pReplay->setObjectName(QStringLiteral("historyReplayAction"));
    m_pLines->addAction(m_pReplay);
    connect(m_pReplay, &QAction::triggered, this, &CHistoryDock::ReplayCurrent);
    m_pReplayButton->setObjectName(QStringLiteral("historyReplay"));
    m_pReplayButton->setToolTip(tr("Show the chosen step happen again in the Steps panel"));
    connect(m_pReplayButton, &QPushButton::clicked, this, &CHistoryDock::ReplayCurrent);
    connect(m_pLines, &QTreeWidget::currentItemChanged, this, &CHistoryDock::UpdateReplay);

    m_pLimit->setObjectName(QStringLiteral("historyLimit"));
    m_pLimit->setRange(int(history::TreeHistory::kMinLimit), int(history::TreeHistory::kMaxLimit));
    m_pLimit->setValue(int(history::TreeHistory::kDefaultLimit));
    m_pLimit->setSingleStep(100);
    connect(m_pLimit, &QSpinBox::valueChanged, this, &CHistoryDock::onLimitChanged);
    m_pRule->setObjectName(QStringLiteral("historyRule"));
    m_pRule->setWordWrap(true);
    m_pRule->setText(ruleText());

    auto* limitRow = new QHBoxLayout;
    auto* limitLabel = new QLabel(tr("Steps &kept:"));
    limitLabel->setBuddy(m_pLimit);
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(m_pLimit);
    limitRow->addStretch();
    limitRow->addWidget(m_pReplayButton);
    limitRow->addWidget(copyButton);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_pLines, 1);
    layout->addLayout(limitRow);
    layout->addWidget(m_pRule);
    setWidget(body);
    Refresh();
}

QString CHistoryDock::ruleText() const {
    return tr("Each tree keeps at least its last %1 steps. Older steps are dropped a block at a "
              "time, so up to %2 more may stay; closing a document drops its history.")
        .arg(m_pLimit->value())
        .arg(history::TreeHistory::kCheckpointSteps - 1);
}

void CHistoryDock::SetDocument(CKorvelDoc* doc) {
    if (m_pDoc == doc) return;
    if (m_pDoc) disconnect(m_pDoc, nullptr, this, nullptr);
    m_pDoc = doc;
    if (m_pDoc) {
        connect(m_pDoc, &CKorvelDoc::historyChanged, this, &CHistoryDock::Refresh);
        const QSignalBlocker quiet(m_pLimit);
        m_pLimit->setValue(int(m_pDoc->History().Limit()));
    }
    m_pRule->setText(ruleText());
    Refresh();
}

void CHistoryDock::Refresh() {
    m_pLines->clear();
    setWindowTitle(m_pDoc ? tr("History of %1").arg(m_pDoc->GetTitle()) : tr("History"));
    UpdateReplay();
    if (!m_pDoc) return;
    const history::TreeHistory& h = m_pDoc->History();
    QTreeWidgetItem* current = nullptr;
    for (unsigned p = 0; p <= h.Steps(); ++p) {
        const history::Figures& f = h.PointAt(p);
        const QString what = p == 0 ? tr("Start")
                                    : history::StepLine(h.StepAt(p - 1), h.PointAt(p - 1), f);
        auto* item = new QTreeWidgetItem(m_pLines, {QString(), what, QString::number(f.keys),
                                                    QString::number(f.pages),
                                                    QString::number(f.levels)});
        item->setData(colStep, Qt::UserRole, p);
        item->setToolTip(colStep, what);
        if (p == h.Current()) current = item;
        if (int(p) == h.Saved()) item->setToolTip(colMarker, tr("Saved"));
    }
    if (current) {
        current->setText(colMarker, kMarker);
        QFont bold = current->font(colStep);
        bold.setBold(true);
        for (int c = 0; c < colCount; ++c)
            current->setFont(c, bold);
        m_pLines->setCurrentItem(current);
        m_pLines->scrollToItem(current);
    }
    UpdateReplay();
}

bool CHistoryDock::chosenStep(unsigned& step) const {
    const QTreeWidgetItem* item = m_pLines->currentItem();
    if (!item) return false;
    const unsigned point = item->data(colStep, Qt::UserRole).toUInt();
    if (point == 0) return false;
    step = point - 1;
    return true;
}

void CHistoryDock::UpdateReplay() {
    unsigned step = 0;
    const bool can = m_pDoc && !RunOwnsTrees() && chosenStep(step) && m_pDoc->CanReplayStep(step);
    m_pReplay->setEnabled(can);
    m_pReplayButton->setEnabled(can);
}

void CHistoryDock::ReplayCurrent() {
    UpdateReplay(); // the tree may have been locked since the last check
    unsigned step = 0;
    if (m_pReplay->isEnabled() && chosenStep(step)) emit replayRequested(m_pDoc, step);
}

QString CHistoryDock::Text() const {
    QStringList lines;
    for (int i = 0; i < m_pLines->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_pLines->topLevelItem(i);
        QStringList cells;
        cells << (item->text(colMarker).isEmpty() ? QStringLiteral(" ") : item->text(colMarker))
              << item->text(colStep) << tr("keys %1").arg(item->text(colKeys))
              << tr("pages %1").arg(item->text(colPages))
              << tr("levels %1").arg(item->text(colLevels));
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + (lines.isEmpty() ? QString() : QStringLiteral("\n"));
}

void CHistoryDock::CopyText() const {
    QApplication::clipboard()->setText(Text());
}

void CHistoryDock::onDoubleClicked(QTreeWidgetItem* item) {
    if (!item || !m_pDoc) return;
    emit moveRequested(m_pDoc, item->data(colStep, Qt::UserRole).toUInt());
}

void CHistoryDock::onLimitChanged(int limit) {
    m_pRule->setText(ruleText());
    if (!m_pDoc) return;
    m_pDoc->History().SetLimit(unsigned(limit));
    Refresh();
}
