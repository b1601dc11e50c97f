#pragma once
// The runtime object the program makes in every process, and the start-up's
// settings record applied to it.
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "foundation/uGlobalCEFAppSettings.h"

// On this platform a sub-process has no application object or application windows
// yet when the runtime takes it over, so the two choices of what to destroy then
// find nothing to act on; they stay as the start-up sets them.
class TCefApplication final : public TCefApplicationCore {
 public:
  using TCefApplicationCore::TCefApplicationCore;
  ~TCefApplication() override { ReleaseRuntime(); }

  bool DestroyApplicationObject = false;
  bool DestroyAppWindows = true;
};

// Makes the process's runtime object, which the process owns until
// DestroyGlobalCEFApp; null when the process has one already.
[[nodiscard]] TCefApplication* CreateGlobalCEFApp();
// Frees the object CreateGlobalCEFApp made (in the browser process this shuts the
// runtime down) and clears GlobalCEFApp.
void DestroyGlobalCEFApp();

// The start-up's values as the object's properties.
void ApplyGlobalCEFAppSettings(TCefApplicationCore& aApp, const TGlobalCEFAppSettings& aSettings);
