#pragma once
// The four render-process events the program gives the runtime object in every
// process: the web tab's render-process handlers register them when their library
// loads, and the process's start-up assigns what is registered before the runtime
// starts. Nothing registered leaves the object's events unassigned.
//
// Registered before the start-up runs (while the program's libraries load, or by
// a test before it starts the runtime); read on the main thread.
#include <functional>

#include "chromium/wrappers/uCEFApplicationCore.h"

struct TCefRenderProcessEvents {
  decltype(TCefApplicationCore::OnUncaughtException) OnUncaughtException;
  decltype(TCefApplicationCore::OnFocusedNodeChanged) OnFocusedNodeChanged;
  decltype(TCefApplicationCore::OnProcessMessageReceived) OnProcessMessageReceived;
  decltype(TCefApplicationCore::OnLoadingStateChange) OnLoadingStateChange;
};

// Replaces the registration; an empty record takes it back.
void RegisterRenderProcessEvents(TCefRenderProcessEvents aEvents);
[[nodiscard]] const TCefRenderProcessEvents& RegisteredRenderProcessEvents();
// Gives aApp each registered event; one not registered stays as it is.
void AssignRenderProcessEvents(TCefApplicationCore& aApp);
