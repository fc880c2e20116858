// Records of the recordings on the matches tab: the player with its highlights and clip
// marks, a recording of a match row or of the loose list with its clips and actions, and the
// notice of the full folder. Files are named only by their media ids.
#pragma once

#include "view/view_state_common.h"

namespace tovlin::view {

struct ClipMark {
    std::string state;  // "save", "saving", "saved", or "off" while no clip can be made
    std::string help;
    std::optional<std::string> file;  // "saved": the clip's media id, when it has one
    TOVLIN_RECORD(state, help, file)
    bool operator==(const ClipMark&) const = default;
};

struct Highlight {
    std::string label;
    std::string time;  // game clock of the first marker, "m:ss"
    std::string kind;  // the first marker's kind word
    Tint tint = Tint::mist;
    double at = 0;  // start of the window, seconds of video
    std::optional<ClipMark> clip;
    TOVLIN_RECORD(label, time, kind, tint, at, clip)
    bool operator==(const Highlight&) const = default;
};

struct Player {
    std::string video;
    std::optional<double> start;
    std::optional<std::string> highlightsTitle;
    std::vector<Highlight> highlights;
    std::string close;
    std::string label;
    std::optional<std::string> clipHere;
    std::optional<std::string> clipHereHelp;
    OnlyTrue clipHereOn;  // false where no clip can be made (a preview, a game running, no exporter)
    std::optional<ClipMark> here;
    std::optional<std::string> failure;
    std::optional<std::string> reveal;
    OnlyTrue revealOn;  // false without a file viewer: the button shows disabled
    // The names of the video controls: play, pause, full screen and back from it.
    std::string play;
    std::string pause;
    std::string fullScreen;
    std::string windowed;
    TOVLIN_RECORD(video, start, highlightsTitle, highlights, close, label, clipHere, clipHereHelp, clipHereOn, here,
                  failure, reveal, revealOn, play, pause, fullScreen, windowed)
    bool operator==(const Player&) const = default;
};

struct Clip {
    std::string id;
    std::string text;
    std::optional<std::string> kind;
    Tint tint = Tint::mist;
    TOVLIN_RECORD(id, text, kind, tint)
    bool operator==(const Clip&) const = default;
};

struct RecordingActions {
    // Either `yes`, or `videoOnly` with `withClips`.
    struct Question {
        std::string text;
        std::string cancel;
        std::optional<std::string> yes;
        std::optional<std::string> videoOnly;
        std::optional<std::string> withClips;
        TOVLIN_RECORD(text, cancel, yes, videoOnly, withClips)
        bool operator==(const Question&) const = default;
    };

    std::string trash;
    Question trashAsk;
    std::optional<std::string> move;
    std::optional<Question> moveAsk;
    bool enabled = false;
    bool working = false;
    std::optional<std::string> failure;
    TOVLIN_RECORD(trash, trashAsk, move, moveAsk, enabled, working, failure)
    bool operator==(const RecordingActions&) const = default;
};

struct RowRecording {
    std::string id;  // the media id of its video
    std::vector<Clip> clips;
    std::optional<std::string> play;
    std::optional<RecordingActions> actions;
    TOVLIN_RECORD(id, clips, play, actions)
    bool operator==(const RowRecording&) const = default;
};

struct Loose {
    struct Row {
        RowRecording recording;
        std::optional<Champ> champion;
        std::string when;
        std::string duration;
        std::string moments;
        TOVLIN_RECORD(recording, champion, when, duration, moments)
        bool operator==(const Row&) const = default;
    };

    std::string title;
    std::vector<Row> rows;  // never empty
    TOVLIN_RECORD(title, rows)
    bool operator==(const Loose&) const = default;
};

struct RecordingsFull {
    std::string text;
    std::string hint;
    std::string settings;
    std::optional<std::string> open;
    TOVLIN_RECORD(text, hint, settings, open)
    bool operator==(const RecordingsFull&) const = default;
};

}  // namespace tovlin::view
