// The handlers of the dispatch, one overload per command.
#pragma once

#include "shell/commands/command.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell::dispatch {

// None: carried out or started; else the refusal text.
using Refusal = std::optional<QString>;

// "<name>: not offered now".
[[nodiscard]] QString notOffered(std::string_view caseName);
template <class C>
[[nodiscard]] QString notOffered(const C&) {
    return notOffered(C::caseName);
}

// Live page (command_dispatch.cpp).
Refusal handle(const commands::Navigate& c, model::TovlinModel& m);
Refusal handle(const commands::Step& c, model::TovlinModel& m);
Refusal handle(const commands::StayHere& c, model::TovlinModel& m);
Refusal handle(const commands::MetaLane& c, model::TovlinModel& m);
Refusal handle(const commands::DraftSearch& c, model::TovlinModel& m);
Refusal handle(const commands::CancelPagesFull& c, model::TovlinModel& m);
Refusal handle(const commands::Accept& c, model::TovlinModel& m);

// Settings page (settings_commands.cpp).
Refusal handle(const commands::Setting& c, model::TovlinModel& m);
Refusal handle(const commands::InGameMode& c, model::TovlinModel& m);
Refusal handle(const commands::CoachProvider& c, model::TovlinModel& m);
Refusal handle(const commands::Skin& c, model::TovlinModel& m);
Refusal handle(const commands::FlashKey& c, model::TovlinModel& m);
Refusal handle(const commands::Language& c, model::TovlinModel& m);
Refusal handle(const commands::RecordScale& c, model::TovlinModel& m);
Refusal handle(const commands::RecordLimit& c, model::TovlinModel& m);
Refusal handle(const commands::LoginLaunch& c, model::TovlinModel& m);
Refusal handle(const commands::Notices& c, model::TovlinModel& m);
Refusal handle(const commands::CardLayout& c, model::TovlinModel& m);

// Profile page (profile_commands.cpp).
Refusal handle(const commands::LookupTyped& c, model::TovlinModel& m);
Refusal handle(const commands::MatchQueue& c, model::TovlinModel& m);
Refusal handle(const commands::MatchPosition& c, model::TovlinModel& m);
Refusal handle(const commands::MatchLosses& c, model::TovlinModel& m);
Refusal handle(const commands::MatchCoachClear& c, model::TovlinModel& m);
Refusal handle(const commands::ProfileTab& c, model::TovlinModel& m);
Refusal handle(const commands::PlayClose& c, model::TovlinModel& m);

// Coach page (coach_commands.cpp).
Refusal handle(const commands::CoachPosition& c, model::TovlinModel& m);

// Champions page (champions_commands.cpp).
Refusal handle(const commands::Champion& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionTab& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionMode& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionSkinBack& c, model::TovlinModel& m);
Refusal handle(const commands::Browse& c, model::TovlinModel& m);

// Champion page tabs, progress tab and challenges (champion_page_commands.cpp).
Refusal handle(const commands::ProgressLane& c, model::TovlinModel& m);
Refusal handle(const commands::ChallengeStart& c, model::TovlinModel& m);
Refusal handle(const commands::ChallengeStop& c, model::TovlinModel& m);
Refusal handle(const commands::PatchNotes& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionRole& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionOpponent& c, model::TovlinModel& m);
Refusal handle(const commands::MatchupSort& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionPartner& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionSkin& c, model::TovlinModel& m);
Refusal handle(const commands::ChampionSkinFavourite& c, model::TovlinModel& m);

// Live page: champion-select writes, the ready check's sequel, game and summary (live_commands.cpp).
Refusal handle(const commands::Apply& c, model::TovlinModel& m);
Refusal handle(const commands::ApplySwiftplay& c, model::TovlinModel& m);
Refusal handle(const commands::Overwrite& c, model::TovlinModel& m);
Refusal handle(const commands::Honor& c, model::TovlinModel& m);
Refusal handle(const commands::Reconnect& c, model::TovlinModel& m);
Refusal handle(const commands::BackToLobby& c, model::TovlinModel& m);
Refusal handle(const commands::OpenCoachNew& c, model::TovlinModel& m);
Refusal handle(const commands::BreakHide& c, model::TovlinModel& m);
// Settings page: erasing the stored data (erase_commands.cpp).
Refusal handle(const commands::EraseAll& c, model::TovlinModel& m);
// Rune editor (rune_commands.cpp).
Refusal handle(const commands::Runes& c, model::TovlinModel& m);
// Pick lists and the ban list (list_commands.cpp).
Refusal handle(const commands::List& c, model::TovlinModel& m);

