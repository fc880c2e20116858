// Owning handles for FFmpeg's C objects, FFmpeg's errors as FileError, and the bridge of
// FFmpeg's log into the program's.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "recording/file_error.h"

#include <QString>

#include <memory>

namespace tovlin::recording::av {

struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
// An opened input (avformat_open_input).
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct OutputCloser {
    void operator()(AVFormatContext* c) const {
        if (!c) return;
        if (c->pb && !(c->oformat->flags & AVFMT_NOFILE)) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
// An output (avformat_alloc_output_context2), with its file closed on release.
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;

struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFreer>;

struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;

struct DictionaryFreer {
    void operator()(AVDictionary* d) const { av_dict_free(&d); }
};

// An AVERROR code with what was being done: domain "ffmpeg", FFmpeg's own description.
[[nodiscard]] FileError failure(int error, const QString& what);

// Opens a media file for reading with its stream information; throws FileError.
[[nodiscard]] Input openInput(const QString& path);

// Where `log` and FFmpeg's warnings and errors go; without a sink they are dropped.
void setLogSink(void (*sink)(const QString& line));
void log(const QString& line);

// Sends FFmpeg's warnings and errors to the log sink (once per process).
void bridgeLog();

}  // namespace tovlin::recording::av
