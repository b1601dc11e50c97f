/*
 * Keeps a queue of server logins and asks the user for one at a time. A request that finds no
 * usable login leaves a pending entry; SendLoginPending then posts a message to a hidden window,
 * whose handler shows the dialog, stores the answer in the entry, answers the waiting callback and
 * has the downloads resumed. An entry moves from pending to shown and on to granted or cancelled,
 * and can return to pending when the server refuses it or a cancellation has aged. ArrayMutex
 * guards the entries, but is released while the dialog is open.
 */
#include "resources/logins/uLoginManager.h"

#include <QUrl>
#include <cmath>
#include <exception>

#include "foundation/uAsciiCase.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourcesLog.h"

namespace {

// Translation slots of the dialog's caption and title.
constexpr int kCaptionSlot = 955;
constexpr int kTitleSlot = 956;

// The scheme of the protection space: the address's, in lower case.
QString SchemeOf(const QString& aURI) { return AsciiLowerCase(QUrl(aURI).scheme()); }

// Whole seconds from aThen to aNow.
qint64 WholeSecondsBetween(double aThen, double aNow) {
  // Rounds to milliseconds before cutting to seconds, because day counts are inexact and 10
  // seconds could otherwise come out as 9. A gap of 5.999 seconds gives 5999 / 1000 = 5. The
  // difference is absolute, so a clock set back also counts as time passed.
  return std::llround(std::fabs(aNow - aThen) * 86400000.0) / 1000;
}

}  // namespace

// FMutex is set only after Acquire has succeeded, so the destructor releases just what was really
// taken. Failure does not throw; callers must test Locked() before touching the queue.
TLoginManager::TArrayLock::TArrayLock(TMutexWrapper* aMutex) {
  if (aMutex == nullptr) return;
  try {
    aMutex->Acquire();
    FMutex = aMutex;
  } catch (const std::exception& E) {
    qCWarning(lcResources) << "the login queue's mutex could not be taken:" << E.what();
  }
}

// The exception is caught here because one leaving a destructor would end the program.
TLoginManager::TArrayLock::~TArrayLock() {
  if (FMutex == nullptr) return;
  try {
    FMutex->Release();
  } catch (const std::exception& E) {
    qCWarning(lcResources) << "the login queue's mutex could not be released:" << E.what();
  }
}

TLoginManager::TLoginManager(ILoginManagerOwner* aOwner) : FOwner(aOwner), FNow(&NowUTC) {
  try {
    ArrayMutex = std::make_unique<TMutexWrapper>(QStringLiteral("Quillmere_loma_mutex"));
  } catch (const std::exception& E) {
    // Without its mutex every operation refuses its work.
    qCWarning(lcResources) << "the login queue's mutex could not be made:" << E.what();
  }
  // Windows runs a window's procedure on the thread that created it, so dialogs appear on the
  // thread that constructs the manager, whichever thread asked for them.
  FWindowHandle = win::CreateMessageWindow(
      [this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) { return WndProc(aMsg, aWParam, aLParam); });
}

TLoginManager::~TLoginManager() {
  // The window goes first: its procedure captures this object and must not be called once the
  // members are being torn down.
  if (FWindowHandle != 0) win::DestroyWindow(FWindowHandle);
  TArrayLock Lock(ArrayMutex.get());
  // The callbacks are released unanswered: their requests end with the program.
  FLoginItemArray.clear();
}

// Until a viewer is set, ShowNextLogin returns early and the entries stay pending.
void TLoginManager::SetLoginDialogViewer(std::unique_ptr<ILoginDialogViewer> aViewer) {
  FLoginDialogViewer = std::move(aViewer);
}

// An empty function restores the real clock, so FNow can be called without a check.
void TLoginManager::SetClock(std::function<double()> aNow) { FNow = aNow ? std::move(aNow) : &NowUTC; }

// The caller must hold the mutex, and the index is good only while it does. Schemes are compared
// exactly because SchemeOf has already lowered them; host and realm ignore ASCII case, and a
// different port means a different entry.
int TLoginManager::Find(const QString& aScheme, const QString& aHost, const QString& aRealm, int aPort) const {
  for (int i = static_cast<int>(FLoginItemArray.size()) - 1; i >= 0; --i) {
    const TLoginItem& Item = FLoginItemArray[i];
    if (Item.Port == aPort && Item.Scheme == aScheme && SameTextAscii(Item.Host, aHost) &&
        SameTextAscii(Item.Realm, aRealm))
      return i;
  }
  return -1;
}

