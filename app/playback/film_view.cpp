/*
 * Shows one frame of a film and animates the change from the frame before. Show numbers the film's
 * keys, has the frame laid out and painted once off screen to learn where each key lands, and
 * starts the glide. The paint handler then draws either the still frame or, during a glide, each
 * key between its two recorded places, matched by key number. The key numbers must be filled in
 * before a frame is built, because the recorded boxes are translated through them.
 */
#include "playback/film_view.h"

#include "nodes/nod.h"

#include <QPainter>
#include <QPainterPath>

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

CFilmView::CFilmView(QWidget* parent) : QWidget(parent) {
    m_painter.m_settings.nLevelGap = 60;
    m_glide.setStartValue(0.0);
    m_glide.setEndValue(1.0);
    m_glide.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // Emitted only when the glide reaches its end. A stop() on the way doesn't emit it, which is
    // why Settle and Clear reset m_nFrom themselves.
    connect(&m_glide, &QVariantAnimation::finished, this, [this] {
        m_nFrom = -1;
        update();
    });
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setToolTip(tr("Thick solid outline: the page of the step. Thick dashed: its second page (the "
                  "new half, the sibling, the page merged away, the old root). Thick dotted: the "
                  "parent. Hatched, outlined keys: the keys the step moves or compares. A grey "
                  "dashed box is a page without keys."));
}

void CFilmView::Show(std::shared_ptr<const COperationFilm> film, int frame, int glideMs) {
    // Must be worked out before the film is moved into m_film. A null film never counts as the
    // same one.
    const bool sameFilm = film == m_film && m_film;
    // A glide cut short here is not continued from its halfway picture: the next one starts from
    // the frame it was heading for.
    m_glide.stop();
    if (!sameFilm) {
        m_film = std::move(film);
        m_numbers.clear();
        // Key numbers run from 0 without gaps; the first null ends the list.
        if (m_film)
            for (int k = 0;; ++k) {
                const CNod* key = m_film->Key(k);
                if (!key) break;
                m_numbers.insert(key, k);
            }
    }
    // Going from frame 3 to 4 with 200 ms starts a glide from 3. The same frame again, 0 ms or
    // another film gives -1, and the frame appears at once.
    m_nFrom = sameFilm && glideMs > 0 && frame != m_nFrame ? m_nFrame : -1;
    m_nFrame = frame;
    if (m_nFrom >= 0) m_from = frameOf(m_nFrom);
    m_shown = frameOf(frame);
    // Has to follow the new m_shown, from whose layout sizeHint is computed.
    resize(sizeHint());
    if (m_nFrom >= 0) {
        m_glide.setDuration(glideMs);
        m_glide.start();
    }
    update();
}

void CFilmView::Clear() {
    m_glide.stop();
    m_film.reset();
    m_numbers.clear();
    m_shown = Frame{};
    m_nFrom = -1;
    resize(sizeHint());
    update();
}

void CFilmView::Settle() {
    if (!IsGliding()) return;
    m_glide.stop();
    m_nFrom = -1;
    update();
}

QSize CFilmView::sizeHint() const {
    const QSize size = m_shown.layout.size;
    // The extra Margin is needed because the pages are painted that much below their layout
    // corners, as pageRect also allows for.
    return QSize(size.width() + 2 * Border, size.height() + 2 * Border + CTreePainter::Margin);
}

QHash<int, QPoint> CFilmView::Boxes() const {
    QHash<int, QPoint> boxes;
    for (auto it = m_shown.boxes.begin(); it != m_shown.boxes.end(); ++it)
        boxes.insert(it.key(), it.value() + QPoint(Border, Border));
    return boxes;
}

const FilmLevels& CFilmView::levelsOf(int index) const {
    // Frame 0 is the tree before the first step and frame 3 the levels after Steps()[2]. Needs a
    // film and an index no greater than the number of steps.
    return index <= 0 ? m_film->Before() : m_film->Steps().at(index - 1).levels;
}

// Lays the frame out and paints it once off screen, to learn where its keys' boxes go.
CFilmView::Frame CFilmView::frameOf(int index) {
    Frame frame;
    if (!m_film) return frame;
    frame.layout = LayOut(levelsOf(index), m_painter.m_settings.nNodeSize,
                          m_painter.m_settings.nPageGap, m_painter.m_settings.nLevelGap);
    // One pixel is enough: the painter needs some device, but only the recorded positions are
    // used.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    paintPages(painter, frame, false);
    return frame;
}

