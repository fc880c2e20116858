// The champion page's tabs by number, as the page and its commands count them.
#pragma once

namespace tovlin::model::championTabs {

constexpr int build = 1;
constexpr int skins = 2;
constexpr int matchups = 3;
constexpr int synergies = 4;
constexpr int augments = 5;

}  // namespace tovlin::model::championTabs
