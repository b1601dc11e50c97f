// The wrapper's shutdown before its owner frees it: the control made harmless, and
// the owner's handlers let go of.
#include "web/trident/uWebBrowserEx2.h"

void TWebBrowserEx2::BrowserShutdown() {
  SetOffline(true);
  SetSilent(true);
  // Straight to the fields: the control is told once, at the end.
  FDownloadImages = false;
  FDownloadVideos = false;
  FDownloadBgSounds = false;
  FDownloadActiveX = false;
  FExecuteActiveX = false;
  FExecuteScripts = false;
  FExecuteJava = false;
  FDownloadFrames = false;
  FDownloadOnly = true;
  FForceOffline = true;
  FParentDestroying = true;
  FShowDialogs = false;
  NotifyAmbientChange(webbrowser::DISPID_AMBIENT_DLCONTROL);
}

void TWebBrowserEx2::RemoveBrowserEvents() {
  // The control's events (not the script-error one).
  OnStatusTextChange = nullptr;
  OnProgressChange = nullptr;
  OnCommandStateChange = nullptr;
  OnDownloadBegin = nullptr;
  OnDownloadComplete = nullptr;
  OnTitleChange = nullptr;
  OnPropertyChange = nullptr;
  OnBeforeNavigate2 = nullptr;
  OnNewWindow2 = nullptr;
  OnNavigateComplete2 = nullptr;
  OnDocumentComplete = nullptr;
  OnQuit = nullptr;
  OnVisible = nullptr;
  OnToolBar = nullptr;
  OnMenuBar = nullptr;
  OnStatusBar = nullptr;
  OnFullScreen = nullptr;
  OnTheaterMode = nullptr;
  OnWindowSetResizable = nullptr;
  OnWindowSetLeft = nullptr;
  OnWindowSetTop = nullptr;
  OnWindowSetWidth = nullptr;
  OnWindowSetHeight = nullptr;
  OnWindowClosing = nullptr;
  OnClientToHostWindow = nullptr;
  OnSetSecureLockIcon = nullptr;
  OnFileDownload = nullptr;
  OnNavigateError = nullptr;
  OnPrintTemplateInstantiation = nullptr;
  OnPrintTemplateTeardown = nullptr;
  OnUpdatePageStatus = nullptr;
  OnPrivacyImpactedStateChange = nullptr;
  OnNewWindow3 = nullptr;
  OnSetPhishingFilterStatus = nullptr;
  OnWindowStateChanged = nullptr;
  OnNewProcess = nullptr;
  OnThirdPartyUrlBlocked = nullptr;
  OnRedirectXDomainBlocked = nullptr;
  OnBeforeScriptExecute = nullptr;
  OnWebWorkerStarted = nullptr;
  OnWebWorkerFinsihed = nullptr;
  OnShowContextMenu = nullptr;
  OnShowMessage = nullptr;
  // The menu's events from "Save image" to "Open link in a new background tab".
  OnSaveImageMIClick = nullptr;
  OnSaveLinkMIClick = nullptr;
  OnCopyLinkMIClick = nullptr;
  OnOpenMIClick = nullptr;
  OnSaveAsMIClick = nullptr;
  OnSaveAsImageMIClick = nullptr;
  OnShowCertificateMIClick = nullptr;
  OnSaveBkgImageMIClick = nullptr;
  OnSaveSourceMIClick = nullptr;
  OnCopyTextMIClick = nullptr;
  OnCutTextMIClick = nullptr;
  OnPasteTextMIClick = nullptr;
  OnUndoTextMIClick = nullptr;
  OnRedoTextMIClick = nullptr;
  OnSelectAllTextMIClick = nullptr;
  OnViewSourceMIClick = nullptr;
  OnSearchMIClick = nullptr;
  OnPrintMIClick = nullptr;
  OnPrintPreviewMIClick = nullptr;
  OnOpenLinkTabMIClick = nullptr;
  OnOpenLinkTabBkgMIClick = nullptr;
  OnFocused = nullptr;
  OnClick = nullptr;
  OnEnter = nullptr;
}
