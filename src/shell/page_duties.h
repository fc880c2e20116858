// What each snapshot round does besides the snapshot, in the headless modes: it asks for the
// recording access again while it is refused, turns a new raise moment into the raise the
// frame shows, and starts the loads of the page data the new snapshot shows, each when its
// key changes.
#pragma once

#include "foundation/clock.h"
#include "shell/keyed_load.h"
#include "shell/snapshot_sender.h"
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

// The coach page's reload key: the position, the overviews kept, the newest recent game, whether
// the store is open and whether champion select or a game runs, joined with "/".
[[nodiscard]] QString coachPageKey(const model::TovlinModel& model);
// The open game's extras key, "<game id>@<en|hu>": none on the overview tab or without an open game.
[[nodiscard]] std::optional<QString> openExtrasKey(const model::TovlinModel& model);
// The challenge results' key, the challenge and the newest recent game joined with "/": none in
// a game; else only while the progress tab shows, or the live page's lobby with a profile.
[[nodiscard]] std::optional<QString> challengeKey(const model::TovlinModel& model, const view::ShownParts& shown);

// The round's request for the champion page data: made for a key, done once its load returned.
struct PageAsk {
    QString key;
    Clock::TimePoint at;
    bool done = false;
};

// The ask's load returned without the page it asked for (none, another one, or no detail).
[[nodiscard]] bool askNeedsRetry(const model::TovlinModel& model, const PageAsk& ask);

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

    [[nodiscard]] const KeyedLoad<QString>& coachLoad() const { return m_coach; }
    [[nodiscard]] const KeyedLoad<QString>& extrasLoad() const { return m_extras; }
    [[nodiscard]] const KeyedLoad<QString>& challengeLoad() const { return m_challenge; }
    [[nodiscard]] const KeyedLoad<QString>& buildDetailLoad() const { return m_buildDetail; }
    [[nodiscard]] const KeyedLoad<QString>& buildKeptLoad() const { return m_buildKept; }
    [[nodiscard]] const KeyedLoad<QString>& builtLoad() const { return m_built; }
    [[nodiscard]] const KeyedLoad<QString>& guideLoad() const { return m_guide; }
    [[nodiscard]] const KeyedLoad<QString>& partnersLoad() const { return m_partners; }
    [[nodiscard]] const KeyedLoad<QString>& augmentsLoad() const { return m_augments; }
    [[nodiscard]] const KeyedLoad<std::int64_t>& recordsLoad() const { return m_records; }
    [[nodiscard]] const KeyedLoad<std::int64_t>& skinsLoad() const { return m_skins; }
    [[nodiscard]] const std::shared_ptr<PageAsk>& pageAsk() const { return m_ask; }
    [[nodiscard]] const TaskHandle& pageTask() const { return m_pageTask; }
    [[nodiscard]] const TaskHandle& progressTask() const { return m_progressTask; }

private:
    [[nodiscard]] bool accessRefused() const;
    void followBuildPage();
    void followProgress(const view::ShownParts& shown);
    void followChampionPage(const view::ShownParts& shown);
    void followChampionTabs(const view::ShownParts& shown);

    model::TovlinModel& m_model;
    Clock::TimePoint m_lastAccessCheck;
    KeyedLoad<QString> m_coach;
    KeyedLoad<QString> m_extras;
    KeyedLoad<QString> m_challenge;
    KeyedLoad<QString> m_buildDetail;
    KeyedLoad<QString> m_buildKept;
    KeyedLoad<QString> m_built;
    KeyedLoad<QString> m_guide;
    KeyedLoad<QString> m_partners;
    KeyedLoad<QString> m_augments;
    KeyedLoad<std::int64_t> m_records;
    KeyedLoad<std::int64_t> m_skins;
    std::shared_ptr<PageAsk> m_ask;  // shared with the load that sets it done
    TaskHandle m_pageTask;
    TaskHandle m_progressTask;
    bool m_searchShown = false;  // the profile page's player search showed last round
    std::set<std::int64_t> m_analysed;  // games analysed automatically in this run
};

}  // namespace tovlin::shell
