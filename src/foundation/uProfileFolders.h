#pragma once
// Where the browser engines keep caches, cookies and profiles, the user's
// documents and downloads folders, and the defaults the own HTML engine starts
// from. In portable mode on a read-only folder the engines must not write below
// the program folder: their folders are then empty, which tells them to keep the
// data in memory, and the profile moves to the temporary folder.
#include <QString>

QString GetCEFRootCacheFolder();
QString GetCEFCacheFolder();
QString GetCEFCookiesFolder();
QString GetTempCacheFolder();
QString GetCEFUserDataFolder();
// The user's temporary folder + "/" + "User Data", in every mode.
QString GetTempUserDataFolder();
QString GetWebView2UserDataFolder();
// The legacy browser control's profile.
QString GetLegacyEngineFolder();

// Delete the folder with everything in it when it exists; links inside are
// removed, never followed. Failures are swallowed.
void DeleteTempUserDataFolder();
void DeleteTempCacheFolder();

// False with an empty text when the host names no such folder.
[[nodiscard]] bool GetMyDocumentsFolder(QString& aFolder);
[[nodiscard]] bool GetDownloadsFolder(QString& aFolder);

void GetDefaultEngineSettings(QString& aDefaultFont, QString& aDefaultViewerFont, QString& aSerifFamilyFont,
                              QString& aSansserifFamilyFont, QString& aCursiveFamilyFont, QString& aFantasyFamilyFont,
                              QString& aMonospaceFamilyFont, QString& aShelldlgFont, QString& aShelldlg2Font,
                              QString& aSimbolFont, QString& aHomePage, bool& aUseMinimumFontHeight,
                              bool& aShowDeveloperTools, int& aMinimumFontHeight, int& aMaxCSSImportLevel,
                              int& aTimerInterval, int& aTimerInitialDelay);

// "Fugue" up to 96 pixels per inch, "FatCow" above.
QString GetDefaultIconSet();
