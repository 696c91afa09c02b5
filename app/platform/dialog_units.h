// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog units of a font: a horizontal unit is a quarter of the font's average letter width, a
// vertical unit an eighth of its height, so that a dialog laid out in them scales with its font.
// The average letter width is rounded to whole pixels before use, and each conversion rounds to
// the nearest pixel.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QtMath>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFontMetrics& fm)
        : m_cxChar((fm.horizontalAdvance(
                        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                        26 +
                    1) /
                   2),
          m_cyChar(fm.height()) {}

    // The same layout grown (or shrunk) evenly by `factor`.
    CDialogUnits Scaled(double factor) const { return {m_cxChar * factor, m_cyChar * factor}; }

    int X(int dlu) const { return qRound(dlu * m_cxChar / 4.0); }
    int Y(int dlu) const { return qRound(dlu * m_cyChar / 8.0); }
    // Pixels per horizontal unit, unrounded.
    double PerX() const { return m_cxChar / 4.0; }
    // A control's rectangle: position and size in dialog units.
    QRect Rect(int x, int y, int cx, int cy) const { return {X(x), Y(y), X(cx), Y(cy)}; }

private:
    CDialogUnits(double cxChar, double cyChar) : m_cxChar(cxChar), m_cyChar(cyChar) {}

    double m_cxChar; // pixels: the average letter width, whole before any scaling
    double m_cyChar; // pixels: the font's height
};
