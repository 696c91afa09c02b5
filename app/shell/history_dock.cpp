// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/history_dock.h"

#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "platform/run_flags.h"
#include "shell/history_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

using Column = HistoryModel::Column;

// Builds the History dock and keeps its list, step limit and replay controls in line with one
// document at a time. SetDocument() hands that document's history to the model and subscribes to
// its changes; each change then runs Refresh(), which syncs the rows before it selects the current
// point and rechecks the replay controls. Row numbers serve as point numbers throughout, so a row
// turns into a point or a change by plain arithmetic. Moves and replays are only requested by
// signals, while a new limit is written straight into the document's history.
HistoryDock::HistoryDock(QWidget* parent)
    : QDockWidget(tr("History"), parent), m_model(new HistoryModel(this)), m_lines(new QTreeView),
      m_limit(new QSpinBox), m_rule(new QLabel),
      m_replay(new QAction(tr("&Replay Film"), m_lines)),
      m_replayButton(new QPushButton(tr("&Replay Film"))) {
    setObjectName(QStringLiteral("historyDock"));
    setAllowedAreas(Qt::AllDockWidgetAreas);

    m_lines->setObjectName(QStringLiteral("historyLines"));
    m_lines->setAccessibleName(tr("History of the tree"));
    m_lines->setModel(m_model);
    m_lines->setRootIsDecorated(false);
    m_lines->setUniformRowHeights(true);
    m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = m_lines->header();
    // The last column is Levels. Were it stretched, it would take the spare width meant for the
    // change text.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(Column::colChange, QHeaderView::Stretch);
    for (int c : {Column::colMarker, Column::colKeys, Column::colPages, Column::colLevels})
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Columns fit the lines on screen: measuring every line of a long history at each change
    // would cost what the model saves.
    header->setResizeContentsPrecision(0);
    m_lines->setToolTip(tr("Double-click a line to undo or redo every step up to it"));
    connect(m_lines, &QTreeView::doubleClicked, this, &HistoryDock::onDoubleClicked);

    auto* copy = new QAction(tr("&Copy"), m_lines);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the list has the focus, so the copy key in the limit box still
    // copies from that box.
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_lines->addAction(copy);
    // The context menu is built from the list's own actions, so the order of the addAction() calls
    // is the order in the menu.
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
    // The selection model belongs to the model set on the view. This connection has to come after
    // setModel(), which installs a new one.
    connect(m_lines->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HistoryDock::UpdateReplay);

    m_limit->setObjectName(QStringLiteral("historyLimit"));
    m_limit->setRange(int(history::TreeHistory::kMinLimit), int(history::TreeHistory::kMaxLimit));
    // Set before valueChanged is connected, so that the default does not pass through
    // onLimitChanged() while the dock is half built.
    m_limit->setValue(int(history::TreeHistory::kDefaultLimit));
    m_limit->setSingleStep(100);
    connect(m_limit, &QSpinBox::valueChanged, this, &HistoryDock::onLimitChanged);
    m_rule->setObjectName(QStringLiteral("historyRule"));
    m_rule->setWordWrap(true);
    // ruleText() reads the limit box, so its range and value have to be in place by now.
    m_rule->setText(ruleText());

    auto* limitRow = new QHBoxLayout;
    auto* limitLabel = new QLabel(tr("Steps &kept:"));
    limitLabel->setBuddy(m_limit);
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(m_limit);
    limitRow->addStretch();
    limitRow->addWidget(m_replayButton);
    limitRow->addWidget(copyButton);

    // The list, limit box, rule label and button were made without a parent; the layouts make them
    // children of this widget, which then owns them.
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_lines, 1);
    layout->addLayout(limitRow);
    layout->addWidget(m_rule);
    setWidget(body);
    Refresh();
}

// The second figure is one less than a block: if a block held 10 changes, up to 9 could stay
// beyond the limit, as the tenth would complete a block that can go.
QString HistoryDock::ruleText() const {
    return tr("Each tree keeps at least its last %1 steps. Older steps are dropped a block at a "
              "time, so up to %2 more may stay; closing a document drops its history.")
        .arg(m_limit->value())
        .arg(history::TreeHistory::kCheckpointChanges - 1);
}

