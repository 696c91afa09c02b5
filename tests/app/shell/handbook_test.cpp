// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Korvel Handbook: its pages whole (every chapter there, every link and picture found, every
// section reachable from the contents), every command of the menus described, and the window
// that F1 opens with its contents, Back and Forward.
#include "shell_fixture.h"

#include "command_ids.h"
#include "shell/accelerators.h"
#include "shell/command_table.h"
#include "shell/handbook_window.h"
#include "shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>

namespace shell_test {
namespace {

// Checks the handbook from three sides. The page tests read the HTML straight from the resource
// folder through Read, picking out links with Attributes and titles and plain text with
// QTextDocument, so they need no window. The command tests walk the command table and hold it
// against the commands chapter and the accelerators. The window tests start the program in
// HandbookWindowTest, open the handbook and compare what it shows with HandbookWindow::Chapters()
// and the titles in the pages themselves.
const QString kFolder = QStringLiteral(":/handbook/");

// A page that cannot be opened and an empty one both give an empty string, which the callers take
// as missing. Pictures go through here too: their bytes make no sensible text, but the link check
// only asks that something was read.
QString Read(const QString& file) {
    QFile page(kFolder + file);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// Every value of attribute `attribute` in `html`.
QStringList Attributes(const QString& html, const QString& attribute) {
    QStringList values;
    // The word boundary keeps a longer word that ends in the same letters from matching, and [^"]*
    // stops at the closing quote, so two links on one line give two values. Only double-quoted
    // values are found.
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(attribute));
    for (const QRegularExpressionMatch& m : re.globalMatch(html))
        values.append(m.captured(1));
    return values;
}

TEST(HandbookPages, EveryPageIsAChapterWithATitleAndEveryLinkFindsItsPageAndSection) {
    const QStringList chapters = HandbookWindow::Chapters();
    const QStringList pages = QDir(kFolder).entryList({QStringLiteral("*.html")}, QDir::Files);
    // Directory entries are distinct, so equal sizes together with the loop below mean that the
    // chapters are exactly the pages, with none listed twice and none without its file.
    EXPECT_EQ(chapters.size(), pages.size());
    for (const QString& page : pages)
        EXPECT_TRUE(chapters.contains(page)) << page.toStdString() << " is in no chapter";
    for (const QString& chapter : chapters) {
        const QString html = Read(chapter);
        // Fatal, because an empty page has no title and no links, and the checks below would tell
        // nothing more about it.
        ASSERT_FALSE(html.isEmpty()) << chapter.toStdString() << " is missing";
        QTextDocument doc;
        doc.setHtml(html);
        EXPECT_FALSE(doc.metaInformation(QTextDocument::DocumentTitle).isEmpty())
            << chapter.toStdString();
        for (const QString& target : Attributes(html, QStringLiteral("href")) +
                                         Attributes(html, QStringLiteral("src"))) {
            if (target.startsWith(u"https://")) continue; // the web, in the desktop's browser
            // "stores.html#x" splits into the file "stores.html" and the section "x". "#x" leaves
            // the file empty, which means this same page, so its own text is searched instead of
            // reading a file.
            const QString file = target.section(u'#', 0, 0);
            const QString section = target.section(u'#', 1);
            const QString linked = file.isEmpty() ? html : Read(file);
            EXPECT_FALSE(linked.isEmpty()) << chapter.toStdString() << ": " << target.toStdString();
            if (!section.isEmpty()) {
                // A section counts only if the linked page has an id equal to it, letter case
                // included.
                EXPECT_TRUE(Attributes(linked, QStringLiteral("id")).contains(section))
                    << chapter.toStdString() << ": no section " << target.toStdString();
            }
        }
    }
}

// What a user reads in the menu: "Zoom &In\tCtrl++" is "Zoom In", "Save &As..." is "Save As".
QString MenuName(const char* text) {
    // The shortcut is cut off before the dots are looked for, since in "Save &As...\tCtrl+S" they
    // are not at the end until the tab and what follows are gone. The dots may be three full stops
    // or the single ellipsis character.
    QString name = QString::fromUtf8(text).section(u'\t', 0, 0).remove(u'&');
    for (const QString& dots : {QStringLiteral("..."), QStringLiteral("\u2026")})
        if (name.endsWith(dots)) name.chop(dots.size());
    return name;
}

TEST(HandbookPages, TheCommandsChapterDescribesEveryCommandOfTheMenus) {
    QTextDocument doc;
    doc.setHtml(Read(QStringLiteral("commands.html")));
    // Plain text drops tags and entities, so a name still matches when markup stands inside it, as
    // in "Zoom <b>In</b>".
    const QString text = doc.toPlainText();
    // Names are gathered and reported together at the end, so one run lists everything the chapter
    // lacks.
    QStringList missing;
    for (const cmd::CommandInfo& info : cmd::Commands()) {
        // The null test comes first because the other two read the text. Entries with no menu
        // text, and the placeholder for recent files, have no name that the chapter could
        // describe.
        if (!info.menuText || !*info.menuText ||
            QLatin1String(info.menuText) == QLatin1String(cmd::kRecentFilePlaceholder))
            continue;
        const QString name = MenuName(info.menuText);
        if (!text.contains(name)) missing.append(name);
    }
    // The lock's item is named by its update handler: Lock and Unlock.
    for (const QString& name : {QStringLiteral("Lock"), QStringLiteral("Unlock")})
        if (!text.contains(name)) missing.append(name);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(HandbookKey, F1IsTheHandbooksAloneAndNoOtherCommandsKey) {
    // Both keys of every command are counted by key code alone, so a second use of F1 anywhere
    // raises the count above one. The matcher then tells whose key it is.
    int withF1 = 0;
    for (const cmd::CommandInfo& info : cmd::Commands())
        for (const cmd::AccelKey& key : {info.accel, info.secondKey})
            if (key.key == Qt::Key_F1) ++withF1;
    EXPECT_EQ(withF1, 1);
    EXPECT_EQ(cmd::MatchAccelerator(Qt::Key_F1, Qt::NoModifier, QString()), cmd::ID_HELP_HANDBOOK);
}

class HandbookWindowTest : public ShellTest {
protected:
    void SetUp() override {
        // The answer has to be scripted before Start, because the dialog comes up inside that
        // call. A failed ASSERT here keeps the test body from running.
        m_seam.ExpectModalCancel();
        ASSERT_EQ(Start({}), 1);
        ShowActive();
    }

    // Top-level widgets are listed whether visible or hidden, so a handbook that was closed by
    // hiding is found too. Null means that none has been created.
    HandbookWindow* Handbook() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* handbook = qobject_cast<HandbookWindow*>(window)) return handbook;
        return nullptr;
    }

