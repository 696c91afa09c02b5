// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme/picture_colours.h"

#include "theme/contrast.h"

#include <QGuiApplication>
#include <QPalette>

namespace theme {

namespace {

// Okabe and Ito's blue and vermilion, and their light forms (sky blue, orange) for dark papers.
const QColor kBlue(0x00, 0x72, 0xB2);
const QColor kSkyBlue(0x56, 0xB4, 0xE9);
const QColor kVermilion(0xD5, 0x5E, 0x00);
const QColor kOrange(0xE6, 0x9F, 0x00);

// On a dark paper the light forms come first: the deep ones pass 3:1 there only just.
PictureColours onPaper(const QColor& paper, const QColor& ink) {
    const bool dark = RelativeLuminance(paper) < RelativeLuminance(ink);
    return {paper, ink,
            dark ? Legible({kSkyBlue, kBlue, ink}, paper) : Legible({kBlue, kSkyBlue, ink}, paper),
            dark ? Legible({kOrange, kVermilion, ink}, paper)
                 : Legible({kVermilion, kOrange, ink}, paper)};
}

const PictureColours* current = nullptr; // the innermost PaintingWith's

} // namespace

PictureColours PictureColours::FromPalette(const QPalette& palette) {
    const QColor paper = palette.color(QPalette::Base);
    return onPaper(paper, Legible({palette.color(QPalette::Text), Qt::black, Qt::white}, paper));
}

PictureColours PictureColours::Light() {
    return onPaper(Qt::white, Qt::black);
}

PictureColours PictureColours::Dark() {
    return onPaper(QColor(0x1E, 0x1E, 0x1E), QColor(0xE6, 0xE6, 0xE6));
}

PictureColours ColoursOf(PictureTheme theme) {
    return theme == PictureTheme::dark ? PictureColours::Dark() : PictureColours::Light();
}

bool ParsePictureTheme(const QString& name, PictureTheme* theme) {
    if (name == u"light") *theme = PictureTheme::light;
    else if (name == u"dark") *theme = PictureTheme::dark;
    else return false;
    return true;
}

PictureColours CurrentPictureColours() {
    return current ? *current : PictureColours::FromPalette(QGuiApplication::palette());
}

PaintingWith::PaintingWith(const PictureColours& colours) : m_outer(current), m_colours(colours) {
    current = &m_colours;
}

PaintingWith::~PaintingWith() {
    current = m_outer;
}

QColor LegibleLink(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return Legible({palette.color(QPalette::Link), kBlue, kSkyBlue,
                    palette.color(QPalette::WindowText)},
                   window);
}

} // namespace theme
