// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Data exchange: members shown in the controls, read back with the framework's validation; a
// failure shows its message through the seam and keeps the dialog open.
#include "platform/dialog.h"
#include "scripted_seam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using testing_seam::Ctl;
using testing_seam::ScriptedSeam;

// One control of each kind the program exchanges.
class ProbeDlg : public platform::CDialog {
public:
    // Gives each control the object name IdName makes of its number, from 1001 to 1009. The tests
    // fetch the controls by those same numbers through Ctl, so a number changed here has to change
    // in them too. Passing this as parent makes the dialog own the controls.
    ProbeDlg() {
        setWindowTitle("Probe");
        m_pUInt = edit(1001);
        m_pInt = edit(1002);
        m_pReal = edit(1003);
        m_pText = edit(1004);
        m_pCheck = new QCheckBox(this);
        m_pCheck->setObjectName(IdName(1005));
        // The radios are appended in the order of their numbers, because m_nRadio counts places in
        // this list: 0 stands for 1006, 1 for 1007 and 2 for 1008.
        for (int id : {1006, 1007, 1008}) {
            auto* radio = new QRadioButton(this);
            radio->setObjectName(IdName(id));
            m_radios.append(radio);
        }
        m_pCombo = new QComboBox(this);
        // It has to be editable before a script can call setEditText on it, which needs the
        // combo's line edit.
        m_pCombo->setEditable(true);
        m_pCombo->addItems({"Pointers", "Cursors"});
        m_pCombo->setObjectName(IdName(1009));
    }

    // These starting values pass every check in DoDataExchange, so a script that spoils one
    // control gets the message for that control and no other.
    std::uint32_t m_nUInt = 7;
    int m_nInt = -3;
    double m_dReal = 0.1;
    QString m_strText = "abc";
    int m_bCheck = 1;
    int m_nRadio = 2;
    // Only the beginning of an item: the dialog is expected to open with "Cursors", the item that
    // starts with it.
    QString m_strCombo = "Cur";

protected:
    // Runs both to show the members and to read them back. Each check follows the exchange of its
    // own member, so it tests the value just read, and the order decides which fault is reported
    // first. When one fails on the way back, the members further down are not read.
    void DoDataExchange(platform::CDataExchange& dx) override {
        platform::DDX_Text(dx, m_pUInt, m_nUInt);
        // The lower bound of 1 separates two refusals: "0" is read as a number and fails here,
        // while "-1" already fails in the exchange above as no positive integer.
        platform::DDV_MinMaxUInt(dx, m_nUInt, 1, 100);
        platform::DDX_Text(dx, m_pInt, m_nInt);
        platform::DDV_MinMaxInt(dx, m_nInt, -5, 5);
        platform::DDX_Text(dx, m_pReal, m_dReal);
        platform::DDV_MinMaxDouble(dx, m_dReal, 0.0, 1.5);
        platform::DDX_Text(dx, m_pText, m_strText);
        // Besides checking the text that comes back, this puts the limit on the control: the
        // length test finds a maxLength of 4 once the dialog is shown.
        platform::DDV_MaxChars(dx, m_strText, 4);
        platform::DDX_Check(dx, m_pCheck, m_bCheck);
        platform::DDX_Radio(dx, m_radios, m_nRadio);
        platform::DDX_CBString(dx, m_pCombo, m_strCombo);
    }

private:
    // Makes a line edit owned by the dialog and named by its number, so the constructor only has
    // to keep the pointer.
    QLineEdit* edit(int id) {
        auto* e = new QLineEdit(this);
        e->setObjectName(IdName(id));
        return e;
    }
    QLineEdit *m_pUInt, *m_pInt, *m_pReal, *m_pText;
    QCheckBox* m_pCheck;
    QList<QAbstractButton*> m_radios;
    QComboBox* m_pCombo;
};

TEST(DataExchange, ShowsTheMembersAndReadsThemBack) {
    ScriptedSeam seam;
    ProbeDlg dlg;
    // The script has to be handed over before DoModal, which runs it in place of a user. By then
    // the members are already in the controls, so it checks them first and types new values
    // afterwards.
    seam.ExpectModal([](QDialog& d) {
        EXPECT_EQ(Ctl<QLineEdit>(d, 1001)->text(), "7");
        EXPECT_EQ(Ctl<QLineEdit>(d, 1002)->text(), "-3");
        EXPECT_EQ(Ctl<QLineEdit>(d, 1003)->text(), "0.1");
        EXPECT_EQ(Ctl<QLineEdit>(d, 1004)->text(), "abc");
        EXPECT_TRUE(Ctl<QCheckBox>(d, 1005)->isChecked());
        EXPECT_TRUE(Ctl<QRadioButton>(d, 1008)->isChecked());
        EXPECT_EQ(Ctl<QComboBox>(d, 1009)->currentText(), "Cursors");
        // The blanks are deliberate: a number with spaces around it is accepted and read as 42.
        Ctl<QLineEdit>(d, 1001)->setText(" 42 ");
        // Exactly the upper bound of -5 to 5, so the range is shown to include its ends. Likewise
        // "wxyz" below uses all 4 characters allowed.
        Ctl<QLineEdit>(d, 1002)->setText("5");
        Ctl<QLineEdit>(d, 1003)->setText("1.25");
        Ctl<QLineEdit>(d, 1004)->setText("wxyz");
        Ctl<QCheckBox>(d, 1005)->setChecked(false);
        // Radio buttons with the same parent exclude one another, so checking 1006 clears 1008 and
        // the index read back goes from 2 to 0.
        Ctl<QRadioButton>(d, 1006)->setChecked(true);
        Ctl<QComboBox>(d, 1009)->setEditText("Pointers");
        d.accept();
    });
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_TRUE(seam.Messages().empty());
    EXPECT_EQ(dlg.m_nUInt, 42u);
    EXPECT_EQ(dlg.m_nInt, 5);
    EXPECT_DOUBLE_EQ(dlg.m_dReal, 1.25);
    EXPECT_EQ(dlg.m_strText, "wxyz");
    EXPECT_EQ(dlg.m_bCheck, 0);
    EXPECT_EQ(dlg.m_nRadio, 0);
    EXPECT_EQ(dlg.m_strCombo, "Pointers");
}