int TLoginManager::AddItem(const QString& aURI, const QString& aScheme, const QString& aHost, const QString& aRealm,
                           int aPort, std::shared_ptr<ICefAuthCallback> aCallBack) {
  TLoginItem Item;
  // The ID stays with the entry when positions change, which lets ShowNextLogin find it again
  // after the dialog.
  Item.id = ++FIDGen;
  Item.URI = aURI;
  Item.Scheme = aScheme;
  Item.Host = aHost;
  Item.Realm = aRealm;
  Item.Port = aPort;
  Item.Status = LOGIN_STATUS_PENDING;
  Item.TimeStamp = FNow();
  Item.CallBack = std::move(aCallBack);
  FLoginItemArray.append(std::move(Item));
  return static_cast<int>(FLoginItemArray.size()) - 1;
}

// True means that an entry exists, new or old; an old one is left as it is. No dialog is requested
// here: that takes a call to SendLoginPending.
bool TLoginManager::Add(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                        std::shared_ptr<ICefAuthCallback> aCallBack) {
  TArrayLock Lock(ArrayMutex.get());
  if (!Lock.Locked()) return false;
  const QString Scheme = SchemeOf(aURI);
  if (Find(Scheme, aHost, aRealm, aPort) < 0) AddItem(aURI, Scheme, aHost, aRealm, aPort, std::move(aCallBack));
  return true;
}

// Returns the entry's status, or 0 when the mutex could not be taken. aSendMsg is set only when
// this call made the entry pending; nothing is posted here, so the caller learns from it that a
// dialog is still to be requested.
int TLoginManager::SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                               QString& aUsername, QString& aPassword, bool& aSendMsg,
                               std::shared_ptr<ICefAuthCallback> aCallBack) {
  aSendMsg = false;
  aUsername.clear();
  aPassword.clear();
  TArrayLock Lock(ArrayMutex.get());
  if (!Lock.Locked()) return 0;
  const QString Scheme = SchemeOf(aURI);
  const int Index = Find(Scheme, aHost, aRealm, aPort);
  if (Index < 0) {
    AddItem(aURI, Scheme, aHost, aRealm, aPort, std::move(aCallBack));
    aSendMsg = true;
    return LOGIN_STATUS_PENDING;
  }
  TLoginItem& Item = FLoginItemArray[Index];
  switch (Item.Status) {
    case LOGIN_STATUS_GRANTED:
      aUsername = Item.Username;
      aPassword = Item.Password;
      return LOGIN_STATUS_GRANTED;
    case LOGIN_STATUS_CANCELLED: {
      const double Now = FNow();
      // A recent refusal is repeated without asking the user again. The age counts from when the
      // entry was last queued, since ShowNextLogin does not change TimeStamp.
      if (WholeSecondsBetween(Item.TimeStamp, Now) <= kLoginRequeueSeconds) return LOGIN_STATUS_CANCELLED;
      Item.Status = LOGIN_STATUS_PENDING;
      Item.TimeStamp = Now;
      Item.CallBack = std::move(aCallBack);
      aSendMsg = true;
      return LOGIN_STATUS_PENDING;
    }
    default:
      // Waiting or shown: this request waits with the entry; its callback is not kept.
      return Item.Status;
  }
}

// Only reads: it neither queues an entry nor changes a status, and gives a login just when one has
// been granted.
bool TLoginManager::SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                QString& aUsername, QString& aPassword) {
  aUsername.clear();
  aPassword.clear();
  TArrayLock Lock(ArrayMutex.get());
  if (!Lock.Locked()) return false;
  const int Index = Find(SchemeOf(aURI), aHost, aRealm, aPort);
  if (Index < 0 || FLoginItemArray[Index].Status != LOGIN_STATUS_GRANTED) return false;
  aUsername = FLoginItemArray[Index].Username;
  aPassword = FLoginItemArray[Index].Password;
  return true;
}

// 0 stands both for no such entry and for a mutex that could not be taken.
int TLoginManager::GetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort) {
  TArrayLock Lock(ArrayMutex.get());
  if (!Lock.Locked()) return 0;
  const int Index = Find(SchemeOf(aURI), aHost, aRealm, aPort);
  return Index < 0 ? 0 : FLoginItemArray[Index].Status;
}

bool TLoginManager::SetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                  int aStatus) {
  TArrayLock Lock(ArrayMutex.get());
  if (!Lock.Locked()) return false;
  const int Index = Find(SchemeOf(aURI), aHost, aRealm, aPort);
  if (Index < 0) return false;
  TLoginItem& Item = FLoginItemArray[Index];
  // Only a login the server refused goes back to the queue this way.
  if (aStatus != LOGIN_STATUS_PENDING || Item.Status == LOGIN_STATUS_GRANTED) Item.Status = aStatus;
  // True means the entry was found, even if its status was left alone: asking for pending on a
  // cancelled entry changes nothing.
  return true;
}

