#include "chromium/wrappers/uCEFCacheMaintenance.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFileFunctions.h"

namespace {

const QStringList& CookieFileNames() {
  static const QStringList names{QStringLiteral("Cookies"), QStringLiteral("Cookies-journal")};
  return names;
}

QString WithoutTrailingSlash(QString aFolder) {
  while (aFolder.size() > 1 && aFolder.endsWith(QLatin1Char('/'))) aFolder.chop(1);
  return aFolder;
}

QString WithTrailingSlash(const QString& aFolder) {
  return aFolder.endsWith(QLatin1Char('/')) ? aFolder : aFolder + QLatin1Char('/');
}

// A real folder, not a link to one.
bool IsRealDirectory(const std::filesystem::path& aPath) {
  std::error_code error;
  return std::filesystem::symlink_status(aPath, error).type() == std::filesystem::file_type::directory;
}

// Moving aside needs a parent and a last component: never the root, never a bare name.
bool CanMoveAside(const QString& aOldName) {
  const qsizetype slash = aOldName.lastIndexOf(QLatin1Char('/'));
  return slash >= 0 && slash < aOldName.size() - 1;
}

}  // namespace

TCEFDirectoryDeleterThread::TCEFDirectoryDeleterThread(const QString& aFolder) : TThread(true), FFolder(aFolder) {}

// Execute reads FFolder: stop it before the member goes.
TCEFDirectoryDeleterThread::~TCEFDirectoryDeleterThread() {
  Terminate();
  WaitFor();
}

// A thread body is a boundary: nothing crosses it, whatever ReRaiseExceptions says.
void TCEFDirectoryDeleterThread::Execute() {
  CefCallbackBoundary("TCEFDirectoryDeleterThread.Execute", [this] {
    // Depth first, checking the stop flag between files; links go as links.
    const auto deleteTree = [this](const auto& aSelf, const std::filesystem::path& aFolder) -> bool {
      std::error_code error;
      // A read-only folder would keep its entries.
      std::filesystem::permissions(aFolder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   error);
      std::vector<std::filesystem::path> entries;
      for (std::filesystem::directory_iterator it(aFolder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
      for (const std::filesystem::path& entry : entries) {
        if (Terminated()) return false;
        if (IsRealDirectory(entry)) {
          if (!aSelf(aSelf, entry)) return false;
        } else {
          (void)DeleteFileList({QString::fromStdString(entry.string())});
        }
      }
      return !Terminated() && QDir().rmdir(QString::fromStdString(aFolder.string()));
    };
    const std::filesystem::path root = FFolder.toStdString();
    if (IsRealDirectory(root)) (void)deleteTree(deleteTree, root);
  });
}

std::unique_ptr<TCEFDirectoryDeleterThread> RenameAndDeleteDir(const QString& aFolder, bool aKeepCookies) {
  return CefGuarded("TCefApplicationCore.RenameAndDeleteDir", std::unique_ptr<TCEFDirectoryDeleterThread>(),
                    [&]() -> std::unique_ptr<TCEFDirectoryDeleterThread> {
                      if (aFolder.isEmpty() || !IsRealDirectory(aFolder.toStdString())) return nullptr;
                      const QString oldName = WithoutTrailingSlash(aFolder);
                      if (CanMoveAside(oldName)) {
                        QString newName;
                        for (int n = 1;; ++n) {
                          newName = oldName + QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
                          if (!QFileInfo::exists(newName) && !QFileInfo(newName).isSymLink()) break;
                        }
                        std::error_code error;
                        std::filesystem::rename(oldName.toStdString(), newName.toStdString(), error);
                        if (!error) {
                          if (aKeepCookies) MoveCookiesBack(newName, oldName);
                          auto deleter = std::make_unique<TCEFDirectoryDeleterThread>(newName);
                          deleter->Start();
                          return deleter;
                        }
                      }
                      if (aKeepCookies)
                        DeleteCacheContents(aFolder);
                      else
                        (void)DeleteDirContents(aFolder);
                      return nullptr;
                    });
}

void DeleteCookieFiles(const QString& aFolder) {
  const QString folder = WithTrailingSlash(aFolder);
  QStringList files;
  for (const QString& name : CookieFileNames()) files << folder + name;
  (void)DeleteFileList(files);
}

void DeleteCacheContents(const QString& aFolder) {
  (void)DeleteDirContents(aFolder, CookieFileNames() + QStringList{QStringLiteral("LocalPrefs.json")});
}

void MoveCookiesBack(const QString& aFrom, const QString& aCacheFolder) {
  (void)MoveFileList(CookieFileNames(), aFrom, aCacheFolder);
}
