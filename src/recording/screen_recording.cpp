/*
 * Passes a capture session on to the media engine and runs its blocking end off the main thread.
 */
#include "recording/screen_recording.h"

#include "foundation/off_main.h"
#include "recording/media_module.h"

namespace tovlin::recording {

std::shared_ptr<ScreenRecording> ScreenRecording::open(const CaptureConfig& config, SessionEvents events,
                                                       const QString& display) {
    return std::make_shared<ScreenRecording>(mediaEngine().capture(config, std::move(events), display));
}

QCoro::Task<> ScreenRecording::stop() {
    // The work's shared pointer keeps the session alive until the finish returns, so this object
    // must be owned by a shared_ptr, as open makes it.
    auto self = shared_from_this();
    auto work = [self] { self->finish(); };
    auto finishing = offMain(std::move(work));
    co_await std::move(finishing);
}

}  // namespace tovlin::recording
