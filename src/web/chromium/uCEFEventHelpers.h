#pragma once
// What the Chromium tab's and the Chromium popup window's runtime events say and
// do alike: the text of a failed load, the text of a render process's end, a
// page's requested window features, and handing a page's new browser over to
// the window that receives it. Free of either window's header, which
// cannot sit beside each other.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "web/common/uPopupFormLinks.h"

class ICefClient;
class ICefFrame;
class ICefImage;
class ICefResponse;

// The runtime's transition bits of a navigation: its source, and the flags of a
// runtime refusal, a back or forward step and the two kinds of redirect.
constexpr std::uint32_t kTransitionSourceMask = 0xFF;
constexpr std::uint32_t kTransitionBlocked = 0x00800000;
constexpr std::uint32_t kTransitionForwardBack = 0x01000000;
constexpr std::uint32_t kTransitionClientRedirect = 0x40000000;
constexpr std::uint32_t kTransitionServerRedirect = 0x80000000;

// What the transition of a main-frame navigation decides before its address is
// looked at: subframe loads, form submits and reloads pass, the runtime's own
// refusals stay refused, back and forward pass; the rest needs a decision.
enum class TCEFTransitionStep { Allow, Cancel, Decide };
[[nodiscard]] TCEFTransitionStep CEFTransitionStep(std::uint32_t aTransition);

// The title of a failed load and of a render process's end.
constexpr int kCEFSlotConnectionError = 411;
constexpr int kCEFSlotRenderingError = 1616;
// The title and text of a script error the page's render process reported.
constexpr int kCEFSlotJavaScriptError = 2032;
constexpr int kCEFSlotUnexpectedJavaScriptError = 2033;

// The actions of a switch into and out of full screen.
constexpr int kCEFFullScreenEnter = 1;
constexpr int kCEFFullScreenLeave = 2;
// The status of a downloaded image that can be shown.
constexpr int kCEFHttpOk = 200;
// A saved login's status in the program's login list.
constexpr int kCEFLoginPending = 1;
constexpr int kCEFLoginGranted = 3;
constexpr int kCEFLoginCancelled = 4;

// Whether the event is about the page's main frame (a frame still there).
[[nodiscard]] bool CEFIsMainFrame(const TRefPtr<ICefFrame>& aFrame);

// The slot that describes a runtime network error code; 0 for the codes the user
// is not told about (aborted and blocked loads, certificate errors).
[[nodiscard]] int CEFLoadErrorSlot(int aErrorCode);
// The message of a failed load: the description, the runtime's own text, the
// failed address wrapped, and the code.
[[nodiscard]] QString CEFLoadErrorText(int aErrorCode, const QString& aErrorText, const QString& aFailedURL);
// Empty for a status without a text of its own (an out-of-memory end among them).
[[nodiscard]] QString CEFTerminationText(TCefTerminationStatus aStatus);
// The popup blocker's verdict: PopUpBlocker 0 blocks every popup, 1 lets every
// one through, 2 only those the user started.
[[nodiscard]] constexpr bool CEFPopupPasses(int aPopUpBlocker, bool aUserGesture) {
  return aPopUpBlocker == 1 || (aPopUpBlocker == 2 && aUserGesture);
}
// The runtime's popup features as the records keep them.
[[nodiscard]] TCustomPopupFeatures CEFCustomPopupFeatures(const TCefPopupFeatures& aFeatures);

// Asks the receiver of a page's new browser (a spare popup window or a prepared
// tab) for its window information, client and settings; when it gives a client
// the runtime's three take them, otherwise they stay as they were and the answer is false.
using TCEFPopupReceiverRequest =
    std::function<bool(ICefWindowInfoLink&, std::shared_ptr<ICefClientLink>&, ICefBrowserSettingsLink&)>;
[[nodiscard]] bool CEFRoutePopupInto(TCefWindowInfo& aWindowInfo, TRefPtr<ICefClient>& aClient,
                                     TCefBrowserSettings& aSettings, const TCEFPopupReceiverRequest& aRequest);

// The image's PNG bytes at scale 1, when its pixels fit a 32-bit signed count
// of bytes; empty otherwise.
[[nodiscard]] QByteArray CEFImagePngBytes(ICefImage& aImage);

// Blob and filesystem addresses exist inside the page alone: only the runtime can
// download them.
[[nodiscard]] bool CEFIsPageOnlyScheme(const QString& aURL);
// The main document's response as the server-information lists: "URL" with
// aCurrentURI first, then each header's name and value.
void CEFResponseHeaderLists(ICefResponse& aResponse, const QString& aCurrentURI, QStringList& aNames,
                            QStringList& aValues);
