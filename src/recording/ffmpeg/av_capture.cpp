/*
 * Records a window of an X11 display, and the desktop's sound when there is a source, into a
 * fragmented MP4 through FFmpeg. open() prepares the inputs, encoders and output and writes the
 * header before it starts the video thread; that thread grabs, scales and encodes, starts and
 * joins the sound thread, and closes the file. Both threads hand their packets to write(), which
 * guards the muxer with a lock. Times in both streams are wall clock minus one shared origin. When
 * the picture stops, the sound thread runs on briefly until it has reached the same length.
 */
#include "recording/ffmpeg/av_capture.h"

#include "recording/ffmpeg/av_handles.h"

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/time.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

namespace tovlin::recording::av {

namespace {

// One rate serves the sound server request, the encoder, the resampler's output and the
// sample-counted timestamps, so these have to change together.
constexpr int soundRate = 48000;
const char* const soundSource = "@DEFAULT_MONITOR@";  // what the desktop plays

struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResamplerFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FifoFreer {
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};

void check(int status, const char* what) {
    if (status < 0) throw failure(status, QString::fromLatin1(what));
}

// An error as the recorder's log lines give it: the domain and the code.
QString textOf(int status) { return QStringLiteral("ffmpeg ") + QString::number(status); }

// x11grab and pulse belong to libavdevice, and av_find_input_format finds them only after this
// registration.
void registerDevices() {
    static std::once_flag once;
    std::call_once(once, [] { avdevice_register_all(); });
}

// avformat_open_input and avformat_write_header replace the dictionary with the options they did
// not use; the destructor frees whatever is left, also when a call throws.
struct Dictionary {
    AVDictionary* d = nullptr;
    ~Dictionary() { av_dict_free(&d); }
    void set(const char* key, const QByteArray& value) { av_dict_set(&d, key, value.constData(), 0); }
};

}  // namespace

// What of the game's window is grabbed (the part of it on the display: a window part off the
// screen cannot be read) and where that goes in the video.
struct Placement {
    int grabX = 0, grabY = 0, grabWidth = 0, grabHeight = 0;  // in the window
    int x = 0, y = 0, width = 0, height = 0;                  // in the video, even
    friend bool operator==(const Placement&, const Placement&) = default;
    // Leaves out the place in the video: if only that changes, a new scaler is enough and the grab
    // can stay open.
    [[nodiscard]] bool sameGrab(const Placement& o) const {
        return grabX == o.grabX && grabY == o.grabY && grabWidth == o.grabWidth && grabHeight == o.grabHeight;
    }
};

// Once the threads run, the picture, scaler and video encoder are used by the video thread and the
// sound input, resampler and fifo by the sound thread. The output is shared and is written under
// the muxing lock.
struct AvCapture::Parts {
    CaptureConfig config;
    QByteArray display;       // for x11grab
    std::int64_t origin = 0;  // wall clock, microseconds: time 0 of the video

    // The game's window as it is grabbed now; no picture while there is none to show.
    Input picture;
    Codec decoder;
    CaptureWindow grabbed;
    Placement placement;
    std::unique_ptr<SwsContext, ScalerFreer> scaler;
    bool surroundDrawn = false;  // the black around the placement is in `scaled`
    bool pictureDrawn = false;   // `scaled` holds some of the window
    Codec videoEncoder;
    AVStream* videoStream = nullptr;
    Frame scaled;

    Input sound;
    Codec soundEncoder;
    AVStream* soundStream = nullptr;
    std::unique_ptr<SwrContext, ResamplerFreer> resampler;
    std::unique_ptr<AVAudioFifo, FifoFreer> fifo;

