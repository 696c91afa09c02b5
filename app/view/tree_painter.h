// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TreePainter: the layout of a subtree and its painting on any QPainter (window, printer,
// picture file), with the display settings that decide what it looks like. The tree view paints
// through it, and so does korvel-cli's render command, so a rendered file shows exactly what a
// new view shows.
//
// One picture:
//   Layout(tree, W, H)        PreDraw of the subtree under the tree's current page, then Draw
//                             with this object as receiver: each OnDrawZALT is recorded in
//                             m_layout, the painter's own copy of the picture's geometry
//   DrawTree(painter, ...)    paints m_layout: the engine is not asked again
//
// The engine's layout parameters are shared by every tree of the process, and its mark by every
// view of a tree; a recorded layout is neither, so each painter paints the picture of its own
// last Layout whatever other trees or views have laid out since. The record holds the keys it
// paints: it is valid until its tree changes, and whoever changes the tree lays out again (or
// drops the record with ForgetLayout) before the next paint.
//
// Coordinates. The engine gives layout coordinates: pixels of the unscrolled, unrotated picture,
// the top page's upper edge at y = 0. Painting moves the picture 5 pixels down (Margin), swaps x
// and y in vertical orientation, then subtracts the scroll position. Each key's box is stored in
// the key (m_xBox, m_yBox) before the scroll position is subtracted, so hit tests work on the
// picture whatever the scrolling.
//
// A page of k keys with key side S: a frame L = k * (S + 1) + 1 long and T = S + 2 thick, whose
// top-left pixel is one up and one left of the page's corner (x2, y2); key i's box starts
// (i - 1) * (S + 1) - 1 along the page and is S + 1 long, S thick.
//
// A B+ tree: the keys of the pages above the leaves are separators, each painted as its key
// paints itself, then washed lighter, in a page whose frame is dashed (so no colour is needed
// to tell them); an arrow runs from each leaf to the next one in the chain (to the
// picture's edge of the level when the next leaf lies outside the subtree); a legend strip of
// LegendHeight pixels below the picture names the three.
#pragma once

#include "theme/picture_colours.h"
#include "view/display_settings.h"

#include <zalt.h>

#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class CKorvelTree;
class CNod;
class QPainter;

// One page of a recorded layout, as Draw described it, in layout coordinates.
struct LaidOutPage {
    QPoint from;           // the parent's point it hangs from; the picture's size for the top page
    QPoint corner;         // the page's top-left corner
    tagPageInfo info{};    // level, the parent's key count, the position under it, key count
    std::size_t first = 0; // index of the page's first key in TreeLayout::keys
    bool leaf = false;     // the page is a leaf of the tree
    bool nextLeaf = false; // a B+ leaf with another leaf after it in the chain
};

// The geometry of one picture: what Draw reported, in its order (the bottom level's pages
// first, the top page last).
struct TreeLayout {
    std::vector<LaidOutPage> pages;
    std::vector<CNod*> keys;           // every page's keys in ascending order, page after page
    const CKorvelTree* tree = nullptr; // the tree laid out; not owned
    DisplaySettings settings;          // the settings it was laid out with
    unsigned depth = 0;                // levels drawn
    QSize size;                        // the engine's width and height, unrotated, no margins
    int form = formClassic;            // the tree's FormZALT

    bool IsEmpty() const { return pages.empty(); }
    // A B+ tree's pages above its leaves hold separators; its pictures have a legend.
    bool HoldsSeparators(const LaidOutPage& page) const { return form == formBPlus && !page.leaf; }
    bool HasLegend() const { return form == formBPlus && !pages.empty(); }
    const LaidOutPage* TopPage() const { return pages.empty() ? nullptr : &pages.back(); }
    // Key i (from 1) of `page`.
    CNod* Key(const LaidOutPage& page, unsigned i) const { return keys[page.first + i - 1]; }
};

