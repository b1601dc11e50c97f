#pragma once
// The browser component every legacy tab and popup makes: the control host with
// the program's answers to the control's host interfaces (fixed host flags and the
// style sheet, its own context menu, page message boxes and task dialogs, script
// errors kept quiet, the refresh commands, the keyboard shortcuts), the commands
// its owner needs (printing, zoom, find, clipboard, saving, source, certificate,
// private data), the fixed WM_COMMAND ids of the control's windows, page queries,
// snapshots and streams. Main thread only, as the control host.
#include <QString>
#include <cstdint>
#include <memory>

#include "web/trident/uCustomWebBrowser.h"

class IDownloadListCalls;
class QIODevice;
class TBitmap;
class TCustomForm;
class TMenuItem;
class TPopupMenuEx;
namespace trident {
class TWebBrowserEx2Services;
}  // namespace trident

class TWebBrowserEx2 : public TCustomWebBrowser {
 public:
  // The owner's events; each takes the sender first.
  using TCustomClickEvent = TEvent<int /*X*/, int /*Y*/>;
  using TMessageBoxEvent =
      TEvent<win::HWND /*aHandle*/, const QString& /*aText*/, const QString& /*aCaption*/,
             const QString& /*aHelpFile*/, int /*aType*/, int /*aHelpCtxt*/, int& /*aResult*/>;
  using TPopupMenuShowEvent = TEvent<bool& /*aIsFullScreen*/, bool& /*aShowingAddressBar*/,
                                     bool& /*aShowingStatusBar*/, bool& /*aShowingTabs*/, bool& /*aIsPopUp*/>;
  using TSpeedDialClickEvent = TEvent<int /*aIndex*/>;
  using TSpeedDialCountEvent = TEvent<int& /*aCount*/>;
  using TSpeedDialCaptionEvent = TEvent<int /*aIndex*/, QString& /*aCaption*/>;

  explicit TWebBrowserEx2(TComponent* AOwner);
  ~TWebBrowserEx2() override;

  // --- The settings this half reads (the other half adds the rest).
  [[nodiscard]] bool ParentDestroying() const { return FParentDestroying; }
  void SetParentDestroying(bool aValue) { FParentDestroying = aValue; }
  [[nodiscard]] bool ShowDialogs() const { return FShowDialogs; }
  void SetShowDialogs(bool aValue) { FShowDialogs = aValue; }
  [[nodiscard]] bool PrivateMode() const { return FPrivateMode; }
  void SetPrivateMode(bool aValue) { FPrivateMode = aValue; }
  [[nodiscard]] bool AllowPrivateMode() const { return FAllowPrivateMode; }
  void SetAllowPrivateMode(bool aValue) { FAllowPrivateMode = aValue; }
  // The style sheet handed to the control with the host information.
  [[nodiscard]] const QString& UAStyle() const { return FUAStyle; }
  void SetUAStyle(const QString& aValue) { FUAStyle = aValue; }

