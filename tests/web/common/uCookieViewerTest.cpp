// The Chromium cookie viewer against a main data module that runs its cookie
// jobs at the test's word: the visit, the deletion, the columns and tooltips.
#include "web/common/uCookieViewer.h"

#include <gtest/gtest.h>

#include "WebDialogTestSupport.h"
#include "foundation/uDateTime.h"
#include "platform/win/Messages.h"
#include "web/common/uCookieViewerJobs.h"
#include "web/common/uWebDialogLook.h"

namespace {

// The main data module's numbers for the two answers.
constexpr win::UINT kVisitedMsg = 33904;
// The viewer learns both numbers from the module, through CookiesVisitedMsg and CookiesDeletedMsg,
// and Answer posts the same ones. They must differ for the viewer to tell the answers apart.
constexpr win::UINT kDeletedMsg = 33905;

// The main form whose main data module runs the cookie jobs.
class TCookieJobsMainForm final : public TCustomForm,
                                  public IMainDataModuleForm,
                                  public IMainDataModule,
                                  public ICookieViewerJobs {
 public:
  explicit TCookieJobsMainForm(TComponent* AOwner) : TCustomForm(AOwner) {}
  // The form is its own main data module. The method is const but hands out a pointer through
  // which jobs change the form, hence the cast.
  IMainDataModule* MainDataModule() const override { return const_cast<TCookieJobsMainForm*>(this); }
  TDownloadManager* DownloadManager() const override { return nullptr; }
  void UpdateAllCfg() override {}

  bool FlushCookieStore(bool) override {
    ++Flushes;
    return true;
  }
  // No work is done here: the handle is kept for Answer, and the visit stays pending until the
  // test calls it. With AcceptJobs false the job is refused.
  bool VisitAllCookies(win::HWND aHandle) override {
    ++Visits;
    Viewer = aHandle;
    return AcceptJobs;
  }
  // The array is copied so that a test can check which cookies were asked for. Store is left
  // alone.
  bool DeleteCookies(win::HWND aHandle, const TCEFCustomCookieArray& aCookieArray) override {
    Viewer = aHandle;
    Deleted = aCookieArray;
    return AcceptJobs;
  }
  // Store is handed over as it stands, even after a deletion. A viewer that copied it again then
  // would show the deleted cookies once more.
  bool CopyToCookieArray(TCEFCustomCookieArray& aDstCookieArray) override {
    aDstCookieArray = Store;
    return true;
  }
  win::UINT CookiesVisitedMsg() const override { return kVisitedMsg; }
  win::UINT CookiesDeletedMsg() const override { return kDeletedMsg; }

  // The job ends: the module answers the viewer's window.
  void Answer(win::UINT aMsg) {
    // PostMessage only queues the message, so Pump has to run before the viewer has handled it.
    // Viewer is set by a visit or deletion, so one of them must come first.
    ASSERT_TRUE(win::PostMessage(Viewer, aMsg, 0, 0));
    Pump();
  }

  bool AcceptJobs = true;
  int Visits = 0;
  int Flushes = 0;
  win::HWND Viewer = 0;
  TCEFCustomCookieArray Store;
  TCEFCustomCookieArray Deleted;
};

class TCookieJobsScope {
 public:
  // The comma operator makes sure that the application exists before the form is created.
  TCookieJobsScope() : Form((EnsureApplication(), TComponent::Create<TCookieJobsMainForm>())) {
    Application()->SetMainForm(Form.get());
  }
  // The destructor's body runs before Form is destroyed, so the application lets go of the main
  // form while it is still alive.
  ~TCookieJobsScope() { Application()->SetMainForm(nullptr); }
  TCookieJobsScope(const TCookieJobsScope&) = delete;
  TCookieJobsScope& operator=(const TCookieJobsScope&) = delete;
  std::unique_ptr<TCookieJobsMainForm> Form;
};

// Times count in days: creation is 4 March 2026 10:00 UTC, the last access one day later and the
// expiry 30 days later, on 3 April. Without an expiry the field keeps its default and has_expires
// says not to use it.
TCookie MakeCookie(const char* aName, bool aHasExpires = true) {
  TCookie Cookie;
  Cookie.name = QLatin1String(aName);
  Cookie.value = QStringLiteral("v-") + QLatin1String(aName);
  Cookie.domain = QStringLiteral(".example.test");
  Cookie.path = QStringLiteral("/");
  Cookie.creation = UTCDateTimeFromQDateTime(QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC));
  Cookie.last_access = Cookie.creation + 1;
  Cookie.has_expires = aHasExpires;
  if (aHasExpires) Cookie.expires = Cookie.creation + 30;
  Cookie.secure = true;
  return Cookie;
}

