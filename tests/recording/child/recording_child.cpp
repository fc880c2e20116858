// Records a window until it is killed: display, window id, width, height, output file.
// Prints "recording" once 3 s are written, for tests that kill it mid-recording.
#include "recording/screen_recording.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: recording_child DISPLAY WINDOW WIDTH HEIGHT OUTPUT\n");
        return 64;
    }
    tovlin::recording::CaptureConfig config;
    config.window = static_cast<std::uint32_t>(std::stoul(argv[2]));
    config.source = {0, 0, std::stoi(argv[3]), std::stoi(argv[4])};
    config.width = config.source.width;
    config.height = config.source.height;
    config.fps = 30;
    config.audio = false;
    config.output = QString::fromLocal8Bit(argv[5]);
    try {
        auto recording = tovlin::recording::ScreenRecording::open(config, {}, QString::fromLocal8Bit(argv[1]));
        while (recording->recordedDuration() < 3.0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::printf("recording\n");
        std::fflush(stdout);
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
