// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of a tree's picture: the paper, the ink of frames, links, separation lines and key
// text, and the two marks (the current page, the found key). On screen they come from the
// palette of the widget painting; a file is painted with a fixed set, black on white unless the
// dark one is asked for, whatever the desktop's theme. Each colour keeps kMinContrast against the
// paper (theme/contrast.h): the marks are the blue and vermilion of a palette safe for
// colour-blind eyes, or their light variants on a dark paper.
//
// Keys paint themselves (CNod::PaintNod) inside a picture's paint and read its colours from
// CurrentPictureColours(), which a PaintingWith scope sets for the time of the paint.
#pragma once

#include <QColor>
#include <QString>

class QPalette;

namespace theme {

struct PictureColours {
    QColor paper;
    QColor ink;
    QColor topPage; // the current page's dashed outline
    QColor found;   // the found key's ring

    static PictureColours FromPalette(const QPalette& palette); // Base and Text, marks legible
    static PictureColours Light();                               // black on white
    static PictureColours Dark();                                // light grey on near black
};

// How a picture written to a file looks.
enum class PictureTheme { light, dark };
PictureColours ColoursOf(PictureTheme theme);
// "light" or "dark" (as korvel-cli and korvel take it); false for anything else.
bool ParsePictureTheme(const QString& name, PictureTheme* theme);

// The colours of the picture being painted: the innermost PaintingWith's, otherwise the
// application palette's. GUI thread only.
PictureColours CurrentPictureColours();

class PaintingWith {
public:
    explicit PaintingWith(const PictureColours& colours);
    ~PaintingWith();
    PaintingWith(const PaintingWith&) = delete;
    PaintingWith& operator=(const PaintingWith&) = delete;

private:
    const PictureColours* m_outer;
    PictureColours m_colours;
};

// The breadcrumb's links and other text links on `palette`'s window background: the palette's
// link colour where it is legible there, otherwise a legible blue, otherwise the window text.
QColor LegibleLink(const QPalette& palette);

} // namespace theme
