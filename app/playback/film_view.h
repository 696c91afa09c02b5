// FilmView: one frame of a film, painted by the view's own TreePainter, with the step's pages
// and keys marked, and the keys gliding from their places in the frame before.
//
// Marks never rely on colour alone: the step's page has a thick solid outline, its second page
// (a new half, a sibling, the page merged away) a thick dashed one, the parent a thick dotted
// one, and the step's keys a thick outline over a hatched box. The colours are the Okabe-Ito
// orange, blue and bluish green, which stay apart for every kind of colour blindness.
//
// A frame is laid out once, when it is shown; a paint paints only the pages (their frames, links,
// keys and marks) that reach into the part it was asked for, so a frame of a large tree costs
// what the window shows of it.
#pragma once

#include "playback/film_layout.h"
#include "view/tree_painter.h"

#include <QHash>
#include <QVariantAnimation>
#include <QWidget>

#include <vector>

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
    // The pages the last paint painted: those reaching into the part it was asked for.
    int PagesPainted() const { return pagesPainted_; }
    QSize sizeHint() const override;

    // For films that leave the program (playback/film_stills.h), in film_view_still.cpp: the
    // frame shown, painted alone as the panel paints it (its background too) into `painter` at
    // its origin, sizeHint() pixels large; and a glide held `progress` (0 to 1) of its way, so
    // that the frames between two steps can be painted.
    void PaintShown(QPainter& painter);
    void HoldGlide(qreal progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame {
        OperationFilm::TreeMark tree; // the tree laid out
        FrameLayout layout;
        // Each level's run of layout.pages, the pages left to right: their reaches' left and right
        // edges never go back along a level.
        std::vector<std::pair<int, int>> levels;
        // The corners of the boxes of the step's keys, where the frame holds them (the marks).
        std::vector<std::pair<int, QPoint>> marked;
    };
    // A key on its way from its box in one frame to its box in the next.
    struct Moving {
        int number;
        QPoint from;
        QPoint to;
    };
    // Frame `index` of the film; a tree laid out already (`laid`) is not laid out again.
    Frame frameOf(int index, const Frame& laid) const;
    void startGlide(const FrameLayout& before, int glideMs);
    // The corner of the box of key i (from 0) of `page`, in picture pixels.
    QPoint boxOf(const PlacedPage& page, std::size_t i) const;
    // The pages of `frame` whose reach meets `part`, in the layout's order.
    std::vector<const PlacedPage*> pagesIn(const Frame& frame, const QRect& part) const;
    void paintPages(QPainter& painter, const Frame& frame, const QRect& part, bool keyPictures);
    // The run of frame.levels that holds the leaves (the deepest level); null for an empty tree.
    const std::pair<int, int>* leafRun(const Frame& frame) const;
    // A B+ tree's chain: an arrow from each leaf of `run` to the next.
    void paintChain(QPainter& painter, const Frame& frame, std::pair<int, int> run,
                    const QRect& part);
    void paintStillKeys(QPainter& painter, const QRect& part);
    void paintKey(QPainter& painter, int number, QPoint corner, qreal opacity);
    void paintMarks(QPainter& painter, const Frame& frame, const QRect& part);
    QRect pageRect(const PlacedPage& page) const;
    // What page `page` may paint on, its link and marks included, in picture pixels.
    QRect reach(const PlacedPage& page) const;
    QRect keyRect(QPoint corner) const;

    TreePainter painter_; // the view's painter with its initial settings, levels closer
    FilmPtr film_;
    int frame_ = 0;
    int glideFrom_ = -1; // the frame a glide starts from; -1: none
    Frame shown_;
    // While gliding: the keys that move, the keys of the frame before that go, and by key
    // number whether a key is one of either (the others stay where they are).
    std::vector<Moving> moving_;
    std::vector<std::pair<int, QPoint>> going_;
    std::vector<char> travels_;
    QVariantAnimation glide_;
    int pagesPainted_ = 0;
};

} // namespace playback
