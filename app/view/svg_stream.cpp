// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/svg_stream.h"

#include <QIODevice>

namespace view {

namespace {

const QByteArray kDefsOpen = QByteArrayLiteral("<defs>\n");
const QByteArray kDefsClose = QByteArrayLiteral("</defs>\n");
const QByteArray kEnd = QByteArrayLiteral("</g>\n</svg>\n");

// Where the parts of one document lie: [defs, defsEnd) the definitions, [drawing, end) the
// drawing.
struct Parts {
    qsizetype defs = -1, defsEnd = -1, drawing = -1, end = -1;

    explicit Parts(const QByteArray& document) {
        const qsizetype open = document.indexOf(kDefsOpen);
        if (open < 0) return;
        defsEnd = document.indexOf(kDefsClose, open);
        if (defsEnd < 0) return;
        const qsizetype group = document.indexOf(">\n", defsEnd + kDefsClose.size());
        end = document.lastIndexOf(kEnd);
        if (group < 0 || end < group) return;
        defs = open + kDefsOpen.size();
        drawing = group + 2;
    }
    bool Found() const { return defs >= 0; }
};

// `text` with every name it defines or refers to ("gradient1") prefixed by `prefix`, so that
// the names of two pieces never meet. QSvgGenerator names what it defines only in these forms.
QByteArray ownNames(QByteArray text, const QByteArray& prefix) {
    for (const char* form : {"id=\"", "url(#", "xlink:href=\"#"})
        text.replace(form, form + prefix);
    return text;
}

} // namespace

bool SvgStream::Append(const QByteArray& document) {
    const Parts parts(document);
    if (!parts.Found()) return false;
    if (m_pieces++ == 0) return put(document.left(parts.end));
    const QByteArray defs = document.sliced(parts.defs, parts.defsEnd - parts.defs);
    const QByteArray drawing = document.sliced(parts.drawing, parts.end - parts.drawing);
    if (defs.isEmpty()) return put(drawing);
    const QByteArray prefix = "piece" + QByteArray::number(m_pieces) + '-';
    return put(kDefsOpen + ownNames(defs, prefix) + kDefsClose + ownNames(drawing, prefix));
}

bool SvgStream::Finish() {
    return put(kEnd);
}

bool SvgStream::put(const QByteArray& bytes) {
    return m_out.write(bytes) == bytes.size();
}

} // namespace view
