/*
 * Gives tests a principal whose two names are fixed when it is made. The other text getters return
 * an empty string.
 */
#pragma once
// A certificate principal of the tests' own: its display and common names, no
// other fields.
#include <QString>
#include <QStringList>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFX509CertPrincipal.h"
#include "platform/runtimes/chromium/capi/cef_request_handler.h"

class TFakePrincipal final : public TCefBaseRefCountedOwn, public virtual ICefX509CertPrincipal {
 public:
  TFakePrincipal(QString aDisplay, QString aCommon)
      : TCefBaseRefCountedOwn(sizeof(cef_x509cert_principal_t)), FDisplay(std::move(aDisplay)),
        FCommon(std::move(aCommon)) {}
  QString GetDisplayName() override { return FDisplay; }
  QString GetCommonName() override { return FCommon; }
  QString GetLocalityName() override { return {}; }
  QString GetStateOrProvinceName() override { return {}; }
  QString GetCountryName() override { return {}; }
  // The list getters neither fill nor clear the caller's list, so entries already in it stay; the
  // pointer is not read, so null is accepted too.
  void GetStreetAddresses(QStringList*) override {}
  void GetOrganizationNames(QStringList*) override {}
  void GetOrganizationUnitNames(QStringList*) override {}
  void GetDomainComponents(QStringList*) override {}

 private:
  const QString FDisplay, FCommon;
};
