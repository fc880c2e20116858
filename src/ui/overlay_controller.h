// When the overlay window over the game is on screen, whether it takes the mouse, where it sits
// and how large it is; the Tab key of the hold and toggle modes, the five-second peek at a new
// skill point, and the Ctrl+Alt+L hot key that opens and closes the card layout mode. The
// window system is behind `OverlayPlatform`, time behind the injected clock; main thread only.
#pragma once

#include "foundation/clock.h"
#include "settings/settings_types.h"
#include "ui/overlay_geometry.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tovlin::ui {

// The three key bits the overlay reads; nothing else of the keyboard is sampled.
struct OverlayKeys {
    bool tab = false;
    bool alt = false;
    bool super = false;
};

// The window system as the overlay needs it.
class OverlayPlatform {
public:
    virtual ~OverlayPlatform() = default;
    // The window in front is the game's.
    [[nodiscard]] virtual bool gameInFront() = 0;
    [[nodiscard]] virtual OverlayKeys keys() = 0;
    // Grabs or lets go of Ctrl+Alt+L; false when the grab is refused.
    virtual bool setHotKey(bool on) = 0;
    [[nodiscard]] virtual std::vector<overlay::Screen> screens() = 0;
    [[nodiscard]] virtual int primaryScreen() = 0;
    [[nodiscard]] virtual std::optional<overlay::Rect> gameWindow() = 0;
    [[nodiscard]] virtual bool shown() = 0;
    // Shows the hidden window at these frames, taking the mouse and the keyboard only when
    // `interactive` (the window's input flags change only here, while it is hidden).
    virtual void show(const overlay::WindowFrames& frames, bool interactive) = 0;
    virtual void place(const overlay::WindowFrames& frames) = 0;
    virtual void hide() = 0;
    virtual void log(const QString& line) = 0;
};

// What the overlay follows in the model.
struct OverlaySituation {
    bool inGame = false;     // the gameflow phase is "InProgress"
    bool hasBuild = false;   // a build is shown for the pick
    bool layout = false;     // the card layout mode is open
    settings::InGameMode mode = settings::InGameMode::always;
    bool previewing = false; // a preview scene runs
    // The live player's level less the points spent; none without live data.
    std::optional<int> unspent;
    bool operator==(const OverlaySituation&) const = default;
};

class OverlayController {
public:
    static constexpr Clock::Duration pollEvery{30};
    static constexpr Clock::Duration peekFor{5000};

    OverlayController(OverlayPlatform& platform, Clock& clock);
    ~OverlayController();
    OverlayController(const OverlayController&) = delete;
    OverlayController& operator=(const OverlayController&) = delete;

    // Run by the hot key: opens or closes the layout mode in the model.
    std::function<void()> toggleLayout;

    // A new situation from the model; runs the decision step.
    void update(const OverlaySituation& situation);
    // Runs the decision step again (another window came to the front).
    void refresh();
    // The rectangle around the shown cards, none when there is none; re-places a shown window.
    void cardsChanged(std::optional<overlay::Rect> cards);
    // The hot key went down.
    void hotKeyPressed();

    [[nodiscard]] bool polling() const { return m_poll != 0; }
    [[nodiscard]] bool held() const { return m_held; }
    [[nodiscard]] bool toggled() const { return m_toggled; }
    [[nodiscard]] bool peeking() const { return m_peeking; }
    [[nodiscard]] bool hotKeyWanted() const { return m_layoutKey; }
    // The frames the window gets now.
    [[nodiscard]] overlay::WindowFrames frames();

private:
    void decide();
    void setPolling(bool on);
    void schedulePoll();
    void pollPass();
    void peek();
    void stopPeek();
    [[nodiscard]] static bool pressed(const OverlayKeys& keys);

    OverlayPlatform& m_platform;
    Clock& m_clock;
    OverlaySituation m_situation;
    Clock::TimerId m_poll = 0;
    Clock::TimerId m_peek = 0;
    bool m_lastTab = false;
    bool m_held = false;
    bool m_toggled = false;
    bool m_peeking = false;
    int m_lastUnspent = 0;
    std::optional<settings::InGameMode> m_lastMode;
    bool m_lastLayout = false;
    std::optional<overlay::Rect> m_cards;
    bool m_layoutKey = false;
};

}  // namespace tovlin::ui
