#pragma once
// The application menu: one popup menu that opens from the menu button of
// every tab strip and from the tray icon. From it the user opens new tabs (or,
// from the tray, new windows), moves the tab strip, picks the language or opens
// the language manager, changes the appearance, switches full screen, reaches
// the help pages and the About box, and closes a window or the program. The
// manager builds and shows the menu; the commands go out as events that the
// main module handles. Opening takes two steps so that the languages are
// fresh: the settings thread is asked for them, and its answer, posted to the
// manager's own window, pops the menu up.
//
// Main thread only.
#include <functional>
#include <memory>

#include "app/uModuleCollaborators.h"
#include "ui/controls/uWinControlEx.h"

class TDownloadManager;
class TImageList;
class TLanguageList;
class TMenuItemEx;
class TPopupMenuEx;

// What the menu asks of its owner, the main module.
class IMainMenuOwner {
 public:
  virtual ~IMainMenuOwner() = default;
  virtual TDownloadManager* DownloadManager() const = 0;
  virtual bool WVInitialized() const = 0;
  virtual bool WVSupportsControllerOptions() const = 0;
  // The last active window is a tabbed window in full screen.
  virtual bool LastFormIsFullScreenTabbed() const = 0;
  virtual bool HasOpenTabbedForms() const = 0;
  // Exit: whether it came from the tray, then the program closes.
  virtual void SetClosingTrayBarIcon(bool aValue) = 0;
  virtual void CloseMainApplicationForm() = 0;
  virtual bool CloseCurrentTabbedForm() const = 0;
};

using TOnNewTabTypeEvent = std::function<void(TObject* Sender, int aTabType)>;
using TOnNewTabPositionEvent = std::function<void(TObject* Sender, int aTabPosition)>;
using TOnLanguageItemEvent = std::function<void(TObject* Sender, int aItem)>;

class TMainMenuManager : public TWinControlEx, public IMainMenuManager {
 public:
  // aOwner also answers the menu's questions when it is an IMainMenuOwner.
  explicit TMainMenuManager(TComponent* AOwner);
  ~TMainMenuManager() override;

  // Builds the items with their captions, tags, handlers and icons. Called
  // once, after the events were assigned.
  void AfterCreation() override;
  void UpdateTranslation();
  void ShowTabbedFormMenu(const TPoint& aPoint) override;
  void ShowTrayIconMenu(const TPoint& aPoint) override;
  void HideMenu() override;
  // The appearance item is enabled exactly while visual styles are.
  void ThemeChangeNotification() override;

  bool PopupMenuInTray() const override { return FMainPopupMenuInTray; }
  TPopupMenuEx* PopupMenu() const { return FPopupMenu; }
  // The answerer of the menu's questions; nullptr when the owner is none.
  IMainMenuOwner* MenuOwner() const;

  TOnNewTabTypeEvent OnNewTabType;
  TOnNewTabPositionEvent OnNewTabPosition;
  TNotifyEvent OnFullScreen, OnHelp, OnContribute, OnAbout, OnSuggestion, OnBugReport, OnForum, OnLanguagesMgr;
  TOnLanguageItemEvent OnLanguageItem;
  TNotifyEvent OnAppearance;

  // The items, for the owner's tests and pictures.
  TMenuItemEx* AddWebPanelMI() const { return FAddWebPanelMI; }
  TMenuItemEx* AddHTMLDocPanelMI() const { return FAddHTMLDocPanelMI; }
  TMenuItemEx* AddHTMLIEPanelMI() const { return FAddHTMLIEPanelMI; }
  TMenuItemEx* AddHTMLIEPMPanelMI() const { return FAddHTMLIEPMPanelMI; }
  TMenuItemEx* AddHTMLCEFPanelMI() const { return FAddHTMLCEFPanelMI; }
  TMenuItemEx* AddHTMLCEFPMPanelMI() const { return FAddHTMLCEFPMPanelMI; }
  TMenuItemEx* AddHTMLWV2PanelMI() const { return FAddHTMLWV2PanelMI; }
  TMenuItemEx* AddHTMLWV2PMPanelMI() const { return FAddHTMLWV2PMPanelMI; }
  TMenuItemEx* LanguagesMI() const { return FLanguagesMI; }
  TMenuItemEx* AppearanceMI() const { return FAppearanceMI; }
  TMenuItemEx* FullScreenMI() const { return FFullScreenMI; }
  TMenuItemEx* WindowedMI() const { return FWindowedMI; }
  TMenuItemEx* HelpMI() const { return FHelpMI; }
  TMenuItemEx* SendSuggestionMI() const { return FSendSuggestionMI; }
  TMenuItemEx* SendBugReportMI() const { return FSendBugReportMI; }
  TMenuItemEx* ForumMI() const { return FForumMI; }
  TMenuItemEx* ContributeMI() const { return FContributeMI; }
  TMenuItemEx* ExitMI() const { return FExitMI; }
  TMenuItemEx* CloseMI() const { return FCloseMI; }

