// The speed-dial tiles of the importer, read from and written to an XBEL-family
// file of "speeddial" elements.
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "bookmarks/uBookmarkImporter.h"
#include "service/manager/uSpeedDialItem.h"
#include "storage/core/uStorageLog.h"

void TBookmarkImporter::ImportSpeedDial() {
  FThreadTask = IMPORT_TASK_SPEEDDIAL;
  bool Result = false;
  FSpeedDialList.ClearAndFree();
  Result = ReadSpeedDialFile();
  SendImported(IMPORT_TASK_SPEEDDIAL, Result);
}

bool TBookmarkImporter::ReadSpeedDialFile() {
  QFile File;
  if (!OpenBookmarkFile(FilePath(), File)) return false;
  QXmlStreamReader Reader(&File);
  if (!Reader.readNextStartElement()) {
    qCWarning(lcStorage) << FilePath() << "holds no XML document:" << Reader.errorString();
    return false;
  }
  while (!Terminated() && Reader.readNextStartElement()) {
    if (Reader.name().compare(QLatin1StringView("speeddial"), Qt::CaseInsensitive) != 0) {
      Reader.skipCurrentElement();
      continue;
    }
    const QString Address = Reader.attributes().value(QLatin1StringView("href")).toString();
    QString Title;
    bool Titled = false;
    while (Reader.readNextStartElement()) {
      if (!Titled && Reader.name().compare(QLatin1StringView("title"), Qt::CaseInsensitive) == 0) {
        Title = Reader.readElementText(QXmlStreamReader::IncludeChildElements);
        Titled = true;
      } else {
        Reader.skipCurrentElement();
      }
    }
    auto Tile = std::make_unique<TSpeedDialItem>();
    Tile->SetURI(Address);
    Tile->SetTitle(Titled ? Title : Address);
    Tile->SetPosition(FSpeedDialList.Count());
    FSpeedDialList.Add(Tile.release());  // the list owns its tiles
  }
  while (!Reader.atEnd()) Reader.readNext();
  if (Reader.hasError()) {
    qCWarning(lcStorage) << FilePath() << "is no readable speed-dial file:" << Reader.errorString();
    return false;
  }
  return true;
}

void TBookmarkImporter::ExportSpeedDial() {
  FThreadTask = EXPORT_TASK_SPEEDDIAL;
  bool Result = false;
  if (!FilePath().isEmpty() && FSpeedDialList.Count() > 0) Result = WriteSpeedDialFile();
  FSpeedDialList.ClearAndFree();
  SendExported(EXPORT_TASK_SPEEDDIAL, Result);
}

bool TBookmarkImporter::WriteSpeedDialFile() {
  QSaveFile File(FilePath());
  if (!File.open(QIODevice::WriteOnly)) {
    qCWarning(lcStorage) << FilePath() << "cannot be written:" << File.errorString();
    return false;
  }
  QXmlStreamWriter Writer(&File);
  StartXBELDocument(File, Writer);
  for (int I = 0; I < FSpeedDialList.Count() && !Terminated(); ++I) {
    const TSpeedDialItem* Tile = FSpeedDialList[I];
    if (Tile == nullptr) continue;
    Writer.writeStartElement(QStringLiteral("speeddial"));
    Writer.writeAttribute(QStringLiteral("href"), Tile->URI());
    Writer.writeTextElement(QStringLiteral("title"), Tile->Title());
    Writer.writeEndElement();
  }
  Writer.writeEndElement();
  Writer.writeEndDocument();
  if (Writer.hasError() || !File.commit()) {
    qCWarning(lcStorage) << FilePath() << "could not be saved:" << File.errorString();
    return false;
  }
  return true;
}
