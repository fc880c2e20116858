/*
 * Turns an error into one line of text by its kind, adding the status for HTTP failures and the
 * payload for parse, protocol and tool failures.
 */
#include "opgg/opgg_error.h"

namespace tovlin::opgg {

QString OPGGError::description() const {
    switch (m_kind) {
    case Kind::http: return QStringLiteral("OP.GG HTTP error: ") + QString::number(m_status);
    case Kind::parse: return QStringLiteral("Could not parse OP.GG response (") + m_payload + QStringLiteral(")");
    case Kind::rpc: return QStringLiteral("OP.GG protocol error: ") + m_payload;
    case Kind::tool: return QStringLiteral("OP.GG tool error: ") + m_payload;
    case Kind::noSession: return QStringLiteral("OP.GG: no session id returned");
    case Kind::noText: return QStringLiteral("OP.GG: empty response");
    }
    // Reached only by a value outside the enum. Without a default label, compilers can warn when a
    // new Kind has no case.
    return {};
}

}  // namespace tovlin::opgg
