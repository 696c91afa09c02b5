// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/spin_button.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

// Reduces a Qt spin box to its arrows and keeps its number in another widget, the buddy. Up and
// Down keys caught by the event filter go through stepBy, which first reads the buddy, then steps
// and writes the new number back. value() holds the last valid position, while the buddy's text
// may differ until GetPos reads it. SetBuddy must come before AlignToBuddy, which uses the buddy
// unchecked.
CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent) : QSpinBox(parent) {
    setWrapping(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Only the arrows: the number lives in the buddy, which also takes the focus.
    lineEdit()->hide();
    lineEdit()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize CSpinButtonCtrl::sizeHint() const {
    return {style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 4,
            QSpinBox::sizeHint().height()};
}

void CSpinButtonCtrl::SetBuddy(QWidget* buddy) {
    m_pBuddy = buddy;
    buddy->installEventFilter(this);
    // The line edit inside a combo is an object of its own, whose events do not pass a filter set
    // on the combo.
    if (auto* combo = qobject_cast<QComboBox*>(buddy); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

void CSpinButtonCtrl::SetPos(int pos) {
    setValue(std::clamp(pos, minimum(), maximum())); // setValue itself would wrap it around
    showPos();
}

int CSpinButtonCtrl::GetPos() {
    const QString text = buddyText().trimmed();
    bool bNumber = !text.isEmpty();
    // Digits only, since toInt by itself would also accept a sign.
    for (QChar c : text)
        bNumber = bNumber && c >= u'0' && c <= u'9';
    const int typed = bNumber ? text.toInt(&bNumber) : 0; // toInt fails on overflow too
    if (bNumber && typed >= minimum() && typed <= maximum()) setValue(typed);
    return value();
}

void CSpinButtonCtrl::AlignToBuddy(int width) {
    const QRect box = m_pBuddy->geometry();
    m_pBuddy->setGeometry(box.x(), box.y(), box.width() - width, box.height());
    // QRect::right() is x + width - 1, hence the + 1. For a box at x 10, 60 wide, and a `width` of
    // 15, the buddy keeps 10 to 54 and the spin starts at 69 + 1 - 15 = 55.
    setGeometry(box.right() + 1 - width, box.y(), width, box.height());
}

void CSpinButtonCtrl::stepBy(int steps) {
    GetPos(); // a valid number typed meanwhile is where the step starts
    QSpinBox::stepBy(steps);
    showPos();
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key, so that a combo does not also move to another item.
            return true;
        }
    }
    return QSpinBox::eventFilter(watched, event);
}

QString CSpinButtonCtrl::buddyText() const {
    if (auto* combo = qobject_cast<QComboBox*>(m_pBuddy)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(m_pBuddy)) return edit->text();
    return {};
}

void CSpinButtonCtrl::showPos() {
    const QString text = QString::number(value());
    if (auto* combo = qobject_cast<QComboBox*>(m_pBuddy); combo && combo->isEditable())
        combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(m_pBuddy))
        edit->setText(text);
}