  // ===== Feature switches, download control, user agent, proxy, navigation,
  // services, state and shutdown (uWebBrowserEx2Features, …Proxy, …Navigate,
  // …Services, …Download, …Events.cpp). =====
  // True: a download the control hands over goes to the program's user downloads.
  [[nodiscard]] bool AllowDownloads() const { return FAllowDownloads; }
  void SetAllowDownloads(bool aValue) { FAllowDownloads = aValue; }
  // The browser fills a popup form of its own, which the page may move and resize.
  [[nodiscard]] bool IsChildForm() const { return FIsChildForm; }
  void SetIsChildForm(bool aValue) { FIsChildForm = aValue; }
  // The download-control flags; each write tells the control once.
  [[nodiscard]] bool DownloadImages() const { return FDownloadImages; }
  void SetDownloadImages(bool aValue);
  [[nodiscard]] bool DownloadVideos() const { return FDownloadVideos; }
  void SetDownloadVideos(bool aValue);
  [[nodiscard]] bool DownloadBgSounds() const { return FDownloadBgSounds; }
  void SetDownloadBgSounds(bool aValue);
  [[nodiscard]] bool DownloadActiveX() const { return FDownloadActiveX; }
  void SetDownloadActiveX(bool aValue);
  [[nodiscard]] bool ExecuteActiveX() const { return FExecuteActiveX; }
  void SetExecuteActiveX(bool aValue);
  [[nodiscard]] bool ExecuteScripts() const { return FExecuteScripts; }
  void SetExecuteScripts(bool aValue);
  [[nodiscard]] bool ExecuteJava() const { return FExecuteJava; }
  void SetExecuteJava(bool aValue);
  [[nodiscard]] bool DownloadFrames() const { return FDownloadFrames; }
  void SetDownloadFrames(bool aValue);
  [[nodiscard]] bool DownloadOnly() const { return FDownloadOnly; }
  void SetDownloadOnly(bool aValue);
  [[nodiscard]] bool ForceOffline() const { return FForceOffline; }
  void SetForceOffline(bool aValue);
  // The value the control reads as its download-control ambient property.
  [[nodiscard]] std::int32_t DownloadControlValue() const;
  [[nodiscard]] bool DoNotTrack() const { return FDoNotTrack; }
  void SetDoNotTrack(bool aValue) { FDoNotTrack = aValue; }
  // "DNT: 1" or "DNT: 0", with CR LF.
  [[nodiscard]] QString DoNotTrackHeader() const;
  [[nodiscard]] bool UseCustomizedHome() const { return FUseCustomizedHome; }
  void SetUseCustomizedHome(bool aValue) { FUseCustomizedHome = aValue; }
  [[nodiscard]] const QString& CustomizedHome() const { return FCustomizedHome; }
  void SetCustomizedHome(const QString& aValue) { FCustomizedHome = aValue; }
  // Answered to the control as its user agent when not empty (a non-empty write
  // tells the control).
  [[nodiscard]] const QString& UserAgent() const { return FUserAgent; }
  void SetUserAgent(const QString& aValue);
  // The user agent of the URL layer, for every legacy browser of the process; empty
  // when it cannot be read. A write also becomes UserAgent, without telling the control.
  [[nodiscard]] QString SessionUserAgent() const;
  void SetSessionUserAgent(const QString& aValue);

