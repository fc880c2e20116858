/*
 * Returns the application id that was fixed at compile time.
 */
#include "discord/application_id.h"

#ifndef TOVLIN_DISCORD_CLIENT_ID
#define TOVLIN_DISCORD_CLIENT_ID ""
#endif

namespace tovlin::discord {

std::string applicationId() { return TOVLIN_DISCORD_CLIENT_ID; }

}  // namespace tovlin::discord
