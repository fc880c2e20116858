// OP.GG's key of a champion, the one form every request, cache and refresh uses: the display
// name's letters, digits and spaces, words joined by "_", upper-cased ("Dr. Mundo" gives
// DR_MUNDO). Only championKey() makes one, so no caller can send another form.
#pragma once

#include <QString>

namespace tovlin::opgg {

class ChampionKey {
public:
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] bool isEmpty() const { return m_text.isEmpty(); }
    bool operator==(const ChampionKey&) const = default;

private:
    explicit ChampionKey(QString text) : m_text(std::move(text)) {}
    friend ChampionKey championKey(const QString& displayName);

    QString m_text;
};

// The key of a champion's (English) display name.
[[nodiscard]] ChampionKey championKey(const QString& displayName);

// A key text as it can stand in a file name: upper-case letters, digits and "_".
[[nodiscard]] bool plainKeyText(const QString& text);

}  // namespace tovlin::opgg
