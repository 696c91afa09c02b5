// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/exercise_command.h"

#include "cli/messages.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "exercise/fault_maker.h"
#include "exercise/model_text.h"
#include "exercise/prediction.h"
#include "exercise/prediction_words.h"
#include "nodes/key_text.h"
#include "nodes/key_types.h"
#include "nodes/nod.h"
#include "playback/step_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace cli {

namespace {

// Used when --order or --keys is left out. faultOptions() does not check these two against the
// limits it sets for given values, so both have to lie within those.
constexpr unsigned kDefaultOrder = 2;
constexpr int kDefaultKeys = 15;

// A whole number of digits only, from `lo` to `hi`; none otherwise.
std::optional<quint64> wholeNumber(const QString& text, quint64 lo, quint64 hi) {
    // The empty text needs its own test, since all_of() is true for it. The digits are checked by
    // hand because toULongLong() would also take a sign, as in "+5".
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // ok turns false when the digits do not fit 64 bits: 18446744073709551616 is one too many.
    // Leading zeros are allowed and mean nothing, so "010" is ten.
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);
    if (!ok || value < lo || value > hi) return std::nullopt;
    return value;
}

// --- fault -------------------------------------------------------------------------------------

struct FaultOptions {
    quint64 seed = 0;
    unsigned order = kDefaultOrder;
    int keys = kDefaultKeys;
    bool json = false;
    bool answer = false;
};

// The options of exercise fault; none after a usage message.
std::optional<FaultOptions> faultOptions(const Arguments& args, QTextStream& err) {
    FaultOptions o;
    if (!args.Has(QStringLiteral("seed")))
        return Misuse(err, QStringLiteral("exercise fault needs --seed S.")), std::nullopt;
    const std::optional<quint64> seed = wholeNumber(args.Value("seed"), 0, ~quint64(0));
    if (!seed)
        return Misuse(err, QStringLiteral("The seed must be a whole number from 0 to %1.")
                               .arg(~quint64(0))),
               std::nullopt;
    o.seed = *seed;
    if (args.Has(QStringLiteral("order"))) {
        const std::optional<quint64> order =
            wholeNumber(args.Value("order"), 1, exercise::MaxFaultOrder);
        if (!order)
            return Misuse(err, QStringLiteral("The order must be a whole number from 1 to %1.")
                                   .arg(exercise::MaxFaultOrder)),
                   std::nullopt;
        // The cast keeps the number as long as MaxFaultOrder fits an unsigned; the same goes for
        // MaxFaultKeys and int below.
        o.order = unsigned(*order);
    }
    if (args.Has(QStringLiteral("keys"))) {
        const std::optional<quint64> keys =
            wholeNumber(args.Value("keys"), exercise::MinFaultKeys, exercise::MaxFaultKeys);
        if (!keys)
            return Misuse(err, QStringLiteral("The number of keys must be a whole number from %1 "
                                              "to %2.")
                                   .arg(exercise::MinFaultKeys)
                                   .arg(exercise::MaxFaultKeys)),
                   std::nullopt;
        o.keys = int(*keys);
    }
    o.json = args.Has(QStringLiteral("json"));
    o.answer = args.Has(QStringLiteral("answer"));
    return o;
}

// Puts the object together as text, closing the outer brace last whether or not the fault is in
// it. The rule's name goes between quotes unescaped, so those names must hold no quote or
// backslash.
QString faultJson(const exercise::FaultTree& tree, bool answer) {
    std::string json = "{\"order\": " + std::to_string(tree.order) +
                       ", \"tree\": " + exercise::PageJson(tree.root);
    if (answer)
        json += std::string(", \"fault\": {\"kind\": \"") + RowOf(tree.fault.rule).name +
                "\", \"path\": " + exercise::PathJson(tree.fault.page) + "}";
    return QString::fromStdString(json + "}");
}

void printFaultText(const exercise::FaultTree& tree, const FaultOptions& o, QTextStream& out) {
    out << "Find the fault: order " << tree.order << ", " << o.keys << " keys, seed " << o.seed
        << '\n';
    for (const std::string& line : exercise::LevelLines(tree.root))
        out << QString::fromStdString(line) << '\n';
    // The path is followed by the page's keys, so the reader need not count the way down.
    // PageAt()'s result is dereferenced untested: the path has to lead to a page of this same
    // tree.
    if (o.answer)
        out << "fault: " << RowOf(tree.fault.rule).name << " at "
            << QString::fromStdString(exercise::PathJson(tree.fault.page)) << ", the page "
            << QString::fromStdString(
                   exercise::PageKeysText(*exercise::PageAt(tree.root, tree.fault.page)))
            << '\n';
}

} // namespace

int RunExerciseFault(const Arguments& args, QTextStream& out, QTextStream& err) {
    const std::optional<FaultOptions> given = faultOptions(args, err);
    if (!given) return kMisused;
    const FaultOptions& o = *given;
    const std::optional<exercise::FaultTree> tree =
        exercise::MakeFaultTree(o.seed, o.order, o.keys);
    if (!tree) // never with arguments in range: the checker refused every tree made
        return Fail(err, QStringLiteral("no tree of order %1 and %2 keys breaks one rule alone "
                                        "for this seed.")
                             .arg(o.order)
                             .arg(o.keys));
    if (o.json)
        out << faultJson(*tree, o.answer) << '\n';
    else
        printFaultText(*tree, o, out);
    // The outcome of the flush is not looked at here: Run() tests the stream afterwards and turns
    // kDone into a failure if output was lost.
    out.flush();
    return kDone;
}

