#pragma once
// The browser settings an owner gives the component before its browser exists; the
// runtime takes them when the browser is created, so a later change reaches only
// the next browser.
#include <QString>

#include <cstdint>

#include "chromium/wrappers/uCEFTypes.h"

struct TChromiumFontOptions;

struct TChromiumOptions {
  std::int32_t WindowlessFrameRate = 30;
  TCefState Javascript = TCefState::STATE_DEFAULT;
  TCefState JavascriptCloseWindows = TCefState::STATE_DEFAULT;
  TCefState JavascriptAccessClipboard = TCefState::STATE_DEFAULT;
  TCefState JavascriptDomPaste = TCefState::STATE_DEFAULT;
  TCefState ImageLoading = TCefState::STATE_DEFAULT;
  TCefState ImageShrinkStandaloneToFit = TCefState::STATE_DEFAULT;
  TCefState TextAreaResize = TCefState::STATE_DEFAULT;
  TCefState TabToLinks = TCefState::STATE_DEFAULT;
  TCefState LocalStorage = TCefState::STATE_DEFAULT;
  TCefState Databases = TCefState::STATE_DEFAULT;
  TCefState Webgl = TCefState::STATE_DEFAULT;
  std::uint32_t BackgroundColor = 0;  // the runtime's ARGB
  QString AcceptLanguageList;
  TCefState ChromeStatusBubble = TCefState::STATE_DEFAULT;
};

// Fills aSettings (zeroed first, its size set) from both option objects and the
// component's default encoding; with either object missing aSettings is left as it
// is. The texts in aSettings view the objects' and aDefaultEncoding's characters:
// they must stay unchanged until the runtime call that takes aSettings returns.
void ChromiumOptionsToBrowserSettings(const TChromiumOptions* aOptions, const TChromiumFontOptions* aFontOptions,
                                      const QString& aDefaultEncoding, TCefBrowserSettings& aSettings);
