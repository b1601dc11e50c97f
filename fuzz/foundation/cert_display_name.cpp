// Any DER certificate a server or a file can present: the name the program shows
// for it (subject entries, else the e-mail and DNS names it lists, DNS names in
// their Unicode form), the module's own copy of it, the host match against that
// name and the whole check of it as a server's certificate.
#include <openssl/x509.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzInput.h"
#include "foundation/uCertificates.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const unsigned char* In = aData;
  const TCertContext Cert(d2i_X509(nullptr, &In, static_cast<long>(aSize)));
  if (!Cert) return 0;
  QString Name;
  if (GetCertificateDisplayName(Cert.get(), Name)) {
    if (Name.isEmpty() || Name.endsWith(QChar(0))) std::abort();
    (void)CertificateMatchesHost(Cert.get(), Name);
  } else if (!Name.isEmpty()) {
    std::abort();
  }
  TCertContext Copy;
  if (X509ToCertContext(Cert.get(), Copy)) {
    QString CopyName;
    if (GetCertificateDisplayName(Copy.get(), CopyName) != !Name.isEmpty() || CopyName != Name) std::abort();
  }
  quint32 ErrorStatus = 0;
  quint32 InfoStatus = 0;
  quint32 CustomError = 0;
  bool Verified = false;
  (void)VerifyServerCertificate(Cert.get(), nullptr, QStringLiteral("quill.test"), ErrorStatus, InfoStatus,
                                CustomError, Verified);
  return 0;
}
