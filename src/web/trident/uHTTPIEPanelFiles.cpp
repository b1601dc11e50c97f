// The legacy tab's page files: the page's source saved to a stream, a text or a
// file, a page loaded from a stream, a text or a file, the source shown in a
// text tab, the page saved as a web page, a shortcut or a picture.
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "foundation/uURI.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uPageTabBody.h"
#include "web/common/uPageFiles.h"
#include "web/trident/uHTTPIEPanel.h"
#include "web/trident/uTridentLog.h"

// --- Saving and loading ---------------------------------------------------------------------------

bool THTTPIEPanel::SaveToStream(QIODevice& aStream) { return FWebBrowser != nullptr && FWebBrowser->SaveToStream(aStream); }

// Gathers the page in memory through SaveToStream and decodes it as UTF-8. On failure aString is
// left unchanged, so callers must look at the result and not at the text.
bool THTTPIEPanel::SaveToString(QString& aString) {
  QByteArray Bytes;
  QBuffer Stream(&Bytes);
  if (!Stream.open(QIODevice::WriteOnly) || !SaveToStream(Stream)) return false;
  aString = QString::fromUtf8(Bytes);
  return true;
}

bool THTTPIEPanel::SaveToFile(const QString& aFileName) {
  // A page that cannot be written whole leaves an existing file as it was.
  QSaveFile File(aFileName);
  // The order matters: if SaveToStream fails, commit() is never reached, and QSaveFile discards
  // its temporary file instead of replacing the target.
  return File.open(QIODevice::WriteOnly) && SaveToStream(File) && File.commit();
}

bool THTTPIEPanel::LoadFromStream(QIODevice& aStream) {
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  // Tested after ShowWebBrowser, so it judges the browser as that call left it.
  if (FWebBrowser == nullptr) return false;
  // The old load is stopped and its resources released before the new document begins; in the
  // other order they could mix with those of the new one.
  StopLoading();
  UnregisterFromResources();
  // A stream has no address of its own, so the document begins with an empty one. If it cannot
  // begin, the stream is not read.
  return BeginDocument(QString(), true, true) && FWebBrowser->LoadFromStream(aStream);
}

bool THTTPIEPanel::LoadFromString(const QString& aString) {
  // Encoded as UTF-8, the encoding SaveToString decodes. The buffer reads these bytes in place, so
  // they must outlive the call.
  QByteArray Bytes = aString.toUtf8();
  QBuffer Stream(&Bytes);
  return Stream.open(QIODevice::ReadOnly) && LoadFromStream(Stream);
}

bool THTTPIEPanel::LoadFromFile(const QString& aFileName) {
  if (aFileName.isEmpty() || !QFileInfo(aFileName).isFile()) return false;
  TURI URI;
  // Made absolute first, so the address does not depend on the current directory. The file is then
  // opened as a normal navigation, not through LoadFromStream.
  URI.SetFilePath(QFileInfo(aFileName).absoluteFilePath());
  return OpenURI(URI.URI(), true);
}

bool THTTPIEPanel::RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_Text(aStrings, aTabCaption);
}

void THTTPIEPanel::ViewSource() {
  QByteArray Bytes;
  QBuffer Stream(&Bytes);
  // Opened for reading and writing because the same buffer is filled by SaveToStream and then
  // rewound for the reader; without the seek the reader would start at the end and find no lines.
  if (FWebBrowser != nullptr && Stream.open(QIODevice::ReadWrite) && SaveToStream(Stream)) {
    (void)Stream.seek(0);
    QTextStream Reader(&Stream);
    QStringList Lines;
    while (!Reader.atEnd()) Lines << Reader.readLine();
    (void)RequestNewTab_Text(Lines, CurrentURI());
  }
  RefreshTabs();
}

// --- The bar's saving ------------------------------------------------------------------------------

void THTTPIEPanel::ButtonBarSaveFile(TObject*, const QString& aFileName, int aFilterIndex) {
  if (aFileName.isEmpty()) return;
  // The filter index counts from 1: the first entry writes the page, the second a shortcut to its
  // address. Any other index saves nothing.
  switch (aFilterIndex) {
    case 1:
      if (!SaveToFile(WebPageFileName(aFileName)))
        qCWarning(trident::lcTrident).noquote() << "the page was not saved to" << aFileName;
      break;
    case 2:
      if (!SaveURLFile(ShortcutFileName(aFileName), CurrentURI()))
        qCWarning(trident::lcTrident).noquote() << "the shortcut was not saved to" << aFileName;
      break;
    default: break;
  }
}

void THTTPIEPanel::ButtonBarSaveAsImage(TObject*) { SaveAsImage(); }

void THTTPIEPanel::SaveAsImage() {
  if (FWebBrowser == nullptr) return;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  QString Path;
  // False means no path was chosen, and nothing is written. Without settings the suggested folder
  // is empty.
  if (!ChoosePagePicturePath(
          ParentFormHandle(), DocumentTitle(), Settings != nullptr ? Settings->DownloadsDir() : QString(),
          [this](const QString& aCaption, const QString& aText) { return ShowQuestionMsg(aCaption, aText); }, Path))
    return;
  if (!FWebBrowser->SaveAsPNG(Path))
    qCWarning(trident::lcTrident).noquote() << "the page's picture was not saved to" << Path;
}
