// The main menu's commands for the whole program, the requests through which
// pages, popups and the service object open tabs, and the WebView2 prompts.
// Requests go to the last tabbed window, or to the one in front where a
// command acts on what the user sees; false when that window does not exist.
#include <QDir>
#include <QFileInfo>

#include "app/uAboutFrm.h"
#include "app/uAppLog.h"
#include "app/uGuardedSteps.h"
#include "app/uMainDataModule.h"
#include "app/uMainMenuManager.h"
#include "app/uTabbedForm.h"
#include "app/uVisualStyleChooser.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uProductAddresses.h"
#include "i18n/uTranslations.h"
#include "i18n/ui/uLanguageManager.h"
#include "platform/vcl/Application.h"
#include "platform/win/Shell.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr int kSlotWV2NotAvailable = 2028;
constexpr int kSlotWV2Download = 2029;
constexpr int kSlotWV2Necessary = 2030;
constexpr int kSlotConfigUpdated = 1258;
constexpr int kSlotConfigUpdatedText = 1256;
constexpr int kSlotRestartNow = 1731;
constexpr int kChromiumPageType = 24;
constexpr int kWebView2PageType = 26;
constexpr int kPrivateWebView2PageType = 27;
constexpr int kInstallWebView2Notification = 9;
constexpr int kSystemNotification = 1;
// The WebView2 runtime's information and download page.
constexpr const char* kWebView2Page = kWebView2RuntimeDownloadURL;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

constexpr TGuardedSteps Guarded{"main module"};

struct TAboutPage {
  int Number;
  const char* Address;
};

// The About box's links: the credited projects' pages and their licences.
// The About box's number of the Chromium runtime's version page, and the size
// of its popup at 96 dots per inch.
constexpr int kChromiumVersionPage = 206;
constexpr int kVersionPageWidth = 910;
constexpr int kVersionPageHeight = 450;

constexpr TAboutPage kAboutPages[] = {
    {1, "https://www.indyproject.org/"},
    {101, "https://www.indyproject.org/license/bsd/"},
    {2, "https://www.sqlite.org/"},
    {102, "https://www.sqlite.org/copyright.html"},
    {3, "https://www.openssl.org/"},
    {103, "https://www.openssl.org/source/license.html"},
    {4, "https://hunspell.github.io/"},
    {104, "https://www.gnu.org/licenses/lgpl-3.0.html"},
    {5, "https://p.yusukekamiyamane.com/"},
    {105, "https://creativecommons.org/licenses/by/3.0/legalcode"},
    {6, "https://github.com/chromiumembedded/cef"},
    {106, "https://github.com/chromiumembedded/cef/blob/master/LICENSE.txt"},
    {7, "https://phishtank.org/"},
    {107, "https://phishtank.org/terms_of_use.php"},
    {108, "https://developers.google.com/safe-browsing/terms"},
    {9, "https://yandex.com/dev/safebrowsing/"},
    {109, "https://yandex.com/legal/safebrowsing_api/"},
    {10, "https://adaway.org/"},
    {110, "https://creativecommons.org/licenses/by/3.0/legalcode"},
    {11, "https://github.com/RRUZ/vcl-styles-utils"},
    {111, "https://www.mozilla.org/en-US/MPL/1.1/"},
    {12, "https://www.fatcow.com/free-icons"},
    {112, "https://creativecommons.org/licenses/by/3.0/us/"},
    {13, "https://www.delphistyles.com/"},
    {14, "https://www.torproject.org/"},
    {114, "https://gitweb.torproject.org/tor.git/plain/LICENSE"},
    {15, "https://github.com/JAM-Software/Virtual-TreeView"},
    {115, "https://www.mozilla.org/en-US/MPL/1.1/"},
    {16, "https://developer.microsoft.com/microsoft-edge/webview2/"},
    {116, "https://developer.microsoft.com/microsoft-edge/webview2/#download-section"},
    {1000, kProductHomeURL},
};

}  // namespace

// --- New-tab requests
// The popup windows ask for these. The popup in front is itself the last active
// window, so its tabs open in the tabbed window that was active before it.

bool TMainDataModule::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                        const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                        int aShowPageID) {
  TTabbedForm* Form = nullptr;
  return FForms.GetTabbedFormForPopupTab(Form) &&
         Form->RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed, aShowPageID);
}

bool TMainDataModule::RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                                           bool aPrivateMode) {
  TTabbedForm* Form = nullptr;
  return FForms.GetTabbedFormForPopupTab(Form) && Form->RequestNewTab_Web_IE(ppDisp, aBkgTab, aPrivateMode);
}

bool TMainDataModule::RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                                            bool aPrivateMode) {
  TTabbedForm* Form = nullptr;
  return FForms.GetTabbedFormForPopupTab(Form) && Form->RequestNewTab_Web_WV2(aArgs, aBkgTab, aPrivateMode);
}

bool TMainDataModule::RequestNewTab_Whois(const QString& aDomain) {
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->RequestNewTab_Whois(aDomain);
}

bool TMainDataModule::RequestNewTab_DNS(const QString& aDomain) {
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->RequestNewTab_DNS(aDomain);
}

bool TMainDataModule::RequestNewTab_URL(const QString& aURL) {
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->RequestNewTab_URL(aURL);
}

bool TMainDataModule::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->RequestNewTab_EmailMessageEditor(aURI, aAsk);
}

bool TMainDataModule::RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) {
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->RequestNewTab_Text(aStrings, aTabCaption);
}

void TMainDataModule::ReopenClosedTab() {
  TTabbedForm* Form = nullptr;
  if (FForms.GetForegroundTabbedForm(Form)) (void)Form->ReopenClosedTab();
}

