// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_scripts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace testing_seam {

ScriptedSeam::DialogScript PositiveNumber(const QString& number) {
    // The script runs later, when the dialog is open, so it keeps its own copy of the text.
    return [=](QDialog& d) {
        QLineEdit* edit = Ctl<QLineEdit>(d, 1013);
        ASSERT_TRUE(edit) << "no number box in " << d.windowTitle().toStdString();
        edit->setText(number);
        Ctl<QAbstractButton>(d, 1)->click();
    };
}

ScriptedSeam::DialogScript RandomNodes(const QString& count, int modeId) {
    return [=](QDialog& d) {
        QLineEdit* edit = Ctl<QLineEdit>(d, 1035);
        ASSERT_TRUE(edit) << "no count box in " << d.windowTitle().toStdString();
        edit->setText(count);
        // The mode is chosen before OK, since OK may close the dialog.
        Ctl<QAbstractButton>(d, modeId)->click();
        Ctl<QAbstractButton>(d, 1)->click();
    };
}

ScriptedSeam::DialogScript TreeType(int impl, int nodType, const QString& order) {
    return [=](QDialog& d) {
        QComboBox* combo = Ctl<QComboBox>(d, 1006);
        ASSERT_TRUE(combo) << "no order box in " << d.windowTitle().toStdString();
        // The ids are sums, so `impl` must be 0 or 1, or it would reach the node type's radios
        // from 1002 on, and `nodType` must stay below 4 to keep clear of the order box, 1006.
        Ctl<QAbstractButton>(d, 1000 + impl)->click();
        Ctl<QAbstractButton>(d, 1002 + nodType)->click();
        // An order that is not in the list can be given this way, as long as the box is editable.
        combo->setEditText(order);
        Ctl<QAbstractButton>(d, 1)->click();
    };
}

ScriptedSeam::DialogScript HeapAnswer(int id) {
    return [=](QDialog& d) {
        QAbstractButton* button = Ctl<QAbstractButton>(d, id);
        // A failed ASSERT leaves the script here, before the null pointer is used.
        ASSERT_TRUE(button) << "no button " << id << " in " << d.windowTitle().toStdString();
        button->click();
    };
}

} // namespace testing_seam
