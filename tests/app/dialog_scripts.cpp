#include "dialog_scripts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace testing_seam {

ScriptedSeam::DialogScript PositiveNumber(const QString& number) {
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
        Ctl<QAbstractButton>(d, modeId)->click();
        Ctl<QAbstractButton>(d, 1)->click();
    };
}

} // namespace testing_seam
