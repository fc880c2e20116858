// The states a press on a client write goes through, reached as a player reaches them: the
// preview's client holds the write (the running state shows), then refuses it (the failure
// shows). Each state is pictured.
#include "build_scenes.h"
#include "scene_shots.h"
#include "shown_items.h"

#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/match.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

// The name of the first visible item under `under` whose name begins with `prefix`.
QString firstNamedFrom(QQuickItem* under, const QString& prefix) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName().startsWith(prefix)) return child->objectName();
        const QString found = firstNamedFrom(child, prefix);
        if (!found.isEmpty()) return found;
    }
    return {};
}

bool inPhase(const model::TovlinModel& m, const char* phase) { return m.gameflow().phase() == QLatin1String(phase); }

const QSize laptop(1366, 768);

class WriteStates : public BuildScenes {
protected:
    struct AramPress {
        const char* name;
        Scene scene;
        const char* grid;
        const char* cards;
        const char* command;
        std::function<bool(const model::TovlinModel&)> running, failed;
        QString runningText, failedText;
        std::function<void(model::TovlinModel&)> arrange = {};
    };
    void swiftplayApply(Lang lang);
    void aramPress(const AramPress& press);

    QQuickItem* shown(const QString& name) { return shownItem(Scenes::loaded.window->contentItem(), name); }

    // Holds the writes, runs `command` as its button runs it, waits for `running` and pictures it; then lets the
    // client refuse, waits for `failed` and pictures that. Both texts must be on screen.
    void heldThenRefused(const QString& command, const QVariantMap& arguments, const std::function<bool(const model::TovlinModel&)>& running,
                         const QString& runningText, const std::function<bool(const model::TovlinModel&)>& failed,
                         const QString& failedText, const QString& runningPicture, const QString& failedPicture,
                         QSize size) {
        ASSERT_TRUE(Scenes::loaded.window);
        model::TovlinModel& m = *run.services.model;
        const std::shared_ptr<preview::WriteGate>& gate = run.source->gate();
        ASSERT_TRUE(gate);
        gate->hold();
        QSignalSpy refused(host.get(), &ui::SnapshotHost::refused);
        EXPECT_EQ(host->command(command, arguments), QString()) << command.toStdString();
        ASSERT_TRUE(waitFor([&] { return running(m) && gate->waiting() > 0; }))
            << "the press starts the write: running " << running(m) << ", waiting " << gate->waiting()
            << ", refused " << (refused.isEmpty() ? std::string() : refused.first().first().toString().toStdString());
        QImage picture = still();
        EXPECT_TRUE(shownTexts(Scenes::loaded.window->contentItem()).contains(runningText)) << runningText.toStdString();
        if (!runningPicture.isEmpty()) check(runningPicture, picture, size);
        gate->release();
        ASSERT_TRUE(waitFor([&] { return failed(m); })) << "the refused write ends in the failure";
        picture = still();
        EXPECT_TRUE(shownTexts(Scenes::loaded.window->contentItem()).contains(failedText)) << failedText.toStdString();
        check(failedPicture, picture, size);
    }
};

TEST_F(WriteStates, TheReadyChecksAcceptRunsThenFails) {
    (void)shoot(Scene::readyCheck, [](const model::TovlinModel& m) {
        return inPhase(m, "ReadyCheck") && m.gameflow().readyCheck().has_value();
    }, laptop, [](model::TovlinModel& m) { m.settings().setLang(Lang::en); });
    run.source->gate()->refuseAccept();
    heldThenRefused(
        QStringLiteral("accept"), {},
        [](const model::TovlinModel& m) { return m.gameflow().readyCheck() == model::ReadyCheckState::accepting; },
        QStringLiteral("Accepting…"),
        [](const model::TovlinModel& m) { return m.gameflow().readyCheck() == model::ReadyCheckState::failed; },
        QStringLiteral("Couldn't accept. Accept it in the client."), QStringLiteral("ready-check-accepting"),
        QStringLiteral("ready-check-failed"), laptop);
}

