// Opening the champions page and the lane of the recent games.
#include "model/tovlin_model.h"

#include "model/champion_page.h"
#include "league/lane_names.h"

namespace tovlin::model {

void TovlinModel::openChampions() {
    page.set(view::Page::champions);
    // The first opening shows the table, on the lane the player plays lately.
    if (!m_championPage->opened()) m_championPage->openFirstTime(recentPosition());
}

QString TovlinModel::recentPosition(const std::optional<QString>& excluding) const {
    if (profile->has_value()) {
        for (const client::RecentGame& game : (*profile)->recent) {
            if (game.offPool || game.position == league::lane::all) continue;
            if (excluding && game.position == *excluding) continue;
            return game.position;
        }
    }
    for (const QString& lane : league::lane::order)
        if (!excluding || lane != *excluding) return lane;
    return league::lane::top;
}

}  // namespace tovlin::model
