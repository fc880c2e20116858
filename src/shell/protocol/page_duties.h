// What each snapshot round does besides the snapshot, in the headless modes: it asks for the
// recording access again while it is refused, turns a new raise moment into the raise the
// frame shows, and starts the loads of the page data the new snapshot shows, each when its
// key changes (the champion page's and the build page's through the champion page's follow
// operations, the open game's extras and the progress through the matches page's).
#pragma once

#include "foundation/clock.h"
#include "model/keyed_load.h"
#include "shell/protocol/snapshot_sender.h"
#include "view/view_state.h"
#include "view/view_state_presence.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The challenge results' key, the challenge and the newest recent game joined with "/": none in
// a game; else only while the progress tab shows, or the live page's lobby with a profile.
[[nodiscard]] std::optional<QString> challengeKey(const model::TovlinModel& model, const view::ShownParts& shown);

class PageDuties {
public:
    // The recording access is asked again this often while it is refused.
    static constexpr Clock::Duration accessRecheck{2000};

    // The run starts now (the last access check counts from here).
    explicit PageDuties(model::TovlinModel& model);

    // The time until the next timed duty, at most `longest`.
    [[nodiscard]] Clock::Duration nextDue(Clock::Duration longest) const;
    void beforeBuild();
    void afterBuild(const view::ViewState& state);
    void afterSnapshot(const view::ViewState& state);

    // The sender's duties bound to this object, which must outlive the sender.
    [[nodiscard]] SnapshotSender::Duties duties(Clock::Duration longest = Clock::Duration{5000});

    [[nodiscard]] const model::KeyedLoad<QString>& challengeLoad() const { return m_challenge; }

private:
    [[nodiscard]] bool accessRefused() const;
    void followBuildPage();
    void followProgress(const view::ShownParts& shown);

    model::TovlinModel& m_model;
    Clock::TimePoint m_lastAccessCheck;
    model::KeyedLoad<QString> m_challenge;
    bool m_searchShown = false;  // the profile page's player search showed last round
    std::set<std::int64_t> m_analysed;  // games analysed automatically in this run
};

}  // namespace tovlin::shell