  // The process's feature switches, read from and written to the URL layer.
  [[nodiscard]] bool SF_Object_Caching() const { return FeatureEnabled(0); }
  void SetSF_Object_Caching(bool aValue) { SetFeatureEnabled(0, aValue); }
  [[nodiscard]] bool SF_Zone_Elevation() const { return FeatureEnabled(1); }
  void SetSF_Zone_Elevation(bool aValue) { SetFeatureEnabled(1, aValue); }
  [[nodiscard]] bool SF_MIME_Handling() const { return FeatureEnabled(2); }
  void SetSF_MIME_Handling(bool aValue) { SetFeatureEnabled(2, aValue); }
  [[nodiscard]] bool SF_MIME_Sniffing() const { return FeatureEnabled(3); }
  void SetSF_MIME_Sniffing(bool aValue) { SetFeatureEnabled(3, aValue); }
  [[nodiscard]] bool SF_Window_Restrictions() const { return FeatureEnabled(4); }
  void SetSF_Window_Restrictions(bool aValue) { SetFeatureEnabled(4, aValue); }
  [[nodiscard]] bool SF_Weboc_Popupmanagement() const { return FeatureEnabled(5); }
  void SetSF_Weboc_Popupmanagement(bool aValue) { SetFeatureEnabled(5, aValue); }
  [[nodiscard]] bool SF_Behaviors() const { return FeatureEnabled(6); }
  void SetSF_Behaviors(bool aValue) { SetFeatureEnabled(6, aValue); }
  [[nodiscard]] bool SF_Disable_MK_Protocol() const { return FeatureEnabled(7); }
  void SetSF_Disable_MK_Protocol(bool aValue) { SetFeatureEnabled(7, aValue); }
  [[nodiscard]] bool SF_Localmachine_Lockdown() const { return FeatureEnabled(8); }
  void SetSF_Localmachine_Lockdown(bool aValue) { SetFeatureEnabled(8, aValue); }
  [[nodiscard]] bool SF_SecurityBand() const { return FeatureEnabled(9); }
  void SetSF_SecurityBand(bool aValue) { SetFeatureEnabled(9, aValue); }
  [[nodiscard]] bool SF_Restrict_ActiveXinstall() const { return FeatureEnabled(10); }
  void SetSF_Restrict_ActiveXinstall(bool aValue) { SetFeatureEnabled(10, aValue); }
  [[nodiscard]] bool SF_Validate_Navigate_URL() const { return FeatureEnabled(11); }
  void SetSF_Validate_Navigate_URL(bool aValue) { SetFeatureEnabled(11, aValue); }
  [[nodiscard]] bool SF_Restrict_FileDownload() const { return FeatureEnabled(12); }
  void SetSF_Restrict_FileDownload(bool aValue) { SetFeatureEnabled(12, aValue); }
  [[nodiscard]] bool SF_Addon_Management() const { return FeatureEnabled(13); }
  void SetSF_Addon_Management(bool aValue) { SetFeatureEnabled(13, aValue); }
  [[nodiscard]] bool SF_Protocol_Lockdown() const { return FeatureEnabled(14); }
  void SetSF_Protocol_Lockdown(bool aValue) { SetFeatureEnabled(14, aValue); }
  [[nodiscard]] bool SF_HTTP_Username_Password_Disable() const { return FeatureEnabled(15); }
  void SetSF_HTTP_Username_Password_Disable(bool aValue) { SetFeatureEnabled(15, aValue); }
  [[nodiscard]] bool SF_Safe_Bindtoobject() const { return FeatureEnabled(16); }
  void SetSF_Safe_Bindtoobject(bool aValue) { SetFeatureEnabled(16, aValue); }
  [[nodiscard]] bool SF_Unc_Savedfilecheck() const { return FeatureEnabled(17); }
  void SetSF_Unc_Savedfilecheck(bool aValue) { SetFeatureEnabled(17, aValue); }
  [[nodiscard]] bool SF_Tabbed_Browsing() const { return FeatureEnabled(19); }
  void SetSF_Tabbed_Browsing(bool aValue) { SetFeatureEnabled(19, aValue); }
  [[nodiscard]] bool SF_SSLux() const { return FeatureEnabled(20); }
  void SetSF_SSLux(bool aValue) { SetFeatureEnabled(20, aValue); }
  [[nodiscard]] bool SF_Disable_Navigation_Sounds() const { return FeatureEnabled(21); }
  void SetSF_Disable_Navigation_Sounds(bool aValue) { SetFeatureEnabled(21, aValue); }
  [[nodiscard]] bool SF_Disable_Legacy_Compression() const { return FeatureEnabled(22); }
  void SetSF_Disable_Legacy_Compression(bool aValue) { SetFeatureEnabled(22, aValue); }
  [[nodiscard]] bool SF_Force_Addr_And_Status() const { return FeatureEnabled(23); }
  void SetSF_Force_Addr_And_Status(bool aValue) { SetFeatureEnabled(23, aValue); }
  [[nodiscard]] bool SF_XMLHTTP() const { return FeatureEnabled(24); }
  void SetSF_XMLHTTP(bool aValue) { SetFeatureEnabled(24, aValue); }
  [[nodiscard]] bool SF_Disable_Telnet_Protocol() const { return FeatureEnabled(25); }
  void SetSF_Disable_Telnet_Protocol(bool aValue) { SetFeatureEnabled(25, aValue); }
  [[nodiscard]] bool SF_Feeds() const { return FeatureEnabled(26); }
  void SetSF_Feeds(bool aValue) { SetFeatureEnabled(26, aValue); }
  [[nodiscard]] bool SF_Block_Input_Prompts() const { return FeatureEnabled(27); }
  void SetSF_Block_Input_Prompts(bool aValue) { SetFeatureEnabled(27, aValue); }
  // The 27 switches at the program's defaults, written in member order.
  void SetDefaultFeatures();

