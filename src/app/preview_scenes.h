// A preview scene served headless ("--serve --preview <scene>"): the scene's model is built,
// staged once, and only then started by the shell loop, so the first snapshot already shows
// the scene.
#pragma once

#include "app/preview_scene.h"

namespace tovlin::app::preview {

// Runs the scene until standard input ends; the process's exit status.
[[nodiscard]] int serveScene(Scene scene);

}  // namespace tovlin::app::preview
