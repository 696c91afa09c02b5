// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display settings of one tree view: one value, held by the view's painter, copied whole into
// and out of the "Display features" dialog (RunDisplayFeatures in view/display_features_dlg.h),
// and given as a whole to anything else that paints a tree. Distances and sizes are pixels of the
// unrotated picture. A value-initialised object holds the settings a new view starts with.
#pragma once

struct DisplaySettings {
    int bSepLine = 1;          // a line between neighbouring keys of a page
    int bEllipse = 0;          // page frame: 0 rectangle, 1 ellipse
    int bVertical = 0;         // levels run from left to right
    int bOnDemand = 0;         // a new layout does not repaint by itself
    unsigned nLevelGap = 150;  // distance between levels
    unsigned nPageGap = 15;    // distance between pages
    int nLink = 3;             // link style: 0 left, 1 right, 2 center, 3 natural
    unsigned nNodeSize = 35;   // side of a key box
    unsigned nEllipse = 50;    // elliptic frame: percent (1 to 100) of the ellipse the frame takes

    friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};
