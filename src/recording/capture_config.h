// What one capture session is asked to grab and write, and the reports it gives back: the
// vocabulary shared by the recorder and the media module.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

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

struct CaptureConfig {
    // What is grabbed: a window (its own coordinates) or, with window 0, a part of the screen.
    std::uint32_t window = 0;
    ScreenRect source;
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
