// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// End to end: the real main window, shown and active, driven with the keys and the mouse the way
// a user drives it, from a new tree to its file on disk and back. Every dialog and message box is
// answered through the platform seam; everything else is the program as it runs.
#include "file_words.h"
#include "scripted_seam.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "document/tree_type_dlg.h"
#include "nodes/nod_int.h"
#include "shell/child_frame.h"
#include "shell/history_dock.h"
#include "command_ids.h"
#include "shell/korvel_app.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace cmd;
using testing_seam::Ctl;
using testing_seam::ScriptedSeam;

// The integer keys of a .btr file's records, in file order.
std::vector<quint32> RecordsOf(const QByteArray& file) {
    std::vector<quint32> records;
    for (qsizetype at = 24; at + 4 <= file.size(); at += 4)
        records.push_back(qFromLittleEndian<quint32>(file.constData() + at));
    return records;
}

// Six 4-byte little-endian words: the header of a .btr file.
QByteArray Header(quint32 nodType, quint32 order, quint32 impl, quint32 keys) {
    return file_words::Words({nodType, order, impl, order, impl, keys});
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes to `path`, without any window, the integer tree of order 1 using pointers that gets
// `inserted` and then loses `extracted`, in those orders.
void WriteIntegerTree(const QString& path, const std::vector<quint32>& inserted,
                      const std::vector<quint32>& extracted = {}) {
    CKorvelDoc doc;
    ASSERT_EQ(doc.NewTree(1, 1, 0), 1);
    for (quint32 value : inserted)
        ASSERT_EQ(doc.m_pTree->Insert(new CNodInt(value)), 1) << value;
    for (quint32 value : extracted) {
        CNodInt key(value);
        ASSERT_EQ(doc.m_pTree->Extract(key), 1) << value;
    }
    ASSERT_TRUE(doc.OnSaveDocument(path));
}

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() {
        g_dlgTreeType = CBTreeTypeDlg(); // the choices at program start
        g_pCopySource = nullptr;
    }
    ~EndToEnd() override {
        if (m_pApp) m_pApp->ExitInstance();
        m_pApp.reset();
        g_pCopySource = nullptr;
    }

    // The program started without a file, its new-tree dialog cancelled: the empty main
    // window, shown and active.
    void StartWithoutDocument() {
        CKorvelApp::Options options;
        options.settingsFile = m_dir.filePath(QStringLiteral("profile.ini"));
        options.singleInstance = false;
        m_pApp = std::make_unique<CKorvelApp>(options);
        m_seam.ExpectModalCancel();
        ASSERT_EQ(m_pApp->InitInstance({}), 1);
        ASSERT_TRUE(Frame().GetFrames().isEmpty());
        Frame().resize(1000, 760);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    CMainFrame& Frame() { return *m_pApp->GetMainFrame(); }
    CChildFrame& Window() { return *Frame().GetActiveFrame(); }
    CKorvelView& View() { return *Window().GetActiveView(); }
    CKorvelDoc& Doc() { return *Window().GetDocument(); }
    CKorvelTree& Tree() { return *Doc().m_pTree; }

    // What the view's window shows on the screen right now, without painting it.
    QImage Shown() {
        QCoreApplication::processEvents();
        const QRect inside(View().viewport()->mapTo(&Frame(), QPoint(0, 0)),
                           View().viewport()->size());
        return Frame()
            .screen()
            ->grabWindow(Frame().winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(inside);
    }
    QImage Repainted() {
        return View().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The main window active again, as the window manager leaves it once a dialog has closed.
    void Reactivate() {
        if (Frame().isActiveWindow()) return;
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }
    // Keys go where the user's typing goes: to the focus widget of the active main window, or to
    // the window itself when nothing in it has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Reactivate();
        QWidget* focus = QApplication::focusWidget();
        if (!focus) focus = &Frame();
        EXPECT_EQ(focus->window(), &Frame());
        QTest::keyClick(focus, key, modifiers);
    }
    void Keypad(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Key(key, modifiers | Qt::KeypadModifier);
    }

    // --- answers of the dialogs ------------------------------------------------------------
    void AnswerTreeType(int implId, int nodTypeId, const char* order) {
        m_seam.ExpectModal([=](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), "B Tree Type");
            Ctl<QRadioButton>(dlg, implId)->click();
            Ctl<QRadioButton>(dlg, nodTypeId)->click();
            QLineEdit* edit = Ctl<QComboBox>(dlg, 1006)->lineEdit();
            edit->selectAll();
            QTest::keyClicks(edit, order);
            Ctl<QAbstractButton>(dlg, 1)->click();
        });
    }
    // Every new window opens "Display features" first; OK keeps the settings.
    void AnswerDisplayFeatures() {
        m_seam.ExpectModal([](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), "Display features");
            Ctl<QAbstractButton>(dlg, 1)->click();
        });
    }
    void AnswerNumber(quint32 number) {
        m_seam.ExpectModal([=](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), "Positive number");
            QLineEdit* edit = Ctl<QLineEdit>(dlg, 1013);
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(number));
            QTest::keyClick(edit, Qt::Key_Return); // the default button: OK
        });
    }
    void AnswerPassword(const char* key) {
        m_seam.ExpectModal([=](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), "Password");
            QLineEdit* edit = Ctl<QLineEdit>(dlg, 1080);
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            QTest::keyClicks(edit, key);
            Ctl<QAbstractButton>(dlg, 1)->click();
        });
    }

    // The text of a status pane as the idle update leaves it.
    QString Pane(int id) {
        Frame().OnIdle();
        return Frame().GetPane(id)->text();
    }
    // The text of the last message box shown, and how many were shown.
    QString LastMessage() const {
        return m_seam.Messages().empty() ? QString() : m_seam.Messages().back().text;
    }
    std::size_t Messages() const { return m_seam.Messages().size(); }

    // The keys the tree holds, ascending; asked by searching, which leaves the level cursor
    // and the picture's layout alone.
    std::vector<quint32> Keys() {
        std::vector<quint32> keys;
        for (quint32 value = 1; value <= kLargestKey; ++value) {
            CNodInt probe(value);
            if (Tree().Search(probe)) keys.push_back(value);
        }
        return keys;
    }

    // The key objects the tree holds, by value. The traversal starts from the root level, which
    // drops the picture's layout: the next command that lays the view out brings it back.
    std::map<quint32, const CNodInt*> StoredKeys() {
        struct Collector : UserZALT {
            std::map<quint32, const CNodInt*> keys;
            void OnNodeZALT(const NodZALT* node) override {
                const auto* key = static_cast<const CNodInt*>(node);
                keys[key->m_dwValue] = key;
            }
        } collector;
        Tree().RootLevel();
        if (Tree().PreNodeTrav()) Tree().OnEachNode(collector);
        return collector.keys;
    }

    // The middle of `key`'s box in the window, in viewport pixels, after scrolling the box into
    // sight and letting the window paint.
    QPoint PointOnKey(const CNodInt* key) {
        Reactivate();
        View().ScrollToPosition(QPoint(key->m_xBox, key->m_yBox) - QPoint(20, 20));
        EXPECT_TRUE(QTest::qWaitFor([&] { return View().ShownBox(key) != nullptr; }));
        const QPoint box(key->m_xBox, key->m_yBox); // where that paint put it
        const int half = int(View().Settings().nNodeSize) / 2;
        return box + QPoint(half, half) - View().GetScrollPosition();
    }

    static constexpr quint32 kLargestKey = 100; // the scenario's keys stay below it

    ScriptedSeam m_seam;
    QTemporaryDir m_dir;
    std::unique_ptr<CKorvelApp> m_pApp;
};

