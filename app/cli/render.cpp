#include "cli/render.h"

namespace cli {

// The tree view's painting is what draws a tree; until the view exists there is nothing to render.
int RenderTree(CKorvelDoc&, const QString&, QString* message) {
    *message = QStringLiteral("render needs the tree view's painting, which this build does not "
                              "have yet.");
    return 0;
}

} // namespace cli
