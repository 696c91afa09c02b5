// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/step_lines.h"

#include "nodes/key_types.h"
#include "nodes/nod.h"
#include "playback/operation_film.h"
#include "playback/step_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

using playback::OperationFilm;

// Turns one step of a film into a line of output, as plain text or as a compact JSON object.
// StepJson takes the step's own keys and the tree that film.After gives for that step, and both
// pass through keysValue to keyValue, which decides for each key between a number and a string. A
// finger step gets its extra members last. The film is only read, and nothing here checks the
// step's index, so the caller must pass one that Steps() holds.
QJsonValue keyValue(const OperationFilm& film, int number) {
    const CNod* key = film.Key(number);
    const nodes::KeyType* type = key ? nodes::KeyTypeOf(*key) : nullptr;
    if (type && type->jsonNumber) return QJsonValue(playback::KeyText(film, number).toLongLong());
    return QJsonValue(playback::KeyText(film, number));
}

QJsonArray keysValue(const OperationFilm& film, std::span<const int> numbers) {
    QJsonArray keys;
    // Negative numbers stand for no key and are left out: 4, -1, 7 gives an array of two keys.
    for (int number : numbers)
        if (number >= 0) keys.append(keyValue(film, number));
    return keys;
}

// A page without keys still adds an empty array, so an array's place matches the page's place in
// its level.
QJsonArray levelsValue(const OperationFilm& film, const playback::FilmTree& tree) {
    QJsonArray rows;
    for (const auto& level : tree.levels) {
        QJsonArray pages;
        for (const playback::FilmPage* page : level)
            pages.append(keysValue(film, page->keys));
        rows.append(pages);
    }
    return rows;
}

// The finger as the store keeps it: whether it hit, its page's keys, and where its scan begins.
void addFinger(QJsonObject& line, const OperationFilm& film, int index) {
    const playback::FilmStep& step = film.Steps()[std::size_t(index)];
    line.insert(QStringLiteral("hit"), step.hit != 0);
    // The page is looked up in the frame before this step; when that frame lacks it, "page" is an
    // empty array.
    const playback::FilmPage* page = film.FrameBefore(index).Page(step.page);
    line.insert(QStringLiteral("page"), page ? keysValue(film, page->keys) : QJsonArray());
    // The position counts from 0 and the output from 1, so 2 is written as 3.
    line.insert(QStringLiteral("from"), qint64(step.pos) + 1);
}

} // namespace

QString StepText(const OperationFilm& film, int index) {
    const playback::FilmStep& step = film.Steps()[std::size_t(index)];
    // The last two texts go in with a single arg call, so a percent sign and digit inside the
    // caption is not taken for a place marker.
    return QStringLiteral("%1 %2: %3")
        .arg(index + 1)
        .arg(playback::KindName(step.kind), playback::Caption(film, index));
}

QString StepJson(const OperationFilm& film, int index) {
    const playback::FilmStep& step = film.Steps()[std::size_t(index)];
    QJsonObject line{
        {QStringLiteral("step"), index + 1},
        {QStringLiteral("kind"), playback::KindName(step.kind)},
        {QStringLiteral("keys"), keysValue(film, step.keys)},
        {QStringLiteral("levels"), levelsValue(film, film.After(index))},
        {QStringLiteral("caption"), playback::Caption(film, index)}};
    if (step.kind == stepFinger) addFinger(line, film, index);
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
}

} // namespace cli
