// Test fixture files: tests/fixtures/<area>/..., and the real public data in shared/data.
#pragma once

#include <QByteArray>
#include <QString>

namespace tovlin::test {

[[nodiscard]] QString fixturePath(const QString& relative);
// The bytes of a fixture; the test fails when it cannot be read.
[[nodiscard]] QByteArray fixture(const QString& relative);
// A file of the shared real data (riotgames.pem, ddragon-15.12.1-pt_BR/...).
[[nodiscard]] QString sharedDataPath(const QString& relative);
// The bytes of a file of the shared real data; the test fails when it cannot be read.
[[nodiscard]] QByteArray sharedData(const QString& relative);

}  // namespace tovlin::test
