/*
 * Builds the default services for the tools from the standard static data, the "opgg" cache and
 * the default endpoint.
 */
#include "app/tool_services.h"

#include "opgg/mcp_session.h"

namespace tovlin::app {

ToolServices ToolServices::standard() {
    return ToolServices{gamedata::DataDragon::standard(), DiskCache::named(QStringLiteral("opgg")),
                        opgg::McpSession::defaultEndpoint()};
}

}  // namespace tovlin::app
