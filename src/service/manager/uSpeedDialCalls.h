#pragma once
// The speed-dial grid the central service object keeps, as the speed-dial tab
// and the bookmark manager read and change it. The service object implements it;
// any thread.
#include <QByteArray>
#include <QString>
#include <vector>

class TDownloadManager;
class TSpeedDialItem;

class ISpeedDialCalls {
 public:
  // The grid of SpeedDialCols x SpeedDialRows cells, cells counted row by row
  // from 0. A cell is found by its tile's position (the first in list order
  // wins); every change saves the whole grid to the bookmarks database. Pictures
  // are bitmap file bytes; empty is none. Any thread.
  virtual bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle, QByteArray& aSnapshot,
                                QByteArray& aFavIcon, QByteArray& aCustomImg, qint32& aUsedImg) = 0;
  virtual bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) = 0;
  virtual bool GetSpeedDialInfo(qint32 aPosition, qint32& aUsedImg) = 0;
  // Cell i takes a copy of entry i (nothing for a null entry or one without a
  // full address), whatever position the entry named; entries past the grid are
  // dropped.
  virtual bool SetSpeedDialList(const std::vector<const TSpeedDialItem*>& aList) = 0;
  // New title; a new address (other than in letter case) drops the pictures.
  virtual bool EditSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) = 0;
  // False when a tile holds the cell already.
  virtual bool AddSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) = 0;
  // The tiles between the two cells shift by one towards the old one.
  virtual bool SetSpeedDialPosition(qint32 aOldPosition, qint32 aNewPosition) = 0;
  // Frees the tile and keeps its cell empty.
  virtual bool ClearSpeedDialInfo(qint32 aPosition) = 0;

 protected:
  ~ISpeedDialCalls() = default;
};

// The central object as its speed-dial calls; nullptr for a null manager.
ISpeedDialCalls* SpeedDialCalls(TDownloadManager* aManager);