// The Swiftplay card's Apply: "Applying…" while the client holds the write, then the refusal's
// failure line under the bar.
void WriteStates::swiftplayApply(Lang lang) {
    (void)shoot(Scene::swiftplay, [](const model::TovlinModel& m) { return inPhase(m, "Lobby"); }, laptop,
                [this, lang](model::TovlinModel& m) {
                    ASSERT_TRUE(waitFor([&] { return m.pickBuild().swiftplayApplyReady(); }))
                        << "the slots' builds come from the stand-in";
                    m.settings().setLang(lang);
                    ASSERT_TRUE(waitFor([&] { return m.pickBuild().swiftplayApplyReady(); }))
                        << "the slots' builds in the language chosen";
                });
    const QString suffix = lang == Lang::hu ? QStringLiteral("-hu") : QString();
    const auto slotState = [](model::ApplyState::Kind kind) {
        return [kind](const model::TovlinModel& m) { return m.current().slotApply->kind == kind; };
    };
    heldThenRefused(QStringLiteral("applySwiftplay"), {}, slotState(model::ApplyState::Kind::applying),
                    L10n::text(L10n::Key::applying, lang), slotState(model::ApplyState::Kind::failed), QString(),
                    QStringLiteral("swiftplay-applying") + suffix, QStringLiteral("swiftplay-apply-failed") + suffix,
                    laptop);
    EXPECT_TRUE(shown(QStringLiteral("applyFailed"))) << "the failure line shows under the bar";
}

TEST_F(WriteStates, TheSwiftplayApplyRunsThenFails) { swiftplayApply(Lang::en); }

// As a player opens the preview, nothing held by the test: the press shows "Applying…" while the
// client takes its moment, then the refusal's failure line.
TEST_F(WriteStates, TheOpenedPreviewShowsTheRunningStateOfAPress) {
    asOpened = true;
    (void)shoot(Scene::swiftplay, [](const model::TovlinModel& m) { return inPhase(m, "Lobby"); }, laptop,
                [this](model::TovlinModel& m) {
                    m.settings().setLang(Lang::en);
                    ASSERT_TRUE(waitFor([&] { return m.pickBuild().swiftplayApplyReady(); }));
                });
    ASSERT_TRUE(Scenes::loaded.window);
    model::TovlinModel& m = *run.services.model;
    const std::shared_ptr<preview::WriteGate>& gate = run.source->gate();
    ASSERT_TRUE(gate);
    ASSERT_FALSE(gate->held());
    const auto kind = [&m] { return m.current().slotApply->kind; };
    EXPECT_EQ(host->command(QStringLiteral("applySwiftplay"), {}), QString());
    ASSERT_TRUE(waitFor([&] { return kind() == model::ApplyState::Kind::applying && gate->waiting() > 0; }))
        << "the write waits in the client";
    const QString applying = L10n::text(L10n::Key::applying, Lang::en);
    EXPECT_TRUE(fedUntil([&] { return shownTexts(Scenes::loaded.window->contentItem()).contains(applying); }, 1000));
    EXPECT_GT(gate->waiting(), 0) << "on screen while the write still waits";
    EXPECT_TRUE(fedUntil([&] { return kind() == model::ApplyState::Kind::failed && shown(QStringLiteral("applyFailed")); }))
        << "then the refusal's failure line";
}
TEST_F(WriteStates, TheSwiftplayApplyRunsThenFailsInHungarian) { swiftplayApply(Lang::hu); }

// ARAM: a card pressed in `cards` (the grid named `grid`) runs `command` on its champion.
void WriteStates::aramPress(const AramPress& c) {
    (void)shoot(c.scene, [](const model::TovlinModel& m) { return inPhase(m, "ChampSelect") && m.current().session->has_value(); },
                laptop, [&c](model::TovlinModel& m) {
                    m.settings().setLang(Lang::en);
                    if (c.arrange) c.arrange(m);
                });
    ASSERT_TRUE(Scenes::loaded.window);
    QQuickItem* grid = shown(QString::fromLatin1(c.grid));
    ASSERT_TRUE(grid) << c.grid;
    const QString card = firstNamedFrom(grid, QString::fromLatin1(c.cards) + QLatin1Char('.'));
    ASSERT_FALSE(card.isEmpty()) << "a card to press";
    const QVariantMap champion{{QStringLiteral("champion"), card.section(QLatin1Char('.'), 1).toLongLong()}};
    heldThenRefused(QString::fromLatin1(c.command), champion, c.running, c.runningText, c.failed,
                    c.failedText, QString::fromLatin1(c.name) + QStringLiteral("-running"),
                    QString::fromLatin1(c.name) + QStringLiteral("-failed"), laptop);
}

