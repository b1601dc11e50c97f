// The Chromium popup window's runtime events: the end of its initialising
// state in either order, the creation report of a window that made its own
// browser, address and title changes, the one certificate error, a second
// script dialog, and the focus that brings the window to the front.
#include "chromium/component/ui/uCEFChromium.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "web/common/uCertErrorFrm.h"
#include "platform/win/Messages.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"

namespace {

using namespace Qt::StringLiterals;

class PopUpBrowserCEFFrmEvents : public PopUpBrowserCEFFrmFixture {};

const QString kPage = u"https://popup.example.test/"_s;

}  // namespace

// Creation and first load can arrive in either order, and the first of them alone must not end the
// state. With creation first, Initializing stays true and no WEB_PENDING_ACTION is served until
// CheckInitialLoad(true) runs; the other order mirrors this.
TEST_F(PopUpBrowserCEFFrmEvents, InitialisingEndsWithTheSecondOfCreationAndFirstLoad) {
  for (const bool CreatedFirst : {true, false}) {
    SCOPED_TRACE(CreatedFirst ? "created first" : "loaded first");
    // A new window for each order, because the state ends once and the served count has to start
    // from 0.
    TTestCEFPopup& Popup = MakePopup();
    // Set before either step, so that an address is waiting when the state ends.
    Popup.SetPendingURI(kPage);
    if (CreatedFirst)
      Popup.WebBrowserAfterCreated();
    else
      EXPECT_TRUE(Popup.CheckInitialLoad(true));
    EXPECT_TRUE(Popup.Initializing());
    Pump();
    EXPECT_EQ(Popup.Served(WEB_PENDING_ACTION), 0) << "the address waits";
    if (CreatedFirst)
      EXPECT_TRUE(Popup.CheckInitialLoad(true));
    else
      Popup.WebBrowserAfterCreated();
    EXPECT_FALSE(Popup.Initializing());
    EXPECT_TRUE(PumpUntil([&] { return Popup.Served(WEB_PENDING_ACTION) == 1; })) << "and runs once it ends";
    EXPECT_FALSE(Popup.CheckInitialLoad(true)) << "a later load is no initial one";
  }
}

TEST_F(PopUpBrowserCEFFrmEvents, OnlyAWindowThatMadeItsBrowserReportsIt) {
  for (const bool Own : {false, true}) {
    TTestCEFPopup& Popup = MakePopup();
    // PopupAt sets this flag before creation to get a real browser. Here the creation event is
    // called by hand, so the flag is the one difference between the two rows.
    Popup.SetMustCreateBrowser(Own);
    Popup.WebBrowserAfterCreated();
    Pump();
    EXPECT_EQ(Popup.Served(CEF_BROWSER_CREATED), Own ? 1 : 0);
  }
}

TEST_F(PopUpBrowserCEFFrmEvents, EveryAddressChangeRefreshesTheLabel) {
  TTestCEFPopup& Popup = MakePopup();
  // The same address comes twice on purpose: a repeat must refresh the label too, not be dropped
  // as unchanged.
  for (int I = 0; I < 2; ++I) {
    Popup.WebBrowserAddressChange(kPage);
    // Checked before Pump, which serves the task. Pumping between the changes also keeps them from
    // sharing one message, hence the count of 2 below.
    EXPECT_EQ(Popup.PendingTask() & PT_URI, PT_URI) << I;
    Pump();
  }
  EXPECT_EQ(Popup.Served(TAB_PENDING_TASK), 2);
  EXPECT_EQ(Popup.URILbl()->Caption(), kPage);
}

TEST_F(PopUpBrowserCEFFrmEvents, APrivateWindowsTitleSaysSo) {
  struct TRow {
    bool Private;
    QString Title;
  };
  for (const TRow& Row : {TRow{false, u"Page"_s}, TRow{true, u"Page - Private mode"_s}}) {
    TTestCEFPopup& Popup = MakePopup(Row.Private);
    Popup.WebBrowserTitleChange(u"Page"_s);
    // The title is already stored when the event returns, while the caption follows once the
    // messages have been pumped.
    EXPECT_EQ(Popup.CurrentTitle(), Row.Title);
    Pump();
    EXPECT_EQ(Popup.Caption(), Row.Title);
  }
}

