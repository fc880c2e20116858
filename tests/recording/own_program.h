// The test program stands in for the game's process: its name and its process id.
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <cstdint>

namespace tovlin::test {

inline QString ownProgram() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
inline std::uint32_t ownPid() { return static_cast<std::uint32_t>(QCoreApplication::applicationPid()); }

}  // namespace tovlin::test
