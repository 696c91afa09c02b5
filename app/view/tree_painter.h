// CTreePainter: the painting of a laid-out subtree on any QPainter (window, printer, picture file),
// and the display settings that decide what it looks like. The tree view paints through it, and so
// does korvel-cli's render command, so a rendered file shows exactly what a new view shows.
//
// One paint:
//   Layout(tree, W, H)        PreDraw of the subtree under the tree's current page; m_bDrawable
//   DrawTree(painter, ...)    Draw with this object as receiver: OnDrawZALT once per page
//
// Coordinates. The engine gives layout coordinates: pixels of the unscrolled, unrotated picture,
// the top page's upper edge at y = 0. Painting moves the picture 5 pixels down (Margin), swaps x
// and y in vertical orientation, then subtracts the scroll position m_ptOrg. Each key's box is
// stored in the key (m_xBox, m_yBox) before the scroll position is subtracted, so hit tests work
// on the picture whatever the scrolling.
//
// A page of k keys with key side S: a frame L = k * (S + 1) + 1 long and T = S + 2 thick, whose
// top-left pixel is one up and one left of the page's corner (x2, y2); key i's box starts
// (i - 1) * (S + 1) - 1 along the page and is S + 1 long, S thick.
#pragma once

#include "platform/rect.h"

#include <zalt.h>

#include <QHash>
#include <QList>
#include <QPoint>

class CKorvelTree;
class CNod;
class QPainter;

class CTreePainter : public virtual UserZALT {
public:
    // Link styles: where a page's link meets its frame.
    enum LinkStyle : int { linkLeft = 0, linkRight = 1, linkCenter = 2, linkNatural = 3 };
    // Pixels above the top page; the picture is as much again taller than the layout below it.
    static constexpr int Margin = 5;
    // Largest width and height the engine may lay a picture out in, in pixels.
    static constexpr unsigned MaxExtent = 32767;

    CTreePainter(); // the initial display settings

    // Lays out the subtree under `tree`'s current page with the display settings, within
    // MaxExtent x MaxExtent: the depth drawn (0: nothing can be drawn), and the layout's width
    // and height in `width`, `height` (unchanged when the depth is 0). Sets m_pTree, m_bDrawable.
    unsigned Layout(CKorvelTree& tree, unsigned& width, unsigned& height);

    // Paints the subtree of `tree`'s last layout on `painter`, with `scroll` subtracted from
    // every coordinate. `node`, a node of the tree's node type, prepares the shared drawing
    // surface. Nothing is painted for an empty tree, a null node or when m_bDrawable is 0. Uses
    // the painter's pen for every line and outline.
    void DrawTree(QPainter& painter, CKorvelTree* tree, CNod* node, QPoint scroll);

    // Paints one page the way a Draw callback does, for a picture the engine did not lay out (a
    // film of an operation): `page` describes it, `from` and `corner` are the callback's two
    // points in layout coordinates, `keys` its keys in order (a node of the tree's type has
    // begun drawing). With `keyPictures` false the frame, the link and the boxes' places (in
    // m_pBoxRecord) are made but no key is drawn.
    void PaintPage(QPainter& painter, const tagPageInfo& page, QPoint from, QPoint corner,
                   const QList<const CNod*>& keys, QPoint scroll, bool keyPictures = true);

    // The pen a paint starts with: black, one pixel whatever the device's resolution, drawing
    // no line's last point; no antialiasing.
    static void SelectDefaults(QPainter& painter);

    // Painting state (valid while DrawTree runs) and the display settings, in this order.
    CKorvelTree* m_pTree = nullptr; // the tree being laid out or painted; not owned
    QPoint m_ptOrg;                 // while painting: the scroll position, in pixels
    QPainter* m_pDC = nullptr;      // the painter being painted on, inside DrawTree only
    CRect m_rcNod;                  // rectangle handed to a key's DrawNod
    int m_bSepLine;                 // draw a line between neighbouring keys of a page
    int m_bEllipse;                 // page frame: 0 rectangle, 1 ellipse
    int m_bVertical;                // levels run from left to right, pages become columns
    int m_bOnDemand;                // a new layout does not repaint by itself
    int m_bDrawable = 0;            // the last layout succeeded
    unsigned m_nLevelGap;           // distance between levels, pixels
    unsigned m_nPageGap;            // distance between pages, pixels
    int m_nLink;                    // LinkStyle
    unsigned m_nNodeSize;           // side of a key box, pixels
    unsigned m_nEllipse;            // percent (1 to 100) of an elliptic frame's box the page takes

    // When set, DrawTree also records here each key it paints with its box (the values it
    // stores in m_xBox, m_yBox); the caller clears it before the paint.
    QHash<const NodZALT*, QPoint>* m_pBoxRecord = nullptr;

protected:
    // One page of the marked subtree: (x1, y1) the point of the parent it hangs from (in the
    // last call, the top page's, the picture's size), (x2, y2) its top-left corner, in layout
    // coordinates; the page itself is described in m_page.
    void OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) override;

private:
    void drawKeys(QPoint corner, unsigned keys);
    // The frame's top-left pixel is `frame`; its length L along the page.
    void drawFrame(QPoint frame, int length);
    void drawLink(QPoint from, QPoint frame, int length);

    tagPageInfo m_page{}; // the communication buffer registered for Draw
    const QList<const CNod*>* m_pPageKeys = nullptr; // PaintPage's keys; null: the tree's
    bool m_bKeyPictures = true;                       // PaintPage draws the keys
};
