#pragma once
// What a change made in one reader tab asks of the other tabs of the same
// window: the feed tabs reload their folder trees, the news and feed tabs their
// label rules (stored from either kind of tab), the news tabs their servers,
// local folders and signatures. The walk goes over the pages of the tab body that holds the asking
// panel, the asking one included.
class TTabBody;
class TTabContentsPanel;

// A reader panel that keeps label rules of feeds.db or newsgroups.db.
class IArtFlagsPanel {
 public:
  // Reads the rules again from the database.
  virtual void UpdateArtFlags() = 0;

 protected:
  ~IArtFlagsPanel() = default;
};

// A feed tab's panel.
class IFeedFoldersPanel {
 public:
  // Reads the folder tree again from the database.
  virtual void UpdateFolders() = 0;

 protected:
  ~IFeedFoldersPanel() = default;
};

// A news tab's panel.
class INNTPTabPanel {
 public:
  // Reads the subscriptions and their servers again.
  virtual void RefreshNNTPServers() = 0;
  // Reads the local folders again, or only the shown folder's headers.
  virtual void UpdateLocalFolders(bool aUpdateHeadersOnly) = 0;
  // Reads the signatures again.
  virtual void UpdateSignatures() = 0;

 protected:
  ~INNTPTabPanel() = default;
};

// Every feed tab of aBody reloads its folders; without a body (a panel not in a
// window) only aAsking does. The number of tabs told.
int RequestUpdateFeedFolders(TTabBody* aBody, TTabContentsPanel& aAsking);
// Every tab of aBody that keeps label rules reloads them (aAsking alone without
// a body).
int RequestUpdatePanelArtFlags(TTabBody* aBody, TTabContentsPanel& aAsking);
// Every news tab of aBody (aAsking alone without a body) reloads its servers,
// its local folders (or the shown folder's headers), or its signatures.
int RequestRefreshNNTPServers(TTabBody* aBody, TTabContentsPanel& aAsking);
int RequestUpdateNNTPPanel(TTabBody* aBody, TTabContentsPanel& aAsking, bool aUpdateHeadersOnly);
int RequestUpdateNNTPSignatures(TTabBody* aBody, TTabContentsPanel& aAsking);
