#pragma once
// The queue of HTTP authentication requests. A requester that meets a challenge
// (a fetch or download thread, a browser engine's callback) asks the manager for
// the login of its protection space; a remembered answer comes back at once,
// otherwise a waiting entry is made and the manager's hidden window shows the
// login dialog for it on the main thread, stores the answer and wakes every
// requester. Entries last for the whole run.
//
// A login belongs to one protection space: the scheme of the address, the host
// (letter case of ASCII ignored), the port and the realm. Credentials typed for
// one server are never handed to another port or scheme of the same host, even
// when that one claims the same realm.
//
// Every operation on the entries holds the named mutex "Quillmere_loma_mutex"
// for its whole work (it is re-entrant, and the only lock here); the dialog runs
// without it.
#include <QString>
#include <functional>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uChromiumTypes.h"
#include "foundation/uMutexWrapper.h"
#include "platform/win/WinTypes.h"
#include "resources/logins/uLoginManagerLinks.h"

// Posted to the manager's hidden window: LPARAM 1 shows the dialog with the
// remember check box (a browser engine asked), 0 without.
constexpr win::UINT LOGIN_PENDING_MSG = 32822;

// A refused login is asked again only when a request comes more than this many
// whole seconds after the refusal.
constexpr int kLoginRequeueSeconds = 30;

class TLoginManager {
 public:
  // Makes the hidden window on the calling thread, which must be the main thread.
  // aOwner may be null: the dialog is then never shown and entries stay waiting.
  explicit TLoginManager(ILoginManagerOwner* aOwner);
  TLoginManager(const TLoginManager&) = delete;
  TLoginManager& operator=(const TLoginManager&) = delete;
  // Releases every entry's callback without calling it.
  ~TLoginManager();

  // The launcher the manager owns; the user interface registers it.
  void SetLoginDialogViewer(std::unique_ptr<ILoginDialogViewer> aViewer);
  ILoginDialogViewer* LoginDialogViewer() const { return FLoginDialogViewer.get(); }
  // The clock of the entries' time stamps (UTC day counts); NowUTC by default.
  void SetClock(std::function<double()> aNow);
  win::HWND Handle() const { return FWindowHandle; }

  // A waiting entry for the protection space unless one exists; true then as well.
  bool Add(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
           std::shared_ptr<ICefAuthCallback> aCallBack);
  // The entry's status, queuing a new entry (1) when there is none and asking a
  // refused one again after kLoginRequeueSeconds; with 3 the stored credentials.
  // aSendMsg tells the requester to call SendLoginPending. 0 on failure.
  int SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort, QString& aUsername,
                  QString& aPassword, bool& aSendMsg, std::shared_ptr<ICefAuthCallback> aCallBack);
  // The credentials of a granted entry; never queues anything.
  bool SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort, QString& aUsername,
                   QString& aPassword);
  // 0 when there is no entry.
  int GetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort);
  // Status 1 re-queues only a granted entry (the server refused it); any other
  // status is stored as it is. True whenever the entry exists.
  bool SetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort, int aStatus);
  // Posts LOGIN_PENDING_MSG when some entry waits.
  void SendLoginPending(bool aShowAutoFillCheck);

  // A copy of the entries, oldest first (for tests and diagnostics).
  TLoginItemArray Items();

 private:
  // Holds ArrayMutex for a scope; Locked() is false when it could not be taken.
  class TArrayLock {
   public:
    explicit TArrayLock(TMutexWrapper* aMutex);
    TArrayLock(const TArrayLock&) = delete;
    TArrayLock& operator=(const TArrayLock&) = delete;
    ~TArrayLock();
    bool Locked() const { return FMutex != nullptr; }

   private:
    TMutexWrapper* FMutex = nullptr;
  };

  win::LRESULT WndProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // The newest entry of the space; -1 for none. The caller holds the mutex.
  int Find(const QString& aScheme, const QString& aHost, const QString& aRealm, int aPort) const;
  int AddItem(const QString& aURI, const QString& aScheme, const QString& aHost, const QString& aRealm, int aPort,
              std::shared_ptr<ICefAuthCallback> aCallBack);
  void ShowNextLogin(bool aShowAutoFillCheck);
  QString BuildTitle(const QString& aRealm, const QString& aURI) const;

  ILoginManagerOwner* const FOwner;
  win::HWND FWindowHandle = 0;
  std::unique_ptr<TMutexWrapper> ArrayMutex;
  TLoginItemArray FLoginItemArray;  // under ArrayMutex
  int FIDGen = 0;                   // under ArrayMutex
  std::unique_ptr<ILoginDialogViewer> FLoginDialogViewer;
  std::function<double()> FNow;
};
