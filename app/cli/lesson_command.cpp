// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/lesson_command.h"

#include "cli/commands.h"
#include "document/korvel_doc.h"
#include "lesson/lesson_walk.h"
#include "playback/film_export.h"

#include <QFileInfo>

#include <QTextStream>

namespace cli {

namespace {

int usageError(const QString& message, QTextStream& err) {
    err << "korvel-cli: " << message << '\n' << Usage() << Qt::endl;
    return 2;
}

// The lesson at `path`, or none after its faults were written to `err`.
std::optional<lesson::Lesson> readSound(const QString& path, QTextStream& err) {
    std::vector<lesson::Problem> problems;
    QString error;
    std::optional<lesson::Lesson> read = lesson::ReadLesson(path, &problems, &error);
    if (!read) {
        err << "korvel-cli: " << path << ": " << error << Qt::endl;
        return std::nullopt;
    }
    for (const lesson::Problem& problem : problems) {
        err << path;
        if (problem.line > 0) err << ':' << problem.line;
        err << ": " << problem.what << '\n';
    }
    err.flush();
    if (!problems.empty()) return std::nullopt;
    return read;
}

int check(const QString& path, QTextStream& out, QTextStream& err) {
    const std::optional<lesson::Lesson> read = readSound(path, err);
    if (!read) return 1;
    using lesson::Verb;
    const auto counted = [](int n, const char* what) {
        return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(what)).arg(n == 1 ? "" : "s");
    };
    out << path << ": sound, " << counted(read->Count(Verb::tree), "tree") << ", "
        << counted(read->Operations(), "operation") << ", "
        << counted(read->Count(Verb::say), "remark") << ", "
        << counted(read->Count(Verb::pause), "pause") << Qt::endl;
    return 0;
}

// What an operation did, as `lesson run` says it.
QString outcomeText(const lesson::PlayedOperation& played) {
    const lesson::LessonPlayer::Outcome& o = played.outcome;
    switch (played.line.verb) {
    case lesson::Verb::search:
        return o.found ? QStringLiteral("found") : QStringLiteral("missing");
    case lesson::Verb::extract:
        return QStringLiteral("%1 extracted").arg(o.changed) +
               (o.refused ? QStringLiteral(", %1 not in the tree").arg(o.refused) : QString());
    case lesson::Verb::random:
        return QStringLiteral("%1 drawn, %2 inserted").arg(played.line.count).arg(o.changed) +
               (o.refused ? QStringLiteral(", %1 refused").arg(o.refused) : QString());
    default:
        return QStringLiteral("%1 inserted").arg(o.changed) +
               (o.refused ? QStringLiteral(", %1 refused").arg(o.refused) : QString());
    }
}

int run(const QString& path, const QString& savePath, QTextStream& out, QTextStream& err) {
    std::optional<lesson::Lesson> read = readSound(path, err);
    if (!read) return 1;
    lesson::LessonWalk walk(std::move(*read));
    const bool played = walk.Run([&out](const lesson::PlayedOperation& op) {
        out << op.line.line << ": " << op.line.text << ": " << outcomeText(op) << '\n';
    });
    out.flush();
    if (!played) return 1; // the document said why
    if (savePath.isEmpty()) return 0;
    CKorvelDoc& last = *walk.LastTree();
    if (!last.OnSaveDocument(savePath)) return 1;
    const CKorvelTree& tree = *last.m_pTree;
    out << savePath << ": keys " << tree.Card() << ", pages " << tree.NoPages() << ", levels "
        << tree.NoLevels() << Qt::endl;
    return 0;
}

// A remark page: the teacher's words, headed by the operation they come before (or, after the
// last operation, by none).
filmfile::HandoutPage remarkPage(const QString& lessonName, const QString& heading,
                                 const QString& remark) {
    filmfile::HandoutPage page;
    page.title = lessonName;
    page.heading = heading;
    page.text = remark;
    return page;
}

// The handout of the whole lesson: each operation's remark on a page of its own, then a page for
// every step of its films; the words after the last operation on a last page.
int film(const QString& path, const QString& outPath, QTextStream& err) {
    std::optional<lesson::Lesson> read = readSound(path, err);
    if (!read) return 1;
    const QString name = QFileInfo(path).fileName();
    lesson::LessonWalk walk(std::move(*read));
    std::vector<filmfile::HandoutPage> pages;
    const bool played = walk.Run([&](const lesson::PlayedOperation& op) {
        if (!op.remark.isEmpty()) pages.push_back(remarkPage(name, op.line.text, op.remark));
        for (const playback::FilmPtr& one : op.take.films)
            for (filmfile::HandoutPage& page : playback::HandoutPages(one))
                pages.push_back(std::move(page));
    });
    if (!played) return 1; // the document said why
    if (!walk.Player().Ending().isEmpty())
        pages.push_back(remarkPage(name, QStringLiteral("The end"), walk.Player().Ending()));
    if (pages.empty()) {
        err << "korvel-cli: " << path << ": the lesson has no operation and no remark to print."
            << Qt::endl;
        return 1;
    }
    QString message;
    if (filmfile::WriteHandout(pages, outPath, name, &message) == 1) return 0;
    err << "korvel-cli: " << message << Qt::endl;
    return 1;
}

int runFilm(const QStringList& args, QTextStream& err) {
    const QString usage = QStringLiteral("lesson film needs one LESSON and --out OUT.pdf.");
    QString lessonPath;
    QString outPath;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == u"--out" && i + 1 < args.size() && outPath.isEmpty())
            outPath = args[++i];
        else if (args[i].startsWith(u"--") || !lessonPath.isEmpty())
            return usageError(usage, err);
        else
            lessonPath = args[i];
    }
    if (lessonPath.isEmpty() || outPath.isEmpty()) return usageError(usage, err);
    if (playback::FilmFormatOf(outPath) != playback::FilmFormat::pdf)
        return usageError(QStringLiteral("lesson film writes a PDF handout: OUT must end in .pdf."),
                          err);
    return film(lessonPath, outPath, err);
}

} // namespace

int RunLesson(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString what = args.value(1);
    if (what == u"check") {
        if (args.size() != 3 || args[2].startsWith(u"--"))
            return usageError(QStringLiteral("lesson check needs one LESSON and no option."), err);
        return check(args[2], out, err);
    }
    if (what == u"film") return runFilm(args, err);
    if (what != u"run") return usageError(QStringLiteral("lesson needs check, run or film."), err);
    QString lessonPath;
    QString savePath;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == u"--save" && i + 1 < args.size() && savePath.isEmpty())
            savePath = args[++i];
        else if (args[i].startsWith(u"--") || !lessonPath.isEmpty())
            return usageError(QStringLiteral("lesson run needs one LESSON and at most --save OUT."),
                              err);
        else
            lessonPath = args[i];
    }
    if (lessonPath.isEmpty())
        return usageError(QStringLiteral("lesson run needs one LESSON and at most --save OUT."), err);
    return run(lessonPath, savePath, out, err);
}

} // namespace cli