class TreePainter : public virtual UserZALT {
public:
    // Link styles: where a page's link meets its frame.
    enum LinkStyle : int { linkLeft = 0, linkRight = 1, linkCenter = 2, linkNatural = 3 };
    // Pixels above the top page; the picture is as much again taller than the layout below it.
    static constexpr int Margin = 5;
    // Largest width and height the engine may lay a picture out in, in pixels (a view's).
    static constexpr unsigned MaxExtent = 32767;

    // Lays out the subtree under `tree`'s current page with m_settings, within `extent` x
    // `extent`, and records it: the depth drawn (0: nothing can be drawn, the record is empty),
    // and the layout's width and height in `width`, `height` (unchanged when the depth is 0).
    // Sets m_bDrawable.
    unsigned Layout(CKorvelTree& tree, unsigned& width, unsigned& height,
                    unsigned extent = MaxExtent);
    // Drops the recorded layout (its keys may be gone): nothing is painted until the next Layout.
    void ForgetLayout();
    const TreeLayout& LastLayout() const { return m_layout; }
    // Paints a layout recorded elsewhere (another painter's LastLayout) from now on.
    void SetLayout(TreeLayout layout);

    // Paints the last layout on `painter` with the settings it was laid out with, `scroll`
    // subtracted from every coordinate. Each key paints itself into its box (CNod::PaintNod), at
    // the box's size and the device's resolution; `node` is the document's working node, which
    // tells that the tree has keys to paint. Nothing is painted for an empty `tree`, one that
    // is not the tree laid out, a null node or an empty record. Every line takes the painter's
    // pen in the picture's ink (Colours()).
    void DrawTree(QPainter& painter, CKorvelTree* tree, CNod* node, QPoint scroll);
    // Paints a layout made without the engine (given to SetLayout with a null tree: the pages of
    // a model, as the exercises draw them) exactly as DrawTree paints a recorded one. A null key
    // leaves its box empty, so a page shown with one box and no key is an empty page. Nothing is
    // painted for an empty record or an engine tree's.
    void DrawLayout(QPainter& painter, QPoint scroll);

    // Paints one page of a picture the engine did not lay out (a film of an operation) with
    // m_settings, as DrawTree paints a recorded page: `page` describes it, `from` and `corner`
    // are the points a Draw callback gives, in layout coordinates, `keys` its keys in order, each
    // painting itself (CNod::PaintNod) as in the view. With `keyPictures` false the frame, the
    // link and the boxes' places (in m_pBoxRecord) are made but no key or separation line is
    // drawn.
    void PaintPage(QPainter& painter, const tagPageInfo& page, QPoint from, QPoint corner,
                   const QList<const CNod*>& keys, QPoint scroll, bool keyPictures = true);

    // The box of key i (from 1) of a page whose corner a layout puts at `corner` (layout
    // coordinates), painted with `settings`: in picture pixels, the margin and the orientation
    // applied, no scrolling (what a key's m_xBox, m_yBox hold). The one rule of a key's place,
    // for painting and for whoever needs the boxes without painting (a film's frames).
    static QRect KeyBox(const DisplaySettings& settings, QPoint corner, unsigned i);

    // The pen a paint starts with: black (the picture's ink replaces it), one pixel whatever the
    // device's resolution, drawing no line's last point; no antialiasing.
    static void SelectDefaults(QPainter& painter);

    // The picture's size in pixels with margins, orientation and legend: what a window scrolls
    // over.
    static QSize PictureSize(const TreeLayout& layout);
    // The legend strip under a B+ tree's picture: its height in pixels, its width for the
    // application's font; and the room a picture of `tree`'s form needs for it.
    static constexpr int LegendHeight = 30;
    static int LegendWidth();
    static int LegendRoom(const ZALT& tree) { return tree.Form() == formBPlus ? LegendHeight : 0; }

    // The arrows of a B+ leaf chain between page frames `leaves` (the frames' outer rectangles
    // on `painter`, in chain order along one level) in the orientation of `settings`;
    // `lastHasNext`: the last one's next leaf lies beyond them, which an arrow one page gap
    // long says.
    static void PaintChain(QPainter& painter, const DisplaySettings& settings,
                           const std::vector<QRect>& leaves, bool lastHasNext);