void TLoginManager::SendLoginPending(bool aShowAutoFillCheck) {
  TArrayLock Lock(ArrayMutex.get());
  if (!Lock.Locked()) return;
  for (const TLoginItem& Item : FLoginItemArray) {
    if (Item.Status != LOGIN_STATUS_PENDING) continue;
    // Posting returns at once, so the mutex is not held while the dialog runs. One message is
    // enough for this call however many entries wait, and it brings up one dialog.
    win::PostMessage(FWindowHandle, LOGIN_PENDING_MSG, 0, aShowAutoFillCheck ? 1 : 0);
    return;
  }
}

TLoginItemArray TLoginManager::Items() {
  TArrayLock Lock(ArrayMutex.get());
  return Lock.Locked() ? FLoginItemArray : TLoginItemArray();
}

win::LRESULT TLoginManager::WndProc(win::UINT aMsg, win::WPARAM, win::LPARAM aLParam) {
  if (aMsg == LOGIN_PENDING_MSG) {
    // An exception must not leave a window procedure and pass through the system code that called
    // it.
    try {
      ShowNextLogin(aLParam != 0);
    } catch (const std::exception& E) {
      qCWarning(lcResources) << "a login dialog failed:" << E.what();
    }
  }
  return 0;
}

QString TLoginManager::BuildTitle(const QString& aRealm, const QString& aURI) const {
  QString Realm = aRealm;
  // Quotes inside the realm are doubled because the title puts it in single quotes: Editor's Desk
  // becomes 'Editor''s Desk'.
  Realm.replace(u'\'', QStringLiteral("''"));
  return GlobalTranslations().GetItem(kTitleSlot) + QStringLiteral(" \r\n'") + Realm + QStringLiteral("' (") + aURI +
         u')';
}

void TLoginManager::ShowNextLogin(bool aShowAutoFillCheck) {
  // Checked before an entry is marked as shown, so without a viewer or owner it keeps waiting.
  if (!FLoginDialogViewer || FOwner == nullptr) return;
  // A copy, because the queue may grow or change while the dialog is open and a reference into it
  // could dangle.
  TLoginItem Next;
  {
    TArrayLock Lock(ArrayMutex.get());
    if (!Lock.Locked()) return;
    // The newest waiting entry first.
    int Index = -1;
    for (int i = static_cast<int>(FLoginItemArray.size()) - 1; i >= 0 && Index < 0; --i) {
      if (FLoginItemArray[i].Status == LOGIN_STATUS_PENDING) Index = i;
    }
    if (Index < 0) return;
    // Marked under the same lock as the search, so a second message handled during the dialog
    // picks another entry.
    FLoginItemArray[Index].Status = LOGIN_STATUS_DIALOG_SHOWN;
    Next.id = FLoginItemArray[Index].id;
    Next.URI = FLoginItemArray[Index].URI;
    Next.Host = FLoginItemArray[Index].Host;
    Next.Realm = FLoginItemArray[Index].Realm;
    Next.Port = FLoginItemArray[Index].Port;
  }

  ILoginDialogViewer& Viewer = *FLoginDialogViewer;
  Viewer.SetShowAutoFillCheck(aShowAutoFillCheck);
  Viewer.SetHost(Next.Host);
  Viewer.SetRealm(Next.Realm);
  Viewer.SetPort(Next.Port);
  Viewer.SetCaption(GlobalTranslations().GetItem(kCaptionSlot));
  Viewer.SetTitle(BuildTitle(Next.Realm, Next.URI));
  // A dialog already open (this message came while it ran its loop) refuses
  // this entry at once, as if the user had cancelled it.
  const bool Granted = Viewer.Execute(FOwner->ActiveFormHandle());
  const QString Username = Viewer.Username();
  const QString Password = Viewer.Password();

  {
    TArrayLock Lock(ArrayMutex.get());
    if (Lock.Locked()) {
      for (int i = static_cast<int>(FLoginItemArray.size()) - 1; i >= 0; --i) {
        TLoginItem& Item = FLoginItemArray[i];
        // Matched by ID, since the earlier index may no longer fit.
        if (Item.id != Next.id) continue;
        if (Granted) {
          Item.Username = Username;
          Item.Password = Password;
          Item.Status = LOGIN_STATUS_GRANTED;
        } else {
          Item.Status = LOGIN_STATUS_CANCELLED;
        }
        // The engine's callback is answered once, under the mutex, and let go.
        if (std::shared_ptr<ICefAuthCallback> CallBack = std::move(Item.CallBack)) {
          if (Granted)
            CallBack->Cont(Username, Password);
          else
            CallBack->Cancel();
        }
        break;
      }
    }
  }
  // Called after a refusal too, and outside the mutex, so that the owner can ask this manager for
  // the login while it resumes.
  FOwner->ResumeDownloads(Next.URI, Next.Host, Next.Realm, Username, Password);
}