    Output output;
    bool writeFailed = false;  // under the muxing lock
    QString writeError;
};

namespace {

// Opens x11grab on the placement's part of the window, with a decoder for what it gives;
// throws FileError.
void openPicture(AvCapture::Parts& p, std::uint32_t window, const Placement& placement) {
    // The old grab goes before the new one is opened, so after a throw there is no picture at all,
    // not a mix of old and new. The scaler goes too, since the new input may deliver another pixel
    // format; scaleFor makes the next one.
    p.picture.reset();
    p.decoder.reset();
    p.scaler.reset();
    const AVInputFormat* grab = av_find_input_format("x11grab");
    if (!grab) throw failure(AVERROR_DEMUXER_NOT_FOUND, QStringLiteral("x11grab"));
    const CaptureConfig& c = p.config;
    Dictionary options;
    options.set("framerate", QByteArray::number(c.fps));
    options.set("draw_mouse", c.cursor ? "1" : "0");
    options.set("window_id", QByteArray::number(window));
    options.set("video_size", QByteArray::number(placement.grabWidth) + 'x' + QByteArray::number(placement.grabHeight));
    options.set("grab_x", QByteArray::number(placement.grabX));
    options.set("grab_y", QByteArray::number(placement.grabY));
    AVFormatContext* raw = nullptr;
    // On failure avformat_open_input frees the context itself, so raw gets an owner only after
    // success.
    check(avformat_open_input(&raw, p.display.constData(), grab, &options.d), "opening the screen");
    Input picture(raw);
    const AVCodecParameters* in = picture->streams[0]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(in->codec_id);
    if (!decoder) throw failure(AVERROR_DECODER_NOT_FOUND, QStringLiteral("reading the screen"));
    Codec context(avcodec_alloc_context3(decoder));
    check(avcodec_parameters_to_context(context.get(), in), "reading the screen");
    check(avcodec_open2(context.get(), decoder, nullptr), "reading the screen");
    // The members are filled only when input and decoder are both ready; until then the locals own
    // them and clean up on a throw.
    p.picture = std::move(picture);
    p.decoder = std::move(context);
}

void closePicture(AvCapture::Parts& p) {
    p.picture.reset();
    p.decoder.reset();
    p.scaler.reset();
}

// The part of a window at `frame` that lies on the video's display and where it goes; nothing
// when too little of it is there.
std::optional<Placement> placementOf(const CaptureConfig& c, const ScreenRect& frame) {
    // Example: a source of 1920x1080 at 0,0, a video of 1280x720 and a window of 800x600 at
    // -100,50. The visible part runs from 0,50 to 700,650, so the grab is 700x600 at 100,0 in the
    // window. Scaled by 2/3, the place is 466x400 at 0,32 in the video.
    const ScreenRect& s = c.source;
    const int left = std::max(frame.x, s.x);
    const int top = std::max(frame.y, s.y);
    const int right = std::min(frame.x + frame.width, s.x + s.width);
    const int bottom = std::min(frame.y + frame.height, s.y + s.height);
    if (right <= left || bottom <= top || s.width <= 0 || s.height <= 0) return std::nullopt;
    const double sx = double(c.width) / s.width;
    const double sy = double(c.height) / s.height;
    Placement p;
    p.grabX = left - frame.x;
    p.grabY = top - frame.y;
    p.grabWidth = right - left;
    p.grabHeight = bottom - top;
    // Offsets and sizes are even because 4:2:0 chroma has half the resolution: runVideo halves x
    // and y to find the place in the chroma planes. Rounding the offset down and capping the end
    // at the video's size keeps the place inside the frame.
    p.x = static_cast<int>(std::floor((left - s.x) * sx)) & ~1;
    p.y = static_cast<int>(std::floor((top - s.y) * sy)) & ~1;
    const int endX = std::min(c.width, static_cast<int>(std::lround((right - s.x) * sx)));
    const int endY = std::min(c.height, static_cast<int>(std::lround((bottom - s.y) * sy)));
    p.width = (endX - p.x) & ~1;
    p.height = (endY - p.y) & ~1;
    if (p.width < 2 || p.height < 2) return std::nullopt;
    return p;
}

// Black in 8-bit video-range YUV 4:2:0.
void fillBlack(AVFrame* f) {
    // Works row by row because linesize may be larger than the visible width. The chroma planes
    // round up, so an odd size has its last row and column covered too.
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? f->height : (f->height + 1) / 2;
        const int bytes = plane == 0 ? f->width : (f->width + 1) / 2;
        for (int row = 0; row < rows; ++row)
            std::memset(f->data[plane] + std::ptrdiff_t(row) * f->linesize[plane], plane == 0 ? 16 : 128, std::size_t(bytes));
    }
}

void openVideoEncoder(AvCapture::Parts& p) {
    const CaptureConfig& c = p.config;
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    const bool x264 = codec != nullptr;
    // Without libx264 the MPEG-4 encoder steps in, which is given a bit rate instead of a quality
    // setting.
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) throw failure(AVERROR_ENCODER_NOT_FOUND, QStringLiteral("encoding the video"));
    p.videoEncoder.reset(avcodec_alloc_context3(codec));
    AVCodecContext* e = p.videoEncoder.get();
    e->width = c.width;
    e->height = c.height;
    // One tick is one frame, so a timestamp in the video encoder is simply the frame's number;
    // encodeAt relies on this.
    e->time_base = AVRational{1, c.fps};
    e->framerate = AVRational{c.fps, 1};
    e->pix_fmt = AV_PIX_FMT_YUV420P;
    e->gop_size = 2 * c.fps;  // a key frame, and so a fragment, every 2 s
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
    // thread.
    e->thread_count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // MP4 keeps the codec's setup data in its header, not in the packets, so the flag has to be
    // set before avcodec_open2.
    if (p.output->oformat->flags & AVFMT_GLOBALHEADER) e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (x264) {
        av_opt_set(e->priv_data, "preset", "veryfast", 0);
        av_opt_set(e->priv_data, "crf", "23", 0);
        // No look-ahead or reordering: what is grabbed reaches the file within a fragment.
        av_opt_set(e->priv_data, "tune", "zerolatency", 0);
    } else {
        // 1920x1080 at 60 frames gives 12,441,600 bit/s; small videos get at least 1,000,000. The
        // 64-bit factor keeps the product from overflowing an int.
        e->bit_rate = std::max<std::int64_t>(1'000'000, std::int64_t(c.width) * c.height * c.fps / 10);
    }
    check(avcodec_open2(e, codec, nullptr), "encoding the video");
    p.videoStream = avformat_new_stream(p.output.get(), nullptr);
    if (!p.videoStream) throw failure(AVERROR(ENOMEM), QStringLiteral("encoding the video"));
    check(avcodec_parameters_from_context(p.videoStream->codecpar, e), "encoding the video");
    // Only a wish: the muxer may choose another time base when the header is written, which is why
    // encode() rescales each packet.
    p.videoStream->time_base = e->time_base;
    p.scaled.reset(av_frame_alloc());
    p.scaled->format = AV_PIX_FMT_YUV420P;
    p.scaled->width = c.width;
    p.scaled->height = c.height;
    check(av_frame_get_buffer(p.scaled.get(), 0), "encoding the video");
}

