#pragma once
// What the tab tests share: a screen of the test's own (pixels per inch, the
// cursor, the scroll-bar size) and the scenes' menu font for the life of a
// fixture, a shown form to hold strips, strips with a given number of tabs that
// open their protected steps, and a header paired with a body of generic pages.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "TabScenes.h"
#include "foundation/TestDialogService.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uTabRow.h"

// Installs the test screen and the fixed menu font, and puts the window
// layer's own back afterwards.
class TTabTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    FPrevious = DialogService();
    Screen = std::make_shared<TTestDialogService>();
    Screen->Metrics[SM_CYHSCROLL] = 17;
    Screen->Metrics[SM_CXVSCROLL] = 17;
    SetDialogService(Screen);
    SetMenuMetrics(std::make_shared<tabscenes::TSceneMenuMetrics>());
  }
  void TearDown() override {
    win::ProcessMessages();
    SetMenuMetrics(nullptr);
    SetDialogService(FPrevious);
  }

  // A shown form whose client area holds the strips.
  std::unique_ptr<TCustomForm> ShownForm(int aWidth, int aHeight) {
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(40, 40, aWidth, aHeight);
    Form->Show();
    return Form;
  }
  // Where the cursor is, given in a control's own pixels.
  void PointAt(const TWinControl& aControl, int X, int Y) { Screen->Cursor = aControl.ClientToScreen(TPoint{X, Y}); }

  std::shared_ptr<TTestDialogService> Screen;

 private:
  std::shared_ptr<IDialogService> FPrevious;
};

// A strip of Tabs equal tabs that counts its drawings and clicks and opens its
// protected steps.
class TTestRow : public TTabRow {
 public:
  using TTabRow::TTabRow;
  using TTabRow::DoOnTimerTick;
  using TTabRow::MouseDown;
  using TTabRow::MouseLeave;
  using TTabRow::MouseMove;
  using TTabRow::MouseUp;

  int Tabs = 0;
  int Draws = 0;
  int MenuClicks = 0;
  // The tests post the hover ticks themselves unless the real timer is asked for.
  bool RealTimer = false;

  void DrawTabs() override {
    ++Draws;
    TTabRow::DrawTabs();
  }

  // A close strip of two squares of aSide pixels.
  void LoadCloseBitmap(int aSide) {
    CloseBitmap()->SetSize(2 * aSide, aSide);
    CloseBitmap()->Canvas().Handle()->FillRect(TRect{0, 0, 2 * aSide, aSide}, gfx::CreateSolidBrush(clRed));
    CloseBitmap()->SetTransparentColor(clWhite);
  }

 protected:
  int GetTabCount() override { return Tabs; }
  int GetVisibleTabCount() override { return Tabs; }
  void MenuClick() override { ++MenuClicks; }
  void CreateTimer() override {
    if (RealTimer) TTabRow::CreateTimer();
  }
};

// A header that counts its last-tab calls and opens its protected steps.
class TTestHeader : public TTabHeader {
 public:
  using TTabHeader::TTabHeader;
  using TTabHeader::GetTabTextColor;
  using TTabHeader::MouseDown;
  using TTabHeader::MouseMove;
  using TTabHeader::MouseUp;
  int LastTabClosedCalls = 0;
  // A close strip of two red squares of aSide pixels.
  void LoadCloseBitmap(int aSide) {
    CloseBitmap()->SetSize(2 * aSide, aSide);
    CloseBitmap()->Canvas().Handle()->FillRect(TRect{0, 0, 2 * aSide, aSide}, gfx::CreateSolidBrush(clRed));
    CloseBitmap()->SetTransparentColor(clWhite);
  }
  // The number of tabs visible when the last one closed.
  int VisibleAtLastTabClosed = -1;
  bool RealTimer = false;

