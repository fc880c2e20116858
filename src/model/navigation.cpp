// The pages, the list searches and the last input, the champions page's opening and the lane
// of the recent games.
#include "model/navigation.h"

#include "league/lane_names.h"

#include <utility>

namespace tovlin::model {

// Holds the player's place in the program as observed values, so the setters here need only store
// the new value for the hub to be marked. The last input is a plain date and marks nothing.
// Opening the champions page joins two parts: it switches the page and, the first time, passes on
// the lane found from the recent games.
Navigation::Navigation(Services services, NavigationReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

Navigation::~Navigation() = default;

void Navigation::showPage(view::Page page) { m_page.set(page); }

void Navigation::showProfileTab(ProfileTab tab) { m_profileTab.set(tab); }

void Navigation::showSettingsGroup(SettingsGroup group) { m_settingsGroup.set(group); }

void Navigation::setCardLayout(bool on) { m_cardLayout.set(on); }

void Navigation::setStayHere(bool on) { m_stayHere.set(on); }

void Navigation::setListSearch(const QString& key, const QString& text) {
    // Adds or overwrites the entry. An empty text is stored too; only clearListSearch removes the
    // key.
    m_listSearch.mutate([&](std::map<QString, QString>& texts) { texts[key] = text; });
}

void Navigation::clearListSearch(const QString& key) {
    // An in-place change notifies even when nothing differs, so a missing key must return before
    // it.
    if (!m_listSearch->contains(key)) return;
    m_listSearch.mutate([&](std::map<QString, QString>& texts) { texts.erase(key); });
}

void Navigation::noteInput(Date at) { m_lastInput = at; }

// The same far past value the member starts with.
void Navigation::forgetInput() { m_lastInput = Date{-1e18}; }

Connection Navigation::onPageChange(std::function<void()> listener) { return m_page.onChange(std::move(listener)); }

Connection Navigation::onProfileTabChange(std::function<void()> listener) {
    return m_profileTab.onChange(std::move(listener));
}

void Navigation::openChampions() {
    m_page.set(view::Page::champions);
    // The first opening shows the table, on the lane the player plays lately.
    if (!m_reads.championsOpened()) m_reads.openChampionsFirstTime(recentPosition());
}

QString Navigation::recentPosition(const std::optional<QString>& excluding) const {
    const std::optional<client::Profile>& profile = m_reads.profile();
    if (profile.has_value()) {
        for (const client::RecentGame& game : profile->recent) {
            if (game.offPool || game.position == league::lane::all) continue;
            if (excluding && game.position == *excluding) continue;
            return game.position;
        }
    }
    // Reached without a profile or when every recent game was skipped. If the excluded lane is the
    // first of the order, the second is returned.
    for (const QString& lane : league::lane::order)
        if (!excluding || lane != *excluding) return lane;
    return league::lane::top;
}

}  // namespace tovlin::model
