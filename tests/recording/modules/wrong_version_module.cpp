// A media module built for another interface version: its factory must never be called.
#include "recording/media_engine.h"

#include <cstdlib>

extern "C" {

__attribute__((visibility("default"))) int tovlin_media_engine_version() {
    return tovlin::recording::mediaEngineVersion + 1;
}

__attribute__((visibility("default"))) tovlin::recording::MediaEngine* tovlin_media_engine_create(
    const tovlin::recording::MediaHost*) {
    std::abort();
}

}  // extern "C"