    // The text is compared with its mnemonic, so callers pass "&Back", not "Back". The toolbar
    // named "navigation" must exist, as its pointer is used unchecked; an unknown text gives null.
    QAction* Button(HandbookWindow& window, const QString& text) {
        for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("navigation"))->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
};

TEST_F(HandbookWindowTest, F1OpensTheContentsAndBackAndForwardRetraceThePagesRead) {
    // The key is sent to the MDI area instead of calling the command, so the way from the key to
    // the command is tested as well.
    QTest::keyClick(Frame().GetMdiArea(), Qt::Key_F1);
    HandbookWindow* window = Handbook();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isVisible());
    QTextBrowser* page = window->Browser();
    EXPECT_EQ(page->source(), HandbookWindow::Root().resolved(QUrl(QStringLiteral("index.html"))));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Korvel Handbook")));
    QAction* back = Button(*window, QStringLiteral("&Back"));
    QAction* forward = Button(*window, QStringLiteral("&Forward"));
    ASSERT_TRUE(back && forward);
    // The contents page is the only one read so far, so there is nothing to go back to.
    EXPECT_FALSE(back->isEnabled());

    // The pages read are now index, stores, playback. Back therefore lands on stores and Forward
    // on playback again.
    window->Open(QStringLiteral("stores.html"));
    window->Open(QStringLiteral("playback.html"));
    EXPECT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(page->source().fileName(), QStringLiteral("stores.html"));
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(page->source().fileName(), QStringLiteral("playback.html"));
    // The contents follow the page shown.
    EXPECT_EQ(window->Contents()->currentItem()->text(0), page->documentTitle());

    // F1 again brings the same window, as it was.
    window->hide();
    // Hidden first, so that visibility proves the command showed it. The same pointer and the page
    // still at playback, not index, prove that no new window was made.
    Frame().OnCommand(cmd::ID_HELP_HANDBOOK);
    EXPECT_EQ(Handbook(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(page->source().fileName(), QStringLiteral("playback.html"));
}

TEST_F(HandbookWindowTest, TheContentsListEveryChapterWithItsSectionsAndOpenThem) {
    HandbookWindow* window = HandbookWindow::Show(&Frame());
    QTreeWidget* contents = window->Contents();
    const QStringList chapters = HandbookWindow::Chapters();
    // Fatal, because the loop uses one index for both the tree's items and the chapter list.
    ASSERT_EQ(contents->topLevelItemCount(), chapters.size());
    int sections = 0;
    for (int i = 0; i < contents->topLevelItemCount(); ++i) {
        QTreeWidgetItem* chapter = contents->topLevelItem(i);
        QTextDocument doc;
        doc.setHtml(Read(chapters.at(i)));
        EXPECT_EQ(chapter->text(0), doc.metaInformation(QTextDocument::DocumentTitle));
        for (int j = 0; j < chapter->childCount(); ++j, ++sections) {
            QTreeWidgetItem* section = chapter->child(j);
            // Emitting the signal stands for a user activating the item, without having to expand
            // the tree or scroll to it.
            emit contents->itemActivated(section, 0);
            const QUrl shown = window->Browser()->source();
            EXPECT_EQ(shown.fileName(), chapters.at(i));
            // Each section has an anchor of its own, so its item opens the page there.
            EXPECT_TRUE(shown.hasFragment()) << section->text(0).toStdString();
        }
    }
    // With no section items the inner loop would never run and its checks would pass unmade; this
    // makes sure that they ran.
    EXPECT_GT(sections, chapters.size()); // chapters have sections
}

} // namespace
} // namespace shell_test