TEST_F(EndToEnd, ATreeMadeWithKeysAndTheMouseIsSavedAndOpenedAgain) {
    StartWithoutDocument();

    // New: an integer tree of order 1 using pointers.
    AnswerTreeType(1001, 1002, "1");
    AnswerDisplayFeatures();
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Frame().GetFrames().size(), 1);
    EXPECT_EQ(Tree().Ord(), 1u);
    EXPECT_EQ(Tree().Type(), 1);
    EXPECT_EQ(Pane(ID_INDICATOR_ORDER), "Order 1");

    // Keypad + seven times: a tree of three levels.
    const std::vector<quint32> inserted{10, 20, 30, 40, 50, 60, 70};
    for (quint32 value : inserted) {
        AnswerNumber(value);
        Keypad(Qt::Key_Plus);
    }
    EXPECT_EQ(Messages(), 0u);
    EXPECT_EQ(Keys(), inserted);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Pane(ID_INDICATOR_NODES), "Nodes 7");
    EXPECT_EQ(Pane(ID_INDICATOR_LEVELS), "Levels 3");
    EXPECT_EQ(Pane(ID_INDICATOR_LEVEL), "Level 1");
    const std::map<quint32, const CNodInt*> stored = StoredKeys();

    // The arrows walk the level cursor; Enter goes back to the root.
    struct Step {
        Qt::Key key;
        unsigned level;
    };
    for (const Step step : {Step{Qt::Key_Down, 2}, Step{Qt::Key_Right, 2}, Step{Qt::Key_Down, 3},
                            Step{Qt::Key_Down, 3}, Step{Qt::Key_Left, 3}, Step{Qt::Key_Up, 2},
                            Step{Qt::Key_Up, 1}, Step{Qt::Key_Up, 1}}) {
        Key(step.key);
        EXPECT_EQ(Tree().CrtLevel(), step.level) << step.key;
        EXPECT_EQ(Pane(ID_INDICATOR_LEVEL), QStringLiteral("Level %1").arg(step.level));
    }
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(Pane(ID_INDICATOR_LEVEL), "Level 1");

    // Tab locks with a key; a locked tree takes no key; a wrong key leaves it locked.
    AnswerPassword("s3cret");
    Key(Qt::Key_Tab);
    EXPECT_TRUE(Tree().IsLocked());
    EXPECT_EQ(LastMessage(), "This tree is now locked!");
    Frame().UpdateCommandUI(ID_BTREE_LOCK);
    EXPECT_EQ(Frame().GetAction(ID_BTREE_LOCK)->text(), "Un&lock\tTab");

    const int modalRuns = m_seam.ModalRuns();
    Keypad(Qt::Key_Plus);
    EXPECT_EQ(m_seam.ModalRuns(), modalRuns) << "no number is asked for a locked tree";
    EXPECT_EQ(LastMessage(), CKorvelDoc::MsgTreeLocked());
    EXPECT_EQ(Tree().Card(), 7u);

    AnswerPassword("S3cret");
    Key(Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "Password missmatch!");
    EXPECT_TRUE(Tree().IsLocked());
    const std::size_t shown = Messages();
    AnswerPassword("s3cret");
    Key(Qt::Key_Tab);
    EXPECT_FALSE(Tree().IsLocked());
    EXPECT_EQ(Messages(), shown) << "unlocking says nothing";
    Frame().UpdateCommandUI(ID_BTREE_LOCK);
    EXPECT_EQ(Frame().GetAction(ID_BTREE_LOCK)->text(), "&Lock\tTab");

    // Keypad *: a key present is shown at the top of the picture; an absent one is not inserted
    // when the answer is No.
    AnswerNumber(70);
    m_seam.AnswerMessage(platform::IDYES);
    Keypad(Qt::Key_Asterisk);
    EXPECT_EQ(LastMessage(), "Requested node exists: u wanna see it as the root ?");
    EXPECT_EQ(Tree().CrtLevel(), 3u) << "70 lies in a leaf";
    EXPECT_EQ(Pane(ID_INDICATOR_LEVEL), "Level 3");
    AnswerNumber(35);
    m_seam.AnswerMessage(platform::IDNO);
    Keypad(Qt::Key_Asterisk);
    EXPECT_EQ(LastMessage(), "Requested node doesn't exist: u wanna insert it?");
    EXPECT_EQ(Tree().Card(), 7u);
    Key(Qt::Key_Enter, Qt::KeypadModifier); // back to the root
    EXPECT_EQ(Tree().CrtLevel(), 1u);

    // Ctrl+keypad + and -, then Ctrl+R.
    const QSize total = View().GetTotalSize();
    Keypad(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(View().Settings().nNodeSize, 40u);
    EXPECT_GT(View().GetTotalSize().width(), total.width());
    Keypad(Qt::Key_Minus, Qt::ControlModifier);
    Keypad(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(View().Settings().nNodeSize, 30u);
    EXPECT_EQ(View().Settings().nPageGap, 10u);
    const QSize upright = View().GetTotalSize();
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(View().Settings().bVertical, 1);
    EXPECT_EQ(View().GetTotalSize(), upright.transposed());

    // A left double-click on the box of 70 deletes it, in the rotated picture.
    const QPoint on70 = PointOnKey(stored.at(70));
    QTest::mouseDClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, on70);

    const std::vector<quint32> remaining{10, 20, 30, 40, 50, 60};
    EXPECT_EQ(Keys(), remaining);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Pane(ID_INDICATOR_NODES), "Nodes 6");

    // Ctrl+S asks for a name (the document has none yet) and writes the file.
    const QString path = m_dir.filePath(QStringLiteral("walked.btr"));
    m_seam.AnswerSaveFile(path);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetPathName(), path);
    const QByteArray saved = ReadFile(path);

    // The file: the header of an integer tree of order 1 using pointers with six keys, then
    // one record per key.
    ASSERT_GE(saved.size(), 24);
    EXPECT_EQ(saved.left(24), Header(0, 1, 1, 6));
    EXPECT_EQ(saved.size(), 24 + 6 * 4);
    std::vector<quint32> records = RecordsOf(saved);
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, remaining);
    // Byte for byte: the same keys put in and taken out in the same order, written by a
    // document of its own, give the same pages and so the same file.
    const QString samePath = m_dir.filePath(QStringLiteral("same.btr"));
    WriteIntegerTree(samePath, inserted, {70});
    EXPECT_EQ(saved, ReadFile(samePath));

    // File Close, then Ctrl+O opens the file again in a new window.
    Frame().GetAction(ID_FILE_CLOSE)->trigger();
    ASSERT_TRUE(Frame().GetFrames().isEmpty());
    m_seam.AnswerFiles({path});
    AnswerDisplayFeatures();
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Frame().GetFrames().size(), 1);
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Keys(), remaining);
    EXPECT_EQ(Tree().Ord(), 1u);
    EXPECT_EQ(Tree().Type(), 1);
    EXPECT_FALSE(Tree().IsLocked());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Pane(ID_INDICATOR_NODES), "Nodes 6");
    EXPECT_EQ(ReadFile(path), saved) << "opening leaves the file as it was";
}

