// The page decisions the Chromium tab and popup share.
#include "web/chromium/uCEFPageHelpers.h"

#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "chromium/wrappers/uCEFX509CertPrincipal.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "storage/settings/uProtocolList.h"
#include "web/common/uExternalProtocol.h"

namespace {

constexpr int kSlotFile = 2;
constexpr int kSlotImage = 3;
constexpr int kSlotVideo = 1473;
constexpr int kSlotAudio = 1474;
// The save commands of the pages' context menus.
constexpr int kCommandSaveImage = 26508;
constexpr int kCommandSaveVideo = 26509;
constexpr int kCommandSaveAudio = 26510;
// Schemes of the scheme table the foundation has no name for.
constexpr qint32 kSchemeChromeExtension = 15;
constexpr qint32 kSchemeEdge = 28;
// The error bits of a certificate status; the bits above are information.
constexpr std::uint32_t kCertStatusErrorMask = 0xFFFF;

}  // namespace

// Decides in a fixed order: the schemes with a built-in answer, then the rule found through
// aCalls, then the schemes of this program, and last whether the system has a handler for the
// scheme.
int CEFExternalProtocolAction(IHTTPCEFPanelCalls* aCalls, const QString& aURI, QString& aPath) {
  // Cleared up front, so a path left over from an earlier call cannot be taken for a rule's
  // program.
  aPath.clear();
  if (aURI.isEmpty() || aCalls == nullptr) return 1;
  TURI URI;
  URI.SetURI(aURI);
  const qint32 Scheme = URI.Scheme();
  // These cases return before the rules are searched, so no rule can change how they are handled.
  switch (Scheme) {
    case kSchemeHttp:
    case kSchemeHttps:
      return 2;
    case kSchemeAbout:
    case kSchemeCid:
    case kSchemeData:
    case kSchemeFile:
      return 0;
    case kSchemeChrome:
    case kSchemeChromeExtension:
    case kSchemeEdge:
      return 3;
    default:
      break;
  }
  int Action = kProtocolActionSystemDefault;
  bool Found = false;
  // A scheme outside the scheme table has no number of its own and is looked up by its text. The
  // scheme handed back by either search is not used, only the path and the action.
  if (Scheme == kSchemeUnknown) {
    qint32 RuleScheme = kProtocolSchemeNone;
    Found = aCalls->SearchProtocolScheme(URI.SchemeStr(), aPath, RuleScheme, Action);
  } else {
    QString SchemeStr;
    Found = aCalls->SearchProtocolScheme(Scheme, aPath, SchemeStr, Action);
  }
  if (Found) {
    // The system default is taken at the rule's word, with no check that a handler exists.
    if (Action == kProtocolActionSystemDefault) return 5;
    if (Action == kProtocolActionProgram) return 4;
    if (!aPath.isEmpty()) return 6;
    // The rule asks for a program but names none, so the system's handler steps in if there is
    // one; otherwise the address is refused.
    return IsURLProtocolHandled(URI.SchemeStr()) ? 5 : 1;
  }
  // No rule was found. An unknown scheme skips the program's own test and depends on the system's
  // handler alone.
  if (Scheme != kSchemeUnknown && SchemeOfThisProgram(Scheme)) return 4;
  return IsURLProtocolHandled(URI.SchemeStr()) ? 5 : 1;
}

