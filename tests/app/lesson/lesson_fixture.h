// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared by the lesson tests: lessons written into a folder of the test's and read back, and a
// stage that keeps the trees' documents itself, with no window.
#pragma once

#include "cli/tree_text.h"
#include "document/korvel_doc.h"
#include "lesson/lesson_player.h"
#include "written_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace lesson_test {

// The pages of `doc`'s tree as korvel-cli pages prints them ("none" for no document).
inline QStringList Pages(CKorvelDoc* doc) {
    return doc ? cli::PageLines(*doc->m_pTree) : QStringList{QStringLiteral("none")};
}

class DocStage : public lesson::Stage {
public:
    CKorvelDoc* Open(const lesson::TreeSpec& spec) override {
        auto doc = std::make_unique<CKorvelDoc>();
        if (!lesson::MakeTree(*doc, spec)) return nullptr;
        docs.push_back(std::move(doc));
        return docs.back().get();
    }
    std::vector<std::unique_ptr<CKorvelDoc>> docs;
};

class LessonFolder : public ::testing::Test {
protected:
    // `text` as the file `name` of the test's folder; its path.
    QString Write(const QString& name, const QByteArray& text) const {
        return WriteFileIn(dir.path(), name, text);
    }
    // The sound lesson `text`, read back from a file.
    lesson::Lesson Read(const QByteArray& text) const {
        std::vector<lesson::Problem> problems;
        QString error;
        std::optional<lesson::Lesson> read =
            lesson::ReadLesson(Write(QStringLiteral("test.klesson"), text), &problems, &error);
        EXPECT_TRUE(read && problems.empty()) << error.toStdString();
        return read ? std::move(*read) : lesson::Lesson{};
    }

    QTemporaryDir dir;
};

} // namespace lesson_test
