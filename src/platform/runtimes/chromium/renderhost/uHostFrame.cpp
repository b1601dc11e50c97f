#include "platform/runtimes/chromium/renderhost/uHostFrame.h"

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/renderhost/uHostNotes.h"

namespace cef {
namespace {

// The identifier of a host's one (main) frame.
constexpr int64_t CMainFrameId = 1;

struct THostFrameObject : TRefCounted<THostFrameObject, TLedgerType::Frame> {
  cef_frame_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::shared_ptr<THostFrameState> FState;

  explicit THostFrameObject(std::shared_ptr<THostFrameState> aState) : FState(std::move(aState)) {}

  void InstallMembers() {
    using T = THostFrameObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.undo = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.redo = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.cut = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.copy = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.paste = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.del = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.select_all = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.view_source = &TThunk<&T::BrowserSideCommand>::Callback;
    FStruct.get_source = &TThunk<&T::GetSource>::Callback;
    FStruct.get_text = &TThunk<&T::GetText>::Callback;
    FStruct.load_request = &TThunk<&T::LoadRequest>::Callback;
    FStruct.load_url = &TThunk<&T::LoadUrl>::Callback;
    FStruct.execute_java_script = &TThunk<&T::ExecuteJavaScript>::Callback;
    FStruct.is_main = &TThunk<&T::IsMain>::Callback;
    FStruct.is_focused = &TThunk<&T::IsMain>::Callback;
    FStruct.get_name = &TThunk<&T::GetName>::Callback;
    FStruct.get_identifier = &TThunk<&T::GetIdentifier>::Callback;
    FStruct.get_parent = &TThunk<&T::GetParent>::Callback;
    FStruct.get_url = &TThunk<&T::GetUrl>::Callback;
    FStruct.get_browser = &TThunk<&T::GetBrowser>::Callback;
    FStruct.get_v8context = &TThunk<&T::GetV8Context>::Callback;
    FStruct.visit_dom = &TThunk<&T::VisitDom>::Callback;
    FStruct.create_urlrequest = &TThunk<&T::CreateUrlRequest>::Callback;
    FStruct.send_process_message = &TThunk<&T::SendProcessMessage>::Callback;
  }
  std::shared_ptr<TDomTree> Tree() {
    const std::lock_guard lock(FState->Lock);
    return FState->Tree;
  }
  void VisitText(cef_string_visitor_t* aVisitor, bool aMarkup) {
    TAdopted visitor(aVisitor);
    if (aVisitor == nullptr || aVisitor->visit == nullptr) return;
    const auto tree = Tree();
    QString text;
    if (tree) {
      const std::lock_guard lock(tree->Lock);
      text = aMarkup ? MarkupOf(*tree->Root) : InnerTextOf(*tree->Root);
    }
    const cef_string_t view = ViewOf(text);
    NoteHostMember("cef_string_visitor_t", "visit");
    aVisitor->visit(aVisitor, &view);
  }

  int IsValid() { return 1; }
  // Editing, loading and scripts are the browser side's and the engine's; a render
  // host has neither.
  void BrowserSideCommand() {}
  void LoadRequest(cef_request_t* aRequest) { TAdopted request(aRequest); }
  void LoadUrl(const cef_string_t*) {}
  void ExecuteJavaScript(const cef_string_t*, const cef_string_t*, int) {}
  cef_urlrequest_t* CreateUrlRequest(cef_request_t* aRequest, cef_urlrequest_client_t* aClient) {
    TAdopted request(aRequest);
    TAdopted client(aClient);
    return nullptr;
  }
  void GetSource(cef_string_visitor_t* aVisitor) { VisitText(aVisitor, true); }
  void GetText(cef_string_visitor_t* aVisitor) { VisitText(aVisitor, false); }
  int IsMain() { return 1; }
  cef_string_userfree_t GetName() { return NewUserFree(QString()); }
  int64_t GetIdentifier() { return CMainFrameId; }
  cef_frame_t* GetParent() { return nullptr; }
  cef_string_userfree_t GetUrl() {
    const auto tree = Tree();
    return NewUserFree(tree ? tree->Url : QString());
  }
  cef_browser_t* GetBrowser() {
    const std::lock_guard lock(FState->Lock);
    return WithReference(FState->Browser);
  }
  struct _cef_v8context_t* GetV8Context() {
    const std::lock_guard lock(FState->Lock);
    return WithReference(FState->Context);
  }
  // The visitor sees the document of the frame's snapshot, if it has one.
  void VisitDom(cef_domvisitor_t* aVisitor) {
    TAdopted visitor(aVisitor);
    const auto tree = Tree();
    if (aVisitor == nullptr || aVisitor->visit == nullptr || !tree) return;
    NoteHostMember("cef_domvisitor_t", "visit");
    aVisitor->visit(aVisitor, NewDomDocument(tree));
  }
  void SendProcessMessage(cef_process_id_t aTarget, cef_process_message_t* aMessage) {
    TAdopted message(aMessage);
    std::function<bool(cef_process_message_t*)> send;
    {
      const std::lock_guard lock(FState->Lock);
      send = FState->Send;
    }
    if (aMessage == nullptr || aTarget != PID_BROWSER || !send) return;
    (void)send(message.Take());
  }
};

}  // namespace

cef_frame_t* NewHostFrame(std::shared_ptr<THostFrameState> aState) {
  return THostFrameObject::Create(std::move(aState));
}

}  // namespace cef
