// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme/palettes.h"

namespace theme {

namespace {

// Builds two fixed palettes from tables that pair a colour role with a colour. Both tables go
// through one helper, which applies the listed roles to all colour groups and then gives disabled
// text a colour of its own. A role that a table leaves out keeps whatever a default-constructed
// QPalette has for it.
struct RoleColour {
    QPalette::ColorRole role;
    QColor colour;
};

QPalette paletteOf(std::initializer_list<RoleColour> roles, const QColor& disabledText) {
    QPalette palette;
    // Without a group argument setColor writes the active, inactive and disabled groups alike, so
    // disabled widgets get the listed backgrounds too.
    for (const RoleColour& r : roles)
        palette.setColor(r.role, r.colour);
    // Has to follow the loop above, whose writes to all groups would otherwise replace the
    // disabled text colour.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

} // namespace

QPalette DarkFusionPalette() {
    // Base and Text equal the paper and ink of PictureColours::Dark, so a picture painted from
    // this palette matches one painted with the fixed dark set; changing either side alone ends
    // that. The edge roles descend from Light at 0x50 to Shadow at 0x10, with the window's 0x35
    // between Midlight and Mid.
    return paletteOf({{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                      {QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6)},
                      {QPalette::Base, QColor(0x1E, 0x1E, 0x1E)},
                      {QPalette::AlternateBase, QColor(0x2D, 0x2D, 0x2D)},
                      {QPalette::ToolTipBase, QColor(0x1E, 0x1E, 0x1E)},
                      {QPalette::ToolTipText, QColor(0xE6, 0xE6, 0xE6)},
                      {QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A)},
                      {QPalette::Text, QColor(0xE6, 0xE6, 0xE6)},
                      {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                      {QPalette::ButtonText, QColor(0xE6, 0xE6, 0xE6)},
                      {QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B)},
                      {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                      {QPalette::Midlight, QColor(0x42, 0x42, 0x42)},
                      {QPalette::Mid, QColor(0x2A, 0x2A, 0x2A)},
                      {QPalette::Dark, QColor(0x20, 0x20, 0x20)},
                      {QPalette::Shadow, QColor(0x10, 0x10, 0x10)},
                      {QPalette::Highlight, QColor(0x3D, 0x8E, 0xE0)},
                      {QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF)},
                      {QPalette::Link, QColor(0x56, 0xB4, 0xE9)},
                      {QPalette::LinkVisited, QColor(0xCC, 0x79, 0xA7)}},
                     QColor(0x80, 0x80, 0x80));
}

QPalette HighContrastPalette() {
    const QColor black(0, 0, 0);
    const QColor white(0xFF, 0xFF, 0xFF);
    // The edge roles from Light to Shadow are all white, so whatever is drawn with them stands out
    // from the black surfaces. Yellow selection needs the black HighlightedText: by ContrastRatio
    // that gives about 19.6, while white on yellow would give about 1.07.
    return paletteOf({{QPalette::Window, black},
                      {QPalette::WindowText, white},
                      {QPalette::Base, black},
                      {QPalette::AlternateBase, black},
                      {QPalette::ToolTipBase, black},
                      {QPalette::ToolTipText, white},
                      {QPalette::PlaceholderText, white},
                      {QPalette::Text, white},
                      {QPalette::Button, black},
                      {QPalette::ButtonText, white},
                      {QPalette::BrightText, QColor(0xFF, 0xFF, 0x00)},
                      {QPalette::Light, white},
                      {QPalette::Midlight, white},
                      {QPalette::Mid, white},
                      {QPalette::Dark, white},
                      {QPalette::Shadow, white},
                      {QPalette::Highlight, QColor(0xFF, 0xFF, 0x00)},
                      {QPalette::HighlightedText, black},
                      {QPalette::Link, QColor(0x00, 0xFF, 0xFF)},
                      {QPalette::LinkVisited, QColor(0xFF, 0x80, 0xFF)}},
                     QColor(0xC0, 0xC0, 0xC0));
}

} // namespace theme
