#pragma once
// The web kind of the importer thread: besides XBEL it reads a folder of Internet
// shortcut files, a bookmark HTML file, a JSON bookmark backup and a speed-dial
// XBEL file, and writes a bookmark HTML file and a speed-dial XBEL file. Every
// bookmark import gives a flat list of new TBookmark entries under one import
// folder (id 1, parent -1), sorted by parent id and position.
//
// The shortcut-folder walk follows no symbolic link, skips dot entries and stops
// kMaxShortcutFolderDepth levels down, so a link loop or a deep tree cannot trap it.
#include <QJsonArray>
#include <QString>

#include "bookmarks/uCommonBookmarkImporter.h"
#include "foundation/uFastList.h"

class IBookmarkHTMLParser;
class TSpeedDialItem;
struct TBookmarkMarkupNode;

constexpr win::UINT IMPORT_IE_FAVORITES_MSG = 33296;
constexpr win::UINT IMPORT_HTML_MSG = 33297;
constexpr win::UINT EXPORT_HTML_MSG = 33298;
constexpr win::UINT IMPORT_JSON_MSG = 33301;
constexpr win::UINT IMPORT_SPEEDDIAL_XBEL_MSG = 33302;
constexpr win::UINT EXPORT_SPEEDDIAL_XBEL_MSG = 33303;

// Deeper than any real favourites tree, shallow enough for the thread's stack.
constexpr int kMaxShortcutFolderDepth = 32;

class TBookmarkImporter : public TCommonBookmarkImporter {
 public:
  // aHTMLParser reads bookmark HTML files (not owned; without one task 1 fails).
  TBookmarkImporter(win::HWND aWinControl, IBookmarkHTMLParser* aHTMLParser);
  ~TBookmarkImporter() override;

  const QString& FileContents() const { return FFileContents; }
  TFastList<TSpeedDialItem>& SpeedDialList() { return FSpeedDialList; }

  void CopyBookmarkList(const TBookmarkList& aSource) override;
  // Replaces the tile list by copies of aSource's tiles, for an export.
  void CopyFromSpeedDial(const TFastList<TSpeedDialItem>& aSource);
  // Replaces aDestination's tiles by copies of the imported ones.
  void CopyToSpeedDial(TFastList<TSpeedDialItem>& aDestination) const;
  void ClearSpeedDialList();

  // The tasks, as the loop runs them; public for the window's tests.
  void ImportIEFavorites();
  void ImportHTMLBookmarks();
  void ExportHTMLBookmarks();
  void ImportJSONBookmarks();
  void ImportSpeedDial();
  void ExportSpeedDial();

 protected:
  void Execute() override;
  void ReadBookmarkNodes(int aParentID, QXmlStreamReader& aReader) override;
  void WriteBookmarkNodes(int aParentID, QXmlStreamWriter& aWriter) override;
  bool CreateImportFolder(int& aPosition) override;

  // A new TBookmark (an empty name takes the address) with the next id; false once
  // terminated.
  bool AddBookmarkItem(const QString& aName, const QString& aAddress, int aType, int aParentID, int& aPosition);

 private:
  void SendImported(int aTask, bool aResult);
  void SendExported(int aTask, bool aResult);
  void ReadXBELEntry(int aParentID, int& aPosition, QXmlStreamReader& aReader);
  void WalkShortcutFolder(const QString& aPath, int aParentID, int aDepth);
  void ReadInternetShortcut(const QString& aFolder, const QString& aFileName, int aParentID, int& aPosition);
  [[nodiscard]] bool ReadFileContents();
  void WalkHTMLElement(const TBookmarkMarkupNode& aElement, int aParentID);
  bool WalkJSONArray(const QJsonArray& aArray, int aParentID);
  [[nodiscard]] bool WriteHTMLFile();
  [[nodiscard]] bool ReadSpeedDialFile();
  [[nodiscard]] bool WriteSpeedDialFile();
  void WriteHTMLNodes(int aParentID, int aIndent, QString& aText) const;

  IBookmarkHTMLParser* const FHTMLParser;
  QString FFileContents;
  TFastList<TSpeedDialItem> FSpeedDialList;  // owns its tiles
};
