/*
 * Finds one moment of a video with FFmpeg and hands it back as an 8-bit gray picture. It seeks to
 * a key frame before the moment, then feeds the decoder packet by packet and converts the frames
 * as they come out, until one reaches the moment. The latest converted picture is kept throughout,
 * so a stream that ends early still has something to return. Brightness is then read from the
 * packed bytes.
 */
#include "video_frames.h"

#include "recording/ffmpeg/av_handles.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace tovlin::test {

namespace av = recording::av;

int VideoPicture::brightest(int x, int y, int w, int h) const {
    int most = 0;
    // Both ends are clipped, so a rectangle wholly outside the picture runs no loop and gives 0.
    // The bytes go through unsigned char because plain char may be signed, which would turn 200
    // into -56.
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row)
        for (int column = std::max(0, x); column < std::min(width, x + w); ++column)
            most = std::max(most, int(static_cast<unsigned char>(luma[row * width + column])));
    return most;
}

namespace {

VideoPicture lumaOf(const AVFrame* frame) {
    VideoPicture picture;
    picture.width = frame->width;
    picture.height = frame->height;
    picture.luma = QByteArray(qsizetype(frame->width) * frame->height, '\0');
    SwsContext* gray = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                                      frame->height, AV_PIX_FMT_GRAY8, SWS_POINT, nullptr, nullptr, nullptr);
    if (!gray) return picture;
    uint8_t* target[4] = {reinterpret_cast<uint8_t*>(picture.luma.data()), nullptr, nullptr, nullptr};
    // The rows are packed without padding, so the stride is the bare width; brightest() relies on
    // this when it indexes by row * width.
    const int stride[4] = {frame->width, 0, 0, 0};
    sws_scale(gray, frame->data, frame->linesize, 0, frame->height, target, stride);
    sws_freeContext(gray);
    return picture;
}

}  // namespace

std::optional<VideoPicture> pictureAt(const QString& path, double seconds) {
    av::Input input = av::openInput(path);
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec) return std::nullopt;
    AVStream* stream = input->streams[index];
    av::Codec decoder(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 || avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return std::nullopt;
    // Timestamps count in the stream's time base: with 1/1000, 1.5 s becomes 1500.
    const auto target = static_cast<std::int64_t>(seconds / av_q2d(stream->time_base));
    av_seek_frame(input.get(), index, target, AVSEEK_FLAG_BACKWARD);
    av::Packet packet(av_packet_alloc());
    av::Frame frame(av_frame_alloc());
    std::optional<VideoPicture> last;
    auto take = [&]() -> bool {  // true once the frame at the moment is in hand
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            last = lumaOf(frame.get());
            const bool reached = frame->best_effort_timestamp != AV_NOPTS_VALUE && frame->best_effort_timestamp >= target;
            av_frame_unref(frame.get());
            if (reached) return true;
        }
        return false;
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == index;
        if (ours) avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        if (ours && take()) return last;
    }
    // A null packet starts draining: frames the decoder still held back come out, and without it
    // the end of the video would be missed.
    avcodec_send_packet(decoder.get(), nullptr);
    take();
    return last;
}

}  // namespace tovlin::test
