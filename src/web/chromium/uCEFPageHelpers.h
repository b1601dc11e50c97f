#pragma once
// What the Chromium tab and the Chromium popup window decide alike about a
// page: how an address of a scheme is handled, the request header a rule
// replaces, the file name a saved link proposes, and whether a certificate
// status may show the lock. Free of either window's header, which cannot sit
// beside each other.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "web/common/uPopupFormLinks.h"

class ICefBinaryValue;
class ICefNavigationEntry;
class ICefRequest;
class ICefX509CertPrincipal;
class ICefX509Certificate;
class IHTTPCEFPanelCalls;

// 0 load in the browser, 1 refuse, 2 a web address, 3 a runtime page, 4 a tab of
// this program, 5 the desktop's default handler, 6 the rule's program (aPath).
// Without the service calls every address is refused.
[[nodiscard]] int CEFExternalProtocolAction(IHTTPCEFPanelCalls* aCalls, const QString& aURI, QString& aPath);
// Every occurrence of aName (any case) takes aValue in its place; a request
// without the header gets it last. False for a missing request, an empty name
// or value, or headers the runtime did not take.
[[nodiscard]] bool ReplaceCEFRequestHeader(const TRefPtr<ICefRequest>& aRequest, const QString& aName,
                                           const QString& aValue);
// The last path segment of the trimmed address; else aSuggestedName; else the
// translated word for what the save command saves (image, video, audio, file).
[[nodiscard]] QString CEFSuggestedFileName(const QString& aURL, const QString& aSuggestedName, int aCommand);
// The status has none of the error bits (the bits above are information).
[[nodiscard]] bool SecureCEFCertStatus(std::uint32_t aStatus);
// The entry's page came over a connection whose certificate was verified: over TLS
// and without an error bit, so neither http nor a fault the user let through.
[[nodiscard]] bool VerifiedCEFConnection(const TRefPtr<ICefNavigationEntry>& aEntry);
// The value's bytes; empty for none.
[[nodiscard]] QByteArray CEFBinaryValueBytes(const TRefPtr<ICefBinaryValue>& aValue);
// The principal's display name, else its common name.
[[nodiscard]] QString CEFPrincipalName(const TRefPtr<ICefX509CertPrincipal>& aPrincipal);
// The certificate's DER bytes; empty when it has none.
[[nodiscard]] QByteArray CEFCertificateDerBytes(const TRefPtr<ICefX509Certificate>& aCertificate);
// The internal start page or the internal message page (trimmed, any case).
// The host of the program's own pages in a Chromium tab or popup.
[[nodiscard]] QString CEFInternalPageHost();
[[nodiscard]] bool IsCEFInternalPageURI(const QString& aText);
// Where an address a page opens goes, by the runtime's disposition. Private:
// the page's forced private mode or the window's own counts (aForcedOrOwn), or
// the window's own alone (aOwn); an off-the-record request always is.
struct TCEFOpenPlace {
  enum TKind { Nothing, Current, Tab, Popup, TabbedForm } Kind = Nothing;
  bool Background = false;
  bool Private = false;
};
[[nodiscard]] TCEFOpenPlace CEFOpenPlace(TCefWindowOpenDisposition aDisposition, quint8 aPopUpBlocker,
                                         bool aPopUpsAsTabs, bool aForcedOrOwn, bool aOwn);

// The page's requested features as the runtime's popup features.
[[nodiscard]] TCefPopupFeaturesLink PopupFeaturesLink(const TCustomPopupFeatures& aFeatures);

// The texts of a page's script dialogs: the caption, the origin's label and the
// leave-page question's caption.
constexpr int kCEFSlotLeavePage = 1579;
constexpr int kCEFSlotJSMessage = 1580;
constexpr int kCEFSlotOrigin = 1581;
// The page's origin as a dialog shows it: at most 300 characters, then "...".
[[nodiscard]] QString CEFCutOrigin(const QString& aOriginUrl);
// The message under the origin's label and the origin; the message alone without an origin.
[[nodiscard]] QString CEFJSDialogText(const QString& aOriginUrl, const QString& aMessageText);
