// The whole interface state as one value tree, sent to the shell after every change.
#pragma once

#include "view/view_state_build_page.h"
#include "view/view_state_champions.h"
#include "view/view_state_coach.h"
#include "view/view_state_draft.h"
#include "view/view_state_game.h"
#include "view/view_state_home.h"
#include "view/view_state_lobby.h"
#include "view/view_state_profile.h"
#include "view/view_state_settings.h"
#include "view/view_state_shell.h"
#include "view/view_state_summary.h"

namespace tovlin::view {

// The shell part is a plain member and so is in every tree, while each other part can be absent.
struct ViewState {
    view::Shell shell;
    std::optional<view::Lobby> lobby;
    std::optional<view::Draft> draft;
    std::optional<view::BuildPage> build;
    std::optional<view::Game> game;
    std::optional<view::SettingsPage> settings;
    std::optional<view::ProfilePage> profile;
    std::optional<view::Champions> champions;
    std::optional<view::Home> home;
    std::optional<view::Summary> summary;
    std::optional<view::CoachPage> coach;
    // This list is kept by hand beside the members. The defaulted comparison takes in each member
    // whether listed or not, so a new part must be added in both places to keep the two in step.
    TOVLIN_RECORD(shell, lobby, draft, build, game, settings, profile, champions, home, summary, coach)
    bool operator==(const ViewState&) const = default;
};

}  // namespace tovlin::view