// One wrong entry: the control it is typed into, the text, and the message expected. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct BadInput {
    const char* name;
    int control;
    const char* text;
    const char* message;
};

class DataExchangeRefuses : public ::testing::TestWithParam<BadInput> {};

TEST_P(DataExchangeRefuses, ShowsTheFrameworkMessageAndStaysOpen) {
    const BadInput& c = GetParam();
    ScriptedSeam seam;
    ProbeDlg dlg;
    seam.ExpectModal([&](QDialog& d) {
        Ctl<QLineEdit>(d, c.control)->setText(c.text);
        // accept() returns with the dialog still open when the exchange fails, so the script can
        // look at it here. The focus has to be back in the control at fault. The reject() that
        // follows is what ends DoModal, hence IDCANCEL.
        d.accept();
        EXPECT_TRUE(d.isVisible()) << "the dialog closed on bad input";
        EXPECT_EQ(d.focusWidget(), Ctl<QLineEdit>(d, c.control));
        d.reject();
    });
    EXPECT_EQ(dlg.DoModal(), platform::IDCANCEL);
    // An assertion rather than an expectation, since the lines below index the first message. One
    // message also shows that the exchange stopped at the first fault.
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text, c.message);
    EXPECT_EQ(seam.Messages()[0].caption, "Korvel");
    EXPECT_EQ(seam.Messages()[0].type, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(dlg.m_strText, "abc") << "members after the failed one must stay unchanged";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DataExchangeRefuses,
    ::testing::Values(
        BadInput{"uintEmpty", 1001, "", "Please enter a positive integer."},
        BadInput{"uintLetters", 1001, "12a", "Please enter a positive integer."},
        BadInput{"uintNegative", 1001, "-1", "Please enter a positive integer."},
        BadInput{"uintOverflow", 1001, "4294967296", "Please enter a positive integer."},
        BadInput{"uintRange", 1001, "101", "Please enter an integer between 1 and 100."},
        BadInput{"uintZero", 1001, "0", "Please enter an integer between 1 and 100."},
        BadInput{"int", 1002, "x", "Please enter an integer."},
        BadInput{"intRange", 1002, "-6", "Please enter an integer between -5 and 5."},
        BadInput{"real", 1003, "1,5", "Please enter a number."},
        BadInput{"realRange", 1003, "2", "Please enter a number between 0 and 1.5."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataExchange, TextLongerThanAllowedIsRefused) {
    ScriptedSeam seam;
    ProbeDlg dlg;
    seam.ExpectModal([](QDialog& d) {
        EXPECT_EQ(Ctl<QLineEdit>(d, 1004)->maxLength(), 4);
        Ctl<QLineEdit>(d, 1004)->setMaxLength(100); // as if the limit had been bypassed
        // Five characters against a limit of 4. They only get into the control because its own
        // limit was raised first, which leaves the refusal to the check in DoDataExchange.
        Ctl<QLineEdit>(d, 1004)->setText("vwxyz");
        d.accept();
        EXPECT_TRUE(d.isVisible());
        // After a refusal the same dialog can be corrected and accepted, so the run ends with IDOK
        // and still just one message.
        Ctl<QLineEdit>(d, 1004)->setText("vwxy");
        d.accept();
    });
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text, "Please enter no more than 4 characters.");
    EXPECT_EQ(dlg.m_strText, "vwxy");
}

TEST(Seam, HooksAreRestoredWhenTheScriptEnds) {
    {
        // The inner block ends the life of the script, and the checks after it see what its
        // destructor left behind.
        ScriptedSeam seam;
        seam.SetShift(true);
        EXPECT_TRUE(platform::IsShiftDown());
        EXPECT_TRUE(bool(platform::Hooks().messageBox));
    }
    EXPECT_FALSE(bool(platform::Hooks().messageBox));
    EXPECT_FALSE(bool(platform::Hooks().runModal));
    EXPECT_FALSE(platform::IsShiftDown());
}

// Without hooks the seam runs the real dialogs; they are closed here from the event loop.
TEST(Seam, RealModalRunsGiveTheFrameworksResults) {
    ProbeDlg dlg;
    // The timer is set before DoModal because DoModal blocks. It fires once the dialog's own event
    // loop is running, and closes the dialog from there.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.accept(); });
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.reject(); });
    // The same dialog object is run a second time, now through RunModal directly, and rejecting it
    // gives IDCANCEL.
    EXPECT_EQ(platform::RunModal(dlg), platform::IDCANCEL);

    bool shown = false, ownerless = false;
    QString caption;
    // The message box does not exist yet when this is queued, so it is looked up as the active
    // modal widget once its loop runs. What is seen is stored and checked after the call returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = true;
        ownerless = box->parentWidget() == nullptr;
        caption = box->windowTitle();
        // Clicking the button ends the box's loop and lets MessageBox return IDNO.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(platform::MessageBox("Requested node doesn't exist: u wanna insert it?", "Atention",
                                   platform::MB_YESNO | platform::MB_ICONQUESTION),
              platform::IDNO);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ownerless);
    EXPECT_EQ(caption, "Atention");
}

} // namespace
