// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Display features" dialog (resource 151): all display settings of one view at once. The
// program has one object of it, g_dlgDisplay, used by every view in turn; each use fills all its
// members first. The object outlives the windows: each DoModal builds the dialog window, runs it
// and destroys it.
//
// Closing rule: check boxes and radio groups are read back only on OK, the four numbers whatever
// closed the window (OK, Cancel, Esc, the title bar's close button). A number is read from its
// spin button, so a typed number outside the spin's range, or no number, gives the spin's last
// valid position.
//
// Control ids (objectNames "id<id>"): OK 1, Cancel 2; group "Distance between": edits 1020
// "L&evels:" with spin 1019, 1023 "Pa&ges:" with spin 1024; group "Node box": edit 1022
// "&Size:" with spin 1021, check box 1026 "Se&paration Line"; group "Drawing": radios 1028
// "&Automatic", 1029 "On &demand", check box 1039 "&Vertical"; group "Page frame": radios 1030
// "Rec&tangle", 1031 "Ell&ipsis", read-only edit 1033 with spin 1032 (enabled only for the
// ellipse); group "Link": radios 1042 "&Left", 1043 "&Right", 1044 "&Center", 1045 "&Natural".
#pragma once

#include "view/display_settings.h"

class CSpinButtonCtrl;

class CDisplayFeaturesDlg {
public:
    // Ranges of the spin buttons.
    static constexpr int kSpinMin = 1;
    static constexpr int kDistanceMax = 32767; // levels, pages and size, pixels
    static constexpr int kPercentMax = 100;    // ellipse share, percent

    // Shows the dialog modally through the seam: platform::IDOK or IDCANCEL.
    int DoModal();

    unsigned m_nEllipse = 50;   // spin 1032
    unsigned m_nNodeSize = 35;  // spin 1021
    unsigned m_nLevelGap = 150; // spin 1019
    unsigned m_nPageGap = 15;   // spin 1024
    // The spin buttons while the window is shown, else null.
    CSpinButtonCtrl* m_spinPages = nullptr;
    CSpinButtonCtrl* m_spinEllipse = nullptr;
    CSpinButtonCtrl* m_spinSize = nullptr;
    CSpinButtonCtrl* m_spinLevels = nullptr;
    int m_bSepLine = 1;  // check box 1026
    int m_nFrame = 0;    // radio group 1030: 0 rectangle, 1 ellipse
    int m_nDrawing = 0;  // radio group 1028: 0 automatic, 1 on demand
    int m_bVertical = 0; // check box 1039
    int m_nLink = 3;     // radio group 1042: 0 left, 1 right, 2 center, 3 natural
};

// The one display-features dialog of the program.
extern CDisplayFeaturesDlg g_dlgDisplay;

// The view's Customize step: copies `s` into g_dlgDisplay, runs it modally and copies its nine
// members back into `s`, whatever button closed it (see the closing rule above).
void RunDisplayFeatures(DisplaySettings& s);