bool TMainDataModule::OpenWebPage(const QString& aURL) {
  return RequestNewTab_Web(GetDefaultWebPageType(), aURL, QString(), QString(), false, false, false, -1);
}

// --- The menu's events

void TMainDataModule::NewTabType(int aTabType) {
  Guarded("a new tab", [&] {
    int Type = aTabType;
    if ((Type == kWebView2PageType || Type == kPrivateWebView2PageType) && !WVInitialized()) {
      if (ShowDownloadWebView2Question()) return;
      (void)ShowInstallWebView2Warning();
      Type = kChromiumPageType;
    }
    if (FMainMenuManager && FMainMenuManager->PopupMenuInTray()) {
      (void)CreateTabbedForm(Type);
      return;
    }
    TTabbedForm* Form = nullptr;
    if (FForms.GetLastTabbedForm(Form)) (void)Form->AddClick(Type, 0);
  });
}

void TMainDataModule::NewTabPosition(int aValue) {
  // The windows follow at once; the setting is for the next ones.
  FForms.ForEachTabbedForm([aValue](TTabbedForm& aForm) { aForm.UpdateTabPosition(aValue); });
  if (FDownloadManager) FDownloadManager->SetTabPosition(aValue);
}

void TMainDataModule::FullScreen() {
  if (auto* Form = dynamic_cast<TTabbedForm*>(FForms.LastForm())) (void)Form->SwitchToFullScreen(0);
}

QString TMainDataModule::AboutPageAddress(int aShowWebPage) {
  for (const TAboutPage& Page : kAboutPages)
    if (Page.Number == aShowWebPage) return QString::fromLatin1(Page.Address);
  return {};
}

void TMainDataModule::About() {
  Guarded("the About box", [this] {
    TAboutFrmViewer Viewer;
    if (Viewer.Execute(ActiveForm())) (void)ShowAboutPage(Viewer.ShowWebPage());
  });
}

bool TMainDataModule::ShowAboutPage(int aShowWebPage) {
  if (aShowWebPage == kChromiumVersionPage) {
    // The Chromium runtime's own page, in a popup that loads it by itself.
    const int Ppi = GetScreenPixelsPerInch() > 0 ? GetScreenPixelsPerInch() : 96;
    return CreateCEFPopup(QStringLiteral("chrome://version"),
                          TSize{MulDiv(kVersionPageWidth, Ppi, 96), MulDiv(kVersionPageHeight, Ppi, 96)});
  }
  const QString Address = AboutPageAddress(aShowWebPage);
  return !Address.isEmpty() && OpenWebPage(Address);
}

void TMainDataModule::LanguagesMgr() {
  Guarded("the language manager", [this] {
    TLanguageManagerFrmViewer Viewer;
    if (Viewer.Execute(FDownloadManager.get())) UpdateTranslation();
  });
}

void TMainDataModule::LanguageItem(int aLangID) {
  if (FDownloadManager) (void)FDownloadManager->Settings_UpdateTranslation(Handle(), aLangID);
}

void TMainDataModule::Appearance() {
  if (!FDownloadManager) return;
  Guarded("the appearance", [this] {
    TVisualStyleChooserViewer Viewer;
    if (!Viewer.Execute(FDownloadManager.get())) return;
    FDownloadManager->SetNextVisualStyleName(Viewer.VisualStyleName());
    FDownloadManager->SetNextImageStyleName(Viewer.ImageStyleName());
    TApplication* App = Application();
    TCustomForm* Main = App != nullptr ? App->MainForm() : nullptr;
    if (AskYesNo(Main != nullptr && Main->HandleAllocated() ? Main->Handle() : 0, Slot(kSlotConfigUpdated),
                 Slot(kSlotConfigUpdatedText) + QStringLiteral("\r\n\r\n") + Slot(kSlotRestartNow))) {
      SetMustRestart(true);
      SendCompMessage(MDM_RESTART_APPLICATION, 0, 0);
    }
  });
}

// --- Downloads folder and WebView2

bool TMainDataModule::ShowDownloadsFolder() {
  if (!FDownloadManager) return false;
  const QString Folder = FDownloadManager->DownloadsDir();
  if (Folder.isEmpty() || !QFileInfo(Folder).isDir()) return false;
  return win::ShellExecuteOpen(QDir::cleanPath(Folder), QString());
}

bool TMainDataModule::ShowDownloadWebView2Question() {
  bool Result = false;
  if (FShowWebView2Warning &&
      AskYesNo(HandleAllocated() ? Handle() : 0, Slot(kSlotWV2NotAvailable), Slot(kSlotWV2Download))) {
    DownloadWebView2Installer();
    Result = true;
  }
  FShowWebView2Warning = false;
  return Result;
}

bool TMainDataModule::ShowInstallWebView2Warning() {
  bool Result = false;
  if (FShowWebView2Warning && FDownloadManager)
    Result = FDownloadManager->AddAnnoucerItem(Slot(kSlotWV2NotAvailable), Slot(kSlotWV2Necessary), 0xFFFFFF,
                                               kSystemNotification, kInstallWebView2Notification, false);
  FShowWebView2Warning = false;
  return Result;
}

void TMainDataModule::DownloadWebView2Installer() {
  // The runtime's installer is a Windows program: it is never fetched or run
  // here; the user gets the runtime's information page instead.
  OpenWebView2InstallerWebPage();
}

void TMainDataModule::OpenWebView2InstallerWebPage() { (void)OpenWebPage(QString::fromLatin1(kWebView2Page)); }
