// Cutting a time range out of a video without re-encoding: the packets of its video and
// audio streams are copied into a new MP4, starting at the key frame at or before the start.
#pragma once

#include <QString>

namespace tovlin::recording::av {

// Throws FileError::featureUnsupported when the file does not open as media or has no
// stream an MP4 can hold.
void checkCuttable(const QString& source);

// Writes the range [start, end) seconds of `source` to `target` (replacing its content) as
// an MP4. Blocking; throws FileError.
void streamCopy(const QString& source, const QString& target, double start, double end);

}  // namespace tovlin::recording::av
