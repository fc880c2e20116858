/*
 * Turns the errors that end a start attempt into short texts, going by the error's dynamic type.
 */
#include "recording/start_failure.h"

#include "recording/file_error.h"
#include "recording/media_module.h"

#include <system_error>

namespace tovlin::recording {

const char* Failure::what() const noexcept {
    switch (m_kind) {
        case Kind::noGame: return "game not listed after 20 s";
        case Kind::noDisplay: return "no display for the game";
        case Kind::noX11: return "recording needs an X11 or XWayland display";
    }
    return "";
}

QString failureText(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const Failure*>(&error)) return QString::fromLatin1(failure->what());
    // Asked before FileError, so that a missing module gives its description and not a domain and
    // code.
    if (const auto* missing = dynamic_cast<const MediaUnavailable*>(&error)) return missing->description();
    if (const auto* file = dynamic_cast<const FileError*>(&error))
        return file->domain() + QLatin1Char(' ') + QString::number(file->code());
    // An ENOENT in the generic category reads "generic 2".
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return QString::fromLatin1(system->code().category().name()) + QLatin1Char(' ') +
               QString::number(system->code().value());
    // Errors of other types keep the same word-and-number form, without their own message.
    return QStringLiteral("error 0");
}

}  // namespace tovlin::recording
