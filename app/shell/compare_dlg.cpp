// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/compare_dlg.h"

#include "forms/tree_forms.h"
#include "shell/command_table.h"
#include "twin/twin_store.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <zalt.h>

namespace {

// "Cursors (Order 2)", "Minimum degree (Degree 3)": the row and the tree its twin would be.
QString choiceText(const ZALT& tree, const twin::TwinStore& store) {
    // The result of FormOf is dereferenced unchecked, so the store's form must be one it knows.
    const forms::TreeForm& form = *forms::FormOf(store.form);
    // The inner arg puts the twin's parameter into the translated pane text; the outer one fills
    // both places in a single pass, so a percent sign in either text isn't substituted again.
    return QStringLiteral("%1 (%2)").arg(
        twin::StoreName(store),
        cmd::tr(form.pane).arg(twin::TwinParameter(tree, store)));
}

} // namespace

// The tree is read only while the radios are built, but the rows are kept as plain pointers and
// must outlive the dialog.
CompareDlg::CompareDlg(const ZALT& tree, std::vector<const twin::TwinStore*> partners,
                       QWidget* parent)
    : CDialog(parent), partners_(std::move(partners)) {
    setWindowTitle(tr("Compare"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(tr("Compare the tree with a twin holding the same keys in:"), this);
    layout->addWidget(question);
    // Runs over the member because the parameter has been moved from. One radio is added per row
    // in the same order, so radios_[i] always stands for partners_[i], which Chosen relies on.
    for (const twin::TwinStore* store : partners_) {
        auto* radio = new QRadioButton(choiceText(tree, *store), this);
        radios_.push_back(radio);
        layout->addWidget(radio);
    }
    // Radios with the same parent exclude one another, so from here on exactly one is checked,
    // unless there are no rows.
    if (!radios_.empty()) radios_.front()->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(IdName(1));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(IdName(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &CompareDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CompareDlg::reject);
    layout->addWidget(buttons);
}

// Reads the radios and not the dialog's result: after Cancel it still gives a row, so the caller
// has to test for acceptance first.
const twin::TwinStore* CompareDlg::Chosen() const {
    for (std::size_t i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked()) return partners_[i];
    return nullptr;
}
