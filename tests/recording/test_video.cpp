/*
 * Encodes a short synthetic clip with FFmpeg and muxes it into an MP4, so that tests have a real
 * file to work on. writeTestVideo opens the encoders, writes the header, then feeds whichever
 * stream is behind in time; each frame passes through avcodec_send_frame and drain into the
 * interleaving muxer. Both encoders must be flushed after the last frame and before the trailer.
 * copyTestVideo encodes one master per process and hands out copies of it.
 */
#include "test_video.h"

#include "recording/ffmpeg/av_handles.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tovlin::test {

namespace av = recording::av;

namespace {

// The codec context is owned here, while the stream belongs to the AVFormatContext and goes with
// it. An empty codec means the stream is not in use, as for audio when none is wanted.
struct Encoder {
    av::Codec codec;
    AVStream* stream = nullptr;
    int64_t next = 0;  // next frame's pts in the codec's time base
};

// Moves every packet the encoder has ready into the file. EAGAIN (wants more input) and EOF (fully
// flushed) both count as success, so the same loop serves ordinary frames and the final flush.
bool drain(AVFormatContext* out, Encoder& enc, AVPacket* packet) {
    for (;;) {
        const int status = avcodec_receive_packet(enc.codec.get(), packet);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
        if (status < 0) return false;
        // Writing the header may change the stream's time base, so timestamps are converted here:
        // with a stream at 1/12800, pts 3 at 1/25 becomes 1536.
        av_packet_rescale_ts(packet, enc.codec->time_base, enc.stream->time_base);
        packet->stream_index = enc.stream->index;
        // This call takes over the packet's data and leaves it blank, so the one packet is reused
        // without an unref.
        if (av_interleaved_write_frame(out, packet) < 0) return false;
    }
}

bool openVideo(AVFormatContext* out, Encoder& enc, const TestVideo& wanted) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    const bool x264 = codec != nullptr;
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return false;
    enc.codec.reset(avcodec_alloc_context3(codec));
    AVCodecContext* c = enc.codec.get();
    c->width = wanted.width;
    c->height = wanted.height;
    c->time_base = AVRational{1, wanted.fps};
    c->framerate = AVRational{wanted.fps, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = wanted.fps;
    c->keyint_min = wanted.fps;
    c->bit_rate = 200000;
    // MP4 keeps the codec headers in the file's own header. The flag has to be set before
    // avcodec_open2, which then fills the extradata copied to the stream below.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (x264) {
        av_opt_set(c->priv_data, "preset", "veryfast", 0);
        // Turning scene cuts off and pinning both key frame limits to fps makes the key frames
        // predictable: at 25 fps they fall on frames 0, 25, 50 and so on.
        const std::string params = "scenecut=0:keyint=" + std::to_string(wanted.fps) + ":min-keyint=" + std::to_string(wanted.fps);
        av_opt_set(c->priv_data, "x264-params", params.c_str(), 0);
    }
    if (avcodec_open2(c, codec, nullptr) < 0) return false;
    enc.stream = avformat_new_stream(out, nullptr);
    if (!enc.stream || avcodec_parameters_from_context(enc.stream->codecpar, c) < 0) return false;
    enc.stream->time_base = c->time_base;
    return true;
}

bool openAudio(AVFormatContext* out, Encoder& enc) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return false;
    enc.codec.reset(avcodec_alloc_context3(codec));
    AVCodecContext* c = enc.codec.get();
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = 48000;
    av_channel_layout_default(&c->ch_layout, 2);
    c->bit_rate = 64000;
    // One tick per sample, so next counts samples for audio where it counts frames for video.
    c->time_base = AVRational{1, 48000};
    if (out->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0) return false;
    enc.stream = avformat_new_stream(out, nullptr);
    if (!enc.stream || avcodec_parameters_from_context(enc.stream->codecpar, c) < 0) return false;
    enc.stream->time_base = c->time_base;
    return true;
}

bool videoFrame(Encoder& enc, AVFrame* frame) {
    AVCodecContext* c = enc.codec.get();
    // The encoder may still hold the previous picture. Dropping our reference and allocating a new
    // buffer keeps this frame from overwriting it.
    av_frame_unref(frame);
    frame->format = c->pix_fmt;
    frame->width = c->width;
    frame->height = c->height;
    if (av_frame_get_buffer(frame, 0) < 0) return false;
    const auto i = static_cast<int>(enc.next);
    // Rows are stepped by linesize, which may be wider than the picture. The sum wraps at 256:
    // pixel (100, 50) of frame 40 is 100 + 50 + 120 = 270, stored as 14.
    for (int y = 0; y < c->height; ++y)
        for (int x = 0; x < c->width; ++x) frame->data[0][y * frame->linesize[0] + x] = static_cast<uint8_t>(x + y + i * 3);
    // YUV 4:2:0 has chroma planes of half the width and half the height.
    for (int y = 0; y < c->height / 2; ++y)
        for (int x = 0; x < c->width / 2; ++x) {
            frame->data[1][y * frame->linesize[1] + x] = static_cast<uint8_t>(128 + y + i);
            frame->data[2][y * frame->linesize[2] + x] = static_cast<uint8_t>(64 + x + i * 2);
        }
    frame->pts = enc.next++;
    return true;
}

