// CStatisticDlg: the modeless "Statistic" dialog (resource 160), created hidden at start-up and
// owned by the main frame; the Statistic command shows it, its Close button (1070) hides it.
//
// Its commands go first to the application object and then to the dialog itself, so the
// application handles Close and the run toggle while the dialog keeps its own buttons.
//
// This is the dialog's frame: the two sliders whose ranges the start-up sets ("Small" 1063,
// "Big" 1066) and the Close button. The counters, bars and the benchmark run come with the
// statistics benchmark.
#pragma once

#include "platform/cmd_target.h"
#include "platform/dialog.h"

class QPushButton;
class QSlider;

class CStatisticDlg : public platform::CDialog, public CCmdTarget {
    Q_OBJECT

public:
    static constexpr int IDC_SMALL = 1063;
    static constexpr int IDC_BIG = 1066;
    static constexpr int IDC_CLOSE = 1070;

    // `app` receives the dialog's commands before the dialog itself; it outlives the dialog.
    CStatisticDlg(CCmdTarget* app, QWidget* parent);

    QSlider* SmallSlider() const { return m_pSmall; }
    QSlider* BigSlider() const { return m_pBig; }

    // Offers `id` to the application object, then to the dialog.
    void SendCommand(int id);

private:
    CCmdTarget* m_pApp;
    QSlider* m_pSmall;
    QSlider* m_pBig;
    QPushButton* m_pClose;
};
