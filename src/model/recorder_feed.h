// What the recorder follows of the model: the phase, the recording settings, the match, the
// live game and the screen-capture permission, handed over now and after every change; and
// what the recorder tells the model back (the file being written, the folder fall-back, the
// permission refresh).
#pragma once

#include "recording/recorder.h"
#include "recording/recorder_input.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] recording::RecorderSettings recorderSettings(const TovlinModel& model);
[[nodiscard]] recording::RecorderMatch recorderMatch(const TovlinModel& model);
[[nodiscard]] recording::RecorderLive recorderLive(const TovlinModel& model);

class RecorderFeed : public QObject {
    Q_OBJECT
public:
    // `model` must outlive the feed.
    explicit RecorderFeed(TovlinModel& model, QObject* parent = nullptr);
    ~RecorderFeed() override;

    // The recorder's side of the model, for its parts.
    [[nodiscard]] recording::RecorderHost host();
    // Hands the model's values to `recorder` now and after every change of the model while
    // both live; call before `Recorder::start`.
    void follow(recording::Recorder& recorder);

private:
    void handOver();

    TovlinModel& m_model;
    QPointer<recording::Recorder> m_recorder;
    QMetaObject::Connection m_connection;
    std::vector<QMetaObject::Connection> m_settingsConnections;
    // What was handed over last, so that an unrelated change of the model is not passed on.
    std::optional<QString> m_phase;
    std::optional<recording::RecorderSettings> m_settings;
    std::optional<recording::RecorderMatch> m_match;
    std::optional<recording::RecorderLive> m_live;
    std::optional<std::optional<bool>> m_permitted;
};

}  // namespace tovlin::model
