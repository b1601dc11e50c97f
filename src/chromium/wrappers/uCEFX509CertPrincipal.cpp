#include "chromium/wrappers/uCEFX509CertPrincipal.h"

#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"

QString TCefX509CertPrincipalRef::GetDisplayName() { return CefUserFreeStringToText(S()->get_display_name(S())); }

QString TCefX509CertPrincipalRef::GetCommonName() { return CefUserFreeStringToText(S()->get_common_name(S())); }

QString TCefX509CertPrincipalRef::GetLocalityName() { return CefUserFreeStringToText(S()->get_locality_name(S())); }

QString TCefX509CertPrincipalRef::GetStateOrProvinceName() {
  return CefUserFreeStringToText(S()->get_state_or_province_name(S()));
}

QString TCefX509CertPrincipalRef::GetCountryName() { return CefUserFreeStringToText(S()->get_country_name(S())); }

void TCefX509CertPrincipalRef::GetStreetAddresses(QStringList* aList) { FillList(S()->get_street_addresses, aList); }

void TCefX509CertPrincipalRef::GetOrganizationNames(QStringList* aList) {
  FillList(S()->get_organization_names, aList);
}

void TCefX509CertPrincipalRef::GetOrganizationUnitNames(QStringList* aList) {
  FillList(S()->get_organization_unit_names, aList);
}

void TCefX509CertPrincipalRef::GetDomainComponents(QStringList* aList) {
  FillList(S()->get_domain_components, aList);
}

void TCefX509CertPrincipalRef::FillList(TListMember aMember, QStringList* aList) {
  if (aList == nullptr) return;
  const TRefPtr<TCefStringListOwn> list = MakeCounted<TCefStringListOwn>();
  aMember(S(), list->GetHandle());
  list->CopyToStrings(aList);
}

TRefPtr<ICefX509CertPrincipal> TCefX509CertPrincipalRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefX509CertPrincipalRef, ICefX509CertPrincipal>(aData);
}
