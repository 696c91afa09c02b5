#include "playback/film_view.h"

#include "nodes/nod.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace playback {

namespace {

constexpr int Border = 10; // pixels around the picture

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
    glide_.stop();
    if (!sameFilm) film_ = std::move(film);
    glideFrom_ = sameFilm && glideMs > 0 && frame != frame_ ? frame_ : -1;
    frame_ = frame;
    if (glideFrom_ >= 0) from_ = frameOf(glideFrom_);
    shown_ = frameOf(frame);
    resize(sizeHint());
    if (glideFrom_ >= 0) {
        glide_.setDuration(glideMs);
        glide_.start();
    }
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

QHash<int, QPoint> FilmView::Boxes() const {
    QHash<int, QPoint> boxes;
    for (auto it = shown_.boxes.begin(); it != shown_.boxes.end(); ++it)
        boxes.insert(it.key(), it.value() + QPoint(Border, Border));
    return boxes;
}

// The frame's layout, and where the painter puts each of its keys.
FilmView::Frame FilmView::frameOf(int index) const {
    Frame frame;
    if (!film_) return frame;
    const DisplaySettings& settings = painter_.m_settings;
    frame.layout =
        LayOut(film_->TreeAt(index), settings.nNodeSize, settings.nPageGap, settings.nLevelGap);
    for (const PlacedPage& placed : frame.layout.pages)
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i)
            frame.boxes.insert(
                placed.page->keys[i],
                TreePainter::KeyBox(settings, placed.corner, unsigned(i + 1)).topLeft());
    return frame;
}

void FilmView::paintPages(QPainter& painter, const Frame& frame, bool keyPictures) {
    // A B+ tree's pages above its leaves hold separators, and its leaves are chained.
    unsigned depth = 0;
    for (const PlacedPage& placed : frame.layout.pages)
        depth = std::max(depth, placed.info.level);
    painter_.m_nLeafLevel = film_->form() == formBPlus ? depth : 0;
    std::vector<QRect> leaves; // bottom level first, left to right, as the layout gives them
    for (const PlacedPage& placed : frame.layout.pages) {
        QList<const CNod*> keys;
        for (int number : placed.page->keys)
            keys.append(film_->Key(number));
        painter_.PaintPage(painter, placed.info, placed.from, placed.corner, keys, QPoint(),
                           keyPictures);
        if (placed.info.level == painter_.m_nLeafLevel) leaves.push_back(pageRect(placed));
    }
    std::sort(leaves.begin(), leaves.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    if (!leaves.empty()) TreePainter::PaintChain(painter, painter_.m_settings, leaves, false);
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

QRect FilmView::pageRect(const PlacedPage& page) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const int keys = std::max(1, int(page.page->keys.size()));
    const QPoint corner = page.corner + QPoint(0, TreePainter::Margin) - QPoint(1, 1);
    return QRect(corner, QSize(keys * (side + 1) + 1, side + 2));
}

void FilmView::paintMarks(QPainter& painter, const Frame& frame) {
    if (frame_ <= 0) return;
    const FilmStep& step = film_->Steps().at(std::size_t(frame_ - 1));
    painter.setBrush(Qt::NoBrush);
    for (const PlacedPage& placed : frame.layout.pages) {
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
    const int side = int(painter_.m_settings.nNodeSize);
    QColor hatch = KeyColour;
    hatch.setAlpha(160);
    for (int number : step.keys) {
        const auto box = frame.boxes.constFind(number);
        if (number < 0 || box == frame.boxes.constEnd()) continue;
        const QRect r(box.value(), QSize(side + 1, side));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
        painter.drawRect(r);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(MarkPen(KeyColour, Qt::SolidLine));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void FilmView::paintEvent(QPaintEvent*) {
    if (!film_) return;
    QPainter painter(this);
    TreePainter::SelectDefaults(painter);
    painter.translate(Border, Border);
    const bool gliding = glideFrom_ >= 0 && IsGliding();
    if (!gliding) paintPages(painter, shown_, true);
    if (gliding) { // the keys on their way, then the frames and links over them
        const qreal t = glide_.currentValue().toReal();
        for (auto it = shown_.boxes.begin(); it != shown_.boxes.end(); ++it) {
            const QPoint to = it.value();
            const QPoint from = from_.boxes.value(it.key(), to);
            paintKey(painter, it.key(), from + (to - from) * t, 1.0);
        }
        for (auto it = from_.boxes.begin(); it != from_.boxes.end(); ++it)
            if (!shown_.boxes.contains(it.key())) paintKey(painter, it.key(), it.value(), 1.0 - t);
        TreePainter::SelectDefaults(painter);
        paintPages(painter, shown_, false);
    }
    paintMarks(painter, shown_);
}

} // namespace playback