void HistoryDock::SetDocument(CKorvelDoc* doc) {
    if (m_doc == doc) return;
    // Cuts every connection from the old document to this dock, the lambda on destroyed included,
    // so a document no longer shown can't empty or refresh the list.
    if (m_doc) disconnect(m_doc, nullptr, this, nullptr);
    m_doc = doc;
    m_model->SetHistory(m_doc ? &m_doc->History() : nullptr);
    if (m_doc) {
        connect(m_doc, &CKorvelDoc::historyChanged, this, &HistoryDock::Refresh);
        // The rows read the history as they are shown: none may outlive it.
        connect(m_doc, &QObject::destroyed, this, [this] { m_model->SetHistory(nullptr); });
        // Showing the document's own limit is not an edit. Without the blocker, onLimitChanged()
        // would write the value back into the history and refresh once more.
        const QSignalBlocker quiet(m_limit);
        m_limit->setValue(int(m_doc->History().Limit()));
    }
    m_rule->setText(ruleText());
    Refresh();
}

// Sync() comes first because the row of the current point may not exist until then. UpdateReplay()
// is called outright, since currentChanged stays silent when the same row remains chosen although
// its change or the document's state differs.
void HistoryDock::Refresh() {
    setWindowTitle(m_doc ? tr("History of %1").arg(m_doc->GetTitle()) : tr("History"));
    if (m_doc) m_model->Sync();
    showCurrentPoint();
    UpdateReplay();
}

// The line of the current point becomes the chosen one and comes into sight.
void HistoryDock::showCurrentPoint() {
    if (!m_doc) return;
    const QModelIndex current = m_model->index(int(m_doc->History().Current()), 0);
    m_lines->setCurrentIndex(current);
    m_lines->scrollTo(current);
}

// Row 0 is the start and has no change; row 3 is point 3, reached by change 2. `change` is left
// untouched when the result is false.
bool HistoryDock::chosenChange(unsigned& change) const {
    const QModelIndex index = m_lines->currentIndex();
    if (!index.isValid()) return false;
    const unsigned point = unsigned(index.row());
    if (point == 0) return false;
    change = point - 1;
    return true;
}

void HistoryDock::UpdateReplay() {
    unsigned change = 0;
    // The order matters: chosenChange() fills `change` before CanReplayChange() reads it, and a
    // null document ends the test at once.
    const bool can =
        m_doc && !RunOwnsTrees() && chosenChange(change) && m_doc->CanReplayChange(change);
    m_replay->setEnabled(can);
    m_replayButton->setEnabled(can);
}

void HistoryDock::ReplayCurrent() {
    UpdateReplay(); // the tree may have been locked since the last check
    unsigned change = 0;
    // The change is looked up again because UpdateReplay() keeps its own copy local.
    if (m_replay->isEnabled() && chosenChange(change)) emit replayRequested(m_doc, change);
}

QString HistoryDock::Text() const {
    QStringList lines;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto text = [&](int column) {
            return m_model->index(row, column).data().toString();
        };
        const QString marker = text(Column::colMarker);
        QStringList cells;
        // A blank stands in for a missing marker, so the first column is never empty in the copied
        // text.
        cells << (marker.isEmpty() ? QStringLiteral(" ") : marker) << text(Column::colChange)
              << tr("keys %1").arg(text(Column::colKeys))
              << tr("pages %1").arg(text(Column::colPages))
              << tr("levels %1").arg(text(Column::colLevels));
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + (lines.isEmpty() ? QString() : QStringLiteral("\n"));
}

// Copies every line, whatever is selected; with no history shown, the clipboard gets an empty
// text.
void HistoryDock::CopyText() const {
    QApplication::clipboard()->setText(Text());
}

void HistoryDock::onDoubleClicked(const QModelIndex& index) {
    if (!index.isValid() || !m_doc) return;
    emit moveRequested(m_doc, unsigned(index.row()));
}

// The rule text follows the box even with no document. Refresh() then removes the rows of changes
// that the new limit made the history drop.
void HistoryDock::onLimitChanged(int limit) {
    m_rule->setText(ruleText());
    if (!m_doc) return;
    m_doc->History().SetLimit(unsigned(limit));
    Refresh();
}