// A bench card's swap: "Switching…", then its red failure.
TEST_F(WriteStates, TheAramBenchSwapRunsThenFails) {
    aramPress({"aram-swap", Scene::aram, "benchGrid", "benched", "benchSwap",
               [](const model::TovlinModel& m) { return m.current().benchSwapping->has_value(); },
               [](const model::TovlinModel& m) { return m.current().benchSwapFailed.get(); }, QStringLiteral("Switching…"),
               L10n::text(L10n::Key::benchSwapFailed, Lang::en)});
}

// In the offer of champions handed out (the client's subset picks), an offered card's pick:
// "Locking in…", then its red failure.
TEST_F(WriteStates, TheOfferPickRunsThenFails) {
    // The client's Mayhem session before the player's pick: the own pick open and in progress.
    const QString folder = copiedFixtures();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(changeJsonFile(folder, QStringLiteral("champ-select-mayhem-banpick.json"), [](QJsonObject& session) {
        const int me = session.value(QStringLiteral("localPlayerCellId")).toInt();
        QJsonArray team = session.value(QStringLiteral("myTeam")).toArray();
        for (qsizetype i = 0; i < team.size(); ++i) {
            QJsonObject member = team.at(i).toObject();
            if (member.value(QStringLiteral("cellId")).toInt() == me) member[QStringLiteral("championId")] = 0;
            team[i] = member;
        }
        session[QStringLiteral("myTeam")] = team;
        const QJsonObject pick{{QStringLiteral("id"), 9},           {QStringLiteral("actorCellId"), me},
                               {QStringLiteral("championId"), 0},   {QStringLiteral("completed"), false},
                               {QStringLiteral("isAllyAction"), true}, {QStringLiteral("isInProgress"), true},
                               {QStringLiteral("type"), QStringLiteral("pick")}};
        session[QStringLiteral("actions")] = QJsonArray{QJsonArray{pick}};
    }));
    aramPress({"aram-offer-pick", Scene::mayhem, "offerGrid", "offered", "pickOffered",
               [](const model::TovlinModel& m) { return m.current().offerPicking->has_value(); },
               [](const model::TovlinModel& m) { return m.current().offerFailed.get(); }, QStringLiteral("Locking in…"),
               L10n::text(L10n::Key::offerPickFailed, Lang::en)});
}

// The Swiftplay card once the model took the write: its applied state, staged on the match
// as a successful Apply leaves it (the preview's client takes no write).
TEST_F(WriteStates, TheSwiftplayCardApplied) {
    const QImage picture = shoot(Scene::swiftplay, [](const model::TovlinModel& m) { return inPhase(m, "Lobby"); }, laptop,
                                 [this](model::TovlinModel& m) {
                                     m.settings().setLang(Lang::en);
                                     ASSERT_TRUE(waitFor([&] { return m.pickBuild().swiftplayApplyReady(); }));
                                     m.champSelect().stagePreview([](model::Match& match) {
                                         match.slotApply.set(model::ApplyState::of(model::ApplyState::Kind::applied));
                                     });
                                 });
    ASSERT_TRUE(Scenes::loaded.window);
    EXPECT_FALSE(shown(QStringLiteral("applyFailed")));
    EXPECT_TRUE(shownTexts(Scenes::loaded.window->contentItem()).contains(L10n::text(L10n::Key::applied, Lang::en)));
    check(QStringLiteral("swiftplay-applied"), picture, laptop);
}

}  // namespace
}  // namespace tovlin::app
