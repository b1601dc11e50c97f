#pragma once
// The window that shows a new window a page of a legacy tab or popup opened, when the
// settings keep popups as windows: one browser wrapper inside the popup base's chrome.
// The page moves and sizes the window itself; the window classifies every address
// the page navigates to, follows the pop-up blocker for the page's own new windows,
// gathers the screen work of the control's events into the base's pending-task bits
// and counts the file downloads the control runs in it.
//
// Main thread, as the control and its events. Locks: the base's two named mutexes
// (never both at once) and BrowserInfoCS, which guards only the download count and is
// taken alone.
#include <QString>
#include <memory>

#include "platform/runtimes/com/uUnknown.h"
#include "web/common/uPopUpBrowserFrm.h"

class TCriticalSectionWrapper;
class TWebBrowserEx2;
namespace webbrowser {
class IDispatch;
}  // namespace webbrowser

// To the window itself: the blocked address held in the base is a phishing (1) or
// malware (2) page; WPARAM the kind.
constexpr win::UINT WEB_BLOCKED_URI = 33601;
// The browser's page resized the window: lay the browser out again.
constexpr win::UINT WEB_RESIZE_CONTROLS = 33552;

class TPopUpBrowserIEFrm : public TPopUpBrowserFrm, public IIEPopupBrowserForm {
 public:
  explicit TPopUpBrowserIEFrm(TComponent* AOwner);
  ~TPopUpBrowserIEFrm() override;

  // --- IIEPopupBrowserForm
  std::shared_ptr<IWebBrowserDispatchLink> ApplicationDispatch() override;
  // 0 when the lock cannot be entered; a write then does nothing.
  int ActiveFileDownloads() override;
  void SetActiveFileDownloads(int aValue);

  // --- The base's operations this window fills
  void SetPrivateMode(bool aValue) override;
  void AfterCreation() override;
  void UpdateTranslation() override;
  void BrowserRefresh(bool aIgnoreCache) override;
  void SwitchToFullScreen(int aAction) override;
  void ResizeControls() override;

  // nullptr until the contents are built.
  TWebBrowserEx2* WebBrowser() const { return FWebBrowser; }
  // How the window handles an address: 0 load here, 1 the base's external-protocol
  // handling, 2 a web address (phishing check first), 4 a new tabbed window, 5 the
  // desktop's default handler, 6 the rule's program (aPath).
  int GetExternalProtocolAction(const QString& aURI, QString& aAppPath) override;

 protected:
  void WndProc(TMessage& aMessage) override;
  void Resize() override;

  QString GetDocumentURL() override;
  QString GetDocumentTitle() override;
  bool GetBrowserVisible() override;
  bool GetBrowserEnabled() override;
  bool GetCanUnload() override;
  int GetParentPageType() override;
  void SetBrowserVisible(bool aValue) override;
  void SetBrowserEnabled(bool aValue) override;
  void SetResizable(bool aValue) override;
  void CreateObjects() override;
  void DestroyObjects() override;
  void DisableWebBrowser() override;
  bool LoadNewURI(const QString& aURI) override;
  bool BrowserLoadURL(const QString& aURL) override;
  void StopNavigation() override;
  void StopLoad() override;
  bool BeforeNavigation(const QString& aURI, bool aLock) override;
  void UpdateStatus() override;
  bool SaveToStream(QIODevice& aStream) override;
  void HideWebBrowser() override;
  void ShowWebBrowser() override;
  void BrowserPrint() override;
  void BrowserSearch() override;
  void BrowserSearchNext() override;
  void BrowserBack() override;
  void BrowserForward() override;
  void BrowserHome() override;
  void BrowserStop() override;

 private:
  // --- uPopUpBrowserIEFrmEvents.cpp
  void AssignBrowserEvents();
  void BeforeNavigate(webbrowser::IDispatch* pDisp, const QString& aURL, quint32 aFlags,
                      const QString& aTargetFrameName, bool& aCancel);
  [[nodiscard]] bool IsTopLevelNavigation(webbrowser::IDispatch* pDisp, const QString& aTargetFrameName);
  void NewWindow(com::TComPtr<webbrowser::IDispatch>& ppDisp, bool& aCancel, quint32 aFlags);
  void DocumentComplete(webbrowser::IDispatch* pDisp);
  void FileDownloadStarted();
  void FileDownloadEnded();
  void HandlePendingTasks();
  void ShowBlockedURI(quint32 aKind);
  void PostClose();
  // --- uPopUpBrowserIEFrmMenu.cpp
  void AssignMenuEvents();
  void ContextMenu(int aX, int aY);
  // The address under the pointer the menu opened at; empty when none.
  [[nodiscard]] QString LinkAtMenuPoint();
  void OpenLinkInTab(bool aBackground);
  void GoToSelection();
  void SearchSelection();
  void SendEmailToSelection();
  void ViewSource();
  void SaveAsImage();

  TWebBrowserEx2* FWebBrowser = nullptr;  // owned as a component
  int FActiveFileDownloads = 0;           // under BrowserInfoCS
  std::unique_ptr<TCriticalSectionWrapper> BrowserInfoCS;
};
