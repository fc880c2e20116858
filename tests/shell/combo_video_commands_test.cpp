// The combo video link on the champion page's build tab: which combos open and which links pass.
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/champion_page_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/static_data_seam.h"
#include "shell/builders/combo_video_link.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::TovlinModel;

// Also written out as text in the key of the build below, so the two have to change together.
constexpr std::int64_t comboVideoCommandsAhri = 103;

// The number makes each link different, so a test can tell which combo was opened.
QUrl video(int n) { return QUrl(QStringLiteral("https://www.youtube.com/watch?v=%1").arg(n)); }

// The champions page on Ahri's tab `tab`, her mid build loaded with the given combos.
void ahriBuild(TovlinModel& m, int tab, std::vector<league::Combo> combos) {
    // The present game data is copied, extended and put back as a whole; the original object is
    // not edited.
    auto data = std::make_shared<gamedata::GameData>(m.gameData());
    gamedata::GameData::Champion champion;
    champion.alias = champion.name = champion.english = q("Ahri");
    data->champions[static_cast<int>(comboVideoCommandsAhri)] = champion;
    // Runs after the champion is in the map, so that the lookup by name can include it.
    data->fillByName();
    model::test::setGameData(m, data);
    opgg::MetaChampion row;
    row.name = q("Ahri");
    row.pickRate = 0.2;
    model::test::setLanes(m, {{q("mid"), {row}}});
    m.navigation().showPage(view::Page::champions);
    m.championPage().chooseChampion(comboVideoCommandsAhri);
    m.championPage().chooseTab(tab);
    gamedata::ChampionDetail detail;
    detail.id = static_cast<int>(comboVideoCommandsAhri);
    // The champion's data is written straight into the page state instead of being fetched, with
    // the same champion and language as the choices above.
    model::test::ChampionPageSeam::loaded(m.championPage()).set(model::ChampionPageData{comboVideoCommandsAhri, Lang::en, detail, {}, {}});
    league::Build build;
    build.position = q("mid");
    model::BuildDisplay display;
    display.combos = std::move(combos);
    // The key joins champion, lane and language. It has to match what is chosen on the page, since
    // the build is stored under it.
    model::test::ChampionPageSeam::built(m.championPage()).set(model::ChampionPage::KeyedBuild{q("103@mid@en"), std::pair{build, display}});
}

// Rows 0, 1, 4 and 5 keep good links. The sixth combo therefore has nothing wrong with it but its
// place, and its refusal proves the limit of five.
std::vector<league::Combo> sixCombos() {
    std::vector<league::Combo> combos;
    for (int i = 0; i < 6; ++i) combos.push_back(league::Combo{QStringLiteral("combo %1").arg(i), video(i)});
    // The host begins like the video site's but is a different one, so a comparison of the start
    // alone would let it pass.
    combos[2].videoURL = QUrl(QStringLiteral("https://www.youtube.com.evil.example/watch?v=2"));
    combos[3].videoURL.reset();
    return combos;
}

TEST(ComboVideoCommand, OpensTheCheckedLinkOfOneOfTheFirstFiveCombos) {
    struct Case {
        const char* what;
        int tab;
        int row;
        bool opener;
        std::optional<QUrl> opened;
    };
    const Case cases[] = {
        {"the first combo", 1, 0, true, video(0)},
        {"the fifth combo", 1, 4, true, video(4)},
        {"the sixth combo is never opened", 1, 5, true, std::nullopt},
        {"a negative row", 1, -1, true, std::nullopt},
        {"a link off the video site", 1, 2, true, std::nullopt},
        {"a combo without a link", 1, 3, true, std::nullopt},
        {"another tab of the champion page", 3, 0, true, std::nullopt},
        {"no link opener", 1, 0, false, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new rig for each case keeps the tab and the opener of one case from reaching the next.
        model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
        TovlinModel& m = rig.model();
        ahriBuild(m, k.tab, sixCombos());
        std::vector<QUrl> opened;
        m.functions.openLink = nullptr;
        if (k.opener) m.functions.openLink = [&](const QUrl& url) { opened.push_back(url); };
        // Returns nothing when the command was carried out, otherwise the text of the refusal.
        const std::optional<QString> answer = Dispatch::execute(c::ComboVideo{k.row}, m);
        if (k.opened) {
            EXPECT_EQ(answer, std::nullopt);
            // Comparing the whole list also proves that the link was opened exactly once.
            EXPECT_EQ(opened, (std::vector<QUrl>{*k.opened}));
        } else {
            EXPECT_EQ(answer, q("comboVideo: not offered now"));
            // The refusal text alone is not enough: nothing may have been opened before it was
            // given.
            EXPECT_TRUE(opened.empty());
        }
    }
}

TEST(ComboVideoCommand, NoLinkWhereNoBuildIsShown) {
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    ahriBuild(m, 1, sixCombos());
    EXPECT_EQ(comboVideoLink(m, 0), video(0));
    model::test::editMatch(m).unsupported.set(true);
    EXPECT_EQ(comboVideoLink(m, 0), std::nullopt) << "unsupported match";
    // Put back, so that the next check fails or passes by the page alone.
    model::test::editMatch(m).unsupported.set(false);
    m.navigation().showPage(view::Page::profile);
    EXPECT_EQ(comboVideoLink(m, 0), std::nullopt) << "no build page shown";
}

}  // namespace
}  // namespace tovlin::shell
