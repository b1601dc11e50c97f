#include "web/chromium/render/uGlobalCEFAppEvents.h"

#include "chromium/wrappers/uCEFDomVisitor.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFProcessMessageNames.h"
#include "chromium/wrappers/uCEFRenderProcessEvents.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "web/chromium/render/uCefRenderDom.h"
#include "web/chromium/render/uLinkSearch.h"
#include "web/chromium/render/uLoginFormCheck.h"

namespace {

bool ValidFrame(const TRefPtr<ICefFrame>& aFrame) { return aFrame && aFrame->IsValid(); }

void CheckLoginForm(const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefDomNode>& aNode) {
  if (!ValidFrame(aFrame)) return;
  SendRenderMessage(aFrame, CheckLoginForm(WrapCefDomNode(aNode)));
}

void SearchLinks(const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefDomDocument>& aDocument) {
  const std::shared_ptr<IRenderDomDocument> document = WrapCefDomDocument(aDocument);
  if (!document || !ValidFrame(aFrame)) return;
  SendRenderMessage(aFrame, SearchFavicons(*document));
  if (const std::optional<TRenderMessage> feeds = SearchFeeds(*document)) SendRenderMessage(aFrame, *feeds);
}

}  // namespace

void SendRenderMessage(const TRefPtr<ICefFrame>& aFrame, const TRenderMessage& aMessage) {
  if (!ValidFrame(aFrame)) return;
  const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(aMessage.Name);
  if (!message) return;
  const TRefPtr<ICefListValue> arguments = message->GetArgumentList();
  for (qsizetype i = 0; i < aMessage.Arguments.size(); ++i) {
    const QVariant& value = aMessage.Arguments[i];
    const auto index = static_cast<std::size_t>(i);
    bool set = false;
    if (value.typeId() == QMetaType::Bool)
      set = arguments->SetBool(index, value.toBool());
    else if (value.typeId() == QMetaType::Int)
      set = arguments->SetInt(index, value.toInt());
    else
      set = arguments->SetString(index, value.toString());
    // A message that lost an argument would be read wrongly by the browser side.
    if (!set) return;
  }
  aFrame->SendProcessMessage(PID_BROWSER, message);
}

void GlobalCEFApp_OnFocusedNodeChanged(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                       const TRefPtr<ICefDomNode>& aNode) {
  CefCallbackBoundary("GlobalCEFApp_OnFocusedNodeChanged", [&] { CheckLoginForm(aFrame, aNode); });
}

// A page that finishes loading with the focus already in a login field (an
// autofocus attribute) is reported without any focus change.
void GlobalCEFApp_OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool, bool) {
  CefCallbackBoundary("GlobalCEFApp_OnLoadingStateChange", [&] {
    if (aIsLoading || !aBrowser) return;
    const TRefPtr<ICefFrame> frame = aBrowser->GetFocusedFrame();
    if (!ValidFrame(frame)) return;
    frame->VisitDom(TRefPtr<ICefDomVisitor>(MakeCounted<TCefFastDomVisitor2>(
        aBrowser, frame,
        [](const TRefPtr<ICefBrowser>& aVisitBrowser, const TRefPtr<ICefFrame>& aVisitFrame,
           const TRefPtr<ICefDomDocument>& aDocument) {
          CefCallbackBoundary("GlobalCEFApp_OnLoadingStateChange.Visit", [&] {
            if (!aVisitBrowser || !aVisitFrame || !aDocument) return;
            if (const TRefPtr<ICefDomNode> focused = aDocument->GetFocusedNode()) CheckLoginForm(aVisitFrame, focused);
          });
        })));
  });
}

void GlobalCEFApp_OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           TCefProcessId, const TRefPtr<ICefProcessMessage>& aMessage,
                                           bool& aHandled) {
  aHandled = false;
  CefCallbackBoundary("GlobalCEFApp_OnProcessMessageReceived", [&] {
    if (!aBrowser || !aMessage || aMessage->GetName() != SEARCHLINKS_MSG) return;
    aHandled = true;
    if (!ValidFrame(aFrame)) return;
    aFrame->VisitDom(TRefPtr<ICefDomVisitor>(MakeCounted<TCefFastDomVisitor2>(
        aBrowser, aFrame,
        [](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aVisitFrame,
           const TRefPtr<ICefDomDocument>& aDocument) {
          CefCallbackBoundary("GlobalCEFApp_OnProcessMessageReceived.Visit",
                              [&] { SearchLinks(aVisitFrame, aDocument); });
        })));
  });
}

// The exception, its context and the stack stay in the render process.
void GlobalCEFApp_OnUncaughtException(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                      const TRefPtr<ICefv8Context>&, const TRefPtr<ICefV8Exception>&,
                                      const TRefPtr<ICefV8StackTrace>&) {
  CefCallbackBoundary("GlobalCEFApp_OnUncaughtException",
                      [&] { SendRenderMessage(aFrame, {QString(UNCAUGHTEXCEPTION_MSG), {}}); });
}

void RegisterGlobalCEFAppEvents() {
  TCefRenderProcessEvents events;
  events.OnFocusedNodeChanged = &GlobalCEFApp_OnFocusedNodeChanged;
  events.OnLoadingStateChange = &GlobalCEFApp_OnLoadingStateChange;
  events.OnProcessMessageReceived = &GlobalCEFApp_OnProcessMessageReceived;
  events.OnUncaughtException = &GlobalCEFApp_OnUncaughtException;
  RegisterRenderProcessEvents(std::move(events));
}
