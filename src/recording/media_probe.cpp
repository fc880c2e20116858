#include "recording/media_probe.h"

#include "recording/media_module.h"

namespace tovlin::recording {

bool isPlayable(const QString& path) {
    try {
        return mediaEngine().isPlayable(path);
    } catch (const MediaUnavailable&) {
        return false;  // logged where the load failed
    }
}

std::optional<MediaInfo> probeMedia(const QString& path) {
    try {
        return mediaEngine().probe(path);
    } catch (const MediaUnavailable&) {
        return std::nullopt;
    }
}

}  // namespace tovlin::recording
