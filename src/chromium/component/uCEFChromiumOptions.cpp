#include "chromium/component/uCEFChromiumOptions.h"

#include "chromium/component/uCEFChromiumFontOptions.h"
#include "chromium/wrappers/uCEFStrings.h"

static_assert(sizeof(TCefBrowserSettings) == 288, "the runtime's browser settings record");

namespace {

[[nodiscard]] cef_state_t StateOf(TCefState aState) { return static_cast<cef_state_t>(aState); }

}  // namespace

void ChromiumOptionsToBrowserSettings(const TChromiumOptions* aOptions, const TChromiumFontOptions* aFontOptions,
                                      const QString& aDefaultEncoding, TCefBrowserSettings& aSettings) {
  if (aOptions == nullptr || aFontOptions == nullptr) return;
  aSettings = TCefBrowserSettings{};
  aSettings.size = sizeof(TCefBrowserSettings);
  aSettings.windowless_frame_rate = aOptions->WindowlessFrameRate;
  aSettings.standard_font_family = TextToCefString(aFontOptions->StandardFontFamily);
  aSettings.fixed_font_family = TextToCefString(aFontOptions->FixedFontFamily);
  aSettings.serif_font_family = TextToCefString(aFontOptions->SerifFontFamily);
  aSettings.sans_serif_font_family = TextToCefString(aFontOptions->SansSerifFontFamily);
  aSettings.cursive_font_family = TextToCefString(aFontOptions->CursiveFontFamily);
  aSettings.fantasy_font_family = TextToCefString(aFontOptions->FantasyFontFamily);
  aSettings.default_font_size = aFontOptions->DefaultFontSize;
  aSettings.default_fixed_font_size = aFontOptions->DefaultFixedFontSize;
  aSettings.minimum_font_size = aFontOptions->MinimumFontSize;
  aSettings.minimum_logical_font_size = aFontOptions->MinimumLogicalFontSize;
  aSettings.default_encoding = TextToCefString(aDefaultEncoding);
  aSettings.remote_fonts = StateOf(aFontOptions->RemoteFonts);
  aSettings.javascript = StateOf(aOptions->Javascript);
  aSettings.javascript_close_windows = StateOf(aOptions->JavascriptCloseWindows);
  aSettings.javascript_access_clipboard = StateOf(aOptions->JavascriptAccessClipboard);
  aSettings.javascript_dom_paste = StateOf(aOptions->JavascriptDomPaste);
  aSettings.image_loading = StateOf(aOptions->ImageLoading);
  aSettings.image_shrink_standalone_to_fit = StateOf(aOptions->ImageShrinkStandaloneToFit);
  aSettings.text_area_resize = StateOf(aOptions->TextAreaResize);
  aSettings.tab_to_links = StateOf(aOptions->TabToLinks);
  aSettings.local_storage = StateOf(aOptions->LocalStorage);
  aSettings.databases = StateOf(aOptions->Databases);
  aSettings.webgl = StateOf(aOptions->Webgl);
  aSettings.background_color = aOptions->BackgroundColor;
  aSettings.accept_language_list = TextToCefString(aOptions->AcceptLanguageList);
  aSettings.chrome_status_bubble = StateOf(aOptions->ChromeStatusBubble);
}
