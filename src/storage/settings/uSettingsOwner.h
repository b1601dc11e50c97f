#pragma once
// What the settings database thread asks of the central service object, by
// concern: the single-value settings it reads and sets, and the live lists it fills
// from settings.db and takes back for saving. The service object implements both;
// each call takes the service object's own locks, so the thread calls them only
// while it holds neither its database mutex nor its result lock.
#include <QStringList>
#include <memory>

#include "foundation/uConfigRecords.h"

class TTabInfoList;
class TUserAgentList;

class ISettingsValues {
 public:
  virtual int UILangID() = 0;
  // Stored also while the service object is still starting.
  virtual void SetUILangID(int aValue) = 0;
  // UTC day counts of the last public-suffix list and version checks; stored also
  // while the service object is still starting.
  virtual double LastTLDCheck() = 0;
  virtual void SetLastTLDCheck(double aValue) = 0;
  virtual double LastVersionCheck() = 0;
  virtual void SetLastVersionCheck(double aValue) = 0;
  virtual bool UsePhishTank() = 0;

 protected:
  ~ISettingsValues() = default;
};

class ISettingsLists {
 public:
  // Moves the hosts added since the last call into aList (appended) and empties
  // the service object's new-host list.
  virtual bool CopyAdBlockNewHostsToList(QStringList& aList) = 0;
  // Takes the set over, replacing (and freeing) the previous one.
  virtual bool CopyAdBlockHostsFromList(std::unique_ptr<TAdBlockerDomains> aSet) = 0;
  // Every host of the live set, sorted.
  virtual bool CopyAdBlockHostsToList(QStringList& aList) = 0;

  virtual bool CopyCookieAllowNewHostsToList(QStringList& aList) = 0;
  virtual bool CopyCookieAllowHostsFromList(const QStringList& aList) = 0;
  virtual bool CopyCookieAllowHostsToList(QStringList& aList) = 0;

  // Takes the rules over (aList may be left empty).
  virtual bool CopyUserAgentsFromList(TUserAgentList& aList) = 0;
  virtual bool CopyUserAgentsToList(TUserAgentList& aList) = 0;

  virtual bool CopyTabInfoFromList(const TTabInfoList& aList) = 0;

  virtual bool CopyStartupPagesFromList(const QStringList& aList) = 0;
  virtual bool CopyStartupPagesToList(QStringList& aList) = 0;

 protected:
  ~ISettingsLists() = default;
};
