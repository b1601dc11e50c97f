#include "bookmarks/uFTPBookmarkImporter.h"

#include <iterator>

#include "bookmarks/uFTPBookmark.h"

namespace {

using B = TFTPBookmark;

const B& Site(const TCommonBookmark& aEntry) { return static_cast<const B&>(aEntry); }
B& Site(TCommonBookmark& aEntry) { return static_cast<B&>(aEntry); }

// In the order written.
const TProfileField kFTPFields[] = {
    ProfileTextField<B, &B::Username, &B::SetUsername>("username"),
    ProfileTextField<B, &B::Password, &B::SetPassword>("password", true),
    ProfileTextField<B, &B::Account, &B::SetAccount>("account"),
    ProfileTextField<B, &B::InitDir, &B::SetInitDir>("initdir"),
    ProfileFlagField<B, &B::Passive, &B::SetPassive>("passive"),
    ProfileNumberField<B, &B::UseTLS, &B::SetUseTLS>("usetls"),
    ProfileNumberField<B, &B::Port, &B::SetPort>("port"),
    {"proxyhost", TProfileFieldForm::Text, false, [](const TCommonBookmark& E) { return Site(E).Proxy().Host; },
     [](TCommonBookmark& E, const QString& V) { Site(E).Proxy().Host = V; }, nullptr, nullptr},
    {"proxyusername", TProfileFieldForm::Text, false,
     [](const TCommonBookmark& E) { return Site(E).Proxy().Username; },
     [](TCommonBookmark& E, const QString& V) { Site(E).Proxy().Username = V; }, nullptr, nullptr},
    {"proxypassword", TProfileFieldForm::Text, true,
     [](const TCommonBookmark& E) { return Site(E).Proxy().Password; },
     [](TCommonBookmark& E, const QString& V) { Site(E).Proxy().Password = V; }, nullptr, nullptr},
    {"proxyport", TProfileFieldForm::Number, false, nullptr, nullptr,
     [](const TCommonBookmark& E) { return Site(E).Proxy().Port; },
     [](TCommonBookmark& E, int V) { Site(E).Proxy().Port = V; }},
    {"proxytype", TProfileFieldForm::Number, false, nullptr, nullptr,
     [](const TCommonBookmark& E) { return Site(E).Proxy().ProxyType; },
     [](TCommonBookmark& E, int V) { Site(E).Proxy().ProxyType = V; }},
    ProfileFlagField<B, &B::UseCCC, &B::SetUseCCC>("useccc"),
    ProfileFlagField<B, &B::PassiveUseControlHost, &B::SetPassiveUseControlHost>("passiveusecontrolhost"),
    ProfileNumberField<B, &B::DataPortProtection, &B::SetDataPortProtection>("dataportprotection"),
    ProfileNumberField<B, &B::AUTHCmd, &B::SetAUTHCmd>("authcmd"),
    ProfileNumberField<B, &B::DataPort, &B::SetDataPort>("dataport"),
    ProfileNumberField<B, &B::DataPortMin, &B::SetDataPortMin>("dataportmin"),
    ProfileNumberField<B, &B::DataPortMax, &B::SetDataPortMax>("dataportmax"),
    ProfileTextField<B, &B::ExternalIP, &B::SetExternalIP>("externalip"),
    ProfileNumberField<B, &B::TransferTimeout, &B::SetTransferTimeout>("transfertimeout"),
    ProfileNumberField<B, &B::ListenTimeout, &B::SetListenTimeout>("listentimeout"),
    ProfileFlagField<B, &B::UseExtensionDataPort, &B::SetUseExtensionDataPort>("useextensiondataport"),
    ProfileFlagField<B, &B::UseMLIS, &B::SetUseMLIS>("usemlis"),
    ProfileFlagField<B, &B::TryNATFastTrack, &B::SetTryNATFastTrack>("trynatfasttrack"),
    ProfileFlagField<B, &B::UseHOST, &B::SetUseHOST>("usehost"),
    ProfileFlagField<B, &B::UseKeepAlive, &B::SetUseKeepAlive>("usekeepalive"),
    ProfileNumberField<B, &B::IdleTimeMS, &B::SetIdleTimeMS>("idletimems"),
    ProfileNumberField<B, &B::IntervalMS, &B::SetIntervalMS>("intervalms"),
    ProfileNumberField<B, &B::ReadTimeout, &B::SetReadTimeout>("readtimeout"),
    ProfileNumberField<B, &B::ConnectTimeout, &B::SetConnectTimeout>("connecttimeout"),
    ProfileNumberField<B, &B::IPVersion, &B::SetIPVersion>("ipversion"),
};

}  // namespace

std::unique_ptr<TCommonBookmark> TFTPBookmarkImporter::NewEntry() const { return std::make_unique<TFTPBookmark>(); }

QString TFTPBookmarkImporter::EntryHost(const TCommonBookmark& aEntry) const {
  const auto* Entry = dynamic_cast<const TFTPBookmark*>(&aEntry);
  return Entry != nullptr ? Entry->Host() : QString();
}

void TFTPBookmarkImporter::SetEntryHost(TCommonBookmark& aEntry, const QString& aHost) const {
  if (auto* Entry = dynamic_cast<TFTPBookmark*>(&aEntry)) Entry->SetHost(aHost);
}

void TFTPBookmarkImporter::ApplyPresets(TCommonBookmark& aEntry) const {
  if (auto* Entry = dynamic_cast<TFTPBookmark*>(&aEntry)) Entry->SetPassive(false);
}

const TProfileField* TFTPBookmarkImporter::Fields(int& aCount) const {
  aCount = static_cast<int>(std::size(kFTPFields));
  return kFTPFields;
}