bool audioFrame(Encoder& enc, AVFrame* frame) {
    AVCodecContext* c = enc.codec.get();
    av_frame_unref(frame);
    frame->format = c->sample_fmt;
    // The encoder fixes frame_size when it opens. Only whole frames are sent, so audio can run
    // slightly long: with 1024, 20 s takes 938 frames, or 960512 samples.
    frame->nb_samples = c->frame_size;
    frame->sample_rate = c->sample_rate;
    if (av_channel_layout_copy(&frame->ch_layout, &c->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0) return false;
    // The format is planar, with one buffer per channel. The phase comes from the absolute sample
    // index, so the tone has no jump between frames.
    for (int ch = 0; ch < c->ch_layout.nb_channels; ++ch) {
        auto* samples = reinterpret_cast<float*>(frame->data[ch]);
        for (int s = 0; s < c->frame_size; ++s)
            samples[s] = 0.2f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(enc.next + s) / c->sample_rate));
    }
    frame->pts = enc.next;
    enc.next += c->frame_size;
    return true;
}

}  // namespace

bool writeTestVideo(const QString& path, const TestVideo& wanted) {
    av::bridgeLog();  // the encoders' chatter stays out of the test output
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, nullptr, "mp4", name.constData()) < 0) {
        ADD_FAILURE() << "no mp4 muxer";
        return false;
    }
    av::Output out(raw);
    Encoder video, audio;
    if (!openVideo(out.get(), video, wanted) || (wanted.audio && !openAudio(out.get(), audio))) {
        ADD_FAILURE() << "cannot open the encoders";
        return false;
    }
    // The streams must exist before the header is written, and the header must come before any
    // packet.
    if (avio_open(&out->pb, name.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(out.get(), nullptr) < 0) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return false;
    }
    av::Packet packet(av_packet_alloc());
    av::Frame frame(av_frame_alloc());
    const int64_t frames = static_cast<int64_t>(wanted.seconds) * wanted.fps;
    const int64_t samples = static_cast<int64_t>(wanted.seconds) * 48000;
    bool ok = true;
    while (ok) {
        const bool videoLeft = video.next < frames;
        const bool audioLeft = wanted.audio && audio.next < samples;
        if (!videoLeft && !audioLeft) break;
        // The counters have different units, so they are compared in seconds, and video wins a
        // tie. At 25 fps with 1024-sample audio frames the order starts video, audio, audio,
        // video, since 0.04 s lies before 2048 / 48000 = 0.043 s.
        const bool takeVideo =
            videoLeft && (!audioLeft || static_cast<double>(video.next) / wanted.fps <= static_cast<double>(audio.next) / 48000);
        Encoder& enc = takeVideo ? video : audio;
        ok = (takeVideo ? videoFrame(enc, frame.get()) : audioFrame(enc, frame.get())) &&
             avcodec_send_frame(enc.codec.get(), frame.get()) >= 0 && drain(out.get(), enc, packet.get());
    }
    for (Encoder* enc : {&video, &audio}) {
        if (!enc->codec) continue;
        // A null frame starts the flush; without it the frames the encoder still holds back would
        // be lost.
        ok = ok && avcodec_send_frame(enc->codec.get(), nullptr) >= 0 && drain(out.get(), *enc, packet.get());
    }
    ok = ok && av_write_trailer(out.get()) >= 0;
    if (!ok) ADD_FAILURE() << "encoding the test video failed";
    return ok;
}

bool copyTestVideo(const QString& path) {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tovlin-test-video-XXXXXX"));
    static const QString master = folder.filePath(QStringLiteral("master.mp4"));
    // Stays false after a failed attempt, so the next call tries again. The static folder keeps
    // the master until the program ends.
    static bool written = false;
    if (!written) {
        written = writeTestVideo(master);
        if (!written) return false;
    }
    // QFile::copy refuses to overwrite, so an older file has to go first.
    QFile::remove(path);
    if (!QFile::copy(master, path)) {
        ADD_FAILURE() << "cannot copy the test video to " << path.toStdString();
        return false;
    }
    return true;
}

}  // namespace tovlin::test
