#include "chromium/wrappers/uCEFBrowserHost.h"


#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFClient.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"

static_assert(sizeof(TCefCompositionUnderline) == 24, "the runtime reads underlines as 24-byte elements");

namespace {

int CefBool(bool aValue) { return aValue ? 1 : 0; }

}  // namespace

TRefPtr<ICefBrowser> TCefBrowserHostRef::GetBrowser() { return TCefBrowserRef::UnWrap(S()->get_browser(S())); }

void TCefBrowserHostRef::CloseBrowser(bool aForceClose) { S()->close_browser(S(), CefBool(aForceClose)); }

bool TCefBrowserHostRef::TryCloseBrowser() { return S()->try_close_browser(S()) != 0; }

void TCefBrowserHostRef::SetFocus(bool aFocus) { S()->set_focus(S(), CefBool(aFocus)); }

TCefWindowHandle TCefBrowserHostRef::GetWindowHandle() { return S()->get_window_handle(S()); }

TCefWindowHandle TCefBrowserHostRef::GetOpenerWindowHandle() { return S()->get_opener_window_handle(S()); }

bool TCefBrowserHostRef::HasView() { return S()->has_view(S()) != 0; }

double TCefBrowserHostRef::GetZoomLevel() { return S()->get_zoom_level(S()); }

void TCefBrowserHostRef::SetZoomLevel(double aZoomLevel) { S()->set_zoom_level(S(), aZoomLevel); }

void TCefBrowserHostRef::RunFileDialog(TCefFileDialogMode aMode, const QString& aTitle,
                                       const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                                       const TRefPtr<ICefRunFileDialogCallback>& aCallback) {
  // The list is freed with its last reference, also when the call throws.
  const TRefPtr<TCefStringListOwn> filters = MakeCounted<TCefStringListOwn>();
  filters->AddStrings(aAcceptFilters);
  const cef_string_t title = TextToCefString(aTitle);
  const cef_string_t path = TextToCefString(aDefaultFilePath);
  S()->run_file_dialog(S(), aMode, &title, &path, filters->GetHandle(),
                       CefGetData<cef_run_file_dialog_callback_t>(aCallback));
}

void TCefBrowserHostRef::RunFileDialogProc(TCefFileDialogMode aMode, const QString& aTitle,
                                           const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                                           TCefRunFileDialogCallbackProc aCallback) {
  RunFileDialog(aMode, aTitle, aDefaultFilePath, aAcceptFilters,
                MakeCounted<TCefFastRunFileDialogCallback>(std::move(aCallback)));
}

void TCefBrowserHostRef::StartDownload(const QString& aUrl) {
  const cef_string_t url = TextToCefString(aUrl);
  S()->start_download(S(), &url);
}

void TCefBrowserHostRef::DownloadImage(const QString& aImageUrl, bool aIsFavicon, std::uint32_t aMaxImageSize,
                                       bool aBypassCache, const TRefPtr<ICefDownloadImageCallback>& aCallback) {
  const cef_string_t url = TextToCefString(aImageUrl);
  S()->download_image(S(), &url, CefBool(aIsFavicon), aMaxImageSize, CefBool(aBypassCache),
                      CefGetData<cef_download_image_callback_t>(aCallback));
}

void TCefBrowserHostRef::Print() { S()->print(S()); }

void TCefBrowserHostRef::PrintToPdf(const QString& aPath, const cef_pdf_print_settings_t* aSettings,
                                    const TRefPtr<ICefPdfPrintCallback>& aCallback) {
  const cef_string_t path = TextToCefString(aPath);
  S()->print_to_pdf(S(), &path, aSettings, CefGetData<cef_pdf_print_callback_t>(aCallback));
}

void TCefBrowserHostRef::PrintToPdfProc(const QString& aPath, const cef_pdf_print_settings_t* aSettings,
                                        TOnPdfPrintFinishedProc aProc) {
  PrintToPdf(aPath, aSettings, MakeCounted<TCefFastPdfPrintCallback>(std::move(aProc)));
}

void TCefBrowserHostRef::Find(const QString& aSearchText, bool aForward, bool aMatchCase, bool aFindNext) {
  const cef_string_t text = TextToCefString(aSearchText);
  S()->find(S(), &text, CefBool(aForward), CefBool(aMatchCase), CefBool(aFindNext));
}

void TCefBrowserHostRef::StopFinding(bool aClearSelection) { S()->stop_finding(S(), CefBool(aClearSelection)); }

