// The lobby step: pick lists, the strong champions of the moment, the build card, quick play.
#pragma once

#include "view/view_state_build.h"
#include "view/view_state_draft.h"
#include "view/only_true.h"
#include "view/view_state_lists.h"

namespace tovlin::view {

// The quick-play block of a lobby with quick-play slots.
struct Swiftplay {
    struct Slot {
        std::string title;
        std::optional<Build> build;
        std::optional<std::string> missing;
        TOVLIN_RECORD(title, build, missing)
        bool operator==(const Slot&) const = default;
    };

    Apply apply;
    std::string hint;
    std::vector<Slot> slots;
    std::vector<std::string> art;
    TOVLIN_RECORD(apply, hint, slots, art)
    bool operator==(const Swiftplay&) const = default;
};

struct Lobby {
    std::string title;
    std::optional<std::string> subtitle;
    bool aram = false;
    std::vector<List> lists;
    std::optional<std::string> hint;
    std::optional<Build> build;
    std::vector<List> meta;
    std::optional<List> banList;
    std::optional<List> form;
    std::optional<std::string> note;
    std::string listsTitle;
    std::optional<Swiftplay> swiftplay;
    std::optional<Line> pending;
    OnlyTrue loading;  // the plan's build is on its way, without a failure
    std::optional<PickHead> head;  // the build area's champion: the plan's pick, whatever its build
    std::optional<std::string> hideBreaks;
    std::optional<std::string> challenge;
    std::optional<std::string> listsFull;
    OnlyTrue pickSet;
    std::vector<Labeled> lanes;  // the positions in their order, jungle and support shortened
    TOVLIN_RECORD(title, subtitle, aram, lists, hint, build, meta, banList, form, note, listsTitle, swiftplay,
                  pending, loading, head, hideBreaks, challenge, listsFull, pickSet, lanes)
    bool operator==(const Lobby&) const = default;
};

}  // namespace tovlin::view
