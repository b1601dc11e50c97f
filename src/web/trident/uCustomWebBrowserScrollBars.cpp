// The styled scroll bars: under a custom style they cover the control's own bars
// (which keep the desktop's look) along the browser's right and bottom edges, in
// three containers of the browser's parent, and follow the page's extents and
// scroll offsets. Pages that draw their own bars (the web engine's) keep them
// uncovered: no styled bar shows over them.
#include <QWidget>
#include <algorithm>

#include "platform/runtimes/webbrowser/api/uWebBrowserExports.h"
#include "platform/vcl/PaintGate.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/StyleServices.h"
#include "platform/vcl/WinContainer.h"
#include "platform/win/DialogService.h"
#include "platform/win/RuntimeWindows.h"
#include "web/trident/uCustomWebBrowser.h"
#include "web/trident/uWebBrowserRuntime.h"
#include "web/trident/uWindowTimer.h"

using namespace webbrowser;

namespace {

constexpr win::WPARAM kScrollBarTimer = 10;
constexpr int kScrollBarTimerMs = 50;
constexpr int kLargestStep = 32767;

// Answers 0 when there is no dialog service. The bars' thickness comes from here, so they would
// then be laid out with no width or height.
int SystemMetric(int aIndex) {
  const std::shared_ptr<IDialogService> service = DialogService();
  return service ? service->SystemMetric(aIndex) : 0;
}

void BringToFront(TWinControl& aControl) { aControl.Widget()->raise(); }

// A failed read looks the same as a true zero. The callers rely on this: a zero makes them turn to
// the body's attributes.
int Metric(IHTMLDocument& aDocument, std::int32_t aMetric) {
  std::int32_t value = 0;
  return com::Succeeded(aDocument.get_documentElementMetric(aMetric, &value)) ? value : 0;
}

int BodyAttribute(IHTMLDocument& aDocument, const char16_t* aName) {
  TVariant value;
  return com::Succeeded(aDocument.getBodyAttribute(aName, &value)) ? value.AsInt() : 0;
}

// The text is fetched just for the result code and freed at once. The comparison is with S_OK
// itself, so another success code such as S_FALSE counts as no body.
bool HasBody(IHTMLDocument& aDocument) {
  LPWSTR text = nullptr;
  const HRESULT result = aDocument.get_bodyText(&text);
  com::CoTaskMemFree(text);
  return result == com::S_OK;
}

}  // namespace

bool TCustomWebBrowser::CustomStyleActive() const {
  IStyleServices* style = StyleServices();
  return style->Enabled() && style->Name() != QLatin1String(kSystemStyleName);
}

// Three things must agree: a custom style is active, the border element is styled, and the
// engine's pages do not draw bars of their own.
bool TCustomWebBrowser::StyledScrollBarsWanted() const {
  return CustomStyleActive() && (FStyleElements & seBorder) != 0 && !trident::WebBrowserPagesDrawScrollBars();
}

// Wanted bars are not enough, the containers must exist too. UpdateScrollBars and
// UpdateScrollPositions use the bars without null tests on the strength of this check.
bool TCustomWebBrowser::ScrollBarsActive() const {
  return FVScrollBarContainer && FHScrollBarContainer && FScrollCornerContainer && StyledScrollBarsWanted();
}

void TCustomWebBrowser::SetStyleElements(TStyleElements aValue) {
  if (aValue == FStyleElements) return;
  FStyleElements = aValue;
  // Before the window exists the value is just stored; there is nothing to rebuild yet.
  if (FWindowCreated) SetupScrollBars();
}

