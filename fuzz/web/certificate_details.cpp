// The certificate error dialog reads the DER bytes of a TLS peer's certificate and
// chain as the browser engine reports them: any bytes must give the details or a
// refusal, never a crash, a leak or a hang.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "foundation/uCertificateDetails.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TCertificateDetails Details;
  if (ReadCertificateDetails(Bytes, Details)) {
    // A certificate read once reads the same again.
    TCertificateDetails Again;
    if (!ReadCertificateDetails(Bytes, Again) || Again.Sha256Fingerprint != Details.Sha256Fingerprint) __builtin_trap();
  }
  return 0;
}
