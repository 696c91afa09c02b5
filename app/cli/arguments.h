// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a korvel-cli command takes, declared once, and its words read against it by Qt's
// QCommandLineParser: options before, between or after the operands, `--name VALUE` or
// `--name=VALUE`, "--" ending the options. korvel-cli has no one-letter options, so a word of one
// dash ("-3", "-") is an operand: a key or a name; only "-h" is --help, before "--".
#pragma once

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace cli {

// One option: `--name`, a flag, or `--name VALUE` when `needs` says what its value is, in the
// words of the message for a missing one ("--scale needs a number.").
struct Option {
    const char* name;
    const char* needs = nullptr;
};

// How a command words a misuse of its options: %1 the option ("--out"), %2 the command or,
// for `missing`, what the value is.
struct Phrases {
    const char* unknownOption = "Unknown option \"%1\" for %2.";
    const char* unknownArgument = "Unknown argument \"%1\" for %2."; // a command of no operands
    const char* missing = "%1 needs %2.";
    const char* unwanted = "%1 takes no value.";
};

// A command's words: its name (one word, or two for "lesson check"), its options, and how many
// operands it takes, `most` -1 for any number. `few` is the message for fewer, `many` for more
// (`few` again when null); without them it is "Wrong number of arguments for NAME.".
struct Syntax {
    const char* name;
    std::vector<Option> options;
    int least = 0;
    int most = -1;
    const char* few = nullptr;
    Phrases phrases = {};
    const char* many = nullptr;
};

// The words of one command as read: its operands in their order, and each option given (its
// last value when it was given more than once).
class Arguments {
public:
    const QStringList& Operands() const { return m_operands; }
    QString Operand(qsizetype i) const { return m_operands.value(i); }
    bool Has(const QString& option) const { return m_values.contains(option); }
    // Empty for a flag or an option not given.
    QString Value(const QString& option) const { return m_values.value(option); }
    // Every option given, "--name" and its value (empty for a flag), in the order given.
    const std::vector<std::pair<QString, QString>>& Given() const { return m_given; }

private:
    friend std::optional<Arguments> Parse(const Syntax&, const QStringList&, QString*);
    QStringList m_operands;
    QHash<QString, QString> m_values;
    std::vector<std::pair<QString, QString>> m_given;
};

// `words` (those after the command's name) read against `syntax`; none, with the one-line reason
// in `error`, for an unknown option, a missing or unwanted value, or a wrong number of operands.
// --help is every command's option.
std::optional<Arguments> Parse(const Syntax& syntax, const QStringList& words, QString* error);

} // namespace cli
