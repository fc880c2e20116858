#include "support/test_run.h"

#include "foundation/paths.h"
#include "foundation/process.h"
#include "foundation/task_wind_down.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace tovlin::test {
namespace {

// gtest has chosen this process's shard of the cases by the time the program starts; a test
// that starts this executable again must not pass its shard on to that child.
class ShardNotInherited : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        qunsetenv("GTEST_TOTAL_SHARDS");
        qunsetenv("GTEST_SHARD_INDEX");
        qunsetenv("GTEST_SHARD_STATUS_FILE");
    }
};

}  // namespace

int runAllTestsInPrivateFolders() {
    ignoreSigpipe();
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tovlin-home-XXXXXX"));
    paths::setRootOverride(home.path());
    qputenv("HOME", home.path().toUtf8());
    testing::UnitTest::GetInstance()->listeners().Append(new ShardNotInherited);
    const int status = RUN_ALL_TESTS();
    // The cancelled tasks end on the loop; no fixed wait when none is left.
    letTasksEnd(std::chrono::milliseconds(2000));
    // What the last events start (a resumed task's pool job) runs now, and the pool is waited
    // for last: no job may still run while the application object and the statics go.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone();
    return status;
}

}  // namespace tovlin::test