class CookieViewer : public testing::Test {
 protected:
  // Execute blocks while the viewer is open, so the script is queued first and must close it. The
  // result is true after OK and false after a plain Close. 0x1234 is just a recognisable handle
  // that CfgHandle must give back.
  bool Run(const std::function<void(TCookieViewer&)>& aScript) {
    Scripts.Then<TCookieViewer>(aScript);
    const bool Result = Launcher.Execute(nullptr, 0x1234);
    EXPECT_TRUE(Scripts.Done());
    return Result;
  }
  // The names come from the viewer's own cookie list, not from the list box, so tests check the
  // box's count separately.
  QStringList Names(const TCookieViewer& aViewer) const {
    QStringList Result;
    for (const TCookie& Cookie : aViewer.Cookies()) Result << Cookie.name;
    return Result;
  }

  // Module comes first so that the application and main form exist before the other members, and
  // outlive them.
  TCookieJobsScope Module;
  TInstalledDialogService Service;
  TModalScripts Scripts;
  TCookieViewerLauncher Launcher;
};

}  // namespace

TEST_F(CookieViewer, TheVisitFillsTheRowsAndHoldsTheListWhileItRuns) {
  Module.Form->Store = {MakeCookie("a"), MakeCookie("b")};
  EXPECT_TRUE(Run([&](TCookieViewer& Viewer) {
    EXPECT_EQ(Viewer.Caption(), QStringLiteral("Cookie viewer"));
    // By the time the script runs, opening the viewer has already flushed the store and asked for
    // one visit.
    EXPECT_EQ(Module.Form->Flushes, 1);
    EXPECT_EQ(Module.Form->Visits, 1);
    EXPECT_EQ(Module.Form->Viewer, Viewer.Handle());
    // Until the answer arrives the list and the delete button are locked and the cursor shows work
    // in progress. Answer ends all of that, though the button still waits for a selection.
    EXPECT_EQ(Viewer.Status(), kCookieViewerBusy);
    EXPECT_FALSE(Viewer.CookiesLb->Enabled());
    EXPECT_FALSE(Viewer.DeleteCookieBtn->Enabled());
    EXPECT_EQ(Viewer.CookiesLb->Count(), 0);
    EXPECT_EQ(ScreenCursor(), crAppStart);
    Module.Form->Answer(kVisitedMsg);
    EXPECT_EQ(Viewer.Status(), kCookieViewerIdle);
    EXPECT_TRUE(Viewer.CookiesLb->Enabled());
    EXPECT_EQ(Viewer.CookiesLb->Count(), 2);
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_FALSE(Viewer.DeleteCookieBtn->Enabled()) << "no row selected";
    Viewer.CookiesLb->SetSelected(1, true);
    // The selection was made from code, so the test brings the button up to date itself.
    Viewer.UpdateDeleteButton();
    EXPECT_TRUE(Viewer.DeleteCookieBtn->Enabled());
    WriteDocPicture(Viewer, "cookie-viewer.png");
    Viewer.OKBtnClick(Viewer.OKBtn);
    Viewer.Close();
  }));
  EXPECT_EQ(Launcher.CfgHandle(), win::HWND(0x1234));
}

