// The display settings of one tree view, in the form the "Display features" dialog takes and
// gives back (see RunDisplayFeatures in view/display_features_dlg.h). Distances and sizes are
// pixels of the unrotated picture.
#pragma once

struct DisplaySettings {
    int bSepLine;       // a line between neighbouring keys of a page
    int bEllipse;       // page frame: 0 rectangle, 1 ellipse
    int bVertical;      // levels run from left to right
    int bOnDemand;      // a new layout does not repaint by itself
    unsigned nLevelGap; // distance between levels
    unsigned nPageGap;  // distance between pages
    int nLink;          // link style: 0 left, 1 right, 2 center, 3 natural
    unsigned nNodeSize; // side of a key box
    unsigned nEllipse;  // elliptic frame: percent (1 to 100) of the ellipse the frame takes

    friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};
