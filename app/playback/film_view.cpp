#include "playback/film_view.h"

#include "nodes/nod.h"
#include "playback/film_marks.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace playback {

namespace {

constexpr int Border = 10; // widget pixels around the picture

int floorOf(qreal v) {
    return int(std::floor(v));
}

QPoint lerp(QPoint a, QPoint b, qreal t) {
    return QPoint(floorOf(a.x() + (b.x() - a.x()) * t), floorOf(a.y() + (b.y() - a.y()) * t));
}

// The three phases of a glide (film_view.h): `t` of the whole as the share of phase `phase`
// (0, 1, 2) done, from 0 to 1.
qreal phaseOf(qreal t, int phase) {
    return std::clamp(t * 3 - phase, 0.0, 1.0);
}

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
    if (!sameFilm) fit(); // one scale for the whole film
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
    scale_ = std::clamp(std::min(scale_, fitting(s.bVertical ? size.transposed() : size)),
                        legible, 1.0);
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
        frame.layout = LayOut(film_->TreeAt(index), settings.nNodeSize, settings.nPageGap,
                              settings.nLevelGap);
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

// --- gliding -----------------------------------------------------------------------------------

// The frame before a glide: its pages by id, and where each of its keys stood.
FilmView::Before FilmView::indexBefore(const Frame& before) const {
    const int side = int(painter_.m_settings.nNodeSize);
    Before index;
    for (const PlacedPage& placed : before.layout.pages) {
        index.pages.insert(placed.page->id, &placed);
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i)
            index.keys.insert(placed.page->keys[i],
                              KeyWas{placed.page->id, int(i),
                                     placed.corner + QPoint(int(i) * (side + 1), 0)});
    }
    return index;
}

// Where page `p` of the frame shown starts: where it was (the same page), where its first key
// that was in the frame before stood (a new page made of keys that were), or where it ends (a
// new page of new keys, fading in).
FilmView::GlidePage FilmView::glidePageOf(int p, const Before& before) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const PlacedPage& placed = shown_.layout.pages[p];
    if (const PlacedPage* was = before.pages.value(placed.page->id))
        return GlidePage{p, was->corner, was->from, int(was->page->keys.size()), false};
    GlidePage glide{p, placed.corner, placed.from, int(placed.page->keys.size()), true};
    for (std::size_t i = 0; i < placed.page->keys.size() && glide.appears; ++i)
        if (const auto found = before.keys.constFind(placed.page->keys[i]);
            found != before.keys.cend()) {
            glide.corner0 = found->corner - QPoint(int(i) * (side + 1), 0);
            glide.appears = false;
        }
    return glide;
}

// Key `i` of glide page `g`: it slides on its page (it was there, or rides with a new page from
// where it stood), fades in (it is new), or travels.
FilmView::GlideKey FilmView::glideKeyOf(int g, int i, const Before& before) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const GlidePage& page = glidePages_[std::size_t(g)];
    const FilmPage& film = *shown_.layout.pages[page.index].page;
    const int n = film.keys[std::size_t(i)];
    GlideKey key{n, g, i, qreal(i), false, QRect(), 0};
    const auto found = before.keys.constFind(n);
    const bool samePage = before.pages.contains(film.id);
    if (found == before.keys.cend())
        key.slot0 = -1;
    else if (samePage && found->page == film.id)
        key.slot0 = found->slot;
    else if (samePage || found->corner != page.corner0 + QPoint(i * (side + 1), 0))
        key = GlideKey{n, g, i, 0, true, QRect(found->corner, QSize(1, 1)), 0};
    return key;
}

// Every page and key of the frame shown with where it starts; the pages and keys of the frame
// before that it lost fade where they were.
void FilmView::startGlide(const Frame& before, int glideMs) {
    Before index = indexBefore(before);
    const QList<PlacedPage>& pages = shown_.layout.pages;
    for (int p = 0; p < int(pages.size()); ++p) {
        glidePages_.push_back(glidePageOf(p, index));
        const int g = int(glidePages_.size()) - 1;
        for (int i = 0; i < int(pages[p].page->keys.size()); ++i) {
            glideKeys_.push_back(glideKeyOf(g, i, index));
            index.keys.remove(glideKeys_.back().number); // a key held twice moves once
        }
    }
    QSet<std::uintptr_t> kept;
    for (const PlacedPage& placed : pages)
        kept.insert(placed.page->id);
    for (const PlacedPage& placed : before.layout.pages)
        if (!kept.contains(placed.page->id)) goingPages_.push_back(placed);
    for (auto at = index.keys.cbegin(); at != index.keys.cend(); ++at)
        glideKeys_.push_back(
            GlideKey{at.key(), -1, 0, 0, false, QRect(at->corner, QSize(1, 1)), 0});
    chooseCrossing();
    glide_.setDuration(glideMs);
    glide_.start();
}

