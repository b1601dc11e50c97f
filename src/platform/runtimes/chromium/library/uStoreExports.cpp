// The scripted copy's controls of the stores: the preference refusal injector and the
// certificate fixtures. The program's copy has none of them.
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"

CEF_EXPORT void quill_cef_preference_refuse(const char* name, const char* error) {
  if (name == nullptr) return;
  cef::Storages().Refuse(QString::fromUtf8(name), QString::fromUtf8(error));
}

CEF_EXPORT int quill_cef_certificate_fixture(const char* name, const char* path) {
  if (name == nullptr || path == nullptr || *name == '\0') return 0;
  auto data = std::make_shared<engine::TCertificateData>();
  QString error;
  if (!engine::ReadCertificateChain(QString::fromUtf8(path), *data, error)) {
    qCWarning(lcRuntimeChromium).noquote() << "certificate fixture refused:" << error;
    return 0;
  }
  cef::AddCertificateFixture(QString::fromUtf8(name), std::move(data));
  return 1;
}

CEF_EXPORT cef_x509certificate_t* quill_cef_certificate_fixture_get(const char* name) {
  return name != nullptr ? cef::CertificateFixture(QString::fromUtf8(name)) : nullptr;
}