    DisplaySettings m_settings; // what the next Layout lays out with
    int m_bDrawable = 0;        // the last layout succeeded

    // Marks, each an outline of its own width and dash as well as its own colour (blue and
    // vermilion of a palette safe for colour-blind eyes), so colour is not the only signal.
    // The current page, at the top of the picture: a dashed 2-pixel line 2 pixels outside its
    // frame. The found key: a solid 2-pixel ring inside its box and a notch in its corner.
    bool m_bMarkTopPage = false;    // a view marks its current page; a plain picture does not
    const CNod* m_pFound = nullptr; // keys equal to this one are marked; not owned
    // The marks' colours on a light paper (black on white, Fusion's light palette).
    static const QColor& TopPageColour();
    static const QColor& FoundColour();

    // The picture's colours: ink for frames, links, separation lines and key text, the marks'
    // colours, and the paper they keep their contrast against. Unset: the application palette's,
    // as a window shows it; whoever paints on other paper (a file, a printer) sets them.
    std::optional<theme::PictureColours> m_colours;
    theme::PictureColours Colours() const;

    // When set, DrawTree also records here each key it paints with its box (the values it
    // stores in m_xBox, m_yBox); the caller clears it before the paint.
    QHash<const NodZALT*, QPoint>* m_pBoxRecord = nullptr;

    // PaintPage: the level (from 1) of a B+ tree's leaves, above which its pages hold
    // separators; 0 for a tree of another form.
    unsigned m_nLeafLevel = 0;

    // The colour of the chain's arrows: a grey between the picture's ink and paper (the
    // arrowheads carry the meaning).
    static QColor ChainColour();

protected:
    // Recording: one page of the marked subtree as Draw reports it.
    void OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) override;

private:
    void paintLayout(QPainter& painter, QPoint scroll);
    // What paintLayout and PaintPage share: the state set, `paint` run inside the picture's
    // colours, the state cleared.
    template <class Paint>
    void paintWith(QPainter& painter, const DisplaySettings& settings, QPoint scroll, Paint paint);
    void paintPage(const LaidOutPage& page);
    void drawKeys(const LaidOutPage& page);
    // The frame's top-left pixel is `frame`; its length L along the page.
    void drawFrame(QPoint frame, int length);
    void drawLink(const LaidOutPage& page, QPoint from, QPoint frame, int length);
    void markTopPage(QPoint frame, int length);
    void markFound(const QRect& box);
    void markSeparator(const QRect& box);
    // The frame's outer rectangle of a recorded page, in painting coordinates.
    QRect frameRect(const LaidOutPage& page) const;
    static QSize treeSize(const TreeLayout& layout);
    void paintLeafChain();
    void paintLegend();
    static void paintArrow(QPainter& painter, QPointF from, QPointF to);
    // Whether `page` holds separators: a recorded B+ page above the leaves, or a page of
    // PaintPage above m_nLeafLevel.
    bool holdsSeparators(const LaidOutPage& page) const;

    TreeLayout m_layout;            // the last layout
    CKorvelTree* m_pTree = nullptr; // while recording: the tree being drawn
    tagPageInfo m_page{};           // the communication buffer registered for Draw

    // Painting state, valid inside DrawTree and PaintPage only.
    QPainter* m_pDC = nullptr;               // the painter being painted on
    QPoint m_ptOrg;                          // the scroll position, pixels
    const DisplaySettings* m_pSet = nullptr; // the settings of the layout being painted
    theme::PictureColours m_paint;           // the colours being painted with
    QRectF m_visible; // the device's part the painter reaches, logical pixels
    // PaintPage's page: its keys, and whether they are drawn (their boxes are recorded anyway).
    const QList<const CNod*>* m_pPageKeys = nullptr;
    bool m_bKeyPictures = true;
    static QRectF visibleArea(const QPainter& painter);
};