TEST_F(CookieViewer, DeletingTwoOfFiveKeepsTheOtherThreeInOrderWithoutAVisit) {
  Module.Form->Store = {MakeCookie("a"), MakeCookie("b"), MakeCookie("c"), MakeCookie("d"), MakeCookie("e")};
  EXPECT_FALSE(Run([&](TCookieViewer& Viewer) {
    Module.Form->Answer(kVisitedMsg);
    // Rows 1 and 3 are "b" and "d". They are not adjacent, so removing the first shifts the index
    // of the second from 3 to 2.
    Viewer.CookiesLb->SetSelected(1, true);
    Viewer.CookiesLb->SetSelected(3, true);
    Viewer.UpdateDeleteButton();
    Viewer.DeleteCookieBtnClick(Viewer.DeleteCookieBtn);
    ASSERT_EQ(Module.Form->Deleted.size(), 2);
    EXPECT_EQ(Module.Form->Deleted[0].name, QStringLiteral("b"));
    EXPECT_EQ(Module.Form->Deleted[1].name, QStringLiteral("d"));
    // The list is locked during the job, so the selected rows still match the cookies that were
    // sent for deletion.
    EXPECT_FALSE(Viewer.CookiesLb->Enabled()) << "the selection stays as asked";
    EXPECT_EQ(Viewer.Status(), kCookieViewerBusy);
    Module.Form->Answer(kDeletedMsg);
    // Store still holds all five cookies, so these three can only come from the viewer dropping
    // the deleted ones from its own list.
    EXPECT_EQ(Names(Viewer), (QStringList{"a", "c", "e"}));
    EXPECT_EQ(Viewer.CookiesLb->Count(), 3);
    EXPECT_EQ(Viewer.Status(), kCookieViewerIdle);
    EXPECT_EQ(Module.Form->Visits, 1) << "no second visit";
    Viewer.Close();
  }));
}

TEST_F(CookieViewer, AnEmptyStoreAndARefusedJobLeaveTheWindowIdleAndEmpty) {
  EXPECT_FALSE(Run([&](TCookieViewer& Viewer) {
    Module.Form->Answer(kVisitedMsg);
    EXPECT_EQ(Viewer.CookiesLb->Count(), 0);
    EXPECT_FALSE(Viewer.DeleteCookieBtn->Enabled());
    Viewer.Close();
  }));
  // A refused visit sends no answer, so the viewer has to unlock itself before the script starts.
  // Store holds a cookie to show that nothing is copied in that case.
  Module.Form->AcceptJobs = false;
  Module.Form->Store = {MakeCookie("a")};
  EXPECT_FALSE(Run([&](TCookieViewer& Viewer) {
    EXPECT_EQ(Viewer.Status(), kCookieViewerIdle);
    EXPECT_TRUE(Viewer.CookiesLb->Enabled());
    EXPECT_TRUE(Viewer.ToolButtonPnl->Enabled());
    EXPECT_EQ(Viewer.CookiesLb->Count(), 0);
    EXPECT_EQ(ScreenCursor(), crDefault);
    Viewer.Close();
  }));
}

