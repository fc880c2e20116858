#include "app/tool_services.h"

#include "opgg/opgg_client.h"

namespace tovlin::app {

ToolServices ToolServices::standard() {
    return ToolServices{DataDragon::standard(), DiskCache::named(QStringLiteral("opgg")), opgg::OPGGClient::defaultEndpoint()};
}

}  // namespace tovlin::app
