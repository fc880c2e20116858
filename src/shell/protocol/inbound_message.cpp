/*
 * Turns one queued line into a typed message or throws BadMessage. acceptLine sorts out empty and
 * overlong lines, then decodeInbound parses the rest once and picks the variant's alternative by
 * `t`, checking the fields that kind needs. Commands go on to decodeCommand with the parsed line.
 */
#include "shell/protocol/inbound_message.h"

#include "shell/commands/bad_message.h"
#include "shell/commands/command_decoder.h"
#include "shell/protocol/line_reader.h"
#include "shell/commands/raw_line.h"
#include "shell/builders/text_checks.h"

#include <QStringList>

namespace tovlin::shell {

Inbound decodeInbound(std::string_view line) {
    const RawLine raw = parseRawLine(line);
    // A line without `t` matches no kind and so ends at the final throw.
    const auto kind = [&](const char* word) { return raw.t && *raw.t == QLatin1String(word); };
    if (kind("http")) {
        if (!raw.id) throw BadMessage(QStringLiteral("http: no id"));
        return HttpAnswer{*raw.id, raw.status, raw.body, raw.error};
    }
    if (kind("client")) {
        if (!raw.running) throw BadMessage(QStringLiteral("client: no running"));
        return ClientReport{*raw.running};
    }
    if (kind("folder")) {
        if (!raw.role || (*raw.role != QLatin1String("record") && *raw.role != QLatin1String("backup")))
            throw BadMessage(QStringLiteral("folder: bad or missing role"));
        // A missing path is accepted and passed on as nullopt; only a path that is present is
        // checked.
        if (raw.path && !isCheckedFolderPath(*raw.path)) throw BadMessage(QStringLiteral("folder: bad path"));
        return FolderAnswer{*raw.role, raw.path};
    }
    if (kind("login")) {
        static const QStringList states{QStringLiteral("enabled"), QStringLiteral("requiresApproval"),
                                        QStringLiteral("notRegistered"), QStringLiteral("notFound")};
        if (!raw.state || !states.contains(*raw.state)) throw BadMessage(QStringLiteral("login: bad or missing state"));
        return LoginReport{*raw.state};
    }
    if (kind("command")) return decodeCommand(raw);
    throw BadMessage(QStringLiteral("unknown message type"));
}

std::optional<Inbound> acceptLine(std::string_view line) {
    if (line.empty()) return std::nullopt;
    // The marker is a single byte, so the size test alone would let it through to the parser.
    if (line == tooLongMarker || line.size() > maxLineBytes) throw BadMessage(QStringLiteral("line too long"));
    return decodeInbound(line);
}

QString refusalOf(const HttpAnswer& answer) {
    // For id 7 the text is "http: unknown id 7".
    return QStringLiteral("http: unknown id ") + QString::number(answer.id);
}

QString refusalOf(const ClientReport&) { return QStringLiteral("client: no shell transport here"); }

}  // namespace tovlin::shell
