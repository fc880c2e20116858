/*
 * Turns one captured session event into the stream of frames a waiting player would receive. The
 * capture is loaded once by the caller and passed back in for each frame; every frame starts from
 * a fresh copy of it, so a frame depends on its step number alone and steps can be made in any
 * order.
 */
#include "champ_select_frames.h"

#include "support/fixtures.h"

#include <QFile>

#include <array>
#include <string_view>

namespace tovlin::bench {

namespace {

// Champions the ally in cell 1 hovers in turn (all known to the static-data fixtures).
constexpr std::array<int, 6> hovers{1, 266, 145, 20, 62, 31};
constexpr int hoveringCell = 1;
constexpr std::int64_t stepMs = 250;

}  // namespace

json::Json capturedChampSelectEvent() {
    QFile file(test::sharedDataPath(
        QStringLiteral("captures/lcu-champselect/lcu_wamp_event_champselect_session_draft_banpick_2026.json")));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = file.readAll();
    auto parsed = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed || !parsed->is_object() || !parsed->contains("data")) return nullptr;
    return std::move(*parsed);
}

// Throws when `event` has no "data", so a null capture must be caught before this call.
QByteArray sessionBody(const json::Json& event) { return QByteArray::fromStdString(event.at("data").dump()); }

QByteArray steadyFrame(const json::Json& event, int step) {
    json::Json body = event;
    json::Json& session = body["data"];
    for (json::Json& member : session["myTeam"])
        if (member.value("cellId", -1) == hoveringCell)
            member["championPickIntent"] = hovers[static_cast<std::size_t>(step) % hovers.size()];
    // The client's clock moves on and the time left shrinks with it: the same deadline.
    json::Json& timer = session["timer"];
    // Wraps every 40 steps, so the shift stays within 0 to 9750 ms: step 7 gives 1750 ms and hover
    // index 1 (champion 266), step 40 gives 0 again.
    const std::int64_t moved = (step % 40) * stepMs;
    timer["internalNowInEpochMs"] = timer.value("internalNowInEpochMs", std::int64_t{0}) + moved;
    timer["adjustedTimeLeftInPhase"] = timer.value("adjustedTimeLeftInPhase", std::int64_t{0}) - moved;
    json::Json frame = json::Json::array();
    frame.push_back(8);
    frame.push_back("OnJsonApiEvent");
    frame.push_back(std::move(body));
    return QByteArray::fromStdString(frame.dump());
}

}  // namespace tovlin::bench
