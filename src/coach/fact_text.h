// How the coach's texts write a count.
#pragma once

#include <QString>

namespace tovlin::coach {

inline QString num(long long v) { return QString::number(v); }

}  // namespace tovlin::coach
