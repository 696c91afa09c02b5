// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A spin button (up-down control) bound to the control before it, its buddy: a line edit or an
// editable combo box. The spin draws only its arrows; the buddy shows the position as a plain
// decimal number (no thousands separators) and keeps the keyboard focus. The arrows, the mouse
// wheel and the Up and Down keys typed into the buddy step it by one, wrapping around at both
// ends of the range. A number typed into the buddy becomes the position once it is read (GetPos
// or the next step) if it is a decimal number in the range; any other text leaves the last valid
// position in force. Where the spin sits beside its buddy is the dialog's layout.
#pragma once

#include <QSpinBox>

class CSpinButtonCtrl : public QSpinBox {
    Q_OBJECT

public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    void SetBuddy(QWidget* buddy);
    QWidget* GetBuddy() const { return m_pBuddy; }
    void SetRange(int lower, int upper) { setRange(lower, upper); }
    // Clamped into the range, then shown in the buddy.
    void SetPos(int pos);
    // The buddy's number when it is a decimal number in the range (which also becomes the
    // position), else the last valid position.
    int GetPos();

    // Narrows the buddy by `width` pixels at its right end and puts the spin there.
    void AlignToBuddy(int width);

    void stepBy(int steps) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString buddyText() const;
    void showPos();

    QWidget* m_pBuddy = nullptr;
};
