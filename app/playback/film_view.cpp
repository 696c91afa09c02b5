// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_view.h"

#include "nodes/nod.h"
#include "playback/film_marks.h"
#include "playback/film_motion.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace playback {

namespace {

bool searches(int kind) {
    return kind == stepFinger || kind == stepVisit || kind == stepFound || kind == stepMissing;
}

} // namespace

FilmView::FilmView(QWidget* parent) : QWidget(parent) {
    glide_.setStartValue(0.0);
    glide_.setEndValue(1.0);
    glide_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&glide_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&glide_, &QVariantAnimation::finished, this, [this] {
        glideFrom_ = -1;
        update();
    });
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// --- what is shown -----------------------------------------------------------------------------

void FilmView::Show(FilmPtr film, int frame, int glideMs) {
    const bool sameFilm = film == film_ && film_;
    if (sameFilm && frame == frame_ && !IsGliding()) return; // laid out already
    glide_.stop();
    const FilmPtr previous = film_; // its pages live while its layout is looked at
    if (!sameFilm) film_ = std::move(film);
    glideFrom_ = sameFilm && glideMs > 0 && frame != frame_ ? frame_ : -1;
    frame_ = frame;
    const Frame before = std::move(shown_);
    shown_ = frameOf(frame, before);
    if (shown_.tree == before.tree) glideFrom_ = -1; // nothing moves: the marks change at once
    if (!sameFilm) fit();                            // one scale for the whole film
    glidePages_.clear();
    glideKeys_.clear();
    goingPages_.clear();
    if (glideFrom_ >= 0) startGlide(before, glideMs);
    resize(sizeHint());
    update();
}

void FilmView::Clear() {
    glide_.stop();
    film_.reset();
    shown_ = Frame{};
    glideFrom_ = -1;
    resize(sizeHint());
    update();
}

void FilmView::Settle() {
    if (!IsGliding()) return;
    glide_.stop();
    glideFrom_ = -1;
    update();
}

void FilmView::SetSettings(const DisplaySettings& settings) {
    if (settings == painter_.m_settings) return;
    painter_.m_settings = settings;
    Settle();
    if (film_) {
        shown_ = frameOf(frame_, Frame{});
        fit();
    }
    resize(sizeHint());
    update();
}

void FilmView::SetRoom(QSize room) {
    if (room == room_) return;
    room_ = room;
    fit();
    resize(sizeHint());
    update();
}

// The largest scale up to 1 at which the frame shown and the film's last frame fit the room,
// with a key and a page gap to spare along the widest level (a page overflowing on the way),
// keys no smaller than MinKeySide. A frame too large for the room at that floor is not measured
// against the last frame: the floor holds either way.
void FilmView::fit() {
    scale_ = 1.0;
    if (!room_.isValid() || room_.isEmpty() || shown_.layout.pages.isEmpty()) return;
    const DisplaySettings& s = painter_.m_settings;
    const qreal legible = std::min(1.0, qreal(MinKeySide) / std::max(1u, s.nNodeSize));
    scale_ = std::clamp(fitting(pictureSize()), legible, 1.0);
    const int last = int(film_->Steps().size());
    if (scale_ <= legible || film_->MarkAt(last) == shown_.tree) return;
    Frame end;
    end.layout = LayOut(film_->TreeAt(last), s.nNodeSize, s.nPageGap, s.nLevelGap);
    const QSize size = end.layout.size + QSize(0, 2 * TreePainter::Margin);
    scale_ =
        std::clamp(std::min(scale_, fitting(s.bVertical ? size.transposed() : size)), legible, 1.0);
}

// The scale at which a picture of `picture` pixels, and the spare, fits the room.
qreal FilmView::fitting(QSize picture) const {
    const DisplaySettings& s = painter_.m_settings;
    const int spare = int(s.nNodeSize + 1 + s.nPageGap);
    picture += s.bVertical ? QSize(0, spare) : QSize(spare, 0);
    const QSize room = room_ - QSize(2 * Border, 2 * Border);
    return std::min(qreal(room.width()) / std::max(1, picture.width()),
                    qreal(room.height()) / std::max(1, picture.height()));
}

QSize FilmView::pictureSize() const {
    const QSize size = shown_.layout.size + QSize(0, 2 * TreePainter::Margin);
    return painter_.m_settings.bVertical ? size.transposed() : size;
}

QSize FilmView::sizeHint() const {
    const QSize picture = pictureSize();
    return QSize(int(std::ceil(picture.width() * scale_)) + 2 * Border,
                 int(std::ceil(picture.height() * scale_)) + 2 * Border);
}

// A key held twice (a predecessor come up, before it leaves its leaf) has the box of the later
// page in the layout: the upper one.
QHash<int, QPoint> FilmView::Boxes() const {
    QHash<int, QPoint> boxes;
    for (const PlacedPage& placed : shown_.layout.pages)
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i) {
            const QPointF corner = QPointF(boxOf(placed.corner, qreal(i)).topLeft()) * scale_;
            boxes.insert(placed.page->keys[i], corner.toPoint() + QPoint(Border, Border));
        }
    return boxes;
}

