// Dialog units of a font: a horizontal unit is a quarter of the font's average letter width, a
// vertical unit an eighth of its height, so that a dialog laid out in them scales with its font.
#pragma once

#include <QFontMetrics>
#include <QRect>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFontMetrics& fm)
        : m_cxChar((fm.horizontalAdvance(
                        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                        26 +
                    1) /
                   2),
          m_cyChar(fm.height()) {}

    int X(int dlu) const { return mulDiv(dlu, m_cxChar, 4); }
    int Y(int dlu) const { return mulDiv(dlu, m_cyChar, 8); }
    // A control's rectangle: position and size in dialog units.
    QRect Rect(int x, int y, int cx, int cy) const { return {X(x), Y(y), X(cx), Y(cy)}; }

private:
    static int mulDiv(int a, int b, int c) { return (a * b + c / 2) / c; } // rounded

    int m_cxChar; // pixels
    int m_cyChar;
};
