// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/window/lesson_outline.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lesson {

namespace {

constexpr int kVisibleRows = 5; // the list's height, in rows: the film keeps most of the panel

QPushButton* button(QWidget* parent, const QString& text, const char* icon, const QString& tip) {
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), text, parent);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::TabFocus); // the keys stay with the document windows
    return b;
}

} // namespace

LessonOutline::LessonOutline(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), rows_(new QListWidget(this)),
      remark_(new QLabel(this)), state_(new QLabel(this)) {
    setObjectName(QStringLiteral("lessonOutline"));
    rows_->setObjectName(QStringLiteral("lessonRows"));
    rows_->setToolTip(tr("The lesson, line by line: choose an operation to play it from there"));
    rows_->setMaximumHeight(rows_->fontMetrics().height() * kVisibleRows + 8);
    rows_->setTextElideMode(Qt::ElideRight); // a long remark shows whole in its tooltip
    rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_->setAccessibleName(tr("Lesson outline"));
    // A row is chosen with a click, or from the keyboard with Enter on the row (Alt+Left and
    // Alt+Right move through the lesson from anywhere).
    const auto jump = [this](QListWidgetItem* item) {
        // The row is turned into an operation here, so listeners to jumpRequested never deal in
        // rows; a lesson without operations sends -1.
        emit jumpRequested(operationOfRow(rows_->row(item)));
    };
    connect(rows_, &QListWidget::itemClicked, this, jump);
    connect(rows_, &QListWidget::itemActivated, this, jump);

    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    remark_->setObjectName(QStringLiteral("lessonRemark"));
    remark_->setWordWrap(true);
    remark_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont large = remark_->font();
    large.setPointSizeF(large.pointSizeF() * 1.25);
    remark_->setFont(large);
    state_->setWordWrap(true);

    auto* words = new QVBoxLayout;
    words->addWidget(title_);
    // The remark alone stretches, so it takes the spare height and keeps the state and the buttons
    // at the bottom.
    words->addWidget(remark_, 1);
    words->addWidget(state_);
    words->addWidget(buildButtons());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(rows_, 3);
    row->addLayout(words, 2);
}

// Sets previous_ and next_, which are null until then, because Update enables and disables them;
// the End Lesson button needs no member, as its state never changes.
QWidget* LessonOutline::buildButtons() {
    auto* bar = new QWidget(this);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    previous_ = button(bar, tr("Previous"), "go-previous",
                       tr("Back to the lesson's operation before (Alt+Left)"));
    next_ = button(bar, tr("Next"), "go-next",
                   tr("The lesson's next operation, and on from there to its next pause "
                      "(Alt+Right)"));
    QPushButton* end = button(bar, tr("End Lesson"), "process-stop",
                              tr("The lesson ends; its windows stay"));
    connect(previous_, &QPushButton::clicked, this, &LessonOutline::previousRequested);
    connect(next_, &QPushButton::clicked, this, &LessonOutline::nextRequested);
    connect(end, &QPushButton::clicked, this, &LessonOutline::endRequested);
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addStretch(1);
    buttons->addWidget(end);
    return bar;
}

// The player is borrowed, not owned: whoever destroys it must call Show(nullptr, ...) first, as
// Lessons::End does. player_ is set before the two calls below because both read it.
void LessonOutline::Show(const LessonPlayer* player, const QString& title) {
    player_ = player;
    title_->setText(title);
    fillRows();
    Update(QString());
}

// Makes one row for each instruction, in the script's order, so a row's number is its
// instruction's index. Update, MarkedRow and operationOfRow all count on that; a skipped or extra
// row would shift the mark and the jumps.
void LessonOutline::fillRows() {
    rows_->clear();
    if (!player_) return;
    for (const Instruction& line : player_->Script().instructions) {
        // Given the list as its parent, the item appends itself to it.
        auto* item = new QListWidgetItem(line.text, rows_);
        item->setToolTip(tr("Line %1: %2").arg(line.line).arg(line.text));
        if (line.verb == Verb::say) {
            QFont italic = item->font();
            italic.setItalic(true);
            item->setFont(italic);
        }
    }
}

// The operation a row leads to: its own, or the next one after it (the last at the end).
int LessonOutline::operationOfRow(int row) const {
    // Takes the first operation whose instruction is at or after the row, which relies on the
    // operations standing in line order. With operations at instructions 1, 3 and 4, row 2 leads
    // to operation 1 and row 5 to operation 2, the last. Without operations the result is -1,
    // which Lessons::play turns away.
    const std::vector<LessonPlayer::Operation>& ops = player_ ? player_->Operations()
                                                              : std::vector<LessonPlayer::Operation>{};
    for (int i = 0; i < int(ops.size()); ++i)
        if (ops[std::size_t(i)].instruction >= row) return i;
    return int(ops.size()) - 1;
}

void LessonOutline::Update(const QString& state) {
    state_->setText(state);
    const int current = player_ ? player_->Current() : -1;
    // A named empty vector lets ops be a reference in both cases, so the player's operations are
    // not copied.
    const std::vector<LessonPlayer::Operation> none;
    const auto& ops = player_ ? player_->Operations() : none;
    const int marked = MarkedRow();
    for (int row = 0; row < rows_->count(); ++row) {
        QListWidgetItem* item = rows_->item(row);
        // The text comes from the script and not from the item, whose text already carries the
        // arrow or the padding of the last Update.
        const QString text = player_->Script().instructions[std::size_t(row)].text;
        item->setText((row == marked ? QStringLiteral("\u25B6 ") : QStringLiteral("   ")) + text);
        QFont font = item->font();
        font.setBold(row == marked);
        item->setFont(font);
        // Before any operation marked is -1, so every row counts as still to come and is grey.
        item->setForeground(row > marked ? palette().color(QPalette::PlaceholderText)
                                             : palette().color(QPalette::Text));
    }
    if (marked >= 0) rows_->scrollToItem(rows_->item(marked), QAbstractItemView::PositionAtCenter);
    QString remark = current >= 0 ? ops[std::size_t(current)].remark : QString();
    // The ending joins the remark of the last operation. In a lesson with no operations current is
    // -1 and -1 + 1 equals the size 0, so the ending shows from the start.
    if (player_ && current + 1 == int(ops.size()) && !player_->Ending().isEmpty())
        remark += (remark.isEmpty() ? QString() : QStringLiteral("\n\n")) + player_->Ending();
    remark_->setText(remark);
    // Previous stays enabled on operation 0, since from there Lessons::Previous goes back to the
    // untouched first tree.
    previous_->setEnabled(current >= 0);
    next_->setEnabled(player_ && current + 1 < int(ops.size()));
}

// The texts include the arrow or the three blanks that Update puts before each line.
QStringList LessonOutline::Rows() const {
    QStringList rows;
    for (int row = 0; row < rows_->count(); ++row)
        rows << rows_->item(row)->text();
    return rows;
}

// Gives the current operation's instruction index, which is also its row; -1 when there is no
// lesson or nothing has been played.
int LessonOutline::MarkedRow() const {
    const int current = player_ ? player_->Current() : -1;
    return current >= 0 ? player_->Operations()[std::size_t(current)].instruction : -1;
}

QString LessonOutline::Remark() const {
    return remark_->text();
}

QString LessonOutline::State() const {
    return state_->text();
}

} // namespace lesson