std::vector<std::uintptr_t> FilmView::Trail() const {
    return shown_.trail;
}

// The frame's layout, where the painter puts the step's keys, and the search's trail. The same
// tree (a step that changed nothing, the end of the film before when a film begins) keeps its
// layout: its pages are the same pages, which the film holds too.
FilmView::Frame FilmView::frameOf(int index, const Frame& laid) const {
    Frame frame;
    if (!film_) return frame;
    frame.tree = film_->MarkAt(index);
    if (frame.tree == laid.tree && laid.tree.table) {
        frame.layout = laid.layout;
        frame.levels = laid.levels;
    } else {
        const DisplaySettings& settings = painter_.m_settings;
        frame.layout =
            LayOut(film_->TreeAt(index), settings.nNodeSize, settings.nPageGap, settings.nLevelGap);
        levelRuns(frame);
    }
    markStep(frame, index);
    return frame;
}

void FilmView::levelRuns(Frame& frame) const {
    const QList<PlacedPage>& pages = frame.layout.pages;
    for (int p = 0; p < int(pages.size()); ++p)
        if (p == 0 || pages[p].info.level != pages[p - 1].info.level)
            frame.levels.emplace_back(p, p + 1);
        else
            frame.levels.back().second = p + 1;
}

void FilmView::markStep(Frame& frame, int index) const {
    const int steps = int(film_->Steps().size());
    for (int i = 0; i < std::min(index, steps); ++i) {
        const FilmStep& step = film_->Steps()[std::size_t(i)];
        if (searches(step.kind) && step.page != 0 &&
            std::find(frame.trail.begin(), frame.trail.end(), step.page) == frame.trail.end())
            frame.trail.push_back(step.page);
    }
    if (index <= 0 || index > steps) return;
    const FilmStep& step = film_->Steps()[std::size_t(index - 1)];
    for (const int number : step.keys) {
        if (number < 0) continue;
        std::optional<QRect> box;
        for (const PlacedPage& placed : frame.layout.pages)
            for (std::size_t i = 0; i < placed.page->keys.size(); ++i)
                if (placed.page->keys[i] == number) box = boxOf(placed.corner, qreal(i));
        if (box) frame.marked.emplace_back(number, *box);
    }
}

// --- geometry ----------------------------------------------------------------------------------

// The box of slot `slot` (from 0; a gliding key's may lie between two) of a page whose corner a
// layout puts at `corner`.
QRect FilmView::boxOf(QPoint corner, qreal slot) const {
    const int along = floorOf(slot * (painter_.m_settings.nNodeSize + 1));
    return TreePainter::KeyBox(painter_.m_settings, corner + QPoint(along, 0), 1);
}

// The rectangle the painter draws a frame of `keys` keys on (an empty page's is one key long),
// the margin and the orientation applied.
QRect FilmView::frameRect(QPoint corner, int keys) const {
    const DisplaySettings& s = painter_.m_settings;
    const int side = int(s.nNodeSize);
    const int length = std::max(1, keys) * (side + 1) + 1;
    const QPoint at = linkPoint(corner) - QPoint(1, 1);
    return QRect(at, s.bVertical ? QSize(side + 2, length) : QSize(length, side + 2));
}

QPoint FilmView::linkPoint(QPoint from) const {
    const QPoint at = from + QPoint(0, TreePainter::Margin);
    return painter_.m_settings.bVertical ? at.transposed() : at;
}

// The frame (or the ellipse around it), the link up to the point the page hangs from (none for
// the top page), and the marks around the frame, which stand at most MarkReach pixels outside.
QRect FilmView::reach(const PlacedPage& page) const {
    const DisplaySettings& s = painter_.m_settings;
    QRect r = frameRect(page.corner, int(page.page->keys.size()));
    if (s.bEllipse) {
        const int percent = std::clamp(int(s.nEllipse), 1, 100);
        const int ex = (100 - percent) * r.width() / percent / 2 + 1;
        const int ey = (100 - percent) * r.height() / percent / 2 + 1;
        r.adjust(-ex, -ey, ex, ey);
    }
    if (page.info.maxpos != 0) r |= QRect(linkPoint(page.from), QSize(1, 1));
    const int margin = int(std::ceil(MarkReach / scale_));
    return r.adjusted(-margin, -margin, margin, margin);
}

std::vector<const PlacedPage*> FilmView::pagesIn(const Frame& frame, const QRect& part) const {
    std::vector<const PlacedPage*> in;
    const QList<PlacedPage>& pages = frame.layout.pages;
    const bool vertical = painter_.m_settings.bVertical != 0;
    // Along a level the reaches run left to right, or top to bottom when the picture is turned.
    const auto before = [&](const QRect& r) {
        return vertical ? r.bottom() < part.top() : r.right() < part.left();
    };
    const auto beyond = [&](const QRect& r) {
        return vertical ? r.top() > part.bottom() : r.left() > part.right();
    };
    for (const auto& [begin, end] : frame.levels) {
        const auto first =
            std::partition_point(pages.begin() + begin, pages.begin() + end,
                                 [&](const PlacedPage& page) { return before(reach(page)); });
        for (auto at = first; at != pages.begin() + end && !beyond(reach(*at)); ++at)
            if (reach(*at).intersects(part)) in.push_back(&*at);
    }
    return in;
}