// Brings the containers in line with what is wanted. The first time they are built, later they are
// attached again, and when unwanted they are hidden but kept for the next style. Both wanted paths
// end in UpdateScrollBars, which decides from the page what really shows.
void TCustomWebBrowser::SetupScrollBars() {
  if (!FScrollParent) return;
  const bool wanted = StyledScrollBarsWanted();
  const bool present = FVScrollBarContainer && FHScrollBarContainer && FScrollCornerContainer;
  if (wanted && !present) {
    FLSM_CXHTHUMB = SystemMetric(SM_CXHTHUMB);
    FLSM_CYVTHUMB = SystemMetric(SM_CYVTHUMB);
    // Containers start hidden, so nothing appears before UpdateScrollBars has measured the page.
    auto container = [this](bool aCorner) {
      auto* made = TComponent::CreateOwned<TWinContainer>(*this);
      made->SetVisible(false);
      made->SetCorner(aCorner);
      return made;
    };
    auto bar = [this](TWinContainer& aContainer, TScrollBar::TKind aKind) {
      auto* made = TComponent::CreateOwned<TScrollBar>(*this);
      made->SetKind(aKind);
      made->SetCtl3D(false);
      made->SetParent(&aContainer);
      made->SetAlign(alClient);
      // Both bars share one handler, which reads both positions, so it need not know which bar
      // moved.
      made->OnChange = [this](TObject*) { ScrollBarChanged(); };
      return made;
    };
    FScrollCornerContainer = container(true);
    FVScrollBarContainer = container(false);
    FVScrollBar = bar(*FVScrollBarContainer, TScrollBar::TKind::Vertical);
    FHScrollBarContainer = container(false);
    FHScrollBar = bar(*FHScrollBarContainer, TScrollBar::TKind::Horizontal);
    // The parent is set last, when each bar already sits in its container.
    for (TWinContainer* made : {FHScrollBarContainer, FVScrollBarContainer, FScrollCornerContainer})
      made->SetParent(FScrollParent);
  } else if (wanted) {
    // Each container leaves its parent and joins it again while hidden, then is shown and raised
    // above its siblings. The visibility is provisional, as UpdateScrollBars sets it anew below.
    for (TWinContainer* attached : {FHScrollBarContainer, FVScrollBarContainer, FScrollCornerContainer}) {
      attached->SetVisible(false);
      attached->SetParent(nullptr);
      attached->SetParent(FScrollParent);
      attached->SetVisible(true);
      BringToFront(*attached);
    }
    // The loop above has already raised the containers, so just their places are set here.
    LayoutScrollBars(false);
  } else {
    if (present)
      for (TWinContainer* hidden : {FHScrollBarContainer, FVScrollBarContainer, FScrollCornerContainer})
        hidden->SetVisible(false);
    return;
  }
  UpdateScrollBars();
}

// Works from the containers' current visibility, so callers set that first. With bounds of 0, 0,
// 800, 600 and thumbs of 17, both bars showing, the vertical one covers x 783 to 800 and y 0 to
// 583, the horizontal one x 0 to 783 and y 583 to 600, and the corner the 17 by 17 square left
// over. A bar showing alone runs the full length of its edge.
void TCustomWebBrowser::LayoutScrollBars(bool aBringToFront) {
  if (!FVScrollBarContainer || !FHScrollBarContainer || !FScrollCornerContainer) return;
  const TRect bounds = BoundsRect();
  const bool vertical = FVScrollBarContainer->Visible();
  const bool horizontal = FHScrollBarContainer->Visible();
  auto place = [aBringToFront](TWinContainer& aContainer, const TRect& aRect) {
    aContainer.SetBounds(aRect.Left, aRect.Top, aRect.Right - aRect.Left, aRect.Bottom - aRect.Top);
    if (aBringToFront) BringToFront(aContainer);
  };
  if (vertical) {
    TRect rect = bounds;
    rect.Left = bounds.Right - FLSM_CXHTHUMB;
    if (horizontal) rect.Bottom -= FLSM_CYVTHUMB;
    place(*FVScrollBarContainer, rect);
  }
  if (horizontal) {
    TRect rect = bounds;
    rect.Top = bounds.Bottom - FLSM_CYVTHUMB;
    if (vertical) rect.Right -= FLSM_CXHTHUMB;
    place(*FHScrollBarContainer, rect);
  }
  // Read before the visibility changes below, so that the corner is raised just when it comes up
  // and not on each layout.
  const bool cornerShown = FScrollCornerContainer->Visible();
  const bool both = vertical && horizontal;
  if (both)
    FScrollCornerContainer->SetBounds(bounds.Right - FLSM_CXHTHUMB, bounds.Bottom - FLSM_CYVTHUMB, FLSM_CXHTHUMB,
                                      FLSM_CYVTHUMB);
  FScrollCornerContainer->SetVisible(both);
  if (both && !cornerShown) BringToFront(*FScrollCornerContainer);
}