  // The proxy of every legacy browser of the process; false (nothing set) without an
  // address or a port. The user and password stay in memory and reach no log.
  [[nodiscard]] bool UseProxy(const QString& aAddress, int aPort, const QString& aUsername, const QString& aPassword,
                              const QString& aByPassList);
  void ResetProxySettings();

  // Private navigation (no history, no cache) when private mode is allowed and on,
  // or forced; headers only when given.
  [[nodiscard]] bool NavigateToURI(const QString& aURI, const QString& aHeaders, bool aForcedPrivateMode);
  [[nodiscard]] bool NavigateToBlank();
  // The customised home page (with the Do-Not-Track header when on) when used, else
  // the control's own.
  void GoHome() override;

  // The program's user downloads, where the control's downloads go (the owner sets
  // it; not held). Without it a download is dropped.
  void SetDownloadList(IDownloadListCalls* aList) { FDownloadList = aList; }
  // The control's download request: E_NOTIMPL, after handing the address to the user
  // downloads, when downloads are allowed; S_OK, nothing done, when not.
  [[nodiscard]] HRESULT DownloadRequest(const QString& aURI);
  // The address to the user downloads (never opened by itself); false without them.
  [[nodiscard]] bool DownloadAndSaveFile(const QString& aURI);

  // The services the control asks of its site: the window services (only for a
  // child form) and the download manager; none while the owner is being destroyed.
  HRESULT QueryService(const webbrowser::GUID& aService, const webbrowser::IID& aIid, void** aObject) override;
  // The page's moves and resizes of its popup form, kept on the desktop; nothing in
  // a tab or while destroying. The resizes post message 33552 to the form.
  void MoveFormTo(int x, int y);
  void MoveFormBy(int x, int y);
  void ResizeFormTo(int x, int y);
  void ResizeFormBy(int x, int y);
  // The same, single sides, for the control's window events (only a child form).
  void ResizeFormWidthTo(int x);
  void ResizeFormHeightTo(int y);
  void SetFormLeftTo(int x);
  void SetFormTopTo(int y);

  // The control is busy or has not completely loaded its page; false when it cannot say.
  [[nodiscard]] bool Occupied();
  // The page's answer to its unload question; true when it is not asked.
  [[nodiscard]] bool CanUnload();
  // The control offline and silent, nothing more downloaded or run, no dialogs and
  // no services: before the browser is freed.
  void BrowserShutdown();
  // Clears the control's, the menu's, the focus and the click handlers (not the
  // script-error, key, speed-dial and refresh ones).
  void RemoveBrowserEvents();

  // The user agent and download-control ambient properties.
  HRESULT AmbientProperty(webbrowser::DISPID aDispId, TVariant& aValue) override;
  // ===== end of the feature and service block =====

  // --- Host answers (uWebBrowserEx2Host.cpp).
  HRESULT ShowContextMenu(std::uint32_t dwID, const webbrowser::POINT* ppt, IUnknown* pcmdtReserved,
                          IDispatch* pdispReserved) override;
  HRESULT GetHostInfo(webbrowser::DOCHOSTUIINFO* pInfo) override;
  HRESULT TranslateAccelerator(const webbrowser::TKeyMessage* lpMsg, const webbrowser::GUID* pguidCmdGroup,
                               std::uint32_t nCmdID) override;
  HRESULT FilterDataObject(IUnknown* pDO, IUnknown** ppDORet) override;
  HRESULT GetDropTarget(IUnknown* pDropTarget, IUnknown** ppDropTarget) override;
  HRESULT GetExternal(IDispatch** ppDispatch) override;
  HRESULT ShowMessage(webbrowser::HWND hwnd, webbrowser::LPCWSTR lpstrText, webbrowser::LPCWSTR lpstrCaption,
                      std::uint32_t dwType, webbrowser::LPCWSTR lpstrHelpFile, std::uint32_t dwHelpContext,
                      std::int32_t* plResult) override;
  HRESULT QueryStatus(const webbrowser::GUID* CmdGroup, webbrowser::ULONG cCmds, webbrowser::OLECMD* prgCmds,
                      void* CmdText) override;
  HRESULT Exec(const webbrowser::GUID* CmdGroup, std::uint32_t nCmdID, std::uint32_t nCmdexecopt, TVariant* pvaIn,
               TVariant* pvaOut) override;

