// A build record and an apply record as the build card, the build title and the draft's build
// area show them, for the interface tests.
#pragma once

#include "view/view_state.h"

#include <optional>
#include <string>
#include <utility>

namespace tovlin::ui::test {

inline view::Item sampleItem(const std::string& name, std::optional<std::string> icon = std::nullopt) {
    view::Item i;
    i.name = name;
    i.text = "A text of " + name;
    i.icon = std::move(icon);
    return i;
}

// Ahri mid with every row filled, boots and shards included.
inline view::Build sampleBuild() {
    view::Build build;
    build.champion = "Ahri";
    build.caption = {"Mid", "locked in"};
    build.position = "Mid";
    build.keystone = sampleItem("Electrocute");
    build.primaryStyle = "Domination";
    build.secondaryStyle = "Sorcery";
    build.primaryRunes = {sampleItem("Taste of Blood"), sampleItem("Eyeball Collection"), sampleItem("Treasure Hunter")};
    build.secondaryRunes = {sampleItem("Transcendence"), sampleItem("Scorch")};
    build.shards = {sampleItem("Adaptive Force"), sampleItem("Adaptive Force"), sampleItem("Health")};
    build.spells = {sampleItem("Flash"), sampleItem("Ignite"), sampleItem("Ghost")};
    build.starter = {sampleItem("Doran's Ring")};
    build.core = {sampleItem("Luden's Echo"), sampleItem("Shadowflame")};
    build.boots = sampleItem("Sorcerer's Shoes");
    build.skillStart = {"Q", "W", "E"};
    build.skillMax = {"Q", "W", "E"};
    build.levels = {"Q", "W", "E", "Q", "Q", "R"};
    return build;
}

// The apply record in `state` ("idle", "applying", "applied", "failed", "pagesFull").
inline view::Apply sampleApply(const std::string& state) {
    view::Apply apply;
    apply.checks = {{"optRunes", "Rune page", true, true}, {"optSpells", "Summoner spells", true, true}, {"optItems", "Item set", true, true}};
    apply.state = state;
    if (state != "pagesFull") apply.button = "Apply";
    apply.primary = state == "idle";
    apply.enabled = true;
    if (state == "applied") apply.applied = view::Line{"✓ Applied · You can change them in the client anytime.", view::Tint::mist, {}, {}};
    if (state == "failed") apply.failed = "Couldn't write to the League client. Try again.";
    if (state == "pagesFull")
        apply.pagesFull = view::Apply::PagesFull{"You already have the maximum number of rune pages.", "Overwrite “A”", "Cancel"};
    return apply;
}

}  // namespace tovlin::ui::test
