// Tabs moving between windows: a tab dragged onto its own strip changes the
// order of the tabs, onto another tabbed window's strip its page moves there
// with its live contents, and released anywhere else the page moves into a
// window of its own.
#include <cstdlib>

#include "app/uAppLog.h"
#include "app/uBrowserTabLinks.h"
#include "app/uControlDragObject.h"
#include "app/uGuardedSteps.h"
#include "app/uMainDataModule.h"
#include "ui/pages/uTabPageLinks.h"
#include "app/uTabbedForm.h"
#include "platform/vcl/DragDrop.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabPage.h"

namespace {

// The engines' pages whose browsers are windows of the runtime.
constexpr int kFirstRuntimePageType = 24;  // Chromium, then its private kind
constexpr int kLastRuntimePageType = 27;   // WebView2's private kind

constexpr TGuardedSteps Guarded{"tab drag"};

// The browser page of that id in the window's body; nullptr when none.
TTabPage* BrowserPageOf(const TTabbedForm& aForm, int aPageID) {
  if (aForm.TabBody() == nullptr) return nullptr;
  int Index = -1;
  TTabPage* Page = aForm.TabBody()->SearchPageID(aPageID, Index);
  return dynamic_cast<IBrowserTabPage*>(Page) != nullptr ? Page : nullptr;
}

}  // namespace

void TTabbedForm::AssignDragEvents() {
  TDragEvents& Events = FTabHeader->DragEvents();
  Events.OnStartDrag = [this](TObject*, TDragObject*& aDragObject) { TabHeaderStartDrag(aDragObject); };
  Events.OnDragOver = [this](TObject*, TObject* aSource, int X, int Y, TDragState, bool& aAccept) {
    TabHeaderDragOver(aSource, X, Y, aAccept);
  };
  Events.OnDragDrop = [this](TObject*, TObject* aSource, int X, int Y) { TabHeaderDragDrop(aSource, X, Y); };
  Events.OnEndDrag = [this](TObject*, TObject*, int, int) { TabHeaderEndDrag(); };
}

void TTabbedForm::TabHeaderCustomBeginDrag() {
  if (FTabHeader == nullptr || FMainDataModule == nullptr || FTabHeader->LastLocation() < kLocationFirstTab) return;
  Guarded("starting", [this] {
    // The strip selects a tab when the button goes up, which a drag never
    // lets it see: the pressed tab is the one that moves, so it is selected now.
    const int Pressed = FTabHeader->DragIdx();
    if (Pressed >= 0 && Pressed < FTabHeader->VisibleTabCount() && Pressed != FTabHeader->LastSelectIdx())
      FTabHeader->ShowPageIndex(Pressed);
    BeginDrag(*FTabHeader, false, FMainDataModule->DragThreshold());
  });
}

void TTabbedForm::TabHeaderStartDrag(TDragObject*& aDragObject) {
  if (FTabHeader == nullptr || FTabBody == nullptr) return;
  Guarded("making the drag object", [&] {
    if (!FDragObject) {
      FStartDragPt = CursorPos();
      const QPoint HotSpot = FTabHeader->Widget()->mapFromGlobal(QPoint(FStartDragPt.X, FStartDragPt.Y));
      FDragObject = std::make_unique<TControlDragObject>(FTabHeader, HotSpot.x(), HotSpot.y(), FormID(),
                                                         FTabHeader->SelectedPageID(), FTabBody->SelectedPageType(),
                                                         FTabHeader->GetTabColor(FTabHeader->LastSelectIdx()));
      FDragObject->OnGetDragCursorBitmap = [this](TBitmap& aBitmap, int& XOffset, int& YOffset) {
        if (FTabHeaderOps != nullptr) FTabHeaderOps->DrawLastHoverTab(aBitmap, XOffset, YOffset);
      };
      FDragObject->OnPreDragDone = [this](TObject* aSender) { DragReleased(aSender); };
    }
    aDragObject = FDragObject.get();
  });
}

