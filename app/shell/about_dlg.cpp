/*
 * Builds a fixed-size dialog by hand: the constructor creates and places its child widgets in
 * dialog units, which are converted to pixels from the dialog's font. The two buttons leave by
 * different routes. One is wired to accept, while the other goes to reject, the cancel path that
 * the OnCancel override turns into opening a second modal dialog.
 */
#include "shell/about_dlg.h"

#include "platform/dialog_units.h"
#include "shell/explain_dlg.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Room for the outermost children: the buttons end at 146 + 50 = 196 across and the icon at 48 +
// 20 = 68 down.
constexpr int kDialogCx = 203; // client size, dialog units
constexpr int kDialogCy = 71;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(QStringLiteral("About Korvel"));
    // No system menu: only OK closes the dialog, Esc explains.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const CDialogUnits du(fontMetrics());

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(IdName(1));
    ok->setGeometry(du.Rect(146, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CAboutDlg::accept);

    auto* explain = new QPushButton(QStringLiteral("E&xplain"), this);
    explain->setObjectName(IdName(2));
    explain->setGeometry(du.Rect(146, 26, 50, 14));
    connect(explain, &QPushButton::clicked, this, &CAboutDlg::reject);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    const QRect iconRect = du.Rect(163, 48, 20, 20);
    icon->setGeometry(iconRect);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/korvel.svg")).pixmap(iconRect.size()));

    // The program's name and what it does, in the space left of the buttons.
    auto* name = new QLabel(QStringLiteral("Korvel Version 1.0"), this);
    name->setGeometry(du.Rect(10, 9, 130, 10));
    auto* purpose = new QLabel(tr("Builds B-trees with pointers or cursors and draws them."), this);
    purpose->setWordWrap(true);
    purpose->setGeometry(du.Rect(10, 26, 130, 20));

    setFixedSize(du.X(kDialogCx), du.Y(kDialogCy));
    ok->setFocus();
}

// Does not call the base class, so cancelling leaves this dialog open once the explanation
// returns.
void CAboutDlg::OnCancel() {
    CExplainDlg explain(this);
    explain.DoModal();
}
