// The program's Discord application id, given when the program is built.
#pragma once

#include <string>

namespace tovlin::discord {

// The build option TOVLIN_DISCORD_CLIENT_ID; empty when the build has none, and presence then
// cannot run (Discord refuses a handshake without one).
[[nodiscard]] std::string applicationId();

}  // namespace tovlin::discord
