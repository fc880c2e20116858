/*
 * Checks how applySwiftplay writes runes and spells for the two player slots of a Swiftplay lobby,
 * and when the apply counts as ready. The Lobby helper sets up a fake client and a model that
 * agree on slots, rune pages and phase, with a build for each slot. An apply reads the slots,
 * writes the temporary pages, reads the slots again and writes them last. The outcome cases change
 * the client's answers at one of these points and compare the writes made and the final
 * ApplyState.
 */
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/pick_build.h"
#include "model/champ_select_seam.h"
#include "support/coro_test.h"
#include "support/fake_client_state.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using json::Json;
using SwiftplayKind = ApplyState::Kind;

// The same path serves the reads and the write of the slots.
const QByteArray slotsPath = "/lol-lobby/v1/lobby/members/localMember/player-slots";

// The spells 1 and 3 appear in neither build, so a spell that was written can be told from one
// left alone.
const char* const twoSlots = R"([
  {"championId":103,"positionPreference":"MIDDLE","perks":"","skinId":0,"spell1":1,"spell2":3},
  {"championId":64,"positionPreference":"JUNGLE","perks":"","skinId":0,"spell1":1,"spell2":3}
])";

// The keystone comes first in perkIds, so tests find it at index 0. Apart from it and the spells,
// all builds made here are equal.
league::Build buildWith(std::int64_t keystone, std::vector<std::int64_t> spells) {
    league::Build build;
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    build.perkIds = {keystone, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001};
    build.spellIds = std::move(spells);
    return build;
}

// A Swiftplay lobby with two slots, a build for each and a temporary page for each champion.
struct Lobby {
    // The phase is set in the model and in the fake client as well, because an apply asks the
    // client for it again while it is writing pages.
    Lobby() {
        model = &rig.model();
        test::clientOf(*model) = *model->connection().discover()();
        test::phaseOf(*model).set(QStringLiteral("Lobby"));
        rig.setPhase(QStringLiteral("Lobby"));
        rig.answer("/lol-lobby/v2/lobby", R"({"gameConfig":{"queueId":480,"gameMode":"SWIFTPLAY"}})");
        state.playerSlots = Json::parse(twoSlots);
        // Pages 50 and 51 are temporary and each tied to one champion. Page 20 is the player's own
        // and the current one, so a write to it would show up in the expected lists as an error.
        state.setPages(Json::parse(R"([
          {"id":50,"name":"q1","isTemporary":true,"isEditable":true,"quickPlayChampionIds":[103]},
          {"id":51,"name":"q2","isTemporary":true,"isEditable":true,"quickPlayChampionIds":[64]},
          {"id":20,"name":"My page","isEditable":true,"current":true}])"));
        // The model gets the same slots the client serves. An apply compares the two, so a test
        // that wants a mismatch changes only the client's side.
        match().slots.set(json::decode<std::vector<client::Lobby::Slot>>(state.playerSlots));
        // Builds are keyed by champion and position, as in "103|MIDDLE"; a slot finds its build
        // only under exactly that key.
        match().slotBuilds.set({{QStringLiteral("103|MIDDLE"), buildWith(8112, {14, 4})},
                                {QStringLiteral("64|JUNGLE"), buildWith(8128, {11, 4})}});
    }
    Match& match() { return test::editMatch(*model); }
    void apply() { EXPECT_TRUE(tovlin::test::runTask(model->pickBuild().applySwiftplay())); }
    // Lists everything but the GETs, in the order sent, so a comparison checks the sequence of
    // writes as well as their targets.
    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const auto& r : rig.client->requests())
            if (r.method != "GET") out.push_back((r.method + ' ' + r.path()).toStdString());
        return out;
    }
    // The slot reads answered in turn (the last for every later read).
    void slotReads(std::vector<Json> replies) {
        // The counter sits behind a shared_ptr because the lambda is not mutable and may be
        // copied. At least one reply is required: with none, size() - 1 would wrap around and the
        // index would be out of range.
        rig.client->route("GET", slotsPath, [replies, n = std::make_shared<std::size_t>(0)](const tovlin::test::HttpRequestSeen&) {
            const Json& reply = replies[std::min(*n, replies.size() - 1)];
            ++*n;
            return tovlin::test::HttpAnswer::json(QByteArray::fromStdString(json::dump(reply)));
        });
    }

    test::ModelRig rig;
    // Declared after rig because it is built on rig's client.
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* model = nullptr;
};

