#include "foundation/uProfileFolders.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/SpecialFolders.h"

namespace {

// The product's web search page, the home page a new profile starts with.
const QString kProductSearchPage = QStringLiteral("https://search.quillmere.example/");
constexpr int kDesignPixelsPerInch = 96;

bool InMemoryMode() { return PortableMode() && !DataFolderWritable(); }

// The user-data folder, or empty when the engines must keep this data in memory.
QString EngineFolder(const QString& aSubFolder) {
  if (InMemoryMode()) return {};
  const QString Folder = GetAppDataFolder();
  return Folder.isEmpty() ? QString() : Folder + aSubFolder;
}

void DeleteFolder(const QString& aFolder) {
  if (aFolder.isEmpty()) return;
  std::error_code Error;
  const std::filesystem::path Path(QFile::encodeName(aFolder).toStdString());
  if (std::filesystem::is_directory(std::filesystem::symlink_status(Path, Error))) std::filesystem::remove_all(Path, Error);
}

}  // namespace

QString GetCEFRootCacheFolder() { return EngineFolder(QString()); }
QString GetCEFCacheFolder() { return EngineFolder(QStringLiteral("cache")); }
QString GetCEFCookiesFolder() { return EngineFolder(QStringLiteral("cookies")); }
QString GetTempCacheFolder() { return EngineFolder(QStringLiteral("tempcache")); }

QString GetCEFUserDataFolder() {
  return InMemoryMode() ? GetTempUserDataFolder() : EngineFolder(QStringLiteral("User Data"));
}

QString GetTempUserDataFolder() {
  const QString Temp = win::SystemFolders()->TempPath();
  return Temp.isEmpty() ? QString() : Temp + u'/' + QStringLiteral("User Data");
}

QString GetWebView2UserDataFolder() {
  const QString Folder = EngineFolder(QStringLiteral("WebView"));
  return Folder.isEmpty() ? QString() : Folder + u'/' + QStringLiteral("UserData");
}

QString GetLegacyEngineFolder() { return EngineFolder(QStringLiteral("Legacy")); }

void DeleteTempUserDataFolder() { DeleteFolder(GetTempUserDataFolder()); }
void DeleteTempCacheFolder() { DeleteFolder(GetTempCacheFolder()); }

bool GetMyDocumentsFolder(QString& aFolder) {
  aFolder = GetMyDocumentsFolder();
  return !aFolder.isEmpty();
}

bool GetDownloadsFolder(QString& aFolder) {
  aFolder = win::SystemFolders()->DownloadsFolder();
  return !aFolder.isEmpty();
}

void GetDefaultEngineSettings(QString& aDefaultFont, QString& aDefaultViewerFont, QString& aSerifFamilyFont,
                              QString& aSansserifFamilyFont, QString& aCursiveFamilyFont, QString& aFantasyFamilyFont,
                              QString& aMonospaceFamilyFont, QString& aShelldlgFont, QString& aShelldlg2Font,
                              QString& aSimbolFont, QString& aHomePage, bool& aUseMinimumFontHeight,
                              bool& aShowDeveloperTools, int& aMinimumFontHeight, int& aMaxCSSImportLevel,
                              int& aTimerInterval, int& aTimerInitialDelay) {
  aDefaultFont = QStringLiteral("Times New Roman");
  aDefaultViewerFont = QStringLiteral("Arial");
  aSerifFamilyFont = QStringLiteral("Times New Roman");
  aSansserifFamilyFont = QStringLiteral("Arial");
  aCursiveFamilyFont = QStringLiteral("Times New Roman");
  aFantasyFamilyFont = QStringLiteral("Terminal");
  aMonospaceFamilyFont = QStringLiteral("Courier New");
  aShelldlgFont = QStringLiteral("Microsoft Sans Serif");
  aShelldlg2Font = QStringLiteral("Tahoma");
  aSimbolFont = QStringLiteral("Marlett");
  aHomePage = kProductSearchPage;
  aUseMinimumFontHeight = false;
  aShowDeveloperTools = false;
  aMinimumFontHeight = 9;
  aMaxCSSImportLevel = 50;
  aTimerInterval = 1000;
  aTimerInitialDelay = 1000;
}

QString GetDefaultIconSet() {
  return GetScreenPixelsPerInch() <= kDesignPixelsPerInch ? QStringLiteral("Fugue") : QStringLiteral("FatCow");
}