namespace {

// --- predict -----------------------------------------------------------------------------------

QJsonValue keyValue(const playback::OperationFilm& film, int number) {
    // When the film gives no key for the number, type stays null and the answer is text. For a
    // type with jsonNumber the key's text is read back as an integer, so that text must be plain
    // decimal digits, with a sign at most; anything else would come out as 0.
    const CNod* key = film.Key(number);
    const nodes::KeyType* type = key ? nodes::KeyTypeOf(*key) : nullptr;
    if (type && type->jsonNumber) return QJsonValue(playback::KeyText(film, number).toLongLong());
    return QJsonValue(playback::KeyText(film, number));
}

// answer.value is read by the row's form: 1 for yes, a key's number in the film, or a Repair. The
// repair case leaves the switch for the return at the end, and so would a form without a case, so
// a new AnswerForm needs its own.
QJsonValue answerJson(const exercise::Prediction& p, const exercise::Question& q) {
    switch (q.row->form) {
    case exercise::AnswerForm::page: {
        QJsonArray path;
        for (int i : q.answer.page)
            path.append(i);
        return path;
    }
    case exercise::AnswerForm::yesNo:
        return q.answer.value == 1;
    case exercise::AnswerForm::key:
        return keyValue(*p.Film(), q.answer.value);
    case exercise::AnswerForm::repair:
        break;
    }
    return QString::fromLatin1(exercise::RepairName(exercise::Repair(q.answer.value)));
}

void printPrediction(const exercise::Prediction& p, bool json, QTextStream& out) {
    // The title would break the JSON output, where every line is one object.
    if (!json) out << playback::FilmTitle(*p.Film()) << '\n';
    for (const exercise::Question& q : p.Questions()) {
        const QString question = exercise::QuestionText(p, q);
        const char* name = exercise::RowOf(q.row->kind).name;
        if (json) {
            const QJsonObject line{{QStringLiteral("question"), QString::fromLatin1(name)},
                                   {QStringLiteral("text"), question},
                                   {QStringLiteral("answer"), answerJson(p, q)}};
            out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
        } else {
            QString answer = exercise::AnswerValue(p, q, q.answer);
            if (q.row->form == exercise::AnswerForm::page)
                answer += QStringLiteral(" (%1)").arg(exercise::AnswerWords(p, q, q.answer));
            out << name << ": " << question << " Answer: " << answer << '\n';
        }
    }
    out.flush();
}

// Runs `op` on the tree with a recorder set: the film of it. The tree is the caller's copy,
// never saved.
playback::FilmPtr filmOf(CKorvelTree& tree, TreeOp op, std::unique_ptr<CNod> key) {
    playback::FilmRecorder recorder(op, tree, *key);
    // The tree now points at a local object, so the sink has to be cleared again before this
    // function returns.
    tree.SetStepSink(&recorder);
    // Every operation but insert ends up in Extract(), so op must be one of these two.
    if (op == TreeOp::insert) {
        // A key the tree took must be released, or it would be deleted here while still in the
        // tree; one it refused is deleted with the unique_ptr.
        if (tree.Insert(key.get())) key.release(); // the tree's now
    } else {
        tree.Extract(key.get());
    }
    tree.SetStepSink(nullptr);
    return playback::FilmPtr(recorder.Take());
}

} // namespace

int RunExercisePredict(const Arguments& args, QTextStream& out, QTextStream& err) {
    const QString what = args.Operand(1);
    // Parse() has made sure of three operands. The operation is checked before the file is opened,
    // so a wrong word is a usage error even if FILE cannot be read.
    if (what != u"insert" && what != u"extract")
        return Misuse(err,
                      QStringLiteral("exercise predict needs FILE, insert or extract, and a key."));
    const bool insert = what == u"insert";
    CKorvelDoc doc;
    if (!doc.OnOpenDocument(args.Operand(0))) return kFailed; // the document said why
    CKorvelTree& tree = *doc.m_pTree;
    QString error;
    std::unique_ptr<CNod> key = nodes::ParseKey(tree.m_nNodType, args.Operand(2), &error);
    if (!key) return Fail(err, error);
    // Written out now because the key is moved into filmOf() below, while a message after that
    // still names it.
    const QString text = nodes::FormatKey(*key);
    // Asked before filmOf() sets its recorder, so this search is no part of the film.
    const bool present = tree.Search(key.get()) != 0;
    if (insert && present)
        return Fail(err, text + QStringLiteral(" is already in the tree: its insertion changes "
                                               "nothing."));
    if (!insert && !present)
        return Fail(err,
                    text + QStringLiteral(" is not in the tree: there is nothing to extract."));
    // The operation changes the document's tree in memory, and nothing here stores the document,
    // so FILE stays as it was.
    const exercise::Prediction p(
        filmOf(tree, insert ? TreeOp::insert : TreeOp::extract, std::move(key)));
    // Only an insertion can come here with an empty tree, an extraction having been refused above
    // for want of the key.
    if (p.IsEmpty())
        return Fail(err, QStringLiteral("the tree is empty: %1 becomes its root, and there is "
                                        "nothing to predict.")
                             .arg(text));
    printPrediction(p, args.Has(QStringLiteral("json")), out);
    return kDone;
}

} // namespace cli
