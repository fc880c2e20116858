/*
 * Gives the same commands to a SnapshotHost and to the shell's line path, on one model, and checks
 * that both answer alike. The line path takes JSON text through acceptLine and Dispatch::run; the
 * host takes a name and a map of arguments. On both sides an empty text means the command ran, and
 * anything else is the refusal. The host must also log a refusal and send it as a signal.
 */
#include "ui/snapshot_host.h"

#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "shell/commands/bad_message.h"
#include "shell/commands/command_dispatch.h"
#include "shell/protocol/inbound_message.h"
#include "support/log_capture.h"

#include <QSignalSpy>
#include <QVariantList>

#include <gtest/gtest.h>

#include <variant>

namespace tovlin::ui {
namespace {

// What the shell loop answers to `line`: the refusal, or an empty text when the command ran.
QString inputPathAnswer(const std::string& line, model::TovlinModel& model) {
    // A refusal comes either as a thrown BadMessage or as the result of the dispatch, so both
    // calls stand inside the try. A line accepted as something other than a command makes std::get
    // throw std::bad_variant_access, which is not caught here and fails the test.
    try {
        const auto inbound = shell::acceptLine(line);
        const auto& command = std::get<shell::Command>(*inbound);
        return shell::Dispatch::run(command, model).refusal.value_or(QString());
    } catch (const shell::BadMessage& bad) {
        return bad.reason();
    }
}

TEST(SnapshotHostCommand, RefusesAndRunsAsTheInputPathDoes) {
    struct Case {
        const char* what;
        QString name;
        QVariantMap arguments;
        std::string line;
        // "(ran)" marks a command that must run. Empty leaves the wording open: both paths must
        // still refuse, with the same text.
        QString refusal;
    };
    // Each case states its command twice, as name with arguments and as the JSON line; the two
    // must be kept in step.
    const std::vector<Case> cases{
        {"accept without a ready check", QStringLiteral("accept"), {}, R"({"t":"command","do":"accept"})",
         QStringLiteral("accept: no ready check to accept")},
        {"a step that is not offered", QStringLiteral("step"), {{QStringLiteral("step"), QStringLiteral("build")}},
         R"({"t":"command","do":"step","step":"build"})", QStringLiteral("step: not offered now")},
        {"stay here on the live page", QStringLiteral("stayHere"), {{QStringLiteral("on"), true}},
         R"({"t":"command","do":"stayHere","on":true})", QStringLiteral("stayHere: not offered now")},
        {"a page that does not exist", QStringLiteral("navigate"), {{QStringLiteral("page"), QStringLiteral("nowhere")}},
         R"({"t":"command","do":"navigate","page":"nowhere"})", QString()},
        {"a field of the wrong type", QStringLiteral("stayHere"), {{QStringLiteral("on"), QStringLiteral("yes")}},
         R"({"t":"command","do":"stayHere","on":"yes"})", QString()},
        {"an unknown command", QStringLiteral("explode"), {}, R"({"t":"command","do":"explode"})",
         QStringLiteral("unknown command")},
        {"a missing field", QStringLiteral("navigate"), {}, R"({"t":"command","do":"navigate"})",
         QStringLiteral("navigate: bad or missing page")},
        {"a list for a number", QStringLiteral("openMatch"), {{QStringLiteral("game"), QVariantList{7}}},
         R"({"t":"command","do":"openMatch","game":[7]})", QStringLiteral("wrong type: game")},
        {"an offered command", QStringLiteral("navigate"), {{QStringLiteral("page"), QStringLiteral("live")}},
         R"({"t":"command","do":"navigate","page":"live"})", QStringLiteral("(ran)")},
    };
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    model::TovlinModel& model = rig.model();
    SnapshotHost host(&model);
    QSignalSpy refused(&host, &SnapshotHost::refused);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The line path runs first on the same model, so an offered command runs twice and must
        // give the same answer the second time.
        const QString expected = inputPathAnswer(c.line, model);
        if (c.refusal == QLatin1String("(ran)")) {
            EXPECT_EQ(expected, QString());
            EXPECT_EQ(host.command(c.name, c.arguments), QString());
            EXPECT_TRUE(refused.isEmpty());
            continue;
        }
        ASSERT_FALSE(expected.isEmpty());
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(expected, c.refusal);
        }
        // Made only now, after the line path has run, and anew for each case, so the refusal found
        // in it is from the host's call.
        tovlin::test::LogCapture logs;
        EXPECT_EQ(host.command(c.name, c.arguments), expected);
        EXPECT_TRUE(logs.contains("refused: " + expected.toStdString()));
        ASSERT_FALSE(refused.isEmpty());
        // Taking the signal out leaves the spy empty for the next case; the "(ran)" case relies on
        // that when it expects no refusals.
        EXPECT_EQ(refused.takeLast().at(0).toString(), expected);
    }
    EXPECT_EQ(model.navigation().page(), view::Page::live);  // nothing refused changed anything
}

TEST(SnapshotHostCommand, AnOfferedCommandRunsOnTheModel) {
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    model::TovlinModel& model = rig.model();
    SnapshotHost host(&model);
    QSignalSpy refused(&host, &SnapshotHost::refused);
    EXPECT_EQ(host.command(QStringLiteral("navigate"), {{QStringLiteral("page"), QStringLiteral("profile")}}), QString());
    EXPECT_EQ(model.navigation().page(), view::Page::profile);
    EXPECT_EQ(model.navigation().lastInput(), rig.now());  // taken as the player's input, as a shell line is
    EXPECT_TRUE(refused.isEmpty());
}

TEST(SnapshotHostCommand, WithoutAModelEveryCommandIsNotOffered) {
    SnapshotHost host;
    EXPECT_EQ(host.command(QStringLiteral("accept")), QStringLiteral("accept: not offered now"));
    // The unknown name is told apart even with no model, so it does not get the "not offered now"
    // answer.
    EXPECT_EQ(host.command(QStringLiteral("explode")), QStringLiteral("unknown command"));
}

}  // namespace
}  // namespace tovlin::ui
