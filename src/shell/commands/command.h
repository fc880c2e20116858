// The commands a shell may send, each with its typed arguments, and their case names.
#pragma once

#include "client/flash_order.h"
#include "client/swap.h"
#include "coach/engine.h"
#include "foundation/lang.h"
#include "model/model_pages.h"
#include "settings/settings_types.h"
#include "view/view_state_presence.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace tovlin::shell {

// The tab of the open game's detail on the match list.
enum class DetailTab { overview, rating, damage };

namespace list {
// The decoder takes these as the words "first", "up" and "down".
enum class Direction { first, up, down };
// The decoder makes the empty form when the message has no champion field. A champion that is
// present must lie in 1 to 99999, so a sent 0 is refused and does not turn into "none".
struct Add {
    std::optional<std::int64_t> champion;  // none: add without a champion
    bool operator==(const Add&) const = default;
};
// The default 0 lies outside the decoder's range of 1 to 99999, so a decoded Remove carries some
// other id.
struct Remove {
    std::int64_t champion = 0;
    bool operator==(const Remove&) const = default;
};
// Both fields must be in the message. The default direction is just an initial value: a move
// without a direction word is refused, not read as "first".
struct Move {
    std::int64_t champion = 0;
    Direction direction = Direction::first;
    bool operator==(const Move&) const = default;
};
// At most 40 by scalarCount. Empty text is a valid search, while an absent value is refused.
struct Search {
    QString text;
    bool operator==(const Search&) const = default;
};
}  // namespace list
using ListEdit = std::variant<list::Add, list::Remove, list::Move, list::Search>;

namespace rune {
// Carries the rune id without a row, unlike Shard.
struct Pick {
    std::int64_t rune = 0;
    bool operator==(const Pick&) const = default;
};
// The row is sent along with the id and is limited by the decoder to 0, 1 or 2.
struct Shard {
    std::int64_t rune = 0;
    int row = 0;
    bool operator==(const Shard&) const = default;
};
// Same shape as Secondary; the type alone tells which of the two styles is meant, so code that
// visits a RuneEdit must branch on the type.
struct Primary {
    std::int64_t style = 0;
    bool operator==(const Primary&) const = default;
};
// The style id arrives in the message's rune field and is held to the same 1 to 99999 range as a
// rune.
struct Secondary {
    std::int64_t style = 0;
    bool operator==(const Secondary&) const = default;
};
// Has no fields, so two Resets compare equal. The operator is still needed, because comparing
// RuneEdit values requires it of each alternative.
struct Reset {
    bool operator==(const Reset&) const = default;
};
}  // namespace rune
using RuneEdit = std::variant<rune::Pick, rune::Shard, rune::Primary, rune::Secondary, rune::Reset>;

namespace browse {
// A value must be sent, but one that is not a lane word gives "none": "jungle" keeps the lane,
// "all" shows all positions.
struct Position {
    std::optional<QString> lane;  // none: all positions
    bool operator==(const Position&) const = default;
};
// Sent under the key "class" with one of six capitalised words such as "Mage". The on flag must be
// present; it is not taken as false when absent.
struct Role {
    QString role;
    bool on = false;
    bool operator==(const Role&) const = default;
};
// Sent as "name", "tier", "position" or "role"; other words are refused.
struct Group {
    model::ChampionBrowse::Grouping grouping = model::ChampionBrowse::Grouping::name;
    bool operator==(const Group&) const = default;
};
// Under the key "view", "list" gives false and "table" gives true. The third word, "grid", makes a
// Grid instead.
struct Table {
    bool on = false;
    bool operator==(const Table&) const = default;
};
// Under the key "source", "meta" gives false and "mine" gives true. The handler accepts it while
// the table is on.
struct Mine {
    bool on = false;
    bool operator==(const Mine&) const = default;
};
// The handler accepts a sort while the table is on and Mine is off, so a shell that switches to
// its own figures loses sorting until it switches back.
struct Sort {
    model::ChampionBrowse::Sort sort = model::ChampionBrowse::Sort::tier;
    bool operator==(const Sort&) const = default;
};
// Changes the search text and nothing else; opening a champion takes an Open. Both share the limit
// of 40 by scalarCount.
struct Search {
    QString text;
    bool operator==(const Search&) const = default;
};
// Return in the search field: the text as typed, whose first listed champion opens.
struct Open {
    // Sent in full with the command, so the result does not depend on an earlier Search having
    // arrived.
    QString text;
    bool operator==(const Open&) const = default;
};
// Carries no on or off state, so what the command does to the present state is up to the page's
// browseRare.
struct Rare {
    bool operator==(const Rare&) const = default;
};
// Handled in the last branch of the browse handler, where a static_assert makes sure no other type
// ends up.
struct Clear {
    bool operator==(const Clear&) const = default;
};
// A type of its own because Table's bool has room for two of the three views.
struct Grid {
    bool operator==(const Grid&) const = default;
};
}  // namespace browse
using BrowseEdit = std::variant<browse::Position, browse::Role, browse::Group, browse::Table, browse::Mine,
                                browse::Sort, browse::Search, browse::Rare, browse::Clear, browse::Grid,
                                browse::Open>;

