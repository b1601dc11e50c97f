#include "bookmarks/uCommonBookmarkImporter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "bookmarks/uCommonBookmarkThread.h"
#include "platform/win/Messages.h"
#include "storage/core/uStorageLog.h"

TCommonBookmarkImporter::TCommonBookmarkImporter(win::HWND aWinControl)
    : TBaseThread(true), FWinControl(aWinControl) {}

TCommonBookmarkImporter::~TCommonBookmarkImporter() {
  StopAndWait();
  FBookmarkList.ClearAndFree();
}

void TCommonBookmarkImporter::StopAndWait() {
  Terminate();
  if (!Started()) return;
  win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  WaitFor();
}

void TCommonBookmarkImporter::BeforeTerminate() {
  FWinControl.store(0);
  TBaseThread::BeforeTerminate();
}

void TCommonBookmarkImporter::ServeTasks(const std::function<void(win::UINT)>& aRunTask) {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  (void)SendCompMessage(THREAD_READY_MSG, 0, 0);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    aRunTask(Msg.message);
    win::DispatchMessage(Msg);
  }
}

bool TCommonBookmarkImporter::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  const win::HWND Target = FWinControl.load();
  return !Terminated() && Target != 0 && win::PostMessage(Target, aMsg, aWParam, aLParam);
}

void TCommonBookmarkImporter::ClearBookmarkList() { FBookmarkList.ClearAndFree(); }

void TCommonBookmarkImporter::CopyBookmarkList(const TBookmarkList&) {}

void TCommonBookmarkImporter::ReadBookmarkNodes(int, QXmlStreamReader& aReader) { aReader.skipCurrentElement(); }

void TCommonBookmarkImporter::WriteBookmarkNodes(int, QXmlStreamWriter&) {}

bool TCommonBookmarkImporter::CreateImportFolder(int&) { return false; }

bool TCommonBookmarkImporter::CreateImportFolder2(int&) { return false; }

bool TCommonBookmarkImporter::OpenBookmarkFile(const QString& aPath, QFile& aFile) {
  const QFileInfo Info(aPath);
  if (aPath.isEmpty() || !Info.isFile()) return false;
  if (Info.size() > kMaxBookmarkFileSize) {
    qCWarning(lcStorage) << aPath << "is too large for a bookmark file:" << Info.size() << "bytes";
    return false;
  }
  aFile.setFileName(aPath);
  return aFile.open(QIODevice::ReadOnly);
}

void TCommonBookmarkImporter::ImportBookmarks() {
  FThreadTask = IMPORT_TASK_XBEL;
  bool Result = false;
  {
    ClearBookmarkList();
    FNewID = 1;
    int Position = 0;
    if (!FilePath().isEmpty() && QFileInfo(FilePath()).isFile() && CreateImportFolder(Position)) {
      Result = ReadXBELFile(FNewID - 1);
      FBookmarkList.SortBookmarks();
    }
  }
  (void)SendCompMessage(BOOKMARKS_IMPORTED_MSG, Result ? 1 : 0, IMPORT_TASK_XBEL);
  FThreadTask = 0;
}

void TCommonBookmarkImporter::ExportBookmarks() {
  FThreadTask = EXPORT_TASK_XBEL;
  bool Result = false;
  if (!FilePath().isEmpty() && FBookmarkList.Count() > 0) {
    Result = WriteXBELFile();
    ClearBookmarkList();
  }
  (void)SendCompMessage(BOOKMARKS_EXPORTED_MSG, Result ? 1 : 0, EXPORT_TASK_XBEL);
  FThreadTask = 0;
}

bool TCommonBookmarkImporter::ReadXBELFile(int aParentID) {
  QFile File;
  if (!OpenBookmarkFile(FilePath(), File)) return false;
  QXmlStreamReader Reader(&File);
  if (!Reader.readNextStartElement()) {
    qCWarning(lcStorage) << FilePath() << "holds no XML document:" << Reader.errorString();
    return false;
  }
  ReadBookmarkNodes(aParentID, Reader);
  // Whatever follows the document element must still be well-formed XML.
  while (!Reader.atEnd()) Reader.readNext();
  if (Reader.hasError()) {
    qCWarning(lcStorage) << FilePath() << "is no readable XBEL file:" << Reader.errorString() << "at line"
                         << Reader.lineNumber();
    return false;
  }
  return true;
}

void TCommonBookmarkImporter::StartXBELDocument(QIODevice& aDevice, QXmlStreamWriter& aWriter) {
  // The writer would name the encoding "UTF-8"; the files carry it in lower case.
  aDevice.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
  aWriter.setAutoFormatting(true);
  aWriter.setAutoFormattingIndent(2);
  aWriter.writeStartElement(QStringLiteral("xbel"));
}

bool TCommonBookmarkImporter::WriteXBELFile() {
  FBookmarkList.SortBookmarks();
  BuildChildMap();
  QSaveFile File(FilePath());
  if (!File.open(QIODevice::WriteOnly)) {
    qCWarning(lcStorage) << FilePath() << "cannot be written:" << File.errorString();
    FChildMap.clear();
    return false;
  }
  QXmlStreamWriter Writer(&File);
  StartXBELDocument(File, Writer);
  WriteBookmarkNodes(FRootID, Writer);
  Writer.writeEndElement();
  Writer.writeEndDocument();
  FChildMap.clear();
  if (Writer.hasError() || !File.commit()) {
    qCWarning(lcStorage) << FilePath() << "could not be saved:" << File.errorString();
    return false;
  }
  return true;
}

void TCommonBookmarkImporter::BuildChildMap() {
  FChildMap.clear();
  for (int I = 0; I < FBookmarkList.Count(); ++I) {
    TCommonBookmark* Entry = FBookmarkList[I];
    if (Entry != nullptr) FChildMap[Entry->ParentID()].append(Entry);
  }
}

const QVector<TCommonBookmark*>& TCommonBookmarkImporter::ChildrenOf(int aParentID) const {
  static const QVector<TCommonBookmark*> kNone;
  const auto Found = FChildMap.constFind(aParentID);
  return Found == FChildMap.constEnd() ? kNone : *Found;
}
