// The default recordings folder of a test program lies in its private home; this empties
// it before and after each test that uses it.
#pragma once

#include "recording/recording_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tovlin::test {

class DefaultFolderGuard {
public:
    DefaultFolderGuard() { clear(); }
    ~DefaultFolderGuard() { clear(); }
    DefaultFolderGuard(const DefaultFolderGuard&) = delete;
    DefaultFolderGuard& operator=(const DefaultFolderGuard&) = delete;

private:
    static void clear() {
        const QString folder = recording::defaultFolder();
        // Only ever inside the test's private home.
        if (folder.startsWith(QDir::homePath() + QLatin1Char('/')) && QDir::homePath().startsWith(QDir::tempPath()))
            QDir(folder).removeRecursively();
        else
            ADD_FAILURE() << "default folder outside the test home: " << folder.toStdString();
    }
};

}  // namespace tovlin::test
