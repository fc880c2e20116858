/*
 * Checks how a champion build is found among analysis copies that earlier patches left on disk.
 * Each test fills a temporary cache folder with copies made by savedBuildAnalysis, filed by patch,
 * position and mode, and then asks for a build through the same rig. The current patch has to be
 * set first, since the search covers only patches older than it. The last part checks which folder
 * names a direct read accepts.
 */
#include "opgg/champion_analysis.h"

#include "opgg_rig.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

using test::Rig;

// An empty first position leaves out the whole Position entry. The game count goes into the Runes
// entry, and that is the number the tests expect back as the build's games; the 10 in Stats stays
// the same throughout.
std::string savedBuildAnalysis(const std::string& first, int games) {
    std::string text = "Data(";
    if (!first.empty()) text += "Position(\"" + first + "\",Stats(10,0.5,0.1,0.9,0.01,2.0,TierData(1,1,0,0))),";
    return text + R"(Runes(1,8000,"P",[8010,9111,9104,8299],[],8400,"R",[8444,8242],[],[5005,5008,5001],[],)" + std::to_string(games) + ",1,0.1))";
}

struct Saved : Rig {
    Saved() { cache.setPatch(QStringLiteral("14.24.1")); }
    void copy(const char* folder, const char* position, const std::string& text, const char* mode = "ranked", double age = 0) {
        writeCopy(QString::fromUtf8(folder), analysisTool,
                  analysisArguments(QStringLiteral("AHRI"), QString::fromUtf8(position), QString::fromUtf8(mode), std::nullopt),
                  QByteArray::fromStdString(text), age);
    }
    // Flattens the two optionals, so a task without a result and a search that found no build both
    // come back empty.
    std::optional<league::Build> saved(const char* position, const char* mode = "ranked") {
        return test::runTask(savedBuilds.savedBuild(championKey(QStringLiteral("Ahri")), QString::fromUtf8(position), QString::fromUtf8(mode)))
            .value_or(std::nullopt);
    }
};

TEST(SavedBuild, NewestEarlierPatchWithEnoughGames) {
    Saved s;
    s.copy("14.24.1", "mid", savedBuildAnalysis("MID", 900));  // the current patch is never read
    // Patches compare number by number: 14.3.5 is older than 14.23.1 but newer than 13.24.2, so
    // its 250 games win over the 5000 of the older patch.
    s.copy("14.3.5", "mid", savedBuildAnalysis("MID", 250), "ranked", 3600);
    s.copy("13.24.2", "mid", savedBuildAnalysis("MID", 5000));
    s.dir.write(QStringLiteral("notes/readme.txt"), "x");
    s.dir.write(QStringLiteral("14.23.1/other.txt"), "x");  // newest earlier folder lacks the copy
    const auto b = s.saved("mid");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->games, 250);
    EXPECT_EQ(b->patch, QStringLiteral("14.3.5"));
    ASSERT_TRUE(b->savedAt);
    EXPECT_NEAR(b->savedAt->sinceReference, s.base.sinceReference - 3600, 1);

    // The newest earlier copy settles the answer even when its 80 games are too few; the search
    // does not go on to 14.3.5.
    s.copy("14.24", "mid", savedBuildAnalysis("MID", 80));  // older than 14.24.1, newer than 14.23.1: decides
    EXPECT_FALSE(s.saved("mid"));
    EXPECT_TRUE(s.server.toolCalls().empty());
}

TEST(SavedBuild, ModesAndTheAllPosition) {
    Saved s;
    // Filed under mid but found when asked for top: in this mode the lane does not matter, and the
    // build reports the mode as its position.
    s.copy("14.23.1", "mid", savedBuildAnalysis("MID", 300), "aram");
    s.copy("14.23.1", "none", savedBuildAnalysis("", 400), "urf");
    // This mid copy names TOP inside. Asking for all positions must end at the copy filed under
    // top, with 600 games and not 500.
    s.copy("14.23.1", "mid", savedBuildAnalysis("TOP", 500));
    s.copy("14.23.1", "top", savedBuildAnalysis("TOP", 600));
    EXPECT_EQ(s.saved("top", "aram")->position, QStringLiteral("aram"));
    EXPECT_EQ(s.saved("top", "aram")->games, 300);
    EXPECT_EQ(s.saved("jungle", "urf")->position, QStringLiteral("urf"));
    const auto all = s.saved("all");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->position, QStringLiteral("top"));
    EXPECT_EQ(all->games, 600);

    // Without a current patch no folder counts as earlier, so even the aram copy from above is not
    // found.
    s.cache.setPatch(QString());
    EXPECT_FALSE(s.saved("mid", "aram"));

    // A folder read names one plain folder of the cache root.
    auto read = [&](const char* folder) {
        return test::runTask(test::failure(s.builds.analysisText(championKey(QStringLiteral("Ahri")), QStringLiteral("top"),
                                                                 QStringLiteral("ranked"), std::nullopt, QString::fromUtf8(folder))));
    };
    const auto fine = read("14.23.1");
    EXPECT_TRUE(fine && !*fine);
    EXPECT_EQ(read("../14.23.1"), std::optional<std::optional<OPGGError>>(OPGGError::noText()));
    // As a path this leads back to the folder that was just read, yet it is refused because it is
    // not a single plain name.
    EXPECT_EQ(read("x/../14.23.1"), std::optional<std::optional<OPGGError>>(OPGGError::noText()));
}

}  // namespace
}  // namespace tovlin::opgg
