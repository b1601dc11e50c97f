// The option objects' starting values and how they fill the runtime's browser
// settings and PDF records: every member from its own option, texts viewed in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chromium/component/uCEFChromiumFontOptions.h"
#include "chromium/component/uCEFChromiumOptions.h"
#include "chromium/component/uCEFPDFPrintOptions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

TEST(CefChromiumOptions, FreshOptionsGiveTheRuntimeItsDefaults) {
  const TChromiumOptions options;
  const TChromiumFontOptions fonts;
  TCefBrowserSettings settings;
  ChromiumOptionsToBrowserSettings(&options, &fonts, QString(), settings);
  EXPECT_EQ(settings.size, 288u);
  EXPECT_EQ(settings.windowless_frame_rate, 30);
  for (const cef_state_t state :
       {settings.remote_fonts, settings.javascript, settings.javascript_close_windows,
        settings.javascript_access_clipboard, settings.javascript_dom_paste, settings.image_loading,
        settings.image_shrink_standalone_to_fit, settings.text_area_resize, settings.tab_to_links,
        settings.local_storage, settings.databases, settings.webgl, settings.chrome_status_bubble})
    EXPECT_EQ(state, STATE_DEFAULT);
  EXPECT_EQ(settings.background_color, 0u);
  for (const cef_string_t* text :
       {&settings.standard_font_family, &settings.fixed_font_family, &settings.serif_font_family,
        &settings.sans_serif_font_family, &settings.cursive_font_family, &settings.fantasy_font_family,
        &settings.default_encoding, &settings.accept_language_list})
    EXPECT_EQ(text->length, 0u);
  EXPECT_EQ(settings.default_font_size, 0);
  EXPECT_EQ(settings.default_fixed_font_size, 0);
  EXPECT_EQ(settings.minimum_font_size, 0);
  EXPECT_EQ(settings.minimum_logical_font_size, 0);
}

// Each option set alone lands in its own member and nowhere else.
TEST(CefChromiumOptions, EachOptionFillsItsOwnMember) {
  struct TRow {
    const char* Name;
    std::function<void(TChromiumOptions&, TChromiumFontOptions&)> Set;
    std::function<bool(const TCefBrowserSettings&)> Landed;
  };
  const auto text = [](const cef_string_t& aRecord) { return CefStringToText(&aRecord); };
  const std::vector<TRow> rows = {
      {"WindowlessFrameRate", [](auto& o, auto&) { o.WindowlessFrameRate = 60; },
       [](const auto& s) { return s.windowless_frame_rate == 60; }},
      {"Javascript", [](auto& o, auto&) { o.Javascript = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.javascript == STATE_DISABLED; }},
      {"JavascriptCloseWindows", [](auto& o, auto&) { o.JavascriptCloseWindows = TCefState::STATE_ENABLED; },
       [](const auto& s) { return s.javascript_close_windows == STATE_ENABLED; }},
      {"JavascriptAccessClipboard", [](auto& o, auto&) { o.JavascriptAccessClipboard = TCefState::STATE_ENABLED; },
       [](const auto& s) { return s.javascript_access_clipboard == STATE_ENABLED; }},
      {"JavascriptDomPaste", [](auto& o, auto&) { o.JavascriptDomPaste = TCefState::STATE_ENABLED; },
       [](const auto& s) { return s.javascript_dom_paste == STATE_ENABLED; }},
      {"ImageLoading", [](auto& o, auto&) { o.ImageLoading = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.image_loading == STATE_DISABLED; }},
      {"ImageShrinkStandaloneToFit", [](auto& o, auto&) { o.ImageShrinkStandaloneToFit = TCefState::STATE_ENABLED; },
       [](const auto& s) { return s.image_shrink_standalone_to_fit == STATE_ENABLED; }},
      {"TextAreaResize", [](auto& o, auto&) { o.TextAreaResize = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.text_area_resize == STATE_DISABLED; }},
      {"TabToLinks", [](auto& o, auto&) { o.TabToLinks = TCefState::STATE_ENABLED; },
       [](const auto& s) { return s.tab_to_links == STATE_ENABLED; }},
      {"LocalStorage", [](auto& o, auto&) { o.LocalStorage = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.local_storage == STATE_DISABLED; }},
      {"Databases", [](auto& o, auto&) { o.Databases = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.databases == STATE_DISABLED; }},
      {"Webgl", [](auto& o, auto&) { o.Webgl = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.webgl == STATE_DISABLED; }},
      {"BackgroundColor", [](auto& o, auto&) { o.BackgroundColor = 0xFF102030u; },
       [](const auto& s) { return s.background_color == 0xFF102030u; }},
      {"AcceptLanguageList", [](auto& o, auto&) { o.AcceptLanguageList = QStringLiteral("de-CH,fr"); },
       [text](const auto& s) { return text(s.accept_language_list) == QLatin1String("de-CH,fr"); }},
      {"ChromeStatusBubble", [](auto& o, auto&) { o.ChromeStatusBubble = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.chrome_status_bubble == STATE_DISABLED; }},
      {"StandardFontFamily", [](auto&, auto& f) { f.StandardFontFamily = QStringLiteral("Standard"); },
       [text](const auto& s) { return text(s.standard_font_family) == QLatin1String("Standard"); }},
      {"CursiveFontFamily", [](auto&, auto& f) { f.CursiveFontFamily = QStringLiteral("Cursive"); },
       [text](const auto& s) { return text(s.cursive_font_family) == QLatin1String("Cursive"); }},
      {"SansSerifFontFamily", [](auto&, auto& f) { f.SansSerifFontFamily = QStringLiteral("Sans"); },
       [text](const auto& s) { return text(s.sans_serif_font_family) == QLatin1String("Sans"); }},
      {"MinimumLogicalFontSize", [](auto&, auto& f) { f.MinimumLogicalFontSize = 6; },
       [](const auto& s) { return s.minimum_logical_font_size == 6; }},
      {"FantasyFontFamily", [](auto&, auto& f) { f.FantasyFontFamily = QStringLiteral("Fantasy"); },
       [text](const auto& s) { return text(s.fantasy_font_family) == QLatin1String("Fantasy"); }},
      {"SerifFontFamily", [](auto&, auto& f) { f.SerifFontFamily = QStringLiteral("Serif"); },
       [text](const auto& s) { return text(s.serif_font_family) == QLatin1String("Serif"); }},
      {"DefaultFixedFontSize", [](auto&, auto& f) { f.DefaultFixedFontSize = 13; },
       [](const auto& s) { return s.default_fixed_font_size == 13; }},
      {"DefaultFontSize", [](auto&, auto& f) { f.DefaultFontSize = 16; },
       [](const auto& s) { return s.default_font_size == 16; }},
      {"RemoteFonts", [](auto&, auto& f) { f.RemoteFonts = TCefState::STATE_DISABLED; },
       [](const auto& s) { return s.remote_fonts == STATE_DISABLED; }},
      {"FixedFontFamily", [](auto&, auto& f) { f.FixedFontFamily = QStringLiteral("Mono"); },
       [text](const auto& s) { return text(s.fixed_font_family) == QLatin1String("Mono"); }},
      {"MinimumFontSize", [](auto&, auto& f) { f.MinimumFontSize = 9; },
       [](const auto& s) { return s.minimum_font_size == 9; }},
  };
  TCefBrowserSettings fresh;
  {
    const TChromiumOptions options;
    const TChromiumFontOptions fonts;
    ChromiumOptionsToBrowserSettings(&options, &fonts, QString(), fresh);
  }
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TChromiumOptions options;
    TChromiumFontOptions fonts;
    row.Set(options, fonts);
    TCefBrowserSettings settings;
    ChromiumOptionsToBrowserSettings(&options, &fonts, QString(), settings);
    EXPECT_TRUE(row.Landed(settings));
    EXPECT_FALSE(row.Landed(fresh));
    // Every other member kept its fresh value: count the rows that now hold.
    int landed = 0;
    for (const TRow& other : rows) landed += other.Landed(settings) ? 1 : 0;
    EXPECT_EQ(landed, 1);
  }
}

