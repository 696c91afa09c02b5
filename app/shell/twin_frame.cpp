// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/twin_frame.h"

#include "document/korvel_doc.h"
#include "twin/counter_strip.h"
#include "twin/twin.h"
#include "twin/twin_words.h"
#include "view/korvel_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// Two documents share one window, while the base class works with a single current document and
// view. A click, a focus change or Alt+1 and Alt+2 arrive through the event filter or
// keyPressEvent and end in MakeCurrent, which hands the chosen pair to the base class and emits
// halfChanged. Signals from either document or the twin run the other way and renew the title,
// heads, strip and note. The arrays docs_, views_ and heads_ share one index, 0 for left and 1 for
// right, and current_ is the side in use.
TwinFrame::TwinFrame(CKorvelDoc* left, CKorvelDoc* right, CloseHandler onClose)
    : CChildFrame(left, std::move(onClose)), twin_(std::make_unique<twin::Twin>(*left, *right)),
      docs_{left, right}, views_{GetActiveView(), new CKorvelView(right)} {
    setObjectName(QStringLiteral("twinFrame"));
    setWidget(nullptr); // the left view leaves the window for the splitter
    setWidget(buildBody());
    for (int side : {0, 1}) {
        views_[side]->installEventFilter(this);
        // The viewport needs a filter too: in a Qt scroll area mouse presses go to the viewport,
        // keys and focus to the view itself.
        views_[side]->viewport()->installEventFilter(this);
        connect(docs_[side], &CDocument::titleChanged, this, &TwinFrame::UpdateFrameTitle);
        connect(docs_[side], &CDocument::titleChanged, this, &TwinFrame::refresh);
        connect(docs_[side], &CDocument::modifiedChanged, this, &TwinFrame::showModified);
        connect(docs_[side], &CDocument::updateRequested, this, &TwinFrame::refresh);
    }
    connect(twin_.get(), &twin::Twin::noteChanged, this, &TwinFrame::refresh);
    connect(break_, &QPushButton::clicked, this, &TwinFrame::breakRequested);
    UpdateFrameTitle();
    // No signal has come yet, so the strip, note and modified mark are filled by hand.
    refresh();
}

// Defined here, where twin::Twin is a complete type, as deleting it through the unique_ptr
// requires.
TwinFrame::~TwinFrame() = default;

QWidget* TwinFrame::buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildCaptionBar(body));
    auto* split = new QSplitter(Qt::Horizontal, body);
    strip_ = new twin::CounterStrip;
    split->addWidget(views_[0]);
    split->addWidget(strip_);
    split->addWidget(views_[1]);
    // Both pictures stretch alike and the strip between them has no stretch, so added width goes
    // to the pictures.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(2, 1);
    // Dragging a handle cannot shrink the strip to nothing.
    split->setCollapsible(1, false);
    column->addWidget(split, 1);
    return body;
}

// The heads over the pictures, the note between them, the button at the end.
QWidget* TwinFrame::buildCaptionBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setBackgroundRole(QPalette::AlternateBase);
    bar->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 3, 6, 3);
    for (int side : {0, 1}) {
        heads_[side] = new QLabel(bar);
        heads_[side]->installEventFilter(this); // a click on it chooses its half
        heads_[side]->setToolTip(tr("Click to give your commands to this tree (Alt+1, "
                                    "Alt+2)"));
    }
    note_ = new QLabel(bar);
    note_->setWordWrap(true);
    note_->setObjectName(QStringLiteral("twinNote"));
    break_ = new QPushButton(tr("Brea&k Link"), bar);
    break_->setToolTip(tr("Ends the comparison: each tree goes on in a window of its own"));
    // Spare width is shared 1:2:1 between left head, note and right head; the button has no share.
    row->addWidget(heads_[0], 1);
    row->addWidget(note_, 2);
    row->addWidget(heads_[1], 1);
    row->addWidget(break_);
    return bar;
}