void TCefBrowserHostRef::ShowDevTools(const TCefWindowInfo& aWindowInfo, const TRefPtr<ICefClient>& aClient,
                                      const TCefBrowserSettings& aSettings, const TCefPoint* aInspectElementAt) {
  S()->show_dev_tools(S(), &aWindowInfo, CefGetData<cef_client_t>(aClient), &aSettings, aInspectElementAt);
}

void TCefBrowserHostRef::CloseDevTools() { S()->close_dev_tools(S()); }

bool TCefBrowserHostRef::HasDevTools() { return S()->has_dev_tools(S()) != 0; }

bool TCefBrowserHostRef::SendDevToolsMessage(const QString& aMessage) {
  if (aMessage.isEmpty() || !CefLibLoaded()) return false;
  cef_string_utf8_t utf8{};
  if (GCefExports.cef_string_utf16_to_utf8(reinterpret_cast<const cef_char16_t*>(aMessage.utf16()),
                                           static_cast<std::size_t>(aMessage.size()), &utf8) == 0) {
    GCefExports.cef_string_utf8_clear(&utf8);
    return false;
  }
  const int sent = S()->send_dev_tools_message(S(), utf8.str, utf8.length);
  GCefExports.cef_string_utf8_clear(&utf8);
  return sent != 0;
}

int TCefBrowserHostRef::ExecuteDevToolsMethod(int aMessageId, const QString& aMethod,
                                              const TRefPtr<ICefDictionaryValue>& aParams) {
  const cef_string_t method = TextToCefString(aMethod);
  return S()->execute_dev_tools_method(S(), aMessageId, &method, CefGetData<cef_dictionary_value_t>(aParams));
}

void TCefBrowserHostRef::GetNavigationEntries(const TRefPtr<ICefNavigationEntryVisitor>& aVisitor,
                                              bool aCurrentOnly) {
  S()->get_navigation_entries(S(), CefGetData<cef_navigation_entry_visitor_t>(aVisitor), CefBool(aCurrentOnly));
}

void TCefBrowserHostRef::GetNavigationEntriesProc(TCefNavigationEntryVisitorProc aProc, bool aCurrentOnly) {
  GetNavigationEntries(MakeCounted<TCefFastNavigationEntryVisitor>(std::move(aProc)), aCurrentOnly);
}

void TCefBrowserHostRef::ReplaceMisspelling(const QString& aWord) {
  const cef_string_t word = TextToCefString(aWord);
  S()->replace_misspelling(S(), &word);
}

void TCefBrowserHostRef::AddWordToDictionary(const QString& aWord) {
  const cef_string_t word = TextToCefString(aWord);
  S()->add_word_to_dictionary(S(), &word);
}

bool TCefBrowserHostRef::IsWindowRenderingDisabled() { return S()->is_window_rendering_disabled(S()) != 0; }

void TCefBrowserHostRef::WasResized() { S()->was_resized(S()); }

void TCefBrowserHostRef::WasHidden(bool aHidden) { S()->was_hidden(S(), CefBool(aHidden)); }

void TCefBrowserHostRef::NotifyScreenInfoChanged() { S()->notify_screen_info_changed(S()); }

void TCefBrowserHostRef::Invalidate(TCefPaintElementType aType) { S()->invalidate(S(), aType); }

void TCefBrowserHostRef::SendExternalBeginFrame() { S()->send_external_begin_frame(S()); }

void TCefBrowserHostRef::SendKeyEvent(const TCefKeyEvent* aEvent) { S()->send_key_event(S(), aEvent); }

void TCefBrowserHostRef::SendMouseClickEvent(const TCefMouseEvent* aEvent, TCefMouseButtonType aType,
                                             bool aMouseUp, int aClickCount) {
  S()->send_mouse_click_event(S(), aEvent, aType, CefBool(aMouseUp), aClickCount);
}

void TCefBrowserHostRef::SendMouseMoveEvent(const TCefMouseEvent* aEvent, bool aMouseLeave) {
  S()->send_mouse_move_event(S(), aEvent, CefBool(aMouseLeave));
}

void TCefBrowserHostRef::SendMouseWheelEvent(const TCefMouseEvent* aEvent, int aDeltaX, int aDeltaY) {
  S()->send_mouse_wheel_event(S(), aEvent, aDeltaX, aDeltaY);
}

void TCefBrowserHostRef::SendTouchEvent(const TCefTouchEvent* aEvent) { S()->send_touch_event(S(), aEvent); }

void TCefBrowserHostRef::SendCaptureLostEvent() { S()->send_capture_lost_event(S()); }

void TCefBrowserHostRef::NotifyMoveOrResizeStarted() { S()->notify_move_or_resize_started(S()); }

