// The stored LP records the profile page charts, read again whenever a new record was kept or
// the account changed.
#include "model/tovlin_model.h"

namespace tovlin::model {

QString TovlinModel::lpKey() const {
    QString who;
    if (const std::optional<client::Profile>& p = profile.get()) who = p->puuid ? *p->puuid : p->name;
    return QString::number(lpKept.get()) + QLatin1Char('|') + who;
}

void TovlinModel::followLPKey() {
    const QString key = lpKey();
    if (matchesView->lpAt == key) return;
    std::vector<records::store::LP> records = storedLPPoints();
    matchesView.mutate([&](MatchesView& v) {
        v.lp = std::move(records);
        v.lpAt = key;
    });
}

}  // namespace tovlin::model
