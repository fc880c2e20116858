/*
 * Reads a media file's packets to tell whether a picture can be decoded from it, and how large and
 * long it is and whether it has sound. Both entry points open the file afresh and turn a FileError
 * into a plain answer, false or nullopt. playable stops at the first decoded picture, while probe
 * reads on to the end of the packets, so its cost grows with the file.
 */
#include "recording/ffmpeg/media_reading.h"

#include "recording/ffmpeg/av_handles.h"

#include <algorithm>
#include <cstdint>

namespace tovlin::recording::av {

namespace {

// Feeds one stream to a fresh decoder until a picture comes out. The limit of 600 counts packets
// of all streams, so a long file without a decodable picture gives false early.
bool decodesAFrame(AVFormatContext* input, int streamIndex) {
    const AVStream* stream = input->streams[streamIndex];
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) return false;
    Codec codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) return false;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return false;
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    if (!packet || !frame) return false;
    for (int read = 0; read < 600; ++read) {
        const int status = av_read_frame(input, packet.get());
        if (status < 0) {
            // A decoder may hold pictures back until it sees the end, so a very short video may
            // yield its first one only here.
            avcodec_send_packet(codec.get(), nullptr);  // drain what is buffered
            return avcodec_receive_frame(codec.get(), frame.get()) >= 0;
        }
        const bool ours = packet->stream_index == streamIndex;
        if (ours && avcodec_send_packet(codec.get(), packet.get()) < 0) {
            av_packet_unref(packet.get());
            return false;
        }
        av_packet_unref(packet.get());
        if (ours && avcodec_receive_frame(codec.get(), frame.get()) >= 0) return true;
    }
    return false;
}

}  // namespace

bool playable(const QString& path) {
    try {
        Input input = openInput(path);
        const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        return video >= 0 && decodesAFrame(input.get(), video);
    } catch (const FileError&) {
        return false;
    }
}

std::optional<MediaInfo> probe(const QString& path) {
    try {
        Input input = openInput(path);
        MediaInfo info;
        if (input->duration != AV_NOPTS_VALUE) info.duration = static_cast<double>(input->duration) / AV_TIME_BASE;
        for (unsigned i = 0; i < input->nb_streams; ++i) {
            const AVCodecParameters* par = input->streams[i]->codecpar;
            // A size once found stays, so a later video stream does not replace it.
            if (par->codec_type == AVMEDIA_TYPE_VIDEO && info.width == 0) {
                info.width = par->width;
                info.height = par->height;
            }
            if (par->codec_type == AVMEDIA_TYPE_AUDIO) info.hasAudio = true;
        }
        // The video's own end: a file cut short has no length in its header.
        const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            const AVStream* stream = input->streams[video];
            const std::int64_t first = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
            std::int64_t end = AV_NOPTS_VALUE;
            Packet packet(av_packet_alloc());
            while (packet && av_read_frame(input.get(), packet.get()) >= 0) {
                // Packets come in decoding order, so the last one read need not be the last one
                // shown; hence the maximum. In units of 1/1000, a latest packet at 9960 lasting 40
                // gives an end of 10000, and with first = 0 a length of 10 seconds.
                if (packet->stream_index == video && packet->pts != AV_NOPTS_VALUE)
                    end = std::max(end == AV_NOPTS_VALUE ? packet->pts : end, packet->pts + packet->duration);
                av_packet_unref(packet.get());
            }
            if (end != AV_NOPTS_VALUE) info.duration = static_cast<double>(end - first) * av_q2d(stream->time_base);
        }
        return info;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace tovlin::recording::av