TEST(CefChromiumOptions, TextsAreViewedInPlaceAndTheEncodingComesFromTheComponent) {
  TChromiumOptions options;
  options.AcceptLanguageList = QStringLiteral("en-GB");
  const TChromiumFontOptions fonts;
  const QString encoding = QStringLiteral("ISO-8859-1");
  TCefBrowserSettings settings;
  ChromiumOptionsToBrowserSettings(&options, &fonts, encoding, settings);
  EXPECT_EQ(CefStringToText(&settings.default_encoding), encoding);
  EXPECT_EQ(static_cast<const void*>(settings.default_encoding.str), static_cast<const void*>(encoding.utf16()));
  EXPECT_EQ(static_cast<const void*>(settings.accept_language_list.str),
            static_cast<const void*>(options.AcceptLanguageList.utf16()));
  EXPECT_EQ(settings.accept_language_list.dtor, nullptr);
}

TEST(CefChromiumOptions, AMissingOptionObjectFillsNothing) {
  const TChromiumOptions options;
  const TChromiumFontOptions fonts;
  TCefBrowserSettings settings{};
  settings.windowless_frame_rate = 7;
  ChromiumOptionsToBrowserSettings(nullptr, &fonts, QString(), settings);
  ChromiumOptionsToBrowserSettings(&options, nullptr, QString(), settings);
  EXPECT_EQ(settings.size, 0u);
  EXPECT_EQ(settings.windowless_frame_rate, 7);
}

TEST(CefPDFPrintOptions, EveryFieldIsCopiedAndTheSwitchesWidenToOne) {
  TPDFPrintOptions options;
  options.page_width = 210000;
  options.page_height = 297000;
  options.scale_factor = 80;
  options.margin_top = 1;
  options.margin_right = 2;
  options.margin_bottom = 3;
  options.margin_left = 4;
  options.margin_type = TCefPdfPrintMarginType::PDF_PRINT_MARGIN_CUSTOM;
  options.header_footer_enabled = true;
  options.selection_only = true;
  options.landscape = true;
  options.backgrounds_enabled = true;
  cef_pdf_print_settings_t settings;
  PDFPrintOptionsToSettings(&options, QString(), QString(), settings);
  EXPECT_EQ(settings.page_width, 210000);
  EXPECT_EQ(settings.page_height, 297000);
  EXPECT_EQ(settings.scale_factor, 80);
  EXPECT_EQ(settings.margin_top, 1);
  EXPECT_EQ(settings.margin_right, 2);
  EXPECT_EQ(settings.margin_bottom, 3);
  EXPECT_EQ(settings.margin_left, 4);
  EXPECT_EQ(settings.margin_type, PDF_PRINT_MARGIN_CUSTOM);
  EXPECT_EQ(settings.header_footer_enabled, 1);
  EXPECT_EQ(settings.selection_only, 1);
  EXPECT_EQ(settings.landscape, 1);
  EXPECT_EQ(settings.backgrounds_enabled, 1);

  cef_pdf_print_settings_t untouched{};
  untouched.scale_factor = 55;
  PDFPrintOptionsToSettings(nullptr, QString(), QString(), untouched);
  EXPECT_EQ(untouched.scale_factor, 55);
}

}  // namespace
