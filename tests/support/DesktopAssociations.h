#pragma once
// A desktop of the test's own for the scheme associations: for the life of a
// scope the XDG folders point into a temporary tree, so xdg-mime answers from
// the entries a test writes there and never from the machine's own.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <map>

class TTempDesktopAssociations {
 public:
  TTempDesktopAssociations() {
    for (const char* Name : kVariables) FSaved[Name] = qgetenv(Name);
    const QString Data = FRoot.filePath(QStringLiteral("data"));
    const QString Config = FRoot.filePath(QStringLiteral("config"));
    QDir().mkpath(Data + QStringLiteral("/applications"));
    QDir().mkpath(Config);
    qputenv("XDG_DATA_HOME", Data.toUtf8());
    qputenv("XDG_DATA_DIRS", Data.toUtf8());
    qputenv("XDG_CONFIG_HOME", Config.toUtf8());
    qputenv("XDG_CONFIG_DIRS", Config.toUtf8());
    // xdg-mime asks a desktop's own tools when it recognises one.
    for (const char* Name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "DE", "XDG_MENU_PREFIX"})
      qunsetenv(Name);
    // A library preloaded into the test (the GL driver under the address sanitizer)
    // would load into every tool the shell script starts, each then taking a good
    // part of a second: together past the time the program gives the query.
    qunsetenv("LD_PRELOAD");
  }
  ~TTempDesktopAssociations() {
    for (const auto& [Name, Value] : FSaved)
      if (Value.isNull())
        qunsetenv(Name);
      else
        qputenv(Name, Value);
  }
  TTempDesktopAssociations(const TTempDesktopAssociations&) = delete;
  TTempDesktopAssociations& operator=(const TTempDesktopAssociations&) = delete;

  // A desktop entry aEntry ("name.desktop") running aExec, the default handler of aScheme.
  bool Associate(const QString& aScheme, const QString& aEntry, const QString& aExec) {
    const QString Applications = FRoot.filePath(QStringLiteral("data/applications/"));
    QFile Entry(Applications + aEntry);
    if (!Entry.open(QIODevice::WriteOnly)) return false;
    Entry.write(("[Desktop Entry]\nType=Application\nName=Test client\nExec=" + aExec.toUtf8() +
                 " %u\nMimeType=x-scheme-handler/" + aScheme.toUtf8() + ";\n"));
    QFile List(Applications + QStringLiteral("mimeapps.list"));
    const bool New = !List.exists();
    if (!List.open(QIODevice::Append)) return false;
    if (New) List.write("[Default Applications]\n");
    List.write("x-scheme-handler/" + aScheme.toUtf8() + '=' + aEntry.toUtf8() + '\n');
    return true;
  }
  bool IsValid() const { return FRoot.isValid(); }

 private:
  static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                               "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                               "GNOME_DESKTOP_SESSION_ID", "DE", "XDG_MENU_PREFIX", "LD_PRELOAD"};
  QTemporaryDir FRoot;
  std::map<const char*, QByteArray> FSaved;
};