// Builds a second header map and sets it on the request only once it is complete, so a failure
// leaves the request's headers as they were. With the name "Referer", the headers "referer: a" and
// "Accept: b" become "Referer: v" and "Accept: b", the match taking the spelling of aName.
bool ReplaceCEFRequestHeader(const TRefPtr<ICefRequest>& aRequest, const QString& aName, const QString& aValue) {
  if (!aRequest || aName.isEmpty() || aValue.isEmpty()) return false;
  const auto Old = MakeCounted<TCefStringMultimapOwn>();
  const auto New = MakeCounted<TCefStringMultimapOwn>();
  if (Old->GetHandle() == nullptr || New->GetHandle() == nullptr) return false;
  aRequest->GetHeaderMap(*Old);
  bool Replaced = false;
  bool Written = true;
  for (std::size_t I = 0; I < Old->GetSize(); ++I) {
    const QString Key = Old->GetKey(I);
    // Every spelling of the name takes the new value, in its place.
    const bool Match = Key.compare(aName, Qt::CaseInsensitive) == 0;
    // Written stands last in the condition so that the append runs even after an earlier one
    // failed; one failure is enough to keep Written false.
    Written = (Match ? New->Append(aName, aValue) : New->Append(Key, Old->GetValue(I))) && Written;
    Replaced = Replaced || Match;
  }
  if (!Replaced) Written = New->Append(aName, aValue) && Written;
  if (!Written) return false;
  aRequest->SetHeaderMap(*New);
  return true;
}

QString CEFSuggestedFileName(const QString& aURL, const QString& aSuggestedName, int aCommand) {
  TURI URI;
  URI.SetURI(aURL.trimmed());
  // "/img/cat.png" gives "cat.png". A path that ends in a slash has an empty last section and
  // falls through to the suggested name.
  const QString Last = URI.Path().section(u'/', -1);
  if (!Last.isEmpty()) return Last;
  if (!aSuggestedName.isEmpty()) return aSuggestedName;
  switch (aCommand) {
    case kCommandSaveImage: return Tr(kSlotImage);
    case kCommandSaveVideo: return Tr(kSlotVideo);
    case kCommandSaveAudio: return Tr(kSlotAudio);
    default: return Tr(kSlotFile);
  }
}

// 0x10000 passes, because only the low 16 bits count; 0x10001 fails on its lowest bit.
bool SecureCEFCertStatus(std::uint32_t aStatus) { return (aStatus & kCertStatusErrorMask) == 0; }

bool VerifiedCEFConnection(const TRefPtr<ICefNavigationEntry>& aEntry) {
  // A missing or invalid entry gives a null status, which the return below turns into false.
  const TRefPtr<ICefSSLStatus> Status = aEntry && aEntry->IsValid() ? aEntry->GetSSLStatus() : nullptr;
  return Status && Status->IsSecureConnection() &&
         SecureCEFCertStatus(static_cast<std::uint32_t>(Status->GetCertStatus()));
}

QByteArray CEFBinaryValueBytes(const TRefPtr<ICefBinaryValue>& aValue) {
  if (!aValue || !aValue->IsValid() || aValue->GetSize() == 0) return {};
  QByteArray Bytes(static_cast<qsizetype>(aValue->GetSize()), Qt::Uninitialized);
  // The buffer starts uninitialised, so it is cut to the count GetData reports and no unfilled
  // bytes get out.
  Bytes.resize(static_cast<qsizetype>(aValue->GetData(Bytes.data(), static_cast<std::size_t>(Bytes.size()), 0)));
  return Bytes;
}

QString CEFPrincipalName(const TRefPtr<ICefX509CertPrincipal>& aPrincipal) {
  if (!aPrincipal) return {};
  const QString Display = aPrincipal->GetDisplayName();
  return Display.isEmpty() ? aPrincipal->GetCommonName() : Display;
}

QByteArray CEFCertificateDerBytes(const TRefPtr<ICefX509Certificate>& aCertificate) {
  return aCertificate ? CEFBinaryValueBytes(aCertificate->GetDEREncoded()) : QByteArray();
}

QString CEFInternalPageHost() { return QStringLiteral("quillmere.internal"); }

// Compares whole addresses and not a prefix: the host with its closing slash, alone or followed by
// "message". Without that slash, or with a query added, the address does not match.
bool IsCEFInternalPageURI(const QString& aText) {
  const QString Text = aText.trimmed();
  const QString Start = QStringLiteral("http://") + CEFInternalPageHost() + QLatin1Char('/');
  return Text.compare(Start, Qt::CaseInsensitive) == 0 ||
         Text.compare(Start + QStringLiteral("message"), Qt::CaseInsensitive) == 0;
}

