/*
 * Hands both calls straight to the media engine, and whatever it throws reaches the caller.
 */
#include "recording/stream_copy.h"

#include "recording/media_module.h"

namespace tovlin::recording {

void checkCuttable(const QString& source) { mediaEngine().checkCuttable(source); }

void streamCopy(const QString& source, const QString& target, double start, double end) {
    mediaEngine().streamCopy(source, target, start, end);
}

}  // namespace tovlin::recording