TEST(SwiftplayApply, WritesBothPagesThenTheSlots) {
    Lobby w;
    tovlin::test::LogCapture log;
    w.apply();
    // The slots come last, after both pages.
    EXPECT_EQ(w.writes(), (std::vector<std::string>{"PUT /lol-perks/v1/pages/50", "PUT /lol-perks/v1/pages/51",
                                                  "PUT " + slotsPath.toStdString()}));
    EXPECT_EQ(w.match().slotApply.get(), ApplyState::of(SwiftplayKind::applied));
    EXPECT_FALSE(w.match().applyRunning);
    EXPECT_EQ((*w.state.page(50))["selectedPerkIds"][0], 8112);
    // The build lists 14 and then 4, but the slot ends up with 4 in spell1 and 14 in spell2: the
    // build's order is not simply copied.
    EXPECT_EQ(w.state.playerSlots[0]["spell1"], 4);
    EXPECT_EQ(w.state.playerSlots[0]["spell2"], 14);
    // The perks of a slot are a string that itself holds JSON, so it is parsed a second time
    // before decoding.
    EXPECT_EQ(json::decode<client::Lobby::Slot::Perks>(Json::parse(w.state.playerSlots[1]["perks"].get<std::string>())).perkIds[0],
              8128);
    EXPECT_TRUE(log.contains("swiftplay applied runes=true spells=true builds=2 pages=2"));
}

TEST(SwiftplayApply, SlotsWrittenFromTheSecondRead) {
    Lobby w;
    // The player picks a skin while the pages are written: the write keeps it, and the
    // client's other keys of the slot too.
    Json later = Json::parse(twoSlots);
    later[0]["skinId"] = 103004;
    later[0]["extraKey"] = "kept";
    // The first read still matches the model. Only the second carries the new skin, so finding
    // 103004 in the write proves which read it was based on.
    w.slotReads({Json::parse(twoSlots), later});
    Json written;
    // Catches the body of the PUT itself, so the test sees exactly what was sent.
    w.rig.client->route("PUT", slotsPath, [&written](const tovlin::test::HttpRequestSeen& r) {
        written = Json::parse(r.body.toStdString());
        return tovlin::test::HttpAnswer::noContent();
    });
    w.apply();
    // Without a PUT, written would still be null and the checks below would have nothing to look
    // at.
    ASSERT_TRUE(written.is_array());
    EXPECT_EQ(written[0]["skinId"], 103004);
    EXPECT_EQ(written[0]["extraKey"], "kept");
    EXPECT_EQ(written[0]["spell1"], 4);
    EXPECT_EQ(w.match().slotApply.get(), ApplyState::of(SwiftplayKind::applied));
}

