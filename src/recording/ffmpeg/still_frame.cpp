/*
 * Turns a list of moments in a video into JPEGs. stillJpegs opens the file once and keeps one
 * decoder and one frame for the whole list; for each moment frameAt seeks and decodes into that
 * frame, and encode scales and compresses it with an encoder made for that picture. The moments
 * are independent: they may come in any order, and one that fails leaves its own slot empty while
 * the rest go on.
 */
#include "recording/ffmpeg/still_frame.h"

#include "recording/ffmpeg/av_handles.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

namespace tovlin::recording::av {

namespace {

struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Decodes from the key frame before `seconds` up to the first frame that shows at
// `seconds` − 0.5 or later; the frame is left in `frame`.
bool frameAt(AVFormatContext* input, int index, AVCodecContext* codec, double seconds, AVFrame* frame) {
    const AVStream* stream = input->streams[index];
    const double base = av_q2d(stream->time_base);
    const std::int64_t first = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // With a time base of 1/1000, a start time of 100 and seconds = 3, target is 3100 and earliest
    // 2600. Decoding from the key frame drops pictures before 2600 and returns the first one from
    // there on.
    const auto target = first + static_cast<std::int64_t>(std::llround(seconds / base));
    const auto earliest = first + static_cast<std::int64_t>(std::llround((seconds - 0.5) / base));
    if (av_seek_frame(input, index, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Pictures buffered before the seek would otherwise come out as if they belonged to this
    // moment. The flush also revives a decoder that an earlier moment drained, which would accept
    // no more packets.
    avcodec_flush_buffers(codec);
    Packet packet(av_packet_alloc());
    if (!packet) return false;
    bool draining = false;
    // Packets of other streams count too, so the limit bounds the work when the key frame lies far
    // back.
    for (int read = 0; read < 2000; ++read) {
        if (!draining) {
            const int status = av_read_frame(input, packet.get());
            if (status < 0) {
                draining = true;
                avcodec_send_packet(codec, nullptr);
            } else {
                const bool ours = packet->stream_index == index;
                if (ours) avcodec_send_packet(codec, packet.get());
                av_packet_unref(packet.get());
                if (!ours) continue;
            }
        }
        const int got = avcodec_receive_frame(codec, frame);
        if (got == AVERROR_EOF) return false;
        // Normally the decoder just wants more input; once draining has begun there is none left
        // to give.
        if (got < 0) {
            if (draining) return false;
            continue;
        }
        const std::int64_t pts = frame->best_effort_timestamp;
        // A picture without a timestamp cannot be compared with the range and is taken as it is.
        if (pts == AV_NOPTS_VALUE || pts >= earliest) return true;
        av_frame_unref(frame);
    }
    return false;
}

std::optional<QByteArray> encode(const AVFrame* picture, int maxSide, double quality) {
    // The factor never exceeds 1, so small pictures are not enlarged. With maxSide 320, 1280 × 540
    // gives 0.25 and 320 × 135; the sides are then cut to even numbers, here 320 × 134, because
    // the pixel format shares one colour sample between two pixels each way.
    const double shrink = std::min({1.0, static_cast<double>(maxSide) / picture->width,
                                    static_cast<double>(maxSide) / picture->height});
    const int width = std::max(2, static_cast<int>(std::lround(picture->width * shrink)) / 2 * 2);
    const int height = std::max(2, static_cast<int>(std::lround(picture->height * shrink)) / 2 * 2);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!encoder) return std::nullopt;
    Codec codec(avcodec_alloc_context3(encoder));
    if (!codec) return std::nullopt;
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    codec->time_base = AVRational{1, 25};
    codec->color_range = AVCOL_RANGE_JPEG;
    // Quality 1 is the finest scale (2), 0 the coarsest (31).
    const int q = std::clamp(static_cast<int>(std::lround(2 + (1 - quality) * 29)), 2, 31);
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    // A quality of 0.8 gives 2 + 0.2 × 29 = 7.8, so q is 8. Equal limits below leave the encoder
    // no other scale to choose.
    codec->global_quality = FF_QP2LAMBDA * q;
    codec->qmin = q;
    codec->qmax = q;
    if (avcodec_open2(codec.get(), encoder, nullptr) < 0) return std::nullopt;

    Frame scaled(av_frame_alloc());
    if (!scaled) return std::nullopt;
    scaled->format = AV_PIX_FMT_YUVJ420P;
    scaled->width = width;
    scaled->height = height;
    scaled->quality = codec->global_quality;
    if (av_frame_get_buffer(scaled.get(), 0) < 0) return std::nullopt;
    std::unique_ptr<SwsContext, ScalerFreer> scaler(
        sws_getContext(picture->width, picture->height, static_cast<AVPixelFormat>(picture->format), width, height,
                       AV_PIX_FMT_YUVJ420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) return std::nullopt;
    sws_scale(scaler.get(), picture->data, picture->linesize, 0, picture->height, scaled->data, scaled->linesize);

    if (avcodec_send_frame(codec.get(), scaled.get()) < 0) return std::nullopt;
    // Ends the input, so that the encoder gives out its single picture without waiting for more.
    avcodec_send_frame(codec.get(), nullptr);
    Packet packet(av_packet_alloc());
    if (!packet || avcodec_receive_packet(codec.get(), packet.get()) < 0) return std::nullopt;
    // Copies the bytes, since the packet frees its own on return.
    QByteArray jpeg(reinterpret_cast<const char*>(packet->data), packet->size);
    if (jpeg.isEmpty()) return std::nullopt;
    return jpeg;
}

}  // namespace

std::vector<std::optional<QByteArray>> stillJpegs(const QString& path, const std::vector<double>& times, int maxSide,
                                                  double quality) {
    // Sized at once, so that an early return still gives one empty slot per time.
    std::vector<std::optional<QByteArray>> out(times.size());
    try {
        Input input = openInput(path);
        const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index < 0) return out;
        const AVStream* stream = input->streams[index];
        const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!decoder) return out;
        Codec codec(avcodec_alloc_context3(decoder));
        if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) return out;
        if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return out;
        Frame frame(av_frame_alloc());
        if (!frame) return out;
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (!std::isfinite(times[i]) || times[i] < 0) continue;
            if (frameAt(input.get(), index, codec.get(), times[i], frame.get())) out[i] = encode(frame.get(), maxSide, quality);
            av_frame_unref(frame.get());
        }
    } catch (const FileError&) {
        // every time stays without a picture
    }
    return out;
}

}  // namespace tovlin::recording::av