namespace play {
// A place given in seconds, from 0 to 86400. A message may carry this or a minute, not both.
struct At {
    double seconds = 0;
    bool operator==(const At&) const = default;
};
// The same kind of place given in minutes, from 0 to 1440, which is the same span as for seconds:
// 1440 times 60 is 86400. Fractions are allowed.
struct Minute {
    double minute = 0;
    bool operator==(const Minute&) const = default;
};
// Chosen when the message names a game but neither seconds nor a minute. Sending 0 seconds gives
// At with 0 instead.
struct Start {
    bool operator==(const Start&) const = default;
};
}  // namespace play
using PlayFrom = std::variant<play::At, play::Minute, play::Start>;

namespace commands {

// Each command carries its case name, the name its refusals use.
#define TOVLIN_COMMAND(Type, word, ...)                        \
    struct Type {                                              \
        static constexpr std::string_view caseName = word;         \
        __VA_ARGS__                                            \
        bool operator==(const Type&) const = default;          \
    };

// The third macro argument is the list of fields, each ending in its own semicolon. The decoders
// fill these structs by position, as in MetaLane{lane, second}, so reordering fields changes what
// the values mean; two fields of one type would swap without a compile error. The case name is
// static and takes no part in that or in comparison.
TOVLIN_COMMAND(Navigate, "navigate", view::Page page = view::Page::live;)
TOVLIN_COMMAND(Step, "step", view::Step step = view::Step::lobby;)
TOVLIN_COMMAND(MetaLane, "metaLane", QString lane; bool second = false;)
TOVLIN_COMMAND(View, "view", std::int64_t champion = 0; QString lane;)
TOVLIN_COMMAND(Choose, "choose", QString choice;)
TOVLIN_COMMAND(Click, "click", std::int64_t champion = 0; bool ban = false;)
TOVLIN_COMMAND(DraftSearch, "draftSearch", bool ban = false; QString text;)
TOVLIN_COMMAND(DraftReturn, "draftReturn", bool ban = false;)
TOVLIN_COMMAND(Swap, "swap", client::Swap::Kind kind = client::Swap::Kind::position; std::int64_t id = 0;
               client::Swap::Verb verb = client::Swap::Verb::request;)
TOVLIN_COMMAND(Setting, "setting", QString key; bool on = false;)
TOVLIN_COMMAND(InGameMode, "inGameMode", settings::InGameMode mode = settings::InGameMode::off;)
TOVLIN_COMMAND(CoachProvider, "coachProvider", coach::Engine provider = coach::Engine::off;)
TOVLIN_COMMAND(Skin, "skin", settings::Skin skin = settings::Skin::a;)
TOVLIN_COMMAND(FlashKey, "flashKey", client::FlashKey key = client::FlashKey::d;)
TOVLIN_COMMAND(Language, "lang", ::tovlin::Lang lang = ::tovlin::Lang::en;)
TOVLIN_COMMAND(MatchQueue, "matchQueue", model::MatchesView::QueueFilter queue = model::MatchesView::QueueFilter::all;)
TOVLIN_COMMAND(MatchPosition, "matchPosition", std::optional<QString> position;)
TOVLIN_COMMAND(MatchLosses, "matchLosses", bool on = false;)
TOVLIN_COMMAND(MatchChampion, "matchChampion", std::optional<std::int64_t> champion;)
TOVLIN_COMMAND(OpenMatch, "openMatch", std::int64_t game = 0;)
TOVLIN_COMMAND(ProfileTab, "profileTab", QString tab;)
TOVLIN_COMMAND(ProgressLane, "progressLane", QString lane;)
TOVLIN_COMMAND(Replay, "replay", bool watch = false;)
TOVLIN_COMMAND(DetailTabChoice, "detailTab", DetailTab tab = DetailTab::overview;)
TOVLIN_COMMAND(LpWindow, "lpWindow", bool week = false;)
TOVLIN_COMMAND(Note, "note", QString key; QString text;)
TOVLIN_COMMAND(Champion, "champion", std::int64_t champion = 0; std::optional<QString> lane;)
TOVLIN_COMMAND(ChampionTab, "championTab", int tab = 0;)
TOVLIN_COMMAND(ChampionMode, "championMode", bool aram = false;)
TOVLIN_COMMAND(ChampionRole, "championRole", QString lane;)
TOVLIN_COMMAND(ChampionOpponent, "championOpponent", std::int64_t champion = 0;)
TOVLIN_COMMAND(MatchupSort, "matchupSort", model::MatchupTableSort::Column column = model::MatchupTableSort::Column::games;)
TOVLIN_COMMAND(ChampionPartner, "championPartner", QString lane;)
TOVLIN_COMMAND(ChampionSkin, "championSkin", int index = 0;)
TOVLIN_COMMAND(ChampionSkinFavourite, "championSkinFavourite", int index = 0;)
TOVLIN_COMMAND(PatchNotes, "patchNotes", bool items = false;)
TOVLIN_COMMAND(Browse, "browse", BrowseEdit edit;)
TOVLIN_COMMAND(List, "list", std::optional<QString> lane; ListEdit edit;)
TOVLIN_COMMAND(BenchSwap, "benchSwap", std::int64_t champion = 0;)
TOVLIN_COMMAND(PickOffered, "pickOffered", std::int64_t champion = 0;)
TOVLIN_COMMAND(Runes, "runes", RuneEdit edit;)
TOVLIN_COMMAND(ComboVideo, "comboVideo", int row = 0;)
TOVLIN_COMMAND(Honor, "honor", int index = 0;)
// No game: a recent game the client gave without an id.
TOVLIN_COMMAND(HomeMatch, "homeMatch", std::optional<std::int64_t> game;)
TOVLIN_COMMAND(Play, "play", std::int64_t game = 0; PlayFrom from;)
TOVLIN_COMMAND(PlayClip, "playClip", QString clip;)
TOVLIN_COMMAND(PlayRecording, "playRecording", QString recording;)
TOVLIN_COMMAND(ClipSave, "clipSave", QString video; double at = 0;)
TOVLIN_COMMAND(ClipHere, "clipHere", QString video; double at = 0;)
TOVLIN_COMMAND(Reveal, "reveal", QString file;)
TOVLIN_COMMAND(RecordTrash, "recordTrash", QString recording; std::optional<bool> clips;)
TOVLIN_COMMAND(RecordMove, "recordMove", QString recording; std::optional<bool> clips;)
TOVLIN_COMMAND(ChooseFolder, "chooseFolder", QString role;)
TOVLIN_COMMAND(RecordScale, "recordScale", double scale = 1;)
TOVLIN_COMMAND(RecordLimit, "recordLimit", int gigabytes = 0;)
TOVLIN_COMMAND(LoginLaunch, "loginLaunch", bool on = false;)
TOVLIN_COMMAND(LookUp, "lookUp", QString name; QString tag; QString region;)
TOVLIN_COMMAND(LookupTyped, "lookupTyped", QString text;)
TOVLIN_COMMAND(StayHere, "stayHere", bool on = false;)
TOVLIN_COMMAND(CoachPosition, "coachPosition", QString lane;)
TOVLIN_COMMAND(CoachPattern, "coachPattern", QString key;)
TOVLIN_COMMAND(CoachGame, "coachGame", std::int64_t game = 0;)
TOVLIN_COMMAND(Ask, "ask", QString question;)
TOVLIN_COMMAND(AskChip, "askChip", int index = 0;)
TOVLIN_COMMAND(AskRetry, "askRetry", std::int64_t index = 0;)
TOVLIN_COMMAND(Retry, "retry")
TOVLIN_COMMAND(Apply, "apply")
TOVLIN_COMMAND(ApplySwiftplay, "applySwiftplay")
TOVLIN_COMMAND(Overwrite, "overwrite")
TOVLIN_COMMAND(CancelPagesFull, "cancelPagesFull")
TOVLIN_COMMAND(Accept, "accept")
TOVLIN_COMMAND(CardLayout, "cardLayout")
TOVLIN_COMMAND(EraseAll, "eraseAll")
TOVLIN_COMMAND(ChallengeStart, "challengeStart")
TOVLIN_COMMAND(ChallengeStop, "challengeStop")
TOVLIN_COMMAND(Analyse, "analyse")
TOVLIN_COMMAND(ChampionSkinBack, "championSkinBack")
TOVLIN_COMMAND(BackToLobby, "backToLobby")
TOVLIN_COMMAND(Reconnect, "reconnect")
TOVLIN_COMMAND(PlayClose, "playClose")
TOVLIN_COMMAND(RecordFolderDefault, "recordFolderDefault")
TOVLIN_COMMAND(RecordFolderOpen, "recordFolderOpen")
TOVLIN_COMMAND(RecordBackupOff, "recordBackupOff")
TOVLIN_COMMAND(OpenRecordings, "openRecordings")
TOVLIN_COMMAND(SummaryDetails, "summaryDetails")
TOVLIN_COMMAND(BreakHide, "breakHide")
TOVLIN_COMMAND(LookupBack, "lookupBack")
TOVLIN_COMMAND(Notices, "notices")
TOVLIN_COMMAND(CoachFetch, "coachFetch")
TOVLIN_COMMAND(CoachFetchStop, "coachFetchStop")
TOVLIN_COMMAND(CoachMatches, "coachMatches")
TOVLIN_COMMAND(OpenCoachNew, "openCoachNew")
TOVLIN_COMMAND(MatchCoachClear, "matchCoachClear")
TOVLIN_COMMAND(WriteOverview, "writeOverview")
TOVLIN_COMMAND(StopOverview, "stopOverview")
TOVLIN_COMMAND(AskStop, "askStop")

#undef TOVLIN_COMMAND

}  // namespace commands