 protected:
  // DB_LANGUAGES_READY_MSG from the settings thread pops the menu up.
  void WndProc(TMessage& aMessage) override;

 private:
  void BuildMenu();
  void LoadIcons();
  TMenuItemEx* AddItem(TMenuItemEx* aParent, int aTag, TNotifyEvent aOnClick);
  // The settings thread is asked for the languages; false without a service object.
  bool RequestLanguages();
  void LanguagesReady(bool aRead);
  void FillLanguages();
  void ExitClick();
  void CloseClick();
  void NewTabClick(TObject* aSender);
  void PositionClick(TObject* aSender);
  void LanguageClick(TObject* aSender);
  // Raises an event whose sender is the manager.
  void Raise(const TNotifyEvent& aEvent) {
    if (aEvent) aEvent(this);
  }

  std::unique_ptr<TLanguageList> FLanguagesList;
  bool FMainPopupMenuInTray = false;
  TPoint FPoint;
  TPopupMenuEx* FPopupMenu = nullptr;  // owned as a component
  TImageList* FImageList = nullptr;    // owned as a component
  TMenuItemEx* FAddWebPanelMI = nullptr;
  TMenuItemEx* FAddHTMLDocPanelMI = nullptr;
  TMenuItemEx* FAddHTMLIEPanelMI = nullptr;
  TMenuItemEx* FAddHTMLIEPMPanelMI = nullptr;
  TMenuItemEx* FAddHTMLCEFPanelMI = nullptr;
  TMenuItemEx* FAddHTMLCEFPMPanelMI = nullptr;
  TMenuItemEx* FAddHTMLWV2PanelMI = nullptr;
  TMenuItemEx* FAddHTMLWV2PMPanelMI = nullptr;
  TMenuItemEx* FAddNNTPPanelMI = nullptr;
  TMenuItemEx* FAddEmailPanelMI = nullptr;
  TMenuItemEx* FAddFeedPanelMI = nullptr;
  TMenuItemEx* FAddMediaPlayerPanelMI = nullptr;
  TMenuItemEx* FAddFTPPanelMI = nullptr;
  TMenuItemEx* FAddChatPanelMI = nullptr;
  TMenuItemEx* FAddTelnetPanelMI = nullptr;
  TMenuItemEx* FAddWhoisPanelMI = nullptr;
  TMenuItemEx* FAddDNSPanelMI = nullptr;
  TMenuItemEx* FLayoutMI = nullptr;
  TMenuItemEx* FLeftLayoutMI = nullptr;
  TMenuItemEx* FTopLayoutMI = nullptr;
  TMenuItemEx* FRightLayoutMI = nullptr;
  TMenuItemEx* FBottomLayoutMI = nullptr;
  TMenuItemEx* FAppearanceMI = nullptr;
  TMenuItemEx* FLanguagesMI = nullptr;
  TMenuItemEx* FLanguagesMgrMI = nullptr;
  TMenuItemEx* FSendSuggestionMI = nullptr;
  TMenuItemEx* FSendBugReportMI = nullptr;
  TMenuItemEx* FForumMI = nullptr;
  TMenuItemEx* FHelpMI = nullptr;
  TMenuItemEx* FFullScreenMI = nullptr;
  TMenuItemEx* FWindowedMI = nullptr;
  TMenuItemEx* FAboutMI = nullptr;
  TMenuItemEx* FContributeMI = nullptr;
  TMenuItemEx* FExitMI = nullptr;
  TMenuItemEx* FCloseMI = nullptr;
  TMenuItemEx* FHyphen1MI = nullptr;
  TMenuItemEx* FHyphen2MI = nullptr;
  TMenuItemEx* FHyphen3MI = nullptr;
};
