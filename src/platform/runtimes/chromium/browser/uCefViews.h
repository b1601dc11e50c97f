#pragma once
// The runtime's Views objects as recording fakes: every creation export and every
// structure function is recorded with its member index, its arguments and the
// references the runtime kept; the objects keep what the program sets (texts, bounds,
// children, layouts, images) and answer it back, and tell the owner's delegate what
// the runtime would (parent and child changes, layout, focus, sizes asked). Views run
// on the UI thread only: a call from another thread is refused and recorded so.
#include <QList>

#include "platform/runtimes/chromium/browser/uCefRecorder.h"
#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

// The one policy of every Views structure function.
struct TViewsPolicy {
  static TAnswer Called(void* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments);
};

// Installs every member of a kind, its bases' members included (uCefViewsTable.cpp).
void InstallInto(cef_view_t& aStruct);
void InstallInto(cef_browser_view_t& aStruct);
void InstallInto(cef_button_t& aStruct);
void InstallInto(cef_label_button_t& aStruct);
void InstallInto(cef_menu_button_t& aStruct);
void InstallInto(cef_panel_t& aStruct);
void InstallInto(cef_window_t& aStruct);
void InstallInto(cef_scroll_view_t& aStruct);
void InstallInto(cef_textfield_t& aStruct);
void InstallInto(cef_layout_t& aStruct);
void InstallInto(cef_box_layout_t& aStruct);
void InstallInto(cef_fill_layout_t& aStruct);
void InstallInto(cef_display_t& aStruct);
void InstallInto(cef_overlay_controller_t& aStruct);

// cef_window_create_top_level, which lives in a file of its own (the test variant of
// the library leaves it out).
[[nodiscard]] cef_window_t* CreateTopLevelWindow(cef_window_delegate_t* aDelegate);

// A "views" step: calls the member of the delegate of the view the step's "view"
// (its creation index) names, as the runtime would; false for an unknown view or
// member, or off the UI thread.
[[nodiscard]] bool DeliverViewsStep(const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord);
// Lets go of what the Views objects still hold of the program's (at shutdown).
void ForgetViews();

}  // namespace cef
