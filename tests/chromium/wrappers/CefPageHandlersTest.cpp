// The find, audio, frame and command handlers: what their static functions give
// the runtime, what the component is handed, and a find in a scripted page.
#include <gtest/gtest.h>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefHandlerTestSupport.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFAudioHandler.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFCommandHandler.h"
#include "chromium/wrappers/uCEFFindHandler.h"
#include "chromium/wrappers/uCEFFrameHandler.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

const char* const CHostCalls = QUILL_SCENARIO_DIR "/host-calls.json";

class CefPageHandlers : public TCefBindingFixture {
 protected:
  TWritingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
  void TearDown() override {
    FCell->Clear();
    TCefBindingFixture::TearDown();
  }
};

TEST_F(CefPageHandlers, AudioParametersGoBackOnlyWhenTheComponentSaysSo) {
  struct TCase {
    const char* Name;
    bool Answer;
    int Returned;
    int RateAfter;
  };
  const std::vector<TCase> cases{
      {"changed and true", true, 1, 44100},
      {"changed but false", false, 0, 48000},
  };
  const auto handler = MakeCounted<TCustomAudioHandler>(FCell);
  const TRuntimeHold<cef_audio_handler_t> structure(handler);
  FComponent.SampleRate = 44100;
  for (const TCase& c : cases) {
    FComponent.AudioAnswer = c.Answer;
    cef_audio_parameters_t params{CEF_CHANNEL_LAYOUT_STEREO, 48000, 480};
    EXPECT_EQ(structure->get_audio_parameters(structure.get(), nullptr, &params), c.Returned) << c.Name;
    EXPECT_EQ(params.sample_rate, c.RateAfter) << c.Name;
    EXPECT_EQ(params.frames_per_buffer, 480) << c.Name;
    EXPECT_EQ(FComponent.Calls().back().Arguments.last(), QStringLiteral("false")) << "the result starts false";
  }
  handler->RemoveReferences();
  FComponent.AudioAnswer = true;
  cef_audio_parameters_t params{CEF_CHANNEL_LAYOUT_STEREO, 48000, 480};
  EXPECT_EQ(structure->get_audio_parameters(structure.get(), nullptr, &params), 0);
  EXPECT_EQ(params.sample_rate, 48000);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoGetAudioParameters")), 2);
}

TEST_F(CefPageHandlers, TheAudioStreamReachesTheComponent) {
  const auto handler = MakeCounted<TCustomAudioHandler>(FCell);
  const TRuntimeHold<cef_audio_handler_t> structure(handler);
  const cef_audio_parameters_t params{CEF_CHANNEL_LAYOUT_STEREO, 48000, 2};
  const float left[2]{0.5F, -0.5F}, right[2]{0.25F, -0.25F};
  const float* channels[2]{left, right};
  const QString message = QStringLiteral("Gerät fehlt");
  const cef_string_t messageView = TextToCefString(message);
  structure->on_audio_stream_started(structure.get(), nullptr, &params, 2);
  structure->on_audio_stream_packet(structure.get(), nullptr, channels, 2, 9007199254740993LL);
  structure->on_audio_stream_error(structure.get(), nullptr, &messageView);
  structure->on_audio_stream_stopped(structure.get(), nullptr);
  EXPECT_EQ(CallsPastTheBrowser(FComponent),
            QStringList({"DoAudioStreamStarted(record,2)", "DoAudioStreamPacket(set,2,9007199254740993)",
                         "DoAudioStreamError(Gerät fehlt)", "DoAudioStreamStopped()"}));
}

TEST_F(CefPageHandlers, AMainFrameChangeWithoutAnOldFrameHandsANullInterface) {
  const auto handler = MakeCounted<TCustomFrameHandler>(FCell);
  const TRuntimeHold<cef_frame_handler_t> structure(handler);
  const auto frame = MakeCounted<TRuntimeObject>(sizeof(cef_frame_t));
  structure->on_main_frame_changed(structure.get(), nullptr, nullptr, frame->Give<cef_frame_t>());
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "null", "set"}));
  structure->on_main_frame_changed(structure.get(), nullptr, frame->Give<cef_frame_t>(), nullptr);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "set", "null"}));
  structure->on_frame_created(structure.get(), nullptr, frame->Give<cef_frame_t>());
  structure->on_frame_attached(structure.get(), nullptr, frame->Give<cef_frame_t>(), 5);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "set", "true"}));
  structure->on_frame_detached(structure.get(), nullptr, frame->Give<cef_frame_t>());
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoFrameCreated")), 1);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoFrameDetached")), 1);
  EXPECT_TRUE(frame->HasOneRef()) << "every frame handed over went back";
}

TEST_F(CefPageHandlers, AChromeCommandIsRefusedWithoutTheComponent) {
  FComponent.Answer(QStringLiteral("DoChromeCommand"), true);
  {
    const auto handler = MakeCounted<TCustomCommandHandler>(TCefEventsCellRef());
    const TRuntimeHold<cef_command_handler_t> structure(handler);
    EXPECT_EQ(structure->on_chrome_command(structure.get(), nullptr, 34014, WOD_NEW_FOREGROUND_TAB), 0)
        << "without events";
  }
  const auto handler = MakeCounted<TCustomCommandHandler>(FCell);
  const TRuntimeHold<cef_command_handler_t> structure(handler);
  EXPECT_EQ(structure->on_chrome_command(structure.get(), nullptr, 34014, WOD_NEW_FOREGROUND_TAB), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments,
            QStringList({"null", "34014", QString::number(WOD_NEW_FOREGROUND_TAB)}));
  handler->RemoveReferences();
  EXPECT_EQ(structure->on_chrome_command(structure.get(), nullptr, 34014, WOD_NEW_FOREGROUND_TAB), 0);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoChromeCommand")), 1);
}

TEST_F(CefPageHandlers, AFindResultAfterTheComponentWasForgottenDoesNothing) {
  const auto handler = MakeCounted<TCustomFindHandler>(FCell);
  const TRuntimeHold<cef_find_handler_t> structure(handler);
  const cef_rect_t rect{1, 2, 3, 4};
  structure->on_find_result(structure.get(), nullptr, 7, 3, &rect, 2, 0);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "7", "3", "set", "2", "false"}));
  FCell->Clear();
  structure->on_find_result(structure.get(), nullptr, 8, 3, &rect, 3, 1);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoFindResult")), 1);
}

class CefScriptedFind : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedFind, AFindWithThreeMatchesReportsItsCountActiveMatchAndFinalUpdate) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CHostCalls));
  TRecordingChromiumEvents component;
  component.Answer(QStringLiteral("MustCreateFindHandler"), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefBrowser> browser =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/false);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(WaitScenarioPlayed(7));
    const TRefPtr<ICefBrowserHost> host = browser->GetHost();
    ASSERT_TRUE(host);
    host->Find(QStringLiteral("quill"), true, false, false);
    ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoFindResult")) == 1; }));
    host->Find(QStringLiteral("quill"), true, false, true);
    ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoFindResult")) == 2; }));
    EXPECT_EQ(ArgumentsOf(component, QStringLiteral("DoFindResult"), 2), QStringList({"3,set,1,true", "3,set,2,true"}))
        << "count, rectangle, active match, final";
    host->StopFinding(true);
    ASSERT_TRUE(CloseScriptedBrowser(browser));
  }
  GCefExports.cef_shutdown();
  cell->Clear();
}

}  // namespace
