// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "B Tree Type" and "Cursor" dialogs driven through their real widgets.
#include "document/heap_dlg.h"
#include "document/tree_type_dlg.h"
#include "platform/spin_button.h"
#include "scripted_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using testing_seam::Ctl;

namespace {

// Each test queues a script with the seam and then calls DoModal, during which the script works on
// the live dialog, finding controls by id and closing it with a button or key. Checks inside a
// script therefore see the widgets, while those after DoModal see the answer and the members left
// behind. GroupOf looks only at the direct parent and gives an empty string when that is not a
// group box, so a misplaced control shows up as a wrong title.
QString GroupOf(QWidget* control) {
    auto* group = qobject_cast<QGroupBox*>(control->parentWidget());
    return group ? group->title() : QString();
}

TEST(TreeTypeDialog, ControlsTextsAndSpin) {
    testing_seam::ScriptedSeam seam;
    CBTreeTypeDlg dlg;
    seam.ExpectModal([](QDialog& wnd) {
        EXPECT_EQ(wnd.windowTitle(), "B Tree Type");
        const std::pair<int, const char*> radios[] = {{1000, "&Cursors"},
                                                      {1001, "&Pointers"},
                                                      {1002, "&Integer"},
                                                      {1003, "Co&lor box"},
                                                      {1004, "Ima&ge"}};
        for (const auto& [id, text] : radios) {
            auto* radio = Ctl<QRadioButton>(wnd, id);
            ASSERT_TRUE(radio) << id;
            EXPECT_EQ(radio->text(), text);
            // Ids 1000 and 1001 must sit in the first group, 1002 to 1004 in the second.
            EXPECT_EQ(GroupOf(radio), id < 1002 ? "Implementation used" : "Node type");
        }
        EXPECT_EQ(Ctl<QPushButton>(wnd, 1)->text(), "O&K");
        EXPECT_EQ(Ctl<QPushButton>(wnd, 2)->text(), "Canc&el");

        auto* order = Ctl<QComboBox>(wnd, 1006);
        ASSERT_TRUE(order);
        EXPECT_EQ(GroupOf(order), " &Order");
        EXPECT_TRUE(order->isEditable());
        QStringList items;
        for (int i = 0; i < order->count(); ++i)
            items.append(order->itemText(i));
        EXPECT_EQ(items,
                  QStringList({"1", "3", "15", "31", "63", "127", "511", "1023", "2047", "4095"}));
        EXPECT_EQ(order->lineEdit()->maxLength(), 5);
        QTest::keyClicks(order->lineEdit(), "1234567");
        // Seven digits are typed but the limit is five characters; only the length is compared, so
        // the text already in the box does not matter.
        EXPECT_EQ(order->currentText().size(), 5);

        auto* spin = Ctl<CSpinButtonCtrl>(wnd, 1040);
        ASSERT_TRUE(spin);
        EXPECT_LE(spin->geometry().right(), order->geometry().left()); // at the buddy's left
        // A known starting value, since the typing above left five characters in the box.
        order->setEditText("1");
        spin->stepBy(-1); // wraps below 1
        EXPECT_EQ(order->currentText(), "9999");
        spin->stepBy(1); // and above 9999
        EXPECT_EQ(order->currentText(), "1");
        // Two steps up from 998 cross from three digits to four, the first point where a separator
        // could appear.
        order->setEditText("998");
        QTest::keyClick(order->lineEdit(), Qt::Key_Up); // the arrow keys typed into the box
        QTest::keyClick(order->lineEdit(), Qt::Key_Up);
        EXPECT_EQ(order->currentText(), "1000"); // no thousands separator
        // Picking another radio button, with the box now at 1000, gives Cancel changes to discard;
        // the members checked after DoModal must not show them.
        Ctl<QRadioButton>(wnd, 1000)->click();
        Ctl<QPushButton>(wnd, 2)->click();
    });
    EXPECT_EQ(dlg.DoModal(), platform::IDCANCEL);
    // Cancel reads nothing back.
    EXPECT_EQ(dlg.m_nImpl, 1);
    EXPECT_EQ(dlg.m_strOrder, "1");
    EXPECT_EQ(dlg.m_spinOrder, nullptr);
}

// What is typed into the order box is the order: the box completes nothing from its list.
TEST(TreeTypeDialog, TheOrderBoxTakesWhatIsTyped) {
    // Each text is the start of a longer list entry (2 of 2047, 10 of 1023, 409 of 4095, 1 of 15),
    // so inline completion would alter it.
    for (const char* typed : {"2", "10", "409", "1"}) {
        SCOPED_TRACE(typed);
        testing_seam::ScriptedSeam seam;
        CBTreeTypeDlg dlg;
        // Without this the "1" case could pass on the member's starting value, even if OK copied
        // nothing back.
        dlg.m_strOrder = QString();
        seam.ExpectModal([typed](QDialog& wnd) {
            QLineEdit* edit = Ctl<QComboBox>(wnd, 1006)->lineEdit();
            // Qt gives a widget keyboard focus only in the active window, so this has to come
            // before setFocus.
            QApplication::setActiveWindow(&wnd);
            edit->setFocus();
            // Typing then replaces whatever the box holds instead of adding to it.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            EXPECT_EQ(edit->text(), QString(typed));
            Ctl<QPushButton>(wnd, 1)->click();
        });
        EXPECT_EQ(dlg.DoModal(), platform::IDOK);
        EXPECT_EQ(dlg.m_strOrder, QString(typed));
    }
}

TEST(HeapDialog, TextsBoxAndThreeAnswers) {
    testing_seam::ScriptedSeam seam;
    seam.ExpectModal([](QDialog& wnd) {
        EXPECT_EQ(wnd.windowTitle(), "Cursor");
        QStringList texts;
        for (QLabel* label : wnd.findChildren<QLabel*>())
            texts.append(label->text());
        // Sorting frees the check from the order in which the labels were created; the expected
        // list must itself stay in sorted order, and an extra label fails it.
        texts.sort();
        EXPECT_EQ(texts, QStringList({
                             "   Should I alloc a new heap of maximum size, use the current heap "
                             "for the next tree or forget the whole thing ?",
                             "   The current heap has this number of free pages:",
                             "   When using cursors, there's a limit on how many pages the heap "
                             "can alloc for your tree. If now and later on you'll use the same "
                             "heap, the following number doesn't matter!",
                         }));
        auto* free = Ctl<QLineEdit>(wnd, 1053);
        ASSERT_TRUE(free);
        // The same text the loop below puts in m_strFree before DoModal.
        EXPECT_EQ(free->text(), "1365");
        EXPECT_TRUE(free->isReadOnly());
        EXPECT_EQ(Ctl<QPushButton>(wnd, 1054)->text(), "&New");
        EXPECT_EQ(Ctl<QPushButton>(wnd, 3)->text(), "&Current");
        EXPECT_EQ(Ctl<QPushButton>(wnd, 2)->text(), "Canc&el");
        Ctl<QPushButton>(wnd, 1054)->click();
    });
    seam.ExpectModal([](QDialog& wnd) { Ctl<QPushButton>(wnd, 3)->click(); });
    // Escape, not the Cancel button, closes the third dialog, and must give the same IDCANCEL.
    seam.ExpectModal([](QDialog& wnd) { QTest::keyClick(&wnd, Qt::Key_Escape); });
    // Same order as the three scripts above, one of which is used up by each DoModal.
    const int expected[] = {CHeapDlg::IDNEW, CHeapDlg::IDCURRENT, platform::IDCANCEL};
    for (int answer : expected) {
        CHeapDlg dlg;
        dlg.m_strFree = "1365";
        EXPECT_EQ(dlg.DoModal(), answer);
    }
}

} // namespace
