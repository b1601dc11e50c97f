/*
 * Answers the document panel's questions by passing them on to the one download manager it refers
 * to. Settings are not cached: each getter asks the manager again, so a changed setting shows at
 * the next call. The only state kept here is the documents' own link and the print range, which
 * SetPrintRange stores and PrintSettings later combines with the user's stored margins and
 * positions. The manager is held by reference and must outlive this object.
 */
#include "html/panel/uDocPanelCentralLink.h"

#include <QStringList>
#include <algorithm>

#include "foundation/uProfileFolders.h"
#include "service/manager/uDocumentCentralLink.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uHTTPConfigInfo.h"

namespace {

// The item type of a download queued from a page.
constexpr int kPageDownload = 0;

// Fetches the whole record even when the caller wants one field; the two lists are required by the
// call and dropped. A caller that needs several fields should keep one copy, so that they all come
// from the same moment.
THTTPConfigInfo ConfigInfo(TDownloadManager& aManager) {
  THTTPConfigInfo info;
  QStringList contentTypes;
  QStringList actions;
  DocumentPanelCalls(&aManager)->HTTP_GetConfigInfo(info, contentTypes, actions);
  return info;
}

}  // namespace

TDocPanelCentralLink::TDocPanelCentralLink(TDownloadManager& aManager)
    : FManager(aManager), FDocuments(std::make_unique<TDocumentCentralLink>(aManager)) {}

// Defined here, where TDocumentCentralLink is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TDocPanelCentralLink::~TDocPanelCentralLink() = default;

// The pointer is borrowed and ends with this object.
IDocumentCentral* TDocPanelCentralLink::DocumentCentral() { return FDocuments.get(); }

int TDocPanelCentralLink::Status() { return DocumentPanelCalls(&FManager)->Status(); }

// Starts from the defaults in TDocPanelSettings, lays the user's stored values over them, and last
// takes the engine's own values for what the manager does not store.
TDocPanelSettings TDocPanelCentralLink::EngineSettings() {
  const THTTPConfigInfo info = ConfigInfo(FManager);
  TDocPanelSettings settings;
  // A setting the user never set keeps the panel's default.
  const auto take = [](QString& aSetting, const QString& aValue) {
    // An empty DefaultFont, for instance, leaves "Times New Roman" in place.
    if (!aValue.isEmpty()) aSetting = aValue;
  };
  take(settings.DefaultFont, info.DefaultFont);
  take(settings.DefaultViewerFont, ManagerSettings(&FManager)->DefaultViewerFont());
  take(settings.SerifFamilyFont, info.SerifFamilyFont);
  take(settings.SansserifFamilyFont, info.SansserifFamilyFont);
  take(settings.CursiveFamilyFont, info.CursiveFamilyFont);
  take(settings.FantasyFamilyFont, info.FantasyFamilyFont);
  take(settings.MonospaceFamilyFont, info.MonospaceFamilyFont);
  take(settings.ShelldlgFont, info.ShelldlgFont);
  take(settings.Shelldlg2Font, info.Shelldlg2Font);
  take(settings.SimbolFont, info.SimbolFont);
  take(settings.HomePage, info.HomePage);
  // Zero or less counts as not set and leaves the default of 9.
  if (info.MinimumFontHeight > 0) settings.MinimumFontHeight = info.MinimumFontHeight;
  settings.UseMinimumFontHeight = ManagerSettings(&FManager)->UseMinimumFontHeight();
  // No setting of the manager stores these: they are the engine's own values.
  QString unused;
  // These receive results that are not wanted here, so that they cannot overwrite the user's
  // values taken above.
  bool unusedFlag = false;
  int unusedNumber = 0;
  int importLevel = 0;
  int interval = 0;
  int initialDelay = 0;
  GetDefaultEngineSettings(unused, unused, unused, unused, unused, unused, unused, unused, unused, unused, unused,
                           unusedFlag, settings.ShowDeveloperTools, unusedNumber, importLevel, interval, initialDelay);
  // The numbers come back as int and are converted to the unsigned fields of the settings.
  settings.MaxCSSImportLevel = static_cast<quint32>(importLevel);
  settings.TimerInterval = static_cast<quint32>(interval);
  settings.TimerInitialDelay = static_cast<quint32>(initialDelay);
  return settings;
}

