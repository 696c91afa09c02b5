// FilmView: one frame of a film, painted by the view's own TreePainter, with the step's pages
// and keys marked, and the keys gliding from their places in the frame before.
//
// Marks never rely on colour alone: the step's page has a thick solid outline, its second page
// (a new half, a sibling, the page merged away) a thick dashed one, the parent a thick dotted
// one, and the step's keys a thick outline over a hatched box. The colours are the Okabe-Ito
// orange, blue and bluish green, which stay apart for every kind of colour blindness.
#pragma once

#include "playback/film_layout.h"
#include "view/tree_painter.h"

#include <QHash>
#include <QVariantAnimation>
#include <QWidget>

namespace playback {

class FilmView : public QWidget {
    Q_OBJECT

public:
    explicit FilmView(QWidget* parent = nullptr);

    // Shows `frame` of `film` (0: the tree before, i: after step i), gliding from the frame shown
    // so far when `glideMs` > 0 and the film is the same.
    void Show(FilmPtr film, int frame, int glideMs);
    void Clear();
    bool IsGliding() const { return glide_.state() == QAbstractAnimation::Running; }
    // Ends a glide at once.
    void Settle();

    // The boxes of the keys in the frame shown, by film key number, in widget pixels.
    QHash<int, QPoint> Boxes() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame {
        FrameLayout layout;
        QHash<int, QPoint> boxes; // key number -> box corner, picture pixels as painted
    };
    Frame frameOf(int index) const;
    void paintPages(QPainter& painter, const Frame& frame, bool keyPictures);
    void paintKey(QPainter& painter, int number, QPoint corner, qreal opacity);
    void paintMarks(QPainter& painter, const Frame& frame);
    QRect pageRect(const PlacedPage& page) const;

    TreePainter painter_; // the view's painter with its initial settings, levels closer
    FilmPtr film_;
    int frame_ = 0;
    int glideFrom_ = -1; // the frame a glide starts from; -1: none
    Frame shown_;
    Frame from_;
    QVariantAnimation glide_;
};

} // namespace playback
