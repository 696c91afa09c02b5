#include "platform/sandbox.h"

namespace platform {

std::optional<QByteArray> RunIsolated(const std::function<std::optional<QByteArray>()>& job, int,
                                      qsizetype) {
    return job();
}

} // namespace platform
