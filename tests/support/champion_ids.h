// Champion ids of the game's static data that the tests name.
#pragma once

#include <cstdint>

namespace tovlin::test::champions {

inline constexpr std::int64_t annie = 1, galio = 3, twistedFate = 4, leblanc = 7, vladimir = 8, jax = 24,
                              amumu = 32, mundo = 36, caitlyn = 51, leeSin = 64, garen = 86, lux = 99,
                              ahri = 103, darius = 122, yasuo = 157, jinx = 222, zed = 238, vi = 254,
                              aatrox = 266, nami = 267;

}  // namespace tovlin::test::champions
