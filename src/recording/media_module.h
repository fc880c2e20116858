// The media module, found only beside the program's executable and opened on the first media
// operation, so that a process that never records, cuts or probes a video never maps FFmpeg.
#pragma once

#include "recording/file_error.h"
#include "recording/media_engine.h"

#include <QString>

#include <optional>

namespace tovlin::recording {

inline constexpr char mediaModuleFile[] = "tovlin_recorder_ffmpeg.so";

// Why no media operation can run: the module is missing, does not load or has another
// interface version. Its description reads "recording unavailable: …".
class MediaUnavailable : public FileError {
public:
    explicit MediaUnavailable(const QString& reason);
};

// An engine from the module file at `path` (absolute), or the reason there is none. The
// module stays loaded for the rest of the process.
struct LoadedEngine {
    MediaEngine* engine = nullptr;
    QString failure;  // "recording unavailable: …" when there is no engine
};
[[nodiscard]] LoadedEngine loadMediaEngine(const QString& path);

// A module file at `path` (absolute) opened with its symbols private to it, for the rest of
// the process: its handle, or why not, led by the file's name ("… has no absolute path",
// "… is missing beside the program", "… does not load: …").
struct OpenedModule {
    void* handle = nullptr;
    QString failure;
};
[[nodiscard]] OpenedModule openModule(const QString& path);

// The folder of the running executable, from /proc/self/exe.
[[nodiscard]] QString programFolder();

// The module beside the program.
[[nodiscard]] QString mediaModulePath();

// The process's engine, loaded on the first call (the failure is logged once and kept: every
// later call throws the same). Throws MediaUnavailable.
[[nodiscard]] MediaEngine& mediaEngine();

// Without loading anything: why the engine cannot be had (no module file beside the program,
// or an earlier load failed), else nothing.
[[nodiscard]] std::optional<QString> mediaUnavailable();

}  // namespace tovlin::recording
