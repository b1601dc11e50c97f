/*
 * Writes a downloaded file to disk in the way its compression type asks for, then tells the owners
 * whether or not that worked.
 */
#include "resources/elements/uFileResourceElement.h"

QString TFileResourceElement::DefaultExtension() const {
  const qsizetype Dot = FFileName.lastIndexOf(QLatin1Char('.'));
  return Dot < 0 ? QString() : FFileName.mid(Dot);
}

void TFileResourceElement::ProcessElement() {
  // Stays false for an empty download, which is therefore marked as failed without touching the
  // disk.
  bool Done = false;
  if (GetRawStreamSize() > 0) {
    switch (FCompressionType) {
      case FILE_COMPRESSION_ZIP: Done = DecompressZIPStream(FFilePath); break;
      case FILE_COMPRESSION_ZLIB: Done = DecompressZLIBStream(FFilePath, FFileName); break;
      default:
        HasContents = true;
        Done = SaveToFile(FFilePath + FFileName);
        break;
    }
  }
  SetProcessed(Done);
  OwnerSetCompleted();
}

void TFileResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::FileCompleted, NoticeFacts());
}
