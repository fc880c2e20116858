// What the build, champions and profile pages of the snapshot show, as far as the round's loads
// follow it: a build and its header on the build page, a champion's page on the champions page,
// and the search form and progress tab on the profile page.
#pragma once

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The build page is in the tree and shows a build: the pick's display and the match's build.
[[nodiscard]] bool buildShown(const model::TovlinModel& m);
// The build pick's detail is wanted: a build shows on the build page or in the draft's build
// area (its abilities on the skill grid).
[[nodiscard]] bool buildDetailWanted(const model::TovlinModel& m);
// The build page shows its header: a build is shown for a pick.
[[nodiscard]] bool buildHeaderShown(const model::TovlinModel& m);
// The champions page is in the tree with a champion's page: the loaded page data are in the
// settings' language and hold a detail.
[[nodiscard]] bool championPageShown(const model::TovlinModel& m);
// The profile page is in the tree; it always carries the player search.
[[nodiscard]] bool profileSearchShown(const model::TovlinModel& m);

}  // namespace tovlin::shell
