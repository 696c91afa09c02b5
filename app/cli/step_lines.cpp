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

QJsonValue keyValue(const playback::COperationFilm& film, int number) {
    const CNod* key = film.Key(number);
    const nodes::KeyType* type = key ? nodes::KeyTypeOf(*key) : nullptr;
    if (type && type->jsonNumber) return QJsonValue(film.KeyText(number).toLongLong());
    return QJsonValue(film.KeyText(number));
}

QJsonArray levelsValue(const playback::COperationFilm& film, const playback::FilmLevels& levels) {
    QJsonArray rows;
    for (const QList<playback::FilmPage>& level : levels) {
        QJsonArray pages;
        for (const playback::FilmPage& page : level) {
            QJsonArray keys;
            for (int number : page.keys)
                keys.append(keyValue(film, number));
            pages.append(keys);
        }
        rows.append(pages);
    }
    return rows;
}

} // namespace

QString StepText(const playback::COperationFilm& film, int index) {
    const playback::FilmStep& step = film.Steps().at(index);
    return QStringLiteral("%1 %2: %3")
        .arg(index + 1)
        .arg(playback::KindName(step.kind), step.caption);
}

QString StepJson(const playback::COperationFilm& film, int index) {
    const playback::FilmStep& step = film.Steps().at(index);
    QJsonArray keys;
    for (int number : step.keys)
        keys.append(keyValue(film, number));
    QJsonObject line{{QStringLiteral("step"), index + 1},
                     {QStringLiteral("kind"), playback::KindName(step.kind)},
                     {QStringLiteral("keys"), keys},
                     {QStringLiteral("levels"), levelsValue(film, step.levels)},
                     {QStringLiteral("caption"), step.caption}};
    if (step.kind == stepFinger) line.insert(QStringLiteral("hit"), step.hit != 0);
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
}

} // namespace cli
