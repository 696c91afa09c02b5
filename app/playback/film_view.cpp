#include "playback/film_view.h"

#include "nodes/nod.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace playback {

namespace {

constexpr int Border = 10; // pixels around the picture
// How far a page's marks stand outside its frame at most (two 3-pixel gaps and a 3-pixel pen).
constexpr int ReachMargin = 10;

const QColor PageColour(0xE6, 0x9F, 0x00);   // orange
const QColor OtherColour(0x00, 0x72, 0xB2);  // blue
const QColor ParentColour(0x00, 0x9E, 0x73); // bluish green
const QColor KeyColour(0xD5, 0x5E, 0x00);    // vermilion

QPen MarkPen(const QColor& colour, Qt::PenStyle style) {
    QPen pen(colour, 3, style);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

FilmView::FilmView(QWidget* parent) : QWidget(parent) {
    painter_.m_settings.nLevelGap = 60;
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
    setToolTip(tr("Thick solid outline: the page of the step. Thick dashed: its second page (the "
                  "new half, the sibling, the page merged away, the old root). Thick dotted: the "
                  "parent. Hatched, outlined keys: the keys the step moves or compares. A grey "
                  "dashed box is a page without keys."));
}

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
    moving_.clear();
    going_.clear();
    travels_.clear();
    if (glideFrom_ >= 0) startGlide(before.layout, glideMs);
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

QSize FilmView::sizeHint() const {
    const QSize size = shown_.layout.size;
    return QSize(size.width() + 2 * Border, size.height() + 2 * Border + TreePainter::Margin);
}

QPoint FilmView::boxOf(const PlacedPage& page, std::size_t i) const {
    return TreePainter::KeyBox(painter_.m_settings, page.corner, unsigned(i + 1)).topLeft();
}

// A key held twice (a predecessor come up, before it leaves its leaf) has the box of the later
// page in the layout: the upper one.
QHash<int, QPoint> FilmView::Boxes() const {
    QHash<int, QPoint> boxes;
    for (const PlacedPage& placed : shown_.layout.pages)
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i)
            boxes.insert(placed.page->keys[i], boxOf(placed, i) + QPoint(Border, Border));
    return boxes;
}

// The frame's layout, and where the painter puts the step's keys. The same tree (a step that
// changed nothing, the end of the film before when a film begins) keeps its layout: its pages
// are the same pages, which the film holds too.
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
        const QList<PlacedPage>& pages = frame.layout.pages;
        for (int p = 0; p < int(pages.size()); ++p)
            if (p == 0 || pages[p].info.level != pages[p - 1].info.level)
                frame.levels.emplace_back(p, p + 1);
            else
                frame.levels.back().second = p + 1;
    }
    if (index <= 0 || index > int(film_->Steps().size())) return frame;
    const FilmStep& step = film_->Steps()[std::size_t(index - 1)];
    for (const int number : step.keys) {
        if (number < 0) continue;
        std::optional<QPoint> box;
        for (const PlacedPage& placed : frame.layout.pages)
            for (std::size_t i = 0; i < placed.page->keys.size(); ++i)
                if (placed.page->keys[i] == number) box = boxOf(placed, i);
        if (box) frame.marked.emplace_back(number, *box);
    }
    return frame;
}

// Each key of the frame shown moves from its box in `before` (a key new to the frame stays in
// its place); the keys of `before` the frame lost fade where they were.
void FilmView::startGlide(const FrameLayout& before, int glideMs) {
    constexpr QPoint None(INT_MIN, INT_MIN);
    const std::size_t count = std::size_t(std::max(0, film_->KeyCount()));
    std::vector<QPoint> was(count, None);
    for (const PlacedPage& placed : before.pages)
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i)
            if (const int n = placed.page->keys[i]; n >= 0 && std::size_t(n) < count)
                was[std::size_t(n)] = boxOf(placed, i);
    travels_.assign(count, 0);
    std::vector<char> stays(count, 0);
    for (const PlacedPage& placed : shown_.layout.pages)
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i) {
            const int n = placed.page->keys[i];
            if (n < 0 || std::size_t(n) >= count) continue;
            stays[std::size_t(n)] = 1;
            const QPoint to = boxOf(placed, i);
            const QPoint from = was[std::size_t(n)] == None ? to : was[std::size_t(n)];
            if (from == to) continue;
            moving_.push_back(Moving{n, from, to});
            travels_[std::size_t(n)] = 1;
        }
    for (std::size_t n = 0; n < count; ++n)
        if (was[n] != None && !stays[n]) going_.emplace_back(int(n), was[n]);
    glide_.setDuration(glideMs);
    glide_.start();
}

QRect FilmView::keyRect(QPoint corner) const {
    const int side = int(painter_.m_settings.nNodeSize);
    return QRect(corner, QSize(side + 1, side));
}

QRect FilmView::pageRect(const PlacedPage& page) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const int keys = std::max(1, int(page.page->keys.size()));
    const QPoint corner = page.corner + QPoint(0, TreePainter::Margin) - QPoint(1, 1);
    return QRect(corner, QSize(keys * (side + 1) + 1, side + 2));
}

// The frame, the link up to the point the page hangs from (none for the top page), and the
// marks around the frame, which stand at most ReachMargin pixels outside it.
QRect FilmView::reach(const PlacedPage& page) const {
    QRect r = pageRect(page);
    if (page.info.maxpos != 0) r |= QRect(page.from + QPoint(0, TreePainter::Margin), QSize(1, 1));
    return r.adjusted(-ReachMargin, -ReachMargin, ReachMargin, ReachMargin);
}

