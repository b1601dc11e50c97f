/*
 * Serves ping requests one at a time on a message loop. The domain travels beside the message:
 * SetDomain stores it under DomainCS, and PingDomain copies it out when PING_DOMAIN_MSG is served,
 * so two requests queued before either is served both ping the later domain. The lock is not held
 * during the ping, so staging the next domain never waits for the network.
 */
#include "service/manager/uPingThread.h"

#include <exception>

#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "platform/win/UITypes.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uMessageNumbers.h"

namespace {

constexpr int kPingErrorSlot = 776;
constexpr int kPingTimeoutSlot = 777;
constexpr int kPingSlot = 778;
// A system notification rather than the program's own pop-up.
constexpr int kSystemNotification = 1;

}  // namespace

TPingThread::TPingThread(IPingThreadOwner* aOwner) : FOwner(aOwner) {}

TPingThread::~TPingThread() {
  // The body reads the pinger and the domain; it ends before they go.
  if (Started() && !Finished()) {
    // The flag is set before the abort, so a ping that is cut short finds Terminated() and shows
    // no notification. WM_QUIT wakes a loop that is waiting in GetMessage.
    Terminate();
    FPinger.Abort();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  DomainCS.MarkDestroyed();
}

QString TPingThread::Domain() {
  TCSGuard Guard(&DomainCS);
  return Guard ? FDomain : QString();
}

void TPingThread::SetDomain(const QString& aValue) {
  TCSGuard Guard(&DomainCS);
  if (Guard) FDomain = aValue;
}

void TPingThread::PingNotification(const QString& aDomain, const net::TNetResult& aResult,
                                   const net::TPingReply& aReply, QString& aTitle, QString& aText) {
  aTitle = aDomain;
  if (!aReply.Address.isEmpty() && aReply.Address.compare(aDomain, Qt::CaseInsensitive) != 0)
    aTitle += QStringLiteral(" (") + aReply.Address + QLatin1Char(')');
  const TTranslationsEx& Texts = GlobalTranslations();
  if (aResult.Ok()) {
    aText = Texts.GetItem(kPingSlot) + QStringLiteral(" : ") + QString::number(aReply.RoundTripMs) +
            QStringLiteral(" ms");
  } else if (aResult.Error == net::TNetError::neReadTimeout) {
    aText = Texts.GetItem(kPingTimeoutSlot);
  } else {
    aText = Texts.GetItem(kPingErrorSlot);
  }
}

void TPingThread::Execute() {
  win::MSG Msg;
  // Peeking makes the system create this thread's message queue; without it a message posted right
  // after the ready bit could be lost.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  if (FOwner != nullptr) FOwner->NextStatus(DM_STATUS_PING_READY, true);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == win::WM_QUIT) break;
    if (Msg.message == PING_DOMAIN_MSG) {
      try {
        // An exception costs only this ping: it is logged and the loop goes on to the next
        // message.
        PingDomain();
      } catch (const std::exception& E) {
        qCWarning(lcService) << "the ping thread failed a ping:" << E.what();
      }
    }
    win::DispatchMessage(Msg);
  }
}

void TPingThread::PingDomain() {
  const QString Target = Domain();
  if (Target.isEmpty()) return;
  net::TPingReply Reply;
  const net::TNetResult Result = FPinger.Ping(Target, kPingTimeoutMs, Reply);
  if (Terminated()) return;
  QString Title;
  QString Text;
  PingNotification(Target, Result, Reply, Title, Text);
  if (FOwner != nullptr) FOwner->AddAnnoucerItem(Title, Text, clNone, kSystemNotification, kPingNotificationType, false);
}