// The desktop's sound, when a sound server gives its monitor source; else nothing.
bool openSound(AvCapture::Parts& p) {
    const AVInputFormat* pulse = av_find_input_format("pulse");
    if (!pulse) return false;
    Dictionary options;
    options.set("sample_rate", QByteArray::number(soundRate));
    // 960 samples of two channels with two bytes each make 3840 bytes.
    options.set("channels", "2");
    // 20 ms a read: the server's default holds two seconds back.
    options.set("fragment_size", QByteArray::number(soundRate / 50 * 2 * 2));
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, soundSource, pulse, &options.d) < 0) return false;
    Input sound(raw);
    const AVCodecParameters* in = sound->streams[0]->codecpar;
    // The resampler below is set up for signed 16-bit input, and runSound counts two bytes per
    // sample and channel, so another format cannot be taken.
    if (in->codec_id != AV_CODEC_ID_PCM_S16LE || in->ch_layout.nb_channels <= 0) return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return false;
    Codec encoder(avcodec_alloc_context3(codec));
    AVCodecContext* e = encoder.get();
    e->sample_fmt = AV_SAMPLE_FMT_FLTP;
    e->sample_rate = soundRate;
    av_channel_layout_default(&e->ch_layout, 2);
    e->bit_rate = 128000;
    e->time_base = AVRational{1, soundRate};
    if (p.output->oformat->flags & AVFMT_GLOBALHEADER) e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(e, codec, nullptr) < 0) return false;
    SwrContext* swr = nullptr;
    AVChannelLayout inLayout{};
    av_channel_layout_copy(&inLayout, &in->ch_layout);
    const int made = swr_alloc_set_opts2(&swr, &e->ch_layout, AV_SAMPLE_FMT_FLTP, soundRate, &inLayout, AV_SAMPLE_FMT_S16,
                            in->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    if (made < 0) return false;
    std::unique_ptr<SwrContext, ResamplerFreer> resampler(swr);
    if (swr_init(swr) < 0) return false;
    // The stream joins the output only when input, encoder and resampler work, so a failure in any
    // of those leaves a file with the video stream alone.
    AVStream* stream = avformat_new_stream(p.output.get(), nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, e) < 0) return false;
    stream->time_base = e->time_base;
    p.sound = std::move(sound);
    p.soundEncoder = std::move(encoder);
    p.soundStream = stream;
    p.resampler = std::move(resampler);
    // Starts with room for four seconds, 192000 samples per channel; av_audio_fifo_write enlarges
    // it when that is not enough.
    p.fifo.reset(av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, 2, 4 * soundRate));
    return p.fifo != nullptr;
}

}  // namespace

