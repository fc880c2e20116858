// Short real videos for the tests, written with FFmpeg's encoders: H.264 (libx264, else
// MPEG-4 part 2) with a key frame every second, and an AAC tone.
#pragma once

#include <QString>

namespace tovlin::test {

struct TestVideo {
    int seconds = 20;
    int width = 160;
    int height = 90;
    int fps = 25;
    bool audio = true;
};

// Writes the video; fails the current test (and returns false) when it cannot.
bool writeTestVideo(const QString& path, const TestVideo& wanted = {});

// A 20 s test video written once per test program, copied to `path`.
bool copyTestVideo(const QString& path);

}  // namespace tovlin::test
