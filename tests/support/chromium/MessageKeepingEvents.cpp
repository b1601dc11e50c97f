/*
 * Turns a received process message into typed texts, stores them under its name and wakes the
 * tests blocked in Wait or Came. Receiver and waiting test may be on different threads and share
 * FMessages under FLock. The base class then logs the call and gives the answer.
 */
#include "support/chromium/MessageKeepingEvents.h"

#include <chrono>

#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"

bool TMessageKeepingEvents::DoProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser,
                                                     const TRefPtr<ICefFrame>& aFrame, TCefProcessId aSourceProcess,
                                                     const TRefPtr<ICefProcessMessage>& aMessage) {
  if (aMessage) {
    QStringList values;
    const TRefPtr<ICefListValue> arguments = aMessage->GetArgumentList();
    for (std::size_t i = 0; i < arguments->GetSize(); ++i) {
      switch (arguments->GetType(i)) {
        case VTYPE_STRING: values << QStringLiteral("string ") + arguments->GetString(i); break;
        case VTYPE_INT: values << QStringLiteral("int %1").arg(arguments->GetInt(i)); break;
        case VTYPE_BOOL: values << QLatin1String(arguments->GetBool(i) ? "bool true" : "bool false"); break;
        default: values << QStringLiteral("type %1").arg(int(arguments->GetType(i))); break;
      }
    }
    const std::lock_guard lock(FLock);
    // A later message of the same name replaces the earlier texts; one without arguments still
    // makes an entry, which is what Came looks for.
    FMessages[aMessage->GetName()] = values;
    FArrived.notify_all();
  }
  return TRecordingChromiumEvents::DoProcessMessageReceived(aBrowser, aFrame, aSourceProcess, aMessage);
}

QStringList TMessageKeepingEvents::Wait(const QString& aName) {
  std::unique_lock lock(FLock);
  (void)FArrived.wait_for(lock, std::chrono::seconds(15), [&] { return FMessages.count(aName) != 0; });
  return FMessages[aName];
}

bool TMessageKeepingEvents::Came(const QString& aName) {
  std::unique_lock lock(FLock);
  // The condition is tested before the first wait, so a message that came earlier returns true at
  // once.
  return FArrived.wait_for(lock, std::chrono::seconds(15), [&] { return FMessages.count(aName) != 0; });
}
