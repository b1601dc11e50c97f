// Certificate fixtures: a test registers a chain file under a name (made at test time
// by the tests' certificate authority) and the runtime hands out certificate objects
// for it wherever a scenario names it: principals, serial number, validity, DER and
// PEM forms, the issuer chain.
#include <QHash>
#include <algorithm>
#include <mutex>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/data/uCefValues.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"

namespace cef {
namespace {

std::mutex GFixturesLock;  // guards GFixtures
QHash<QString, std::shared_ptr<const engine::TCertificateData>> GFixtures;

cef_time_t TimeRecord(const QDateTime& aTime) {
  cef_time_t record{};
  (void)cef_time_from_doublet(double(aTime.toMSecsSinceEpoch()) / 1000, &record);
  return record;
}

cef_binary_value_t* Binary(const QByteArray& aBytes) {
  return NewBinary(std::make_shared<TBinaryData>(TBinaryData{aBytes}), false);
}

void AppendAll(cef_string_list_t aList, const QStringList& aItems) {
  if (aList == nullptr) return;
  for (const QString& item : aItems) {
    const cef_string_t view = ViewOf(item);
    cef_string_list_append(aList, &view);
  }
}

struct TPrincipalObject : TRefCounted<TPrincipalObject, TLedgerType::X509Principal> {
  cef_x509cert_principal_t FStruct{};
  std::atomic<int> FRefs{1};
  const engine::TCertificatePrincipal FData;

  explicit TPrincipalObject(engine::TCertificatePrincipal aData) : FData(std::move(aData)) {}

  void InstallMembers() {
    using T = TPrincipalObject;
    FStruct.get_display_name = &TThunk<&T::DisplayName>::Callback;
    FStruct.get_common_name = &TThunk<&T::CommonName>::Callback;
    FStruct.get_locality_name = &TThunk<&T::Locality>::Callback;
    FStruct.get_state_or_province_name = &TThunk<&T::State>::Callback;
    FStruct.get_country_name = &TThunk<&T::Country>::Callback;
    FStruct.get_street_addresses = &TThunk<&T::StreetAddresses>::Callback;
    FStruct.get_organization_names = &TThunk<&T::Organizations>::Callback;
    FStruct.get_organization_unit_names = &TThunk<&T::OrganizationUnits>::Callback;
    FStruct.get_domain_components = &TThunk<&T::DomainComponents>::Callback;
  }
  cef_string_userfree_t DisplayName() { return NewUserFree(FData.DisplayName); }
  cef_string_userfree_t CommonName() { return NewUserFree(FData.CommonName); }
  cef_string_userfree_t Locality() { return NewUserFree(FData.Locality); }
  cef_string_userfree_t State() { return NewUserFree(FData.State); }
  cef_string_userfree_t Country() { return NewUserFree(FData.Country); }
  void StreetAddresses(cef_string_list_t aList) { AppendAll(aList, FData.StreetAddresses); }
  void Organizations(cef_string_list_t aList) { AppendAll(aList, FData.Organizations); }
  void OrganizationUnits(cef_string_list_t aList) { AppendAll(aList, FData.OrganizationUnits); }
  void DomainComponents(cef_string_list_t aList) { AppendAll(aList, FData.DomainComponents); }
};

struct TCertificateObject : TRefCounted<TCertificateObject, TLedgerType::X509Certificate> {
  cef_x509certificate_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::shared_ptr<const engine::TCertificateData> FData;

  explicit TCertificateObject(std::shared_ptr<const engine::TCertificateData> aData) : FData(std::move(aData)) {}

  void InstallMembers() {
    using T = TCertificateObject;
    FStruct.get_subject = &TThunk<&T::Subject>::Callback;
    FStruct.get_issuer = &TThunk<&T::Issuer>::Callback;
    FStruct.get_serial_number = &TThunk<&T::Serial>::Callback;
    FStruct.get_valid_start = &TThunk<&T::ValidStart>::Callback;
    FStruct.get_valid_expiry = &TThunk<&T::ValidExpiry>::Callback;
    FStruct.get_derencoded = &TThunk<&T::Der>::Callback;
    FStruct.get_pemencoded = &TThunk<&T::Pem>::Callback;
    FStruct.get_issuer_chain_size = &TThunk<&T::ChainSize>::Callback;
    FStruct.get_derencoded_issuer_chain = &TThunk<&T::DerChain>::Callback;
    FStruct.get_pemencoded_issuer_chain = &TThunk<&T::PemChain>::Callback;
  }
  cef_x509cert_principal_t* Subject() { return TPrincipalObject::Create(FData->Subject); }
  cef_x509cert_principal_t* Issuer() { return TPrincipalObject::Create(FData->Issuer); }
  cef_binary_value_t* Serial() { return Binary(FData->Serial); }
  cef_time_t ValidStart() { return TimeRecord(FData->ValidStart); }
  cef_time_t ValidExpiry() { return TimeRecord(FData->ValidExpiry); }
  cef_binary_value_t* Der() { return Binary(FData->Der); }
  cef_binary_value_t* Pem() { return Binary(FData->Pem); }
  size_t ChainSize() { return size_t(FData->ChainDer.size()); }
  void DerChain(size_t* aCount, cef_binary_value_t** aChain) { Fill(FData->ChainDer, aCount, aChain); }
  void PemChain(size_t* aCount, cef_binary_value_t** aChain) { Fill(FData->ChainPem, aCount, aChain); }

  static void Fill(const QList<QByteArray>& aItems, size_t* aCount, cef_binary_value_t** aChain) {
    if (aCount == nullptr) return;
    const size_t filled = aChain != nullptr ? std::min(*aCount, size_t(aItems.size())) : 0;
    for (size_t i = 0; i < filled; ++i) aChain[i] = Binary(aItems.at(qsizetype(i)));
    *aCount = filled;
  }
};

}  // namespace

cef_x509certificate_t* CertificateFixture(const QString& aName) {
  std::shared_ptr<const engine::TCertificateData> data;
  {
    const std::lock_guard lock(GFixturesLock);
    data = GFixtures.value(aName);
  }
  return data ? TCertificateObject::Create(std::move(data)) : nullptr;
}

cef_x509certificate_t* CertificateOfChain(const QJsonArray& aChain) {
  QList<QByteArray> der;
  for (const QJsonValue& each : aChain) der.append(QByteArray::fromBase64(each.toString().toLatin1()));
  auto data = std::make_shared<engine::TCertificateData>();
  if (!engine::ReadDerChain(der, *data)) return nullptr;
  return TCertificateObject::Create(std::move(data));
}

void AddCertificateFixture(const QString& aName, std::shared_ptr<const engine::TCertificateData> aData) {
  const std::lock_guard lock(GFixturesLock);
  GFixtures.insert(aName, std::move(aData));
}

}  // namespace cef
