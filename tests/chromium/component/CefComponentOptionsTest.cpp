// The component's options as the runtime takes them: a fresh component's browser
// gets the defaults in the 288-byte settings record, printing to PDF starts from
// its own defaults, and a change after creation reaches only the next browser.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

class CefComponentOptions : public TCefComponentFixture {};

// The settings record of the last browser the runtime was asked for.
QJsonObject LastCreationSettings() {
  return ScriptedRecordedCall(QStringLiteral("cef_browser_host_create_browser"))
      .value(QStringLiteral("arguments"))
      .toObject()
      .value(QStringLiteral("settings"))
      .toObject();
}

TEST_F(CefComponentOptions, AFreshComponentCreatesItsBrowserWithTheRuntimesDefaults) {
  ForgetScriptedRecordedCalls();
  TChromiumCore core;
  ASSERT_TRUE(CreateAndWait(core));
  const QJsonObject settings = LastCreationSettings();
  ASSERT_EQ(settings.size(), 28) << "every member of the record reached the runtime";
  EXPECT_EQ(settings.value("size").toInt(), 288);
  EXPECT_EQ(settings.value("windowless_frame_rate").toInt(), 30);
  for (const char* state :
       {"remote_fonts", "javascript", "javascript_close_windows", "javascript_access_clipboard",
        "javascript_dom_paste", "image_loading", "image_shrink_standalone_to_fit", "text_area_resize",
        "tab_to_links", "local_storage", "databases", "webgl", "chrome_status_bubble"})
    EXPECT_EQ(settings.value(state).toInt(), STATE_DEFAULT) << state;
  EXPECT_EQ(settings.value("background_color").toInteger(), 0);
  for (const char* text : {"standard_font_family", "fixed_font_family", "serif_font_family",
                           "sans_serif_font_family", "cursive_font_family", "fantasy_font_family",
                           "accept_language_list"})
    EXPECT_EQ(settings.value(text).toString(), QString()) << text;
  for (const char* size : {"default_font_size", "default_fixed_font_size", "minimum_font_size",
                           "minimum_logical_font_size"})
    EXPECT_EQ(settings.value(size).toInt(), 0) << size;
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentOptions, AFreshComponentPrintsToPdfAtFullScaleWithNoMarginsOrSwitches) {
  TChromiumCore core;
  cef_pdf_print_settings_t settings;
  const QString title = QStringLiteral("Page");
  const QString url = QStringLiteral("https://www.example.test/");
  PDFPrintOptionsToSettings(&core.PDFPrintOptions(), title, url, settings);
  EXPECT_EQ(CefStringToText(&settings.header_footer_title), title);
  EXPECT_EQ(CefStringToText(&settings.header_footer_url), url);
  EXPECT_EQ(settings.page_width, 0);
  EXPECT_EQ(settings.page_height, 0);
  EXPECT_EQ(settings.scale_factor, 100);
  for (const int margin : {settings.margin_top, settings.margin_right, settings.margin_bottom, settings.margin_left})
    EXPECT_EQ(margin, 0);
  EXPECT_EQ(settings.margin_type, PDF_PRINT_MARGIN_DEFAULT);
  for (const int flag :
       {settings.header_footer_enabled, settings.selection_only, settings.landscape, settings.backgrounds_enabled})
    EXPECT_EQ(flag, 0);
}

TEST_F(CefComponentOptions, JavascriptDisabledAfterCreationReachesOnlyTheNextBrowser) {
  ForgetScriptedRecordedCalls();
  TChromiumCore core;
  ASSERT_TRUE(CreateAndWait(core));
  core.Options().Javascript = TCefState::STATE_DISABLED;
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ScriptedRecordedMembers(QStringLiteral("exports")),
            QStringList({QStringLiteral("cef_browser_host_create_browser")}))
      << "no browser is made again for the change";
  EXPECT_EQ(LastCreationSettings().value("javascript").toInt(), STATE_DEFAULT);
  ASSERT_TRUE(CloseAndWait(core));

  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_EQ(LastCreationSettings().value("javascript").toInt(), STATE_DISABLED) << "the next browser has it";
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
