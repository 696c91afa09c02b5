// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's display commands: Zoom In, Zoom Out, Zoom to Fit, Rotate by 90°, Customize and Fit
// to Window. Each changes only this view's settings and then lays the tree out again; with drawing
// on demand the window keeps its picture until it is repainted.
#include "view/display_features_dlg.h"
#include "view/korvel_view.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"
#include "platform/run_flags.h"

#include <algorithm>

namespace {

// One zoom step up; a value already at or above the cap (the dialog allows up to 32767) stays.
unsigned zoomedIn(unsigned value) {
    if (value >= CKorvelView::ZoomMax) return value;
    return std::min(value + CKorvelView::ZoomStep, CKorvelView::ZoomMax);
}

// One zoom step down, never below one pixel.
unsigned zoomedOut(unsigned value) {
    return value > CKorvelView::ZoomStep ? std::max(value - CKorvelView::ZoomStep, 1u) : 1u;
}

} // namespace

void CKorvelView::OnZoomIn() {
    m_bFitted = false;
    DisplaySettings& s = Settings();
    s.nNodeSize = zoomedIn(s.nNodeSize);
    s.nPageGap = zoomedIn(s.nPageGap);
    s.nLevelGap = zoomedIn(s.nLevelGap);
    UpdateLayout();
}

void CKorvelView::OnZoomOut() {
    m_bFitted = false;
    DisplaySettings& s = Settings();
    s.nNodeSize = zoomedOut(s.nNodeSize);
    s.nPageGap = zoomedOut(s.nPageGap);
    s.nLevelGap = zoomedOut(s.nLevelGap);
    UpdateLayout();
}

void CKorvelView::OnZoomFit() {
    m_bFitted = false;
    DisplaySettings& s = Settings();
    s.nNodeSize = ZoomFit;
    s.nPageGap = ZoomFit;
    s.nLevelGap = ZoomFit;
    UpdateLayout();
}

void CKorvelView::OnRotate() {
    m_bFitted = false;
    DisplaySettings& s = Settings();
    s.bVertical = s.bVertical ? 0 : 1;
    UpdateLayout();
}

void CKorvelView::RestoreDisplay(const DisplaySettings& settings, bool fitted) {
    m_bFitted = false;
    Settings() = settings;
    UpdateLayout();
    if (fitted) OnFitToWindow();
}

void CKorvelView::OnCustomize() {
    m_bFitted = false;
    RunDisplayFeatures(Settings());
    refreshLayout(); // after Cancel, or OK with the same settings, the picture stays
}

namespace {

// Largest key side Fit to Window chooses: a tree of a few keys gets large keys, not giant ones.
constexpr unsigned kFitMaxSide = 120;

// The gaps that go with a key side when fitting: pages 3/7 of a key apart (the initial 15 for
// 35), levels at least half a key apart (widened afterwards to use the window's height).
unsigned fitPageGap(unsigned side) {
    return std::max(2u, side * 3 / 7);
}
unsigned fitLevelGap(unsigned side) {
    return std::max(4u, side / 2);
}

} // namespace

void CKorvelView::OnFitToWindow() {
    if (RunOwnsTrees()) return;
    CKorvelTree* tree = m_pDocument->m_pTree;
    if (!tree || tree->IsVoid()) return;
    DisplaySettings& s = Settings();
    // The room in layout coordinates: unrotated, without the margins above and below.
    QSize room = viewport()->size();
    room.rheight() -= TreePainter::LegendRoom(*tree); // a B+ tree's legend under the picture
    if (s.bVertical) room.transpose();
    room.rheight() -= 2 * TreePainter::Margin;
    if (room.width() < 1 || room.height() < 1) return;

    const unsigned depth = tree->NoLevels() - tree->CrtLevel() + 1;
    const auto* largest = static_cast<const CNod*>(tree->Max());
    const unsigned legible = unsigned(largest ? std::max(1, largest->LegibleSide()) : 1);
    // Whether the whole subtree fits `width` x `height` with keys of `side`.
    const auto fits = [&](unsigned side, unsigned width, unsigned height) {
        unsigned w = width;
        unsigned h = height;
        return tree->PreDraw(side, side, fitPageGap(side), fitLevelGap(side), w, h, 0, 1) ==
                   depth &&
               w <= width && h <= height;
    };
    // The largest side from `legible` up that fits: fits() only fails more as sides grow.
    const auto largestFitting = [&](unsigned width, unsigned height) {
        unsigned lo = legible;
        unsigned hi = std::max(legible, kFitMaxSide);
        if (!fits(lo, width, height)) return 0u;
        while (lo < hi) {
            const unsigned mid = lo + (hi - lo + 1) / 2;
            if (fits(mid, width, height))
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    };
    const unsigned width = unsigned(room.width());
    const unsigned height = unsigned(room.height());
    unsigned side = largestFitting(width, height);
    if (side == 0) {
        // The window's width fits and the picture scrolls down; in vertical orientation the
        // window's width holds the levels, the layout's height.
        side = s.bVertical ? largestFitting(TreePainter::MaxExtent, height)
                           : largestFitting(width, TreePainter::MaxExtent);
    }
    if (side == 0) side = legible;

    unsigned levelGap = fitLevelGap(side);
    if (depth > 1 && height > depth * side) {
        // The levels spread over the window's height, but no further apart than the initial
        // settings' proportion (150 for 35).
        const unsigned spread = (height - depth * side) / (depth - 1);
        levelGap = std::clamp(spread, levelGap, std::max(levelGap, side * 30 / 7));
    }
    s.nNodeSize = side;
    s.nPageGap = fitPageGap(side);
    s.nLevelGap = levelGap;
    UpdateLayout();
    m_bFitted = true;
    viewport()->update(); // the centring changed with the sizes
}
