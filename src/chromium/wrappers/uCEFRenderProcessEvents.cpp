#include "chromium/wrappers/uCEFRenderProcessEvents.h"

namespace {

// Written before the start-up reads it (see the header): no lock.
TCefRenderProcessEvents& Registered() {
  static TCefRenderProcessEvents events;
  return events;
}

}  // namespace

void RegisterRenderProcessEvents(TCefRenderProcessEvents aEvents) { Registered() = std::move(aEvents); }

const TCefRenderProcessEvents& RegisteredRenderProcessEvents() { return Registered(); }

void AssignRenderProcessEvents(TCefApplicationCore& aApp) {
  const TCefRenderProcessEvents& events = Registered();
  if (events.OnUncaughtException) aApp.OnUncaughtException = events.OnUncaughtException;
  if (events.OnFocusedNodeChanged) aApp.OnFocusedNodeChanged = events.OnFocusedNodeChanged;
  if (events.OnProcessMessageReceived) aApp.OnProcessMessageReceived = events.OnProcessMessageReceived;
  if (events.OnLoadingStateChange) aApp.OnLoadingStateChange = events.OnLoadingStateChange;
}
