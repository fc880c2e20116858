// The error that file and media operations of recordings throw: a domain ("posix",
// "ffmpeg", "trash"), a code in that domain and a readable description for the player.
#pragma once

#include <QString>

#include <stdexcept>

namespace tovlin::recording {

class FileError : public std::runtime_error {
public:
    FileError(QString domain, int code, QString description);

    [[nodiscard]] const QString& domain() const { return m_domain; }
    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] const QString& description() const { return m_description; }

    // errno with the file it concerns: "No such file or directory: clip.mp4".
    [[nodiscard]] static FileError posix(int error, const QString& path);
    // The video cannot be cut without re-encoding (no stream that an MP4 can hold).
    [[nodiscard]] static FileError featureUnsupported(const QString& path);
    // A file is already at the destination.
    [[nodiscard]] static FileError fileExists(const QString& path);
    // The file's volume has no trash, and none can be made there (domain "trash").
    [[nodiscard]] static FileError noTrash(const QString& path);
    [[nodiscard]] bool isNoTrash() const;

private:
    QString m_domain;
    int m_code;
    QString m_description;
};

}  // namespace tovlin::recording
