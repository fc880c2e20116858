// Which engine writes the post-game analysis: the on-device model, the Claude Code tool, or
// none. Stored by the settings under the raw strings below.
#pragma once

#include "foundation/json_record.h"

#include <array>

namespace tovlin::coach {

enum class Engine { apple, claude, off };

inline constexpr std::array<Engine, 3> allEngines = {Engine::apple, Engine::claude, Engine::off};

}  // namespace tovlin::coach

TOVLIN_ENUM_WORDS(tovlin::coach::Engine,
                  {tovlin::coach::Engine::apple, "apple"},
                  {tovlin::coach::Engine::claude, "claude"},
                  {tovlin::coach::Engine::off, "off"});
