// The Chromium tab's developer-tools panel: its button row (the three layouts,
// the page's protocol information, Whois, DNS and ping tools, and close), the
// window the tools' browser goes into, the panel's place beside the page with
// the web panel's splitter, and its hiding.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFWindowParent.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uNetToolsCalls.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uPanelBuilders.h"
#include "ui/controls/uPanelEx.h"
#include "web/chromium/uCEFServerInformation.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kDevButtonPanelHeight = 28;
constexpr int kDevButtonTop = 3;
constexpr int kDevButtonLeft = 3;
constexpr int kDevButtonStep = 26;
constexpr int kDevButtonWidth = 23;
constexpr int kDevButtonHeight = 22;
constexpr int kDevCloseTag = 100;
constexpr int kSplitterSize = 5;
// The layout buttons' group: one of them is always down.
constexpr int kLayoutGroup = 1;

}  // namespace

void THTTPCEFPanel::CreateDevToolsPanel() {
  if (FDevPanel != nullptr) return;
  FDevPanel = MakePanelEx(*this, this, alBottom, clBtnFace);
  FDevPanel->SetEraseBkg(false);
  FDevButtonPanel = Make<TPanel>(*this, FDevPanel);
  FDevButtonPanel->SetAlign(alTop);
  FDevButtonPanel->SetShowCaption(false);
  FDevButtonPanel->SetParentColor(true);
  FDevButtonPanel->SetTabStop(false);
  FDevButtonPanel->SetHeight(ScaleToScreen(kDevButtonPanelHeight));
  FDevButtonPanel->OnResize = [this](TObject*) { DevButtonPanelResize(); };

  const auto Layout = [this](TObject* aSender) { LayoutBtnClick(aSender); };
  FLayoutLeftBtn = CreateDevToolsButton(0, 1481, Layout);
  FLayoutRightBtn = CreateDevToolsButton(1, 1482, Layout);
  FLayoutBottomBtn = CreateDevToolsButton(2, 1483, Layout);
  (void)CreateDevToolsButton(3, 1454, [this](TObject*) { ShowServerInfo(); });
  (void)CreateDevToolsButton(4, 1486, [this](TObject*) { (void)RequestNewTab_Whois(DocumentHost()); });
  (void)CreateDevToolsButton(5, 1487, [this](TObject*) { (void)RequestNewTab_DNS(DocumentHost()); });
  (void)CreateDevToolsButton(6, 1485, [this](TObject*) {
    if (INetToolsCalls* Calls = NetToolsCalls(DownloadManager())) (void)Calls->Ping_PingDomain(DocumentHost());
  });
  FDevCloseBtn = CreateDevToolsButton(kDevCloseTag, 1484, [this](TObject*) { HideDevTools(); });
  DevButtonPanelResize();
  for (TSpeedButton* Button : {FLayoutLeftBtn, FLayoutRightBtn, FLayoutBottomBtn}) {
    Button->SetGroupIndex(kLayoutGroup);
    Button->SetAllowAllUp(false);
  }
  FResettingLayout = true;
  if (TSpeedButton* Down = LayoutButton(FDevToolsLayout)) Down->SetDown(true);
  FResettingLayout = false;

  FDevTools = Make<TCEFWindowParent>(*this, FDevPanel);
  FDevTools->SetName(QStringLiteral("DevTools") + QString::number(WebBrowserID()));
  FDevTools->SetAlign(alClient);
  FDevTools->SetTabStop(true);
  FDevTools->SetTabOrder(0);
  FDevPanel->SetVisible(false);
}

TSpeedButton* THTTPCEFPanel::CreateDevToolsButton(int aTag, int aHintSlot, TNotifyEvent aOnClick) {
  auto* Button = Make<TSpeedButton>(*this, FDevButtonPanel);
  const int Position = aTag == kDevCloseTag ? 0 : aTag;
  Button->SetBounds(ScaleToScreen(kDevButtonLeft + Position * kDevButtonStep), ScaleToScreen(kDevButtonTop),
                    ScaleToScreen(kDevButtonWidth), ScaleToScreen(kDevButtonHeight));
  Button->SetFlat(true);
  Button->SetHint(Tr(aHintSlot));
  Button->SetShowHint(true);
  Button->SetTag(aTag);
  Button->OnClick = std::move(aOnClick);
  return Button;
}

