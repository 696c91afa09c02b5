// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree-type dialog offers the last choice across starts: what the profile keeps comes back
// into the dialog, and a value that is no choice of the dialog is left out.
#include "document/tree_type_dlg.h"
#include "shell/tree_type_choice.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TreeTypeChoice : public ::testing::Test {
protected:
    TreeTypeChoice()
        : m_saved(g_dlgTreeType), m_profile(m_dir.filePath("p.ini"), QSettings::IniFormat) {}
    ~TreeTypeChoice() override { g_dlgTreeType = m_saved; }

    CBTreeTypeDlg m_saved;
    QTemporaryDir m_dir;
    QSettings m_profile;
};

TEST_F(TreeTypeChoice, TheLastChoiceComesBack) {
    g_dlgTreeType.m_nImpl = kCursors;
    g_dlgTreeType.m_nNodType = 2;
    g_dlgTreeType.m_strOrder = QStringLiteral("17");
    shell::SaveTreeTypeChoice(m_profile);
    g_dlgTreeType = CBTreeTypeDlg{};
    shell::RestoreTreeTypeChoice(m_profile);
    EXPECT_EQ(g_dlgTreeType.m_nImpl, kCursors);
    EXPECT_EQ(g_dlgTreeType.m_nNodType, 2);
    EXPECT_EQ(g_dlgTreeType.m_strOrder, QStringLiteral("17"));
}

TEST_F(TreeTypeChoice, ValuesThatAreNoChoiceAreLeftOut) {
    const struct {
        const char* impl;
        const char* nodType;
        const char* order;
    } rows[] = {
        {"5", "3", "0"}, {"-1", "-1", "123456"}, {"x", "", "abc"}, {"", "9", "10000"},
    };
    for (const auto& row : rows) {
        m_profile.setValue("Tree type/Implementation", row.impl);
        m_profile.setValue("Tree type/Node type", row.nodType);
        m_profile.setValue("Tree type/Order", row.order);
        g_dlgTreeType = CBTreeTypeDlg{};
        shell::RestoreTreeTypeChoice(m_profile);
        EXPECT_EQ(g_dlgTreeType.m_nImpl, kPointers) << row.impl;
        EXPECT_EQ(g_dlgTreeType.m_nNodType, 0) << row.nodType;
        EXPECT_EQ(g_dlgTreeType.m_strOrder, QStringLiteral("1")) << row.order;
    }
}

} // namespace