// Refills frame.boxes on each call, in still and gliding paints alike, so no caller may be
// iterating over them at that time. With keyPictures false the keys' own pictures are left to the
// caller.
void CFilmView::paintPages(QPainter& painter, Frame& frame, bool keyPictures) {
    QHash<const NodZALT*, QPoint> record;
    m_painter.m_pBoxRecord = &record;
    for (const PlacedPage& page : frame.layout.pages) {
        QList<const CNod*> keys;
        for (int number : page.keys)
            keys.append(m_film->Key(number));
        m_painter.PaintPage(painter, page.info, page.from, page.corner, keys, QPoint(),
                            keyPictures);
    }
    // The record is a local variable; left in place, the pointer would dangle after the return.
    m_painter.m_pBoxRecord = nullptr;
    auto& boxes = frame.boxes;
    boxes.clear();
    for (auto it = record.begin(); it != record.end(); ++it)
        boxes.insert(m_numbers.value(it.key(), -1), it.value());
}

// A gliding key paints itself as the view's painter has it paint itself, at its box's size.
void CFilmView::paintKey(QPainter& painter, int number, QPoint corner, qreal opacity) {
    auto* key = const_cast<CNod*>(m_film->Key(number));
    if (!key) return;
    const int side = int(m_painter.m_settings.nNodeSize);
    painter.save();
    painter.setOpacity(opacity);
    key->PaintNod(painter, QRectF(QRect(corner, QSize(side + 1, side))));
    painter.restore();
}

QRect CFilmView::pageRect(const PlacedPage& page) const {
    const int side = int(m_painter.m_settings.nNodeSize);
    // An empty page is given the width of one key. With a side of 20, three keys take 3 * 21 + 1 =
    // 64 by 22 pixels: the page's 62 by 20 and one pixel on each side.
    const int keys = std::max(1, int(page.keys.size()));
    const QPoint corner = page.corner + QPoint(0, CTreePainter::Margin) - QPoint(1, 1);
    return QRect(corner, QSize(keys * (side + 1) + 1, side + 2));
}

void CFilmView::paintMarks(QPainter& painter, const Frame& frame) {
    if (m_nFrame <= 0) return;
    const FilmStep& step = m_film->Steps().at(m_nFrame - 1);
    painter.setBrush(Qt::NoBrush);
    for (const PlacedPage& page : frame.layout.pages) {
        // Marks on page and second page lie 3 pixels outside the frame and the parent's another 3,
        // so the outlines stay apart if one page has two roles. An id of 0 in the step means it
        // has no such page.
        const QRect r = pageRect(page).adjusted(-3, -3, 3, 3);
        if (page.keys.isEmpty()) { // an empty page: the frame the painter gives is one pixel
            painter.setPen(MarkPen(Qt::darkGray, Qt::DashLine));
            painter.drawRect(pageRect(page));
        }
        if (page.id == step.parent && step.parent != 0) {
            painter.setPen(MarkPen(ParentColour, Qt::DotLine));
            painter.drawRect(r.adjusted(-3, -3, 3, 3));
        }
        if (page.id == step.other && step.other != 0) {
            painter.setPen(MarkPen(OtherColour, Qt::DashLine));
            painter.drawRect(r);
        }
        if (page.id == step.page && step.page != 0) {
            painter.setPen(MarkPen(PageColour, Qt::SolidLine));
            painter.drawRect(r);
        }
    }
    const int side = int(m_painter.m_settings.nNodeSize);
    QColor hatch = KeyColour;
    hatch.setAlpha(160);
    for (int number : step.keys) {
        const auto box = frame.boxes.constFind(number);
        // A key of the step may have no box in this frame; it then gets no mark.
        if (box == frame.boxes.constEnd()) continue;
        const QRect r(box.value() + QPoint(0, 0), QSize(side + 1, side));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
        painter.drawRect(r);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(MarkPen(KeyColour, Qt::SolidLine));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void CFilmView::paintEvent(QPaintEvent*) {
    if (!m_film) return;
    QPainter painter(this);
    CTreePainter::SelectDefaults(painter);
    painter.translate(Border, Border);
    const bool gliding = m_nFrom >= 0 && IsGliding();
    if (!gliding) paintPages(painter, m_shown, true);
    if (gliding) { // the keys on their way, then the frames and links over them
        const qreal t = m_glide.currentValue().toReal();
        for (auto it = m_shown.boxes.begin(); it != m_shown.boxes.end(); ++it) {
            const QPoint to = it.value();
            // A key that was not in the frame before has no starting place and stands at its
            // target from the start. One going from (0, 0) to (80, 40) is at (20, 10) when t is
            // 0.25.
            const QPoint from = m_from.boxes.value(it.key(), to);
            paintKey(painter, it.key(), from + (to - from) * t, 1.0);
        }
        // Keys missing from the new frame stay where they were and fade out, at opacity 0.75 when
        // t is 0.25.
        for (auto it = m_from.boxes.begin(); it != m_from.boxes.end(); ++it)
            if (!m_shown.boxes.contains(it.key())) paintKey(painter, it.key(), it.value(), 1.0 - t);
        CTreePainter::SelectDefaults(painter);
        paintPages(painter, m_shown, false);
    }
    // Drawn last, so that nothing covers the marks; during a glide they already stand at the final
    // places.
    paintMarks(painter, m_shown);
}

} // namespace playback
