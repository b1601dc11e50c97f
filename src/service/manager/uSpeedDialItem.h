#pragma once
// One cell of the speed-dial grid: address, title, cell and up to three pictures
// (a snapshot of the page, its icon and a picture the user chose), each as the
// bytes of a bitmap file. An empty picture is no picture. The service object's
// speed-dial list and the bookmarks database thread hold and copy these.
#include <QByteArray>
#include <QIODevice>
#include <QString>

class TSpeedDialItem {
 public:
  // Which picture a tile shows.
  static constexpr qint32 USED_IMG_FAVICON = 0;
  static constexpr qint32 USED_IMG_CUSTOM = 1;
  static constexpr qint32 USED_IMG_SNAPSHOT = 2;

  TSpeedDialItem() { Initialize(); }

  // Empty address and title, no cell, the icon in use, no pictures.
  void Initialize();
  // Everything of the source, each picture by its loader (a missing one removes
  // this item's). False for a null source.
  [[nodiscard]] bool CopyFromItem(const TSpeedDialItem* aSrcItem);

  // A copy of the whole stream, read from its start (the stream's position is
  // kept); a missing, closed or empty stream removes the picture.
  void LoadSnapshotFromStream(QIODevice* aStream) { LoadPicture(FSnapshot, aStream); }
  void LoadFavIconFromStream(QIODevice* aStream) { LoadPicture(FFavIcon, aStream); }
  void LoadCustomImgFromStream(QIODevice* aStream) { LoadPicture(FCustomImg, aStream); }
  // The same from bytes already read.
  void LoadSnapshot(const QByteArray& aBytes) { FSnapshot = aBytes; }
  void LoadFavIcon(const QByteArray& aBytes) { FFavIcon = aBytes; }
  void LoadCustomImg(const QByteArray& aBytes) { FCustomImg = aBytes; }
  void DestroySnapshot() { FSnapshot.clear(); }
  void DestroyFavIcon() { FFavIcon.clear(); }
  void DestroyCustomImg() { FCustomImg.clear(); }

  const QString& URI() const { return FURI; }
  void SetURI(const QString& aValue) { FURI = aValue; }
  const QString& Title() const { return FTitle; }
  void SetTitle(const QString& aValue) { FTitle = aValue; }
  // Row × columns + column; -1 for none.
  qint32 Position() const { return FPosition; }
  void SetPosition(qint32 aValue) { FPosition = aValue; }
  qint32 UsedImg() const { return FUsedImg; }
  void SetUsedImg(qint32 aValue) { FUsedImg = aValue; }
  // Empty when the item has no such picture.
  const QByteArray& Snapshot() const { return FSnapshot; }
  const QByteArray& FavIcon() const { return FFavIcon; }
  const QByteArray& CustomImg() const { return FCustomImg; }

 private:
  static void LoadPicture(QByteArray& aPicture, QIODevice* aStream);

  QString FURI;
  QString FTitle;
  qint32 FPosition = -1;
  QByteArray FSnapshot;
  QByteArray FFavIcon;
  QByteArray FCustomImg;
  qint32 FUsedImg = USED_IMG_FAVICON;
};
