// A tab dragged between two real windows on a virtual X screen with xdotool:
// the program starts for real in a temporary folder, a second tabbed window is
// made beside the first around one of its tabs (as a drag out of the strip
// does), the pointer presses on a tab of the first, moves onto the second
// window's strip and lets go there, and the tab has moved; then the first
// window's last tab moves too, that window ends, and the other one's close-all
// (asked, Yes) closes every tab.
// Run under xvfb-run; exit code 0 when the tab moved.
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "XvfbProgram.h"
#include "app/uExitConfirmation.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabbedForm.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabPage.h"

namespace {

constexpr int kMailPageType = 2;
constexpr const char* kName = "tab-drag-xvfb";

QPoint ScreenPoint(TTabbedForm& aWindow, int aPageIndex) {
  TRect Tab;
  aWindow.TabHeader()->GetTabRect(aPageIndex, Tab);
  return aWindow.TabHeader()->Widget()->mapToGlobal(QPoint((Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2));
}

// Presses on aFrom, moves along the strip until the drag starts, then onto aTo and lets go.
bool DragTab(const QPoint& aFrom, const QPoint& aTo) {
  // The drag needs to see the pointer go each way.
  QStringList Steps;
  AddPointerMove(Steps, aFrom, "0.4");
  Steps << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
  for (int Step = 1; Step <= 8; ++Step) AddPointerMove(Steps, aFrom + QPoint(Step * 6, 0), "0.15");
  for (int Step = 1; Step <= 4; ++Step) AddPointerMove(Steps, aFrom + (aTo - aFrom) * Step / 4, "0.2");
  for (int Step = 1; Step <= 3; ++Step) AddPointerMove(Steps, aTo + QPoint(Step * 12, 0), "0.2");
  Steps << QStringLiteral("mouseup") << QStringLiteral("1");
  const bool Ran = RunXdotool(Steps);
  XvfbPump(600);
  return Ran;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* A = StartXvfbProgram(*MainForm, Module);
  int Result = 0;
  if (A == nullptr) {
    Result = XvfbFail(kName, "no tabbed window appeared");
  } else {
    A->AddPageType(kMailPageType);
    A->AddPageType(kMailPageType);
    A->SetBounds(0, 0, 800, 600);
    XvfbPump(400);
    // The second window is made as a tab dragged out of the strip makes it: around
    // that page, its strip handed the page rather than opening one itself.
    int ListIndex = -1;
    TTabPage* Handed = A->TabBody()->SearchPageID(A->TabHeader()->GetPageIndexPageID(2), ListIndex);
    if (Handed == nullptr || !Module->CreateTabbedForm(Handed, clNone)) return XvfbFail(kName, "no second window");
    TTabbedForm* B = nullptr;
    Module->Forms().GetLastTabbedForm(B);
    B->SetBounds(850, 0, 800, 600);
    XvfbPump(800);
    const int Before = B->VisibleTabCount();
    if (!DragTab(ScreenPoint(*A, 1), ScreenPoint(*B, 0) + QPoint(40, 0))) Result = XvfbFail(kName, "xdotool failed");
    TTabPage* Moved = B->TabBody()->SearchPageID(B->TabHeader()->SelectedPageID(), ListIndex);
    if (Result == 0 && (B->VisibleTabCount() != Before + 1 || A->VisibleTabCount() != 1 || Moved == nullptr ||
                        Moved->PageType() != kMailPageType))
      Result = XvfbFail(kName, "the tab did not move to the other window");
    if (Result == 0) std::printf("tab-drag-xvfb: the mail tab moved to the other window\n");
    // The first window's last tab, a movable one, goes too: that window ends, and
    // the other one's close-all then closes every tab it holds, the moved ones too.
    const int FormIDA = A->FormID();
    if (Result == 0) {
      A->AddPageType(kMailPageType);
      A->TabHeader()->ClosePageIndex(0, true);
      if (!XvfbWaitFor([&] { return A->VisibleTabCount() == 1 && A->TabBody()->SelectedPageType() == kMailPageType; },
                       10000))
        Result = XvfbFail(kName, "the first window kept its first tab");
      XvfbPump(400);
    }
    if (Result == 0 && !DragTab(ScreenPoint(*A, 0), ScreenPoint(*B, 0) + QPoint(40, 0)))
      Result = XvfbFail(kName, "xdotool failed");
    TTabbedForm* Gone = nullptr;
    if (Result == 0 && !XvfbWaitFor([&] { return !Module->Forms().SearchTabbedFormByID(FormIDA, Gone); }, 10000))
      Result = XvfbFail(kName, "the emptied window did not end");
    if (Result == 0 && B->VisibleTabCount() != Before + 2) Result = XvfbFail(kName, "the last tab did not move");
    if (Result == 0) {
      // The close asks first; Yes closes all.
      SetAskCloseSeveralTabs(true);
      SetModalRunner([](TCustomForm& aForm) {
        if (auto* Question = dynamic_cast<TExitConfirmationFrm*>(&aForm)) Question->YesBtnClick(Question->YesBtn);
      });
      B->Close();
      SetModalRunner(nullptr);
      if (!XvfbWaitFor([&] { return !Module->Forms().HasOpenTabbedForms(); }, 20000))
        Result = XvfbFail(kName, "the window's close-all left its tabs");
      else
        std::printf("tab-drag-xvfb: the emptied window ended and the other one closed all its tabs\n");
    }
  }
  // Closing asks nothing of a test: several tabs are open.
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
