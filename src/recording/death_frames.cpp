/*
 * Picks the moments of death to picture and fetches their stills, keeping one result slot for each
 * requested time.
 */
#include "recording/death_frames.h"

#include "foundation/off_main.h"
#include "recording/media_module.h"

#include <algorithm>

namespace tovlin::recording {

std::vector<DeathCapture> deathCaptures(const std::vector<Marker>& markers) {
    std::vector<DeathCapture> out;
    for (const Marker& m : markers) {
        if (m.kind != Marker::Kind::death) continue;
        // A death at 4 s gives the times 0 and 4, one at 100 s gives 94 and 100.
        out.push_back(DeathCapture{m, {std::max(0.0, m.time - 6), std::max(0.0, m.time)}});
        if (out.size() == deathsPictured) break;
    }
    return out;
}

QCoro::Task<std::vector<std::optional<QByteArray>>> stillPictures(QString video, std::vector<double> times) {
    // pitfall: co_await temporary
    auto read = [video, times]() -> std::vector<std::optional<QByteArray>> {
        try {
            return mediaEngine().stills(video, times, stillSide, stillQuality);
        } catch (const MediaUnavailable&) {
            // Without the media module the result still has one empty entry per time, so indexes
            // keep matching.
            return std::vector<std::optional<QByteArray>>(times.size());
        }
    };
    co_return co_await offMain(std::move(read));
}

}  // namespace tovlin::recording