  // --- Commands (uWebBrowserEx2Commands.cpp). A command the control reports as not
  // enabled is not sent; each answers whether it ran.
  [[nodiscard]] bool Print();
  [[nodiscard]] bool Print2();
  [[nodiscard]] bool PrintPreview();
  [[nodiscard]] bool PrintPreview2();
  [[nodiscard]] bool NewWindow();
  [[nodiscard]] bool PageSetup();
  [[nodiscard]] bool Properties();
  [[nodiscard]] bool Open();
  [[nodiscard]] bool SaveAs();
  [[nodiscard]] bool SaveSource();
  [[nodiscard]] bool CopyText();
  [[nodiscard]] bool CutText();
  [[nodiscard]] bool PasteText();
  [[nodiscard]] bool PasteSpecialText();
  [[nodiscard]] bool UndoText();
  [[nodiscard]] bool RedoText();
  [[nodiscard]] bool DeleteText();
  [[nodiscard]] bool SelectAllText();
  [[nodiscard]] bool ClearSelectedText();
  [[nodiscard]] bool SpellText();
  [[nodiscard]] bool CloseCommand();
  [[nodiscard]] bool ShowPageActionMenu(win::HWND aHWND, const TPoint& aPoint);
  // The zoom level 0 to 4; 2 when the control cannot say. Other levels are ignored.
  [[nodiscard]] int Zoom();
  void SetZoom(int aValue);
  // Only 10 to 1000 percent are sent.
  [[nodiscard]] bool OpticalZoom(int aPercent);
  [[nodiscard]] bool OpticalZoomRange(std::uint16_t& aMin, std::uint16_t& aMax);
  // The control's find dialog, source view and options, through the document.
  [[nodiscard]] bool Search();
  [[nodiscard]] bool ViewSource();
  [[nodiscard]] bool InternetOptions();
  // Sent to the document and to every frame's document; false when the walk failed.
  [[nodiscard]] bool StopProcessing();
  [[nodiscard]] bool StopDownload();
  [[nodiscard]] bool ShowCertificateDlg();
  // The control panel's options do not exist here: always false (the tab opens
  // the engine's own settings dialog instead).
  [[nodiscard]] bool ShowInternetSettings();
  // The control's history, its cache, and everything it keeps of the user.
  [[nodiscard]] bool ClearHistory();
  [[nodiscard]] bool ClearAllPrivateData();
  // True when the cache had a first entry, also when a deletion failed.
  [[nodiscard]] bool DeleteCache();
  // The clipboard keys pressed and released in the focused control.
  void Keyb_copy();
  void Keyb_cut();
  void Keyb_paste();
  void Keyb_undo();
  void Keyb_redo();

  // --- Fixed WM_COMMAND ids: the IE_ ones go to the document window, the SDV_ ones
  // to the view window; nothing arrives when the window is missing.
  void IE_NewWindow();
  void IE_AddFavorite();
  void IE_Refresh();
  void IE_ViewSource();
  void SDV_SaveAs();
  void SDV_PageSetup();
  void SDV_Print();
  void SDV_NewWindow();
  void SDV_PrintPreview();
  void SDV_NewMail();
  void SDV_SendPage();
  void SDV_SendLink();
  void SDV_SendDesktopShortcut();
  void SDV_VersionInfo();
  void SDV_HelpIndex();
  void SDV_WebTutorial();
  void SDV_FreeStuff();
  void SDV_ProductUpdate();
  void SDV_FAQ();
  void SDV_OnlineSupport();
  void SDV_FeedBack();
  void SDV_BestPage();
  void SDV_SearchWeb();
  void SDV_MSHome();
  void SDV_VisitInternet();
  void SDV_StartPage();
  void SDV_NetscapeUser();
  void SDV_ImportExport();
  void SDV_EnhancedSecurity();
  void SDV_AddTrust();
  void SDV_AddLocal();
  void SDV_NewPublishInfo();
  void SDV_NewPeople();
  void SDV_NewCall();
  // "Internet Explorer_Server" under the view window, 0 when absent.
  [[nodiscard]] win::HWND IEServerHWND();
  // "Shell DocObject View" under the wrapper's window, 0 when absent.
  [[nodiscard]] win::HWND ShellDocObjViewHWND();

