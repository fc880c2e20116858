/*
 * Checks the section for a lobby with two champion slots: the titles, the reason a slot has no
 * build card, and when the apply button may run. The fixture gives one slot with a champion and
 * one without, both in a running client's lobby. Each test then changes builds, failures,
 * settings, phase, page or apply state and asks for the section again. Builds and failures are
 * found by a key of champion and position, so a test must spell the position just as the slot
 * does.
 */
#include "shell/builders/swiftplay_section.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using SwiftplaySectionKind = model::ApplyState::Kind;

// Expected texts come from the same table as the section's, so a reworded English text does not
// break these checks.
std::string swiftplaySectionEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Champion 0 stands for a slot where none is chosen yet; the position is in the upper-case
// spelling, such as "UTILITY", which the title shows as "Support".
client::Lobby::Slot slot(std::int64_t champion, const char* position) {
    client::Lobby::Slot s;
    s.championId = champion;
    s.positionPreference = QString::fromUtf8(position);
    return s;
}

class Swiftplay : public ::testing::Test {
protected:
    Swiftplay() {
        auto& model = m.model();
        model::test::runningOf(model).set(true);
        model::test::phaseOf(model).set(model::phases::lobby);
        m.match().unsupported.set(false);
        m.match().queueMode.set(QStringLiteral("swiftplay"));
        m.match().slots.set({slot(103, "MIDDLE"), slot(0, "UTILITY")});
    }
    // Gives a build to the first slot only, since the second has no champion to have one for. The
    // build is empty, but its presence under the key is what counts as loaded.
    void loaded() { m.match().slotBuilds.set({{model::pickKey(103, QStringLiteral("MIDDLE")), league::Build{}}}); }
    // Builds the section anew at each call; a result kept in a variable does not follow later
    // changes of the model.
    view::Swiftplay section() { return swiftplaySection(m.model()); }

    test::ShellModel m;
};

TEST_F(Swiftplay, SlotsTitlesAndStatus) {
    view::Swiftplay s = section();
    ASSERT_EQ(s.slots.size(), 2u);
    EXPECT_EQ(s.slots[0].title, "Slot 1 · Mid · Ahri");
    // A slot with a champion but neither a build nor a failure counts as still being fetched.
    EXPECT_EQ(s.slots[0].missing, swiftplaySectionEn(Key::fetching));
    EXPECT_EQ(s.slots[1].title, "Slot 2 · Support · \u2013");
    EXPECT_EQ(s.slots[1].missing, swiftplaySectionEn(Key::slotNoChampion));
    EXPECT_FALSE(s.slots[1].build);
    EXPECT_EQ(s.hint, swiftplaySectionEn(Key::swiftplayApplyHint));
    const std::string splash = m.model().staticData().splashURL(QStringLiteral("Ahri"), 0).toString().toStdString();
    // Two slots but one picture: the slot without a champion adds no art.
    EXPECT_EQ(s.art, std::vector<std::string>{splash});
    EXPECT_TRUE(splash.ends_with("/cdn/img/champion/splash/Ahri_0.jpg"));

    // The same key in the failed set turns "fetching" into "no data" for that slot.
    m.match().slotFailed.set({model::pickKey(103, QStringLiteral("MIDDLE"))});
    EXPECT_EQ(section().slots[0].missing, swiftplaySectionEn(Key::noData));

    m.match().slots.set({});
    s = section();
    EXPECT_TRUE(s.slots.empty());
    EXPECT_TRUE(s.art.empty());
}