qint32 TDocPanelCentralLink::HistoryDepth() {
  const qint32 depth = ConfigInfo(FManager).HistoryDepth;
  // A depth of zero or less falls back to 3.
  return depth > 0 ? depth : 3;
}

// The user's choice for messages: browser and feed documents load what they link
// whatever it says.
bool TDocPanelCentralLink::LoadExternalLinks() { return ManagerSettings(&FManager)->LoadExternalLinks(); }

bool TDocPanelCentralLink::SendReferer() { return ConfigInfo(FManager).SendReferer; }

int TDocPanelCentralLink::CustomPPI() {
  const THTTPConfigInfo info = ConfigInfo(FManager);
  // 0 tells the panel to use the screen's own value, so a stored number has no effect while the
  // option is off.
  return info.UseCustomPPI ? info.CustomPPI : 0;
}

int TDocPanelCentralLink::DefaultWebBrowserPageType() {
  return ManagerSettings(&FManager)->DefaultWebBrowserPageType();
}

bool TDocPanelCentralLink::AskForDownloadDir() { return ConfigInfo(FManager).AskForDownloadDir; }

bool TDocPanelCentralLink::ClosePageOnNewTab() { return ManagerSettings(&FManager)->ClosePageOnNewTab(); }

bool TDocPanelCentralLink::AskOpenLink() { return ManagerSettings(&FManager)->AskOpenLink(); }

bool TDocPanelCentralLink::DefaultStyle() { return ManagerSettings(&FManager)->DefaultStyle(); }

bool TDocPanelCentralLink::RefreshDocs() { return ManagerSettings(&FManager)->RefreshDocs(); }

void TDocPanelCentralLink::SetRefreshDocs(bool aValue) { ManagerSettings(&FManager)->SetRefreshDocs(aValue); }

int TDocPanelCentralLink::GetContentTypeAction(const QString& aContentType) {
  return DocumentPanelCalls(&FManager)->GetContentTypeAction(aContentType);
}

void TDocPanelCentralLink::DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute) {
  DownloadListCalls(&FManager)->DownloaderList_AddPendingDownload(aURI, aAutoExecute, kPageDownload);
}

void TDocPanelCentralLink::SendFreeResources() { DocumentPanelCalls(&FManager)->SendFreeResources(); }

void TDocPanelCentralLink::RemoveDocFromResources(qint32 aDocID) { FDocuments->RemoveDocFromResources(aDocID); }

void TDocPanelCentralLink::ShowDownloadDlg() { DocumentPanelCalls(&FManager)->ShowDownloadDlg(); }

// Only remembers the values. They stay in force for later jobs too, until the next call replaces
// them.
void TDocPanelCentralLink::SetPrintRange(int aFrom, int aTo, int aCopies) {
  FPrintFrom = aFrom;
  FPrintTo = aTo;
  FPrintCopies = aCopies;
}

TDocumentPrintSettings TDocPanelCentralLink::PrintSettings() {
  const THTTPConfigInfo info = ConfigInfo(FManager);
  // A position outside the table of positions prints nothing there.
  const auto position = [](qint32 aValue) { return static_cast<quint8>(aValue >= 0 && aValue <= 6 ? aValue : 0); };
  TDocumentPrintSettings settings;
  // A negative margin from a damaged settings file counts as none.
  settings.Margins = TRect{std::max(0, info.PrinterMarginsLeft), std::max(0, info.PrinterMarginsTop),
                           std::max(0, info.PrinterMarginsRight), std::max(0, info.PrinterMarginsBottom)};
  settings.PrintBackground = info.PrintBackground;
  // The range is checked before the value is narrowed to 8 bits: 6 stays 6, while 7 and -1 become
  // 0. Unchecked, 257 would turn into position 1.
  settings.TitlePosition = position(info.PrinterTitle);
  settings.TimePosition = position(info.PrinterTime);
  settings.PageNumberPosition = position(info.PrinterPageNumber);
  settings.PrintFrom = FPrintFrom;
  settings.PrintTo = FPrintTo;
  // At least one copy is asked for, even if 0 was stored. The page range goes through unchanged, 0
  // and 0 meaning every page.
  settings.Copies = std::max(1, FPrintCopies);
  return settings;
}

void TDocPanelCentralLink::FitImageOnRect(int aIndex, gfx::HDC aDestHDC, const TRect& aDestRect) {
  DocumentPanelCalls(&FManager)->FitImageOnRect(aIndex, aDestHDC, aDestRect);
}
