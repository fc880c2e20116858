// The frame around every page: client state, pages and steps, labels, chips and notices.
#pragma once

#include "view/view_state_common.h"
#include "view/view_state_search.h"

namespace tovlin::view {

struct ReadyCheck {
    std::string state;  // "open", "accepting", "accepted" or "failed"
    std::optional<std::string> button;
    bool enabled = false;
    std::optional<Line> line;
    std::optional<std::string> queue;
    TOVLIN_RECORD(state, button, enabled, line, queue)
    bool operator==(const ReadyCheck&) const = default;
};

struct ProfileChip {
    std::string name;
    std::string rank;
    std::optional<std::string> today;
    std::vector<std::string> breaks;
    TOVLIN_RECORD(name, rank, today, breaks)
    bool operator==(const ProfileChip&) const = default;
};

struct Raise {
    std::int64_t n = 0;
    std::string reason;  // "readyCheck", "start", "lockIn" or "gameEnd"
    TOVLIN_RECORD(n, reason)
    bool operator==(const Raise&) const = default;
};

struct Strip {
    struct Slot {
        std::string label;
        bool mine = false;
        bool opponent = false;
        bool locked = false;
        std::optional<std::string> icon;
        TOVLIN_RECORD(label, mine, opponent, locked, icon)
        bool operator==(const Slot&) const = default;
    };

    std::vector<Slot> ours;
    std::vector<Slot> theirs;
    std::string oursTitle;
    std::string theirsTitle;
    std::string versus;
    TOVLIN_RECORD(ours, theirs, oursTitle, theirsTitle, versus)
    bool operator==(const Strip&) const = default;
};

struct Menu {
    std::string head;
    std::vector<std::string> lines;
    std::optional<std::string> patch;
    std::optional<std::string> full;
    std::vector<Labeled> entries;
    std::optional<std::string> hero;  // the hero champion's icon address
    TOVLIN_RECORD(head, lines, patch, full, entries, hero)
    bool operator==(const Menu&) const = default;
};

struct ReadyNotice {
    std::string title;
    std::string body;
    std::string accept;
    TOVLIN_RECORD(title, body, accept)
    bool operator==(const ReadyNotice&) const = default;
};

// Used for both the full-folder and the unreachable-folder notice; a new `n` is a new notice.
struct FullNotice {
    std::int64_t n = 0;
    std::string title;
    std::string body;
    TOVLIN_RECORD(n, title, body)
    bool operator==(const FullNotice&) const = default;
};

struct ClientOff {
    std::string title;
    std::string hint;
    TOVLIN_RECORD(title, hint)
    bool operator==(const ClientOff&) const = default;
};

struct Queued {
    std::string title;
    std::int64_t since = 0;  // seconds since 1970
    TOVLIN_RECORD(title, since)
    bool operator==(const Queued&) const = default;
};

struct LiveChip {
    std::string text;
    std::string tint;  // a colour word of its own: "signal", "haze" or "dim"
    bool ring = false;
    std::string help;
    TOVLIN_RECORD(text, tint, ring, help)
    bool operator==(const LiveChip&) const = default;
};

struct PhaseChip {
    std::optional<std::string> text;
    std::optional<std::string> turn;
    std::string open;
    bool stay = false;
    std::string stayLabel;
    std::string stayHelp;
    TOVLIN_RECORD(text, turn, open, stay, stayLabel, stayHelp)
    bool operator==(const PhaseChip&) const = default;
};

// The coach's status row: the position picker, the analysis window's line, the next-overview chip.
struct CoachStatus {
    std::string positionTitle;
    std::vector<Labeled> positions;
    std::string position;
    std::optional<std::string> window;
    std::optional<std::string> player;  // the full form's name after the window line
    std::optional<std::string> next;
    TOVLIN_RECORD(positionTitle, positions, position, window, player, next)
    bool operator==(const CoachStatus&) const = default;
};

struct Shell {
    std::string phase;
    bool client = false;
    std::string status;
    std::string page;
    std::vector<Labeled> pages;
    std::optional<std::string> step;
    std::vector<Labeled> steps;
    std::string lang;
    std::string skin;
    std::optional<std::string> noData;
    std::optional<ReadyCheck> readyCheck;
    std::optional<ProfileChip> profile;
    std::optional<Raise> raise;
    std::optional<std::string> queue;
    std::optional<std::string> clientStep;
    std::optional<std::int64_t> deadline;  // seconds since 1970
    std::optional<Strip> strip;
    std::vector<Labeled> labels;
    std::vector<std::string> open;
    std::optional<std::string> badge;
    std::optional<std::string> presence;
    std::optional<Menu> menu;
    std::optional<ReadyNotice> readyNotice;
    std::optional<FullNotice> fullNotice;
    std::optional<FullNotice> folderNotice;
    std::optional<ClientOff> clientOff;
    std::optional<Queued> queued;
    std::optional<std::int64_t> phaseLength;  // seconds
    bool ring = false;
    // The bar's pieces are carried whatever page the state names, for the page a click picks
    // before the next state: the live-data indicator (Live), the phase chip (every other page),
    // the breadcrumb and its sources (Champions), the settings groups, the coach's status row and
    // the player search.
    std::optional<LiveChip> live;
    std::optional<PhaseChip> phaseChip;
    std::optional<std::string> liveDot;
    std::optional<std::string> coachDot;
    std::optional<std::string> crumb;
    std::optional<std::string> sources;
    std::vector<Labeled> groups;
    std::optional<CoachStatus> coachStatus;
    std::optional<Search> search;
    std::optional<std::string> announce;
    std::optional<std::string> preview;
    // The champion art behind the whole window under the glass look.
    std::optional<std::string> art;
    TOVLIN_RECORD(phase, client, status, page, pages, step, steps, lang, skin, noData, readyCheck, profile,
                  raise, queue, clientStep, deadline, strip, labels, open, badge, presence, menu, readyNotice,
                  fullNotice, folderNotice, clientOff, queued, phaseLength, ring, live, phaseChip, liveDot,
                  coachDot, crumb, sources, groups, coachStatus, search, announce, preview, art)
    bool operator==(const Shell&) const = default;
};

}  // namespace tovlin::view