void TTabbedForm::TabHeaderDragOver(TObject* aSource, int X, int Y, bool& aAccept) {
  aAccept = false;
  const auto* Source = dynamic_cast<TControlDragObject*>(aSource);
  if (FTabHeader == nullptr || Source == nullptr) return;
  Guarded("a drag over the strip", [&] {
    if (Source->FormID() != FormID()) {
      aAccept = TControlDragObject::IsMovablePageType(Source->PageType());
      return;
    }
    if (FTabHeader->DragIdx() < 0 || !FTabHeader->AcceptDragAndDrop()) return;
    FTabHeader->SetLocation(X, Y);
    const int Hover = FTabHeader->LastHoverIdx();
    aAccept = Hover >= 0 && Hover < FTabHeader->VisibleTabCount();
  });
}

void TTabbedForm::TabHeaderDragDrop(TObject* aSource, int X, int Y) {
  const auto* Source = dynamic_cast<TControlDragObject*>(aSource);
  if (FTabHeader == nullptr || Source == nullptr) return;
  Guarded("a drop on the strip", [&] {
    if (Source->FormID() != FormID()) {
      TTabbedForm* From = nullptr;
      TTabPage* Page = nullptr;
      if (TControlDragObject::IsMovablePageType(Source->PageType()) && SearchTabbedFormByID(Source->FormID(), From))
        Page = BrowserPageOf(*From, Source->PageID());
      if (Page == nullptr) {
        EndDrag(false);
        return;
      }
      InsertBrowserTabPage(Page, Source->Color());
      return;
    }
    if (FTabHeader->DragIdx() < 0) {
      EndDrag(false);
      return;
    }
    FTabHeader->SetLocation(X, Y);
    const int Hover = FTabHeader->LastHoverIdx();
    if (Hover >= 0 && Hover < FTabHeader->VisibleTabCount()) {
      FTabHeader->ReorderPageIndex(Hover, FTabHeader->DragIdx());
      FTabHeader->UpdateVisualIndexes();
      FTabHeader->ShowPageIndex(Hover);
    } else {
      EndDrag(false);
      FTabHeader->RefreshTabs(false);
    }
  });
}

void TTabbedForm::TabHeaderEndDrag() {
  FDragObject.reset();
  if (FTabHeader != nullptr) FTabHeader->SetCustomDragStatus(cdsIdle);
}

void TTabbedForm::DragReleased(TObject* aSender) {
  const auto* Source = dynamic_cast<TControlDragObject*>(aSender);
  if (FMainDataModule == nullptr || Source == nullptr || VisibleTabCount() <= 1 ||
      !TControlDragObject::IsMovablePageType(Source->PageType()))
    return;
  // A strip under the pointer takes the drop itself.
  if (dynamic_cast<IBrowserTabHeader*>(Source->DragTarget()) != nullptr) return;
  Guarded("opening a window for the tab", [&] {
    const TPoint At = CursorPos();
    const int Threshold = FMainDataModule->DragThreshold();
    if (std::abs(At.X - FStartDragPt.X) < Threshold && std::abs(At.Y - FStartDragPt.Y) < Threshold) return;
    if (TTabPage* Page = BrowserPageOf(*this, Source->PageID())) FMainDataModule->CreateTabbedForm(Page, Source->Color());
  });
}

bool TTabbedForm::InsertBrowserTabPage(TTabPage* aTabPage, TColor aColor) {
  if (FTabBody == nullptr || FTabHeader == nullptr || aTabPage == nullptr) return false;
  aTabPage->SetVisible(false);
  Guarded("adopting a page", [&] {
    const int Type = aTabPage->PageType();
    auto* Browser = Type >= kFirstRuntimePageType && Type <= kLastRuntimePageType
                        ? dynamic_cast<IBrowserWindowParent*>(aTabPage)
                        : nullptr;
    if (Browser != nullptr) Browser->SetNewBrowserParent(FTabBody->Handle());
    FTabBody->InsertComponent(aTabPage);
    aTabPage->SetParent(FTabBody);
    aTabPage->SetTabBody(FTabBody);
    if (Browser != nullptr) Browser->RestoreBrowserParent();
    if (aColor != clNone && aColor != FTabHeader->SelectedBkg() && aColor != FTabHeader->HoverBkg() &&
        aColor != FTabHeader->NormalBkg())
      FTabHeader->SetTabColor(aTabPage->PageIndex(), aColor);
    // The page's window handle stays the same when its parent changes here:
    // nothing has to be made anew under the new parent.
  });
  aTabPage->SetVisible(true);
  return true;
}