  // The page's message box: the caption becomes aAppName when it names the control's
  // maker, the control's name in the text becomes aAppName; the dialog service's
  // answer. aHelpFile and aHelpCtxt are not used.
  [[nodiscard]] static int ShowCustomMessage(win::HWND aHandle, const QString& aAppName, const QString& aText,
                                             const QString& aCaption, const QString& aHelpFile, int aType,
                                             int aHelpCtxt);
  // Focuses the page's window, then raises OnFocused.
  void SetFocusedComponent();

  // ===== Context menu, page queries, snapshots and streams: declared by their
  // builder (uWebBrowserEx2Menu.cpp, uWebBrowserEx2Page.cpp), who also adds the
  // AfterConstruction override that builds the menu. =====
  void AfterConstruction() override;
  // Shows the menu at the screen point with its items fitted to what lies there.
  void ShowCustomPopUpMenu(const TPoint& aPoint, bool aSecureSite);
  void UpdateTranslation();

  [[nodiscard]] bool HasSelection();
  [[nodiscard]] bool HasTextSelection();
  [[nodiscard]] QString TextSelection();
  [[nodiscard]] QString DocumentTitle();
  [[nodiscard]] QString DocumentURL();
  [[nodiscard]] QString DocumentBaseURL();
  [[nodiscard]] QString DocumentTextString();
  [[nodiscard]] bool ElementFromPoint(int x, int y, com::TComPtr<webbrowser::IHTMLElement>& aRsltElement);
  [[nodiscard]] bool GetLinkPartialURI(QString& aURI, const TPoint& aPoint);
  [[nodiscard]] bool GetImagePartialURI(QString& aURI, const TPoint& aPoint);
  [[nodiscard]] bool GetBkgImagePartialURI(QString& aURI, const TPoint& aPoint);
  [[nodiscard]] bool SearchLinkURI(QString& aURI, const TPoint& aPoint);
  [[nodiscard]] bool SearchImageURI(QString& aURI, const TPoint& aPoint);
  [[nodiscard]] bool SearchBkgImageURI(QString& aURI, const TPoint& aPoint);
  [[nodiscard]] QString CompleteURI(const QString& aPartialURI);