std::vector<const PlacedPage*> FilmView::pagesIn(const Frame& frame, const QRect& part) const {
    std::vector<const PlacedPage*> in;
    const QList<PlacedPage>& pages = frame.layout.pages;
    for (const auto& [begin, end] : frame.levels) {
        const auto first = std::partition_point(
            pages.begin() + begin, pages.begin() + end,
            [&](const PlacedPage& page) { return reach(page).right() < part.left(); });
        for (auto at = first; at != pages.begin() + end && reach(*at).left() <= part.right(); ++at)
            if (reach(*at).intersects(part)) in.push_back(&*at);
    }
    return in;
}

void FilmView::paintPages(QPainter& painter, const Frame& frame, const QRect& part,
                          bool keyPictures) {
    // A B+ tree's pages above its leaves hold separators, and its leaves are chained.
    const std::pair<int, int>* leaves = film_->form() == formBPlus ? leafRun(frame) : nullptr;
    painter_.m_nLeafLevel = leaves ? frame.layout.pages[leaves->first].info.level : 0;
    for (const PlacedPage* page : pagesIn(frame, part)) {
        const PlacedPage& placed = *page;
        QList<const CNod*> keys;
        for (int number : placed.page->keys)
            keys.append(film_->Key(number));
        painter_.PaintPage(painter, placed.info, placed.from, placed.corner, keys, QPoint(),
                           keyPictures);
        ++pagesPainted_;
    }
    if (leaves) paintChain(painter, frame, *leaves, part);
}

const std::pair<int, int>* FilmView::leafRun(const Frame& frame) const {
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
        leaves.push_back(pageRect(*at));
    TreePainter::PaintChain(painter, painter_.m_settings, leaves, false);
}

// While gliding: the keys that stay, in their boxes.
void FilmView::paintStillKeys(QPainter& painter, const QRect& part) {
    for (const PlacedPage* page : pagesIn(shown_, part)) {
        const PlacedPage& placed = *page;
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i) {
            const int n = placed.page->keys[i];
            if (n >= 0 && std::size_t(n) < travels_.size() && travels_[std::size_t(n)]) continue;
            const QPoint box = boxOf(placed, i);
            if (keyRect(box).intersects(part)) paintKey(painter, n, box, 1.0);
        }
    }
}

// A gliding key paints itself as the view's painter has it paint itself, at its box's size.
void FilmView::paintKey(QPainter& painter, int number, QPoint corner, qreal opacity) {
    auto* key = const_cast<CNod*>(film_->Key(number));
    if (!key) return;
    const int side = int(painter_.m_settings.nNodeSize);
    painter.save();
    painter.setOpacity(opacity);
    key->PaintNod(painter, QRectF(QRect(corner, QSize(side + 1, side))));
    painter.restore();
}

void FilmView::paintMarks(QPainter& painter, const Frame& frame, const QRect& part) {
    if (frame_ <= 0) return;
    const FilmStep& step = film_->Steps().at(std::size_t(frame_ - 1));
    painter.setBrush(Qt::NoBrush);
    for (const PlacedPage* page : pagesIn(frame, part)) {
        const PlacedPage& placed = *page;
        const std::uintptr_t id = placed.page->id;
        const QRect r = pageRect(placed).adjusted(-3, -3, 3, 3);
        if (placed.page->keys.empty()) { // an empty page: the frame the painter gives is one pixel
            painter.setPen(MarkPen(Qt::darkGray, Qt::DashLine));
            painter.drawRect(pageRect(placed));
        }
        if (id == step.parent && step.parent != 0) {
            painter.setPen(MarkPen(ParentColour, Qt::DotLine));
            painter.drawRect(r.adjusted(-3, -3, 3, 3));
        }
        if (id == step.other && step.other != 0) {
            painter.setPen(MarkPen(OtherColour, Qt::DashLine));
            painter.drawRect(r);
        }
        if (id == step.page && step.page != 0) {
            painter.setPen(MarkPen(PageColour, Qt::SolidLine));
            painter.drawRect(r);
        }
    }
    QColor hatch = KeyColour;
    hatch.setAlpha(160);
    for (int number : step.keys) {
        const auto box = std::find_if(frame.marked.begin(), frame.marked.end(),
                                      [&](const auto& m) { return m.first == number; });
        if (number < 0 || box == frame.marked.end()) continue;
        const QRect r = keyRect(box->second);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
        painter.drawRect(r);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(MarkPen(KeyColour, Qt::SolidLine));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void FilmView::paintEvent(QPaintEvent* event) {
    pagesPainted_ = 0;
    if (!film_) return;
    QPainter painter(this);
    TreePainter::SelectDefaults(painter);
    painter.translate(Border, Border);
    const QRect part = event->rect().translated(-Border, -Border);
    const bool gliding = glideFrom_ >= 0 && IsGliding();
    if (!gliding) paintPages(painter, shown_, part, true);
    if (gliding) { // the keys on their way, then the frames and links over them
        const qreal t = glide_.currentValue().toReal();
        paintStillKeys(painter, part);
        for (const Moving& key : moving_) {
            const QPoint at = key.from + (key.to - key.from) * t;
            if (keyRect(at).intersects(part)) paintKey(painter, key.number, at, 1.0);
        }
        for (const auto& [number, box] : going_)
            if (keyRect(box).intersects(part)) paintKey(painter, number, box, 1.0 - t);
        TreePainter::SelectDefaults(painter);
        paintPages(painter, shown_, part, false);
    }
    paintMarks(painter, shown_, part);
}

} // namespace playback
