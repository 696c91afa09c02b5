/*
 * Converts keys between text and node objects in both directions. ParseKey picks a parser by node
 * type; each parser checks the whole text before it builds a node, so a refused text yields null
 * and a message in `*error`, which is left untouched on success. FormatKey goes the other way by
 * the node's class, and its output for an integer from 1 up or a colour parses back to an equal
 * value.
 */
#include "nodes/key_text.h"

#include "nodes/nod_bmp.h"
#include "nodes/nod_color.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <algorithm>

namespace nodes {

namespace {

std::unique_ptr<CNod> parseInt(const QString& text, QString* error) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    // Digits only: toULongLong would also take a sign or blanks.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Parsing in 64 bits lets 4294967296 be seen as too large here; the cast below would otherwise
    // wrap it to 0.
    if (!ok || !digits || value == 0 || value > 0xFFFFFFFFull) {
        *error = QStringLiteral("\"%1\" is not a positive number (1 to 4294967295).").arg(text);
        return nullptr;
    }
    return std::make_unique<CNodInt>(static_cast<std::uint32_t>(value));
}

std::unique_ptr<CNod> parseColor(const QString& text, QString* error) {
    // The size is tested first, so `text[0]` is never read from an empty string.
    bool ok = text.size() == 7 && text[0] == u'#';
    const std::uint32_t rgb = ok ? text.mid(1).toUInt(&ok, 16) : 0;
    // toUInt alone would also take a sign or a 0x prefix, as in "#+12345" or "#0x1234".
    const bool hex =
        ok && std::all_of(text.begin() + 1, text.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
        });
    if (!hex) {
        *error = QStringLiteral("\"%1\" is not a colour of the form #RRGGBB.").arg(text);
        return nullptr;
    }
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    // The stored value has red in the low byte: "#FF8000" becomes 0x000080FF.
    return std::make_unique<CNodColor>(red | (green << 8) | (blue << 16));
}

std::unique_ptr<CNod> parseImage(const QString& text, QString* error) {
    if (text.isEmpty()) {
        *error = QStringLiteral("An image key needs a file name.");
        return nullptr;
    }
    // The file need not exist; only the name's extension decides the flag, so "a.png" gives 1 and
    // "a.svg" gives 0.
    return std::make_unique<CNodBMP>(text, CNodBMP::IsBitmapName(text) ? 1 : 0);
}

} // namespace

std::unique_ptr<CNod> ParseKey(int nodType, const QString& text, QString* error) {
    switch (nodType) {
    case NOD_INT:
        return parseInt(text, error);
    case NOD_COLOR:
        return parseColor(text, error);
    case NOD_BMP:
        return parseImage(text, error);
    default:
        *error = QStringLiteral("Unknown node type.");
        return nullptr;
    }
}

QString FormatKey(const CNod& key) {
    if (const auto* number = dynamic_cast<const CNodInt*>(&key))
        return QString::number(number->m_dwValue);
    if (const auto* color = dynamic_cast<const CNodColor*>(&key)) {
        const std::uint32_t c = color->m_color;
        // Low byte first, undoing parseColor's order; each part is padded to two digits, so 5
        // prints as "05".
        return QStringLiteral("#%1%2%3")
            .arg(c & 0xFF, 2, 16, QChar(u'0'))
            .arg((c >> 8) & 0xFF, 2, 16, QChar(u'0'))
            .arg((c >> 16) & 0xFF, 2, 16, QChar(u'0'))
            .toUpper();
    }
    if (const auto* image = dynamic_cast<const CNodBMP*>(&key)) return image->m_strPath;
    return {};
}

// The match is exact and case-sensitive; the -1 for other names makes ParseKey report an unknown
// type.
int NodTypeFromName(const QString& name) {
    if (name == u"int") return NOD_INT;
    if (name == u"color") return NOD_COLOR;
    if (name == u"image") return NOD_BMP;
    return -1;
}

QString NodTypeName(int nodType) {
    switch (nodType) {
    case NOD_INT:
        return QStringLiteral("int");
    case NOD_COLOR:
        return QStringLiteral("color");
    case NOD_BMP:
        return QStringLiteral("image");
    default:
        return {};
    }
}

} // namespace nodes