std::unique_ptr<AvCapture> AvCapture::open(const CaptureConfig& config, SessionEvents events, const QString& display) {
    registerDevices();
    bridgeLog();
    auto p = std::make_unique<Parts>();
    p->config = config;
    p->display = display.isEmpty() ? qgetenv("DISPLAY") : display.toLocal8Bit();
    const QByteArray path = QFile::encodeName(config.output);
    AVFormatContext* out = nullptr;
    check(avformat_alloc_output_context2(&out, nullptr, "mp4", path.constData()), "writing the video");
    p->output.reset(out);
    if (config.window) {
        // The window of the start must be there; later it may come and go.
        const ScreenRect frame = config.windowFrame.width > 0 ? config.windowFrame : config.source;
        if (const std::optional<Placement> placement = placementOf(config, frame)) {
            // A grab that cannot be opened here throws out of open(), whereas follow() closes the
            // picture and carries on. Without a placement, recording starts with no picture and
            // runVideo writes black.
            openPicture(*p, config.window, *placement);
            p->grabbed = {config.window, frame};
            p->placement = *placement;
        }
    }
    // The order is fixed: the encoders look at the output's flags, and avformat_write_header needs
    // every stream to exist already.
    openVideoEncoder(*p);
    if (config.audio && !openSound(*p)) log(QStringLiteral("recording: no sound source, video only"));
    check(avio_open(&p->output->pb, path.constData(), AVIO_FLAG_WRITE), "writing the video");
    p->output->flush_packets = 1;  // each packet reaches the file at once
    Dictionary options;
    // A fragment at every key frame and at least every second: a crash loses at most that.
    options.set("movflags", "+frag_keyframe+empty_moov+default_base_moof");
    options.set("frag_duration", "1000000");
    check(avformat_write_header(p->output.get(), &options.d), "writing the video");
    // Taken after the slow opening work, so the video does not begin with that delay. A picture
    // stamped slightly earlier gets a negative time, which encodeAt raises to 0.
    p->origin = av_gettime();
    auto recording = std::make_unique<AvCapture>(std::move(p), std::move(events));
    // The thread starts only when the object is complete. Its raw pointer stays valid because the
    // destructor joins the thread before the members go.
    recording->m_video = std::thread([r = recording.get()] { r->runVideo(); });
    return recording;
}

AvCapture::AvCapture(std::unique_ptr<Parts> parts, SessionEvents events)
    : m_parts(std::move(parts)), m_events(std::move(events)) {}

AvCapture::~AvCapture() { finish(); }

