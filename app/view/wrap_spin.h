// A spin button (up-down control) bound to the edit box before it, its buddy. The position shows
// in the buddy as a plain decimal number (no thousands separators); the arrows, the mouse wheel
// and the Up and Down keys typed into the buddy step it by one, wrapping around at both ends of
// the range. A number typed into the buddy becomes the position once it is read (GetPos or the
// next step) if it lies in the range; any other text leaves the last valid position in force.
#pragma once

#include <QSpinBox>

class QLineEdit;

class CWrapSpin : public QSpinBox {
    Q_OBJECT

public:
    // The spin draws only its arrows; `buddy` shows the number and keeps the keyboard focus.
    CWrapSpin(QLineEdit* buddy, QWidget* parent);

    QLineEdit* GetBuddy() const { return m_pBuddy; }
    void SetRange(int lower, int upper) { setRange(lower, upper); }
    // Clamped into the range, then shown in the buddy.
    void SetPos(int pos);
    // The buddy's number when it is a decimal number in the range (which also becomes the
    // position), else the last valid position.
    int GetPos();

    // Widens the buddy's right end into this spin: the spin takes `width` pixels of the buddy's
    // rectangle at its right edge, and the buddy keeps the rest.
    void AlignToBuddy(int width);

    void stepBy(int steps) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPos();

    QLineEdit* const m_pBuddy;
};
