// Moving files without ever replacing one: a rename that refuses an existing destination,
// and across file systems a copy that is verified before the original is removed.
#pragma once

#include <QString>

#include <functional>

namespace tovlin::recording {

// A rename step: 0 on success, else the errno (EXDEV across file systems, EEXIST when the
// destination is taken).
using RenameStep = std::function<int(const QString& from, const QString& to)>;

// Renames unless something is at `to` (renameat2 RENAME_NOREPLACE, or link and unlink on
// file systems without it).
[[nodiscard]] int renameNoReplace(const QString& from, const QString& to);

// Moves one file to `to`. When the rename step reports EXDEV: copies to a hidden temporary
// name beside `to`, flushes and reads the copy back against the original, puts it in place
// without replacing anything, then removes the original. Throws FileError; on failure the
// original is where it was and no copy is left behind.
void moveFile(const QString& from, const QString& to, const RenameStep& rename = renameNoReplace);

// A hidden temporary file beside `target` (".<name>.XXXXXX.part") created exclusively;
// returns its path. Throws FileError.
[[nodiscard]] QString createTemporaryBeside(const QString& target);

// Flushes a file, or a folder's entries, to the disk; false on failure.
bool syncPath(const QString& path);

}  // namespace tovlin::recording
