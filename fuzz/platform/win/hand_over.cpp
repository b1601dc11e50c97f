// Any bytes a second start (or any process of the user) writes to the running
// instance's hand-over socket, read as the running instance reads them: one record
// taken, waited for or refused, a taken text within the cap, and any prefix of a
// taken record only waited for. A taken text encodes back to the very record.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/win/HandOver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  QString Text;
  const win::THandOverParse Result = win::ParseHandOverRecord(Bytes, Text);
  if (Result != win::THandOverParse::Complete) return 0;
  if (static_cast<quint64>(Text.size()) * 2 > win::kMaxHandOverBytes) std::abort();
  if (win::EncodeHandOverRecord(Text) != Bytes) std::abort();
  for (qsizetype Cut = 0; Cut < Bytes.size(); Cut += 1 + Bytes.size() / 16) {
    QString Part;
    if (win::ParseHandOverRecord(Bytes.left(Cut), Part) != win::THandOverParse::NeedMore) std::abort();
  }
  return 0;
}
