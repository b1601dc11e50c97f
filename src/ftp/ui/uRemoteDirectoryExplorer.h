#pragma once
// The FTP tab's pane of the server's files. It does no file work itself: each
// operation stores its request in the base's request store and raises an event,
// which the tab turns into a command for its connection thread; the tab hands
// each listing back through ResultAvailable. It adds the tab's connect,
// bookmarks and settings buttons, names its root after the server and keeps
// the tree empty while no server is connected.
//
// Main thread only, except the base's Copy... methods.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

#include "ftp/ui/uDirectoryExplorer.h"

class TRemoteDirectoryExplorer final : public TDirectoryExplorer {
 public:
  // The request events answer whether the command was posted.
  using TOnRequestEvent = std::function<bool(TObject* Sender, quint32 aID, const QString& aPath, bool aUpdated)>;
  using TOnFilesMngmntEvent = std::function<bool(TObject* Sender, quint32 aID, const QStringList& aPathSL)>;
  using TOnFileMngmntEvent = std::function<bool(TObject* Sender, quint32 aID, const QString& aPath)>;
  using TOnRenFileMngmntEvent =
      std::function<bool(TObject* Sender, quint32 aID, const QString& aOldPath, const QString& aNewPath)>;

  explicit TRemoteDirectoryExplorer(TComponent* AOwner);

  void AfterCreation() override;
  void EnableComponents() override;
  void UpdateTranslation() override;

  // The answer to a listing of folder aID (the entries stay the caller's).
  void ResultAvailable(quint32 aID, bool aRequestResult, const TFastList<TFileInfoNode>& aNodesList);
  // The answer to a change into a folder whose contents are known.
  void ResultAvailable(quint32 aID);
  // Back to a fresh root, whose contents are requested again.
  void ResetDirectories();

  QString Server() const { return FServer; }
  void SetServer(const QString& aValue) { FServer = aValue; }
  bool Connected() const { return !FServer.isEmpty(); }
  void SetConnected(bool aValue);
  // Just below the bookmarks button, in the button panel's coordinates.
  QPoint BookmarksPt() const;
  bool BusyParent() const { return FBusyParent; }
  void SetBusyParent(bool aValue);

  TSpeedButton* ConnectBtn() const { return FConnectBtn; }
  TSpeedButton* BookmarksBtn() const { return FBookmarksBtn; }
  TSpeedButton* ConfigBtn() const { return FConfigBtn; }

  TOnRequestEvent OnRequest;
  TOnFilesMngmntEvent OnDeleteFile;
  TOnFileMngmntEvent OnDeleteFolder, OnAddFolder;
  TOnRenFileMngmntEvent OnRenameFolder, OnRenameFile;
  TNotifyEvent OnConnectClick, OnBookmarksClick, OnConfigClick;

 protected:
  void CreateButtons() override;
  QString GetNodePath(const TFileInfoNode* aNode) override;
  QChar GetSeparator() const override { return QLatin1Char('/'); }
  QString GetRootInfoNodeName() const override;
  void ArrangeButtons() override;
  void FillTree() override;
  void InitializeRootNode() override;
  void LoadImages() override;
  bool RequestFolderContents(quint32 aFolderID, const QString& aFolderPath, bool aUpdated) override;
  bool DeleteFiles(quint32 aFileID, const QStringList& aPaths) override;
  bool DeleteFolder(quint32 aFolderID, const QString& aPath) override;
  bool CreateFolder(quint32 aFolderID, const QString& aPath) override;
  bool RenameFolder(quint32 aFolderID, const QString& aOldPath, const QString& aNewPath) override;
  bool RenameFile(quint32 aFileID, const QString& aOldPath, const QString& aNewPath) override;

 private:
  // Stores a request under RequestCS; when stored, busy and the event raised.
  bool StartRequest(const std::function<void()>& aStore, const std::function<void()>& aRaise);

  QString FServer;
  TSpeedButton* FConnectBtn = nullptr;
  TSpeedButton* FBookmarksBtn = nullptr;
  TSpeedButton* FConfigBtn = nullptr;
  bool FBusyParent = false;
};
