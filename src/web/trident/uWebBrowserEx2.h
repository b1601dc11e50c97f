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

class QIODevice;
class TBitmap;
class TMenuItem;
class TPopupMenuEx;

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
