// Notifications: queued from any thread, shown on the main thread as the
// program's own fading pop-ups, stacked down the screen's edge, or handed to the
// main module as system notifications.
#include <QDeadlineTimer>
#include <iterator>

#include "platform/win/DialogService.h"
#include "platform/win/HostVersion.h"
#include "platform/win/Messages.h"
#include "service/manager/uAnnouncerItem.h"
#include "service/manager/uDownloadManager.h"

namespace {

// Pop-up measures at 96 dots per inch.
constexpr int kAnnouncerWidth = 300;
constexpr int kAnnouncerMinLineHeight = 22;
constexpr int kAnnouncerMargin = 3;
// Slots 0 to 9 down the screen; the eleventh pop-up starts at the top again.
constexpr int kAnnouncerSlots = 10;
constexpr TColor kClNone = 0x1FFFFFFF;
constexpr TColor kClWhite = 0xFFFFFF;

// MulDiv's rounding: half away from zero.
int Scale(int aValue, int aPpi) {
  const qint64 Product = static_cast<qint64>(aValue) * aPpi;
  return static_cast<int>(Product >= 0 ? (Product + 48) / 96 : (Product - 48) / 96);
}

quint32 SteadyTicks() { return static_cast<quint32>(QDeadlineTimer::current().deadline()); }

}  // namespace

void TDownloadManager::SetAnnouncerFormFactory(std::unique_ptr<IAnnouncerFormFactory> aFactory) {
  FAnnouncerFormFactory = std::move(aFactory);
  if (!FAnnouncerFormFactory) return;
  // What was announced before the program's windows existed is shown now.
  bool Waiting = false;
  if (const TCSGuard Guard(&AnnouncerCS); Guard && FAnnouncerList) Waiting = !FAnnouncerList->empty();
  if (Waiting) SendDMMessage(DM_SHOW_ANNOUNCEMENTS_MSG, 0, 0);
}

void TDownloadManager::SetTickSource(std::function<quint32()> aTicks) {
  FTickCount = aTicks ? std::move(aTicks) : std::function<quint32()>(&SteadyTicks);
}

bool TDownloadManager::AddAnnoucerItem(const QString& aTitle, const QString& aMsgText, TColor aColor,
                                       int aAnnoucerType, int aNotificationType, bool aFlash) {
  {
    const TCSGuard Guard(&AnnouncerCS);
    if (!Guard || !FAnnouncerList) return false;
    FAnnouncerList->push_back(
        std::make_unique<TAnnouncerItem>(aTitle, aMsgText, aColor, aAnnoucerType, aNotificationType));
  }
  // Posted once the queue's lock is left.
  SendDMMessage(DM_SHOW_ANNOUNCEMENTS_MSG, 0, 0);
  if (aFlash) SendDMMessage(DM_FLASH_WINDOW_MSG, 0, 0);
  return true;
}

bool TDownloadManager::CopyAnnouncements(std::vector<std::unique_ptr<TAnnouncerItem>>& aList) {
  const TCSGuard Guard(&AnnouncerCS);
  if (!Guard || !FAnnouncerList || FAnnouncerList->empty()) return false;
  for (std::unique_ptr<TAnnouncerItem>& Item : *FAnnouncerList) aList.push_back(std::move(Item));
  FAnnouncerList->clear();
  return true;
}

void TDownloadManager::ShowPendingAnnouncements() {
  std::vector<std::unique_ptr<TAnnouncerItem>> Items;
  if (!CopyAnnouncements(Items)) return;
  const win::THostVersion Host = win::HostVersion();
  const bool HasNotifications = Host.MajorVersion > 6 || (Host.MajorVersion == 6 && Host.MinorVersion >= 2);
  // Pop-ups need the program's windows: until they are registered, the pop-ups
  // go back to the head of the queue and are shown once they are.
  std::vector<std::unique_ptr<TAnnouncerItem>> Waiting;
  for (std::unique_ptr<TAnnouncerItem>& Item : Items) {
    if (Item->AnnType() == 0) {
      if (FAnnouncerFormFactory)
        ShowAnnouncerForm(Item->Title(), Item->MsgText(), Item->BkgColor(), 2);
      else
        Waiting.push_back(std::move(Item));
    } else if (Item->AnnType() == 1) {
      if (HasNotifications)
        ShowNotification(Item->Title(), Item->MsgText(), Item->NotifType());
      else
        ShowBalloon(Item->Title(), Item->MsgText());
    }
  }
  if (Waiting.empty()) return;
  const TCSGuard Guard(&AnnouncerCS);
  if (!Guard || !FAnnouncerList) return;
  FAnnouncerList->insert(FAnnouncerList->begin(), std::make_move_iterator(Waiting.begin()),
                         std::make_move_iterator(Waiting.end()));
}

void TDownloadManager::ShowAnnouncerForm(const QString& aTitle, const QString& aText, TColor aColor, int aLines) {
  if (!FAnnouncerFormFactory) return;
  std::unique_ptr<IAnnouncerForm> Form = FAnnouncerFormFactory->CreateAnnouncerForm();
  if (!Form) return;
  const quint32 Now = FTickCount ? FTickCount() : SteadyTicks();
  ++FLastAnnoucerPos;
  // Unsigned, as tick counts wrap.
  if (FLastAnnoucerPos >= kAnnouncerSlots || Now - FLastAnnoucerTick > Form->LifeExpentancy()) FLastAnnoucerPos = 0;
  FLastAnnoucerTick = Now;
  Form->SetID(static_cast<int>(++FLastAnnoucerID));
  Form->SetShowPosition(FLastAnnoucerPos);
  Form->SetDMHandle(FWindowHandle.load());
  const int Ppi = win::ScreenLogPixelsY();
  Form->Prepare(aTitle, aText.trimmed(), aColor == kClNone ? kClWhite : aColor, Scale(kAnnouncerWidth, Ppi));
  const int LineHeight = Scale(std::max(Form->LineHeight(), kAnnouncerMinLineHeight), Ppi);
  Form->SetHeight(aLines * LineHeight + (aLines + 1) * Scale(kAnnouncerMargin, Ppi));
  IAnnouncerForm& Shown = *Form;
  FAnnouncerFormList.push_back(std::move(Form));
  Shown.Show();
}

void TDownloadManager::FreeAnnouncerForm(int aAnnouncerID) {
  for (auto It = FAnnouncerFormList.rbegin(); It != FAnnouncerFormList.rend(); ++It) {
    if (*It && (*It)->ID() == aAnnouncerID) {
      FAnnouncerFormList.erase(std::next(It).base());
      return;
    }
  }
}

void TDownloadManager::ShowBalloon(const QString& aTitle, const QString& aText) {
  if (FOwner != nullptr) FOwner->ShowBalloon(aTitle, aText);
}

void TDownloadManager::ShowNotification(const QString& aTitle, const QString& aText, int aNotificationType) {
  if (FOwner != nullptr) FOwner->ShowNotification(aTitle, aText, aNotificationType);
}
