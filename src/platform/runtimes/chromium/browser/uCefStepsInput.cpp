// The input families: keys, focus, dragging, and the render handler that a windowless
// browser paints and measures through (a scenario fires it in any mode).
#include <algorithm>

#include "platform/runtimes/chromium/browser/uCefStepCall.h"

namespace cef {

// A painted frame's pixels: width × height BGRA, blank, at most 4096 × 4096.
template <>
struct TArg<const void*> {
  // Owns the bytes that Pass points to, so this object must outlive the handler's call; the
  // pointer is no good after that.
  QByteArray Pixels;
  // The argument's own name is ignored: a scenario gives no pixels, and the size comes from the
  // step's "width" and "height", the same keys on_paint's last two parameters are named after.
  void Make(const TStepCall& aCall, const char*) {
    // Each side is limited by itself: -5 becomes 0 and 5000 becomes 4096. The largest buffer is
    // therefore 4096 × 4096 × 4 = 67108864 bytes, whatever the scenario asks for.
    const qsizetype width = std::clamp(aCall.Int("width"), 0, 4096), height = std::clamp(aCall.Int("height"), 0, 4096);
    // Four bytes a pixel with no padding between rows: 800 × 600 gives 1920000 bytes.
    Pixels = QByteArray(width * height * 4, '\0');
  }
  // A side of 0 leaves the array empty, and constData would still give a non-null pointer then;
  // the test makes the handler see null instead.
  const void* Pass() { return Pixels.isEmpty() ? nullptr : Pixels.constData(); }
  // The handler gets the pixels as const, so there is nothing of the owner's to put in the record.
  void After(const TStepCall&, const char*) {}
};

// Must stay below the TArg specialization above: C++ wants a specialization declared before the
// first use that would instantiate the general template, and the on_paint row is such a use.
QList<TStepMember> InputMembers() {
  // A name given twice in a row fills two parameters from one JSON array: first the count, then
  // the elements, as with "regions", "dirtyRects" and "characterBounds". Dropping one of the pair
  // would shift every later name by one parameter. Names such as "rect" in get_view_rect or
  // "screenX" and "screenY" in get_screen_point are places the owner fills in.
  // get_accessibility_handler has no names because it takes nothing but the handler itself.
  return {
      QUILL_STEP_MEMBER("keyboard", get_keyboard_handler, cef_keyboard_handler_t, on_pre_key_event, "browser",
                        "event", "os_event", "is_keyboard_shortcut"),
      QUILL_STEP_MEMBER("keyboard", get_keyboard_handler, cef_keyboard_handler_t, on_key_event, "browser", "event",
                        "os_event"),
      QUILL_STEP_MEMBER("focus", get_focus_handler, cef_focus_handler_t, on_take_focus, "browser", "next"),
      QUILL_STEP_MEMBER("focus", get_focus_handler, cef_focus_handler_t, on_set_focus, "browser", "source"),
      QUILL_STEP_MEMBER("focus", get_focus_handler, cef_focus_handler_t, on_got_focus, "browser"),
      QUILL_STEP_MEMBER("drag", get_drag_handler, cef_drag_handler_t, on_drag_enter, "browser", "dragData", "mask"),
      QUILL_STEP_MEMBER("drag", get_drag_handler, cef_drag_handler_t, on_draggable_regions_changed, "browser",
                        "frame", "regions", "regions"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, get_accessibility_handler),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, get_root_screen_rect, "browser", "rect"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, get_view_rect, "browser", "rect"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, get_screen_point, "browser", "viewX",
                        "viewY", "screenX", "screenY"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, get_screen_info, "browser",
                        "screen_info"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_popup_show, "browser", "show"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_popup_size, "browser", "rect"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_paint, "browser", "type",
                        "dirtyRects", "dirtyRects", "buffer", "width", "height"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_accelerated_paint, "browser", "type",
                        "dirtyRects", "dirtyRects", "shared_handle"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, start_dragging, "browser", "drag_data",
                        "allowed_ops", "x", "y"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, update_drag_cursor, "browser",
                        "operation"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_scroll_offset_changed, "browser", "x",
                        "y"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_ime_composition_range_changed,
                        "browser", "selected_range", "characterBounds", "characterBounds"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_text_selection_changed, "browser",
                        "selected_text", "selected_range"),
      QUILL_STEP_MEMBER("render", get_render_handler, cef_render_handler_t, on_virtual_keyboard_requested,
                        "browser", "input_mode"),
  };
}

}  // namespace cef
