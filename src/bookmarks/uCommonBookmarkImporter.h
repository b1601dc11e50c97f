#pragma once
// The worker thread of a bookmark manager window that reads and writes bookmark
// files: on command it reads an XBEL file into a flat list of new entries under one
// new import folder, or writes a flat list handed to it as an XBEL file, and
// answers the window with one posted message per task. The element-level rules,
// the import folder and the message loop belong to each kind's importer.
//
// No lock: the window and the thread take turns. The window fills FilePath,
// RootID and the list only while no task runs, posts one command, and reads the
// list only after the answer.
//
// Outside files are read with QXmlStreamReader, which resolves no DTD and no
// external entity and keeps its entity-expansion limit; files above
// kMaxBookmarkFileSize are refused before they are read.
#include <QHash>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>

#include "bookmarks/uBookmarkList.h"
#include "foundation/uBaseThread.h"
#include "platform/win/WinTypes.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// Owner -> importer (thread messages).
constexpr win::UINT IMPORT_XBEL_MSG = 33299;
constexpr win::UINT EXPORT_XBEL_MSG = 33300;
// Importer -> owner: WPARAM 1 on success, else 0; LPARAM the task number.
constexpr win::UINT BOOKMARKS_IMPORTED_MSG = 32889;
constexpr win::UINT BOOKMARKS_EXPORTED_MSG = 32890;

// The task numbers of the whole importer family, carried by the answers.
constexpr int IMPORT_TASK_HTML = 1;
constexpr int IMPORT_TASK_IE_FAVORITES = 2;
constexpr int IMPORT_TASK_JSON = 3;
constexpr int IMPORT_TASK_XBEL = 4;
constexpr int IMPORT_TASK_SPEEDDIAL = 5;
constexpr int EXPORT_TASK_HTML = 6;
constexpr int EXPORT_TASK_XBEL = 7;
constexpr int EXPORT_TASK_SPEEDDIAL = 8;

// A bookmark file of a real collection stays far below this; anything larger is
// refused so that a hostile file cannot make the thread read without end.
constexpr qint64 kMaxBookmarkFileSize = 16 * 1024 * 1024;

class TCommonBookmarkImporter : public TBaseThread {
 public:
  // Suspended; the owner starts it. Answers go to aWinControl.
  explicit TCommonBookmarkImporter(win::HWND aWinControl);
  // Frees the list with its entries.
  ~TCommonBookmarkImporter() override;

  TBookmarkList& BookmarkList() { return FBookmarkList; }
  win::HWND WinControl() const { return FWinControl.load(); }
  int RootID() const { return FRootID; }
  void SetRootID(int aValue) { FRootID = aValue; }
  const QString& FilePath() const { return FFilePath; }
  void SetFilePath(const QString& aValue) { FFilePath = aValue; }
  // 0 when idle.
  int ThreadTask() const { return FThreadTask.load(); }

  // Frees every entry; the list stays.
  void ClearBookmarkList();
  // Replaces the list by copies of aSource's entries, for an export.
  virtual void CopyBookmarkList(const TBookmarkList& aSource);
  // Terminate, WM_QUIT, wait: what the owner does before freeing the thread.
  void StopAndWait();

  // Task 4 and task 7 on FilePath (and RootID and the list for the export).
  void ImportBookmarks();
  void ExportBookmarks();

 protected:
  void BeforeTerminate() override;
  // Posts to the owner unless terminated or without an owner; true when posted.
  [[nodiscard]] bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // The thread's loop: tells the owner it is ready, then hands each posted message
  // to aRunTask until the thread is told to end.
  void ServeTasks(const std::function<void(win::UINT)>& aRunTask);

  // Reads the children of the reader's current element as entries of aParentID;
  // returns at that element's end.
  virtual void ReadBookmarkNodes(int aParentID, QXmlStreamReader& aReader);
  // Writes the entries whose parent is aParentID (ChildrenOf) under the open element.
  virtual void WriteBookmarkNodes(int aParentID, QXmlStreamWriter& aWriter);
  virtual bool CreateImportFolder(int& aPosition);
  virtual bool CreateImportFolder2(int& aPosition);

  // The list's entries whose parent is aParentID, in position order. Built from
  // the whole list, so a folder's entries are found wherever they sort.
  const QVector<TCommonBookmark*>& ChildrenOf(int aParentID) const;
  void BuildChildMap();
  // Opens aPath for reading when it is a regular file no larger than the limit.
  [[nodiscard]] static bool OpenBookmarkFile(const QString& aPath, class QFile& aFile);
  // Starts an XBEL-family document: the declaration as written by every kind, then
  // the document element "xbel" left open.
  static void StartXBELDocument(class QIODevice& aDevice, QXmlStreamWriter& aWriter);
  // Reads aPath and calls ReadBookmarkNodes on its document element, whatever its name.
  [[nodiscard]] bool ReadXBELFile(int aParentID);
  [[nodiscard]] bool WriteXBELFile();

  TBookmarkList FBookmarkList;  // owns its entries
  int FNewID = 1;
  std::atomic<int> FThreadTask{0};

 private:
  std::atomic<win::HWND> FWinControl;
  int FRootID = 0;
  QString FFilePath;
  QHash<int, QVector<TCommonBookmark*>> FChildMap;  // during an export only
};
