// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recent-file list of the File menu: at most four files, the most recent first, kept in the
// per-user profile under "Recent File List" (File1 to File4).
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
    static constexpr int kSize = 4;

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    // Puts `path` (made absolute) at the top; an entry for the same file moves up.
    void Add(const QString& path);
    void Remove(int index);

    int GetSize() const { return int(m_paths.size()); }
    const QString& GetPath(int index) const { return m_paths.at(index); }
    // The menu item of entry `index`: "&1 " and the path, the home folder shown as "~".
    QString GetMenuText(int index) const;

private:
    QStringList m_paths;
};
