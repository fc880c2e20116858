// The TOVLIN_* variables that point the built program at the stand-ins.
#pragma once

#include <QProcessEnvironment>
#include <QUrl>

namespace tovlin::test {

class FakeLeagueClient;
class FakeStaticData;

// The League client's lock file and its root certificate.
void pointAtClient(QProcessEnvironment& env, const FakeLeagueClient& client);
// Data Dragon and Community Dragon, both served by the static-data stand-in.
void pointAtStaticData(QProcessEnvironment& env, const FakeStaticData& staticData);
void pointAtOpgg(QProcessEnvironment& env, const QUrl& url);

}  // namespace tovlin::test
