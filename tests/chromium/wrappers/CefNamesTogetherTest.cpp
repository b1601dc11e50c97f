// The binding's names and the application's stand-ins for them live side by side:
// one translation unit sees both without a clash.
#include <gtest/gtest.h>

#include <type_traits>

#include "app/uBrowserEngineLinks.h"
#include "app/uPopupFormLinks.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFChromiumEvents.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFEncoders.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFileFunctions.h"
#include "chromium/wrappers/uCEFFileVersion.h"
#include "chromium/wrappers/uCEFHostServices.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"
#include "chromium/wrappers/uCEFLogging.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "chromium/wrappers/uCEFWindowInfo.h"

namespace {

TEST(CefNamesTogether, TheRuntimesRecordsAndTheApplicationsStandInsAreDistinct) {
  static_assert(sizeof(TCefPopupFeatures) == 48);
  static_assert(sizeof(TCefRequestContextSettings) == 96);
  static_assert(!std::is_same_v<TCefPopupFeatures, TCefPopupFeaturesLink>);
  static_assert(!std::is_same_v<TCefRequestContextSettings, TCefRequestContextSettingsLink>);
  // The types lower layers carry are the binding's own, not copies.
  static_assert(std::is_same_v<decltype(TCefProxySettings{}.ProxyScheme), TCefProxyScheme>);
  SUCCEED();
}

}  // namespace
