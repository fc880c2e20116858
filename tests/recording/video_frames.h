// The picture of a test video at a moment, as its brightness, for tests that check what a
// recording shows.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovlin::test {

struct VideoPicture {
    int width = 0;
    int height = 0;
    QByteArray luma;  // width x height, row after row

    // The brightest luma value in the rectangle (clipped to the picture); 0 when it is empty.
    [[nodiscard]] int brightest(int x, int y, int w, int h) const;
    [[nodiscard]] int brightest() const { return brightest(0, 0, width, height); }
};

// The first frame shown at or after `seconds` (the last one when the video ends before);
// nothing when the file has no video that decodes.
[[nodiscard]] std::optional<VideoPicture> pictureAt(const QString& path, double seconds);

}  // namespace tovlin::test