 protected:
  void CreateTimer() override {
    if (RealTimer) TTabHeader::CreateTimer();
  }
  void DoOnLastTabClosed() override {
    ++LastTabClosedCalls;
    VisibleAtLastTabClosed = VisibleTabCount();
  }
};

// A plain page whose answers a test sets, and which records its closing.
class TTestPage : public TTabPage {
 public:
  using TTabPage::TTabPage;
  int Type = 0;
  bool Multiple = false;
  bool CloseAnswer = true;
  bool ComponentsFreed = true;
  int CloseQueries = 0;
  int Shows = 0;
  std::vector<int>* Log = nullptr;  // page IDs of the close queries, in order

  bool CloseQuery(bool) override {
    ++CloseQueries;
    if (Log != nullptr) Log->push_back(PageID());
    return CloseAnswer;
  }
  bool DestroyComponents() override {
    TTabPage::DestroyComponents();
    return ComponentsFreed;
  }
  bool SearchPageID(int aPageID) override {
    if (!Multiple) return TTabPage::SearchPageID(aPageID);
    for (int ID : ExtraIDs)
      if (ID == aPageID) return true;
    return TTabPage::SearchPageID(aPageID);
  }
  bool ShowPageID(int aPageID) override {
    ++Shows;
    return TTabPage::ShowPageID(aPageID);
  }
  bool AddPageID(int aPageID, int) override {
    ExtraIDs.push_back(aPageID);
    return true;
  }
  std::vector<int> ExtraIDs;

 protected:
  int GetPageType() override { return Type; }
};

// A body of test pages that tells which pages it closed, and when.
class TTestBody : public TTabBody {
 public:
  using TTabBody::TTabBody;
  std::vector<int> ClosedPages;
  // Each closed page's DelayedDestruction when it was freed.
  std::vector<bool> ClosedDelayed;
  bool NextMultiple = false;

  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override {
    auto* Page = TComponent::CreateOwned<TTestPage>(*this);
    Page->Type = aPageType;
    Page->Multiple = NextMultiple;
    Page->SetHasMultiplePageIDs(NextMultiple);
    Page->SetParent(this);
    Page->SetSwitchToThisPage(aSwitchToNewPage);
    Page->SetDefaultTask(aTask);
    Page->SetHidden(aHidden);
    Page->SetTabBody(this);
    return Page;
  }
  void DoOnPageClosed(TTabPage* aPage) override {
    ClosedPages.push_back(aPage->PageID());
    ClosedDelayed.push_back(aPage->DelayedDestruction());
  }
};

// A header and a body paired on a form, as an owner builds them.
struct TPair {
  TTestHeader* Header = nullptr;
  TTestBody* Body = nullptr;

  TPair(TCustomForm& aForm, int aWidth, bool aRealTimer = false) {
    Header = TComponent::CreateOwned<TTestHeader>(aForm);
    Header->RealTimer = aRealTimer;
    Body = TComponent::CreateOwned<TTestBody>(aForm);
    Header->SetParent(&aForm);
    Header->SetBounds(0, 0, aWidth, 28);
    Body->SetParent(&aForm);
    Body->SetAlign(alClient);
    Header->SetTabBody(Body);
    Body->SetTabHeader(Header);
    Header->AfterCreation();
    Body->AfterCreation();
  }
  // A new visible page; its ID.
  int Add(int aType = 0, bool aSwitch = false) {
    int PageID = -1;
    int PageIndex = -1;
    Header->AddPageType(aType, aSwitch, PageID, PageIndex, QString(), 0, false);
    return PageID;
  }
  TTestPage* Page(int aPageID) const {
    int Index = -1;
    return dynamic_cast<TTestPage*>(Body->SearchPageID(aPageID, Index));
  }
  // The page IDs in strip order.
  std::vector<int> Order() const {
    std::vector<int> Result;
    for (int I = 0; I <= Header->MaxPageIndex(); ++I) Result.push_back(Header->GetPageIndexPageID(I));
    return Result;
  }
};
