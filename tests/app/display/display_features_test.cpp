// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Display features" dialog driven through its real widgets: what it shows on opening, the
// ellipse percentage's enabling, the wrapping spins, what typing does, and which settings each
// way of closing it gives back.
#include "platform/spin_button.h"
#include "scripted_seam.h"
#include "view/display_features_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// gtest finds PrintTo by the namespace of the argument's type, so this and the next overload stand
// outside the unnamed namespace. Inside it they would not be found, and a failure would print raw
// bytes or an unhelpful form of the value.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

void PrintTo(const DisplaySettings& s, std::ostream* os) {
    *os << "{sepLine " << s.bSepLine << ", ellipse " << s.bEllipse << ", vertical " << s.bVertical
        << ", onDemand " << s.bOnDemand << ", levelGap " << s.nLevelGap << ", pageGap "
        << s.nPageGap << ", link " << s.nLink << ", nodeSize " << s.nNodeSize << ", ellipse% "
        << s.nEllipse << "}";
}

namespace {

using testing_seam::Ctl;
using testing_seam::ScriptedSeam;

// A new view's settings.
constexpr DisplaySettings kFreshView{1, 0, 0, 0, 150, 15, 3, 35, 50};

// Runs the dialog on `s` as the view does, with `script` driving it; the settings it gives back.
DisplaySettings RunDialog(DisplaySettings s, ScriptedSeam::DialogScript script) {
    // `s` is a copy that RunDisplayFeatures changes in place, so the caller's settings stay as
    // they were. The script is handed over first, because the dialog is modal and the call returns
    // only once the script has closed it. The two checks then make sure that exactly one dialog
    // ran and that no message appeared.
    ScriptedSeam seam;
    seam.ExpectModal(std::move(script));
    RunDisplayFeatures(s);
    EXPECT_EQ(seam.ModalRuns(), 1);
    EXPECT_TRUE(seam.Messages().empty());
    return s;
}

QLineEdit* Edit(QDialog& dlg, int id) {
    return Ctl<QLineEdit>(dlg, id);
}

// Clicks a check box or radio button on its indicator.
void Click(QAbstractButton* button) {
    // The point is 5 pixels in from the left at half height. A click in the middle of a button
    // wider than its text can miss the part that toggles it.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

void ClickOk(QDialog& dlg) {
    QTest::mouseClick(Ctl<QPushButton>(dlg, 1), Qt::LeftButton);
}

void ClickCancel(QDialog& dlg) {
    QTest::mouseClick(Ctl<QPushButton>(dlg, 2), Qt::LeftButton);
}

// Replaces the text of an edit box as a user would: select all, then type.
void Type(QLineEdit* edit, const QString& text) {
    // The first accepted character replaces the selection. Typing an empty string would send no
    // key at all and leave the old text, so that case needs Delete.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Clicks the up or down arrow of a spin button.
void ClickArrow(CSpinButtonCtrl* spin, bool bUp) {
    // The arrows are painted parts of the spin and not widgets of their own, so the style is asked
    // where they lie. The option repeats the spin's own size, frame and button symbols, or the
    // rectangle could differ from what is drawn.
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    opt.buttonSymbols = spin->buttonSymbols();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    opt.frame = spin->hasFrame();
    const QRect arrow = spin->style()->subControlRect(
        QStyle::CC_SpinBox, &opt, bUp ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    // Without a valid rectangle the click would land on some other point and the test would fail
    // for the wrong reason.
    ASSERT_TRUE(arrow.isValid());
    QTest::mouseClick(spin, Qt::LeftButton, {}, arrow.center());
}

TEST(DisplayFeaturesDlg, OpensOnTheViewsSettingsWhateverTheLastUseLeft) {
    // g_dlgDisplay is one object shared by all uses of the dialog, so values set on it here are
    // still there when it opens. They differ from kFreshView, which makes a setting that was not
    // loaded show up in the checks below.
    g_dlgDisplay.m_nLink = 0; // leftovers of another view's use
    g_dlgDisplay.m_nFrame = 1;
    g_dlgDisplay.m_nNodeSize = 99;
    const DisplaySettings back = RunDialog(kFreshView, [](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Display features");
        // The edit boxes are 1020 for the level gap, 1023 for the page gap, 1022 for the node size
        // and 1033 for the ellipse percentage. Their spins are 1019, 1024, 1021 and 1032.
        EXPECT_EQ(Edit(dlg, 1020)->text(), "150");
        EXPECT_EQ(Edit(dlg, 1023)->text(), "15");
        EXPECT_EQ(Edit(dlg, 1022)->text(), "35");
        EXPECT_EQ(Edit(dlg, 1033)->text(), "50");
        EXPECT_TRUE(Ctl<QCheckBox>(dlg, 1026)->isChecked());
        EXPECT_TRUE(Ctl<QRadioButton>(dlg, 1028)->isChecked());
        EXPECT_FALSE(Ctl<QRadioButton>(dlg, 1029)->isChecked());
        EXPECT_FALSE(Ctl<QCheckBox>(dlg, 1039)->isChecked());
        EXPECT_TRUE(Ctl<QRadioButton>(dlg, 1030)->isChecked());
        EXPECT_FALSE(Ctl<QRadioButton>(dlg, 1031)->isChecked());
        EXPECT_FALSE(Edit(dlg, 1033)->isEnabled());
        EXPECT_FALSE(Ctl<CSpinButtonCtrl>(dlg, 1032)->isEnabled());
        // The link radios run from 1042 in the order of nLink, so the fresh view's 3 is 1045.
        for (int id : {1042, 1043, 1044})
            EXPECT_FALSE(Ctl<QRadioButton>(dlg, id)->isChecked()) << id;
        EXPECT_TRUE(Ctl<QRadioButton>(dlg, 1045)->isChecked());
        ClickCancel(dlg);
    });
    EXPECT_EQ(back, kFreshView);
}

TEST(DisplayFeaturesDlg, SpinPositionsTakeTheLow16BitsClampedToTheRange) {
    DisplaySettings s = kFreshView;
    // This is 65596, whose low 16 bits are 60. The page gap below turns negative in 16 bits and so
    // is raised to 1, like the level gap of 0, while 250 percent is cut to 100.
    s.nNodeSize = 0x10000u + 60u;
    s.nLevelGap = 0;
    s.nPageGap = 40000; // -25536 as 16 bits
    s.nEllipse = 250;
    const DisplaySettings back = RunDialog(s, [](QDialog& dlg) {
        EXPECT_EQ(Edit(dlg, 1022)->text(), "60");
        EXPECT_EQ(Edit(dlg, 1020)->text(), "1");
        EXPECT_EQ(Edit(dlg, 1023)->text(), "1");
        EXPECT_EQ(Edit(dlg, 1033)->text(), "100");
        ClickCancel(dlg);
    });
    // The dialog was cancelled, yet the corrected numbers come back: the settings take the spins'
    // positions and not the values they were opened with.
    EXPECT_EQ(back.nNodeSize, 60u);
    EXPECT_EQ(back.nLevelGap, 1u);
    EXPECT_EQ(back.nPageGap, 1u);
    EXPECT_EQ(back.nEllipse, 100u);
}

TEST(DisplayFeaturesDlg, EllipsisEnablesThePercentageAndRectangleDisablesIt) {
    const DisplaySettings back = RunDialog(kFreshView, [](QDialog& dlg) {
        QLineEdit* percent = Edit(dlg, 1033);
        CSpinButtonCtrl* spin = Ctl<CSpinButtonCtrl>(dlg, 1032);
        Click(Ctl<QRadioButton>(dlg, 1031));
        EXPECT_TRUE(percent->isEnabled());
        EXPECT_TRUE(spin->isEnabled());
        EXPECT_FALSE(Ctl<QRadioButton>(dlg, 1030)->isChecked());
        // Going back to the rectangle must disable both again. The last click returns to the
        // ellipse, so that OK has a changed choice to give back.
        Click(Ctl<QRadioButton>(dlg, 1030));
        EXPECT_FALSE(percent->isEnabled());
        EXPECT_FALSE(spin->isEnabled());
        Click(Ctl<QRadioButton>(dlg, 1031));
        ClickOk(dlg);
    });
    EXPECT_EQ(back.bEllipse, 1);

    // Here nothing is clicked: a view that already draws ellipses must find the percentage enabled
    // as soon as the dialog opens.
    DisplaySettings ellipse = kFreshView;
    ellipse.bEllipse = 1;
    RunDialog(ellipse, [](QDialog& dlg) {
        EXPECT_TRUE(Ctl<QRadioButton>(dlg, 1031)->isChecked());
        EXPECT_TRUE(Edit(dlg, 1033)->isEnabled());
        EXPECT_TRUE(Ctl<CSpinButtonCtrl>(dlg, 1032)->isEnabled());
        ClickCancel(dlg);
    });
}

struct WrapCase {
    const char* name;
    int spinId;
    unsigned start;
    bool bUp;
    bool bByKey; // the Up or Down key in the buddy, else the spin's arrow
    unsigned expected;
};

TEST(DisplayFeaturesDlg, SpinsStepByOneAndWrapAroundAtTheirEnds) {
    // The node size runs from 1 to 32767 and the percentage from 1 to 100, and a step past either
    // end lands on the other. The last two cases are plain steps away from the ends, 150 to 151
    // and 15 to 14.
    const WrapCase cases[] = {
        {"size up from 32767", 1021, 32767, true, false, 1},
        {"size down from 1", 1021, 1, false, false, 32767},
        {"size up by key", 1021, 32767, true, true, 1},
        {"percent up from 100", 1032, 100, true, false, 1},
        {"percent down from 1 by key", 1032, 1, false, true, 100},
        {"levels up", 1019, 150, true, false, 151},
        {"pages down by key", 1024, 15, false, true, 14},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        DisplaySettings s = kFreshView;
        // With the rectangle chosen the percentage and its spin are disabled and would take
        // neither click nor key.
        s.bEllipse = 1;
        // A pointer to member lets one loop set and check whichever field belongs to the spin. Ids
        // not named here fall through to nPageGap, so a case for a further spin needs its own
        // branch.
        unsigned DisplaySettings::*field = c.spinId == 1021   ? &DisplaySettings::nNodeSize
                                           : c.spinId == 1032 ? &DisplaySettings::nEllipse
                                           : c.spinId == 1019 ? &DisplaySettings::nLevelGap
                                                              : &DisplaySettings::nPageGap;
        s.*field = c.start;
        const DisplaySettings back = RunDialog(s, [&c](QDialog& dlg) {
            CSpinButtonCtrl* spin = Ctl<CSpinButtonCtrl>(dlg, c.spinId);
            if (c.bByKey)
                QTest::keyClick(spin->GetBuddy(), c.bUp ? Qt::Key_Up : Qt::Key_Down);
            else
                ClickArrow(spin, c.bUp);
            // The text must follow the step at once, while the dialog is open; the check after the
            // run covers the value given back.
            EXPECT_EQ(qobject_cast<QLineEdit*>(spin->GetBuddy())->text(),
                      QString::number(c.expected));
            ClickOk(dlg);
        });
        EXPECT_EQ(back.*field, c.expected);
    }
}

TEST(DisplayFeaturesDlg, EditsTakeDigitsOnlyAndThePercentageNoneAtAll) {
    DisplaySettings s = kFreshView;
    s.bEllipse = 1;
    const DisplaySettings back = RunDialog(s, [](QDialog& dlg) {
        // The letter, the minus and the space are refused one by one and the digits around them
        // stay, so 4 and 2 make 42.
        Type(Edit(dlg, 1022), QStringLiteral("4a-2 "));
        EXPECT_EQ(Edit(dlg, 1022)->text(), "42");
        QLineEdit* percent = Edit(dlg, 1033);
        // Neither a digit nor Backspace changes the percentage, though the box is enabled: it
        // moves only by steps.
        QTest::keyClicks(percent, QStringLiteral("7"));
        QTest::keyClick(percent, Qt::Key_Backspace);
        EXPECT_EQ(percent->text(), "50");
        QTest::keyClick(percent, Qt::Key_Up); // the arrows still move it
        EXPECT_EQ(percent->text(), "51");
        ClickOk(dlg);
    });
    EXPECT_EQ(back.nNodeSize, 42u);
    EXPECT_EQ(back.nEllipse, 51u);
}

TEST(DisplayFeaturesDlg, TypedTextOutsideTheRangeGivesTheLastValidPosition) {
    const struct {
        const char* typed;
        unsigned expected;
    } cases[] = {
        {"0", 35}, {"", 35}, {"32768", 35}, {"99999999999", 35}, {"60", 60}, {"007", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const DisplaySettings back = RunDialog(kFreshView, [&c](QDialog& dlg) {
            Type(Edit(dlg, 1022), QString::fromLatin1(c.typed));
            ClickOk(dlg);
        });
        EXPECT_EQ(back.nNodeSize, c.expected);
    }
}

TEST(DisplayFeaturesDlg, AStepStartsFromATypedNumberWhenItIsValid) {
    RunDialog(kFreshView, [](QDialog& dlg) {
        QLineEdit* size = Edit(dlg, 1022);
        // The typed 60 is valid and becomes the position, so Up gives 61. The 0 typed next is not,
        // and leaves that position as it was.
        Type(size, QStringLiteral("60"));
        QTest::keyClick(size, Qt::Key_Up);
        EXPECT_EQ(size->text(), "61");
        Type(size, QStringLiteral("0"));
        QTest::keyClick(size, Qt::Key_Up); // from the last valid position, 61
        EXPECT_EQ(size->text(), "62");
        ClickCancel(dlg);
    });
}

TEST(DisplayFeaturesDlg, EveryWayOfClosingTakesTheNumbersOnlyOkTakesTheChoices) {
    const struct {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing and convert
        // to it.
        void (*close)(QDialog&);
    } ways[] = {
        {"Cancel", ClickCancel},
        {"Esc", [](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }},
        {"close button", [](QDialog& dlg) { dlg.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const DisplaySettings back = RunDialog(kFreshView, [&way](QDialog& dlg) {
            // One number and two choices are changed before each way of closing. Of the three only
            // the node size may come back; the check box and the radio button must be dropped.
            Type(Edit(dlg, 1022), QStringLiteral("60"));
            Click(Ctl<QCheckBox>(dlg, 1039));
            Click(Ctl<QRadioButton>(dlg, 1029));
            way.close(dlg);
        });
        DisplaySettings expected = kFreshView;
        expected.nNodeSize = 60;
        EXPECT_EQ(back, expected);
    }
}

TEST(DisplayFeaturesDlg, OkTakesTheCheckBoxesAndRadioGroups) {
    const DisplaySettings back = RunDialog(kFreshView, [](QDialog& dlg) {
        // 1026 starts checked, so this click clears it, while the click on 1039 sets a box that
        // starts clear. The node size and the percentage are not touched and keep 35 and 50.
        Click(Ctl<QCheckBox>(dlg, 1026));
        Click(Ctl<QRadioButton>(dlg, 1029));
        Click(Ctl<QCheckBox>(dlg, 1039));
        Click(Ctl<QRadioButton>(dlg, 1031));
        Click(Ctl<QRadioButton>(dlg, 1043));
        Type(Edit(dlg, 1020), QStringLiteral("200"));
        Type(Edit(dlg, 1023), QStringLiteral("5"));
        ClickOk(dlg);
    });
    EXPECT_EQ(back, (DisplaySettings{0, 1, 1, 1, 200, 5, 1, 35, 50}));

    // Link 3 is already chosen when the dialog opens; clicking a chosen radio button leaves it
    // chosen, so that round holds as well.
    for (int link = 0; link < 4; ++link) {
        const DisplaySettings chosen = RunDialog(kFreshView, [link](QDialog& dlg) {
            Click(Ctl<QRadioButton>(dlg, 1042 + link));
            ClickOk(dlg);
        });
        EXPECT_EQ(chosen.nLink, link);
    }
}

TEST(DisplayFeaturesDlg, TabOrderAndMnemonicsFollowTheResource) {
    RunDialog(kFreshView, [](QDialog& dlg) {
        QStringList order;
        // The focus chain is a ring, so the walk ends when it comes back to the dialog. Widgets
        // without an "id" name, such as inner parts of the controls, are passed over, and mid(2)
        // cuts the prefix off.
        for (QWidget* w = dlg.nextInFocusChain(); w != &dlg; w = w->nextInFocusChain())
            if (w->objectName().startsWith("id")) order << w->objectName().mid(2);
        EXPECT_EQ(order.join(' '), "1 2 1042 1043 1044 1045 1020 1019 1023 1024 1022 1021 1026 "
                                   "1028 1029 1039 1030 1031 1033 1032");
        QStringList buddies;
        // A label without a buddy would show as its text with nothing after the equals sign, and
        // so fail the comparison. Sorting makes the result independent of the order in which the
        // labels were created.
        for (QLabel* label : dlg.findChildren<QLabel*>())
            buddies << label->text() + "=" + (label->buddy() ? label->buddy()->objectName() : "");
        buddies.sort();
        EXPECT_EQ(buddies.join(' '), "&Size:=id1022 L&evels:=id1020 Pa&ges:=id1023");
        ClickCancel(dlg);
    });
}

TEST(DisplayFeaturesDlg, LayoutFramesTheGroupsFitsTheTextsAndPutsSpinsBesideTheirBuddies) {
    RunDialog(kFreshView, [](QDialog& dlg) {
        const struct {
            const char* title;
            Qt::Alignment align;
            std::vector<int> ids;
        } groups[] = {
            {"Distance between", Qt::AlignLeft, {1020, 1019, 1023, 1024}},
            {"Node box", Qt::AlignLeft, {1022, 1021, 1026}},
            {"Drawing", Qt::AlignLeft, {1028, 1029, 1039}},
            {"Page frame", Qt::AlignRight, {1030, 1031, 1033, 1032}},
            {"Link", Qt::AlignLeft, {1042, 1043, 1044, 1045}},
        };
        const QList<QGroupBox*> boxes = dlg.findChildren<QGroupBox*>();
        ASSERT_EQ(boxes.size(), 5);
        for (const auto& g : groups) {
            SCOPED_TRACE(g.title);
            auto box = std::find_if(boxes.begin(), boxes.end(),
                                    [&g](QGroupBox* b) { return b->title() == g.title; });
            ASSERT_NE(box, boxes.end());
            EXPECT_EQ((*box)->alignment(), g.align);
            for (int id : g.ids) {
                QWidget* w = Ctl<QWidget>(dlg, id);
                // Both geometries are measured from the parent, so this comparison holds only
                // while the control and its group box are siblings.
                EXPECT_TRUE((*box)->geometry().contains(w->geometry())) << id;
                EXPECT_TRUE(w->isVisible()) << id;
            }
        }
        for (int id : {1019, 1024, 1021, 1032}) {
            CSpinButtonCtrl* spin = Ctl<CSpinButtonCtrl>(dlg, id);
            const QRect buddy = spin->GetBuddy()->geometry();
            // QRect::right() is the last column inside the rectangle, so one more is the first
            // column beside the edit box: the spin touches it without a gap or an overlap.
            EXPECT_EQ(spin->x(), buddy.right() + 1) << id;
            EXPECT_EQ(spin->y(), buddy.y()) << id;
            EXPECT_EQ(spin->height(), buddy.height()) << id;
        }
        for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(dlg.rect().contains(w->geometry())) << w->objectName().toStdString();
        // No text is cut off, however wide this platform draws the indicators.
        for (QWidget* w : dlg.findChildren<QWidget*>())
            if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QLabel*>(w)) {
                // The size hint is what the style needs for the indicator and the text together,
                // so a narrower widget would cut its text.
                EXPECT_GE(w->width(), w->sizeHint().width())
                    << w->property("text").toString().toStdString();
            }
        ClickCancel(dlg);
    });
}

} // namespace