TEST(SwiftplayApply, Outcomes) {
    struct Case {
        const char* what;
        std::function<void(Lobby&)> prepare;
        std::vector<std::string> writes;
        ApplyState outcome;
    };
    const std::string slots = "PUT " + slotsPath.toStdString();
    // Champion 64 in the second slot becomes 11 while its position stays, so the slot no longer
    // matches the one the model holds.
    const auto swapped = [] {
        Json j = Json::parse(twoSlots);
        j[1]["championId"] = 11;
        return j;
    };
    // When a slot changed, the message depends on what was already written: swiftplayPagesOnly if
    // at least one page was, swiftplayChanged if nothing was. A missing page does not stop the
    // slots from being written, but the result is still a failure.
    const std::vector<Case> cases{
        {"spells only: no page touched",
         [](Lobby& t) { t.rig.settings->setSwiftRunes(false); },
         {slots},
         ApplyState::of(SwiftplayKind::applied)},
        {"no temporary page for one champion",
         [](Lobby& t) {
             t.state.setPages(Json::parse(R"([{"id":50,"isTemporary":true,"isEditable":true,"quickPlayChampionIds":[103]}])"));
         },
         {"PUT /lol-perks/v1/pages/50", slots},
         ApplyState::failedWith(L10n::text(L10n::Key::swiftplayPagePartial, Lang::en, {1}))},
        {"a slot swapped before the first read",
         [swapped](Lobby& t) { t.state.playerSlots = swapped(); },
         {},
         ApplyState::failedWith(L10n::text(L10n::Key::swiftplayChanged, Lang::en))},
        {"a slot swapped while the pages were written",
         [swapped](Lobby& t) { t.slotReads({Json::parse(twoSlots), swapped()}); },
         {"PUT /lol-perks/v1/pages/50", "PUT /lol-perks/v1/pages/51"},
         ApplyState::failedWith(L10n::text(L10n::Key::swiftplayPagesOnly, Lang::en))},
        {"a slot swapped while no page could be written",
         [swapped](Lobby& t) {
             // With no pages to write, the mismatch at the second read leaves the client
             // untouched, so the message is the same as for a swap before the first read.
             t.state.setPages(Json::array());
             t.slotReads({Json::parse(twoSlots), swapped()});
         },
         {},
         ApplyState::failedWith(L10n::text(L10n::Key::swiftplayChanged, Lang::en))},
        {"the lobby left its phase between two pages",
         [](Lobby& t) {
             // The first read of the phase answers Lobby and each later one Matchmaking. Page 50
             // is therefore written, and the apply stops before page 51 and the slots.
             auto reads = std::make_shared<int>(0);
             t.rig.client->route("GET", "/lol-gameflow/v1/gameflow-phase", [reads](const tovlin::test::HttpRequestSeen&) {
                 return tovlin::test::HttpAnswer::json(++*reads == 1 ? "\"Lobby\"" : "\"Matchmaking\"");
             });
         },
         {"PUT /lol-perks/v1/pages/50"},
         ApplyState::failedWith(L10n::text(L10n::Key::swiftplayPagesOnly, Lang::en))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh lobby, as an apply changes pages, slots and match. prepare runs
        // after the constructor, so its answers replace the usual ones.
        Lobby w;
        c.prepare(w);
        w.apply();
        EXPECT_EQ(w.writes(), c.writes);
        EXPECT_EQ(w.match().slotApply.get(), c.outcome);
        EXPECT_FALSE(w.match().applyRunning);
    }
}

TEST(SwiftplayApply, ReadyOnceEveryChampionsBuildIsSettled) {
    Lobby w;
    struct Case {
        const char* what;
        std::map<QString, league::Build> builds;
        std::set<QString> failed;
        bool ready;
    };
    const league::Build build = buildWith(8112, {14, 4});
    // A slot is settled once its build has loaded or failed, but at least one build must be there:
    // one loaded and one failed is ready, two failed is not.
    const std::vector<Case> cases{
        {"both loaded", {{QStringLiteral("103|MIDDLE"), build}, {QStringLiteral("64|JUNGLE"), build}}, {}, true},
        {"one still loading", {{QStringLiteral("103|MIDDLE"), build}}, {}, false},
        {"one failed", {{QStringLiteral("103|MIDDLE"), build}}, {QStringLiteral("64|JUNGLE")}, true},
        {"both failed", {}, {QStringLiteral("103|MIDDLE"), QStringLiteral("64|JUNGLE")}, false},
    };
    for (const Case& c : cases) {
        // Both sets are replaced in every round because the lobby is shared by the cases.
        w.match().slotBuilds.set(c.builds);
        w.match().slotFailed.set(c.failed);
        EXPECT_EQ(w.model->pickBuild().swiftplayApplyReady(), c.ready) << c.what;
    }
    // A slot without a champion holds nothing back.
    auto slots = w.match().slots.get();
    // The second slot has neither a build nor a failure now. With a champion in it, that was the
    // "still loading" case, which is not ready; with champion 0 the slot is skipped.
    slots[1].championId = 0;
    w.match().slots.set(slots);
    w.match().slotBuilds.set({{QStringLiteral("103|MIDDLE"), build}});
    w.match().slotFailed.set({});
    EXPECT_TRUE(w.model->pickBuild().swiftplayApplyReady());
    EXPECT_EQ(w.model->pickBuild().slotStatusKey(slots[1]), L10n::Key::slotNoChampion);
    EXPECT_TRUE(w.model->pickBuild().slotBuildDisplay(slots[0]).has_value());
    EXPECT_FALSE(w.model->pickBuild().slotBuildDisplay(slots[1]).has_value());
}

}  // namespace
}  // namespace tovlin::model
