/*
 * Supplies the setting values that need more than a plain number or text: label keys, default card
 * places, note keys, lane lists and the challenge's JSON bytes. Encoding and decoding a challenge
 * both report unusable input as an empty optional.
 */
#include "settings/settings_types.h"

namespace tovlin::settings {

L10n::Key labelKey(InGameMode mode) {
    // Indexed by the enumerator's value, so the order must stay that of InGameMode: hold is 2 and
    // picks modeHold.
    static constexpr std::array<L10n::Key, 4> keys = {
        L10n::Key::modeOff, L10n::Key::modeAlways, L10n::Key::modeHold, L10n::Key::modeToggle};
    return keys[static_cast<std::size_t>(mode)];
}

const CardPlaces& defaultCardPlaces() {
    static const CardPlaces places = {
        {QStringLiteral("build"), {1.0, 0.5}},
        {QStringLiteral("enemies"), {1.0, 0.5}},
        {QStringLiteral("augments"), {1.0, 0.5}},
        {QStringLiteral("timers"), {1.0, 0.5}},
    };
    return places;
}

QString noteKey(int champion, std::optional<int> opponent) {
    if (!opponent) return QString::number(champion);
    return QString::number(champion) + QLatin1Char('-') + QString::number(*opponent);
}

std::optional<QByteArray> encodeChallenge(const coach::Challenge& challenge, QString* error) {
    // An unpaired surrogate has no UTF-8 form, so the account is checked before encoding.
    if (challenge.account && !challenge.account->isValidUtf16()) {
        if (error) *error = QStringLiteral("the account is not valid text");
        return std::nullopt;
    }
    return QByteArray::fromStdString(json::encodeText(challenge));
}

std::optional<coach::Challenge> decodeChallenge(const QByteArray& bytes) {
    try {
        return json::decodeBytes<coach::Challenge>(bytes);
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

const ChampionList& laneList(const PickLists& lists, const QString& lane) {
    // Static because a reference to it is returned; a found list, in contrast, lives only as long
    // as `lists`.
    static const ChampionList empty;
    const auto it = lists.find(lane);
    return it == lists.end() ? empty : it->second;
}

}  // namespace tovlin::settings
