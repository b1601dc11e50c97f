#pragma once
// A certificate's subject or issuer name, as the runtime reads it from the certificate.
#include <QString>
#include <QStringList>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_request_handler.h"

class ICefX509CertPrincipal : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual QString GetDisplayName() = 0;
  [[nodiscard]] virtual QString GetCommonName() = 0;
  [[nodiscard]] virtual QString GetLocalityName() = 0;
  [[nodiscard]] virtual QString GetStateOrProvinceName() = 0;
  [[nodiscard]] virtual QString GetCountryName() = 0;
  // Each appends the runtime's entries to aList (not cleared first); nothing
  // happens without a list.
  virtual void GetStreetAddresses(QStringList* aList) = 0;
  virtual void GetOrganizationNames(QStringList* aList) = 0;
  virtual void GetOrganizationUnitNames(QStringList* aList) = 0;
  virtual void GetDomainComponents(QStringList* aList) = 0;

 protected:
  ~ICefX509CertPrincipal() = default;
};

class TCefX509CertPrincipalRef : public TCefBaseRefCountedRef, public virtual ICefX509CertPrincipal {
 public:
  explicit TCefX509CertPrincipalRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  QString GetDisplayName() override;
  QString GetCommonName() override;
  QString GetLocalityName() override;
  QString GetStateOrProvinceName() override;
  QString GetCountryName() override;
  void GetStreetAddresses(QStringList* aList) override;
  void GetOrganizationNames(QStringList* aList) override;
  void GetOrganizationUnitNames(QStringList* aList) override;
  void GetDomainComponents(QStringList* aList) override;

  [[nodiscard]] static TRefPtr<ICefX509CertPrincipal> UnWrap(void* aData);

 private:
  using TListMember = void(CEF_CALLBACK*)(cef_x509cert_principal_t*, cef_string_list_t);
  void FillList(TListMember aMember, QStringList* aList);
  [[nodiscard]] cef_x509cert_principal_t* S() const { return Data<cef_x509cert_principal_t>(); }
};
