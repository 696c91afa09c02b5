// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/about_dlg.h"

#include "platform/dialog_units.h"
#include "shell/explain_dlg.h"
#include "shell/program_info.h"

#include <QCoreApplication>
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
    setWindowTitle(QCoreApplication::translate("CAboutDlg", "About Korvel"));
    // No system menu: only OK closes the dialog, Esc explains.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const CDialogUnits du(fontMetrics());

    auto* ok = new QPushButton(QCoreApplication::translate("CAboutDlg", "OK"), this);
    ok->setObjectName(IdName(1));
    ok->setGeometry(du.Rect(146, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CAboutDlg::accept);

    auto* explain = new QPushButton(QCoreApplication::translate("CAboutDlg", "E&xplain"), this);
    explain->setObjectName(IdName(2));
    explain->setGeometry(du.Rect(146, 26, 50, 14));
    connect(explain, &QPushButton::clicked, this, &CAboutDlg::reject);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    const QRect iconRect = du.Rect(163, 48, 20, 20);
    icon->setGeometry(iconRect);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/korvel.svg")).pixmap(iconRect.size()));

    addProgramTexts(du);

    setFixedSize(du.X(kDialogCx), du.Y(kDialogCy));
    ok->setFocus();
}

// The program's name and version, its copyright, what it does and its licence: beside the buttons
// the short lines, below them the licence, which may take three lines left of the icon.
void CAboutDlg::addProgramTexts(const CDialogUnits& du) {
    auto text = [&](const QString& name, const QString& shown, QRect where) {
        auto* label = new QLabel(shown, this);
        label->setObjectName(name);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(where);
    };
    text(QStringLiteral("version"), tr("Korvel Version %1").arg(program_info::Version()),
         du.Rect(10, 5, 130, 9));
    text(QStringLiteral("copyright"), program_info::Copyright(), du.Rect(10, 14, 130, 9));
    text(QStringLiteral("purpose"), tr("Builds B-trees with pointers or cursors and draws them."),
         du.Rect(10, 25, 130, 18));
    text(QStringLiteral("licence"), program_info::Licence(), du.Rect(10, 45, 150, 25));
}

// Does not call the base class, so cancelling leaves this dialog open once the explanation
// returns.
void CAboutDlg::OnCancel() {
    CExplainDlg explain(this);
    explain.DoModal();
}
