#include "chromium/component/uCEFCertSelectionInfo.h"

#include <QDate>
#include <QLocale>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFTime.h"
#include "foundation/uDateTime.h"

namespace {

// The principal's display name, else its common name; nothing without one.
void AddName(const TRefPtr<ICefX509CertPrincipal>& aPrincipal, QStringList& aList) {
  if (!aPrincipal) return;
  const QString display = aPrincipal->GetDisplayName();
  aList << (display.isEmpty() ? aPrincipal->GetCommonName() : display);
}

QString ShortDate(const TCefTime& aTime) {
  TDateTimeParts parts;
  if (!DecodeDateTime(CefTimeToDateTime(aTime), parts)) return {};
  return QLocale().toString(QDate(parts.Year, parts.Month, parts.Day), QLocale::ShortFormat);
}

}  // namespace

TCEFCertSelectionInfo::~TCEFCertSelectionInfo() {
  CefCallbackBoundary("TCEFCertSelectionInfo.Destroy", [&] { Clear(); });
}

void TCEFCertSelectionInfo::ReleaseCertificates() {
  while (!FCertIntfArray.empty()) FCertIntfArray.pop_back();
}

void TCEFCertSelectionInfo::Clear() {
  FHost.clear();
  FPort = 0;
  FProxy = false;
  FCallBack.reset();
  ReleaseCertificates();
}

bool TCEFCertSelectionInfo::CopyFromSelectionInfo(const QString& aHost, int aPort, bool aProxy,
                                                  const TCefX509CertificateArray& aCertArray,
                                                  const TRefPtr<ICefSelectClientCertificateCallback>& aCallBack) {
  return CefCallbackBoundary("TCEFCertSelectionInfo.CopyFromSelectionInfo", false, [&] {
    FHost = aHost;
    FPort = aPort;
    FProxy = aProxy;
    FCallBack = aCallBack;
    ReleaseCertificates();
    if (aCertArray.empty()) return false;
    FCertIntfArray = aCertArray;
    return true;
  });
}

bool TCEFCertSelectionInfo::CopyToStringLists(QStringList* aNames, QStringList* aIssuers,
                                              QStringList* aValidities) const {
  if (FCertIntfArray.empty() || aNames == nullptr || aIssuers == nullptr || aValidities == nullptr) return false;
  return CefCallbackBoundary("TCEFCertSelectionInfo.CopyToStringLists", false, [&] {
    for (const TRefPtr<ICefX509Certificate>& certificate : FCertIntfArray) {
      if (!certificate) continue;
      AddName(certificate->GetSubject(), *aNames);
      AddName(certificate->GetIssuer(), *aIssuers);
      *aValidities << ShortDate(certificate->GetValidStart()) + QStringLiteral(" - ") +
                          ShortDate(certificate->GetValidExpiry());
    }
    return !aNames->isEmpty() && !aIssuers->isEmpty() && !aValidities->isEmpty() &&
           aNames->size() == aIssuers->size() && aValidities->size() == aIssuers->size();
  });
}

bool TCEFCertSelectionInfo::Select(int aIndex) {
  return CefCallbackBoundary("TCEFCertSelectionInfo.Select", false, [&] {
    if (!FCallBack || aIndex < 0 || std::size_t(aIndex) >= FCertIntfArray.size() || !FCertIntfArray[aIndex])
      return false;
    FCallBack->Select(FCertIntfArray[aIndex]);
    return true;
  });
}

bool TCEFCertSelectionInfo::Select() {
  return CefCallbackBoundary("TCEFCertSelectionInfo.Select", false, [&] {
    if (!FCallBack) return false;
    FCallBack->Select({});
    return true;
  });
}