// Positions and sizes are copied even when their flags are 0, so a reader has to check XSet, YSet,
// WidthSet and HeightSet before using them.
TCefPopupFeaturesLink PopupFeaturesLink(const TCustomPopupFeatures& aFeatures) {
  TCefPopupFeaturesLink Link;
  Link.X = aFeatures.x;
  Link.Y = aFeatures.y;
  Link.Width = aFeatures.width;
  Link.Height = aFeatures.height;
  Link.XSet = aFeatures.xSet != 0;
  Link.YSet = aFeatures.ySet != 0;
  Link.WidthSet = aFeatures.widthSet != 0;
  Link.HeightSet = aFeatures.heightSet != 0;
  Link.MenuBarVisible = aFeatures.menuBarVisible != 0;
  Link.StatusBarVisible = aFeatures.statusBarVisible != 0;
  Link.ToolBarVisible = aFeatures.toolBarVisible != 0;
  Link.ScrollbarsVisible = aFeatures.scrollbarsVisible != 0;
  return Link;
}

QString CEFCutOrigin(const QString& aOriginUrl) {
  constexpr qsizetype kOriginShown = 300;
  // 300 characters stay whole; 301 become the first 300 and three dots, 303 in all.
  return aOriginUrl.size() > kOriginShown ? aOriginUrl.left(kOriginShown) + QStringLiteral("...") : aOriginUrl;
}

QString CEFJSDialogText(const QString& aOriginUrl, const QString& aMessageText) {
  if (aOriginUrl.isEmpty()) return aMessageText;
  // Only the origin is shortened; the message is shown at its full length.
  return Tr(kCEFSlotOrigin) + QStringLiteral("\r\n") + CEFCutOrigin(aOriginUrl) + QStringLiteral("\r\n\r\n") +
         aMessageText;
}

// Results that leave out Background and Private get false for both, as for the current tab and for
// a popup.
TCEFOpenPlace CEFOpenPlace(TCefWindowOpenDisposition aDisposition, quint8 aPopUpBlocker, bool aPopUpsAsTabs,
                           bool aForcedOrOwn, bool aOwn) {
  switch (aDisposition) {
    case WOD_CURRENT_TAB:
    case WOD_SINGLETON_TAB: return {TCEFOpenPlace::Current};
    case WOD_NEW_FOREGROUND_TAB:
    case WOD_SWITCH_TO_TAB: return {TCEFOpenPlace::Tab, false, aForcedOrOwn};
    case WOD_NEW_BACKGROUND_TAB: return {TCEFOpenPlace::Tab, true, aForcedOrOwn};
    case WOD_NEW_POPUP:
      // The value 0 is the one that opens nothing; any other lets the popup through.
      if (aPopUpBlocker == 0) return {};
      // A popup turned into a tab opens in the background, and its privacy follows aOwn alone,
      // unlike the other tabs, which follow aForcedOrOwn.
      return aPopUpsAsTabs ? TCEFOpenPlace{TCEFOpenPlace::Tab, true, aOwn} : TCEFOpenPlace{TCEFOpenPlace::Popup};
    // An off-the-record popup forces its window private.
    case WOD_NEW_WINDOW: return {TCEFOpenPlace::TabbedForm, false, aForcedOrOwn};
    case WOD_OFF_THE_RECORD: return {TCEFOpenPlace::TabbedForm, false, true};
    // Does not consult aPopUpBlocker or aPopUpsAsTabs.
    case WOD_NEW_PICTURE_IN_PICTURE: return {TCEFOpenPlace::Popup};
    default:
      // Unknown, saving to disk and ignoring open nothing.
      return {};
  }
}