bool AvCapture::hasSound() const { return m_parts->soundStream != nullptr; }

// May be called repeatedly and from several threads: call_once makes the others wait until the
// join is done. It must not be called from one of the session events, because they run on the
// video thread, which cannot join itself.
void AvCapture::finish() {
    m_stopping = true;
    std::call_once(m_joined, [this] {
        if (m_video.joinable()) m_video.join();
    });
}

bool AvCapture::write(AVPacket* packet) {
    // Video and sound threads both come through here. After the first failure each further packet
    // is refused, so both encoders stop, and the first error is the one kept for the report.
    const std::lock_guard lock(m_muxing);
    if (m_parts->writeFailed) return false;
    // Takes over the packet's data and leaves the packet blank, so encode() can receive into the
    // same one again. It also orders the packets of the two streams by time.
    if (const int status = av_interleaved_write_frame(m_parts->output.get(), packet); status < 0) {
        m_parts->writeFailed = true;
        m_parts->writeError = textOf(status);
        return false;
    }
    return true;
}

namespace {

// Sends a frame (or the end, with none) and writes every packet that comes out.
bool encode(AVCodecContext* encoder, AVStream* stream, const AVFrame* frame, AVPacket* packet,
            const std::function<bool(AVPacket*)>& write) {
    // A null frame tells the encoder that the input has ended; the loop then runs until
    // AVERROR_EOF instead of stopping at EAGAIN. After that the encoder takes no more frames.
    if (avcodec_send_frame(encoder, frame) < 0) return false;
    for (;;) {
        const int status = avcodec_receive_packet(encoder, packet);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
        if (status < 0) return false;
        // For example, frame 90 at 60 fps is 1.5 s; in a stream base of 1/15360 it becomes 23040.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (!write(packet)) return false;
    }
}

}  // namespace

