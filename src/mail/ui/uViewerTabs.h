#pragma once
// The small tab strip inside every message viewer and the container of its
// pages: the first tab holds the message body (the own engine's page), further
// tabs an attached message, picture, contact card or text file. The strip is
// never closed or extended by the user: the viewer adds pages in code and
// removes all attachment pages at once.
//
// Main thread only; the strip's hover timer ticks arrive there too.
#include <QString>

#include "ui/pages/uBrowserTabPage.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"

class TArticle;
class TDownloadManager;
class TTabSplitter;
class IDocPanelCIDSource;
class IMessageBodyPanel;

class TViewerTabHeader : public TTabHeader {
 public:
  explicit TViewerTabHeader(TComponent* AOwner);
  ~TViewerTabHeader() override;

  void InitializeIndexes();
  // The body page as the strip's first tab, shown.
  void AddInitialPage();
  // A page of aType added without switching to it; its page id, -1 when none
  // could be added.
  int AddPageBkg(int aType);
  // Closes every tab but the body's; closing stays forbidden afterwards.
  void CloseAttachmentTabs();

  TTabSplitter* Splitter() const { return FSplitter; }
  void SetSplitter(TTabSplitter* aValue) { FSplitter = aValue; }
  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aValue);
  int MainPageID() const { return FMainPageID; }
  int MainPageIndex() const { return FMainPageIndex; }
  bool DefaultStyle() const;
  // While set (the viewer closes), timer ticks do nothing.
  bool ClosingTab() const { return FClosingTab; }
  void SetClosingTab(bool aValue) { FClosingTab = aValue; }

  void SetTabPosition(TTabPosition aValue) override;
  // Places strip and splitter along the strip's side and the body in the rest.
  void UpdateTabLayout();

 protected:
  void DoOnTimerTick() override;
  // With a visual style other than the default: the style's tab pane and tab
  // items, and a band in a tab's own colour under its caption.
  void DrawBackground() override;
  void DrawTab(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect, bool aIsTab) override;

 private:
  bool Themed() const;

  int FMainPageID = -1;
  int FMainPageIndex = -1;
  bool FClosingTab = false;
  TTabSplitter* FSplitter = nullptr;  // not owned
  TDownloadManager* FDownloadManager = nullptr;  // not owned
};

// The band of a tab's own colour (inclusive rectangle) under the caption of an
// inclusive tab rectangle: the middle half of its width, aUnit high, centred in
// what is left below a caption line of aTextHeight (0: unknown) laid out in the
// middle of the tab.
TRect ViewerTabColourBand(const TRect& aTab, int aTextHeight, int aUnit);

// The body's page: an own-engine page whose panel is the message body
// (TMessageBodyPanel) unless a panel is registered for own-engine pages.
class TMessageBodyTabPage final : public TWebTabPage {
 public:
  explicit TMessageBodyTabPage(TComponent* AOwner);

 protected:
  TTabContentsPanel* MakeOwnPanel() override;
};

class TViewerTabBody : public TTabBody {
 public:
  explicit TViewerTabBody(TComponent* AOwner);

  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aValue);
  // The text the body page produced for SaveText; reading clears it.
  QString TextString();

  // The body, attached-message, attached-image, attached-contact and
  // attached-text pages; any other type as the base makes it.
  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override;
  void UpdateTranslation() override;

  // The body page's panel; nullptr without one.
  IMessageBodyPanel* BodyPanel() const;
  void SaveText(win::HWND aPanelHandle);
  void Print();
  void LoadFromHTMLMessage(const QString& aString, const TArticle* aArticle);
  // An empty text leaves the body page as it was.
  void LoadFromMessage(const QString& aString, const TArticle* aArticle);
  void ReloadSelectedDoc(bool aMustLoadExternalLinks, const TArticle* aArticle);
  void SetCIDSource(IDocPanelCIDSource* aSource);
  // Every attachment page goes, then the body page is emptied.
  void ClearTabs();
  void UpdateCfg();

 private:
  TTabPage* MainPage() const;

  TDownloadManager* FDownloadManager = nullptr;  // not owned
};
