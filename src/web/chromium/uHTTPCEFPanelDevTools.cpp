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
#include "web/chromium/uCEFDevToolsPanel.h"
#include "web/chromium/uCEFServerInformation.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

// The layout buttons' group: one of them is always down.
constexpr int kLayoutGroup = 1;

}  // namespace

void THTTPCEFPanel::CreateDevToolsPanel() {
  if (FDevToolsPanel.Built()) return;
  FDevToolsPanel.Build(
      *this, *this, [this](int aSize) { return ScaleToScreen(aSize); },
      CEFDevToolsActions(
          *this, [this](TObject* aSender) { LayoutBtnClick(aSender); },
          [this](TObject*) {
            if (INetToolsCalls* Calls = NetToolsCalls(DownloadManager())) (void)Calls->Ping_PingDomain(DocumentHost());
          }),
      WebBrowserID());
  for (int Layout = 0; Layout < TCEFDevToolsPanel::kLayouts; ++Layout) {
    TSpeedButton* Button = FDevToolsPanel.LayoutButton(Layout);
    Button->SetGroupIndex(kLayoutGroup);
    Button->SetAllowAllUp(false);
  }
  FResettingLayout = true;
  if (TSpeedButton* Down = LayoutButton(FDevToolsLayout)) Down->SetDown(true);
  FResettingLayout = false;
}

TSpeedButton* THTTPCEFPanel::LayoutButton(int aLayout) const { return FDevToolsPanel.LayoutButton(aLayout); }

void THTTPCEFPanel::LayoutBtnClick(TObject* aSender) {
  // A button put down by code for a layout set by code changes nothing.
  if (FResettingLayout) return;
  if (const auto* Button = dynamic_cast<const TSpeedButton*>(aSender))
    SetDevToolsLayout(static_cast<int>(Button->Tag()));
}

void THTTPCEFPanel::UpdateDevToolsLayout() {
  if (TGripSplitter* Splitter = GripSplitter()) FDevToolsPanel.Place(FDevToolsLayout, *Splitter, Width(), Height());
}

bool THTTPCEFPanel::DevToolsVisible() const { return FDevToolsPanel.Visible(); }

void THTTPCEFPanel::ShowDevTools(const TPoint& aInspectElementAt) {
  if (!HasValidMainFrame() || FDevToolsPanel.Window() == nullptr) return;
  // The explorer and the developer tools never show together.
  HideDockedBookmarkExplorer();
  // The tools open where they were last shown.
  SetDevToolsLayout(FLastDevToolsLayout);
  FWebBrowser->ShowDevTools(aInspectElementAt, FDevToolsPanel.Window());
}

bool THTTPCEFPanel::SwitchDevTools() {
  if (DevToolsVisible())
    HideDevTools();
  else
    ShowDevTools(TPoint{INT_MIN, INT_MIN});
  return true;
}

void THTTPCEFPanel::HideDevTools() {
  if (FWebBrowser == nullptr || FDevToolsPanel.Window() == nullptr) return;
  SetDevToolsLayout(kDevToolsHidden);
  FWebBrowser->CloseDevTools(FDevToolsPanel.Window());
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
