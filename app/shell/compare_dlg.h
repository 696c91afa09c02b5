// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CompareDlg: Compare's question when a tree can have its twin in more than one store or form:
// one radio a row of twin/twin_store.h (the tree's own left out), each with the order or degree
// the twin gets; the first chosen. OK compares, Cancel makes nothing.
#pragma once

#include "platform/dialog.h"

#include <QCoreApplication>

#include <vector>

class QRadioButton;
class ZALT;

namespace twin {
struct TwinStore;
}

class CompareDlg : public platform::CDialog {
    Q_DECLARE_TR_FUNCTIONS(CompareDlg)

public:
    CompareDlg(const ZALT& tree, std::vector<const twin::TwinStore*> partners,
               QWidget* parent = nullptr);

    // The row chosen; after OK.
    const twin::TwinStore* Chosen() const;

private:
    std::vector<const twin::TwinStore*> partners_;
    std::vector<QRadioButton*> radios_;
};
