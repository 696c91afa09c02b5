#include "cli/exercise_command.h"

#include "cli/commands.h"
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

constexpr unsigned kDefaultOrder = 2;
constexpr int kDefaultKeys = 15;

// A bad argument: its message, and the exit code 2.
struct BadUsage {
    QString message;
};

// A whole number of digits only, from `lo` to `hi`; none otherwise.
std::optional<quint64> wholeNumber(const QString& text, quint64 lo, quint64 hi) {
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);
    if (!ok || value < lo || value > hi) return std::nullopt;
    return value;
}

// The value after option `args[i]`, moving i past it.
const QString& valueOf(const QStringList& args, qsizetype& i) {
    if (i + 1 >= args.size()) throw BadUsage{args[i] + QStringLiteral(" needs a value.")};
    return args[++i];
}

// --- fault -------------------------------------------------------------------------------------

struct FaultOptions {
    quint64 seed = 0;
    unsigned order = kDefaultOrder;
    int keys = kDefaultKeys;
    bool json = false;
    bool answer = false;
};

FaultOptions faultOptions(const QStringList& args) {
    FaultOptions o;
    bool seeded = false;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--seed") {
            const std::optional<quint64> seed = wholeNumber(valueOf(args, i), 0, ~quint64(0));
            if (!seed)
                throw BadUsage{QStringLiteral("The seed must be a whole number from 0 to %1.")
                                   .arg(~quint64(0))};
            o.seed = *seed;
            seeded = true;
        } else if (arg == u"--order") {
            const std::optional<quint64> order =
                wholeNumber(valueOf(args, i), 1, exercise::MaxFaultOrder);
            if (!order)
                throw BadUsage{QStringLiteral("The order must be a whole number from 1 to %1.")
                                   .arg(exercise::MaxFaultOrder)};
            o.order = unsigned(*order);
        } else if (arg == u"--keys") {
            const std::optional<quint64> keys =
                wholeNumber(valueOf(args, i), exercise::MinFaultKeys, exercise::MaxFaultKeys);
            if (!keys)
                throw BadUsage{QStringLiteral("The number of keys must be a whole number from %1 "
                                              "to %2.")
                                   .arg(exercise::MinFaultKeys)
                                   .arg(exercise::MaxFaultKeys)};
            o.keys = int(*keys);
        } else if (arg == u"--json") {
            o.json = true;
        } else if (arg == u"--answer") {
            o.answer = true;
        } else {
            throw BadUsage{QStringLiteral("Unknown argument \"%1\" for exercise fault.").arg(arg)};
        }
    }
    if (!seeded) throw BadUsage{QStringLiteral("exercise fault needs --seed S.")};
    return o;
}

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
    if (o.answer)
        out << "fault: " << RowOf(tree.fault.rule).name << " at "
            << QString::fromStdString(exercise::PathJson(tree.fault.page)) << ", the page "
            << QString::fromStdString(
                   exercise::PageKeysText(*exercise::PageAt(tree.root, tree.fault.page)))
            << '\n';
}

int runFault(const QStringList& args, QTextStream& out, QTextStream& err) {
    const FaultOptions o = faultOptions(args);
    const std::optional<exercise::FaultTree> tree =
        exercise::MakeFaultTree(o.seed, o.order, o.keys);
    if (!tree) { // never with arguments in range: the checker refused every tree made
        err << "korvel-cli: no tree of order " << o.order << " and " << o.keys
            << " keys breaks one rule alone for this seed." << Qt::endl;
        return 1;
    }
    if (o.json)
        out << faultJson(*tree, o.answer) << '\n';
    else
        printFaultText(*tree, o, out);
    out.flush();
    return 0;
}

// --- predict -----------------------------------------------------------------------------------

QJsonValue keyValue(const playback::OperationFilm& film, int number) {
    const CNod* key = film.Key(number);
    const nodes::KeyType* type = key ? nodes::KeyTypeOf(*key) : nullptr;
    if (type && type->jsonNumber) return QJsonValue(playback::KeyText(film, number).toLongLong());
    return QJsonValue(playback::KeyText(film, number));
}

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
    tree.SetStepSink(&recorder);
    if (op == TreeOp::insert) {
        if (tree.Insert(key.get())) key.release(); // the tree's now
    } else {
        tree.Extract(key.get());
    }
    tree.SetStepSink(nullptr);
    return playback::FilmPtr(recorder.Take());
}

int runPredict(const QStringList& args, QTextStream& out, QTextStream& err) {
    bool json = false;
    QStringList rest;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == u"--json")
            json = true;
        else if (args[i].startsWith(u"--"))
            throw BadUsage{
                QStringLiteral("Unknown option \"%1\" for exercise predict.").arg(args[i])};
        else
            rest.append(args[i]);
    }
    if (rest.size() != 3 || (rest[1] != u"insert" && rest[1] != u"extract"))
        throw BadUsage{
            QStringLiteral("exercise predict needs FILE, insert or extract, and a key.")};
    const bool insert = rest[1] == u"insert";
    CKorvelDoc doc;
    if (!doc.OnOpenDocument(rest[0])) return 1; // the document said why
    CKorvelTree& tree = *doc.m_pTree;
    QString error;
    std::unique_ptr<CNod> key = nodes::ParseKey(tree.m_nNodType, rest[2], &error);
    if (!key) {
        err << "korvel-cli: " << error << Qt::endl;
        return 1;
    }
    const QString text = nodes::FormatKey(*key);
    const bool present = tree.Search(key.get()) != 0;
    if (insert && present) {
        err << "korvel-cli: " << text << " is already in the tree: its insertion changes nothing."
            << Qt::endl;
        return 1;
    }
    if (!insert && !present) {
        err << "korvel-cli: " << text << " is not in the tree: there is nothing to extract."
            << Qt::endl;
        return 1;
    }
    const exercise::Prediction p(
        filmOf(tree, insert ? TreeOp::insert : TreeOp::extract, std::move(key)));
    if (p.IsEmpty()) {
        err << "korvel-cli: the tree is empty: " << text
            << " becomes its root, and there is nothing to predict." << Qt::endl;
        return 1;
    }
    printPrediction(p, json, out);
    return 0;
}

} // namespace

int RunExercise(const QStringList& args, QTextStream& out, QTextStream& err) {
    try {
        if (args.size() >= 2 && args[1] == u"fault") return runFault(args, out, err);
        if (args.size() >= 2 && args[1] == u"predict") return runPredict(args, out, err);
        throw BadUsage{QStringLiteral("exercise needs fault or predict.")};
    } catch (const BadUsage& bad) {
        err << "korvel-cli: " << bad.message << '\n' << Usage() << Qt::endl;
        return 2;
    }
}

} // namespace cli
