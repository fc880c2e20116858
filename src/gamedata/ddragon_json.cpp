/*
 * Reads the version list and checks the id, version and alias texts of Data Dragon documents.
 * Input that does not fit is answered with nothing or false. The first version comes from the
 * whole list, and both forms of the id reader accept the same texts: an optional sign, then ASCII
 * digits, within the range of int.
 */
#include "gamedata/ddragon_json.h"

#include <algorithm>
#include <cstdint>
#include <limits>


namespace tovlin::gamedata::ddragon {

std::optional<std::vector<QString>> versionList(const QByteArray& bytes) {
    auto list = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!list) return std::nullopt;
    auto versions = json::tryDecode<std::vector<QString>>(*list);
    if (!versions || versions->empty()) return std::nullopt;
    return versions;
}

std::optional<QString> firstVersion(const QByteArray& bytes) {
    auto versions = versionList(bytes);
    if (!versions) return std::nullopt;
    return versions->front();
}

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<int> decimalId(const QString& text) {
    const qsizetype sign = !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    // The digit check is needed because toInt alone also takes surrounding blanks, so " 12" would
    // pass.
    if (text.size() == sign || !std::all_of(text.begin() + sign, text.end(), isAsciiDigit)) return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<int> decimalId(std::string_view text) {
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    if (text.size() == sign) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = sign; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // One above the int maximum is still let through so that "-2147483648" reaches the
        // negation below. Stopping here also keeps a long run of digits from overflowing 64 bits.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    if (text.front() == '-') value = -value;
    // "2147483648" passes the loop and is refused here.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// Digits, then any number of "." and digits.
bool safeVersion(const QString& version) {
    // True just after a digit, so a dot needs a digit before it and the text must end in one:
    // "14.1" passes, while "14..1", "14." and empty text do not.
    bool afterDigit = false;
    for (QChar c : version) {
        if (isAsciiDigit(c))
            afterDigit = true;
        else if (c == u'.' && afterDigit)
            afterDigit = false;
        else
            return false;
    }
    return afterDigit;
}

bool safeAlias(const QString& alias) {
    return !alias.isEmpty() && std::all_of(alias.begin(), alias.end(), [](QChar c) {
        return isAsciiDigit(c) || c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

}  // namespace tovlin::gamedata::ddragon
