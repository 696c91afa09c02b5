// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of a test's folder written with the bytes the test gives (a lesson, a damaged tree).
#pragma once

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Writes `bytes` to `name` in `folder`; the file's path.
inline QString WriteFileIn(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
    out.write(bytes);
    return path;
}
