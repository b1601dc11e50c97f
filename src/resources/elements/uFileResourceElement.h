#pragma once
// The element whose result is a file on disk rather than something shown: the
// public suffix list, spell-checker dictionaries and the phishing list are fetched
// with it. Processing stores the bytes as a file, unpacks a ZIP archive into a
// folder or inflates a gzip or zlib stream into a file, then tells its thread and
// dictionary owners.
#include <QString>

#include "resources/elements/uResourceElement.h"

class IResourceManagerLink;

// How processing writes the downloaded bytes; any other value stores them as they are.
constexpr qint32 FILE_COMPRESSION_NONE = 0;
constexpr qint32 FILE_COMPRESSION_ZIP = 1;
constexpr qint32 FILE_COMPRESSION_ZLIB = 2;

class TFileResourceElement : public TResourceElement {
 public:
  explicit TFileResourceElement(quint32 aID) : TResourceElement(aID) {}

  bool IsFile() const override { return true; }
  qint32 ResourceType() const override { return 14; }
  // The extension of FileName, dot included; empty when it has none.
  QString DefaultExtension() const override;
  QString GetDefaultFileName() const override { return FFileName; }
  // On a task child thread: writes the file (or the archive's files), sets status
  // 3 or 6 and tells the owners.
  void ProcessElement() override;
  // Thread owners get RESOURCE_FINISHED_JOB_MSG on their thread; dictionary owners
  // on their thread and, when added with a form, on its window as well.
  void OwnerSetCompleted() override;

  // The target name without folder; set by the creator, never by a server.
  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& aValue) { FFileName = aValue; }
  // The target folder, ending in a path delimiter.
  const QString& FilePath() const { return FFilePath; }
  void SetFilePath(const QString& aValue) { FFilePath = aValue; }
  qint32 CompressionType() const { return FCompressionType; }
  void SetCompressionType(qint32 aValue) { FCompressionType = aValue; }
  // The central service object, when the creator sets it.
  IResourceManagerLink* DownloadManager() const { return FDownloadManagerObj; }
  void SetDownloadManager(IResourceManagerLink* aValue) { FDownloadManagerObj = aValue; }

 private:
  QString FFileName;
  QString FFilePath;
  qint32 FCompressionType = FILE_COMPRESSION_ZIP;
  IResourceManagerLink* FDownloadManagerObj = nullptr;
};
