// The one writer into the League client: rune pages, the item set, champion hovers and locks,
// summoner spells, bench swaps, swap answers, honor votes, replay requests, quick-play slots,
// the ready-check answer, play-again and reconnect. Made for one
// write and kept no longer; it keeps no state and logs nothing (its callers do). Every request
// goes through `lcu`; every failure reaches the caller unchanged.
#pragma once

#include "client/lcu_client.h"
#include "client/lobby.h"
#include "client/swap.h"
#include "foundation/json_record.h"
#include "league/build.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tovlin::client {

struct Applier {
    // One element of "/lol-perks/v1/pages".
    struct Page {
        std::int64_t id = 0;
        QString name;
        bool isEditable = false;
        bool current = false;
        TOVLIN_RECORD(id, name, isEditable, current)
    };

    // "/lol-perks/v1/inventory"
    struct Inventory {
        bool canAddCustomPage = false;
        TOVLIN_RECORD(canAddCustomPage)
    };

    // The rune page sent by POST or PUT; `current` is always true.
    struct PageBody {
        std::optional<std::int64_t> id;
        QString name;
        std::int64_t primaryStyleId = 0;
        std::int64_t subStyleId = 0;
        std::vector<std::int64_t> selectedPerkIds;
        bool current = true;
        TOVLIN_RECORD(id, name, primaryStyleId, subStyleId, selectedPerkIds, current)
        friend bool operator==(const PageBody&, const PageBody&) = default;
    };

    // The page to overwrite is no longer the client's current, editable page.
    struct PageChanged : std::runtime_error {
        PageChanged() : std::runtime_error("the selected rune page changed in the client") {}
    };

    struct RuneOutcome {
        enum class Kind { updated, created, pagesFull };
        Kind kind = Kind::updated;
        QString name;                   // pagesFull: the client's current page, empty when none
        std::optional<std::int64_t> id;  // pagesFull: its id
        friend bool operator==(const RuneOutcome&, const RuneOutcome&) = default;
    };

    // "/lol-summoner/v1/current-summoner", read for the item-set path.
    struct Summoner {
        std::int64_t summonerId = 0;
        TOVLIN_RECORD(summonerId)
    };

    // The item-set document was not of the expected shape; nothing was written.
    struct ItemSetsRefused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct ActionChampion {
        std::int64_t championId = 0;
        std::optional<bool> completed;  // true to lock in; absent for a hover
        TOVLIN_RECORD(championId, completed)
        friend bool operator==(const ActionChampion&, const ActionChampion&) = default;
    };

    // The summoner-spell body, sent by the build apply itself.
    struct Spells {
        std::int64_t spell1Id = 0;
        std::int64_t spell2Id = 0;
        TOVLIN_RECORD(spell1Id, spell2Id)
        friend bool operator==(const Spells&, const Spells&) = default;
    };

    struct Honor {
        QString honorType = QStringLiteral("HEART");
        QString recipientPuuid;
        TOVLIN_RECORD(honorType, recipientPuuid)
    };

    struct ReplayButton {
        QString componentType = QStringLiteral("replay-button_match-history");
        TOVLIN_RECORD(componentType)
    };

    static inline const QString titlePrefix = QStringLiteral("Tovlin: ");

    LCUClient lcu;

    // Rune pages.
    [[nodiscard]] QCoro::Task<RuneOutcome> applyRunes(league::Build build, QString name) const;
    [[nodiscard]] QCoro::Task<> updateRunePage(league::Build build, QString name, std::optional<std::int64_t> id) const;
    [[nodiscard]] QCoro::Task<bool> applyQuickPlayRunes(std::int64_t championId, std::vector<std::int64_t> perkIds,
                                                        std::int64_t primaryStyleId, std::int64_t subStyleId) const;

    // The item set: the earlier set titled "Tovlin: …" for the same champion replaced, every
    // other set kept.
    [[nodiscard]] QCoro::Task<> writeItemSet(league::Build build, std::int64_t championId, QString title,
                                             QString starterTitle, QString coreTitle, QString bootsTitle) const;

    // Single writes.
    [[nodiscard]] QCoro::Task<> setActionChampion(std::int64_t championId, std::int64_t actionId, bool lock) const;
    [[nodiscard]] QCoro::Task<> swapBench(std::int64_t championId) const;
    [[nodiscard]] QCoro::Task<> answerSwap(Swap::Kind kind, std::int64_t id, Swap::Verb verb) const;
    [[nodiscard]] QCoro::Task<> sendHonor(QString puuid) const;
    [[nodiscard]] QCoro::Task<> replay(std::int64_t gameId, bool watch) const;
    [[nodiscard]] QCoro::Task<> setPlayerSlots(std::vector<Lobby::Slot> slots) const;
    [[nodiscard]] QCoro::Task<> setSpells(std::int64_t spell1Id, std::int64_t spell2Id) const;
    [[nodiscard]] QCoro::Task<> acceptReadyCheck() const;
    [[nodiscard]] QCoro::Task<> playAgain() const;
    [[nodiscard]] QCoro::Task<> reconnect() const;
};

// The client document with the system's earlier sets for the new set's champions dropped and
// the new one appended; throws
// Applier::ItemSetsRefused for a document of unexpected shape.
[[nodiscard]] json::Json withItemSet(json::Json document, json::Json set);

// The set the item-set write adds (eleven keys, a fresh uid).
[[nodiscard]] json::Json itemSetFor(const league::Build& build, std::int64_t championId, const QString& title,
                                    const QString& starterTitle, const QString& coreTitle, const QString& bootsTitle);

}  // namespace tovlin::client
