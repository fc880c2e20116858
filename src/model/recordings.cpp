// Construction of the recordings; their tasks end with them.
#include "model/recordings.h"

namespace tovlin::model {

Recordings::Recordings(Services services, RecordingsReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

Recordings::~Recordings() { m_read.cancel(); }

}  // namespace tovlin::model
