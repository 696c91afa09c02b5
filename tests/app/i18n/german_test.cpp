// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvel in German. This program runs with LANGUAGE=de (its registration in
// tests/app/CMakeLists.txt), so the system locale's languages are the ones a German desktop
// gives; the catalogues are installed as the korvel executable installs them.
#include "document/korvel_doc.h"
#include "document/properties_dlg.h"
#include "forms/tree_forms.h"
#include "playback/film_legend.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/compare_dlg.h"
#include "shell/main_frame.h"
#include "shell/shell_fixture.h"
#include "shell/translations.h"
#include "twin/twin_store.h"
#include "view/page_words.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace {

class German : public shell_test::ShellTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(shell::InstallTranslations(*QCoreApplication::instance()))
            << "no German catalogue in :/i18n for the locale of LANGUAGE=de";
    }
};

QMenu* menuTitled(const QMenuBar& bar, const QString& title) {
    for (QAction* action : bar.actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

TEST_F(German, MenusStatusPanesAndQtsOwnButtonsSpeakGerman) {
    ASSERT_EQ(Start({WriteTree(QStringLiteral("zahlen.btr"), 0, {"4", "2", "6", "1", "3"})}), 1);
    EXPECT_EQ(shell_test::MenuTexts(Frame().menuBar()->actions()),
              QStringList({"&Datei>", "&Bearbeiten>", "&Ansicht>", "B-Bau&m>", "&Zeichnen>",
                           "&Wiedergabe>", "&Fenster>", "&Übung>", "&Hilfe>"}));
    QMenu* file = menuTitled(*Frame().menuBar(), QStringLiteral("&Datei"));
    ASSERT_TRUE(file);
    const QStringList items = shell_test::MenuTexts(file->actions());
    EXPECT_TRUE(items.contains(QStringLiteral("&Neu\tStrg+N"))) << items.join('|').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("&Beenden"))) << items.join('|').toStdString();
    Frame().OnUpdatePanes();
    EXPECT_EQ(Frame().GetPane(cmd::ID_INDICATOR_NODES)->text(), QStringLiteral("Knoten 5"));
    // Qt's own catalogue: the standard buttons of its dialogs.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

// Texts kept in tables or shared with korvel-cli, translated only where they are shown: the
// Steps panel's legend, the Compare dialog's stores and what a screen reader hears of the tree.
TEST_F(German, LegendCompareChoicesAndSpokenPageSpeakGerman) {
    ASSERT_EQ(Start({WriteTree(QStringLiteral("zahlen.btr"), 0, {"4", "2", "6"})}), 1);
    EXPECT_EQ(Frame().GetStepsPanel()->Legend()->Names(),
              QStringList({"die Seite des Schritts", "seine zweite Seite", "die Elternseite",
                           "die Schlüssel des Schritts", "der Weg der Suche",
                           "eine Seite ohne Schlüssel"}));
    CKorvelDoc& doc = *ActiveFrame()->GetDocument();
    CompareDlg compare(*doc.m_pTree, twin::PartnersOf(*doc.m_pTree));
    EXPECT_EQ(compare.windowTitle(), QStringLiteral("Vergleichen"));
    QStringList choices;
    for (const QRadioButton* radio : compare.findChildren<QRadioButton*>())
        choices << radio->text();
    EXPECT_TRUE(choices.contains(QStringLiteral("Cursoren (Ordnung 1)")))
        << choices.join('|').toStdString();
    EXPECT_TRUE(choices.contains(QStringLiteral("Mindestgrad (Grad 2)")))
        << choices.join('|').toStdString();
    EXPECT_EQ(CurrentPageWords(*doc.m_pTree, nullptr),
              QStringLiteral("Seite 1 der Ebene 1: 4. Die Wurzel."));
}

// The forms' table is free of Qt and its words are marked apart (document/form_words.cpp): a
// form whose words were not marked and translated would show English ones here.
TEST_F(German, EveryTreeFormsWordsHaveTheirGermanEntries) {
    for (const forms::TreeForm& form : forms::TreeForms()) {
        SCOPED_TRACE(form.cliName);
        for (const char* word : {form.dialogLabel, form.title, form.parameter, form.parameterTitle,
                                 form.described, form.propertiesLabel})
            EXPECT_NE(QCoreApplication::translate("forms", word), QString::fromUtf8(word)) << word;
        EXPECT_NE(QCoreApplication::translate("cmd", form.pane), QString::fromUtf8(form.pane));
    }
}

// The figures of the Properties dialog in the locale's digits; C and English keep the plain ones.
TEST(GermanFigures, PropertiesDialogShowsFiguresInTheLocalesDigits) {
    struct Case {
        QLocale locale;
        const char* nodes;
        const char* hitRate;
    };
    for (const Case& c : {Case{QLocale::c(), "1234", "1234.5"},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), "1234", "1234.5"},
                          Case{QLocale(QLocale::German, QLocale::Germany), "1.234", "1.234,5"}}) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        CPropertiesDlg dlg;
        dlg.m_nNodes = 1234;
        dlg.m_dHitRate = 1234.5;
        dlg.UpdateData(false);
        const auto box = [&](int id) {
            return dlg.findChild<QLineEdit*>(QStringLiteral("id%1").arg(id))->text();
        };
        EXPECT_EQ(box(CPropertiesDlg::IDC_NODES), QString::fromLatin1(c.nodes));
        EXPECT_EQ(box(CPropertiesDlg::IDC_HIT_RATE), QString::fromLatin1(c.hitRate));
    }
    QLocale::setDefault(QLocale::c());
}

// Scripts read korvel-cli: it prints English whatever the desktop's language (this program's
// LANGUAGE=de is its child's too).
TEST_F(German, KorvelCliKeepsSpeakingEnglish) {
    const QString tree = WriteTree(QStringLiteral("cli.btr"), 0, {"4", "2", "6"});
    QProcess cli;
    cli.start(QStringLiteral(KORVEL_CLI_PATH), {"steps", tree, "search", "6"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("2 found: 6 is key 1 of this leaf: found")))
        << out.toStdString();
}

} // namespace
