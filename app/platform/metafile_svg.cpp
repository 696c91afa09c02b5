#include "platform/metafile_svg.h"

namespace platform {

MetafileKind SniffMetafile(const QByteArray&) {
    return MetafileKind::none;
}
std::optional<SvgPicture> EmfToSvg(const QByteArray&) {
    return std::nullopt;
}
std::optional<SvgPicture> WmfToSvg(const QByteArray&) {
    return std::nullopt;
}

} // namespace platform
