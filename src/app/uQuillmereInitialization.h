#pragma once
// What runs from process start to exit. One executable is the user's program
// and every browser-runtime sub-process: the runtime's "type" switch with a
// value takes the sub-process path, anything else the main path. The main path
// keeps one instance per user: a second one hands its command line over to the
// running one and ends; the first one makes the runtimes, the hidden main form
// and runs the message loop, then cleans up, deletes the temporary folders and
// restarts itself when asked to.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/uBrowserRuntimeLink.h"

// Exit codes besides 0.
constexpr int kExitNoDisplay = 2;
constexpr int kExitThreadsLeft = 3;
constexpr int kExitRuntimeFailed = 5;
// The program runs for this user, took no command line and did not end.
constexpr int kExitInstanceBusy = 6;
// The program ended before it showed its window, and nothing said why.
constexpr int kExitNoWindow = 7;

// Early initialisation, once, before anything else: portable mode and the
// program folder's writability (foundation/uStartUpFlags.h).
void InitializeProcessFlags();
// Portable mode with a program folder that takes no files.
bool PortableReadOnlyMode();

// The folders the runtimes use. In portable read-only mode nothing goes to the
// program folder: no disk cache, and the user data in a private temporary
// folder (aPrivateUserData) that is deleted after a normal exit.
struct TStartUpFolders {
  QString Cache;
  QString RootCache;
  QString UserData;
  QString LegacyCookies;
  QString TempCache;
  QString WebView2UserData;
  QString CustomStyles;
};
TStartUpFolders StartUpFolders(const QString& aDataFolder, bool aPortableReadOnly, const QString& aPrivateUserData);

// Whether the cache is deleted at this start for the frequency setting (0 never,
// 1 always, 2 a day, 3 a week, 4 a month, 5 three months, 6 six months, 7 a
// year), the last deletion and now (both UTC day counts).
bool CacheDeletionDue(int aFrequency, double aLastDeletion, double aNow);
// The user agent the runtime gets for the stored choice; empty for its own.
QString UserAgentOfIndex(int aIndex, const QString& aCustomUserAgent);

// The settings records, from the start-up readers.
TGlobalCEFAppSettings ReadGlobalCEFAppSettings(const TStartUpFolders& aFolders, TCefProcessType aProcessType,
                                               double aNowUTC);
TWebView2LoaderSettings ReadWebView2LoaderSettings(const TStartUpFolders& aFolders, const QString& aLanguage);

// Moves "Cookies" and "Cookies-journal" of the old cookie folder into the cache
// folder where the cache has none of that name, then removes the old folder
// when it is empty.
void MoveLegacyCookies(const QString& aCacheFolder, const QString& aLegacyFolder);
// Deletes a folder and all it holds; a link inside is removed, never followed.
// True when nothing is left of it.
[[nodiscard]] bool DeleteFolderTree(const QString& aFolder);

// The parameters joined with a carriage return between them.
QString JoinCommandLine(const QStringList& aParameters);

// The process's runtime objects and folders from start to exit; main thread only.
class TQuillmereProcess {
 public:
  explicit TQuillmereProcess(std::shared_ptr<IBrowserRuntime> aRuntime) : FRuntime(std::move(aRuntime)) {}
  // Ends the runtime when it is still there.
  ~TQuillmereProcess();
  TQuillmereProcess(const TQuillmereProcess&) = delete;
  TQuillmereProcess& operator=(const TQuillmereProcess&) = delete;

  // The folders for a process of that type; in portable read-only mode the main
  // process makes its private "User Data" folder here.
  void PrepareFolders(TCefProcessType aProcessType);
  // Creates and configures the runtime's application object; false without a
  // runtime or when it could not be made.
  [[nodiscard]] bool CreateGlobalCEFApp(TCefProcessType aProcessType);
  // After a message loop that ended normally.
  void MarkFoldersForDeletion();
  // Ends the runtime, then deletes the folders marked for deletion.
  void FinalizeGlobalObjects();

  IBrowserRuntime* Runtime() const { return FRuntime.get(); }
  const TStartUpFolders& Folders() const { return FFolders; }
  QString PrivateUserData() const { return FPrivateUserData; }

 private:
  void DestroyGlobalCEFApp();

  std::shared_ptr<IBrowserRuntime> FRuntime;
  bool FRuntimeCreated = false;
  TStartUpFolders FFolders;
  QString FPrivateUserData;
  bool FDeleteUserDataAtExit = false;
  bool FDeleteTempCacheAtExit = false;
};

// The runtime's sub-process of the parameters' process type, run to its end on
// the registered runtime; its exit code. Tools that make the program's main
// module serve their runtime's sub-processes with it too.
int RunChromiumSubProcess(const QStringList& aParameters);

// The whole run; its exit code.
int RunQuillmere(int argc, char* argv[]);
