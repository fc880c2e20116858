// The video the shell plays, with the state of the clips cut from it while it plays.
#pragma once

#include "recording/saved_recordings.h"

#include <QString>

#include <map>
#include <optional>
#include <variant>

namespace tovlin::recording {

struct Playing {
    // A clip's export runs (no file), or it is saved at `file`.
    struct Clip {
        std::optional<QString> file;
        [[nodiscard]] static Clip saving() { return {}; }
        [[nodiscard]] static Clip saved(QString file) { return {std::move(file)}; }
        [[nodiscard]] bool isSaving() const { return !file; }
        friend bool operator==(const Clip&, const Clip&) = default;
    };

    QString file;   // a recording's video or a clip
    Saved saved;    // the recording it belongs to (for a clip, one made for it)
    std::optional<double> start;  // seconds into the file; nothing: from the beginning
    std::map<double, Clip> clips;  // by the highlight window's start, for each clip started
    std::optional<Clip> here;      // the clip around the playhead
    std::optional<QString> failure;  // the last clip failure of this video

    friend bool operator==(const Playing&, const Playing&) = default;
};

// Where a play command starts the video.
struct PlayFrom {
    struct At {
        double seconds = 0;  // of video
        friend bool operator==(const At&, const At&) = default;
    };
    struct Minute {
        double minute = 0;  // of the game clock
        friend bool operator==(const Minute&, const Minute&) = default;
    };
    struct Start {
        friend bool operator==(const Start&, const Start&) = default;
    };
    std::variant<Start, At, Minute> from;
    friend bool operator==(const PlayFrom&, const PlayFrom&) = default;
};

}  // namespace tovlin::recording