// How far, in whole levels (layout pixels), the page moves across the levels.
int FilmView::levelShift(const GlidePage& page) const {
    const int pitch = int(painter_.m_settings.nNodeSize + painter_.m_settings.nLevelGap);
    const int across = shown_.layout.pages[page.index].corner.y() - page.corner0.y();
    return page.appears ? 0 : across / pitch * pitch;
}

// Phase 1 shifts the pages across the levels by as many levels as the tree grew or shrank
// (every page moves so), phase 2 takes them the rest of the way.
QPoint FilmView::cornerAt(const GlidePage& page, qreal t) const {
    const QPoint end = shown_.layout.pages[page.index].corner;
    const QPoint shifted = page.corner0 + QPoint(0, floorOf(levelShift(page) * phaseOf(t, 0)));
    return lerp(shifted, end, phaseOf(t, 1));
}

// A frame is never shorter than the keys it holds: its length grows or shrinks a whole key at a
// time, ahead of the keys when it grows and after them when it shrinks.
int FilmView::keysAt(const GlidePage& page, qreal t) const {
    const int end = int(shown_.layout.pages[page.index].page->keys.size());
    const qreal keys = page.keys0 + (end - page.keys0) * phaseOf(t, 1);
    return int(std::ceil(keys - 1e-9));
}

// Where a traveller goes, in layout coordinates: from its corner (its row shifted as the levels
// shift) to the corner of its place.
FilmView::Way FilmView::wayOf(const GlideKey& key) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const GlidePage& page = glidePages_[std::size_t(key.page)];
    const PlacedPage& placed = shown_.layout.pages[page.index];
    const QPoint start = key.box0.topLeft();
    const QPoint end = placed.corner + QPoint(key.slot * (side + 1), 0);
    const int from = start.y() + levelShift(page);
    return Way{start, end, from, end.y() < from ? -1 : end.y() > from ? 1 : 0};
}

// Keys going down and keys going up through the same gap pass each other across its two lanes;
// they do it where they stand apart along the levels: at the start when every such pair does.
// Otherwise they pass at the end, the keys going up first: a key going down waits in its lane
// beside the place of any key going up that would meet it, then takes its own place.
void FilmView::chooseCrossing() {
    const int side = int(painter_.m_settings.nNodeSize);
    const auto apart = [side](int a, int b) { return std::abs(a - b) > side; };
    bool early = true;
    crossing_ = false;
    for (const GlideKey& down : glideKeys_) {
        if (!down.travels || wayOf(down).direction <= 0) continue;
        for (const GlideKey& up : glideKeys_) {
            if (!up.travels || wayOf(up).direction >= 0) continue;
            crossing_ = true;
            early = early && apart(wayOf(down).start.x(), wayOf(up).start.x());
        }
    }
    crossEarly_ = crossing_ && early;
    for (GlideKey& down : glideKeys_) {
        if (!down.travels || wayOf(down).direction <= 0) continue;
        down.wait = wayOf(down).end.x();
        for (const GlideKey& up : glideKeys_) {
            if (crossEarly_ || !up.travels || wayOf(up).direction >= 0) continue;
            const int place = wayOf(up).end.x();
            if (!apart(down.wait, place))
                down.wait = down.wait < place ? place - side - 1 : place + side + 1;
        }
    }
}

// A traveller's corner in layout coordinates: out of its row into its lane, along the lane, into
// its place. Lanes lie in the gap between two levels, one in its upper third and one in its
// lower: keys going down keep to the upper one and keys going up to the lower (they cross the
// other lane on their way into their places), or the other way round when they cross at the
// start (chooseCrossing); keys moving along their own level keep to the upper lane below it.
QRect FilmView::travellerAt(const GlideKey& key, qreal t) const {
    const DisplaySettings& s = painter_.m_settings;
    const int side = int(s.nNodeSize);
    const int pitch = side + int(s.nLevelGap);
    const int room = (int(s.nLevelGap) - 2 * side) / 3;
    const auto upper = [&](int rowAbove) { return rowAbove + side + room; };
    const auto lower = [&](int rowAbove) { return rowAbove + side + 2 * room + side; };
    const Way way = wayOf(key);
    int laneA = upper(way.from);
    int laneB = upper(way.end.y());
    int wait = way.end.x(); // where it stands in its lane at the end of phase 2
    if (way.direction < 0) {
        const auto lane = [&](int row) { return crossEarly_ ? upper(row) : lower(row); };
        laneA = lane(way.from - pitch);
        laneB = lane(way.end.y());
    } else if (way.direction > 0) {
        const auto lane = [&](int row) { return crossEarly_ ? lower(row) : upper(row); };
        laneA = lane(way.from);
        laneB = lane(way.end.y() - pitch);
        wait = key.wait;
    }
    if (t * 3 < 1) return boxOf(lerp(way.start, QPoint(way.start.x(), laneA), phaseOf(t, 0)), 0);
    if (t * 3 < 2)
        return boxOf(lerp(QPoint(way.start.x(), laneA), QPoint(wait, laneB), phaseOf(t, 1)), 0);
    // Phase 3: with keys to pass, those going up take its first half, those going down its second.
    qreal last = phaseOf(t, 2);
    if (crossing_ && !crossEarly_ && way.direction != 0) {
        last = way.direction < 0 ? std::min(1.0, last * 2) : std::max(0.0, last * 2 - 1);
        if (way.direction > 0 && last < 0.5)
            return boxOf(lerp(QPoint(wait, laneB), QPoint(way.end.x(), laneB), last * 2), 0);
        if (way.direction > 0) last = last * 2 - 1;
    }
    return boxOf(lerp(QPoint(way.end.x(), laneB), way.end, last), 0);
}

