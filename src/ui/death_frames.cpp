/*
 * Asks for the pictures of all deaths in one awaited call, then deals them back out, one frame per
 * capture.
 */
#include "ui/death_frames.h"

#include "recording/death_frames.h"

namespace tovlin::ui {

// Taken by value, so the recording lives in the coroutine while it waits.
QCoro::Task<std::vector<coach::Frame>> deathFrames(recording::Saved saved) {
    const std::vector<recording::DeathCapture> captures = recording::deathCaptures(saved.sidecar.markers);
    std::vector<coach::Frame> frames;
    if (captures.empty()) co_return frames;
    std::vector<double> times;
    for (const auto& c : captures) times.insert(times.end(), c.times.begin(), c.times.end());
    const std::vector<std::optional<QByteArray>> pictures =
        co_await recording::stillPictures(saved.video, std::move(times));
    for (std::size_t i = 0; i < captures.size(); ++i) {
        coach::Frame frame;
        frame.gameTime = captures[i].marker.gameTime;
        // Pictures lie in pairs: capture 1 owns indexes 2 and 3. A missing one is skipped, but its
        // frame stays.
        for (std::size_t j = 0; j < 2; ++j)
            if (2 * i + j < pictures.size() && pictures[2 * i + j]) frame.jpegs.push_back(*pictures[2 * i + j]);
        frames.push_back(std::move(frame));
    }
    co_return frames;
}

}  // namespace tovlin::ui
