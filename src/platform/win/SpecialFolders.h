#pragma once
// Where the host keeps things: the running executable, the shell's special
// folders (answered from the XDG folders), the user's downloads folder and a
// temporary folder of the user's own. Tests install their own provider so that
// nothing they do lands beside the test program or in the real home folder.
#include <QString>
#include <memory>

namespace win {

// Shell folder identifiers, with the numbers Windows gives them.
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_FAVORITES = 0x0006;
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int CSIDL_PROGRAM_FILES = 0x0026;
constexpr int CSIDL_MYPICTURES = 0x0027;

class ISystemFolders {
 public:
  virtual ~ISystemFolders() = default;
  // Full path of the running executable file; empty when it cannot be told.
  virtual QString ModuleFileName() const = 0;
  // Path of a special folder without a trailing "/", not created when missing;
  // empty for a folder the host does not have.
  virtual QString SpecialFolderPath(int aCsidl) const = 0;
  // The user's downloads folder; empty when there is none.
  virtual QString DownloadsFolder() const = 0;
  // A folder for temporary files that only this user can enter, ending in "/";
  // empty when none can be had.
  virtual QString TempPath() const = 0;
};

// The host's answers: /proc/self/exe for the executable; XDG for the rest
// (CSIDL_LOCAL_APPDATA is the data home, CSIDL_APPDATA the config home, the
// documents, pictures and downloads folders as the user's XDG folders name them,
// CSIDL_PROGRAM_FILES /usr/bin, where programs to choose from live; there are no
// Internet Explorer favourites). The temporary folder is "Quillmere" under
// XDG_RUNTIME_DIR when that is a private folder of the user, else a folder made
// once per process with mkdtemp and removed when the process ends, both mode 0700.
class TXdgSystemFolders : public ISystemFolders {
 public:
  QString ModuleFileName() const override;
  QString SpecialFolderPath(int aCsidl) const override;
  QString DownloadsFolder() const override;
  QString TempPath() const override;
};

// The XDG data and config homes even without a usable HOME variable (from the
// user's account entry); empty only when the user has no home folder at all.
QString XdgDataHome();
QString XdgConfigHome();

// The provider in use; the host's unless one was installed.
std::shared_ptr<const ISystemFolders> SystemFolders();
// Installs a provider; nullptr goes back to the host's.
void SetSystemFolders(std::shared_ptr<const ISystemFolders> aProvider);

}  // namespace win
