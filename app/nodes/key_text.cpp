// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/key_text.h"

#include "nodes/key_types.h"
#include "nodes/nod.h"

#include <QCoreApplication>
#include <QStringList>

namespace nodes {

// Bad text gets its message from the row's own parser; only a code without a row gets one here.
// `error` is written without a check, so it must point to a string.
std::unique_ptr<CNod> ParseKey(int nodType, const QString& text, QString* error) {
    if (const KeyType* type = KeyTypeOf(nodType)) return type->parse(text, error);
    *error = QCoreApplication::translate("nodes", "Unknown node type.");
    return nullptr;
}

QString FormatKey(const CNod& key) {
    const KeyType* type = KeyTypeOf(key);
    return type ? type->format(key) : QString();
}

// The match is exact, case included: "Int" gives -1, a code that NodTypeName in turn answers with
// an empty string.
int NodTypeFromName(const QString& name) {
    const KeyType* type = KeyTypeNamed(name);
    return type ? type->code : -1;
}

QString NodTypeName(int nodType) {
    const KeyType* type = KeyTypeOf(nodType);
    return type ? QString::fromLatin1(type->cliName) : QString();
}

QString NodTypeNames(const QString& separator, const QString& lastSeparator) {
    QString names;
    const std::span<const KeyType> types = KeyTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // With three rows, `separator` goes before the second name (i = 1) and `lastSeparator`
        // before the third (i = 2); two rows would use `lastSeparator` alone.
        if (i > 0) names += i + 1 == types.size() ? lastSeparator : separator;
        names += QLatin1StringView(types[i].cliName);
    }
    return names;
}

QString KeyForms() {
    QStringList forms;
    for (const KeyType& type : KeyTypes())
        forms.append(QString::fromLatin1(type.textForm));
    return forms.join(QStringLiteral(", "));
}

} // namespace nodes
