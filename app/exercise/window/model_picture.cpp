// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/window/model_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace exercise {

namespace {

// Paints a small tree and turns mouse and keys into chosen pages. Show lays the tree out and hands
// the result to the painter; SetChoices must follow it, since Show empties the choices. Clicks on
// a page, typed numbers and Enter end in choose, which emits pageChosen, while a click on a key
// may emit keyChosen instead. Marks are kept by page path and key number and looked up at each
// paint. Layout places become widget places by adding origin().
constexpr int kTypingMs = 700; // a typed page number is complete after this pause

QPen markPen(ModelPicture::Mark mark) {
    QPen pen(ModelPicture::Colour(mark), 3);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (mark) {
    case ModelPicture::Mark::chosen:
        pen.setWidth(2);
        pen.setDashPattern({4, 3});
        break;
    case ModelPicture::Mark::wrong:
        // Wrong and fault share a colour, so the dashes are what tells them apart.
        pen.setDashPattern({2, 2});
        break;
    case ModelPicture::Mark::right:
    case ModelPicture::Mark::fault:
        break;
    }
    return pen;
}

} // namespace

ModelPicture::ModelPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come just while a button is held, and the hover tint would not
    // follow the mouse.
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    painter_.m_settings = Settings();
    typing_.setSingleShot(true);
    typing_.setInterval(kTypingMs);
    connect(&typing_, &QTimer::timeout, this, [this] {
        const int number = typed_.toInt();
        typed_.clear();
        choose(number - 1);
    });
}

ModelPicture* ModelPicture::InScrollArea(QWidget* parent, const QString& name, QWidget** area) {
    auto* scroll = new QScrollArea(parent);
    auto* picture = new ModelPicture;
    picture->setObjectName(name);
    // The scroll area takes ownership of the picture, which was made without a parent.
    scroll->setWidget(picture);
    // Lets the picture fill a larger area, which is why origin() has to centre the tree.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Base);
    *area = scroll;
    return picture;
}

// Smaller gaps than a tree view's: an exercise's tree is small and seen whole.
DisplaySettings ModelPicture::Settings() {
    // The painter and LayOutModel both get these settings, so their places agree; levels are 32 +
    // 60 = 92 pixels apart.
    DisplaySettings s;
    s.nNodeSize = 32;
    s.nPageGap = 22;
    s.nLevelGap = 60;
    return s;
}

const QColor& ModelPicture::Colour(Mark mark) {
    // Blue, bluish green and vermilion of a palette safe for colour-blind eyes.
    static const QColor blue(0x00, 0x72, 0xB2);
    static const QColor green(0x00, 0x9E, 0x73);
    static const QColor vermilion(0xD5, 0x5E, 0x00);
    switch (mark) {
    case Mark::chosen:
        return blue;
    case Mark::right:
        return green;
    case Mark::wrong:
    case Mark::fault:
        break;
    }
    return vermilion;
}

void ModelPicture::Show(ModelPage root, KeyOf keyOf) {
    // The layout keeps pointers to the pages, so it has to be built from root_, the copy that
    // stays, and not before the move.
    root_ = std::move(root);
    keyOf_ = std::move(keyOf);
    layout_ = LayOutModel(root_, Settings(), keyOf_);
    painter_.SetLayout(layout_.picture);
    choices_.clear();
    choiceIndex_.clear();
    hover_ = cursor_ = -1;
    ClearMarks();
    updateGeometry();
    adjustSize();
    update();
}

void ModelPicture::Clear() {
    root_ = ModelPage{};
    keyOf_ = {};
    layout_ = ModelLayout{};
    painter_.ForgetLayout();
    SetChoices({}, false);
    ClearMarks();
    updateGeometry();
}

