/*
 * Turns what the runtime reports into texts, decisions and records for both kinds of window. The
 * functions keep no state between calls and need no particular order. A load error goes from its
 * code to a text slot and from there into the full message, while a popup is routed on copies that
 * are written back only on success.
 */
#include "web/chromium/uCEFEventHelpers.h"

#include <QUrl>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "foundation/uTextWrapping.h"
#include "i18n/uTranslations.h"
#include "web/chromium/uCEFLinkValues.h"

namespace {

// These are whole values of the transition's low byte, not flags to combine: 7 is form submit, not
// 3 and 4 together.
constexpr std::uint32_t kSourceAutoSubframe = 3;
constexpr std::uint32_t kSourceManualSubframe = 4;
constexpr std::uint32_t kSourceFormSubmit = 7;
constexpr std::uint32_t kSourceReload = 8;

struct TLoadErrorRow {
  int Code;
  int Slot;  // 0: not shown
};

// Aborted (-3) and blocked (-302) loads and the certificate errors, which the
// certificate question handled, have no message.
constexpr TLoadErrorRow kLoadErrors[] = {
    {-2, 1502},   {-3, 0},      {-4, 1504},   {-5, 1505},   {-6, 1506},   {-7, 1507},   {-8, 1508},
    {-9, 1509},   {-10, 1510},  {-11, 1511},  {-100, 1512}, {-101, 1513}, {-102, 1514}, {-103, 1515},
    {-104, 1516}, {-105, 1517}, {-106, 1518}, {-107, 1519}, {-108, 1520}, {-109, 1521}, {-110, 1522},
    {-111, 1523}, {-112, 1524}, {-113, 1525}, {-114, 1526}, {-200, 0},    {-201, 0},    {-202, 0},
    {-203, 0},    {-204, 0},    {-205, 0},    {-206, 0},    {-207, 0},    {-208, 0},    {-210, 0},
    {-211, 0},    {-212, 0},    {-213, 0},    {-300, 1540}, {-301, 1541}, {-302, 0},    {-310, 1543},
    {-311, 1544}, {-312, 1545}, {-320, 1546}, {-321, 1547}, {-322, 1548}, {-323, 1549}, {-324, 1550},
    {-325, 1551}, {-400, 1552}, {-501, 1553},
};

// The families by hundreds: system, connection, certificate, HTTP, cache,
// unknown, FTP, certificate manager, DNS resolver.
constexpr int kFamilySlots[] = {1557, 1558, 1559, 1560, 1561, 1562, 1563, 1564, 1565};
constexpr int kSlotUnknownError = 1554;
constexpr int kSlotErrorConnecting = 1555;
constexpr int kSlotErrorCode = 1556;

constexpr int kSlotTerminatedAbnormally = 1617;
constexpr int kSlotTerminatedExternally = 1618;
constexpr int kSlotCrashed = 1619;

// The runtime's settings of the new browser as the receivers see them.
class TCefBrowserSettingsLinkValue final : public ICefBrowserSettingsLink {
 public:
  // Holds a copy, so a receiver's changes stay apart from the runtime's settings until
  // CEFRoutePopupInto writes them back.
  explicit TCefBrowserSettingsLinkValue(const TCefBrowserSettings& aSettings) : Settings(aSettings) {}
  TCefBrowserSettings Settings;
};

}  // namespace

// The order matters: a null frame is never called, and IsMain is asked only of a frame that is
// still valid.
bool CEFIsMainFrame(const TRefPtr<ICefFrame>& aFrame) { return aFrame && aFrame->IsValid() && aFrame->IsMain(); }

TCEFTransitionStep CEFTransitionStep(std::uint32_t aTransition) {
  // The source is compared without its flags, so 0x01000008 counts as source 8, a reload, and is
  // allowed here.
  const std::uint32_t Source = aTransition & kTransitionSourceMask;
  if (Source == kSourceAutoSubframe || Source == kSourceManualSubframe || Source == kSourceFormSubmit ||
      Source == kSourceReload)
    return TCEFTransitionStep::Allow;
  // Tested before the back or forward flag, so a transition carrying both, such as 0x01800001, is
  // cancelled.
  if ((aTransition & kTransitionBlocked) != 0) return TCEFTransitionStep::Cancel;
  if ((aTransition & kTransitionForwardBack) != 0) return TCEFTransitionStep::Allow;
  return TCEFTransitionStep::Decide;
}

QString CEFTerminationText(TCefTerminationStatus aStatus) {
  switch (aStatus) {
    case TS_ABNORMAL_TERMINATION:
      return Tr(kSlotTerminatedAbnormally);
    case TS_PROCESS_WAS_KILLED:
      return Tr(kSlotTerminatedExternally);
    case TS_PROCESS_CRASHED:
      return Tr(kSlotCrashed);
    default:
      return {};
  }
}

// A listed code gives its own slot, and any other falls back to its family of a hundred. For -137
// the family is 137 / 100 = 1, slot 1558; for -950 it is 9, past the last index of 8, so the
// unknown error is used.
int CEFLoadErrorSlot(int aErrorCode) {
  const auto* Row = std::find_if(std::begin(kLoadErrors), std::end(kLoadErrors),
                                 [&](const TLoadErrorRow& aRow) { return aRow.Code == aErrorCode; });
  // A listed 0 is returned as it is; without this, -201 would fall through to the certificate
  // family's text.
  if (Row != std::end(kLoadErrors)) return Row->Slot;
  // Widened before the absolute value is taken, because the smallest int has no positive
  // counterpart in int.
  const long long Family = std::llabs(static_cast<long long>(aErrorCode)) / 100;
  return Family < static_cast<long long>(std::size(kFamilySlots)) ? kFamilySlots[Family] : kSlotUnknownError;
}

