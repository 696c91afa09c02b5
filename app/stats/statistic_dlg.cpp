#include "stats/statistic_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QSlider* verticalSlider(int id, QSlider::TickPosition ticks, QWidget* parent) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setObjectName(QStringLiteral("id%1").arg(id));
    slider->setTickPosition(ticks);
    slider->setTickInterval(1);
    return slider;
}

} // namespace

CStatisticDlg::CStatisticDlg(CCmdTarget* app, QWidget* parent)
    : CDialog(parent), m_pApp(app),
      m_pSmall(verticalSlider(IDC_SMALL, QSlider::TicksLeft, this)),
      m_pBig(verticalSlider(IDC_BIG, QSlider::TicksRight, this)),
      m_pClose(new QPushButton(QStringLiteral("&Close"), this)) {
    setWindowTitle(QStringLiteral("Statistic"));
    // No system menu: the dialog is hidden with Close (or Esc), never destroyed by the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_pClose->setObjectName(IdName(IDC_CLOSE));
    connect(m_pClose, &QPushButton::clicked, this, [this] { SendCommand(IDC_CLOSE); });

    auto* sliders = new QHBoxLayout;
    sliders->addWidget(m_pBig);
    sliders->addWidget(m_pSmall);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("  Big     *    Small"), this));
    layout->addLayout(sliders, 1);
    layout->addWidget(m_pClose, 0, Qt::AlignRight);
}

void CStatisticDlg::SendCommand(int id) {
    m_pApp->OnCmdMsg(id); // whatever its result, the dialog sees the command too
    OnCmdMsg(id);
}
