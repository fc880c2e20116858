// What one capture session is asked to grab and write, and the reports it gives back: the
// vocabulary shared by the recorder and the media module.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace tovlin::recording {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] std::int64_t area() const { return std::int64_t(width) * height; }
    [[nodiscard]] bool contains(double px, double py) const {
        return px >= x && py >= y && px < double(x) + width && py < double(y) + height;
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A window and where it is, in screen coordinates.
struct CaptureWindow {
    std::uint32_t id = 0;
    ScreenRect frame;
    friend bool operator==(const CaptureWindow&, const CaptureWindow&) = default;
};

struct CaptureConfig {
    // The part of the screen the video shows (the game's display), scaled to `width` x
    // `height`. Only the game's window is drawn there, at its place; the rest stays black.
    ScreenRect source;
    // The game's window at the start; 0: none yet. `windowFrame` empty: it fills `source`.
    std::uint32_t window = 0;
    ScreenRect windowFrame;
    // Where the game's window is now, asked about twice a second from the capture's own
    // thread; nothing while there is none to show (unmapped, gone, not there yet). Without it
    // the window of the start is followed alone.
    std::function<std::optional<CaptureWindow>()> follow;
    int width = 0;  // the video's size
    int height = 0;
    int fps = 60;
    bool audio = true;
    bool cursor = true;
    QString output;  // the MP4 file, already created empty
};

// Reports of a running session; called on any thread.
struct SessionEvents {
    std::function<void(const QString& error)> streamStopped;  // the capture ended by itself
    std::function<void()> finished;                           // the file is complete
    std::function<void(const QString& error)> failed;         // the file could not be written
};

}  // namespace tovlin::recording