void ModelPicture::SetChoices(std::vector<PagePath> pages, bool numbered) {
    choices_ = std::move(pages);
    numbered_ = numbered;
    choiceIndex_.clear();
    // Runs in step with choices_; a path the layout does not know gives -1, and frameOf then
    // returns an empty rectangle.
    for (const PagePath& path : choices_)
        choiceIndex_.push_back(layout_.IndexOf(path));
    hover_ = cursor_ = -1;
    setCursor(choices_.empty() && !keysClickable_ ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void ModelPicture::MarkPage(const PagePath& page, Mark mark, const QString& word) {
    // A second mark on the same page replaces the first, word included.
    pageMarks_[page] = {mark, word};
    update();
}

void ModelPicture::MarkKey(int number, Mark mark) {
    keyMarks_[number] = mark;
    update();
}

void ModelPicture::ClearMarks() {
    pageMarks_.clear();
    keyMarks_.clear();
    update();
}

QSize ModelPicture::sizeHint() const {
    if (layout_.picture.IsEmpty()) return QSize(200, 80);
    return TreePainter::PictureSize(layout_.picture) + QSize(0, LabelRoom + BadgeRoom);
}

// Centred in the room the widget has, the words' room kept above.
QPoint ModelPicture::origin() const {
    const QSize picture = TreePainter::PictureSize(layout_.picture);
    const int spare = height() - picture.height() - LabelRoom - BadgeRoom;
    // In a widget too small for the picture the spare room is negative; both maxima keep the
    // origin from moving off to the left or into the words' room.
    return QPoint(std::max(0, (width() - picture.width()) / 2), LabelRoom + std::max(0, spare / 2));
}

QRect ModelPicture::frameOf(int choice) const {
    const int index = choiceIndex_[std::size_t(choice)];
    return index < 0 ? QRect() : layout_.Frame(std::size_t(index)).translated(origin());
}

QPoint ModelPicture::PageCentre(const PagePath& path) const {
    const int index = layout_.IndexOf(path);
    return index < 0 ? QPoint() : layout_.Frame(std::size_t(index)).translated(origin()).center();
}

QPoint ModelPicture::KeyCentre(int number) const {
    // If a number stands in more than one box, the first in layout order wins, and there children
    // come before their parents.
    for (std::size_t i = 0; i < layout_.pages.size(); ++i) {
        const std::vector<int>& keys = layout_.pages[i]->keys;
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (keys[k] == number) return layout_.KeyBox(i, k).translated(origin()).center();
    }
    return QPoint();
}

int ModelPicture::choiceAt(QPoint point) const {
    for (int c = 0; c < int(choices_.size()); ++c)
        if (frameOf(c).adjusted(-3, -3, 3, 3).contains(point)) return c;
    return -1;
}

std::optional<int> ModelPicture::keyAt(QPoint point) const {
    const QPoint at = point - origin();
    for (std::size_t i = 0; i < layout_.pages.size(); ++i) {
        const std::vector<int>& keys = layout_.pages[i]->keys;
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (layout_.KeyBox(i, k).contains(at)) return keys[k];
    }
    return std::nullopt;
}

void ModelPicture::choose(int choice) {
    // The one gate for choosing a page: choiceAt's -1 for a click beside the pages and a typed
    // number out of range stop here.
    if (choice < 0 || choice >= int(choices_.size())) return;
    // Arrows go on from the page just chosen, however it was picked.
    cursor_ = choice;
    update();
    emit pageChosen(choices_[std::size_t(choice)]);
}

// --- input -------------------------------------------------------------------------------------

void ModelPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    // Keys come first, so a click on a key's box does not also choose its page.
    if (keysClickable_)
        if (const std::optional<int> key = keyAt(at)) {
            emit keyChosen(*key);
            return;
        }
    choose(choiceAt(at));
}

void ModelPicture::mouseMoveEvent(QMouseEvent* event) {
    const int under = choiceAt(event->position().toPoint());
    if (under != hover_) {
        hover_ = under;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void ModelPicture::leaveEvent(QEvent* event) {
    // No move event arrives from outside the widget, so the tint would stay without this.
    hover_ = -1;
    update();
    QWidget::leaveEvent(event);
}

void ModelPicture::typeDigit(int digit) {
    typed_ += QChar(u'0' + digit);
    const int number = typed_.toInt();
    // With 25 choices, a 2 waits, as 20 to 25 may follow; 2 then 5 gives 250 > 25 and is chosen at
    // once, and so is a 3, as 30 > 25.
    if (number * 10 > int(choices_.size())) { // no other number could follow
        typing_.stop();
        typed_.clear();
        choose(number - 1);
    } else {
        // Starting a running timer restarts it, so each digit gets the full pause.
        typing_.start();
    }
}

void ModelPicture::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const int count = int(choices_.size());
    if (count == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QWidget::keyPressEvent(event);
    if (numbered_ && key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(key - Qt::Key_0);
    } else if (key == Qt::Key_Right || key == Qt::Key_Down) {
        cursor_ = (cursor_ + 1) % count;
        update();
    } else if (key == Qt::Key_Left || key == Qt::Key_Up) {
        // Wraps at the start: from the first of five choices, (0 + 5 - 1) % 5 = 4 leads to the
        // last.
        cursor_ = (cursor_ + count - 1) % count;
        update();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
               cursor_ >= 0) {
        choose(cursor_);
    } else {
        // The base class leaves the event unaccepted, so it goes on to the parent; that is how
        // digits reach the window when the choices have no numbers.
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

// --- painting ----------------------------------------------------------------------------------

void ModelPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (layout_.picture.IsEmpty()) return;
    // The order is the stacking: tint under the tree, marks and badges over it.
    paintHighlights(p);
    p.save();
    TreePainter::SelectDefaults(p);
    painter_.DrawLayout(p, -origin());
    p.restore();
    paintMarks(p);
    if (numbered_) paintBadges(p, event->rect());
}

// The page under the mouse, and the one the arrows stand on while the picture has the focus.
void ModelPicture::paintHighlights(QPainter& p) {
    const QColor tint = Colour(Mark::chosen);
    if (hover_ >= 0) {
        QColor fill = tint;
        fill.setAlpha(40);
        p.fillRect(frameOf(hover_).adjusted(-4, -4, 4, 4), fill);
    }
    // Without the focus the arrows do not reach the picture, so their frame is hidden.
    if (cursor_ >= 0 && hasFocus()) {
        QPen pen(tint, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the rectangle at the right and bottom, so 5 there
        // matches 6 at the left and top.
        p.drawRect(frameOf(cursor_).adjusted(-6, -6, 5, 5));
    }
}

void ModelPicture::paintMarks(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (const auto& [path, mark] : pageMarks_) {
        const int index = layout_.IndexOf(path);
        if (index < 0) continue;
        const QRect frame = layout_.Frame(std::size_t(index)).translated(origin());
        p.setPen(markPen(mark.first));
        p.setBrush(Qt::NoBrush);
        // A pen of 3 centred 3.5 pixels out covers 2 to 5, leaving the painter's own frame
        // visible.
        p.drawRect(QRectF(frame).adjusted(-3.5, -3.5, 3.5, 3.5));
        if (!mark.second.isEmpty()) paintWord(p, frame, mark.first, mark.second);
    }
    for (std::size_t i = 0; i < layout_.pages.size(); ++i) {
        const std::vector<int>& keys = layout_.pages[i]->keys;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto found = keyMarks_.find(keys[k]);
            if (found == keyMarks_.end()) continue;
            QPen pen = markPen(found->second);
            pen.setWidth(2);
            p.setPen(pen);
            p.drawEllipse(QRectF(layout_.KeyBox(i, k).translated(origin())).adjusted(2, 2, -2, -2));
        }
    }
    p.restore();
}

// The word of a mark: above its page for what the answer is (right, fault), below it for what
// the student chose, so that the two words of neighbouring pages keep apart. On a plate of the
// background, so links do not cross it.
void ModelPicture::paintWord(QPainter& p, const QRect& frame, Mark mark, const QString& word) {
    const bool below = mark == Mark::chosen || mark == Mark::wrong;
    const QFontMetrics metrics(p.font());
    QRect plate(0, 0, metrics.horizontalAdvance(word) + 6, metrics.height());
    plate.moveCenter(frame.center());
    // Centring set both directions; this replaces the vertical one and keeps the horizontal.
    plate.moveTop(below ? frame.bottom() + 6 : frame.top() - 6 - plate.height());
    QColor base = palette().color(QPalette::Base);
    base.setAlpha(220);
    p.fillRect(plate, base);
    p.setPen(Colour(mark).darker(115));
    p.drawText(plate, Qt::AlignCenter, word);
}

// Each choice's number in a small disc under its page.
void ModelPicture::paintBadges(QPainter& p, const QRect& exposed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont small = font();
    small.setBold(true);
    small.setPointSizeF(small.pointSizeF() * 0.85);
    p.setFont(small);
    for (int c = 0; c < int(choices_.size()); ++c) {
        const QRect frame = frameOf(c);
        const QRect disc(frame.center().x() - 9, frame.bottom() + 3, 18, 16);
        // Skips a choice that is not in the layout and discs outside the part being repainted.
        if (frame.isNull() || !disc.intersects(exposed)) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::Text));
        p.drawRoundedRect(disc, 8, 8);
        p.setPen(palette().color(QPalette::Base));
        // Shown from 1, which typeDigit undoes with number - 1.
        p.drawText(disc, Qt::AlignCenter, QString::number(c + 1));
    }
    p.restore();
}

} // namespace exercise