// Goes down the chain of first children from the control's own window, looking for the page's
// server window by class name without regard to case. The handle test comes first, so the question
// is not put to a control that has no window yet.
bool TCustomWebBrowser::HasServerWindow() const {
  if (!HandleAllocated()) return false;
  for (win::HWND window = win::FirstChildWindow(Handle()); window != 0; window = win::FirstChildWindow(window))
    if (win::RuntimeWindowClass(window).compare(QLatin1String(kInternetExplorerServerClass), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

com::TComPtr<IHTMLDocument> TCustomWebBrowser::HtmlDocument() { return Document().As<IHTMLDocument>(); }

// Measures the page, feeds the bars their ranges and page sizes, decides which of them show and
// lays them out. With no server window, document or body there is nothing to measure, and all
// three containers are hidden.
void TCustomWebBrowser::UpdateScrollBars() {
  if (!ScrollBarsActive()) return;
  const com::TComPtr<IHTMLDocument> document = HasServerWindow() ? HtmlDocument() : com::TComPtr<IHTMLDocument>();
  if (!document || !HasBody(*document)) {
    for (TWinContainer* hidden : {FHScrollBarContainer, FVScrollBarContainer, FScrollCornerContainer})
      hidden->SetVisible(false);
    return;
  }
  int horizontalMax = 0, verticalMax = 0;
  // No client width on the document element means its extents cannot be relied on, so the body's
  // scroll size is taken instead.
  if (Metric(*document, DOCUMENT_CLIENTWIDTH) <= 0) {
    horizontalMax = BodyAttribute(*document, u"ScrollWidth");
    verticalMax = BodyAttribute(*document, u"ScrollHeight");
  } else {
    horizontalMax = Metric(*document, DOCUMENT_SCROLLWIDTH);
    verticalMax = Metric(*document, DOCUMENT_SCROLLHEIGHT);
  }
  // A maximum below the bar's present page size or minimum is not passed on, and the bar keeps its
  // old one. The decisions below therefore use the measured extents and not the bar's Max.
  for (auto [bar, max] : {std::pair{FVScrollBar, verticalMax}, std::pair{FHScrollBar, horizontalMax}})
    if (max != bar->Max() && max >= bar->PageSize() && max >= bar->Min()) (void)bar->SetMax(max);

  const int width = Width(), height = Height();
  // The width of a vertical bar is set aside whether or not one shows. At width 800 and thumb 17 a
  // page 1000 wide needs the bar, since 783 is less than 1000. A page exactly 800 wide does not,
  // because it fills the browser's full width.
  const bool horizontalWillShow =
      !(width - FLSM_CXHTHUMB >= horizontalMax || horizontalMax <= 0 || horizontalMax == width);
  // A horizontal bar takes its height from the vertical page: 600 becomes 583 with a thumb of 17.
  const int verticalPage = height - (horizontalWillShow ? FLSM_CYVTHUMB : 0);
  const int horizontalPage = width - FLSM_CXHTHUMB;
  for (auto [bar, page] : {std::pair{FVScrollBar, verticalPage}, std::pair{FHScrollBar, horizontalPage}}) {
    (void)bar->SetPageSize(page);
    (void)bar->SetParams(bar->Position(), 0, bar->Max());
    // A browser smaller than a bar gives a page of zero or less; the clamp keeps the step between
    // 1 and 32767.
    bar->SetLargeChange(std::clamp(page, 1, kLargestStep));
  }
  const bool verticalShows = !(verticalPage >= verticalMax || FVScrollBar->PageSize() <= 0 || verticalMax <= 0 ||
                               verticalMax == height);
  const bool horizontalShows = horizontalPage < horizontalMax && FHScrollBar->PageSize() < horizontalMax &&
                               horizontalMax > 0 && horizontalMax != width;
  // Must be worked out before the SetVisible calls, which would wipe out the difference between a
  // bar that comes up and one that was there already.
  const bool newlyShown = (verticalShows && !FVScrollBarContainer->Visible()) ||
                          (horizontalShows && !FHScrollBarContainer->Visible());
  FVScrollBarContainer->SetVisible(verticalShows);
  FHScrollBarContainer->SetVisible(horizontalShows);
  LayoutScrollBars(newlyShown);
  // A bar that has just come up is looked at again once the page has settled.
  if (newlyShown) FScrollBarTimer = std::make_unique<trident::TWindowTimer>(Handle(), kScrollBarTimer, kScrollBarTimerMs);
}

// The timer is dropped first, which makes it fire once. UpdateScrollBars may start a new one, and
// a reset after that call would destroy it.
void TCustomWebBrowser::ScrollBarTimerFired() {
  FScrollBarTimer.reset();
  UpdateScrollBars();
  for (TScrollBar* bar : {FVScrollBar, FHScrollBar})
    if (bar && bar->Parent() && bar->Parent()->Visible()) PaintNow(*bar->BarWidget());
}

void TCustomWebBrowser::UpdateScrollPositions() {
  if (ScrollBarsActive()) {
    if (const com::TComPtr<IHTMLDocument> document = HtmlDocument()) {
      int top = Metric(*document, DOCUMENT_SCROLLTOP);
      // Zero may mean the top of the page or a document element that does not carry the offset, so
      // the body is asked as well. If the page is at the top, that answer is zero too.
      if (top == 0) top = BodyAttribute(*document, u"ScrollTop");
      FVScrollBar->SetPosition(top);
      int left = Metric(*document, DOCUMENT_SCROLLLEFT);
      if (left == 0) left = BodyAttribute(*document, u"ScrollLeft");
      FHScrollBar->SetPosition(left);
    }
  }
  UpdateScrollBars();
}

// Sends the bars' positions to the page, the reverse of UpdateScrollPositions. Both axes go in one
// call, so moving one bar keeps the other's offset.
void TCustomWebBrowser::ScrollBarChanged() {
  const com::TComPtr<IHTMLDocument> document = HtmlDocument();
  com::TComPtr<IHTMLWindow> window;
  if (!document || com::Failed(document->get_parentWindow(window.Put())) || !window) return;
  (void)window->scrollTo(FHScrollBar ? FHScrollBar->Position() : 0, FVScrollBar ? FVScrollBar->Position() : 0);
}

void TCustomWebBrowser::Resize() {
  TWinControl::Resize();
  UpdateScrollBars();
}

// Showing turns on all three containers first; UpdateScrollBars then hides those the page does not
// need. Hiding needs no measuring.
void TCustomWebBrowser::SetVisible(bool aValue) {
  TWinControl::SetVisible(aValue);
  if (!ScrollBarsActive()) return;
  for (TWinContainer* container : {FHScrollBarContainer, FVScrollBarContainer, FScrollCornerContainer})
    container->SetVisible(aValue);
  if (aValue) UpdateScrollBars();
}

void TCustomWebBrowser::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_TIMER:
      // Both the id and a live timer are required. A tick still queued after the timer was dropped
      // goes to the base like another control's timer message.
      if (aMessage.WParam == kScrollBarTimer && FScrollBarTimer) {
        ScrollBarTimerFired();
        aMessage.Result = 0;
        return;
      }
      break;
    case win::CM_STYLECHANGED:
      // A new style builds the bars, or the desktop's look hides them.
      if (FWindowCreated) SetupScrollBars();
      // Leaves the switch without returning, so the base gets the style change as well.
      break;
    default: break;
  }
  TWinControl::WndProc(aMessage);
}
