// Keys as text, the form korvel-cli reads and prints: integers in decimal, colours as #RRGGBB,
// images as their stored names.
#pragma once

#include <QString>
#include <memory>

class CNod;

namespace nodes {

// A new key of node type `nodType` holding `text`; null and `*error` set when the text is no key
// of that type. An image key is stored exactly as given, its bitmap flag following the extension.
std::unique_ptr<CNod> ParseKey(int nodType, const QString& text, QString* error);
QString FormatKey(const CNod& key);

// "int", "color", "image" for the node-type codes 0, 1, 2; -1 / empty for anything else.
int NodTypeFromName(const QString& name);
QString NodTypeName(int nodType);

} // namespace nodes
