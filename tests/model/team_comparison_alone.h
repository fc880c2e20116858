// The team comparison on its own: the services bundle over stand-ins and a read interface that
// answers from plain fields, without the model. Its waits can replace the current match, as a
// new champion select does while a comparison runs.
#pragma once

#include "model/feature_services.h"
#include "model/match.h"
#include "model/team_comparison.h"
#include "model/team_comparison_reads.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model::test {

// Answers the comparison from public fields a test can set. The three loading reads finish without
// suspending, but each may swap the current match first, so the caller comes back from its wait to
// a different match than it began with.
class TeamComparisonStandIn final : public TeamComparisonReads {
public:
    // The wait after which the current match is replaced.
    enum class Wait { none, gameData, laneMeta, clientChampions };

    // The hub is not owned and has to outlive this object; it is kept because replacement matches
    // are built on it too.
    TeamComparisonStandIn(ChangeHub* hub, std::shared_ptr<const gamedata::GameData> data)
        : hub(hub), current(std::make_shared<Match>(hub)), data(std::move(data)) {}

    // Hands out shared ownership, so a run or test that holds the old match can still look at it
    // after the replacement.
    [[nodiscard]] std::shared_ptr<Match> match() const override { return current; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return data; }
    QCoro::Task<> loadGameData() override {
        passed(Wait::gameData);
        co_return;
    }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return tables; }
    QCoro::Task<> refreshLaneMeta() override {
        passed(Wait::laneMeta);
        co_return;
    }
    [[nodiscard]] QString draftLane() const override { return lane; }
    // Champion 9003 is named "#9003", which needs no static data.
    [[nodiscard]] QString championName(std::int64_t championId) const override {
        return QStringLiteral("#") + QString::number(championId);
    }
    [[nodiscard]] std::optional<QString> masteryBadge(std::int64_t) const override { return std::nullopt; }
    [[nodiscard]] std::optional<opgg::MetaChampion> metaEntry(std::int64_t, const QString&) const override {
        return std::nullopt;
    }
    [[nodiscard]] QString mainLane(std::int64_t) const override { return QStringLiteral("mid"); }
    QCoro::Task<std::map<std::int64_t, client::ClientChampion>> clientChampions(std::vector<std::int64_t>) override {
        passed(Wait::clientChampions);
        co_return std::map<std::int64_t, client::ClientChampion>{};
    }
    [[nodiscard]] std::optional<std::vector<std::int64_t>> liveEnemyChampionIds() const override { return liveEnemies; }
    // Counts the calls instead of applying anything, so a test can show that a run whose match was
    // replaced never got this far.
    void applyAgainstRule() override { ++againstRules; }

    ChangeHub* hub;
    std::shared_ptr<Match> current;
    std::shared_ptr<const gamedata::GameData> data;
    opgg::LaneTables tables;
    QString lane = QStringLiteral("mid");
    std::optional<std::vector<std::int64_t>> liveEnemies;
    Wait replaceAfter = Wait::none;
    int againstRules = 0;

private:
    void passed(Wait wait) {
        // `none` is passed by no read, so the default never replaces the match. Any other value
        // replaces it again each time that wait is passed.
        if (wait == replaceAfter) current = std::make_shared<Match>(hub);
    }
};

// The base comes first because `reads` takes its hub and game data from it; `reads` in turn is
// declared before `feature`, which is handed it.
struct TeamComparisonAlone : FeatureServices {
    TeamComparisonAlone()
        : reads(&hub, std::make_shared<const gamedata::GameData>(staticData.dragon)), feature(services(), reads) {}

    // The match current at the time of the call. Across a run that may replace it, hold
    // `reads.current` as a shared pointer instead, or the reference can dangle.
    [[nodiscard]] Match& match() { return *reads.current; }

    TeamComparisonStandIn reads;
    TeamComparison feature;
};

}  // namespace tovlin::model::test
