#include "view/wrap_spin.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

CWrapSpin::CWrapSpin(QLineEdit* buddy, QWidget* parent) : QSpinBox(parent), m_pBuddy(buddy) {
    setWrapping(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Only the arrows: the number lives in the buddy, which also takes the focus.
    lineEdit()->hide();
    lineEdit()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    m_pBuddy->installEventFilter(this);
}

void CWrapSpin::SetPos(int pos) {
    setValue(std::clamp(pos, minimum(), maximum())); // setValue itself would wrap it around
    showPos();
}

int CWrapSpin::GetPos() {
    const QString text = m_pBuddy->text().trimmed();
    bool bNumber = !text.isEmpty();
    for (QChar c : text)
        bNumber = bNumber && c >= u'0' && c <= u'9';
    const int typed = bNumber ? text.toInt(&bNumber) : 0; // toInt fails on overflow too
    if (bNumber && typed >= minimum() && typed <= maximum()) setValue(typed);
    return value();
}

void CWrapSpin::AlignToBuddy(int width) {
    const QRect box = m_pBuddy->geometry();
    m_pBuddy->setGeometry(box.x(), box.y(), box.width() - width, box.height());
    setGeometry(box.right() + 1 - width, box.y(), width, box.height());
}

void CWrapSpin::stepBy(int steps) {
    GetPos(); // a valid number typed meanwhile is where the step starts
    QSpinBox::stepBy(steps);
    showPos();
}

bool CWrapSpin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QSpinBox::eventFilter(watched, event);
}

void CWrapSpin::showPos() {
    m_pBuddy->setText(QString::number(value()));
}
