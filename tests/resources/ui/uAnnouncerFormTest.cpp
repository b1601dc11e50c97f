// The notification pop-up under timer messages the test sends itself: the fade
// in and out, stale and foreign messages, the text colour at the threshold, the
// stacking place and the notice to the service object when it has closed.
#include "resources/ui/uAnnouncerForm.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "foundation/uEventThread.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "storage/core/uDatabaseOwner.h"
#include "support/manager/ManagerFixture.h"
#include "support/ReplyWindow.h"
#include "service/manager/uResourceFormRegistry.h"

namespace {

// Records what the fade asks of its timer; the test plays the timer.
struct TTimerLog {
  // Entries keep the order of the calls, so a comparison with a list checks both the values and
  // their sequence.
  std::vector<QString> Calls;
};

// The form owns its timer through a unique_ptr, so the log is held by shared_ptr and the test can
// read it without reaching into the form. No message is ever produced here: the fade moves only
// when the test calls Step.
class TScriptedTimer final : public IAnnouncerTimer {
 public:
  explicit TScriptedTimer(std::shared_ptr<TTimerLog> aLog) : FLog(std::move(aLog)) {}
  void SetInterval(std::uint32_t aValue) override { FLog->Calls.push_back(QStringLiteral("interval %1").arg(aValue)); }
  void SetCustomParam(std::uintptr_t aValue) override {
    FLog->Calls.push_back(QStringLiteral("param %1").arg(aValue));
  }
  bool StartPulse() override {
    FLog->Calls.push_back(QStringLiteral("pulse"));
    return true;
  }
  bool StartTicking() override {
    FLog->Calls.push_back(QStringLiteral("ticks"));
    return true;
  }
  // Leaves no entry, so the expected lists contain settings and starts but no stops.
  bool StopTimer() override { return true; }

 private:
  std::shared_ptr<TTimerLog> FLog;
};

class AnnouncerForm : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The factory captures the fixture, which is why TearDown has to take it out again before the
    // fixture goes away.
    SetAnnouncerTimerFactory([this](win::HWND) { return std::make_unique<TScriptedTimer>(Log); });
  }
  void TearDown() override { SetAnnouncerTimerFactory(nullptr); }
  // The factory hands out the interface; release and the cast move ownership to the concrete type
  // the tests inspect. ID 7, width 300 and height 53 return later in the closing message and in
  // the expected position.
  std::unique_ptr<TAnnouncerForm> Make(TColor aColor = 0x00FFEEDD) {
    std::unique_ptr<IAnnouncerForm> Made = TAnnouncerFormFactory().CreateAnnouncerForm();
    std::unique_ptr<TAnnouncerForm> Form(static_cast<TAnnouncerForm*>(Made.release()));
    Form->SetID(7);
    Form->SetDMHandle(Window.Handle());
    Form->Prepare(QStringLiteral("Mail"), QStringLiteral("3 new messages"), aColor, 300);
    Form->SetHeight(53);
    return Form;
  }
  // One timer message, handled at once as the pop-up's window gets it.
  static void Step(TAnnouncerForm& aForm, win::UINT aMsg, int aParam) {
    win::SendMessage(aForm.Handle(), aMsg, static_cast<win::WPARAM>(aParam), 0);
  }

  std::shared_ptr<TTimerLog> Log = std::make_shared<TTimerLog>();
  TReplyWindow Window;
};

}  // namespace