// Builds a message for whatever code it gets, slot 0 included, so whether to show one has to be
// decided by the caller through CEFLoadErrorSlot.
QString CEFLoadErrorText(int aErrorCode, const QString& aErrorText, const QString& aFailedURL) {
  const QString CRLF = QStringLiteral("\r\n");
  QString Text = Tr(CEFLoadErrorSlot(aErrorCode)) + CRLF;
  // A runtime text that is empty or only spaces adds no line.
  if (const QString Runtime = aErrorText.trimmed(); !Runtime.isEmpty()) Text += Runtime + CRLF;
  Text += CRLF + Tr(kSlotErrorConnecting) + QStringLiteral(" :") + CRLF + WrapTextLines(aFailedURL) + CRLF + CRLF +
          Tr(kSlotErrorCode) + QStringLiteral(" : ") + QString::number(aErrorCode);
  return Text;
}

// Each position and size travels with its Set flag, which tells whether the page asked for that
// value at all.
TCustomPopupFeatures CEFCustomPopupFeatures(const TCefPopupFeatures& aFeatures) {
  TCustomPopupFeatures Copy;
  Copy.x = aFeatures.x;
  Copy.xSet = aFeatures.xSet;
  Copy.y = aFeatures.y;
  Copy.ySet = aFeatures.ySet;
  Copy.width = aFeatures.width;
  Copy.widthSet = aFeatures.widthSet;
  Copy.height = aFeatures.height;
  Copy.heightSet = aFeatures.heightSet;
  Copy.menuBarVisible = aFeatures.menuBarVisible;
  Copy.statusBarVisible = aFeatures.statusBarVisible;
  Copy.toolBarVisible = aFeatures.toolBarVisible;
  Copy.scrollbarsVisible = aFeatures.scrollbarsVisible;
  return Copy;
}

bool CEFRoutePopupInto(TCefWindowInfo& aWindowInfo, TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings,
                       const TCEFPopupReceiverRequest& aRequest) {
  TCefWindowInfoLinkValue Info;
  // The receiver works on copies, so a refusal leaves the runtime's values untouched.
  Info.Info = aWindowInfo;
  TCefBrowserSettingsLinkValue Settings(aSettings);
  std::shared_ptr<ICefClientLink> Client;
  if (!aRequest(Info, Client, Settings)) return false;
  // The cast gives null both for no client and for a link of another type, so one test covers the
  // two.
  const auto* Value = dynamic_cast<const TCefClientLinkValue*>(Client.get());
  if (Value == nullptr || !Value->Client) return false;
  // Written back only after every check has passed, so the three change together or not at all.
  aWindowInfo = Info.Info;
  aSettings = Settings.Settings;
  aClient = Value->Client;
  return true;
}

QByteArray CEFImagePngBytes(ICefImage& aImage) {
  int Width = 0, Height = 0;
  const TRefPtr<ICefBinaryValue> Png = aImage.GetAsPng(1.0f, true, Width, Height);
  // The limit is on four bytes per pixel, counted in 64 bits: 23170 x 23170 gives 2,147,395,600
  // and passes, 23171 x 23171 gives 2,147,580,964 and does not.
  if (!Png || Width <= 0 || Height <= 0 ||
      static_cast<std::int64_t>(Width) * Height * 4 > static_cast<std::int64_t>(INT_MAX))
    return {};
  QByteArray Bytes(static_cast<qsizetype>(Png->GetSize()), '\0');
  if (Bytes.isEmpty()) return {};
  // Cut to the number of bytes GetData reports as copied, so no zero padding is left at the end.
  Bytes.resize(static_cast<qsizetype>(Png->GetData(Bytes.data(), static_cast<std::size_t>(Bytes.size()), 0)));
  return Bytes;
}

// Only the outermost scheme counts, so a blob address is recognised even though it has a web
// address nested inside.
bool CEFIsPageOnlyScheme(const QString& aURL) {
  const QString Scheme = QUrl(aURL).scheme().toLower();
  return Scheme == u"blob" || Scheme == u"filesystem";
}

void CEFResponseHeaderLists(ICefResponse& aResponse, const QString& aCurrentURI, QStringList& aNames,
                            QStringList& aValues) {
  // Both lists are replaced, not extended, and then grow in step, so the same index gives a name
  // and its value.
  aNames = QStringList{QStringLiteral("URL")};
  aValues = QStringList{aCurrentURI};
  const auto Map = MakeCounted<TCefStringMultimapOwn>();
  // Without a native map the lists still hold the URL pair.
  if (Map->GetHandle() == nullptr) return;
  aResponse.GetHeaderMap(*Map);
  // A multimap keeps repeated names, so two Set-Cookie headers give two pairs.
  for (std::size_t I = 0; I < Map->GetSize(); ++I) {
    aNames << Map->GetKey(I);
    aValues << Map->GetValue(I);
  }
}