TEST_F(PopUpBrowserCEFFrmEvents, OneCertificateErrorHidesTheLockAndAsksOnce) {
  TTestCEFPopup& Popup = MakePopup();
  // Turned on first, so that finding it off at the end is a real change.
  Popup.SetShowLock(true);
  const auto Callback = MakeCounted<TRecordingCallback>();
  const auto Info = MakeCounted<TFakeSslInfo>(0x1u, MakeCounted<TFakeCertificate>("DER", QList<QByteArray>{}));
  int Dialogs = 0;
  // Plays the user by pressing Cancel in the dialog. ASSERT_NE leaves just this lambda, so with
  // another form Dialogs stays 0 and the test goes on to its later checks.
  SetModalRunner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TCertErrorFrm*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    ++Dialogs;
    Dialog->CancelBtnClick(Dialog->CancelBtn);
  });
  bool Handled = false;
  // Handled comes back true at once, which means the window has taken over the callback. The
  // dialog opens later, when the main thread serves CEF_CERTIFICATE_ERROR.
  Popup.WebBrowserCertificateError(-200, kPage, Info, Callback, Handled);
  EXPECT_TRUE(Handled);
  EXPECT_EQ(Popup.PendingTask() & PENDINGTASK_LOCK, PENDINGTASK_LOCK);
  EXPECT_TRUE(PumpUntil([&] { return !Callback->Answers().isEmpty(); }));
  // Pumps once more after the answer while the runner is still installed, so that a second dialog
  // would be counted.
  Pump();
  // The runner refers to Dialogs by reference and has to be gone before this test's locals are.
  SetModalRunner(nullptr);
  EXPECT_EQ(Popup.Served(CEF_CERTIFICATE_ERROR), 1);
  EXPECT_EQ(Dialogs, 1);
  EXPECT_EQ(Callback->Answers(), QStringList{u"cancel"_s});
  EXPECT_FALSE(Popup.ShowLock());
}

TEST_F(PopUpBrowserCEFFrmEvents, ASecondScriptDialogIsRefusedAtOnce) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  const auto Browser = Popup.WebBrowser()->Browser();
  const auto First = MakeCounted<TRecordingJsCallback>();
  const auto Second = MakeCounted<TRecordingJsCallback>();
  // Both start at the opposite of what the first dialog must set.
  bool Suppress = true, Handled = false;
  Popup.WebBrowserJsdialog(Browser, kPage, TCefJsDialogType::Alert, u"one"_s, QString(), First, Suppress, Handled);
  EXPECT_TRUE(Handled);
  EXPECT_FALSE(Suppress);
  // Nothing is pumped between the two calls, so the first dialog is still waiting when the second
  // arrives.
  Popup.WebBrowserJsdialog(Browser, kPage, TCefJsDialogType::Alert, u"two"_s, QString(), Second, Suppress, Handled);
  EXPECT_FALSE(Handled) << "the runtime answers the second itself";
  Pump();
  // The runtime's callback takes a success flag and the typed text. An alert has no text, so
  // nothing follows the space after the 1.
  EXPECT_EQ(First->Answers(), QStringList{u"cont 1 "_s});
}

TEST_F(PopUpBrowserCEFFrmEvents, ThePagesFocusBringsTheWindowToTheFront) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.WebBrowser()->OnGotFocus(*Popup.WebBrowser(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return Popup.Served(CEF_POPUP_BRING_TO_FRONT) == 1; }));
}

TEST_F(PopUpBrowserCEFFrmEvents, AnOpenCertificateDialogLeavesTheRuntimesEventsFlowing) {
  TTestCEFPopup& Popup = MakePopup();
  const auto Callback = MakeCounted<TRecordingCallback>();
  const auto Info = MakeCounted<TFakeSslInfo>(0x1u, MakeCounted<TFakeCertificate>("DER", QList<QByteArray>{}));
  bool Handled = false;
  ASSERT_TRUE(RunOnRuntimeThread([&] { Popup.WebBrowserCertificateError(-202, kPage, Info, Callback, Handled); }));
  ASSERT_TRUE(Handled);
  // Set inside the runner and checked at the end: if the dialog never opened, the checks inside
  // the runner would be skipped without a failure.
  bool Shown = false, RuntimeRan = false;
  const QString Next = u"https://next.example.test/"_s;
  // Can be installed after the event, because the dialog does not open until the main thread pumps
  // below.
  SetModalRunner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TCertErrorFrm*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    Shown = true;
    EXPECT_EQ(Dialog->CertErrorInfo().URL, kPage);
    // While the user reads, the runtime's thread takes the page-state lock and raises.
    RuntimeRan = RunOnRuntimeThread([&] { Popup.WebBrowserAddressChange(Next); });
    // Pumps from inside the modal dialog: the label changes only if the window's messages are
    // still served while the dialog is open.
    EXPECT_TRUE(PumpUntil([&] { return Popup.URILbl()->Caption() == Next; }));
    Dialog->CancelBtnClick(Dialog->CancelBtn);
  });
  EXPECT_TRUE(PumpUntil([&] { return !Callback->Answers().isEmpty(); }));
  SetModalRunner(nullptr);
  EXPECT_TRUE(Shown);
  EXPECT_TRUE(RuntimeRan);
  EXPECT_EQ(Callback->Answers(), QStringList{u"cancel"_s});
}
