// The module's entry points: its interface version and the one engine over FFmpeg.
#include "recording/ffmpeg/av_capture.h"
#include "recording/ffmpeg/av_handles.h"
#include "recording/ffmpeg/media_reading.h"
#include "recording/ffmpeg/still_frame.h"
#include "recording/ffmpeg/stream_cut.h"
#include "recording/media_engine.h"

#include <type_traits>

namespace tovlin::recording::av {
namespace {

// Holds no state: each call goes straight to a function of this namespace, so one instance is
// enough.
class FfmpegEngine final : public MediaEngine {
public:
    std::unique_ptr<EngineCapture> capture(const CaptureConfig& config, SessionEvents events,
                                           const QString& display) override {
        return AvCapture::open(config, std::move(events), display);
    }
    bool isPlayable(const QString& path) override { return playable(path); }
    // The av:: is needed here and in the two methods below: inside the class the bare name finds
    // the method itself, which would then call itself without end.
    std::optional<MediaInfo> probe(const QString& path) override { return av::probe(path); }
    void checkCuttable(const QString& source) override { av::checkCuttable(source); }
    void streamCopy(const QString& source, const QString& target, double start, double end) override {
        av::streamCopy(source, target, start, end);
    }
    std::vector<std::optional<QByteArray>> stills(const QString& path, const std::vector<double>& times, int maxSide,
                                                  double quality) override {
        return stillJpegs(path, times, maxSide, quality);
    }
};

}  // namespace
}  // namespace tovlin::recording::av

extern "C" {

__attribute__((visibility("default"))) int tovlin_media_engine_version() {
    return tovlin::recording::mediaEngineVersion;
}

__attribute__((visibility("default"))) tovlin::recording::MediaEngine* tovlin_media_engine_create(
    const tovlin::recording::MediaHost* host) {
    using namespace tovlin::recording;
    // The sink is set before the bridge goes in, so the first line FFmpeg sends through it already
    // has a destination. A null host leaves the sink as it was.
    if (host) av::setLogSink(host->log);
    av::bridgeLog();
    // Built on the first call and handed out again on later ones; the caller must not delete it.
    static av::FfmpegEngine engine;
    return &engine;
}

}  // extern "C"

// C symbols carry no types, so a signature that drifts from its pointer type has to be caught
// here, at compile time.
static_assert(std::is_same_v<decltype(&tovlin_media_engine_version), TovlinMediaVersion>);
static_assert(std::is_same_v<decltype(&tovlin_media_engine_create), TovlinMediaCreate>);