void FilmView::markLeafLevel(const Frame& frame) {
    const std::pair<int, int>* leaves = leafRun(frame);
    painter_.m_nLeafLevel = leaves ? frame.layout.pages[leaves->first].info.level : 0;
}

const std::pair<int, int>* FilmView::leafRun(const Frame& frame) const {
    if (film_->form() != formBPlus) return nullptr;
    const std::pair<int, int>* deepest = nullptr;
    const auto level = [&](const std::pair<int, int>& run) {
        return frame.layout.pages[run.first].info.level;
    };
    for (const std::pair<int, int>& run : frame.levels)
        if (!deepest || level(run) > level(*deepest)) deepest = &run;
    return deepest;
}

// The leaves reaching into `part` and one on either side, so that every arrow crossing the part
// is drawn.
void FilmView::paintChain(QPainter& painter, const Frame& frame, std::pair<int, int> run,
                          const QRect& part) {
    const QList<PlacedPage>& pages = frame.layout.pages;
    const auto runBegin = pages.begin() + run.first;
    const auto runEnd = pages.begin() + run.second;
    auto first = std::partition_point(runBegin, runEnd, [&](const PlacedPage& page) {
        return reach(page).right() < part.left();
    });
    auto last = std::partition_point(first, runEnd, [&](const PlacedPage& page) {
        return reach(page).left() <= part.right();
    });
    if (first != runBegin) --first;
    if (last != runEnd) ++last;
    std::vector<QRect> leaves;
    for (auto at = first; at != last; ++at)
        leaves.push_back(frameRect(at->corner, int(at->page->keys.size())));
    TreePainter::PaintChain(painter, painter_.m_settings, leaves, false);
}

// --- painting ----------------------------------------------------------------------------------

void FilmView::paintKey(QPainter& painter, int number, const QRect& box, qreal opacity) {
    auto* key = const_cast<CNod*>(film_->Key(number));
    if (!key || opacity <= 0) return;
    painter.save();
    painter.setOpacity(opacity);
    key->PaintNod(painter, QRectF(box));
    painter.restore();
}

void FilmView::paintStill(QPainter& painter, const QRect& part) {
    markLeafLevel(shown_);
    for (const PlacedPage* page : pagesIn(shown_, part)) {
        QList<const CNod*> keys;
        for (int number : page->page->keys)
            keys.append(film_->Key(number));
        painter_.PaintPage(painter, page->info, page->from, page->corner, keys, QPoint());
        ++pagesPainted_;
    }
    if (const std::pair<int, int>* leaves = leafRun(shown_))
        paintChain(painter, shown_, *leaves, part);
    paintMarks(painter, shown_, part);
}

// The marks of the frame's step on one page, whose frame stands at `r`.
void FilmView::paintPageMarks(QPainter& painter, const Frame& frame, const FilmPage& page,
                              const QRect& r) {
    if (frame_ <= 0) return;
    const FilmStep& step = film_->Steps().at(std::size_t(frame_ - 1));
    const std::uintptr_t id = page.id;
    const auto visit = std::find(frame.trail.begin(), frame.trail.end(), id);
    if (visit != frame.trail.end())
        PaintMark(painter, FilmMark::Trail, r, int(visit - frame.trail.begin()) + 1);
    if (page.keys.empty()) PaintMark(painter, FilmMark::Empty, r);
    if (id == step.parent && step.parent != 0) PaintMark(painter, FilmMark::Parent, r);
    if (id == step.other && step.other != 0) PaintMark(painter, FilmMark::Other, r);
    if (id == step.page && step.page != 0) PaintMark(painter, FilmMark::Page, r);
}

void FilmView::paintMarks(QPainter& painter, const Frame& frame, const QRect& part) {
    if (frame_ <= 0) return;
    for (const PlacedPage* page : pagesIn(frame, part))
        paintPageMarks(painter, frame, *page->page,
                       frameRect(page->corner, int(page->page->keys.size())));
    for (const auto& [number, box] : frame.marked)
        if (box.intersects(part)) PaintMark(painter, FilmMark::Keys, box);
}

void FilmView::paintEvent(QPaintEvent* event) {
    pagesPainted_ = 0;
    if (!film_) return;
    QPainter painter(this);
    TreePainter::SelectDefaults(painter);
    painter.translate(Border, Border);
    painter.scale(scale_, scale_);
    const QRectF exposed = QRectF(event->rect().translated(-Border, -Border));
    const QRect part = QRectF(exposed.topLeft() / scale_, exposed.size() / scale_)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1);
    if (glideFrom_ >= 0 && IsGliding())
        paintGlide(painter, part, glide_.currentValue().toReal());
    else
        paintStill(painter, part);
}

} // namespace playback
