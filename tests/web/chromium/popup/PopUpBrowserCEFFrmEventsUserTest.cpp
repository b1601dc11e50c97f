// The Chromium popup window's events that ask the user or change what the user
// sees, fired on the runtime's threads: the client-certificate chooser and the
// page's file chooser over the window, a runtime download's target, the
// pointer's shape set on the main thread, full screen asked of the window once
// per change, and the keys the program claims.
#include <QWidget>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"
#include "web/common/uCertificateSelector.h"
#include "web/common/uWebPanel.h"

namespace {

using namespace Qt::StringLiterals;

class PopUpBrowserCEFFrmEventsUser : public PopUpBrowserCEFFrmFixture {};

const QString kPage = u"https://popup.example.test/"_s;

}  // namespace

TEST_F(PopUpBrowserCEFFrmEventsUser, TheClientCertificateChosenOverTheWindowIsSentAndNoneForACancel) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  const TCefX509CertificateArray Candidates{MakeCounted<TFakeCertificate>(QByteArray("A"), QList<QByteArray>{}, u"Ada"_s),
                                            MakeCounted<TFakeCertificate>(QByteArray("B"), QList<QByteArray>{}, u"Bob"_s)};
  // Runs one whole round: the event on a runtime thread, the chooser on the main thread with aUser
  // playing the user, then the recorded answers. It uses EXPECT where a test would use ASSERT,
  // because ASSERT cannot be used in a lambda that returns a value.
  const auto Ask = [&](const std::function<void(TCertificateSelectorFrm&)>& aUser) {
    const auto Callback = MakeCounted<TRecordingCertSelectCallback>();
    bool Handled = false;
    EXPECT_TRUE(RunOnRuntimeThread([&] {
      Popup.WebBrowserSelectClientCertificate(u"tls.example.test"_s, 443, false, Candidates, Callback, Handled);
    }));
    EXPECT_TRUE(Handled);
    // Declared after the event but before the pumping that opens the chooser, and alive until the
    // lambda returns.
    const TRunnerScope User([&](TCustomForm& aForm) {
      auto* Chooser = dynamic_cast<TCertificateSelectorFrm*>(&aForm);
      ASSERT_NE(Chooser, nullptr);
      EXPECT_EQ(Chooser->Host(), u"tls.example.test"_s);
      aUser(*Chooser);
    });
    EXPECT_TRUE(PumpUntil([&] { return !Callback->Answers().isEmpty(); }));
    return Callback->Answers();
  };
  EXPECT_EQ(Ask([](TCertificateSelectorFrm& aChooser) {
              // Index 1 is the second candidate, Bob, so sending the first one by default would
              // fail. The selection is made in code, so the click handler is called by hand before
              // OK.
              aChooser.CertificatesLb->SetItemIndex(1);
              aChooser.CertificatesLbClick(aChooser.CertificatesLb);
              aChooser.OkBtnClick(aChooser.OkBtn);
            }),
            QStringList{u"select Bob"_s});
  // Cancelling still answers the callback, with no certificate, so the runtime is not left
  // waiting.
  EXPECT_EQ(Ask([](TCertificateSelectorFrm& aChooser) { aChooser.CancelBtnClick(aChooser.CancelBtn); }),
            QStringList{u"none"_s});
  QString Host;
  QStringList Names, Issuers, Validities;
  EXPECT_FALSE(Popup.CopyCertSelection(Host, Names, Issuers, Validities)) << "cleared after each answer";
  // With an empty candidate list the window must decline at once. Handled starts true to show that
  // it was cleared.
  bool Handled = true;
  Popup.WebBrowserSelectClientCertificate(u"tls.example.test"_s, 443, false, {},
                                          MakeCounted<TRecordingCertSelectCallback>(), Handled);
  EXPECT_FALSE(Handled) << "nothing to choose from: the runtime answers";
}

TEST_F(PopUpBrowserCEFFrmEventsUser, ThePointersShapeChangesOnTheMainThread) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  QWidget* Container = Popup.WebBrowserContainer()->Widget();
  ASSERT_NE(Container, nullptr);
  bool Result = true;
  ASSERT_TRUE(RunOnRuntimeThread([&] { Popup.WebBrowserCursorChange(CT_HAND, Result); }));
  EXPECT_FALSE(Result);
  // Qt widgets may be touched on the main thread alone, and the event came on a runtime thread.
  // The shape is therefore set by a handed call that waits for the main thread to pump, and the
  // next check counts exactly one.
  EXPECT_TRUE(PumpUntil([&] { return Container->cursor().shape() == Qt::PointingHandCursor; }));
  EXPECT_EQ(Popup.Served(TTestCEFPopup::CEF_RUN_HANDED_CALLS), 1);
}

