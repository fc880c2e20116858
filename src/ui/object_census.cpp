/*
 * Counts live QObjects by putting two functions into Qt's hook table and pairs that count with
 * window item totals and memory figures. From `start` on, each construction and destruction edits
 * one shared set under a mutex, from whichever thread it happens on. `take` walks that set through
 * `classes` and reads the other figures on the spot, and `write` turns the result into one
 * tab-separated line. `stop` puts the earlier hooks back and empties the set, so a later start
 * counts from nothing.
 */
#include "ui/object_census.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QThread>

#include <cstdint>
#include <mutex>
#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Qt's exported hook table: slot 3 is called for each QObject made, slot 4 for each destroyed.
extern quintptr qtHookData[];

namespace tovlin::ui {

namespace {

constexpr int addObjectHook = 3;
constexpr int removeObjectHook = 4;
using ObjectHook = void (*)(QObject*);

std::mutex liveMutex;
std::unordered_set<QObject*> liveSet;
ObjectHook previousAdd = nullptr;
ObjectHook previousRemove = nullptr;
bool started = false;
QString censusPath;

// The lock is released before the earlier hook runs: `liveMutex` is not recursive, so a hook that
// itself made a QObject would otherwise deadlock here.
void added(QObject* object) {
    {
        const std::lock_guard lock(liveMutex);
        liveSet.insert(object);
    }
    if (previousAdd) previousAdd(object);
}

void removed(QObject* object) {
    {
        const std::lock_guard lock(liveMutex);
        // An object made before the census started is not in the set, and erasing it does nothing.
        liveSet.erase(object);
    }
    if (previousRemove) previousRemove(object);
}

// Counts the item itself and its whole subtree: an item with two childless children gives 3. The
// item must not be null.
long long countItems(const QQuickItem* item) {
    long long count = 1;
    for (const QQuickItem* child : item->childItems()) count += countItems(child);
    return count;
}

long long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // "VmRSS:   5120 kB" loses its six-character label, is trimmed to "5120 kB" and gives
        // 5120. Without the file or the line the result is 0.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

}  // namespace

bool ObjectCensus::startFromEnvironment() {
    if (started) return true;
    censusPath = qEnvironmentVariable("TOVLIN_CENSUS");
    if (censusPath.isEmpty()) return false;
    start();
    return true;
}

void ObjectCensus::start() {
    // A second start would save `added` as its own predecessor, and it would then call itself
    // without end.
    if (started) return;
    previousAdd = reinterpret_cast<ObjectHook>(qtHookData[addObjectHook]);
    previousRemove = reinterpret_cast<ObjectHook>(qtHookData[removeObjectHook]);
    qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&added);
    qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(&removed);
    started = true;
}

void ObjectCensus::stop() {
    if (!started) return;
    qtHookData[addObjectHook] = reinterpret_cast<quintptr>(previousAdd);
    qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(previousRemove);
    started = false;
    const std::lock_guard lock(liveMutex);
    // Objects destroyed while unhooked would otherwise stay behind as dangling pointers for the
    // next census.
    liveSet.clear();
}

CensusCount ObjectCensus::take() {
    CensusCount count;
    for (const auto& [name, objects] : classes()) count.objects += objects;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) count.items += countItems(quick->contentItem());
    }
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks mapped outside the arenas are counted only in `hblkhd`, so both are added: 3
    // MiB and 1 MiB give 4096.
    count.heapInUseKb = static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024);
    count.heapFreeKb = static_cast<long long>(heap.fordblks / 1024);
#endif
    count.residentKb = residentKb();
    return count;
}

std::map<QString, long long> ObjectCensus::classes() {
    // The pools' worker threads come and go on their own (bounded, idle ones expire): their
    // threads and what lives in them are left out.
    QThread* main = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    std::map<QString, long long> byClass;
    const std::lock_guard lock(liveMutex);
    for (QObject* object : liveSet) {
        if (object->thread() == main && !qobject_cast<QThread*>(object))
            ++byClass[QString::fromLatin1(object->metaObject()->className())];
    }
    return byClass;
}

void ObjectCensus::write(const QString& label) {
    if (!started || censusPath.isEmpty()) return;
    // Counted before the QFile below exists, since that is a QObject too and would be included.
    const CensusCount count = take();
    QFile file(censusPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&file) << label << '\t' << count.objects << '\t' << count.items << '\t' << count.heapInUseKb
                       << '\t' << count.heapFreeKb << '\t' << count.residentKb << '\n';
}

}  // namespace tovlin::ui
