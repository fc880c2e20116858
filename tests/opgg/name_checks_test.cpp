// Name checks of outside text match the whole text: a trailing line break is not a name.
#include "gamedata/ddragon_json.h"
#include "opgg/compact_text.h"
#include "opgg/one_trick.h"

#include "opgg_rig.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::opgg {
namespace {

// Runs each check on a good text and on the same text with white space added. In a regular
// expression $ also matches before a final line break, so a pattern closed with $ alone would take
// "15.12\n" for a patch.
TEST(NameChecks, TheWholeTextMustMatch) {
    struct Case {
        const char* check;
        std::function<bool(const QString&)> accepts;
        const char* good;
    };
    // Checks that return an optional are wrapped with has_value, so one loop serves them all.
    const Case cases[] = {
        {"validPatch", [](const QString& s) { return validPatch(s); }, "15.12"},
        {"safeVersion", [](const QString& s) { return gamedata::ddragon::safeVersion(s); }, "15.12.1"},
        {"safeAlias", [](const QString& s) { return gamedata::ddragon::safeAlias(s); }, "MonkeyKing"},
        {"decimalId", [](const QString& s) { return gamedata::ddragon::decimalId(s).has_value(); }, "103"},
        {"compact integer", [](const QString& s) { return compact::integer(s).has_value(); }, "-42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        const QString good = QString::fromLatin1(c.good);
        EXPECT_TRUE(c.accepts(good));
        for (const QString& bad : {good + QLatin1Char('\n'), good + QStringLiteral("\r\n"), QLatin1Char('\n') + good,
                                   good + QStringLiteral("\n\n"), good + QLatin1Char(' ')})
            EXPECT_FALSE(c.accepts(bad)) << bad.toStdString();
    }
}

// The one-trick region names the disk copy: "EUW\n" is no region code, so no copy is read.
TEST(NameChecks, ARegionWithALineBreakReachesNoFile) {
    // The script fails every tool call, so an answer can come from the disk copy alone.
    test::Rig rig([](const std::string&, const json::Json&) -> std::optional<std::string> { return std::nullopt; });
    otp::Aggregate saved;
    saved.coreItemIds = {3071};
    saved.games = 30;
    const auto garen = championKey(QStringLiteral("Garen"));
    const auto kinds = [](std::int64_t) { return otp::Kind::other(); };
    for (const char* region : {"euw", "euw\n"}) {
        SCOPED_TRACE(region);
        const QString name = QStringLiteral("15.12.1/otp-GAREN-top-") + QString::fromLatin1(region) + QStringLiteral(".json");
        // A copy is written under the odd name too; otherwise a missing file could explain the
        // error.
        rig.dir.write(name, QByteArray::fromStdString(json::encodeText(saved)));
        const auto error = test::runTask(test::failure(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QString::fromLatin1(region), kinds)));
        ASSERT_TRUE(error.has_value());
        // The outer optional says that the task finished, the inner one holds its error. "euw"
        // must give no error, "euw\n" must give one.
        EXPECT_EQ(error->has_value(), QByteArray(region).endsWith('\n'));
    }
}

}  // namespace
}  // namespace tovlin::opgg
