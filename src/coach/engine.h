// Which engine writes the post-game analysis: the on-device model, the Claude Code tool, or
// none. Stored by the settings under the raw strings below.
#pragma once

#include "foundation/json_record.h"

#include <array>

namespace tovlin::coach {

enum class Engine { apple, claude, off };

inline constexpr std::array<Engine, 3> allEngines = {Engine::apple, Engine::claude, Engine::off};

// What a platform gives the coach: an on-device language model or not; the Claude Code tool
// is there wherever it is installed.
struct EnginePlatform {
    bool onDeviceModel = false;

    // The engine when none is stored: the on-device model where there is one.
    [[nodiscard]] constexpr Engine byDefault() const { return onDeviceModel ? Engine::apple : Engine::claude; }

    // The engine a stored choice works as. The on-device choice is Claude Code where the
    // platform has no on-device model and none was put in its place (`onDeviceAtHand`).
    [[nodiscard]] constexpr Engine inEffect(Engine chosen, bool onDeviceAtHand) const {
        return chosen == Engine::apple && !onDeviceModel && !onDeviceAtHand ? Engine::claude : chosen;
    }

    // Whether an engine in effect works on its own after a game (when the automatic coach is
    // on): the on-device model only; Claude Code spends the player's plan, so it waits for a click.
    [[nodiscard]] constexpr bool worksAlone(Engine inEffect) const { return inEffect == Engine::apple; }
};

// This platform's.
[[nodiscard]] const EnginePlatform& enginePlatform();

}  // namespace tovlin::coach

TOVLIN_ENUM_WORDS(tovlin::coach::Engine,
                  {tovlin::coach::Engine::apple, "apple"},
                  {tovlin::coach::Engine::claude, "claude"},
                  {tovlin::coach::Engine::off, "off"});
