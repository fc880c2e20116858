// The coach download key names the stored account, else the profile's puuid.
#include "model/coach.h"
#include "model/gameflow_seam.h"
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

TEST(CoachFetchKey, StoredAccountThenProfilePuuidThenNothing) {
    // Without a store or a client the model starts with neither an account nor a profile, so the
    // key is the position behind a bare slash.
    ModelRig rig(ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    EXPECT_EQ(m.coach().coachFetchKey(QStringLiteral("mid")), QStringLiteral("/mid"));

    client::Profile profile;
    profile.puuid = QStringLiteral("from-profile");
    test::profileOf(m).set(profile);
    EXPECT_EQ(m.coach().coachFetchKey(QStringLiteral("mid")), QStringLiteral("from-profile/mid"));

    // The profile stays set, so this key shows that the stored account wins over its puuid.
    StoredGamesSeam::account(m.storedGames()).set(QStringLiteral("stored"));
    EXPECT_EQ(m.coach().coachFetchKey(QStringLiteral("top")), QStringLiteral("stored/top"));
}

}  // namespace
}  // namespace tovlin::model::test
