// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/arguments.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// Marks a word QCommandLineParser would take for one-letter options as an operand: it sees the
// word with this character before it, which unescaped() takes off again. A word that starts with
// the mark itself is marked too, so every word comes back as it was.
constexpr QChar kMark = QChar(0x1F);

QStringList escaped(const QStringList& words) {
    QStringList out{QStringLiteral("korvel-cli")}; // the parser skips the program's name
    bool optionsEnded = false;
    for (const QString& word : words) {
        const bool oneDash = word.size() > 1 && word[0] == u'-' && word[1] != u'-';
        if (!optionsEnded && word == u"-h")
            out.append(QStringLiteral("--help"));
        else if ((oneDash && !optionsEnded) || word.startsWith(kMark))
            out.append(kMark + word);
        else
            out.append(word);
        optionsEnded = optionsEnded || word == u"--";
    }
    return out;
}

QString unescaped(const QString& word) {
    return word.startsWith(kMark) ? word.mid(1) : word;
}

const Option* optionNamed(const Syntax& syntax, const QString& name) {
    for (const Option& option : syntax.options)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

// The one-line reason the parser refused `words`.
QString refusal(const Syntax& syntax, const QCommandLineParser& parser, const QStringList& words) {
    const Phrases& say = syntax.phrases;
    const QString command = QLatin1String(syntax.name);
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString option = QStringLiteral("--") + parser.unknownOptionNames().constFirst();
        return QString::fromUtf8(syntax.most == 0 ? say.unknownArgument : say.unknownOption)
            .arg(option, command);
    }
    // The parser takes any next word as an option's value: only the last word can lack one.
    const QString last = words.value(words.size() - 1);
    const Option* valued = last.startsWith(u"--") ? optionNamed(syntax, last.mid(2)) : nullptr;
    if (valued && valued->needs)
        return QString::fromUtf8(say.missing).arg(last, QString::fromUtf8(valued->needs));
    for (const QString& word : words) // a flag given a value: "--json=yes"
        if (word.startsWith(u"--") && word.contains(u'='))
            if (const Option* flag = optionNamed(syntax, word.mid(2).section(u'=', 0, 0));
                flag && !flag->needs)
                return QString::fromUtf8(say.unwanted).arg(word.section(u'=', 0, 0));
    return parser.errorText();
}

QString countRefusal(const Syntax& syntax, const QStringList& operands) {
    if (syntax.most == 0)
        return QString::fromUtf8(syntax.phrases.unknownArgument)
            .arg(operands.constFirst(), QLatin1String(syntax.name));
    const char* message = operands.size() > syntax.least && syntax.many ? syntax.many : syntax.few;
    if (message) return QString::fromUtf8(message);
    return QStringLiteral("Wrong number of arguments for %1.").arg(QLatin1String(syntax.name));
}

} // namespace

std::optional<Arguments> Parse(const Syntax& syntax, const QStringList& words, QString* error) {
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("help")));
    for (const Option& option : syntax.options)
        parser.addOption(QCommandLineOption(QLatin1String(option.name), QString(),
                                            option.needs ? QStringLiteral("VALUE") : QString()));
    const bool parsed = parser.parse(escaped(words));
    Arguments arguments;
    for (const QString& operand : parser.positionalArguments())
        arguments.m_operands.append(unescaped(operand));
    if (parser.isSet(QStringLiteral("help"))) { // whatever else the words say
        arguments.m_values.insert(QStringLiteral("help"), QString());
        return arguments;
    }
    if (!parsed) {
        *error = refusal(syntax, parser, words);
        return std::nullopt;
    }
    const qsizetype n = arguments.m_operands.size();
    if (n < syntax.least || (syntax.most >= 0 && n > syntax.most)) {
        *error = countRefusal(syntax, arguments.m_operands);
        return std::nullopt;
    }
    QHash<QString, qsizetype> seen; // how many values of each option are taken
    for (const QString& name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        const QString value = unescaped(values.value(seen[name]++));
        arguments.m_given.emplace_back(QStringLiteral("--") + name, value);
        arguments.m_values.insert(name, value); // the last one stays
    }
    return arguments;
}

} // namespace cli