TEST_F(PopUpBrowserCEFFrmEventsUser, ThePageAsksFullScreenOfTheWindowOnlyWhenItChanges) {
  struct TRow {
    bool WindowFullScreen, PageFullScreen;
    int Asked;
  };
  // The message is expected just where the two states differ. For example, a full-screen window
  // whose page leaves full screen is asked once, and one whose page enters it is not asked at all.
  for (const TRow& Row : {TRow{false, true, 1}, TRow{false, false, 0}, TRow{true, false, 1}, TRow{true, true, 0}}) {
    TTestCEFPopup& Popup = MakePopup();
    if (Row.WindowFullScreen) {
      Popup.SwitchToFullScreen(0);
      ASSERT_TRUE(Popup.IsFullScreen());
    }
    // Taken after SwitchToFullScreen, so that a message from this preparation is not counted as
    // the page's.
    const int Before = Popup.Served(WEB_SWITCH_FULL_SCREEN);
    Popup.WebBrowserFullScreenModeChange(Row.PageFullScreen);
    Pump();
    EXPECT_EQ(Popup.Served(WEB_SWITCH_FULL_SCREEN) - Before, Row.Asked)
        << Row.WindowFullScreen << " " << Row.PageFullScreen;
  }
}

TEST_F(PopUpBrowserCEFFrmEventsUser, TheProgramsShortcutsAreClaimedAndAnyOtherKeyEndsTheFind) {
  struct TRow {
    int QtKey;
    std::uint32_t Modifiers;
    bool Shortcut;
    int Handed;  // a find session the key ends, on the main thread
  };
  TTestCEFPopup& Popup = MakePopup();
  // Control+F and F5 are the program's own, so they are flagged and hand nothing over. A plain A
  // is no shortcut and hands one call to the main thread.
  for (const TRow& Row : {TRow{Qt::Key_F, EVENTFLAG_CONTROL_DOWN, true, 0}, TRow{Qt::Key_F5, 0, true, 0},
                          TRow{Qt::Key_A, 0, false, 1}}) {
    SCOPED_TRACE(Row.QtKey);
    TCefKeyEvent Event{};
    Event.type = KEYEVENT_RAWKEYDOWN;
    Event.windows_key_code = VirtualKeyFor(Row.QtKey, Qt::NoModifier, 0);
    Event.native_key_code = Event.windows_key_code;
    Event.modifiers = Row.Modifiers;
    // The rows share one window and Served counts from its creation, so each row compares the
    // difference.
    const int Before = Popup.Served(TTestCEFPopup::CEF_RUN_HANDED_CALLS);
    // Both start at the wrong answer, so an event that writes neither fails.
    bool Shortcut = !Row.Shortcut, Handled = true;
    ASSERT_TRUE(RunOnRuntimeThread([&] { Popup.WebBrowserPreKeyEvent(&Event, Shortcut, Handled); }));
    EXPECT_EQ(Shortcut, Row.Shortcut);
    // A claimed shortcut is reported through Shortcut alone; Handled stays false for every row.
    EXPECT_FALSE(Handled);
    Pump();
    EXPECT_EQ(Popup.Served(TTestCEFPopup::CEF_RUN_HANDED_CALLS) - Before, Row.Handed);
  }
}

