// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "B Tree Type" dialog (resource 130): form, implementation, node type and order of a new
// tree.
// The program has one object of it, g_dlgTreeType, whose members keep the choices of the last
// run, so every new tree starts from the previous one's. The object outlives the windows: each
// DoModal builds the dialog window, exchanges the members with it and destroys it afterwards.
//
// Control ids (objectNames "id<id>"): radios 1000 "&Cursors", 1001 "&Pointers" (group
// "Implementation used"); 1002 "&Integer", 1003 "Co&lor box", 1004 "Ima&ge" (group "Node type":
// one radio a row of nodes/key_types.h, its index the code; 1005 is free for a fourth);
// editable combo 1006 (group " &Order") with its spin button 1040 at its left edge; OK 1, Cancel 2;
// 1007 "Cla&ssic", 1008 "&Minimum degree", 1009 "&B+ tree" (group "Form": one radio a row of
// forms/tree_forms.h, its index the FormZALT). A form the cursor store cannot hold disables
// "&Cursors" (and checks "&Pointers"); the order group is named for the form's parameter
// (" Minimum &degree" for the minimum-degree form, whose combo then holds t, from 2: a 1 there
// becomes 2).
#pragma once

#include "document/korvel_tree.h"

#include <QString>
#include <QStringList>

class CSpinButtonCtrl;

class CBTreeTypeDlg {
public:
    static constexpr int kOrderChars = 5; // longest order text accepted
    static constexpr int kSpinMin = 1;    // range of spin button 1040
    static constexpr int kSpinMax = 9999;

    // The orders the combo box lists.
    static QStringList OrderChoices();

    // Shows the dialog modally through the seam: platform::IDOK or IDCANCEL. The members take
    // the values of the controls only on OK.
    int DoModal();

    CSpinButtonCtrl* m_spinOrder = nullptr; // spin button 1040 while the dialog is shown
    int m_nImpl = kPointers;                // radio index: kCursors or kPointers
    int m_nNodType = 0;                     // node-type code
    int m_nForm = formClassic;              // FormZALT, radio index
    QString m_strOrder = QStringLiteral("1");
};

// The one tree-type dialog of the program.
extern CBTreeTypeDlg g_dlgTreeType;

// The leading decimal number of an order text (as the C run-time's atoi reads it: blanks, a sign,
// digits), 0 when there is none.
long long LeadingNumber(const QString& text);
