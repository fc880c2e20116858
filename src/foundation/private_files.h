// The program's own files are the user's alone: files 0600 and folders 0700, whatever the
// umask. (Recordings are the player's videos and keep the umask; they do not come here.)
#pragma once

#include <QString>

#include <sys/types.h>

namespace tovlin::files {

inline constexpr mode_t privateFileMode = 0600;
inline constexpr mode_t privateFolderMode = 0700;

// Makes `folder` and every missing folder above it, each made 0700; an existing `folder` of
// this user is narrowed to 0700. False when it is not a folder at the end (a link to one counts).
bool makePrivateFolder(const QString& folder);

// Narrows the permissions of an existing file of this user to 0600 (a symbolic link and a
// file of another user are left alone); false when it exists and could not be narrowed.
bool keepFilePrivate(const QString& file);
// The same on an open descriptor.
bool keepFilePrivate(int fd);

// Creates `file` empty with 0600 when it is missing (it is not replaced when it exists) and
// narrows it when it exists: for files that another library creates, which then takes the
// mode it finds (the database and its journal files).
bool preparePrivateFile(const QString& file);

}  // namespace tovlin::files
