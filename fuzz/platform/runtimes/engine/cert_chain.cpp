// A certificate chain comes from the server a page is loaded from: its elements are
// read as DER, and whatever they hold reads as a chain or as empty, never a crash; a
// chain read once reads again the same from what it gave.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/runtimes/engine/uCertificateFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  // Elements, each a two-byte big-endian length and its bytes.
  QList<QByteArray> chain;
  size_t at = 0;
  while (at + 2 <= aSize) {
    const size_t length = (size_t(aData[at]) << 8) | aData[at + 1];
    at += 2;
    const size_t taken = length < aSize - at ? length : aSize - at;
    chain.append(QByteArray(reinterpret_cast<const char*>(aData + at), qsizetype(taken)));
    at += taken;
  }
  engine::TCertificateData data;
  if (!engine::ReadDerChain(chain, data)) {
    if (!data.Der.isEmpty() || !data.ChainDer.isEmpty()) abort();
    return 0;
  }
  if (data.Der.isEmpty() || data.ChainDer.size() != chain.size() - 1) abort();
  engine::TCertificateData again;
  if (!engine::ReadDerChain(QList<QByteArray>{data.Der} + data.ChainDer, again) || again.Der != data.Der ||
      again.ChainDer != data.ChainDer || again.Subject.CommonName != data.Subject.CommonName)
    abort();
  return 0;
}
