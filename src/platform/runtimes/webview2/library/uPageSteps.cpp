// What a page does by itself in a scenario: it navigates (its main frame or a frame,
// well or failing), shows a status text, plays audio, goes full screen, asks to close
// its window, or loses its process.
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uNavigationArgs.h"

namespace webview2::runtime {
namespace {

[[nodiscard]] QString Text(const TStepCall& aCall, const char* aName) {
  return aCall.Arguments().value(QLatin1String(aName)).toString();
}

[[nodiscard]] bool Flag(const TStepCall& aCall, const char* aName) {
  return aCall.Arguments().value(QLatin1String(aName)).toBool();
}

[[nodiscard]] std::int32_t Number(const TStepCall& aCall, const char* aName, std::int32_t aDefault = 0) {
  return aCall.Arguments().value(QLatin1String(aName)).toInt(aDefault);
}

// Keeps the step's flag aName in aField; aRaise tells of it only when it changed.
template <typename Raise>
bool ChangeFlag(TStepCall& aCall, const char* aName, bool& aField, Raise aRaise) {
  const bool value = Flag(aCall, aName);
  aCall.Out(QStringLiteral("changed"), value != aField);
  if (value == aField) return true;
  aField = value;
  aRaise();
  return true;
}

}  // namespace

// {"uri", "user_initiated"}: the page's script (or the user) sends the page elsewhere.
// The record's later note says how the navigation ended, so a step may wait for it.
bool TCoreWebView::StepNavigate(TStepCall& aCall) {
  if (com::Failed(Open(Text(aCall, "uri"), Flag(aCall, "user_initiated")))) return false;
  NoteNavigationEnd(aCall.Later());
  return true;
}

// {"uri", "error", "http_status"}: a navigation that fails with the web error status.
bool TCoreWebView::StepNavigationError(TStepCall& aCall) {
  if (com::Failed(OpenFailing(Text(aCall, "uri"), Number(aCall, "error"), Number(aCall, "http_status"))))
    return false;
  NoteNavigationEnd(aCall.Later());
  return true;
}

// {"uri", "new_frame", "error", "http_status", "user_initiated"}: a frame of the page
// (made first when "new_frame") navigates; FrameNavigationCompleted follows from the
// loop, failed when a handler cancelled it, "error" is set or the status is 400 or more.
bool TCoreWebView::StepFrameNavigation(TStepCall& aCall) {
  const QString uri = Text(aCall, "uri");
  if (fClosed || uri.isEmpty()) return false;
  if (Flag(aCall, "new_frame")) {
    const auto created = com::MakeComObject<TOpaqueArgs<ICoreWebView2FrameCreatedEventArgs>>();
    fFrameCreated.Raise(
        [&](ICoreWebView2FrameCreatedEventHandler* aHandler) { (void)aHandler->Invoke(this, created.Get()); });
  }
  const std::uint64_t id = TakeNavigationId();
  aCall.Out(QStringLiteral("navigation_id"), static_cast<qint64>(id));
  const auto starting = com::MakeComObject<TNavigationStartingArgs>(
      TNavigationStart{uri, id, Flag(aCall, "user_initiated"), false});
  fFrameNavigationStarting.Raise(
      [&](ICoreWebView2NavigationStartingEventHandler* aHandler) { (void)aHandler->Invoke(this, starting.Get()); });
  const bool cancelled = starting->Cancelled();
  aCall.Out(QStringLiteral("cancelled"), cancelled);
  const std::int32_t httpStatus = cancelled ? 0 : Number(aCall, "http_status", 200);
  COREWEBVIEW2_WEB_ERROR_STATUS error = cancelled ? COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED
                                                  : Number(aCall, "error");
  const bool success = error == COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN && httpStatus < 400;
  const auto completed = com::MakeComObject<TNavigationCompletedArgs>(TNavigationEnd{id, success, error, httpStatus});
  return fDelivery.Later(this, [this, completed, later = aCall.Later(), success, error, httpStatus] {
    if (fClosed) return;
    fFrameNavigationCompleted.Raise([&](ICoreWebView2NavigationCompletedEventHandler* aHandler) {
      (void)aHandler->Invoke(this, completed.Get());
    });
    later(NavigationEndNote(success, error, httpStatus));
  });
}

// {"text"}: the text the page shows in the status bar (a link's address, say).
bool TCoreWebView::StepStatusBarText(TStepCall& aCall) {
  if (fClosed) return false;
  fStatusBarText = Text(aCall, "text");
  RaiseEmpty(fStatusBarTextChanged);
  return true;
}

// {"playing"}: the page starts or stops playing audio; raised only when that changes.
bool TCoreWebView::StepAudio(TStepCall& aCall) {
  return !fClosed &&
         ChangeFlag(aCall, "playing", fPlayingAudio, [this] { RaiseEmpty(fIsDocumentPlayingAudioChanged); });
}

// {"contains"}: an element of the page enters or leaves full screen; raised only on a change.
bool TCoreWebView::StepFullScreen(TStepCall& aCall) {
  return !fClosed &&
         ChangeFlag(aCall, "contains", fFullScreen, [this] { RaiseEmpty(fContainsFullScreenElementChanged); });
}

// The page's script calls window.close(): the owner decides what to do with its window.
bool TCoreWebView::StepWindowClose(TStepCall&) {
  if (fClosed) return false;
  RaiseEmpty(fWindowCloseRequested);
  return true;
}

// {"kind"}: a process of the browser fails; the navigation in flight ends given up.
bool TCoreWebView::StepProcessFailed(TStepCall& aCall) {
  if (fClosed) return false;
  aCall.Out(QStringLiteral("kind"), Number(aCall, "kind"));
  AbandonNavigation();
  const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2ProcessFailedEventArgs>>();
  fProcessFailed.Raise(
      [&](ICoreWebView2ProcessFailedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  return true;
}

}  // namespace webview2::runtime