// The 99 commands, in their fixed order: 65 with arguments, then 34 without.
using Command = std::variant<
    commands::Navigate, commands::Step, commands::MetaLane, commands::View, commands::Choose, commands::Click,
    commands::DraftSearch, commands::DraftReturn, commands::Swap, commands::Setting, commands::InGameMode,
    commands::CoachProvider, commands::Skin, commands::FlashKey, commands::Language, commands::MatchQueue,
    commands::MatchPosition, commands::MatchLosses, commands::MatchChampion, commands::OpenMatch,
    commands::ProfileTab, commands::ProgressLane, commands::Replay, commands::DetailTabChoice, commands::LpWindow,
    commands::Note, commands::Champion, commands::ChampionTab, commands::ChampionMode, commands::ChampionRole,
    commands::ChampionOpponent, commands::MatchupSort, commands::ChampionPartner, commands::ChampionSkin,
    commands::ChampionSkinFavourite, commands::PatchNotes, commands::Browse, commands::List, commands::BenchSwap,
    commands::PickOffered, commands::Runes, commands::ComboVideo, commands::Honor, commands::HomeMatch,
    commands::Play, commands::PlayClip, commands::PlayRecording, commands::ClipSave, commands::ClipHere,
    commands::Reveal, commands::RecordTrash, commands::RecordMove, commands::ChooseFolder, commands::RecordScale,
    commands::RecordLimit, commands::LoginLaunch, commands::LookUp, commands::LookupTyped, commands::StayHere,
    commands::CoachPosition, commands::CoachPattern, commands::CoachGame, commands::Ask, commands::AskChip,
    commands::AskRetry, commands::Retry, commands::Apply, commands::ApplySwiftplay, commands::Overwrite,
    commands::CancelPagesFull, commands::Accept, commands::CardLayout, commands::EraseAll,
    commands::ChallengeStart, commands::ChallengeStop, commands::Analyse, commands::ChampionSkinBack,
    commands::BackToLobby, commands::Reconnect, commands::PlayClose, commands::RecordFolderDefault,
    commands::RecordFolderOpen, commands::RecordBackupOff, commands::OpenRecordings,
    commands::SummaryDetails, commands::BreakHide, commands::LookupBack,
    commands::Notices, commands::CoachFetch, commands::CoachFetchStop, commands::CoachMatches,
    commands::OpenCoachNew, commands::MatchCoachClear, commands::WriteOverview, commands::StopOverview,
    commands::AskStop>;

// Stops the build when an alternative is added or dropped without updating the number. It does not
// check the decoder's table: a command listed here but without an entry there compiles, yet no
// message can produce it.
static_assert(std::variant_size_v<Command> == 96);

// The case name, as refusals use it ("matchQueue", also when the shell sent "matchFilter").
[[nodiscard]] QString commandName(const Command& command);

}  // namespace tovlin::shell
