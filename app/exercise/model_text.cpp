// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/model_text.h"

namespace exercise {

namespace {

// Renders pages and paths as JSON or as plain lines. A single joining template serves every form:
// numbers() puts its result in brackets, PageJson() calls itself through it for the children, and
// LevelLines() joins the page texts of each level that Levels() yields.
template <typename Items, typename Write>
std::string joined(const Items& items, const char* separator, Write write) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += separator;
        text += write(item);
    }
    return text;
}

std::string numbers(const std::vector<int>& values) {
    return "[" + joined(values, ", ", [](int v) { return std::to_string(v); }) + "]";
}

} // namespace

std::string PageJson(const ModelPage& page) {
    return "{\"keys\": " + numbers(page.keys) + ", \"children\": [" +
           joined(page.children, ", ", [](const ModelPage& child) { return PageJson(child); }) +
           "]}";
}

std::string PathJson(const PagePath& path) {
    return numbers(path);
}

std::string PageKeysText(const ModelPage& page) {
    // A page must give some text, as joined() puts a separator in only once its text is non-empty:
    // pages without keys and with key 9 read "(empty) | 9", where an empty string would leave just
    // "9".
    if (page.keys.empty()) return "(empty)";
    return joined(page.keys, " ", [](int v) { return std::to_string(v); });
}

std::vector<std::string> LevelLines(const ModelPage& root) {
    std::vector<std::string> lines;
    for (const std::vector<LevelPage>& level : Levels(root))
        lines.push_back(
            joined(level, " | ", [](const LevelPage& p) { return PageKeysText(*p.page); }));
    return lines;
}

} // namespace exercise