// Undo and Redo by their keys after inserts and a double-click delete: the file saved is the
// file of the tree that point had, byte for byte, and the History window follows.
TEST_F(EndToEnd, CtrlZAndCtrlYBringBackTheTreeOfTheirPointAndItIsWhatIsSaved) {
    StartWithoutDocument();
    AnswerTreeType(1001, 1002, "1");
    AnswerDisplayFeatures();
    Key(Qt::Key_N, Qt::ControlModifier);
    for (quint32 value = 1; value <= 7; ++value) {
        AnswerNumber(value);
        Keypad(Qt::Key_Plus);
    }
    const std::map<quint32, const CNodInt*> stored = StoredKeys();
    Key(Qt::Key_Return);
    QTest::mouseDClick(View().viewport(), Qt::LeftButton, Qt::NoModifier,
                       PointOnKey(stored.at(3)));
    ASSERT_EQ(Keys(), (std::vector<quint32>{1, 2, 4, 5, 6, 7}));
    Frame().UpdateCommandUI(ID_EDIT_UNDO);
    EXPECT_EQ(Frame().GetAction(ID_EDIT_UNDO)->text(), "&Undo Delete 3\tCtrl+Z");

    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Keys(), (std::vector<quint32>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Pane(ID_INDICATOR_LEVEL), "Level 1");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Keys(), (std::vector<quint32>{1, 2, 3, 4, 5, 6, 7}));
    Frame().UpdateCommandUI(ID_EDIT_REDO);
    EXPECT_EQ(Frame().GetAction(ID_EDIT_REDO)->text(), "&Redo Delete 3\tCtrl+Y");
    EXPECT_EQ(Messages(), 0u);

    // The History window: the start, seven inserts and the delete, the marker on the seventh.
    Frame().GetAction(ID_EDIT_HISTORY)->trigger();
    HistoryDock* dock = Frame().GetHistoryDock();
    ASSERT_TRUE(dock->isVisible());
    QTreeView* lines = dock->Lines();
    const auto text = [&](int row, int column) {
        return lines->model()->index(row, column).data().toString();
    };
    ASSERT_EQ(lines->model()->rowCount(), 9);
    EXPECT_EQ(text(7, 0), QString::fromUtf8("\u25B6"));
    EXPECT_EQ(text(7, 1), "Insert 7: 2 splits, root grew");
    EXPECT_TRUE(text(8, 1).startsWith("Delete 3")) << text(8, 1).toStdString();

    const QString path = m_dir.filePath(QStringLiteral("undone.btr"));
    m_seam.AnswerSaveFile(path);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    const QString samePath = m_dir.filePath(QStringLiteral("same.btr"));
    WriteIntegerTree(samePath, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(ReadFile(path), ReadFile(samePath));

    // Ctrl+Shift+Z redoes too; undoing back to the saved point leaves the document unmodified.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Keys(), (std::vector<quint32>{1, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(text(8, 0), QString::fromUtf8("\u25B6"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines->viewport()->isVisible(); }));
    QCoreApplication::processEvents();
    const QRect line7 = lines->visualRect(lines->model()->index(7, 0));
    ASSERT_FALSE(line7.isEmpty());
    // A double-click as the mouse makes it: the first click, then the second.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, line7.center());
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, line7.center());
    EXPECT_EQ(Keys(), (std::vector<quint32>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(EndToEnd, EscRepaintsAWindowThatDrawsOnDemand) {
    const QString path = m_dir.filePath(QStringLiteral("seven.btr"));
    WriteIntegerTree(path, {10, 20, 30, 40, 50, 60, 70});
    StartWithoutDocument();
    m_seam.AnswerFiles({path});
    m_seam.ExpectModal([](QDialog& dlg) {
        Ctl<QRadioButton>(dlg, 1029)->click(); // "On &demand"
        Ctl<QAbstractButton>(dlg, 1)->click();
    });
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(View().Settings().bOnDemand, 1);
    // Room for the whole picture under the breadcrumb, before and after the zoom.
    Window().showMaximized();
    Reactivate();
    QCoreApplication::processEvents();
    const QImage before = Shown();
    ASSERT_EQ(before, Repainted());

    // Smaller, so that the window keeps its scroll bars as they are (a change would repaint).
    Keypad(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(View().Settings().nNodeSize, 30u);
    EXPECT_EQ(Shown(), before) << "on demand, Zoom Out leaves the picture as it was";

    Key(Qt::Key_Escape);
    const QImage after = Shown();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Repainted());
}

} // namespace
