// How the Chromium tab saves its page: as HTML or text through the runtime's
// source and text answers, as an Internet shortcut, as an MHTML snapshot or a
// PNG screenshot through DevTools methods run on its own browser, and as a PDF
// printed by the runtime. Only the answer to the last capture asked for is
// written; HTML and text are written in UTF-8, so no character of the page is lost.
#include <QFile>
#include <QRegularExpression>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "i18n/uTranslations.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uPageFiles.h"

namespace {

constexpr int kSlotDocument = 204;   // "Document"
constexpr int kSlotPDFFiles = 1376;  // "PDF files"
// The save command's filters.
constexpr int kFilterHTML = 1;
constexpr int kFilterShortcut = 2;
constexpr int kFilterMHTML = 3;
constexpr int kFilterText = 4;
// The last id before the count starts at 0 again.
constexpr int kLastDevToolsMethodID = 2147483646;

// Writes aBytes as the whole new content of aFileName; false (logged) when it cannot.
bool WriteWholeFile(const QString& aFileName, const QByteArray& aBytes) {
  QFile File(aFileName);
  if (File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aBytes) == aBytes.size()) return true;
  qCWarning(lcWebChromium).noquote() << "the page could not be saved to" << aFileName << ":" << File.errorString();
  return false;
}

}  // namespace

int THTTPCEFPanel::NextDevToolsMethodID(int aID) { return aID >= kLastDevToolsMethodID ? 0 : aID + 1; }

int THTTPCEFPanel::DevToolsMethodID() {
  TCSGuard Guard(FDevToolsMethodCS.get());
  return Guard ? FDevToolsMethodID : 0;
}

// --- The captures -----------------------------------------------------------------------------------

void THTTPCEFPanel::StartDevToolsCapture(const QString& aMethod, const TRefPtr<ICefDictionaryValue>& aParams,
                                         const QString& aFileName, bool aMHTML) {
  int ID = 0;
  {
    TCSGuard Guard(FDevToolsMethodCS.get());
    if (!Guard || FWebBrowser == nullptr) return;
    // Each request clears the other kind's flag, so a flag whose answer never
    // came cannot take the answer of this one.
    FSavingMHTML = aMHTML;
    FSavingPNG = !aMHTML;
    FDevToolsMethodFilename = aFileName;
    FDevToolsMethodID = NextDevToolsMethodID(FDevToolsMethodID);
    ID = FDevToolsMethodID;
  }
  // Called without the section: the result, which takes it, may come on any thread.
  (void)FWebBrowser->ExecuteDevToolsMethod(ID, aMethod, aParams);
}

void THTTPCEFPanel::RequestScreenshot(const QString& aFileName) {
  StartDevToolsCapture(QStringLiteral("Page.captureScreenshot"), nullptr, aFileName, false);
}

void THTTPCEFPanel::RequestMHTMLSnapshot(const QString& aFileName) {
  const TRefPtr<ICefDictionaryValue> Params = TCefDictionaryValueRef::New();
  if (!Params || !Params->SetString(QStringLiteral("format"), QStringLiteral("mhtml"))) return;
  StartDevToolsCapture(QStringLiteral("Page.captureSnapshot"), Params, aFileName, true);
}

void THTTPCEFPanel::WriteDevToolsMethodResult(int aMessageID, bool aSuccess, const QString& aData) {
  if (!aSuccess) return;
  QString FileName;
  {
    TCSGuard Guard(FDevToolsMethodCS.get());
    // The answer to a request that a later one replaced is dropped.
    if (!Guard || aMessageID != FDevToolsMethodID) return;
    FileName = FDevToolsMethodFilename;
  }
  if (aData.isEmpty()) return;
  QByteArray Bytes;
  if (FSavingMHTML.exchange(false))
    Bytes = aData.toUtf8();
  else if (FSavingPNG.exchange(false))
    Bytes = QByteArray::fromBase64(aData.toLatin1());
  if (!Bytes.isEmpty()) (void)WriteWholeFile(FileName, Bytes);
}

void THTTPCEFPanel::WritePageTextResult(const QString& aText) {
  // Both flags go, also when the file cannot be written.
  const bool HTML = FSavingHTML.exchange(false);
  const bool Text = FSavingText.exchange(false);
  if (!HTML && !Text) return;
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList Lines = aText.split(kLineBreak);
  // Every line ends with CR LF, the last one too.
  if (!Lines.isEmpty() && Lines.last().isEmpty()) Lines.removeLast();
  QString Content = Lines.join(QStringLiteral("\r\n"));
  if (!Lines.isEmpty()) Content += QStringLiteral("\r\n");
  (void)WriteWholeFile(FFileName, Content.toUtf8());
}

void THTTPCEFPanel::SaveAsImage() {
  if (FWebBrowser == nullptr) return;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  QString Path;
  if (!ChoosePagePicturePath(ParentFormHandle(), CurrentTitle(),
                             Settings != nullptr ? Settings->DownloadsDir() : QString(),
                             [this](const QString& aCaption, const QString& aText) {
                               return ShowQuestionMsg(aCaption, aText);
                             },
                             Path))
    return;
  RequestScreenshot(Path);
}

// --- The save and print commands --------------------------------------------------------------------

void THTTPCEFPanel::ButtonBarSaveFile(TObject*, const QString& aFileName, int aFilterIndex) {
  if (FWebBrowser == nullptr || aFileName.isEmpty()) return;
  switch (aFilterIndex) {
    case kFilterHTML:
      FFileName = WebPageFileName(aFileName);
      FSavingHTML = true;
      FWebBrowser->RetrieveHTML();
      break;
    case kFilterShortcut:
      if (!SaveURLFile(ShortcutFileName(aFileName), CurrentURI()))
        qCWarning(lcWebChromium).noquote() << "the shortcut could not be saved to" << aFileName;
      break;
    case kFilterMHTML: RequestMHTMLSnapshot(WithFileExtension(aFileName, QStringLiteral("mht"))); break;
    case kFilterText:
      FFileName = WithFileExtension(aFileName, QStringLiteral("txt"));
      FSavingText = true;
      FWebBrowser->RetrieveText();
      break;
    default: break;
  }
}

void THTTPCEFPanel::ButtonBarPrintToPDF(TObject*) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (FWebBrowser == nullptr || Settings == nullptr) return;
  QString Title = CurrentTitle();
  if (Title.isEmpty()) Title = Tr(kSlotDocument);
  QString Path;
  if (!ChoosePageFilePath(
          ParentFormHandle(), Title, Tr(kSlotPDFFiles), QStringLiteral("pdf"), Settings->DownloadsDir(),
          [this](const QString& aCaption, const QString& aText) { return ShowQuestionMsg(aCaption, aText); }, Path))
    return;
  FWebBrowser->PrintToPDF(Path, Title, CurrentURI());
}