// Recording folders of the settings page (recording_commands.cpp).
Refusal handle(const commands::ChooseFolder& c, model::TovlinModel& m);
Refusal handle(const commands::RecordFolderDefault& c, model::TovlinModel& m);
Refusal handle(const commands::RecordFolderOpen& c, model::TovlinModel& m);
Refusal handle(const commands::RecordBackupOff& c, model::TovlinModel& m);

// A positive id the game data name ("#" and the id is the name of an unknown one).
[[nodiscard]] bool isKnownChampion(const model::TovlinModel& m, std::int64_t championId);

// Draft page (draft_commands.cpp).
Refusal handle(const commands::View& c, model::TovlinModel& m);
Refusal handle(const commands::Click& c, model::TovlinModel& m);
Refusal handle(const commands::DraftReturn& c, model::TovlinModel& m);
Refusal handle(const commands::Swap& c, model::TovlinModel& m);

// Player lookup (lookup_commands.cpp).
Refusal handle(const commands::LookUp& c, model::TovlinModel& m);
Refusal handle(const commands::LookupBack& c, model::TovlinModel& m);

// Build page (build_commands.cpp).
Refusal handle(const commands::Choose& c, model::TovlinModel& m);
Refusal handle(const commands::Retry& c, model::TovlinModel& m);

// ARAM offers and bench (bench_commands.cpp).
Refusal handle(const commands::PickOffered& c, model::TovlinModel& m);
Refusal handle(const commands::BenchSwap& c, model::TovlinModel& m);

// Coach page: patterns, downloads, written words and questions (coach_page_commands.cpp).
Refusal handle(const commands::CoachPattern& c, model::TovlinModel& m);
Refusal handle(const commands::CoachGame& c, model::TovlinModel& m);
Refusal handle(const commands::CoachMatches& c, model::TovlinModel& m);
Refusal handle(const commands::Ask& c, model::TovlinModel& m);
Refusal handle(const commands::AskChip& c, model::TovlinModel& m);
Refusal handle(const commands::AskRetry& c, model::TovlinModel& m);
Refusal handle(const commands::AskStop& c, model::TovlinModel& m);
Refusal handle(const commands::CoachFetch& c, model::TovlinModel& m);
Refusal handle(const commands::CoachFetchStop& c, model::TovlinModel& m);
Refusal handle(const commands::WriteOverview& c, model::TovlinModel& m);
Refusal handle(const commands::StopOverview& c, model::TovlinModel& m);

// Recordings and playback on the profile page (playback_commands.cpp).
Refusal handle(const commands::Play& c, model::TovlinModel& m);
Refusal handle(const commands::PlayClip& c, model::TovlinModel& m);
Refusal handle(const commands::PlayRecording& c, model::TovlinModel& m);
Refusal handle(const commands::ClipSave& c, model::TovlinModel& m);
Refusal handle(const commands::ClipHere& c, model::TovlinModel& m);
Refusal handle(const commands::Reveal& c, model::TovlinModel& m);
Refusal handle(const commands::RecordTrash& c, model::TovlinModel& m);
Refusal handle(const commands::RecordMove& c, model::TovlinModel& m);
Refusal handle(const commands::OpenRecordings& c, model::TovlinModel& m);

// The combo video link of a build (combo_video_commands.cpp).
Refusal handle(const commands::ComboVideo& c, model::TovlinModel& m);

// The match list, its open game and the LP chart (match_commands.cpp).
Refusal handle(const commands::MatchChampion& c, model::TovlinModel& m);
Refusal handle(const commands::OpenMatch& c, model::TovlinModel& m);
Refusal handle(const commands::Replay& c, model::TovlinModel& m);
Refusal handle(const commands::Analyse& c, model::TovlinModel& m);
Refusal handle(const commands::DetailTabChoice& c, model::TovlinModel& m);
Refusal handle(const commands::Note& c, model::TovlinModel& m);
Refusal handle(const commands::LpWindow& c, model::TovlinModel& m);
// Opening a stored game from the summary, the home page and the profile overview
// (game_opening_commands.cpp).
Refusal handle(const commands::SummaryDetails& c, model::TovlinModel& m);
Refusal handle(const commands::HomeMatch& c, model::TovlinModel& m);

}  // namespace tovlin::shell::dispatch
