// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The list is held as cleaned absolute paths, newest first, and is read from and written to one
// settings group as a whole. Add brings a path into that form before comparing, so different
// spellings of it share one entry.
const QString kSection = QStringLiteral("Recent File List");

QString entryKey(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

QString canonical(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void CRecentFileList::ReadList(QSettings& settings) {
    m_paths.clear();
    settings.beginGroup(kSection);
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(entryKey(i)).toString();
        // Gaps close up: with File1 and File3 alone filled, they become entries 0 and 1.
        if (!path.isEmpty() && !m_paths.contains(path)) m_paths.append(path);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const {
    settings.beginGroup(kSection);
    settings.remove(QString()); // the whole section: a shorter list leaves no stale entries
    for (int i = 0; i < GetSize(); ++i)
        settings.setValue(entryKey(i), m_paths.at(i));
    settings.endGroup();
}

void CRecentFileList::Add(const QString& path) {
    const QString entry = canonical(path);
    // Taking the old entry out first means that reopening a listed file pushes no other file off
    // the end.
    m_paths.removeAll(entry);
    m_paths.prepend(entry);
    while (m_paths.size() > kSize)
        m_paths.removeLast();
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetSize()) m_paths.removeAt(index);
}

QString CRecentFileList::GetMenuText(int index) const {
    QString shown = QDir::toNativeSeparators(m_paths.at(index));
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator keeps /home/ann from matching /home/anna/x, and a home of just "/" is not
    // shortened.
    if (home.size() > 1 && shown.startsWith(home + QDir::separator()))
        shown = QStringLiteral("~") + shown.mid(home.size());
    shown.replace(QLatin1Char('&'), QStringLiteral("&&")); // a file name is no mnemonic
    // The number goes in before the path, so a "%1" within a file name is left as it is.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
