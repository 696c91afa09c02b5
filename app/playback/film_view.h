// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FilmView: one frame of a film, painted by a TreePainter with the display settings of the tree
// view the film belongs to (its zoom, rotation, gaps, frames and links), with the step's pages
// and keys marked (film_marks.h), and the frames between gliding into one another.
//
// A film is drawn at one scale from its first frame shown to its last: the largest, up to the
// view's own size, at which that frame fits the room the pane gives (SetRoom), but never with
// keys smaller than MinKeySide pixels (the pane then scrolls).
//
// A glide (film_glide.cpp) from one frame to the next (either way) moves every page from its
// place before to its place after, its frame stretching or shrinking a key at a time, in three
// equal phases:
//   1. the keys that change pages (travellers) step out of their row, each in a box of its own,
//      into the gap between the levels on the side of their way; nothing else moves;
//   2. the pages glide, the keys that stay on their pages sliding along inside them, while the
//      travellers cross the gap to above (or below) their new places;
//   3. the travellers step into their places.
// A key that stays on its page never leaves its page's frame, and keys of one level keep their
// order, so no two of them cover each other; a traveller is outlined all the way.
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
    static constexpr int MinKeySide = 20; // pixels: a fitted film's keys stay this legible

    explicit FilmView(QWidget* parent = nullptr);

    // Shows `frame` of `film` (0: the tree before, i: after step i), gliding from the frame shown
    // so far when `glideMs` > 0 and the film is the same.
    void Show(FilmPtr film, int frame, int glideMs);
    void Clear();
    bool IsGliding() const { return glide_.state() == QAbstractAnimation::Running; }
    // Ends a glide at once.
    void Settle();

    // The display settings of the view the film belongs to; the frame shown is laid out again
    // when they change. A new film view has a new tree view's.
    void SetSettings(const DisplaySettings& settings);
    const DisplaySettings& Settings() const { return painter_.m_settings; }
    // The room the film is to fit, in widget pixels (empty: no limit).
    void SetRoom(QSize room);
    qreal Scale() const { return scale_; }

    // The boxes of the keys in the frame shown, by film key number, in widget pixels.
    QHash<int, QPoint> Boxes() const;
    // Where each key of the glide under way is at `t` (0 to 1), in picture pixels, and the box
    // it keeps to: its page's frame, or its own box while it travels.
    struct KeyAt {
        int number;
        QRect box;
        QRect within;
    };
    std::vector<KeyAt> KeysAt(qreal t) const;
    // The pages of the frame shown marked as the search's trail, in the order of their visits.
    std::vector<std::uintptr_t> Trail() const;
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
        // The boxes of the step's keys, where the frame holds them (the marks).
        std::vector<std::pair<int, QRect>> marked;
        // The pages the search visited up to this frame, in order.
        std::vector<std::uintptr_t> trail;
    };
    // One page of a glide: where it starts, as a corner and a key count (layout coordinates).
    struct GlidePage {
        int index; // into shown_.layout.pages
        QPoint corner0;
        QPoint from0;
        int keys0;
        bool appears; // new to the frame: it fades in where it ends
    };
    // One key of a glide: on its page from slot `slot0` to its slot there, or travelling from
    // box `box0`; `page` -1 for a key the frame lost, which fades where it was.
    struct GlideKey {
        int number;
        int page; // into glide pages
        int slot;
        qreal slot0;
        bool travels;
        QRect box0;
        int wait; // a traveller going down: where it waits in its lane for others to pass
    };

    // The frame a glide starts from, looked up: its pages by id, and where each key stood.
    struct KeyWas {
        std::uintptr_t page;
        int slot;
        QPoint corner; // the key's own corner, layout coordinates
    };
    struct Before {
        QHash<std::uintptr_t, const PlacedPage*> pages;
        QHash<int, KeyWas> keys;
    };
    Before indexBefore(const Frame& before) const;
    GlidePage glidePageOf(int p, const Before& before) const;
    GlideKey glideKeyOf(int g, int i, const Before& before) const;

    // A traveller's way, layout coordinates: its corner, its place's, the row it leaves once the
    // levels shifted, and whether it goes up (-1), down (1) or along its level (0).
    struct Way {
        QPoint start;
        QPoint end;
        int from;
        int direction;
    };
    Way wayOf(const GlideKey& key) const;
    void chooseCrossing();

    Frame frameOf(int index, const Frame& laid) const;
    void levelRuns(Frame& frame) const;
    void markStep(Frame& frame, int index) const;
    void fit();
    qreal fitting(QSize picture) const;
    void startGlide(const Frame& before, int glideMs);

    // Geometry in picture pixels (the margin and the orientation applied).
    QRect boxOf(QPoint corner, qreal slot) const; // slot from 0, along the page
    QRect frameRect(QPoint corner, int keys) const;
    QPoint linkPoint(QPoint from) const;
    QRect reach(const PlacedPage& page) const;
    QSize pictureSize() const;
    // The pages of `frame` whose reach meets `part`, in the layout's order.
    std::vector<const PlacedPage*> pagesIn(const Frame& frame, const QRect& part) const;

    // A glide at `t`: each glide page's corner and key count, each key's box.
    int levelShift(const GlidePage& page) const;
    QPoint cornerAt(const GlidePage& page, qreal t) const;
    int keysAt(const GlidePage& page, qreal t) const;
    QRect travellerAt(const GlideKey& key, qreal t) const;

    // A B+ tree: the run of frame.levels that holds the leaves (the deepest level), null for
    // another form or an empty tree; the leaf level's number for the painter, which sets the
    // separators above it apart; the chain, an arrow from each leaf of `run` to the next.
    const std::pair<int, int>* leafRun(const Frame& frame) const;
    void markLeafLevel(const Frame& frame);
    void paintChain(QPainter& painter, const Frame& frame, std::pair<int, int> run,
                    const QRect& part);
    void paintStill(QPainter& painter, const QRect& part);
    void paintGlide(QPainter& painter, const QRect& part, qreal t);
    void paintKey(QPainter& painter, int number, const QRect& box, qreal opacity);
    void paintMarks(QPainter& painter, const Frame& frame, const QRect& part);
    void paintPageMarks(QPainter& painter, const Frame& frame, const FilmPage& page,
                        const QRect& r);

    TreePainter painter_; // the followed view's settings
    FilmPtr film_;
    int frame_ = 0;
    int glideFrom_ = -1; // the frame a glide starts from; -1: none
    Frame shown_;
    QSize room_;
    qreal scale_ = 1.0;
    // While gliding: the pages and keys of the frame shown with where they start, and the pages
    // of the frame before that it lost (they fade where they were).
    std::vector<GlidePage> glidePages_;
    std::vector<GlideKey> glideKeys_;
    std::vector<PlacedPage> goingPages_;
    bool crossing_ = false;   // travellers go down and up through the same gap
    bool crossEarly_ = false; // they pass each other at the start of the glide
    QVariantAnimation glide_;
    int pagesPainted_ = 0;
};

} // namespace playback
