#include "web/webview2/uWV2ProtocolAction.h"

#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "storage/settings/uProtocolList.h"
#include "web/common/uExternalProtocol.h"

namespace {

// Schemes of the scheme table the foundation has no name for: the runtime's own pages.
constexpr qint32 kSchemeChromeExtension = 15;
constexpr qint32 kSchemeEdge = 28;

}  // namespace

int WV2ExternalProtocolAction(const QString& aURI, IHTTPWV2PanelCalls* aCalls, QString& aPath) {
  aPath.clear();
  if (aURI.isEmpty() || aCalls == nullptr) return kWV2DoNotLoad;
  TURI URI;
  URI.SetURI(aURI);
  const qint32 Scheme = URI.Scheme();
  switch (Scheme) {
    case kSchemeHttp:
    case kSchemeHttps: return kWV2LoadChecked;
    case kSchemeAbout:
    case kSchemeCid:
    case kSchemeData:
    case kSchemeFile: return kWV2LoadLocal;
    case kSchemeChrome:
    case kSchemeChromeExtension:
    case kSchemeEdge: return kWV2LoadInternal;
    default: break;
  }
  int Action = kProtocolActionSystemDefault;
  const bool Found = Scheme == kSchemeUnknown ? aCalls->SearchProtocolScheme(URI.SchemeStr(), aPath, Action)
                                              : aCalls->SearchProtocolScheme(Scheme, aPath, Action);
  if (Found) {
    if (Action == kProtocolActionSystemDefault) return kWV2DefaultApp;
    if (Action == kProtocolActionProgram) return kWV2OpenTabbedForm;
    if (!aPath.isEmpty()) return kWV2RuleProgram;
  } else if (Scheme != kSchemeUnknown && SchemeOfThisProgram(Scheme)) {
    return kWV2OpenTabbedForm;
  }
  return IsURLProtocolHandled(URI.SchemeStr()) ? kWV2DefaultApp : kWV2DoNotLoad;
}
