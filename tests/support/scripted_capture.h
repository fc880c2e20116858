// A capture service scripted by the test: whether the game runs, after how many asks it is
// listed, its windows and displays, and sessions whose reports the test sends.
#pragma once

#include "foundation/task.h"
#include "recording/capture_backend.h"

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin::test {

class ScriptedSession final : public recording::CaptureSession {
public:
    recording::SessionEvents events;
    double duration = 0;
    bool stopped = false;
    bool finishOnStop = true;  // reports its file finished when stopped

    QCoro::Task<> stop() override {
        stopped = true;
        if (finishOnStop && events.finished) events.finished();
        co_return;
    }
    [[nodiscard]] double recordedDuration() const override { return duration; }
};

class ScriptedCapture final : public recording::CaptureBackend {
public:
    bool running = true;
    bool allowed = true;
    int listedAfter = 0;  // asks that find nothing before the game is listed; -1: never
    int asks = 0;
    std::function<void()> onAsk;
    recording::CaptureContent content{{{7, {0, 0, 1920, 1080}}}, {{QStringLiteral("one"), {0, 0, 1920, 1080}}}};
    std::map<QString, std::optional<recording::PixelSize>> modes;  // a display not named: its frame's size
    std::function<void(const recording::CaptureConfig&)> onStart;  // may throw
    bool holdStart = false;  // start waits until `release`
    bool waiting = false;
    Completion release;
    std::vector<recording::CaptureConfig> starts;
    std::vector<std::shared_ptr<ScriptedSession>> sessions;

    [[nodiscard]] bool gameRunning() override { return running; }
    [[nodiscard]] bool permitted() override { return allowed; }

    QCoro::Task<std::optional<recording::CaptureContent>> gameContent() override {
        ++asks;
        if (onAsk) onAsk();
        // pitfall: co_return moves
        if (listedAfter >= 0 && asks > listedAfter) co_return std::optional<recording::CaptureContent>(content);
        co_return std::nullopt;
    }

    [[nodiscard]] std::optional<recording::PixelSize> displayMode(const recording::CaptureDisplay& display) override {
        if (const auto it = modes.find(display.name); it != modes.end()) return it->second;
        return recording::PixelSize{display.frame.width, display.frame.height};
    }

    QCoro::Task<std::shared_ptr<recording::CaptureSession>> start(recording::CaptureConfig config,
                                                                  recording::SessionEvents events) override {
        starts.push_back(config);
        if (holdStart) {
            waiting = true;
            co_await release;
            waiting = false;
        }
        if (onStart) onStart(config);
        auto session = std::make_shared<ScriptedSession>();
        session->events = std::move(events);
        sessions.push_back(session);
        co_return session;
    }

    [[nodiscard]] ScriptedSession& last() { return *sessions.back(); }
};

}  // namespace tovlin::test
