// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/explain_dlg.h"

#include "platform/dialog_units.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace {

constexpr int kDialogCx = 281; // client size, dialog units
constexpr int kDialogCy = 218;
constexpr int kButtonGap = 10; // least space above the Close button, dialog units

struct TextPlace {
    int x, y, cx, cy; // dialog units
};
constexpr std::array<TextPlace, 5> kPlaces{{
    {7, 6, 267, 26},
    {7, 34, 267, 25},
    {7, 61, 267, 16},
    {7, 77, 267, 25},
    {7, 116, 267, 24},
}};

} // namespace

QStringList CExplainDlg::Paragraphs() {
    return {
        QCoreApplication::translate(
            "CExplainDlg",
            "\tIn database programs where most information is stored on disks or "
            "tapes, the time penalty for accesing secondary storage can be "
            "significantly reduced by the proper choice of data structures. B-trees, "
            "introduced by R. Bayer and E. McCreight in 1972, are one such approach."),
        QCoreApplication::translate(
            "CExplainDlg",
            "\tOne important property of B-trees is the size of each node which can be "
            "made as large as the size of a block, former refered to as the ORDER of "
            "the tree. latter as a PAGE. A B-tree of order n is a multiway search tree "
            "with the following properties:"),
        QCoreApplication::translate(
            "CExplainDlg",
            "    1. Each page has at most 2*n nodes;\n    2. Each page has at least n "
            "nodes, except for the root, which may have just 1 node;"),
        QCoreApplication::translate(
            "CExplainDlg",
            "    3. Each page is either a leaf, having no descendents, or a nonleaf, "
            "having m+1\n        descendents, where m is its size ( n ( or 1 for the "
            "root ) <= m <= 2*n );\n    4. All nonleaf pages are on the same level!"),
        QCoreApplication::translate(
            "CExplainDlg",
            "\tThis program implements B-tree links with pointers and cursors. It has "
            "been developed for an educational purpose."),
    };
}

CExplainDlg::CExplainDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(QCoreApplication::translate("CExplainDlg", "Explain B-trees"));
    const CDialogUnits du(fontMetrics());

    auto* close = new QPushButton(QCoreApplication::translate("CExplainDlg", "Close"), this);
    close->setObjectName(IdName(1));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &CExplainDlg::accept);

    // The paragraphs keep their places; one that needs more lines in this font than its place
    // has pushes the following ones down, so that no text is cut off.
    const QStringList texts = Paragraphs();
    // The two lists keep their own line breaks: the text column widens until their longest line
    // fits in this font, instead of breaking a listed property in two.
    int extra = 0; // pixels added to the text column and the dialog
    for (int i : {2, 3}) {
        for (const QString& line : texts.at(i).split(QLatin1Char('\n')))
            extra = std::max(extra, fontMetrics().horizontalAdvance(line) + du.X(2) -
                                        du.X(kPlaces[i].cx));
    }
    int bottom = 0; // pixels
    for (int i = 0; i < int(kPlaces.size()); ++i) {
        const TextPlace& place = kPlaces[i];
        auto* label = new QLabel(texts.at(i), this);
        label->setObjectName(QStringLiteral("paragraph%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QRect rect = du.Rect(place.x, place.y, place.cx, place.cy);
        rect.setWidth(rect.width() + extra);
        rect.moveTop(std::max(rect.top(), bottom));
        rect.setHeight(std::max(rect.height(), label->heightForWidth(rect.width())));
        label->setGeometry(rect);
        bottom = rect.bottom() + 1 + du.Y(2);
    }

    const QRect button = du.Rect(115, 197, 50, 14);
    const int buttonTop = std::max(button.top(), bottom + du.Y(kButtonGap));
    close->setGeometry(button.translated(extra / 2, buttonTop - button.top()));
    setFixedSize(du.X(kDialogCx) + extra,
                 buttonTop + button.height() + du.Y(kDialogCy - 197 - 14));
    close->setFocus();
}
