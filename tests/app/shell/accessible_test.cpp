// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds, through Qt's accessibility interface: a name on every toolbar
// button (the command's words, without the mnemonic and the key) and on the widgets that show
// something; the tree view's description, the page at the top of the picture in words, announced
// after every walk and command and naming the key a search found; the film's description, the
// step's caption.
#include "shell_fixture.h"
#include "dialog_scripts.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "playback/film_view.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/history_dock.h"
#include "shell/main_frame.h"
#include "view/breadcrumb.h"
#include "view/korvel_view.h"
#include "view/tree_view_accessible.h"
#include "view/minimap.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include "platform/seam.h"
#include <QToolBar>
#include <QTreeWidget>

namespace shell_test {
namespace {

QString textOf(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(which) : QStringLiteral("(no interface)");
}

// How often each view announced that its description changed, while this lives.
class Announcements {
public:
    Announcements() {
        s_seen = &m_changed;
        view_access::SetListener([](CKorvelView* view) { s_seen->append(view); });
    }
    ~Announcements() { view_access::SetListener(nullptr); }
    int Count(CKorvelView* view) const { return int(m_changed.count(view)); }

private:
    static inline QList<CKorvelView*>* s_seen = nullptr;
    QList<CKorvelView*> m_changed;
};

class AccessibleTest : public ShellTest {
protected:
    void SetUp() override {
        // Order 1, 1 to 7: the root 4 over 2 and 6 over the leaves 1, 3, 5, 7.
        ASSERT_EQ(Start({WriteTree(QStringLiteral("t.btr"), 0,
                                   {"4", "2", "1", "3", "6", "5", "7"})}),
                  1);
        Frame().resize(1100, 820);
        ShowActive();
    }
    CKorvelView* View() { return ActiveFrame()->GetActiveView(); }
    QString Words() { return textOf(View(), QAccessible::Description); }
    void Command(int id, quint32 number) {
        m_seam.ExpectModal(testing_seam::PositiveNumber(QString::number(number)));
        Frame().OnCommand(id);
        QCoreApplication::processEvents();
    }
};

TEST_F(AccessibleTest, ToolbarButtonsAreNamedByTheirCommandsWithoutMnemonicOrKey) {
    auto* toolbar = Frame().findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_TRUE(toolbar);
    QStringList names;
    for (QAction* action : toolbar->actions())
        if (!action->isSeparator())
            names.append(textOf(toolbar->widgetForAction(action), QAccessible::Name));
    for (const QString& name : names) {
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.contains(QLatin1Char('&')) || name.contains(QLatin1Char('\t')) ||
                     name.endsWith(QStringLiteral("...")))
            << name.toStdString();
    }
    for (const char* name : {"New", "Open", "Zoom In", "Fit to Window", "Lock", "Root", "Up"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    // A name follows its menu item's text: Undo names the change it takes back.
    Command(cmd::ID_BTREE_INSERT, 8);
    Frame().OnIdle();
    const QString undo =
        textOf(toolbar->widgetForAction(Frame().GetAction(cmd::ID_EDIT_UNDO)), QAccessible::Name);
    EXPECT_TRUE(undo.startsWith(QStringLiteral("Undo ")) && !undo.contains(QLatin1Char('\t')))
        << undo.toStdString();
}

TEST_F(AccessibleTest, TheWidgetsThatShowSomethingHaveNames) {
    playback::StepsPanel* steps = Frame().GetStepsPanel();
    QList<QListWidget*> lists = steps->findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 3); // the pseudocode, the log and a lesson's outline
    const struct {
        QObject* object;
        const char* name;
    } rows[] = {
        {View(), "Tree"},
        {View()->findChild<BreadcrumbBar*>(), "Path from the root"},
        {Frame().GetHistoryDock()->Lines(), "History of the tree"},
        {Frame().GetMinimap(), "Minimap"},
        {steps->View(), "Film"},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(row.object) << row.name;
        EXPECT_EQ(textOf(row.object, QAccessible::Name), QString::fromUtf8(row.name));
    }
    QStringList listNames;
    for (QListWidget* list : lists)
        listNames << textOf(list, QAccessible::Name);
    EXPECT_TRUE(listNames.contains("Pseudocode") && listNames.contains("Log of steps") &&
                listNames.contains("Lesson outline"))
        << listNames.join(", ").toStdString();
    EXPECT_EQ(textOf(View()->findChild<BreadcrumbBar*>(), QAccessible::Description),
              QStringLiteral("Root 4"));
}

TEST_F(AccessibleTest, TheTreeViewTellsItsPageAndEachChangeIsAnnounced) {
    EXPECT_EQ(Words(), QStringLiteral("Page 1 of level 1: 4. The root."));
    Announcements announced;
    const struct {
        int command;
        const char* words;
    } walks[] = {
        {cmd::ID_WALK_DOWN, "Page 1 of level 2: 2. Parent: 4."},
        {cmd::ID_WALK_RIGHT, "Page 2 of level 2: 6. Parent: 4."},
        {cmd::ID_WALK_DOWN, "Page 3 of level 3: 5. Parent: 6."},
        {cmd::ID_WALK_RIGHT, "Page 4 of level 3: 7. Parent: 6."},
        {cmd::ID_DRAW_ROOT, "Page 1 of level 1: 4. The root."},
    };
    int count = 0;
    for (const auto& walk : walks) {
        Frame().OnCommand(walk.command);
        EXPECT_EQ(Words(), QString::fromUtf8(walk.words));
        EXPECT_GT(announced.Count(View()), count) << walk.words;
        count = announced.Count(View());
    }
    m_seam.AnswerMessage(platform::IDNO); // "Requested node exists: u wanna see it as the root ?"
    Command(cmd::ID_BTREE_SEARCH, 5);
    EXPECT_EQ(Words(), QStringLiteral("Page 1 of level 1: 4. The root. Found: 5."));
    EXPECT_GT(announced.Count(View()), count);
}

TEST_F(AccessibleTest, TheFilmIsDescribedByItsStepsCaption) {
    Command(cmd::ID_BTREE_INSERT, 8);
    playback::StepsPanel* steps = Frame().GetStepsPanel();
    ASSERT_TRUE(steps->isVisible());
    Frame().OnCommand(cmd::ID_STEPS_PLAY); // pause
    Frame().OnCommand(cmd::ID_STEPS_FORWARD);
    EXPECT_FALSE(steps->Caption().isEmpty());
    EXPECT_EQ(textOf(steps->View(), QAccessible::Description), steps->Caption());
}

} // namespace
} // namespace shell_test
