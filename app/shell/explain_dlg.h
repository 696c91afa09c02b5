// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Explain B-trees" dialog (resource 155): a page of text on what a B-tree of order n is.
// Close, Enter, Esc and its close box end it.
#pragma once

#include "platform/dialog.h"

class CExplainDlg : public platform::CDialog {
    Q_OBJECT

public:
    explicit CExplainDlg(QWidget* parent = nullptr);

    // The texts of its five paragraphs, top to bottom.
    static QStringList Paragraphs();
};
