// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/lesson_command.h"

#include "cli/messages.h"
#include "document/korvel_doc.h"
#include "lesson/lesson_walk.h"
#include "playback/film_export.h"

#include <QFileInfo>

#include <QTextStream>

namespace cli {

namespace {

// The lesson at `path`, or none after its faults were written to `err`.
std::optional<lesson::Lesson> readSound(const QString& path, QTextStream& err) {
    std::vector<lesson::Problem> problems;
    QString error;
    std::optional<lesson::Lesson> read = lesson::ReadLesson(path, &problems, &error);
    // No lesson at all means one reason, in error. A lesson that was read can still carry
    // problems, which are handled next.
    if (!read) {
        Fail(err, path + QStringLiteral(": ") + error);
        return std::nullopt;
    }
    for (const lesson::Problem& problem : problems)
        Fail(err, path + (problem.line > 0 ? QStringLiteral(":%1").arg(problem.line) : QString()) +
                      QStringLiteral(": ") + problem.what);
    // A lesson with even one problem is withheld, so the callers count, play or print only a
    // lesson that was read without problems.
    if (!problems.empty()) return std::nullopt;
    return read;
}

// What an operation did, as `lesson run` says it.
QString outcomeText(const lesson::PlayedOperation& played) {
    const lesson::LessonPlayer::Outcome& o = played.outcome;
    // The refused part is added only when its count isn't zero. An extract with changed 3 and
    // refused 1 reads "3 extracted, 1 not in the tree"; with refused 0 it is just "3 extracted".
    switch (played.line.verb) {
    case lesson::Verb::search:
        return o.found ? QStringLiteral("found") : QStringLiteral("missing");
    case lesson::Verb::extract:
        return QStringLiteral("%1 extracted").arg(o.changed) +
               (o.refused ? QStringLiteral(", %1 not in the tree").arg(o.refused) : QString());
    case lesson::Verb::random:
        // count comes from the instruction and changed from the tree, so the two can differ: 20
        // drawn with 18 taken and 2 refused reads "20 drawn, 18 inserted, 2 refused".
        return QStringLiteral("%1 drawn, %2 inserted").arg(played.line.count).arg(o.changed) +
               (o.refused ? QStringLiteral(", %1 refused").arg(o.refused) : QString());
    default:
        return QStringLiteral("%1 inserted").arg(o.changed) +
               (o.refused ? QStringLiteral(", %1 refused").arg(o.refused) : QString());
    }
}

// A remark page: the teacher's words, headed by the operation they come before.
filmfile::HandoutPage remarkPage(const QString& lessonName, const QString& heading,
                                 const QString& remark) {
    filmfile::HandoutPage page;
    page.title = lessonName;
    page.heading = heading;
    page.text = remark;
    return page;
}

// Each operation's remark on a page of its own, then a page for every step of its films; the
// words after the last operation on a last page. False when a tree could not be made or played.
bool handoutPages(lesson::Lesson lesson, const QString& name,
                  std::vector<filmfile::HandoutPage>* pages) {
    // The walk takes the lesson over and calls back with each played operation, so the pages
    // gather in the order of play. They go into the caller's vector, which may hold some pages
    // even when the result is false.
    lesson::LessonWalk walk(std::move(lesson));
    const bool played = walk.Run([&](const lesson::PlayedOperation& op) {
        // The remark goes in before the films, which puts the teacher's words ahead of the steps
        // they introduce.
        if (!op.remark.isEmpty()) pages->push_back(remarkPage(name, op.line.text, op.remark));
        for (const playback::FilmPtr& one : op.take.films)
            for (filmfile::HandoutPage& page : playback::HandoutPages(one))
                pages->push_back(std::move(page));
    });
    // The closing words are added only after a complete run, since a broken one gives no handout.
    if (played && !walk.Player().Ending().isEmpty())
        pages->push_back(remarkPage(name, QStringLiteral("The end"), walk.Player().Ending()));
    return played;
}

} // namespace

// Nothing is played here: the figures are counted from the lesson as read.
int RunLessonCheck(const Arguments& args, QTextStream& out, QTextStream& err) {
    const QString path = args.Operand(0);
    const std::optional<lesson::Lesson> read = readSound(path, err);
    if (!read) return kFailed;
    using lesson::Verb;
    // Adds the plural "s" for every number but 1: "1 tree", "0 trees", "3 trees".
    const auto counted = [](int n, const char* what) {
        return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(what)).arg(n == 1 ? "" : "s");
    };
    out << path << ": sound, " << counted(read->Count(Verb::tree), "tree") << ", "
        << counted(read->Operations(), "operation") << ", "
        << counted(read->Count(Verb::say), "remark") << ", "
        << counted(read->Count(Verb::pause), "pause") << Qt::endl;
    return kDone;
}

int RunLessonRun(const Arguments& args, QTextStream& out, QTextStream& err) {
    const QString path = args.Operand(0);
    const QString savePath = args.Value(QStringLiteral("save"));
    std::optional<lesson::Lesson> read = readSound(path, err);
    if (!read) return kFailed;
    // The lesson moves into the walk, so read must not be used after this.
    lesson::LessonWalk walk(std::move(*read));
    // Each line is written as its operation is played, so a run that fails midway has already
    // reported the operations before it.
    const bool played = walk.Run([&out](const lesson::PlayedOperation& op) {
        out << op.line.line << ": " << op.line.text << ": " << outcomeText(op) << '\n';
    });
    // Flushed before the result is looked at, so the lines of the played operations come out on
    // failure too.
    out.flush();
    if (!played) return kFailed; // the document said why
    if (savePath.isEmpty()) return kDone;
    // LastTree is dereferenced only when a save was asked for and the whole lesson was played.
    CKorvelDoc& last = *walk.LastTree();
    if (!last.OnSaveDocument(savePath)) return kFailed;
    const CKorvelTree& tree = *last.m_pTree;
    // This line follows a successful save, so its appearance tells that the file was written.
    out << savePath << ": keys " << tree.Card() << ", pages " << tree.NoPages() << ", levels "
        << tree.NoLevels() << Qt::endl;
    return kDone;
}

int RunLessonFilm(const Arguments& args, QTextStream&, QTextStream& err) {
    const QString path = args.Operand(0);
    const QString outPath = args.Value(QStringLiteral("out"));
    // Both checks of OUT come before the lesson is read, so a bad OUT gives exit 2 even if the
    // lesson is bad as well.
    if (outPath.isEmpty())
        return Misuse(err, QStringLiteral("lesson film needs one LESSON and --out OUT.pdf."));
    if (playback::FilmFormatOf(outPath) != playback::FilmFormat::pdf)
        return Misuse(err, QStringLiteral("lesson film writes a PDF handout: OUT must end in .pdf."));
    std::optional<lesson::Lesson> read = readSound(path, err);
    if (!read) return kFailed;
    // The name without its folder heads the remark pages and is also handed to the writer.
    const QString name = QFileInfo(path).fileName();
    std::vector<filmfile::HandoutPage> pages;
    // All the pages are gathered in memory before the writer is called, so a lesson that fails to
    // play never touches OUT.
    if (!handoutPages(std::move(*read), name, &pages)) return kFailed; // the document said why
    // A sound lesson can still yield no page, and that counts as a failure rather than an empty
    // handout.
    if (pages.empty())
        return Fail(err, path + QStringLiteral(": the lesson has no operation and no remark to print."));
    QString message;
    // The writer reports success as 1; message is used only for another result.
    return filmfile::WriteHandout(pages, outPath, name, &message) == 1 ? kDone : Fail(err, message);
}

} // namespace cli
