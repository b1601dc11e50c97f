#pragma once
// The central service object as the settings database thread sees it (settings,
// live lists and the job registry), recording what it is handed; and a data folder
// of the test's own, with the global tables the lists need.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <mutex>
#include <vector>

#include "storage/core/StorageTestSupport.h"
#include "storage/settings/uSettingsDBThread.h"

class TTestSettingsOwner : public TRecordingDatabaseOwner,
                           public ISettingsValues,
                           public ISettingsLists,
                           public IJobRegistry {
 public:
  struct TJob {
    int id;
    quint32 interval;
    quint8 type;
  };

  // ISettingsValues
  int UILangID() override;
  void SetUILangID(int aValue) override;
  double LastTLDCheck() override;
  void SetLastTLDCheck(double aValue) override;
  double LastVersionCheck() override;
  void SetLastVersionCheck(double aValue) override;
  bool UsePhishTank() override;

  // ISettingsLists
  bool CopyAdBlockNewHostsToList(QStringList& aList) override;
  bool CopyAdBlockHostsFromList(std::unique_ptr<TAdBlockerDomains> aSet) override;
  bool CopyAdBlockHostsToList(QStringList& aList) override;
  bool CopyCookieAllowNewHostsToList(QStringList& aList) override;
  bool CopyCookieAllowHostsFromList(const QStringList& aList) override;
  bool CopyCookieAllowHostsToList(QStringList& aList) override;
  bool CopyUserAgentsFromList(TUserAgentList& aList) override;
  bool CopyUserAgentsToList(TUserAgentList& aList) override;
  bool CopyTabInfoFromList(const TTabInfoList& aList) override;
  bool CopyStartupPagesFromList(const QStringList& aList) override;
  bool CopyStartupPagesToList(QStringList& aList) override;

  // IJobRegistry
  bool JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) override;
  bool JobSched_JobSchedulerItemTypeExists(quint8 aItemType) override;

  // State, under Lock.
  std::recursive_mutex Lock;
  int uiLangID = -1;
  double lastTLDCheck = 0;
  double lastVersionCheck = 0;
  bool usePhishTank = false;
  QStringList newAdBlockHosts;
  std::unique_ptr<TAdBlockerDomains> adBlockHosts;
  QStringList newCookieHosts;
  QStringList cookieHosts;
  std::vector<std::pair<QString, int>> userAgents;  // domain, kind
  std::vector<std::tuple<int, int, QString, int, int>> tabs;  // page type, index, URI, colour, form id
  QStringList startupPages;
  std::vector<TJob> jobs;
  int userAgentLoads = 0;
};

// A data folder of the test's own (the XDG data home points into it), the start-up
// flags of an installed program, a key file for the stored addresses, the global
// media-type and scheme tables, and the SQLite library.
class TSettingsTestFolder {
 public:
  // A new temporary root, or the root of another test process's folder.
  explicit TSettingsTestFolder(const QString& aRoot = QString());
  ~TSettingsTestFolder();
  bool Valid() const { return FValid; }
  // Where settings.db lives, ending in "/".
  QString DataFolder() const;
  QString DatabaseFile() const { return DataFolder() + QStringLiteral("settings.db"); }
  const QString& Root() const { return FRoot; }

 private:
  std::unique_ptr<QTemporaryDir> FDir;
  QString FRoot;
  bool FValid = false;
};
