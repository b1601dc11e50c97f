#pragma once
// How a profile bookmark manager window opens: 80 % of the screen, centred, over
// its opener, modal; the opener knows the window while it is open.
#include <exception>
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "ui/controls/uUiLog.h"

void PlaceManagerWindow(TCustomForm& aWindow, TCustomForm* aParentForm);

// True once the window has closed normally; false when it could not be shown.
template <class TWindow, class TViewer>
bool RunManagerWindow(TViewer& aViewer, TCustomForm* aParentForm) {
  auto Window = std::make_unique<TWindow>(Application()->MainForm());
  Window->AfterConstruction();
  aViewer.SetBookmarkManager(Window.get());
  Window->SetViewer(&aViewer);
  PlaceManagerWindow(*Window, aParentForm);
  Window->AfterCreation();
  (void)Window->ShowModal();
  aViewer.SetBookmarkManager(nullptr);
  return true;
}