TSpeedButton* THTTPCEFPanel::LayoutButton(int aLayout) const {
  switch (aLayout) {
    case 0: return FLayoutLeftBtn;
    case 1: return FLayoutRightBtn;
    case 2: return FLayoutBottomBtn;
    default: return nullptr;
  }
}

void THTTPCEFPanel::LayoutBtnClick(TObject* aSender) {
  // A button put down by code for a layout set by code changes nothing.
  if (FResettingLayout) return;
  if (const auto* Button = dynamic_cast<const TSpeedButton*>(aSender))
    SetDevToolsLayout(static_cast<int>(Button->Tag()));
}

void THTTPCEFPanel::DevButtonPanelResize() {
  if (FDevCloseBtn == nullptr || FDevButtonPanel == nullptr) return;
  FDevCloseBtn->SetLeft(FDevButtonPanel->Width() - ScaleToScreen(kDevButtonLeft) - FDevCloseBtn->Width());
}

void THTTPCEFPanel::UpdateDevToolsLayout() {
  TGripSplitter* Splitter = GripSplitter();
  if (FDevPanel == nullptr || Splitter == nullptr) return;
  FDevPanel->SetVisible(false);
  Splitter->SetVisible(false);
  const int Size = ScaleToScreen(kSplitterSize);
  switch (FDevToolsLayout) {
    case 0:
    case 1: {
      const bool Left = FDevToolsLayout == 0;
      Splitter->SetControl(FDevPanel);
      FDevPanel->SetAlign(alNone);
      Splitter->SetAlign(alNone);
      FDevPanel->SetWidth(Width() / 3);
      FDevPanel->SetAlign(Left ? alLeft : alRight);
      FDevPanel->SetVisible(true);
      Splitter->SetDirection(sdVertical);
      Splitter->SetWidth(Size);
      Splitter->SetLeft(Left ? FDevPanel->Width() + 1 : FDevPanel->Left() - Size);
      Splitter->SetAlign(Left ? alLeft : alRight);
      Splitter->SetEnabled(true);
      Splitter->SetVisible(true);
      break;
    }
    case 2:
      Splitter->SetControl(FDevPanel);
      FDevPanel->SetAlign(alNone);
      Splitter->SetAlign(alNone);
      FDevPanel->SetHeight(Height() / 2);
      FDevPanel->SetAlign(alBottom);
      FDevPanel->SetVisible(true);
      Splitter->SetDirection(sdHorizontal);
      Splitter->SetHeight(Size);
      Splitter->SetTop(FDevPanel->Top() - Size);
      Splitter->SetAlign(alBottom);
      Splitter->SetEnabled(true);
      Splitter->SetVisible(true);
      break;
    default:
      Splitter->SetEnabled(false);
      Splitter->SetControl(nullptr);
      break;
  }
}

bool THTTPCEFPanel::DevToolsVisible() const { return FDevPanel != nullptr && FDevPanel->Visible(); }

void THTTPCEFPanel::ShowDevTools(const TPoint& aInspectElementAt) {
  if (!HasValidMainFrame() || FDevTools == nullptr) return;
  // The explorer and the developer tools never show together.
  HideDockedBookmarkExplorer();
  // The tools open where they were last shown.
  SetDevToolsLayout(FLastDevToolsLayout);
  FWebBrowser->ShowDevTools(aInspectElementAt, FDevTools);
}

bool THTTPCEFPanel::SwitchDevTools() {
  if (DevToolsVisible())
    HideDevTools();
  else
    ShowDevTools(TPoint{INT_MIN, INT_MIN});
  return true;
}

void THTTPCEFPanel::HideDevTools() {
  if (FWebBrowser == nullptr || FDevTools == nullptr) return;
  SetDevToolsLayout(kDevToolsHidden);
  FWebBrowser->CloseDevTools(FDevTools);
}

void THTTPCEFPanel::ShowDockedBookmarkExplorer() {
  // The explorer and the developer tools never show together.
  HideDevTools();
  TWebPanel::ShowDockedBookmarkExplorer();
}

void THTTPCEFPanel::ShowServerInfo() {
  QStringList Names, Values;
  if (CopyServerInfoHeaders(&Names, &Values)) ShowCEFServerInfo(*this, GetParentForm(this), Names, Values);
}