std::vector<FilmView::KeyAt> FilmView::KeysAt(qreal t) const {
    std::vector<KeyAt> keys;
    for (const GlideKey& key : glideKeys_) {
        if (key.page < 0 || key.slot0 < 0) continue; // fading where they stand
        if (key.travels) {
            const QRect box = travellerAt(key, t);
            keys.push_back(KeyAt{key.number, box, box});
            continue;
        }
        const GlidePage& page = glidePages_[std::size_t(key.page)];
        const QPoint corner = cornerAt(page, t);
        const qreal slot = key.slot0 + (key.slot - key.slot0) * phaseOf(t, 1);
        keys.push_back(KeyAt{key.number, boxOf(corner, slot), frameRect(corner, keysAt(page, t))});
    }
    return keys;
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
    for (const PlacedPage* page : pagesIn(shown_, part)) {
        QList<const CNod*> keys;
        for (int number : page->page->keys)
            keys.append(film_->Key(number));
        painter_.PaintPage(painter, page->info, page->from, page->corner, keys, QPoint());
        ++pagesPainted_;
    }
    paintMarks(painter, shown_, part);
}

// The keys on their pages where they are at `t` (the new ones fading in at the end, the lost
// ones fading out at the start), then the frames and links over them as the painter draws them,
// the pages lost fading, the marks of the frame shown, and the travellers outlined over all.
void FilmView::paintGlide(QPainter& painter, const QRect& part, qreal t) {
    const qreal settled = phaseOf(t, 2);
    const std::vector<KeyAt> keys = KeysAt(t);
    for (const KeyAt& key : keys)
        if (key.within != key.box && key.box.intersects(part))
            paintKey(painter, key.number, key.box, 1.0);
    for (const GlideKey& key : glideKeys_) {
        if (key.page >= 0 && key.slot0 < 0) {
            const GlidePage& page = glidePages_[std::size_t(key.page)];
            paintKey(painter, key.number, boxOf(cornerAt(page, t), key.slot), settled);
        } else if (key.page < 0) {
            paintKey(painter, key.number, boxOf(key.box0.topLeft(), 0), 1.0 - phaseOf(t, 0));
        }
    }
    TreePainter::SelectDefaults(painter);
    for (const GlidePage& page : glidePages_) {
        const PlacedPage& placed = shown_.layout.pages[page.index];
        tagPageInfo info = placed.info;
        info.size = unsigned(keysAt(page, t));
        painter.save();
        if (page.appears) painter.setOpacity(phaseOf(t, 1) * 0.5 + settled * 0.5);
        painter_.PaintPage(painter, info, lerp(page.from0, placed.from, phaseOf(t, 1)),
                           cornerAt(page, t), {}, QPoint(), false);
        painter.restore();
        ++pagesPainted_;
    }
    for (const PlacedPage& going : goingPages_) {
        painter.save();
        painter.setOpacity(1.0 - std::min(1.0, t * 1.5));
        painter_.PaintPage(painter, going.info, going.from, going.corner, {}, QPoint(), false);
        painter.restore();
    }
    for (const GlidePage& page : glidePages_) {
        const PlacedPage& placed = shown_.layout.pages[page.index];
        paintPageMarks(painter, shown_, *placed.page, frameRect(cornerAt(page, t), keysAt(page, t)));
    }
    for (const KeyAt& key : keys) {
        const bool marked = std::any_of(shown_.marked.begin(), shown_.marked.end(),
                                        [&](const auto& m) { return m.first == key.number; });
        if (key.within == key.box) {
            paintKey(painter, key.number, key.box, 1.0);
            painter.drawRect(key.box.adjusted(-1, -1, 0, 0));
        }
        if (marked) PaintMark(painter, FilmMark::Keys, key.box);
    }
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