TEST_F(PopUpBrowserCEFFrmEventsUser, ThePagesFileChooserIsAnsweredWithThePathsOrCancelled) {
  struct TRow {
    std::uint32_t Mode;  // the runtime's: 0 open, 1 open several, 2 folder, 3 save
    // Loads the dialog double with the user's reply. An empty list of replies stands for a
    // cancelled dialog.
    std::function<void()> Answer;
    // What the callback records: several paths are joined with a bar, and the folder /tmp comes
    // back as /tmp/ with a closing slash.
    QString Expected;
  };
  TTestCEFPopup& Popup = PopupAt(kPage);
  const TRow Rows[] = {
      {0, [&] { (*Boxes)->FileAnswers = {u"/tmp/a.txt"_s}; }, u"cont /tmp/a.txt"_s},
      {1, [&] { (*Boxes)->FilesAnswers = {{u"/tmp/a"_s, u"/tmp/b"_s}}; }, u"cont /tmp/a|/tmp/b"_s},
      {2, [&] { (*Boxes)->FolderAnswers = {u"/tmp"_s}; }, u"cont /tmp/"_s},
      {3, [&] { (*Boxes)->FileAnswers = {u"/tmp/s.txt"_s}; }, u"cont /tmp/s.txt"_s},
      {0, [&] { (*Boxes)->FileAnswers.clear(); }, u"cancel"_s},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Expected.toStdString());
    // Must run before the event is pumped, since the chooser takes its reply when it opens. The
    // last row also clears any reply left by an earlier one.
    Row.Answer();
    (*Boxes)->FileDialogs.clear();
    const auto Callback = MakeCounted<TRecordingFileCallback>();
    bool Handled = false;
    ASSERT_TRUE(RunOnRuntimeThread([&] {
      Popup.WebBrowserFileDialog(Popup.WebBrowser()->Browser(), Row.Mode, u"Pick"_s, QString(), {}, Callback,
                                 Handled);
    }));
    EXPECT_TRUE(Handled);
    EXPECT_TRUE(PumpUntil([&] { return !Callback->Answers().isEmpty(); }));
    EXPECT_EQ(Callback->Answers(), QStringList{Row.Expected});
    // Guarded because back() on an empty list is undefined. The title is checked for the choosers
    // that leave a record here.
    if (!(*Boxes)->FileDialogs.empty()) EXPECT_EQ((*Boxes)->FileDialogs.back().Options.Title, u"Pick"_s);
  }
}

TEST_F(PopUpBrowserCEFFrmEventsUser, ARuntimeDownloadGoesWhereTheUserSaysOrNowhere) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  // Makes the window ask for a target; the test waits for that dialog below.
  Settings().SetAskForDownloadDir(true);
  const QString Target = Folders.DataFolder() + u"saved.bin"_s;
  for (const bool Chosen : {true, false}) {
    SCOPED_TRACE(Chosen);
    (*Boxes)->FileAnswers = Chosen ? std::vector<QString>{Target} : std::vector<QString>{};
    (*Boxes)->FileDialogs.clear();
    const auto Callback = MakeCounted<TRecordingDownloadCallback>();
    Popup.StoreDownloadRequest(u"blob:https://popup.example.test/1"_s, u"saved.bin"_s, Callback, 7);
    // Waits for the dialog to be recorded. The Pump after it lets the reply travel on to the
    // runtime's callback.
    EXPECT_TRUE(PumpUntil([&] { return !(*Boxes)->FileDialogs.empty(); }));
    Pump();
    // A cancelled save gives the runtime's callback up unanswered: its download ends.
    EXPECT_EQ(Callback->Answers(), Chosen ? QStringList{u"cont "_s + Target + u" 0"_s} : QStringList{});
    QString URL, Name;
    quint32 ID = 0;
    // Holds in both rows: a cancelled request must be dropped as well, or it would still be found
    // here.
    EXPECT_FALSE(Popup.GetBlobDownloadInfo(URL, Name, ID)) << "the request is answered";
  }
}

TEST_F(PopUpBrowserCEFFrmEventsUser, AGestureRunsItsActionAndAResizeHidesTheLoginList) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  constexpr int kGesture = 3;
  // Binds the gesture before it is fired, since the window looks up the action for the gesture it
  // receives.
  Settings().SetGestureActions(kGesture, 10);
  Popup.WebBrowserContainerGesture(kGesture);
  // The window asks its browser to close first; the browser's end closes it again.
  EXPECT_TRUE(PumpUntil([&] { return Popup.Served(win::WM_CLOSE) >= 1; })) << "action 10 closes the window";
  // A second window, because the first one is closing by now.
  TTestCEFPopup& Other = PopupAt(kPage);
  Other.ShowAutoFill(TRect{10, 10, 200, 60});
  // Pumping alone must leave the list open; otherwise its disappearance after SetBounds would
  // prove nothing.
  Pump();
  ASSERT_TRUE(Other.AutoFillVisible()) << "the list stays until something moves";
  // The window was shown at 600 by 400, so these bounds change the container's size.
  Other.WebBrowserContainer()->SetBounds(0, 0, 300, 200);
  Pump();
  EXPECT_FALSE(Other.AutoFillVisible());
}
