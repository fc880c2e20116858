// Where the player is in the program: the page shown with its profile tab and settings group,
// the card layout, the step of the panel (chosen by hand, else the phase's), stay-here, the
// searches above the lists and the last input; the raise moments with their count, and the
// texts the menu and the frame show of the phase. Its state is private: the shell reads it
// through the queries and changes it through the operations. Its observed values mark the
// model's hub.
#pragma once

#include "foundation/date.h"
#include "foundation/observed.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "model/navigation_reads.h"
#include "view/view_state_presence.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::model {

namespace test {
struct NavigationSeam;
}

class Navigation final : public QObject {
    Q_OBJECT

public:
    // One game of the profile band's strip: its place in the profile's list from 0.
    struct RecentGameRow {
        int id = 0;
        std::optional<QUrl> icon;
        bool win = false;
        QString help;
        bool operator==(const RecentGameRow&) const = default;
    };

    Navigation(Services services, NavigationReads& reads, QObject* parent = nullptr);
    ~Navigation() override;

    // ---- Pages, searches and input (navigation.cpp) ----
    [[nodiscard]] view::Page page() const { return m_page.get(); }
    [[nodiscard]] ProfileTab profileTab() const { return m_profileTab.get(); }
    [[nodiscard]] SettingsGroup settingsGroup() const { return m_settingsGroup.get(); }
    [[nodiscard]] bool cardLayout() const { return m_cardLayout.get(); }
    // The player asked to stay on the page shown when a phase would turn to the live page.
    [[nodiscard]] bool stayHere() const { return m_stayHere.get(); }
    // The text typed in the search of each list, by the list's key.
    [[nodiscard]] const std::map<QString, QString>& listSearch() const { return m_listSearch.get(); }
    // When the player last gave an accepted input; long ago when never.
    [[nodiscard]] Date lastInput() const { return m_lastInput; }

    void showPage(view::Page page);
    void showProfileTab(ProfileTab tab);
    void showSettingsGroup(SettingsGroup group);
    void setCardLayout(bool on);
    void setStayHere(bool on);
    void setListSearch(const QString& key, const QString& text);
    // Forgets the list's search; nothing changes when it has none.
    void clearListSearch(const QString& key);
    void noteInput(Date at);
    // As if the player never gave an input.
    void forgetInput();
    // Calls `listener` after every change of the page while the connection lives (an in-place
    // change notifies without a new page).
    [[nodiscard]] Connection onPageChange(std::function<void()> listener);
    [[nodiscard]] Connection onProfileTabChange(std::function<void()> listener);

    // Shows the champions page; the first opening shows the table on the recent lane.
    void openChampions();
    // The lane of the latest recent game off "all" and `excluding`, else the first lane of the
    // order other than `excluding`.
    [[nodiscard]] QString recentPosition(const std::optional<QString>& excluding = std::nullopt) const;

    // ---- Panel steps and the hero champion (navigation_panel.cpp) ----
    // The step chosen by hand; none follows the phase.
    [[nodiscard]] const std::optional<view::Step>& manualStep() const { return m_manualStep.get(); }
    void setManualStep(std::optional<view::Step> step);
    [[nodiscard]] std::optional<view::Step> phaseStep() const;
    // The manual step when set, else the phase's step.
    [[nodiscard]] std::optional<view::Step> shownStep() const;
    [[nodiscard]] bool stepAvailable(view::Step step) const;
    [[nodiscard]] std::optional<std::int64_t> heroChampion() const;
    [[nodiscard]] std::optional<QUrl> heroArtURL() const;

    // ---- Raise moments (navigation_raises.cpp) ----
    // The moment the phase and the match are at, when the settings raise the window for it.
    [[nodiscard]] std::optional<RaiseMoment> raiseMoment() const;
    // Looks at the moment: a moment other than the one seen last counts as one raise (the
    // first look only notes it). Gives the moment.
    std::optional<RaiseMoment> takeRaise();
    [[nodiscard]] int raises() const { return m_raises.get(); }
    // The moment of the last raise.
    [[nodiscard]] const std::optional<RaiseMoment>& raised() const { return m_raised.get(); }

    // ---- Phase label and status lines (navigation_status_lines.cpp) ----
    [[nodiscard]] QString phaseLabel() const;
    [[nodiscard]] QString menuStatusText() const;
    [[nodiscard]] std::vector<QString> phaseStatusLines() const;
    [[nodiscard]] std::vector<QString> statusLines() const;
    [[nodiscard]] std::vector<RecentGameRow> recentGameRows() const;

private:
    friend struct test::NavigationSeam;

    Services m_services;
    NavigationReads& m_reads;

    Observed<view::Page> m_page{&m_services.hub};
    Observed<ProfileTab> m_profileTab{&m_services.hub};
    Observed<SettingsGroup> m_settingsGroup{&m_services.hub};
    Observed<bool> m_cardLayout{&m_services.hub};
    Observed<bool> m_stayHere{&m_services.hub};
    Observed<std::map<QString, QString>> m_listSearch{&m_services.hub};
    Date m_lastInput{-1e18};
    Observed<std::optional<view::Step>> m_manualStep{&m_services.hub};
    Observed<int> m_raises{&m_services.hub};
    Observed<std::optional<RaiseMoment>> m_raised{&m_services.hub};
    std::optional<RaiseMoment> m_raiseSeen;
    bool m_raiseStarted = false;
};

}  // namespace tovlin::model
