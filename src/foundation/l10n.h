// The UI text table: every interface text by key, in English and Hungarian.
#pragma once

#include "foundation/lang.h"
#include "foundation/l10n_format.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace tovlin::L10n {

// The text keys; a key's index is its position here.
enum class Key : std::uint16_t {
#define TOVLIN_L10N_KEY(name) name,
#include "foundation/l10n_keys.inc"
#undef TOVLIN_L10N_KEY
};

inline constexpr std::size_t keyCount = 0
#define TOVLIN_L10N_KEY(name) +1
#include "foundation/l10n_keys.inc"
#undef TOVLIN_L10N_KEY
    ;

[[nodiscard]] constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key); }

// All keys in index order.
[[nodiscard]] const std::array<Key, keyCount>& allKeys();

// The key's case name ("clientOff"), which is also its text form.
[[nodiscard]] QString keyName(Key key);
[[nodiscard]] std::optional<Key> keyNamed(QStringView name);

// The key for `count` of a text that counts: its singular key when the count is 1 and the
// text has one, else the key itself.
[[nodiscard]] Key byCount(Key plural, std::int64_t count);

// The key's text in the language; a key without an entry gives its case name.
// The table is built on the first call, safely from any thread.
[[nodiscard]] QString text(Key key, Lang lang);

// The key's text filled with the arguments (see l10n_format.h). The same arguments in the
// same order in both languages.
[[nodiscard]] QString text(Key key, Lang lang, std::initializer_list<Arg> args);

}  // namespace tovlin::L10n
