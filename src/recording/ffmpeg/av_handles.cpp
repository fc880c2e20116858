/*
 * Routes FFmpeg's log lines and error codes into the program's own forms and opens inputs. One
 * process-wide atomic pointer holds the sink: setLogSink stores it and log loads it, and once
 * bridgeLog has installed logCallback, FFmpeg's lines take the same way. openInput installs the
 * bridge before it touches the file, so messages about a bad file can reach the sink.
 */
#include "recording/ffmpeg/av_handles.h"

#include <QFile>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace tovlin::recording::av {

namespace {

std::atomic<void (*)(const QString&)> logSink{nullptr};

void logCallback(void* object, int level, const char* format, va_list args) {
    if (level > AV_LOG_WARNING) return;
    // Kept between calls, because FFmpeg may build one line from several calls and prefixes only
    // its start.
    static thread_local int printPrefix = 1;
    char line[1024];
    av_log_format_line2(object, level, format, args, line, sizeof line, &printPrefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) log(QStringLiteral("recording: ffmpeg: ") + QString::fromUtf8(text.c_str()));
}

}  // namespace

void setLogSink(void (*sink)(const QString& line)) { logSink = sink; }

void log(const QString& line) {
    // Loaded once, so the null test and the call use the same pointer.
    if (auto* sink = logSink.load()) sink(line);
}

FileError failure(int error, const QString& what) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return FileError(QStringLiteral("ffmpeg"), error, what + QStringLiteral(": ") + QString::fromUtf8(text));
}

void bridgeLog() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(logCallback); });
}

Input openInput(const QString& path) {
    bridgeLog();
    AVFormatContext* raw = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (const int error = avformat_open_input(&raw, name.constData(), nullptr, nullptr); error < 0)
        throw failure(error, QStringLiteral("opening ") + path.section(QLatin1Char('/'), -1));
    // A failed open frees the context itself, so ownership starts only here.
    Input input(raw);
    if (const int error = avformat_find_stream_info(input.get(), nullptr); error < 0)
        throw failure(error, QStringLiteral("reading ") + path.section(QLatin1Char('/'), -1));
    return input;
}

}  // namespace tovlin::recording::av
