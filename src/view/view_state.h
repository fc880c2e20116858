// The whole interface state as one value tree, sent to the shell after every change.
#pragma once

#include "view/view_state_build_page.h"
#include "view/view_state_draft.h"
#include "view/view_state_game.h"
#include "view/view_state_home.h"
#include "view/view_state_lobby.h"
#include "view/view_state_pages.h"
#include "view/view_state_settings.h"
#include "view/view_state_shell.h"

namespace tovlin {

struct ViewState {
    using Labeled = view::Labeled;
    using Line = view::Line;
    using Champ = view::Champ;
    using Item = view::Item;
    using Source = view::Source;

    using Shell = view::Shell;
    using ReadyCheck = view::ReadyCheck;
    using ProfileChip = view::ProfileChip;
    using Raise = view::Raise;
    using Strip = view::Strip;
    using Menu = view::Menu;
    using ReadyNotice = view::ReadyNotice;
    using FullNotice = view::FullNotice;
    using ClientOff = view::ClientOff;
    using Queued = view::Queued;
    using LiveChip = view::LiveChip;
    using PhaseChip = view::PhaseChip;

    using List = view::List;
    using Row = view::Row;
    using Moved = view::Moved;
    using Usual = view::Usual;
    using Editor = view::Editor;

    using Home = view::Home;
    using Focus = view::Focus;
    using Picks = view::Picks;
    using Recent = view::Recent;

    using ProfilePage = view::ProfilePage;
    using Champions = view::Champions;
    using Summary = view::Summary;
    using CoachPage = view::CoachPage;
    using Band = view::Band;
    using MatchRow = view::MatchRow;

    using Build = view::Build;
    using Apply = view::Apply;
    using Runes = view::Runes;

    using Team = view::Team;
    using Slot = view::Slot;
    using Offer = view::Offer;
    using Tag = view::Tag;
    using Premade = view::Premade;
    using Verdict = view::Verdict;
    using Scout = view::Scout;
    using Scaling = view::Scaling;

    using Game = view::Game;
    using Timer = view::Timer;
    using Skills = view::Skills;
    using Order = view::Order;
    using Key = view::Key;
    using Items = view::Items;
    using Matchup = view::Matchup;
    using Facts = view::Facts;
    using Gold = view::Gold;
    using Players = view::Players;
    using Lane = view::Lane;
    using Side = view::Side;
    using Honor = view::Honor;

    using Lobby = view::Lobby;
    using Swiftplay = view::Swiftplay;
    using Aram = view::Aram;

    using BuildPage = view::BuildPage;
    using Choice = view::Choice;
    using OwnGame = view::OwnGame;
    using Foe = view::Foe;
    using Header = view::Header;
    using Numbers = view::Numbers;
    using Matchups = view::Matchups;
    using Fold = view::Fold;
    using Options = view::Options;
    using Augments = view::Augments;
    using Damage = view::Damage;
    using Core = view::Core;
    using MostBuilt = view::MostBuilt;

    using Draft = view::Draft;
    using Card = view::Card;
    using Swaps = view::Swaps;

    using SettingsPage = view::SettingsPage;

    Shell shell;
    std::optional<Lobby> lobby;
    std::optional<Draft> draft;
    std::optional<BuildPage> build;
    std::optional<Game> game;
    std::optional<SettingsPage> settings;
    std::optional<ProfilePage> profile;
    std::optional<Champions> champions;
    std::optional<Home> home;
    std::optional<Summary> summary;
    std::optional<CoachPage> coach;
    TOVLIN_RECORD(shell, lobby, draft, build, game, settings, profile, champions, home, summary, coach)
    bool operator==(const ViewState&) const = default;
};

}  // namespace tovlin
