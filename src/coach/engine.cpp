#include "coach/engine.h"

namespace tovlin::coach {

const EnginePlatform& enginePlatform() {
    // No on-device language model on this platform (see apple::platformEngine): Claude Code writes.
    static constexpr EnginePlatform platform{.onDeviceModel = false};
    return platform;
}

}  // namespace tovlin::coach
