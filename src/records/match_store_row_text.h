// Reading the JSON text of a stored game row (`games.row`).
#pragma once

#include "client/recent_games.h"
#include "records/store_records.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovlin::records::store {

// The row the strict JSON decoding gives, or nothing when it fails.
[[nodiscard]] std::optional<Row> readRowText(std::string_view text);

// The quick reading of the compact form the store writes (no blanks, plain ASCII texts, whole
// numbers, known keys once each); nothing for any other text, which `readRowText` hands to the
// strict decoding. Whatever it gives equals what the strict decoding gives.
[[nodiscard]] std::optional<Row> readPlainRowText(std::string_view text);

// The texts met in one read, each with one QString that every row holding it shares.
class TextCache {
public:
    // The QString of these bytes (printable ASCII), made at the first meeting. The memory up to
    // `readable` after them may be read too.
    [[nodiscard]] QString text(std::string_view bytes, const char* readable);

private:
    struct Short {
        std::uint64_t bytes = 0;  // up to eight bytes as a little-endian load reads them
        std::int32_t size = -1;   // -1: a free slot
        std::uint32_t text = 0;   // in m_shortTexts
    };
    void grow();

    // Texts of up to eight bytes in an open-addressed table of small slots; a few longer ones
    // in a list.
    std::vector<Short> m_short;
    std::vector<QString> m_shortTexts;
    std::vector<std::pair<std::string, QString>> m_long;
};

// The same for the rows of one read: texts that repeat from row to row (lane names, the
// account) share one QString.
class RowTextReader {
public:
    [[nodiscard]] std::optional<Row> read(std::string_view text);
    [[nodiscard]] std::optional<Row> readPlain(std::string_view text);
    // The plain form straight into `game`, as the row's `recentGame()` would give it (the
    // account is not kept); false for any other text, `game` then partly written.
    [[nodiscard]] bool readPlainGame(std::string_view text, client::RecentGame& game);

private:
    TextCache m_texts;
};

}  // namespace tovlin::records::store