int TCefBrowserHostRef::GetWindowlessFrameRate() { return S()->get_windowless_frame_rate(S()); }

void TCefBrowserHostRef::SetWindowlessFrameRate(int aFrameRate) { S()->set_windowless_frame_rate(S(), aFrameRate); }

void TCefBrowserHostRef::ImeSetComposition(const QString& aText,
                                           const std::vector<TCefCompositionUnderline>& aUnderlines,
                                           const TCefRange* aReplacementRange, const TCefRange* aSelectionRange) {
  const cef_string_t text = TextToCefString(aText);
  // The elements are the runtime's own records; the vector is the block, freed
  // also after an exception. Without underlines the runtime gets no block.
  const std::vector<TCefCompositionUnderline> block(aUnderlines);
  S()->ime_set_composition(S(), &text, block.size(), block.empty() ? nullptr : block.data(), aReplacementRange,
                           aSelectionRange);
}

void TCefBrowserHostRef::ImeCommitText(const QString& aText, const TCefRange* aReplacementRange,
                                       int aRelativeCursorPos) {
  const cef_string_t text = TextToCefString(aText);
  S()->ime_commit_text(S(), &text, aReplacementRange, aRelativeCursorPos);
}

void TCefBrowserHostRef::ImeFinishComposingText(bool aKeepSelection) {
  S()->ime_finish_composing_text(S(), CefBool(aKeepSelection));
}

void TCefBrowserHostRef::ImeCancelComposition() { S()->ime_cancel_composition(S()); }

void TCefBrowserHostRef::DragTargetDragEnter(const TRefPtr<ICefDragData>& aDragData, const TCefMouseEvent* aEvent,
                                             TCefDragOperations aAllowedOps) {
  S()->drag_target_drag_enter(S(), CefGetData<cef_drag_data_t>(aDragData), aEvent, aAllowedOps);
}

void TCefBrowserHostRef::DragTargetDragOver(const TCefMouseEvent* aEvent, TCefDragOperations aAllowedOps) {
  S()->drag_target_drag_over(S(), aEvent, aAllowedOps);
}

void TCefBrowserHostRef::DragTargetDragLeave() { S()->drag_target_drag_leave(S()); }

void TCefBrowserHostRef::DragTargetDrop(const TCefMouseEvent* aEvent) { S()->drag_target_drop(S(), aEvent); }

void TCefBrowserHostRef::DragSourceEndedAt(int aX, int aY, TCefDragOperations aOp) {
  S()->drag_source_ended_at(S(), aX, aY, aOp);
}

void TCefBrowserHostRef::DragSourceSystemDragEnded() { S()->drag_source_system_drag_ended(S()); }

TRefPtr<ICefNavigationEntry> TCefBrowserHostRef::GetVisibleNavigationEntry() {
  return TCefNavigationEntryRef::UnWrap(S()->get_visible_navigation_entry(S()));
}

// The program's state values are the runtime's.
void TCefBrowserHostRef::SetAccessibilityState(TCefState aState) {
  S()->set_accessibility_state(S(), static_cast<cef_state_t>(aState));
}

void TCefBrowserHostRef::SetAutoResizeEnabled(bool aEnabled, const TCefSize* aMinSize, const TCefSize* aMaxSize) {
  S()->set_auto_resize_enabled(S(), CefBool(aEnabled), aMinSize, aMaxSize);
}

bool TCefBrowserHostRef::IsBackgroundHost() { return S()->is_background_host(S()) != 0; }

void TCefBrowserHostRef::SetAudioMuted(bool aMute) { S()->set_audio_muted(S(), CefBool(aMute)); }

bool TCefBrowserHostRef::IsAudioMuted() { return S()->is_audio_muted(S()) != 0; }

TRefPtr<ICefBrowserHost> TCefBrowserHostRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefBrowserHostRef, ICefBrowserHost>(aData);
}

TRefPtr<ICefRegistration> TCefBrowserHostRef::AddDevToolsMessageObserver(
    const TRefPtr<ICefDevToolsMessageObserver>& aObserver) {
  return TCefRegistrationRef::UnWrap(
      S()->add_dev_tools_message_observer(S(), CefGetData<cef_dev_tools_message_observer_t>(aObserver)));
}

TRefPtr<ICefRequestContext> TCefBrowserHostRef::GetRequestContext() {
  return TCefRequestContextRef::UnWrap(S()->get_request_context(S()));
}

TRefPtr<ICefExtension> TCefBrowserHostRef::GetExtension() { return TCefExtensionRef::UnWrap(S()->get_extension(S())); }
