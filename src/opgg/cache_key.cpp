/*
 * Hashes a tool's arguments into a file name that stays the same between runs, and checks the form
 * of patch names.
 */
#include "opgg/cache_key.h"

#include <QRegularExpression>

namespace tovlin::opgg {

std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Unsigned, so that bytes above 127 are not sign-extended before the XOR.
    for (unsigned char b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

QString cacheKey(const QString& tool, const json::Json& arguments) {
    std::string text;
    if (arguments.is_object()) {
        text = json::dump(arguments);  // sorted keys, compact
        // Slashes are written escaped, as the copies written so far have them.
        std::string escaped;
        escaped.reserve(text.size());
        for (char c : text) {
            if (c == '/') escaped += '\\';
            escaped += c;
        }
        text = std::move(escaped);
    }
    return tool + QLatin1Char('-') + QStringLiteral("%1").arg(fnv1a64(text), 16, 16, QLatin1Char('0'));
}

bool validPatch(const QString& patch) {
    // The whole text must match: "15.1" and "15.1.1" pass, "15." and a fifth group do not.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,6}(\\.[0-9]{1,6}){0,3}")));
    return shape.match(patch).hasMatch();
}

}  // namespace tovlin::opgg
