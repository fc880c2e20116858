// What the navigation reads of the rest of the model: the phase, the client, the profile and
// the ended game, the current match, the lobby plan, the live champion and its skin, the pick's
// build line, the recording warning, and the champion page's first opening. The model
// implements it over itself.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/profile.h"
#include "gamedata/game_data.h"
#include "model/build_display.h"
#include "model/model_types.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model {

class Match;

class NavigationReads {
public:
    virtual ~NavigationReads() = default;

    [[nodiscard]] virtual QString phase() const = 0;
    [[nodiscard]] virtual bool clientRunning() const = 0;
    // A program on the client's port whose certificate was refused.
    [[nodiscard]] virtual bool clientRefused() const { return false; }
    [[nodiscard]] virtual std::optional<Presence> presence() const = 0;
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;
    // An ended game is kept, so its summary can show.
    [[nodiscard]] virtual bool gameEnded() const = 0;
    // The static data (never null).
    [[nodiscard]] virtual const gamedata::GameData& gameData() const = 0;
    // The current match.
    [[nodiscard]] virtual const Match& match() const = 0;

    // Of the lobby plan.
    [[nodiscard]] virtual bool planShown() const = 0;
    [[nodiscard]] virtual bool hasSlots() const = 0;
    [[nodiscard]] virtual std::optional<client::MyPick> lobbyPick() const = 0;
    [[nodiscard]] virtual std::optional<std::int64_t> pickListChoice() const = 0;
    // The first lane of the lobby.
    [[nodiscard]] virtual QString lobbyLane() const = 0;

    // The champion of the own live row; 0 without one or when none matches.
    [[nodiscard]] virtual std::int64_t liveChampion() const = 0;
    // The skin shown for the champion in the own cell, the live player's counted.
    [[nodiscard]] virtual std::int64_t shownSkin(std::int64_t championId) const = 0;
    [[nodiscard]] virtual std::optional<BuildDisplay> pickBuildDisplay() const = 0;
    // Why recording is blocked, when it is.
    [[nodiscard]] virtual std::optional<QString> recordingBlockedText() const = 0;

    // The champions page was opened before.
    [[nodiscard]] virtual bool championsOpened() const = 0;
    virtual void openChampionsFirstTime(const QString& recentLane) = 0;
};

}  // namespace tovlin::model