TEST_F(AnnouncerForm, FadesInByThirtyStaysASecondFadesOutAndTellsTheServiceObject) {
  auto Form = Make();
  EXPECT_EQ(Form->CustomAlphaValue(), 0);
  EXPECT_EQ(Form->WindowExStyle() & win::WS_EX_APPWINDOW, 0u) << "no taskbar button";
  EXPECT_NE(Form->WindowExStyle() & win::WS_EX_NOACTIVATE, 0u) << "never takes the focus";
  EXPECT_TRUE(Form->Widget()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  Form->SetShowPosition(1);
  Form->Show();
  EXPECT_EQ(Form->Status(), ANNOUNCER_STATUS_FADING_IN);

  std::vector<int> Alpha{Form->CustomAlphaValue()};
  // Eight steps of 30 reach 240, and the ninth stops at 255 instead of 270.
  for (int I = 0; I < 9; ++I) {
    Step(*Form, EVENT_THREAD_PULSE_MSG, ANNOUNCER_STATUS_FADING_IN);
    Alpha.push_back(Form->CustomAlphaValue());
  }
  EXPECT_EQ(Alpha, (std::vector<int>{0, 30, 60, 90, 120, 150, 180, 210, 240, 255}));
  Log->Calls.clear();
  // Reaching 255 does not change the status; the tenth pulse does. The parameter and the interval
  // are set before the timer is started again.
  Step(*Form, EVENT_THREAD_PULSE_MSG, ANNOUNCER_STATUS_FADING_IN);
  EXPECT_EQ(Log->Calls, (std::vector<QString>{"param 3", "interval 1000", "pulse"}));
  EXPECT_EQ(Form->Status(), ANNOUNCER_STATUS_SHOWN);
  Step(*Form, EVENT_THREAD_PULSE_MSG, ANNOUNCER_STATUS_FADING_IN);  // stale: nothing
  EXPECT_EQ(Form->Status(), ANNOUNCER_STATUS_SHOWN);
  Log->Calls.clear();
  // The wait ends with one pulse, after which the fade out runs on repeated ticks instead of
  // single pulses.
  Step(*Form, EVENT_THREAD_PULSE_MSG, ANNOUNCER_STATUS_SHOWN);
  EXPECT_EQ(Log->Calls, (std::vector<QString>{"interval 150", "param 4", "ticks"}));
  EXPECT_EQ(Form->Status(), ANNOUNCER_STATUS_FADING_OUT);

  Alpha = {Form->CustomAlphaValue()};
  // Eight steps take 255 down to 15, and the ninth stops at 0 instead of going to -15.
  for (int I = 0; I < 9; ++I) {
    Step(*Form, EVENT_THREAD_TICK_MSG, ANNOUNCER_STATUS_FADING_OUT);
    Alpha.push_back(Form->CustomAlphaValue());
  }
  EXPECT_EQ(Alpha, (std::vector<int>{255, 225, 195, 165, 135, 105, 75, 45, 15, 0}));
  EXPECT_TRUE(Form->Visible());
  // At opacity 0 the window is still open; one more tick closes it, and the message with the
  // form's ID follows.
  Step(*Form, EVENT_THREAD_TICK_MSG, ANNOUNCER_STATUS_FADING_OUT);
  EXPECT_FALSE(Form->Visible()) << "closed at opacity 0";
  const TRecordedMessage Freed = Window.AwaitMessage(DM_FREE_ANNOUNCER_MSG, 2000);
  EXPECT_EQ(Freed.WParam, 7u);

  // Placed in its slot at the screen's right edge, 3 pixels apart.
  const int ScreenWidth = QGuiApplication::primaryScreen()->geometry().width();
  EXPECT_EQ(Form->Left(), ScreenWidth - 300 - 3);
  // Slot 1 lies one height plus one gap below the first: 3 + 56 = 59.
  EXPECT_EQ(Form->Top(), 3 + (53 + 3) * 1);
  // 3700 equals 1000 for the wait plus 18 steps of 150, nine in each direction.
  EXPECT_EQ(Form->LifeExpentancy(), 3700u);
  EXPECT_GT(Form->LineHeight(), 0);
}

TEST_F(AnnouncerForm, TheTextTurnsBlackOnALightBackgroundFromAnAverageOf127) {
  struct TRow {
    TColor Color;
    TColor Text;
  };
  // Equal channels of 0x7E average 126 and keep white text, 0x7F gives 127 and switches to black.
  // A single full channel averages 255 / 3 = 85, so it stays white.
  for (const TRow& Row : {TRow{0x7E7E7E, clWhite}, TRow{0x7F7F7F, clBlack}, TRow{0x0000FF, clWhite},
                          TRow{0xFFFFFF, clBlack}}) {
    auto Form = Make(Row.Color);
    EXPECT_EQ(Form->BkgColor(), Row.Color);
    EXPECT_EQ(Form->TitleLabel()->Font().Color(), Row.Text) << std::hex << Row.Color;
    EXPECT_EQ(Form->MessageLabel()->Font().Color(), Row.Text) << std::hex << Row.Color;
  }
}

TEST_F(AnnouncerForm, WithItsOwnTimerHandlerThePopUpNeitherMovesNorFades) {
  auto Form = Make();
  int Calls = 0;
  // A handler set here replaces the built-in step, so opacity and position must stay as Show left
  // them.
  Form->OnTimer = [&](TAnnouncerForm*) { ++Calls; };
  Form->Show();
  const int Left = Form->Left();
  Step(*Form, EVENT_THREAD_PULSE_MSG, ANNOUNCER_STATUS_FADING_IN);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Form->CustomAlphaValue(), 0);
  EXPECT_EQ(Form->Left(), Left);
  Form->Hide();
  Step(*Form, EVENT_THREAD_PULSE_MSG, ANNOUNCER_STATUS_FADING_IN);
  EXPECT_EQ(Calls, 1) << "a hidden pop-up ignores its timer";
}

TEST_F(AnnouncerForm, TheServiceObjectShowsAndFreesRealPopUps) {
  TPrivateDataFolders Folders;
  TInstalledDialogService Screen;
  TMainModuleDouble Owner;
  TManagerFixture Manager(&Owner);
  // The real factory is used, but the window still gets the scripted timer from SetUp. It cannot
  // fade by itself, so the count can drop only through the message sent below.
  ResourceFormRegistry(Manager.Get())->SetAnnouncerFormFactory(std::make_unique<TAnnouncerFormFactory>());
  Manager.ShowAnnouncerForm(QStringLiteral("Feeds"), QStringLiteral(" 2 new items "), clNone, 2);
  ASSERT_EQ(Manager.AnnouncerFormCount(), 1);
  // The service object's window frees the pop-up when it hears it closed.
  DatabaseOwner(Manager.Get())->SendDMMessage(DM_FREE_ANNOUNCER_MSG, 1, 0);
  EXPECT_TRUE(RunQtUntil([&] { return Manager.AnnouncerFormCount() == 0; }, 2000));
}
