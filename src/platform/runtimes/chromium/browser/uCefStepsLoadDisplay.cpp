// The load and display families: what a page's loading and its look tell the owner.
// The members that change what the runtime knows of the browser (loading state,
// addresses, title) change its data first, so the owner reads the new state.
#include "platform/runtimes/chromium/browser/uCefStepCall.h"

namespace cef {
namespace {

// The arguments are used twice: here for the browser's data, and again through aNames for the
// handler's parameters. The keys read here must therefore match those in this member's row below,
// or the data and the callback would disagree.
bool LoadingStateChange(const TStepCall& aCall, const QList<const char*>& aNames) {
  const bool loading = aCall.Flag("isLoading"), back = aCall.Flag("canGoBack"), forward = aCall.Flag("canGoForward");
  // The three flags go in with one Change, since they describe one state.
  aCall.Change([&](engine::TBrowserData& aData) {
    aData.Loading = loading;
    aData.CanGoBack = back;
    aData.CanGoForward = forward;
  });
  return QUILL_DELIVER(get_load_handler, cef_load_handler_t, on_loading_state_change);
}

bool AddressChange(const TStepCall& aCall, const QList<const char*>& aNames) {
  // Held to the end of the function, so the frame is still there while the handler is being
  // called.
  const THeld<cef_frame_t> frame(aCall.Frame());
  // With no such frame no address is changed, but the handler is still called below.
  if (frame != nullptr) {
    // The data is matched by identifier, which tells frames apart even where names are empty or
    // alike.
    const int64_t id = frame->get_identifier(frame.get());
    const QString url = aCall.Text("url");
    aCall.Change([&](engine::TBrowserData& aData) {
      // Only the frame that moved gets the address: with frames 1 and 2 and a step for frame 2,
      // frame 1 keeps its own. If the identifier is no longer in the list, nothing changes.
      for (engine::TFrameData& each : aData.Frames)
        if (each.Id == id) each.Url = url;
    });
  }
  return QUILL_DELIVER(get_display_handler, cef_display_handler_t, on_address_change);
}

bool TitleChange(const TStepCall& aCall, const QList<const char*>& aNames) {
  const QString title = aCall.Text("title");
  // Comes before the delivery, so an owner that asks for the title inside on_title_change finds
  // the new one.
  aCall.Change([&](engine::TBrowserData& aData) { aData.Title = title; });
  return QUILL_DELIVER(get_display_handler, cef_display_handler_t, on_title_change);
}

}  // namespace

// The three rows written out by hand need a function of their own because they change the
// browser's data. Their first text must be the whole "family.member" key, since the lookup
// compares it with the step's family and member joined by a dot.
QList<TStepMember> LoadDisplayMembers() {
  // Members are spelled as in the C header, on_favicon_urlchange included, and a scenario must use
  // the same spelling. Turning a hand-written row into a QUILL_STEP_MEMBER one would still call
  // the owner but leave the browser's data as it was.
  return {
      {"load.on_loading_state_change", &LoadingStateChange, {"browser", "isLoading", "canGoBack", "canGoForward"}},
      QUILL_STEP_MEMBER("load", get_load_handler, cef_load_handler_t, on_load_start, "browser", "frame",
                        "transition_type"),
      QUILL_STEP_MEMBER("load", get_load_handler, cef_load_handler_t, on_load_end, "browser", "frame",
                        "httpStatusCode"),
      QUILL_STEP_MEMBER("load", get_load_handler, cef_load_handler_t, on_load_error, "browser", "frame",
                        "errorCode", "errorText", "failedUrl"),
      {"display.on_address_change", &AddressChange, {"browser", "frame", "url"}},
      {"display.on_title_change", &TitleChange, {"browser", "title"}},
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_favicon_urlchange, "browser",
                        "icon_urls"),
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_fullscreen_mode_change,
                        "browser", "fullscreen"),
      // The handler may put its own text in the record (it then owns ours).
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_tooltip, "browser", "text"),
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_status_message, "browser",
                        "value"),
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_console_message, "browser",
                        "level", "message", "source", "line"),
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_auto_resize, "browser",
                        "new_size"),
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_loading_progress_change,
                        "browser", "progress"),
      QUILL_STEP_MEMBER("display", get_display_handler, cef_display_handler_t, on_cursor_change, "browser",
                        "cursor", "type", "custom_cursor_info"),
  };
}

}  // namespace cef
