#pragma once
// A page load as the runtime plays it, on the UI thread, through the client's load
// and display handlers: the loading state, the load's start, the new address, the
// page's title (main frame), the load's end with the page's HTTP status, the loading
// state again. What the page is comes from the backend; an address it does not serve
// fails with a load error. A load started, or a stop, before the last one finished
// aborts it.
#include <QString>
#include <cstdint>

#include "platform/runtimes/chromium/capi/cef_enums.h"

namespace cef {

// Transition types the loads use (a source in the low byte, qualifiers above).
constexpr cef_transition_type_t CTransitionLink = 0;
constexpr cef_transition_type_t CTransitionExplicit = 1;
constexpr cef_transition_type_t CTransitionManualSubframe = 4;
constexpr cef_transition_type_t CTransitionReload = 8;
constexpr cef_transition_type_t CTransitionForwardBack = 0x01000000;

// Network errors the loads give.
constexpr cef_errorcode_t CErrorAborted = -3;
constexpr cef_errorcode_t CErrorNameNotResolved = -105;

struct TPageLoad {
  int Browser = 0;
  std::int64_t Frame = 0;
  QString Url;
  cef_transition_type_t Transition = CTransitionExplicit;
  bool HasPostData = false;
  bool NewEntry = true;  // a main-frame page that becomes the history's current entry
};

// Starts the load (from any thread); false when the runtime does not take it.
[[nodiscard]] bool StartPageLoad(TPageLoad aLoad);
// Stops the browser's load in progress, if any.
void StopPageLoad(int aBrowser);
// Forgets a closed browser's loads.
void ForgetPageLoads(int aBrowser);

}  // namespace cef
