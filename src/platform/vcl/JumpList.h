#pragma once
// The class library's taskbar jump list: a list of tasks, each starting a
// program with arguments, that the desktop offers on the program's launcher.
// On the Linux desktop the tasks become the actions of the program's desktop
// entry ("Actions=" of a .desktop file in the user's applications folder),
// which launchers and docks show on a right-click. The writer is replaceable:
// tests install a recorder. The application id names the list on the Windows
// taskbar only and is kept unused. Main thread only.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/Component.h"

struct TJumpListTask {
  QString Title;
  // The program to start and its arguments (one switch, say).
  QString Path;
  QString Arguments;
  // An icon file; empty for none.
  QString IconPath;
};

// Publishes a list of tasks for the program; false when it could not.
using TJumpListWriter = std::function<bool(const QString& aApplicationID, const std::vector<TJumpListTask>& aTasks)>;
// nullptr brings back the desktop-entry writer.
void SetJumpListWriter(TJumpListWriter aWriter);

// The desktop entry of the program with the tasks as its actions: what the
// default writer stores (the file is rewritten only when its text changes).
QString DesktopEntryText(const std::vector<TJumpListTask>& aTasks);
// The file the default writer keeps: "quillmere.desktop" in the user's
// applications folder (XDG_DATA_HOME/applications).
QString DesktopEntryPath();
// A value of a desktop-entry key, escaped as the entry format wants it.
QString EscapeDesktopValue(const QString& aValue);
// A program path and its arguments as an Exec line, quoted where needed.
QString DesktopExecLine(const QString& aPath, const QString& aArguments);

class TJumpList : public TComponent {
 public:
  explicit TJumpList(TComponent* AOwner);
  ~TJumpList() override;

  // Changes of the tasks are published at the next turn of the event loop
  // (once for any number of changes); without it only by UpdateList.
  bool AutoRefresh() const { return FAutoRefresh; }
  void SetAutoRefresh(bool aValue) { FAutoRefresh = aValue; }
  // A disabled list publishes nothing.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool aValue) { FEnabled = aValue; }
  // The recent and frequent documents have no place among the actions.
  bool ShowRecent() const { return FShowRecent; }
  void SetShowRecent(bool aValue) { FShowRecent = aValue; }
  bool ShowFrequent() const { return FShowFrequent; }
  void SetShowFrequent(bool aValue) { FShowFrequent = aValue; }
  const QString& ApplicationID() const { return FApplicationID; }
  void SetApplicationID(const QString& aValue) { FApplicationID = aValue; }

  // --- The task list
  const std::vector<TJumpListTask>& Tasks() const { return FTasks; }
  void ClearTasks();
  void AddTask(const TJumpListTask& aTask);

  // Publishes the tasks now; false when disabled or the writer failed.
  bool UpdateList();

 private:
  void Changed();

  std::vector<TJumpListTask> FTasks;
  QString FApplicationID;
  bool FAutoRefresh = false;
  bool FEnabled = true;
  bool FShowRecent = false;
  bool FShowFrequent = false;
  // Set while a publication waits for the event loop; shared with the waiting
  // call so that a list freed meanwhile is not touched.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
  bool FPending = false;
};