bool TwinFrame::Shows(const CKorvelDoc* doc) const {
    // Once the link is broken this is false for both halves, although the frame still holds their
    // pointers.
    return twin_->IsLinked() && twin_->SideOf(doc) >= 0;
}

QString TwinFrame::Note() const {
    return note_->text();
}

void TwinFrame::MakeCurrent(int side) {
    // One click can bring both a focus event and a mouse press; the second ends here, so
    // halfChanged is emitted once. A view already destroyed cannot become current.
    if (side == current_ || !views_[side]) return;
    current_ = side;
    SetCurrent(docs_[side], views_[side]);
    showHeads();
    emit halfChanged();
}

// "Compare: BTree1 (Pointers) | BTree2 (Cursors)", modified when either half is.
void TwinFrame::UpdateFrameTitle() {
    // Qt shows the "[*]" as an asterisk while the window is marked modified. Both names go in by
    // one arg call, so a "%2" inside the first is not replaced.
    setWindowTitle(
        tr("Compare: %1 | %2[*]").arg(twin::HalfName(*docs_[0]), twin::HalfName(*docs_[1])));
    showHeads();
}

void TwinFrame::showModified() {
    setWindowModified(docs_[0]->IsModified() || docs_[1]->IsModified());
    showHeads();
}

// The current half's head is bold and pointed at: "▶ BTree1 (Pointers) *".
void TwinFrame::showHeads() {
    // The labels exist only after buildCaptionBar has run.
    if (!heads_[0]) return;
    for (int side : {0, 1}) {
        const bool current = side == current_;
        QString text = twin::HalfName(*docs_[side]);
        if (docs_[side]->IsModified()) text += QStringLiteral(" *");
        heads_[side]->setText(current ? QStringLiteral("\u25B6 ") + text : text);
        QFont font = heads_[side]->font();
        font.setBold(current);
        heads_[side]->setFont(font);
        heads_[side]->setAlignment(side == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                             : Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TwinFrame::refresh() {
    strip_->Show(*docs_[0]->m_pTree, *docs_[1]->m_pTree, docs_[0]->GetTitle(),
                 docs_[1]->GetTitle());
    note_->setText(twin_->Note());
    showModified();
}

// A view's own keys come before the frame's: Alt+1 and Alt+2 are looked at on their way to them.
// (Alt with an arrow is the lesson's Previous and Next.)
bool TwinFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && switchHalf(*static_cast<QKeyEvent*>(event)))
        return true;
    // These events are not consumed: the click that chooses a half also reaches the picture under
    // it.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        for (int side : {0, 1})
            if (views_[side] && (watched == views_[side] || watched == views_[side]->viewport() ||
                                 watched == heads_[side]))
                MakeCurrent(side);
    return CChildFrame::eventFilter(watched, event);
}

void TwinFrame::keyPressEvent(QKeyEvent* event) {
    if (!switchHalf(*event)) CChildFrame::keyPressEvent(event);
}

bool TwinFrame::switchHalf(const QKeyEvent& key) {
    // The keypad flag is ignored, so digits typed there count as well; Alt+Shift+1 does not match.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier ||
        (key.key() != Qt::Key_1 && key.key() != Qt::Key_2))
        return false;
    const int side = key.key() == Qt::Key_1 ? 0 : 1;
    MakeCurrent(side);
    // The focus event this causes finds the side already current and changes nothing. When the
    // side was current before, the key still brings the focus back to its view.
    if (views_[side]) views_[side]->setFocus();
    return true;
}

void TwinFrame::destroyView() {
    // The base class knows one view, so the other is deleted here: with the right half current,
    // the left view goes first. Both pointers are null before the base class runs, so events
    // arriving meanwhile find no view to switch to.
    const int other = 1 - current_;
    delete views_[other];
    views_[other] = nullptr;
    views_[current_] = nullptr;
    CChildFrame::destroyView(); // the current one
}
