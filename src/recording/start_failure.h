// Why a recording could not start, and the short failure texts of the log lines.
#pragma once

#include <QString>

#include <exception>

namespace tovlin::recording {

class Failure : public std::exception {
public:
    enum class Kind { noGame, noDisplay, noX11 };

    explicit Failure(Kind kind) : m_kind(kind) {}
    [[nodiscard]] Kind kind() const { return m_kind; }
    // "game not listed after 20 s", "no display for the game", "recording needs an X11 or
    // XWayland display"
    [[nodiscard]] const char* what() const noexcept override;

private:
    Kind m_kind;
};

// A Failure's text, a MediaUnavailable's description; any other error as its domain, a blank
// and its code in decimal.
[[nodiscard]] QString failureText(const std::exception& error);

}  // namespace tovlin::recording