  [[nodiscard]] bool TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap);
  [[nodiscard]] bool SaveAsBitmap(const QString& aFilename);
  [[nodiscard]] bool SaveAsPNG(const QString& aFilename);
  [[nodiscard]] bool SaveToStream(QIODevice& aStream);
  [[nodiscard]] bool LoadFromStream(QIODevice& aStream);
  [[nodiscard]] bool InitializeRootDocument();

  TPopupMenuEx* PopupMenu() const { return FPopupMenu; }
  // ===== end of the menu and page block =====

  // --- Events.
  TCustomClickEvent OnShowContextMenu;
  TMessageBoxEvent OnShowMessage;
  TNotifyEvent OnSaveImageMIClick;
  TNotifyEvent OnSaveLinkMIClick;
  TNotifyEvent OnCopyLinkMIClick;
  TNotifyEvent OnOpenMIClick;
  TNotifyEvent OnSaveAsMIClick;
  TNotifyEvent OnSaveAsImageMIClick;
  TNotifyEvent OnShowCertificateMIClick;
  TNotifyEvent OnSaveBkgImageMIClick;
  TNotifyEvent OnSaveSourceMIClick;
  TNotifyEvent OnCopyTextMIClick;
  TNotifyEvent OnCutTextMIClick;
  TNotifyEvent OnPasteTextMIClick;
  TNotifyEvent OnUndoTextMIClick;
  TNotifyEvent OnRedoTextMIClick;
  TNotifyEvent OnSelectAllTextMIClick;
  TNotifyEvent OnViewSourceMIClick;
  TNotifyEvent OnSearchMIClick;
  TNotifyEvent OnPrintMIClick;
  TNotifyEvent OnPrintPreviewMIClick;
  TNotifyEvent OnOpenLinkTabMIClick;
  TNotifyEvent OnOpenLinkTabBkgMIClick;
  TNotifyEvent OnOpenLinkTabPrivMIClick;
  TNotifyEvent OnFocused;
  TNotifyEvent OnGoToMIClick;
  TNotifyEvent OnSendEmailMIClick;
  TNotifyEvent OnSearchInternetMIClick;
  TNotifyEvent OnSetAddressBarFocus;
  TNotifyEvent OnCloseCurrentTab;
  TNotifyEvent OnOpenNewTab;
  TNotifyEvent OnAddBookMark;
  TNotifyEvent OnHomepageKey;
  TNotifyEvent OnSwitchToFullScreen;
  TNotifyEvent OnSetSearchBarFocus;
  TNotifyEvent OnFullScreenMIClick;
  TNotifyEvent OnShowAddressBarMIClick;
  TNotifyEvent OnShowStatusBarMIClick;
  TNotifyEvent OnShowTabsMIClick;
  TPopupMenuShowEvent OnPopupMenuShow;
  TNotifyEvent OnRefresh;
  TSpeedDialClickEvent OnSpeedDialMIClick;
  TSpeedDialCountEvent OnSpeedDialCount;
  TSpeedDialCaptionEvent OnSpeedDialCaption;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  // An ExecWB command run only when the control reports it enabled.
  [[nodiscard]] bool ExecEnabled(int aCmdID, int aCmdExecOpt, const TVariant& aIn, TVariant& aOut);
  [[nodiscard]] bool ExecEnabled(int aCmdID, int aCmdExecOpt);
  // A command of the browser group sent to the document.
  [[nodiscard]] bool DocumentCommand(std::uint32_t aCmdID);
  // The command to the document and, frame by frame, to every frame's document.
  [[nodiscard]] bool FramesCommand(std::uint32_t aCmdID);
  void SendClipboardKey(int aLetter);
  void SendIECommand(int aId);
  void SendSDVCommand(int aId);

  bool FParentDestroying = false;
  bool FShowDialogs = true;
  bool FPrivateMode = false;
  bool FAllowPrivateMode = false;
  QString FUAStyle;

  // ===== Feature and service fields. =====
  [[nodiscard]] static bool FeatureEnabled(std::int32_t aFeature);
  static void SetFeatureEnabled(std::int32_t aFeature, bool aValue);
  // Stores a download-control flag and tells the control.
  void SetDownloadFlag(bool TWebBrowserEx2::*aField, bool aValue);
  // Tells the control that an ambient property changed (nothing when it is not there).
  void NotifyAmbientChange(webbrowser::DISPID aDispId);
  // The form the page moves and resizes, null when there is none or it may not.
  [[nodiscard]] TCustomForm* MovableForm(bool aCheckDestroying);
  bool FAllowDownloads = true;
  bool FIsChildForm = false;
  bool FDownloadImages = true;
  bool FDownloadVideos = true;
  bool FDownloadBgSounds = true;
  bool FDownloadActiveX = true;
  bool FExecuteActiveX = true;
  bool FExecuteScripts = true;
  bool FExecuteJava = true;
  bool FDownloadFrames = true;
  bool FDownloadOnly = false;
  bool FForceOffline = false;
  bool FDoNotTrack = true;
  bool FUseCustomizedHome = false;
  QString FCustomizedHome;
  QString FUserAgent;
  IDownloadListCalls* FDownloadList = nullptr;  // not held: the service object outlives the tabs
  // What the control gets for its service queries; it forgets the wrapper when freed.
  com::TComPtr<trident::TWebBrowserEx2Services> FServices;
  // ===== end of the feature and service fields =====

  // ===== Context menu fields: filled by their builder. =====
  TPopupMenuEx* FPopupMenu = nullptr;  // owned as a component
  // The menu's items, owned by the menu's tree (the interface items by FInterfaceMI).
  TMenuItem* FOpenLinkTabMI = nullptr;
  TMenuItem* FOpenLinkTabBkgMI = nullptr;
  TMenuItem* FOpenLinkTabPrivMI = nullptr;
  TMenuItem* FCopyLinkMI = nullptr;
  TMenuItem* FSaveLinkMI = nullptr;
  TMenuItem* FGoToMI = nullptr;
  TMenuItem* FSendEmailMI = nullptr;
  TMenuItem* FSearchMI = nullptr;
  TMenuItem* FSearchInternetMI = nullptr;
  TMenuItem* FPrintMI = nullptr;
  TMenuItem* FPrintPreviewMI = nullptr;
  TMenuItem* FHyphen1MI = nullptr;
  TMenuItem* FCopyTextMI = nullptr;
  TMenuItem* FCutTextMI = nullptr;
  TMenuItem* FPasteTextMI = nullptr;
  TMenuItem* FUndoTextMI = nullptr;
  TMenuItem* FRedoTextMI = nullptr;
  TMenuItem* FHyphen2MI = nullptr;
  TMenuItem* FSelectAllTextMI = nullptr;
  TMenuItem* FHyphen3MI = nullptr;
  TMenuItem* FOpenMI = nullptr;
  TMenuItem* FSaveAsMI = nullptr;
  TMenuItem* FHyphen4MI = nullptr;
  TMenuItem* FViewSourceMI = nullptr;
  TMenuItem* FSaveSourceMI = nullptr;
  TMenuItem* FSaveImageMI = nullptr;
  TMenuItem* FSaveBkgImageMI = nullptr;
  TMenuItem* FSaveAsImageMI = nullptr;
  TMenuItem* FHyphen5MI = nullptr;
  TMenuItem* FInterfaceMI = nullptr;
  TMenuItem* FFullScreenMI = nullptr;
  TMenuItem* FShowAddressBarMI = nullptr;
  TMenuItem* FShowStatusBarMI = nullptr;
  TMenuItem* FShowTabsMI = nullptr;
  TMenuItem* FShowCertificateMI = nullptr;
  TMenuItem* FHyphen6MI = nullptr;
  TMenuItem* FAddToSpeedDialMI = nullptr;
  // One menu item: where it is kept, its caption's slot (0: a separator), the event
  // its click raises, and whether it sits in the interface sub-menu.
  struct TMenuRow {
    TMenuItem* TWebBrowserEx2::*Field;
    int Slot;
    TNotifyEvent TWebBrowserEx2::*Event;
    bool InInterface;
  };
  static constexpr int kMenuRowCount = 37;
  static const TMenuRow kMenuRows[kMenuRowCount];
  [[nodiscard]] static QString MenuRowCaption(const TMenuRow& aRow);
  // The speed-dial cells as the owner gives them now.
  void RebuildSpeedDialItems();
  // The page's document, null when not connected; the selection's type ("None",
  // "Text", "Control"), empty when unknown.
  [[nodiscard]] com::TComPtr<webbrowser::IHTMLDocument> PageDocument();
  [[nodiscard]] QString SelectionType();
  // A partial address found made absolute.
  [[nodiscard]] bool CompletedSearch(bool aFound, QString& aURI);
  // The control's drawing, null when not connected; the page drawn through it into a
  // 32-bit bitmap of the wrapper's size, false when drawing failed.
  [[nodiscard]] com::TComPtr<webbrowser::IViewObject> PageView();
  [[nodiscard]] bool DrawPage(webbrowser::IViewObject& aView, TBitmap& aBitmap);
  [[nodiscard]] bool SavePicture(const QString& aFilename, const char* aFormat);
  // ===== end of the menu fields =====
};
