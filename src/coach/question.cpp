/*
 * Cuts a question by characters and then by bytes, so that both limits hold, and condenses games
 * into one line of counts or groups by champion. Trimming comes before clipping, so leading blanks
 * use up no room.
 */
#include "coach/question.h"

#include "foundation/characters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tovlin::coach {

QString clipQuestion(const QString& text) {
    QString out = firstCharacters(text, questionCharacters);
    // 300 characters of 4 bytes fit exactly, but joined ones can take more. Without an earlier
    // boundary the finder returns -1, which the maximum turns into an empty text, ending the loop.
    while (out.toUtf8().size() > questionBytes) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, out);
        finder.toEnd();
        const qsizetype last = finder.toPreviousBoundary();
        out.truncate(std::max<qsizetype>(last, 0));
    }
    return out;
}

std::optional<QString> cleanQuestion(const QString& text) {
    const QString out = clipQuestion(text.trimmed());
    if (out.isEmpty()) return std::nullopt;
    return out;
}

QString totalsLine(const std::vector<Game>& games) {
    const auto won = std::count_if(games.begin(), games.end(), [](const Game& g) { return g.row.win; });
    // A game counts once, however many early deaths it has.
    const auto early = std::count_if(games.begin(), games.end(), [](const Game& g) {
        return std::any_of(g.detail.deaths.begin(), g.detail.deaths.end(), [](const auto& d) { return d.time < 600; });
    });
    const auto n = static_cast<long long>(games.size());
    return QStringLiteral("%1 games, %2 won, %3 lost, %4 with a death before 10:00")
        .arg(n)
        .arg(static_cast<long long>(won))
        .arg(n - static_cast<long long>(won))
        .arg(static_cast<long long>(early));
}

std::map<int, std::vector<Game>> byChampion(const std::vector<Game>& games) {
    std::map<int, std::vector<Game>> out;
    for (const Game& g : games) out[g.row.championId].push_back(g);
    return out;
}

}  // namespace tovlin::coach
