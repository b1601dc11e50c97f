#include "chromium/wrappers/uCEFFrame.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFUrlRequest.h"
#include "chromium/wrappers/uCEFv8Context.h"

bool TCefFrameRef::IsValid() { return S()->is_valid(S()) != 0; }

void TCefFrameRef::Undo() { S()->undo(S()); }

void TCefFrameRef::Redo() { S()->redo(S()); }

void TCefFrameRef::Cut() { S()->cut(S()); }

void TCefFrameRef::Copy() { S()->copy(S()); }

void TCefFrameRef::Paste() { S()->paste(S()); }

void TCefFrameRef::Del() { S()->del(S()); }

void TCefFrameRef::SelectAll() { S()->select_all(S()); }

void TCefFrameRef::ViewSource() { S()->view_source(S()); }

void TCefFrameRef::GetSource(const TRefPtr<ICefStringVisitor>& aVisitor) {
  S()->get_source(S(), CefGetData<cef_string_visitor_t>(aVisitor));
}

// The new visitor's only reference is the one handed to the runtime: it lives until
// the runtime has called it and let it go.
void TCefFrameRef::GetSourceProc(TCefStringVisitorProc aProc) {
  GetSource(MakeCounted<TCefFastStringVisitor>(std::move(aProc)));
}

void TCefFrameRef::GetText(const TRefPtr<ICefStringVisitor>& aVisitor) {
  S()->get_text(S(), CefGetData<cef_string_visitor_t>(aVisitor));
}

void TCefFrameRef::GetTextProc(TCefStringVisitorProc aProc) {
  GetText(MakeCounted<TCefFastStringVisitor>(std::move(aProc)));
}

void TCefFrameRef::LoadRequest(const TRefPtr<ICefRequest>& aRequest) {
  S()->load_request(S(), CefGetData<cef_request_t>(aRequest));
}

void TCefFrameRef::LoadUrl(const QString& aUrl) {
  const cef_string_t url = TextToCefString(aUrl);
  S()->load_url(S(), &url);
}

void TCefFrameRef::ExecuteJavaScript(const QString& aCode, const QString& aScriptUrl, int aStartLine) {
  const cef_string_t code = TextToCefString(aCode);
  const cef_string_t scriptUrl = TextToCefString(aScriptUrl);
  S()->execute_java_script(S(), &code, &scriptUrl, aStartLine);
}

bool TCefFrameRef::IsMain() { return S()->is_main(S()) != 0; }

bool TCefFrameRef::IsFocused() { return S()->is_focused(S()) != 0; }

QString TCefFrameRef::GetName() { return CefUserFreeStringToText(S()->get_name(S())); }

std::int64_t TCefFrameRef::GetIdentifier() { return S()->get_identifier(S()); }

TRefPtr<ICefFrame> TCefFrameRef::GetParent() { return UnWrap(S()->get_parent(S())); }

QString TCefFrameRef::GetUrl() { return CefUserFreeStringToText(S()->get_url(S())); }

TRefPtr<ICefBrowser> TCefFrameRef::GetBrowser() { return TCefBrowserRef::UnWrap(S()->get_browser(S())); }

TRefPtr<ICefv8Context> TCefFrameRef::GetV8Context() { return TCefv8ContextRef::UnWrap(S()->get_v8context(S())); }

void TCefFrameRef::VisitDom(const TRefPtr<ICefDomVisitor>& aVisitor) {
  S()->visit_dom(S(), CefGetData<struct _cef_domvisitor_t>(aVisitor));
}

// As the source procedure: the runtime's reference keeps the visitor alive.
void TCefFrameRef::VisitDomProc(TCefDomVisitorProc aProc) {
  VisitDom(TRefPtr<ICefDomVisitor>(MakeCounted<TCefFastDomVisitor>(std::move(aProc))));
}

TRefPtr<ICefUrlRequest> TCefFrameRef::CreateUrlRequest(const TRefPtr<ICefRequest>& aRequest,
                                                       const TRefPtr<ICefUrlrequestClient>& aClient) {
  return TCefUrlRequestRef::UnWrap(S()->create_urlrequest(S(), CefGetData<cef_request_t>(aRequest),
                                                          CefGetData<cef_urlrequest_client_t>(aClient)));
}

void TCefFrameRef::SendProcessMessage(TCefProcessId aTargetProcess, const TRefPtr<ICefProcessMessage>& aMessage) {
  S()->send_process_message(S(), aTargetProcess, CefGetData<cef_process_message_t>(aMessage));
}

TRefPtr<ICefFrame> TCefFrameRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefFrameRef, ICefFrame>(aData);
}
