// The Qt Multimedia players (the video stage's clips and stills, the recording player's
// backend) live in a module of their own beside the program, opened when a player is first
// made: a window that plays nothing maps neither Qt Multimedia nor the sound server's and
// audio codecs' libraries that come with it.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#define TOVLIN_QT_MEDIA_EXPORT __attribute__((visibility("default")))

namespace tovlin::ui {

class ClipPlayer;
class StillMaker;
class PlayerBackend;

inline constexpr char qtMediaModuleFile[] = "tovlin_qt_media.so";

// The module's makers; each gives a new object the caller owns.
struct QtMedia {
    ClipPlayer* (*clipPlayer)(const QUrl* clip) = nullptr;
    StillMaker* (*stillMaker)() = nullptr;
    PlayerBackend* (*playerBackend)() = nullptr;
};

// The module beside the program, opened once; the reason when it cannot be had (logged once).
struct LoadedQtMedia {
    std::optional<QtMedia> media;
    QString failure;
};
[[nodiscard]] const LoadedQtMedia& qtMedia();

// The module file at `path` (absolute), opened for this call's answer; stays loaded.
[[nodiscard]] LoadedQtMedia loadQtMedia(const QString& path);

}  // namespace tovlin::ui
