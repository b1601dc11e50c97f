/*
 * Builds the host control and the browser component and turns the component's events into report
 * lines. Each handler copies what it needs and passes a task to Post(), so the caption, the
 * reports and FBrowserGone change on one thread. AfterConstruction() must run before Open(), which
 * uses the controls made there. A close request is refused while a browser exists; the task posted
 * by OnBeforeClose later calls Close() again, and that one gets through.
 */
#include "uCefViewForm.h"

#include <QWidget>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "platform/runtimes/engine/uQueuedCalls.h"

namespace {

constexpr const char* kToolName = "quill_cefview";

}  // namespace

TCefViewForm::~TCefViewForm() = default;

void TCefViewForm::AfterConstruction() {
  TCustomForm::AfterConstruction();
  SetCaption(QString::fromLatin1(kToolName));
  SetBounds(40, 40, 900, 640);
  FHost = TComponent::CreateOwned<TCEFLinkedWindowParent>(*this);
  FHost->SetParent(this);
  FHost->SetAlign(alClient);
  FChromium = TComponent::CreateOwned<TChromium>(*this);
  FHost->SetChromium(FChromium);
  FChromium->OnTitleChange = [this](TChromiumCore&, TCefBrowserArg, const QString& aTitle) {
    Post([this, aTitle] {
      SetCaption(aTitle.isEmpty() ? QString::fromLatin1(kToolName)
                                  : aTitle + QStringLiteral(" - ") + QString::fromLatin1(kToolName));
      Report(QStringLiteral("title ") + aTitle);
    });
  };
  FChromium->OnLoadEnd = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, int aStatus) {
    if (aFrame == nullptr || !aFrame->IsMain()) return;
    // Read before posting, so the task needs only the text and not the frame.
    const QString address = aFrame->GetUrl();
    Post([this, aStatus, address] { Report(QStringLiteral("load-end %1 %2").arg(aStatus).arg(address)); });
  };
  FChromium->OnLoadError = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, int aCode, const QString&,
                                  const QString& aAddress) {
    // Unlike in OnLoadEnd, an error without a frame is still reported.
    if (aFrame != nullptr && !aFrame->IsMain()) return;
    Post([this, aCode, aAddress] { Report(QStringLiteral("load-error %1 %2").arg(aCode).arg(aAddress)); });
  };
  FChromium->OnBeforeClose = [this](TChromiumCore&, TCefBrowserArg) {
    Post([this] {
      // Set before Close(), whose CloseQuery() tests it.
      FBrowserGone = true;
      Report(QStringLiteral("closed"));
      Close();
    });
  };
}

bool TCefViewForm::Open(const QString& aURL) {
  // The address goes in first because CreateBrowser() is not given it.
  FChromium->SetDefaultUrl(aURL);
  return FChromium->CreateBrowser(FHost, QString::fromLatin1(kToolName));
}

bool TCefViewForm::CloseQuery() {
  if (!TCustomForm::CloseQuery()) return false;
  if (FBrowserGone || FChromium->BrowserCount() == 0) return true;
  // The window goes once the runtime has let its browser go (OnBeforeClose).
  if (!FClosing) {
    // Repeated close requests ask the browser to close only once.
    FClosing = true;
    FChromium->CloseBrowser(true);
  }
  return false;
}

// The runtime's events come on its own threads; the window is the GUI thread's.
void TCefViewForm::Post(std::function<void()> aTask) {
  engine::QueueCall(*Widget(), std::move(aTask));
}

void TCefViewForm::Report(const QString& aLine) {
  if (OnReport) OnReport(aLine);
}
