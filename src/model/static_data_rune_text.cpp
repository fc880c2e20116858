// The rune statistic texts of a version and locale: one shared load per key, one forced
// reload when an opened game uses a rune the texts lack, and a later retry of an empty load.
#include "model/static_data.h"

#include "foundation/checked_number.h"

#include <QPointer>

#include <chrono>
#include <cmath>
#include <limits>

namespace tovlin::model {

namespace {

using Descriptions = records::RuneOutcomes::Descriptions;

constexpr std::chrono::seconds emptyRetry{60};

SharedTask<Descriptions> startLoad(std::shared_ptr<const gamedata::GameData> data, bool force) {
    return SharedTask<Descriptions>::start([data = std::move(data), force]() -> QCoro::Task<Descriptions> {
        co_return co_await records::RuneOutcomes::load(*data, force);
    });
}

std::vector<int> playerRunes(const records::MatchDetail& detail) {
    std::vector<int> ids;
    const records::MatchDetail::Line* me = detail.myLine();
    if (!me) return ids;
    for (int i = 0; i < 6; ++i) {
        const auto value = me->stats.find(QStringLiteral("perk") + QString::number(i));
        if (value == me->stats.end() || !std::isfinite(value->second)) continue;
        const std::optional<std::int64_t> id = truncatedInteger<std::int64_t>(value->second);
        if (id && *id > 0 && *id <= std::numeric_limits<int>::max()) ids.push_back(static_cast<int>(*id));
    }
    return ids;
}

}  // namespace

QCoro::Task<Descriptions> StaticData::runeTexts(records::MatchDetail detail) {
    const QPointer<StaticData> alive(this);
    co_await loadGameData();
    if (!alive) co_return Descriptions{};
    const std::shared_ptr<const gamedata::GameData> data = m_game.get();
    const QString key = data->version + QLatin1Char('/') + data->locale;

    auto stored = m_runeText.find(key);
    // An empty load is tried again once its pause is over, not kept for the model's life.
    if (stored != m_runeText.end() && stored->second.isDone()) {
        const auto empty = m_runeTextEmpty.find(key);
        if (empty != m_runeTextEmpty.end() && m_services.clock->now() - empty->second >= emptyRetry) {
            m_runeTextEmpty.erase(empty);
            m_runeText.erase(stored);
            stored = m_runeText.end();
        }
    }
    if (stored == m_runeText.end()) stored = m_runeText.emplace(key, startLoad(data, false)).first;
    const SharedTask<Descriptions> first = stored->second;
    Descriptions texts = co_await first.result();
    if (!alive) co_return Descriptions{};
    if (texts.empty()) {
        m_runeTextEmpty.try_emplace(key, m_services.clock->now());
        co_return texts;
    }

    const std::vector<int> runes = playerRunes(detail);
    const bool missing = std::any_of(runes.begin(), runes.end(), [&](int id) { return !texts.contains(id); });
    if (!missing || m_runeTextRenewed.contains(key)) co_return texts;
    m_runeTextRenewed.insert(key);
    const SharedTask<Descriptions> renewed = startLoad(data, true);
    m_runeText.insert_or_assign(key, renewed);
    Descriptions fresh = co_await renewed.result();
    if (!alive) co_return Descriptions{};
    co_return fresh;
}

}  // namespace tovlin::model
