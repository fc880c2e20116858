/*
 * Cuts a clip by moving compressed packets into a new container. checkCuttable and streamCopy
 * share the test copyable, so they agree on which streams can go into an MP4. streamCopy keeps a
 * fixed order: map the streams, seek back to a key frame, write the header, copy and shift the
 * packets, write the trailer. It writes directly to the target, so an exception after the file is
 * opened leaves there what was written so far.
 */
#include "recording/ffmpeg/stream_cut.h"

#include "recording/ffmpeg/av_handles.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <QFile>

#include <cerrno>
#include <cmath>
#include <optional>
#include <vector>

namespace tovlin::recording::av {

namespace {

const AVOutputFormat* mp4Format() { return av_guess_format("mp4", nullptr, nullptr); }

// An attached picture, such as cover art, counts as a video stream in FFmpeg but is a single
// image, so it is left out. A codec the muxer cannot give an answer for is refused as well.
bool copyable(const AVStream* stream) {
    const AVCodecParameters* par = stream->codecpar;
    if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO) return false;
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) return false;
    return avformat_query_codec(mp4Format(), par->codec_id, FF_COMPLIANCE_NORMAL) == 1;
}

double seconds(int64_t ts, AVRational base) { return static_cast<double>(ts) * av_q2d(base); }

void check(int status, const char* what, const QString& path) {
    if (status < 0) throw failure(status, QString::fromLatin1(what) + QLatin1Char(' ') + path.section(QLatin1Char('/'), -1));
}

}  // namespace

void checkCuttable(const QString& source) {
    try {
        Input input = openInput(source);
        for (unsigned i = 0; i < input->nb_streams; ++i)
            if (copyable(input->streams[i])) return;
    } catch (const FileError&) {
    }
    throw FileError::featureUnsupported(source);
}

void streamCopy(const QString& source, const QString& target, double start, double end) {
    // Tested before the target is opened, so a bad range leaves an existing file there untouched.
    if (!(end > start) || !std::isfinite(start) || !std::isfinite(end)) throw failure(AVERROR(EINVAL), QStringLiteral("cutting an empty range"));
    Input input = openInput(source);

    AVFormatContext* raw = nullptr;
    const QByteArray targetName = QFile::encodeName(target);
    check(avformat_alloc_output_context2(&raw, mp4Format(), nullptr, targetName.constData()), "preparing", target);
    Output output(raw);

    // Output index for each input stream, -1 for those left out: video, subtitles, audio becomes
    // 0, -1, 1.
    std::vector<int> mapped(input->nb_streams, -1);
    int outputs = 0;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* in = input->streams[i];
        if (!copyable(in)) continue;
        AVStream* out = avformat_new_stream(output.get(), nullptr);
        if (!out) throw failure(AVERROR(ENOMEM), QStringLiteral("preparing"));
        check(avcodec_parameters_copy(out->codecpar, in->codecpar), "preparing", target);
        // The tag belongs to the source's container; 0 lets the MP4 muxer choose its own instead
        // of rejecting a foreign one.
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        mapped[i] = outputs++;
    }
    if (outputs == 0) throw FileError::featureUnsupported(source);

    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (start > 0) {
        const int stream = video >= 0 ? video : -1;
        const AVRational base = stream >= 0 ? input->streams[stream]->time_base : AVRational{1, AV_TIME_BASE};
        const auto at = static_cast<int64_t>(std::floor(start / av_q2d(base)));
        if (av_seek_frame(input.get(), stream, at, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(input.get(), -1, 0, AVSEEK_FLAG_BACKWARD);  // read from the beginning instead
    }

    check(avio_open(&output->pb, targetName.constData(), AVIO_FLAG_WRITE), "writing", target);
    check(avformat_write_header(output.get(), nullptr), "writing", target);

    // The clip begins at the video key frame the seek found (or at `start` without video);
    // every stream is shifted by that origin.
    std::optional<double> origin;
    // With video, origin stays unset until the loop meets a key frame. For a range from 10 to 15
    // and key frames at 8 and 12, the seek lands on 8, and the clip holds the seconds from 8 to
    // 15.
    if (video < 0) origin = start;
    std::vector<bool> ended(input->nb_streams, false);
    // Counts the copied streams that have not reached the end, so reading stops once the last one
    // has.
    int open = outputs;
    int64_t inRange = 0;  // packets that lie inside [start, end)
    Packet packet(av_packet_alloc());
    if (!packet) throw failure(AVERROR(ENOMEM), QStringLiteral("cutting"));
    while (open > 0) {
        const int status = av_read_frame(input.get(), packet.get());
        if (status == AVERROR_EOF) break;
        check(status, "reading", source);
        const int index = packet->stream_index;
        const int out = mapped[index];
        const AVRational base = input->streams[index]->time_base;
        const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        bool keep = out >= 0 && !ended[index] && stamp != AV_NOPTS_VALUE;
        if (keep) {
            const double at = seconds(stamp, base);
            if (!origin) {
                if (index == video && (packet->flags & AV_PKT_FLAG_KEY))
                    origin = at;
                else
                    keep = false;  // before the key frame that starts the clip
            }
            if (keep && at >= end) {
                ended[index] = true;
                --open;
                keep = false;
            }
            // Sound from before the opening key frame is dropped. The slack keeps a packet whose
            // time equals the origin but for rounding.
            if (keep && at + 1e-6 < *origin) keep = false;
        }
        if (keep) {
            // One origin for all streams keeps sound and picture together, but each stream counts
            // in its own units: 8 seconds are 8000 at 1/1000 and 384000 at 1/48000.
            const int64_t shift = av_rescale_q(static_cast<int64_t>(std::llround(*origin * AV_TIME_BASE)), AV_TIME_BASE_Q, base);
            if (packet->pts != AV_NOPTS_VALUE) packet->pts -= shift;
            if (packet->dts != AV_NOPTS_VALUE) packet->dts -= shift;
            // Writing the header may have changed the output's time base, so the present one is
            // used.
            av_packet_rescale_ts(packet.get(), base, output->streams[out]->time_base);
            packet->stream_index = out;
            packet->pos = -1;
            // Packets between the key frame and the start are written because later pictures
            // depend on them, but they do not count: a range that holds nothing else fails below.
            if (seconds(stamp, base) + 1e-6 >= start) ++inRange;
            check(av_interleaved_write_frame(output.get(), packet.get()), "writing", target);
        }
        av_packet_unref(packet.get());
    }
    if (inRange == 0) throw failure(AVERROR(EINVAL), QStringLiteral("nothing to cut in this range of ") + source.section(QLatin1Char('/'), -1));
    check(av_write_trailer(output.get()), "finishing", target);
    // Buffered bytes may reach the disk only now, so the status matters. The call also clears pb,
    // which keeps OutputCloser from closing it again.
    check(avio_closep(&output->pb), "finishing", target);
}

}  // namespace tovlin::recording::av
