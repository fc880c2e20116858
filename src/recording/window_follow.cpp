#include "recording/window_follow.h"

namespace tovlin::recording {

namespace {

// While the followed window is not the game process's own, every this many checks the
// windows are listed again for a surer one.
constexpr int lookAgainEvery = 4;

}  // namespace

WindowFollow::WindowFollow(QString display, QString processName, std::uint32_t start)
    : m_display(std::move(display)), m_processName(std::move(processName)), m_window(start) {}

std::optional<CaptureWindow> WindowFollow::now() {
    const XScreen screen(m_display);
    if (!screen.connected()) return std::nullopt;
    ++m_checks;
    const std::optional<ScreenWindow> current = screen.window(m_window);
    if (current && m_checks == 1) m_match = gameMatch(*current, m_processName);
    const bool surest = current && m_match == GameMatch::process;
    if (!current || (!surest && m_checks % lookAgainEvery == 0)) {
        if (const std::optional<ScreenWindow> found = largestGameWindow(screen.windows(), m_processName)) {
            const std::optional<GameMatch> match = gameMatch(*found, m_processName);
            if (!current || !m_match || (match && *match < *m_match)) {
                m_window = found->id;
                m_match = match;
                return CaptureWindow{found->id, found->frame};
            }
        }
    }
    if (!current || !current->mapped) return std::nullopt;
    return CaptureWindow{current->id, current->frame};
}

}  // namespace tovlin::recording
