#pragma once
// What every bookmark import must give, whatever the file: a flat list whose ids are
// unique, whose first entry is the one import folder (parent -1), and whose every
// other entry hangs below an entry of the list, sorted by parent and position. The
// tasks run on the fuzzer's thread, as the importer's tests run them; there is no
// window to answer.
#include <QLoggingCategory>
#include <QSet>
#include <cstdlib>

#include "../FuzzInput.h"
#include "bookmarks/uBookmarkImporter.h"
#include "bookmarks/uBookmarkList.h"
#include "bookmarks/uCommonBookmark.h"

// No window takes the answers.
constexpr win::HWND kNoWindow = 0;

// The importer warns about every file it refuses; that would be most of the output.
inline void QuietBookmarkFuzzing() {
  CreateFuzzLookupLists();
  QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
}

inline void CheckImportedList(TBookmarkList& aList) {
  if (aList.Count() == 0) return;
  if (aList[0]->ParentID() != -1) std::abort();
  QSet<int> IDs;
  for (int I = 0; I < aList.Count(); ++I) {
    if (IDs.contains(aList[I]->ID())) std::abort();
    IDs.insert(aList[I]->ID());
  }
  for (int I = 1; I < aList.Count(); ++I) {
    const TCommonBookmark& Entry = *aList[I];
    if (!IDs.contains(Entry.ParentID()) || Entry.ParentID() == Entry.ID()) std::abort();
    const TCommonBookmark& Before = *aList[I - 1];
    if (I > 1 && (Before.ParentID() > Entry.ParentID() ||
                  (Before.ParentID() == Entry.ParentID() && Before.Position() > Entry.Position())))
      std::abort();
  }
}


// Runs one import task of aImporter on the file and checks its list; then writes what
// it read as XBEL and as bookmark HTML through a second importer, which must not fail
// on any name or address an import can give.
inline void ImportAndWriteBack(TBookmarkImporter& aImporter, void (TBookmarkImporter::*aTask)(),
                               const QString& aPath) {
  aImporter.SetFilePath(aPath);
  (aImporter.*aTask)();
  CheckImportedList(aImporter.BookmarkList());
  if (aImporter.BookmarkList().Count() == 0) return;
  TBookmarkImporter Writer(kNoWindow, nullptr);
  Writer.SetRootID(aImporter.BookmarkList()[0]->ID());
  Writer.SetFilePath(aPath + QStringLiteral(".xbel"));
  Writer.CopyBookmarkList(aImporter.BookmarkList());
  Writer.ExportBookmarks();
  Writer.SetFilePath(aPath + QStringLiteral(".html"));
  Writer.CopyBookmarkList(aImporter.BookmarkList());
  Writer.ExportHTMLBookmarks();
}
