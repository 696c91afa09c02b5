// A spin button (up-down control) attached to the control before it, its buddy: it sits at the
// buddy's left edge, and each step reads the buddy's text as a number, moves it by one within
// its range, wrapping around at both ends, and writes it back without thousands separators. The
// Up and Down keys typed into the buddy step it too.
#pragma once

#include <QAbstractSpinBox>

class CSpinButtonCtrl : public QAbstractSpinBox {
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    // The buddy whose text the button sets: a line edit or an editable combo box.
    void SetBuddy(QWidget* buddy);
    void SetRange(int lower, int upper);
    int GetPos() const { return m_nPos; }
    void SetPos(int pos);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString buddyText() const;
    void setBuddyText(const QString& text);

    QWidget* m_pBuddy = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};