TEST_F(CookieViewer, ColumnsAndTooltipsFollowTheCookieAndLeaveTimesNotKnownEmpty) {
  TCookie Session = MakeCookie("session", false);
  Session.priority = 1;
  Session.same_site = TCefCookieSameSite::Unspecified;
  TCookie Strict = MakeCookie("strict");
  Strict.priority = -1;
  Strict.same_site = TCefCookieSameSite::StrictMode;
  // An engine that tells only the expiry: no creation or last access (0).
  TCookie Untimed = MakeCookie("untimed");
  // Zero stands for a time not known and must give an empty text, not the date that zero would
  // convert to.
  Untimed.creation = 0;
  Untimed.last_access = 0;
  Untimed.expires = UTCDateTimeFromQDateTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8), Qt::UTC));
  // The order here fixes the row numbers used below: 0 is Session, 1 is Strict and 2 is Untimed.
  Module.Form->Store = {Session, Strict, Untimed};
  EXPECT_FALSE(Run([&](TCookieViewer& Viewer) {
    Module.Form->Answer(kVisitedMsg);
    // Of the eleven columns, 4 is the creation, 5 the last access, 6 the expiry, 9 the same-site
    // mode and 10 the priority.
    const QStringList Times = Viewer.ColumnTexts(2);
    EXPECT_TRUE(Times[4].isEmpty()) << Times[4].toStdString();
    EXPECT_TRUE(Times[5].isEmpty()) << Times[5].toStdString();
    EXPECT_EQ(Times[6], LocalDateText(Untimed.expires));
    const QStringList TimesTip = Viewer.CookieDetails(2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(TimesTip.size(), 9);
    // An unknown time keeps its label with nothing after it, so the line count does not change. A
    // missing expiry is different: its line is left out, giving 8 lines instead of 9.
    EXPECT_EQ(TimesTip[4], QStringLiteral("Creation : "));
    EXPECT_EQ(TimesTip[5], QStringLiteral("Last access : "));
    EXPECT_EQ(TimesTip[8], QStringLiteral("Expires : ") + LocalDateTimeText(Untimed.expires));
    EXPECT_FALSE(Viewer.ColumnTexts(1)[4].isEmpty()) << "a known creation is shown";

    const QStringList First = Viewer.ColumnTexts(0);
    ASSERT_EQ(First.size(), 11);
    EXPECT_TRUE(First[6].isEmpty()) << "no expiry";
    EXPECT_EQ(First[9], QStringLiteral("Unspecified"));
    EXPECT_EQ(First[10], QStringLiteral("High"));
    const QStringList Second = Viewer.ColumnTexts(1);
    EXPECT_FALSE(Second[6].isEmpty());
    EXPECT_EQ(Second[9], QStringLiteral("Strict mode"));
    EXPECT_EQ(Second[10], QStringLiteral("Low"));

    const QStringList Tip = Viewer.CookieDetails(0).split(QStringLiteral("\r\n"));
    ASSERT_EQ(Tip.size(), 8);
    EXPECT_EQ(Tip[0], QStringLiteral("Name : session"));
    EXPECT_EQ(Tip[6], QStringLiteral("Secure : True"));
    EXPECT_EQ(Tip[7], QStringLiteral("HTTP only : False"));
    const QStringList WithExpiry = Viewer.CookieDetails(1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(WithExpiry.size(), 9);
    EXPECT_TRUE(WithExpiry[8].startsWith(QStringLiteral("Expires : ")));

    const TRect Row = Viewer.CookiesLb->ItemRect(1);
    // The point lies 5 right of and 2 below the corner of row 1, so the tooltip is that row's. The
    // later move, 200 below the row, is past the last one and must clear the hint.
    Viewer.CookiesLbMouseMove(Row.Left + 5, Row.Top + 2);
    EXPECT_EQ(Viewer.CookiesLb->Hint(), Viewer.CookieDetails(1));
    EXPECT_TRUE(Viewer.CookiesLb->ShowHint());
    Viewer.CookiesLbMouseMove(Row.Left + 5, Row.Bottom + 200);
    EXPECT_TRUE(Viewer.CookiesLb->Hint().isEmpty());
    EXPECT_FALSE(Viewer.CookiesLb->ShowHint());
    Viewer.Close();
  }));
}

TEST_F(CookieViewer, TheFreeWidthIsSharedByTheTextColumns) {
  EXPECT_FALSE(Run([&](TCookieViewer& Viewer) {
    THeaderControl& Header = *Viewer.CookiesHc;
    // Fixed: 3 dates of 75, 2 check boxes of 70, 80 + 80 + 20: 545.
    int Previous = 0;
    // Two widths show that the shares are worked out again on each resize. Previous starts at 0,
    // so the first pass only asks for a width other than zero.
    for (const int Width : {1160, 1015}) {
      Viewer.SetClientWidth(Width);
      Viewer.CookiesHcResize();
      EXPECT_NE(Header.Width(), Previous) << "the header follows the window";
      Previous = Header.Width();
      const int Free = Header.Width() - 545;
      // Dividing by 4.0 keeps the fraction for rounding. With 457 free, 114.25 gives shares of 114
      // and the last text column takes 457 - 342 = 115; with 455, 113.75 also gives 114 and the
      // last takes 113. The four thus always add up to Free.
      const int Share = static_cast<int>(std::lround(Free / 4.0));
      EXPECT_EQ(Header.Section(0)->Width(), Share) << Width;
      EXPECT_EQ(Header.Section(2)->Width(), Share) << Width;
      EXPECT_EQ(Header.Section(3)->Width(), Free - 3 * Share) << Width;
      EXPECT_EQ(Header.Section(4)->Width(), 75) << "the fixed columns keep theirs";
    }
    Viewer.Close();
  }));
}
