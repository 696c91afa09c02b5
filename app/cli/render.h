// korvel-cli's render command: the picture of a whole tree as a new view paints it, written to a
// PNG, SVG or PDF file chosen by the output name's extension.
#pragma once

#include <QString>

class CKorvelDoc;

namespace cli {

// 1 when `outPath` was written; 0 with `*message` set otherwise.
int RenderTree(CKorvelDoc& doc, const QString& outPath, QString* message);

} // namespace cli