TEST_F(Swiftplay, ApplyEnabledOnlyWhenItMayRun) {
    auto& model = m.model();
    EXPECT_FALSE(section().apply.enabled);  // builds not loaded
    loaded();
    // One build is enough: the slot without a champion does not hold the button back.
    EXPECT_TRUE(section().apply.enabled);
    EXPECT_EQ(section().apply.enabled, swiftplayApplyOffered(model));

    // With both switches off there is nothing to apply, though the build is loaded. The checks
    // themselves stay enabled so that they can be turned on again, and one of them is enough to
    // bring the button back.
    m.settings().setSwiftRunes(false);
    m.settings().setSwiftSpells(false);
    view::Apply off = section().apply;
    EXPECT_FALSE(off.enabled);
    ASSERT_EQ(off.checks.size(), 2u);
    EXPECT_EQ(off.checks[0].key, "swiftRunes");
    EXPECT_FALSE(off.checks[0].on);
    EXPECT_TRUE(off.checks[0].enabled);
    m.settings().setSwiftSpells(true);
    EXPECT_TRUE(section().apply.enabled);

    // Build and switches still allow an apply here, so only the phase can refuse it.
    for (const QString& phase : {model::phases::matchmaking, model::phases::readyCheck}) {
        model::test::phaseOf(model).set(phase);
        EXPECT_FALSE(swiftplayApplyOffered(model)) << phase.toStdString();
    }
    model::test::phaseOf(model).set(model::phases::lobby);
    // Back in the lobby, leaving the live page alone withdraws the offer; the page is restored
    // before the running state is tried.
    model.navigation().showPage(view::Page::settings);
    EXPECT_FALSE(swiftplayApplyOffered(model));
    model.navigation().showPage(view::Page::live);
    m.match().slotApply.set(model::ApplyState::of(SwiftplaySectionKind::applying));
    const view::Apply running = section().apply;
    EXPECT_FALSE(running.enabled);
    EXPECT_EQ(running.button, swiftplaySectionEn(Key::applying));
    EXPECT_EQ(running.state, "applying");
}

TEST_F(Swiftplay, AppliedAndFailedStates) {
    loaded();
    m.match().slotApply.set(model::ApplyState::of(SwiftplaySectionKind::applied));
    const view::Apply applied = section().apply;
    EXPECT_EQ(applied.state, "applied");
    EXPECT_FALSE(applied.primary);
    EXPECT_EQ(applied.button, swiftplaySectionEn(Key::applyBoth));
    ASSERT_TRUE(applied.applied);
    EXPECT_EQ(applied.applied->text, "\u2713 " + swiftplaySectionEn(Key::applied) + " · " + swiftplaySectionEn(Key::undoHint));
    EXPECT_EQ(applied.applied->tint, view::Tint::signal);
    EXPECT_FALSE(applied.applied->mark || applied.applied->busy);
    EXPECT_TRUE(applied.enabled);  // a second apply may run

    // The failure text reaches the view word for word, and the button becomes primary again, which
    // it was not after a success.
    m.match().slotApply.set(model::ApplyState::failedWith(QStringLiteral("the client said no")));
    const view::Apply failed = section().apply;
    EXPECT_EQ(failed.state, "failed");
    EXPECT_TRUE(failed.primary);
    EXPECT_EQ(failed.failed, "the client said no");
    EXPECT_FALSE(failed.applied || failed.pagesFull || failed.help);
}

TEST_F(Swiftplay, ALoadedSlotShowsItsCard) {
    league::Build build;
    build.position = QStringLiteral("mid");
    // The order lists fifteen skills, yet the card is expected to have all 18 champion levels.
    for (const char* skill : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E"})
        build.skillOrder.push_back(QString::fromLatin1(skill));
    // The build's own position is "mid", while the key keeps the slot's "MIDDLE"; the caption
    // "Mid" comes from the build.
    m.match().slotBuilds.set({{model::pickKey(103, QStringLiteral("MIDDLE")), build}});
    const view::Swiftplay s = section();
    ASSERT_TRUE(s.slots[0].build);
    EXPECT_FALSE(s.slots[0].missing);
    EXPECT_EQ(s.slots[0].build->champion, "Ahri");
    EXPECT_EQ(s.slots[0].build->caption, std::vector<std::string>{"Mid"});  // the build's lane alone
    EXPECT_EQ(s.slots[0].build->levels.size(), 18u);
    EXPECT_FALSE(s.slots[0].build->standIn);
    EXPECT_TRUE(s.slots[0].build->art.empty());  // the section carries the art
    EXPECT_FALSE(s.slots[1].build);  // no champion: no card
    EXPECT_EQ(s.slots[1].missing, swiftplaySectionEn(Key::slotNoChampion));
}

}  // namespace
}  // namespace tovlin::shell
