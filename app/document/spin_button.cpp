/*
 * Arrow clicks and watched keys both end in stepBy, which starts from the text the buddy shows, so
 * a typed number counts. SetPos then stores the result and writes it back. Between steps m_nPos
 * can differ from the text.
 */
#include "document/spin_button.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent) : QAbstractSpinBox(parent) {
    setWrapping(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->hide(); // only the arrows: the number is shown by the buddy
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize CSpinButtonCtrl::sizeHint() const {
    return {style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 4,
            QAbstractSpinBox::sizeHint().height()};
}

void CSpinButtonCtrl::SetBuddy(QWidget* buddy) {
    m_pBuddy = buddy;
    buddy->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(buddy); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    m_nLower = lower;
    m_nUpper = upper;
}

// The position is not checked against the range here; only stepBy applies the bounds.
void CSpinButtonCtrl::SetPos(int pos) {
    m_nPos = pos;
    setBuddyText(QString::number(pos));
}

void CSpinButtonCtrl::stepBy(int steps) {
    bool ok = false;
    const int shown = buddyText().trimmed().toInt(&ok);
    // Without a readable number m_nPos is the start; the wider type keeps the sum from
    // overflowing.
    long long next = static_cast<long long>(ok ? shown : m_nPos) + steps;
    // Overshoot is not carried over: in 0 to 100, a typed 500 stepped down gives 499, hence 0.
    if (next > m_nUpper) next = m_nLower;
    if (next < m_nLower) next = m_nUpper;
    SetPos(static_cast<int>(next));
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // Consumed, so a combo box does not also change its item.
            return true;
        }
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

QString CSpinButtonCtrl::buddyText() const {
    if (auto* combo = qobject_cast<QComboBox*>(m_pBuddy)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(m_pBuddy)) return edit->text();
    return {};
}

// A combo box that is not editable keeps its text, though m_nPos has changed.
void CSpinButtonCtrl::setBuddyText(const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(m_pBuddy); combo && combo->isEditable())
        combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(m_pBuddy))
        edit->setText(text);
}
