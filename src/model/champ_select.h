// The champion select and what follows it: the current match, replaced whole for each champion
// select. Its state is private: the shell reads the match as `const` and changes it through the
// operations; model code reaches it through the model. Its observed values mark the model's hub.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/lcu_client.h"
#include "client/swap.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/champ_select_reads.h"
#include "model/champion_row.h"
#include "model/match.h"
#include "model/model_services.h"
#include "opgg/opgg_client.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

class TovlinModel;

namespace test {
struct ChampSelectSeam;
}

class ChampSelect final : public QObject {
    Q_OBJECT

public:
    ChampSelect(Services services, ChampSelectReads& reads, QObject* parent = nullptr);
    ~ChampSelect() override;

    // The current match (never null).
    [[nodiscard]] const Match& match() const { return *m_match.get(); }

    // Ends the current match (its players forgotten, its tasks cancelled) and starts a new one.
    void replaceMatch();
    // Runs `stage` on the current match while a preview scene is shown; outside one it does
    // nothing.
    void stagePreview(const std::function<void(Match&)>& stage);

    // ---- Draft clicks (champ_select_draft_clicks.cpp) ----
    // A click on a champion: the first one hovers it on the player's ban or pick action, one on
    // the champion already there locks it in; a second click within `interval` seconds of the
    // last change does nothing.
    QCoro::Task<> clickDraftChampion(std::int64_t championId, bool ban, double interval);
    QCoro::Task<> selectChampion(std::int64_t championId, bool ban);
    QCoro::Task<> lockInChampion(std::int64_t championId, bool ban, double interval);
    // Hovers the first champion of the card's search that the turn allows.
    QCoro::Task<> selectCardChampion(QString text, bool ban);
    // The champion's alias (or "#" and the id), " to " and "ban" or "pick".
    [[nodiscard]] QString clickLabel(std::int64_t championId, bool ban) const;
    // The first champion of the search the pick card, or the ban card, allows now.
    [[nodiscard]] std::optional<ChampionRow> pickCardRow(const QString& text) const;
    [[nodiscard]] std::optional<ChampionRow> banCardRow(const QString& text) const;

    // ---- Swaps (champ_select_swaps.cpp) ----
    // Answers a position, pick-order or champion swap the client still offers as it was.
    QCoro::Task<> actOnSwap(client::Swap swap, client::Swap::Verb verb);

    // ---- The honor ballot after the game (champ_select_ballot.cpp) ----
    // Reads the ballot of `m` a few times, a second apart, while the game's end is shown.
    QCoro::Task<> readBallot(std::shared_ptr<Match> m, client::LCUClient client);
    // Honors the teammate at `index` of the ballot when the client still allows it.
    QCoro::Task<> honorTeammate(int index);

    // ---- ARAM bench and offers (champ_select_bench.cpp) ----
    // The offered champions in display order; empty unless an offer is open and nothing is locked.
    [[nodiscard]] std::vector<std::int64_t> offeredChampions() const;
    QCoro::Task<> pickOffered(std::int64_t championId);
    QCoro::Task<> swapWithBench(std::int64_t championId);
    // Run by every champion-select sync: the offer of a new session is read, and the bench's
    // champions not asked for yet get their statistics.
    void refreshOffers(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session);
    void updateBench(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session);
    QCoro::Task<> loadOffered(client::LCUClient client, std::shared_ptr<Match> m);
    // (champion id, OP.GG key) pairs; the results land in the match only when the run ends whole.
    QCoro::Task<> loadBenchStats(std::vector<std::pair<std::int64_t, QString>> pairs, std::weak_ptr<Match> m,
                                 TaskContext context);
    // Never throws: a failed call gives no statistics.
    static QCoro::Task<std::pair<std::int64_t, std::optional<league::PositionStats>>> aramChampionStats(
        std::pair<std::int64_t, QString> entry, opgg::OPGGClient& service);

private:
    friend class TovlinModel;
    friend struct test::ChampSelectSeam;

    [[nodiscard]] Match& edit() { return *m_match.get(); }
    [[nodiscard]] const std::shared_ptr<Match>& held() const { return m_match.get(); }
    // A hover (`lock` false) or lock-in of the champion on the player's action, after a fresh
    // read of the session that still allows it.
    QCoro::Task<> writeDraftChampion(std::int64_t championId, bool ban, bool lock);

    Services m_services;
    ChampSelectReads& m_reads;

    Observed<std::shared_ptr<Match>> m_match{&m_services.hub};
};

}  // namespace tovlin::model