namespace {

constexpr std::int64_t followEvery = AV_TIME_BASE / 2;  // how often the window is looked for
constexpr std::int64_t darkEvery = AV_TIME_BASE;        // a black frame while nothing shows

// The scaler from the grabbed part to its place in the video, made anew when either changed.
bool scaleFor(AvCapture::Parts& p, const Placement& placement) {
    // openPicture and closePicture drop the scaler, so a reopened grab gets a new one here even
    // when its placement is unchanged.
    if (p.scaler && placement == p.placement) return true;
    const auto format = static_cast<AVPixelFormat>(p.picture->streams[0]->codecpar->format);
    p.scaler.reset(sws_getContext(placement.grabWidth, placement.grabHeight, format, placement.width, placement.height,
                                  AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
    // At a new place, remains of the old picture would stay visible around it, so the surround has
    // to be blackened again.
    if (!(placement == p.placement)) p.surroundDrawn = false;
    p.placement = placement;
    return p.scaler != nullptr;
}

// Follows the game's window to where it is now: grabs another window, or another part of it,
// places it anew, or stops grabbing while there is nothing to show.
void follow(AvCapture::Parts& p, const std::optional<CaptureWindow>& now) {
    const std::optional<Placement> placement = now ? placementOf(p.config, now->frame) : std::nullopt;
    if (!placement) {
        closePicture(p);
    } else {
        // p.placement still holds the previous grab at this point, since scaleFor updates it only
        // below. A window that merely maps to another place in the video therefore keeps its input
        // open.
        if (!p.picture || now->id != p.grabbed.id || !placement->sameGrab(p.placement)) {
            try {
                openPicture(p, now->id, *placement);
            } catch (const FileError&) {
                // The window may vanish between being found and being opened. That does not end
                // the recording; the next look tries again.
                closePicture(p);
            }
        }
        if (p.picture) {
            p.grabbed = *now;
            if (!scaleFor(p, *placement)) closePicture(p);
        }
    }
}

}  // namespace

void AvCapture::runVideo() {
    Parts& p = *m_parts;
    // The sound thread is started and joined on this thread, so it has ended before the file is
    // closed.
    if (p.soundStream) m_sound = std::thread([this] { runSound(); });
    const auto writer = [this](AVPacket* packet) { return write(packet); };
    Packet packet(av_packet_alloc());
    Packet encoded(av_packet_alloc());
    Frame frame(av_frame_alloc());
    const int fps = p.config.fps;
    // Below the first valid number, so that frame 0 is accepted.
    std::int64_t last = -1;
    QString readError;
    bool encodeFailed = false;
    std::int64_t nextFollow = 0;  // at once
    std::int64_t nextDark = 0;
    int failedReads = 0;  // in a row, without a frame between
    // open() left a placement but no scaler; the pixel format is known from the opened input.
    if (p.picture && !scaleFor(p, p.placement)) closePicture(p);
    bool inSight = p.picture != nullptr;  // what the log last said
    const auto sight = [&](bool now) {
        if (now == inSight) return;
        inSight = now;
        log(now ? QStringLiteral("recording: the game's window is back in the picture")
                : QStringLiteral("recording: the game's window is out of sight; the picture is black meanwhile"));
    };
    // Encodes the picture as it is now at `at` (microseconds of the video).
    const auto encodeAt = [&](std::int64_t at) {
        // Rounds to the nearest frame slot: at 60 fps, 1,008,000 µs is 60.48 and goes to slot 60,
        // while 1,010,000 µs goes to 61. Slots without a picture are left out, which simply shows
        // the previous frame longer. A return of true means that nothing failed, not that a frame
        // was written.
        const std::int64_t pts = std::max<std::int64_t>(0, std::llround(double(at) * fps / AV_TIME_BASE));
        if (pts <= last) return true;  // a late grab gives up its slot rather than piling up
        p.scaled->pts = pts;
        last = pts;
        if (!encode(p.videoEncoder.get(), p.videoStream, p.scaled.get(), encoded.get(), writer)) return false;
        // The end of the newest frame, in seconds; runSound reads it to know how far the sound has
        // to go.
        m_duration = double(pts + 1) / fps;
        return true;
    };
    while (!m_stopping) {
        const std::int64_t now = av_gettime();
        // Without a follow callback the window is not looked for again, and the grab from open()
        // is all there is.
        if (p.config.follow && now >= nextFollow) {
            nextFollow = now + followEvery;
            follow(p, p.config.follow());
        }
        if (!p.picture) {
            sight(false);
            if (now >= nextDark) {
                nextDark = now + darkEvery;
                // The encoder may still refer to the last frame's buffer. In that case this makes
                // a copy with the same content, so what surroundDrawn and pictureDrawn say about
                // the frame stays true.
                if (av_frame_make_writable(p.scaled.get()) >= 0) {
                    // A frame that is already fully black is sent again without refilling it.
                    if (p.pictureDrawn || !p.surroundDrawn) fillBlack(p.scaled.get());
                    p.pictureDrawn = false;
                    p.surroundDrawn = true;  // all of it is black
                    if (!encodeAt(now - p.origin)) {
                        encodeFailed = true;
                        break;
                    }
                }
            }
            // Keeps the loop from spinning while there is nothing to grab, yet short enough to
            // notice a stop or a returning window soon.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        const int status = av_read_frame(p.picture.get(), packet.get());
        if (status == AVERROR(EAGAIN)) continue;
        if (status < 0) {
            // Without a way to find the window again, a read error ends the recording. The file is
            // still completed, and the error goes to streamStopped.
            if (!p.config.follow) {
                readError = textOf(status);
                break;
            }
            // The window went (unmapped, shrunk, gone): look for it again shortly, and less
            // often while it keeps failing.
            closePicture(p);
            failedReads = std::min(failedReads + 1, 5);
            // The wait doubles with each failure in a row: 100, 200, 400, 800 and then 1600 ms,
            // where the cap of 5 holds it.
            nextFollow = now + (followEvery / 5 << (failedReads - 1));
            // Makes the next black frame due at once, so the last picture does not stand still for
            // up to a second.
            nextDark = now;
            continue;
        }
        const AVRational inBase = p.picture->streams[0]->time_base;
        // The input stamps its packets with the wall clock, so subtracting the origin gives the
        // time within the video.
        const std::int64_t at = av_rescale_q(packet->pts, inBase, AV_TIME_BASE_Q) - p.origin;
        bool decoded = false;
        if (avcodec_send_packet(p.decoder.get(), packet.get()) >= 0)
            decoded = avcodec_receive_frame(p.decoder.get(), frame.get()) >= 0;
        av_packet_unref(packet.get());
        if (!decoded) continue;
        const Placement& place = p.placement;
        // The scaler was built for exactly the grabbed size; a frame of another size is dropped,
        // since scaling it could read outside its data.
        const bool fits = frame->width == place.grabWidth && frame->height == place.grabHeight;
        if (fits && av_frame_make_writable(p.scaled.get()) >= 0) {
            if (!p.surroundDrawn) {
                fillBlack(p.scaled.get());
                p.surroundDrawn = true;
            }
            AVFrame* out = p.scaled.get();
            // Points at the top left corner of the place in each plane; chroma uses half the
            // offsets. Each grab overwrites just this rectangle, so the black around it needs
            // drawing only once per placement.
            uint8_t* target[4] = {out->data[0] + std::ptrdiff_t(place.y) * out->linesize[0] + place.x,
                                  out->data[1] + std::ptrdiff_t(place.y / 2) * out->linesize[1] + place.x / 2,
                                  out->data[2] + std::ptrdiff_t(place.y / 2) * out->linesize[2] + place.x / 2, nullptr};
            sws_scale(p.scaler.get(), frame->data, frame->linesize, 0, place.grabHeight, target, out->linesize);
            p.pictureDrawn = true;
            failedReads = 0;
            sight(true);
            if (!encodeAt(at)) {
                av_frame_unref(frame.get());
                encodeFailed = true;
                break;
            }
        }
        av_frame_unref(frame.get());
    }
    // Any value other than 0 tells the sound thread that the picture has ended and starts its one
    // second limit. It is set on every way out of the loop, so the join below can finish.
    m_stoppedAt = av_gettime();
    m_stopping = true;
    // Brings out the packets the encoder still holds; after an encoding failure there is no point
    // in asking for them.
    if (!encodeFailed) encode(p.videoEncoder.get(), p.videoStream, nullptr, encoded.get(), writer);
    // The trailer must follow the last packet, so the sound thread has to be done first.
    if (m_sound.joinable()) m_sound.join();
    QString fileError;
    {
        const std::lock_guard lock(m_muxing);
        // After a failed write the trailer is left out, but the file is closed in either case. A
        // closing error is reported only when there is no earlier one.
        if (p.writeFailed)
            fileError = p.writeError;
        else if (const int status = av_write_trailer(p.output.get()); status < 0)
            fileError = textOf(status);
        if (const int status = avio_closep(&p.output->pb); status < 0 && fileError.isEmpty())
            fileError = textOf(status);
    }
    if (fileError.isEmpty() && encodeFailed) fileError = textOf(AVERROR_EXTERNAL);
    // The events come last and outside the lock, when the file is already closed. streamStopped
    // may precede the outcome, which is either failed or finished.
    if (!readError.isEmpty() && m_events.streamStopped) m_events.streamStopped(readError);
    if (!fileError.isEmpty()) {
        if (m_events.failed) m_events.failed(fileError);
    } else if (m_events.finished) {
        m_events.finished();
    }
}

void AvCapture::runSound() {
    Parts& p = *m_parts;
    const auto writer = [this](AVPacket* packet) { return write(packet); };
    AVCodecContext* e = p.soundEncoder.get();
    // A frame size of 0 means that the encoder sets no fixed size; 1024 samples are used then.
    const int frameSize = e->frame_size > 0 ? e->frame_size : 1024;
    const AVRational inBase = p.sound->streams[0]->time_base;
    const int inChannels = p.sound->streams[0]->codecpar->ch_layout.nb_channels;
    Packet packet(av_packet_alloc());
    Packet encoded(av_packet_alloc());
    Frame converted(av_frame_alloc());
    Frame out(av_frame_alloc());
    std::int64_t next = -1;  // the next frame's first sample
    // With frameSize as the limit only full frames leave the fifo, with 1 the rest goes too: from
    // 2500 samples at 1024 a frame, two frames go out and 452 samples wait.
    auto sendFrames = [&](int atLeast) {
        while (av_audio_fifo_size(p.fifo.get()) >= atLeast && av_audio_fifo_size(p.fifo.get()) > 0) {
            const int count = std::min(frameSize, av_audio_fifo_size(p.fifo.get()));
            // Drops the previous buffer, which the encoder may still hold, and clears the fields,
            // so they are all set anew for each frame.
            av_frame_unref(out.get());
            out->nb_samples = count;
            out->format = AV_SAMPLE_FMT_FLTP;
            out->sample_rate = soundRate;
            av_channel_layout_copy(&out->ch_layout, &e->ch_layout);
            if (av_frame_get_buffer(out.get(), 0) < 0) return false;
            av_audio_fifo_read(p.fifo.get(), reinterpret_cast<void**>(out->data), count);
            // Timestamps count samples from the first packet on, so uneven arrival of later
            // packets causes no gaps or overlaps.
            out->pts = next;
            next += count;
            if (!encode(e, p.soundStream, out.get(), encoded.get(), writer)) return false;
        }
        return true;
    };
    bool ok = true;
    // After the picture has ended the sound goes on until it has caught up with it (the
    // server hands over what it holds a little later), for at most a second.
    auto caughtUp = [&] {
        // With 10 s of picture the sound has caught up at 9.95 s, that is from sample 477600 on.
        // Before the first packet next is -1, which does not count as caught up.
        return next >= 0 && double(next) / soundRate >= m_duration.load() - 0.05;
    };
    auto going = [&] {
        // 0 means that the picture is still running. Afterwards both conditions can end the loop,
        // the time limit also when the sound never catches up.
        const std::int64_t ended = m_stoppedAt.load();
        return ended == 0 || (!caughtUp() && av_gettime() < ended + AV_TIME_BASE);
    };
    while (ok && going()) {
        const int status = av_read_frame(p.sound.get(), packet.get());
        if (status == AVERROR(EAGAIN)) continue;
        if (status < 0) {
            log(QStringLiteral("recording: the sound input ended"));
            break;
        }
        // Two bytes per sample and channel: a stereo packet of 3840 bytes holds 960 samples.
        const int samples = packet->size / (2 * inChannels);
        if (next < 0) {
            const std::int64_t at = av_rescale_q(packet->pts, inBase, AV_TIME_BASE_Q) - p.origin;
            // Sound that begins 250,000 µs into the video starts at sample 12000; sound from
            // before the origin starts at 0.
            next = std::max<std::int64_t>(0, at * soundRate / AV_TIME_BASE);
        }
        av_frame_unref(converted.get());
        converted->nb_samples = samples;
        converted->format = AV_SAMPLE_FMT_FLTP;
        converted->sample_rate = soundRate;
        av_channel_layout_copy(&converted->ch_layout, &e->ch_layout);
        if (samples > 0 && av_frame_get_buffer(converted.get(), 0) >= 0) {
            // Interleaved input has a single plane; the resampler splits it into one plane per
            // channel, as the fifo and the encoder expect.
            const uint8_t* in[] = {packet->data};
            const int made = swr_convert(p.resampler.get(), converted->data, samples, in, samples);
            if (made > 0) av_audio_fifo_write(p.fifo.get(), reinterpret_cast<void**>(converted->data), made);
        }
        av_packet_unref(packet.get());
        ok = sendFrames(frameSize);
    }
    // Only an encoder that accepts a short last frame gets the remaining samples; for others less
    // than one frame is left out.
    if (ok && (e->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME)) ok = sendFrames(1);
    if (ok) encode(e, p.soundStream, nullptr, encoded.get(), writer);
}

}  // namespace tovlin::recording::av
