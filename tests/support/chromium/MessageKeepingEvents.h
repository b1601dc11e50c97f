#pragma once
// The recording browser component that also keeps the arguments of each process
// message it receives, by name, for the tests whose render hosts answer in messages.
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <map>
#include <mutex>

#include "support/chromium/RecordingChromiumEvents.h"

class TMessageKeepingEvents : public TRecordingChromiumEvents {
 public:
  bool DoProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                TCefProcessId aSourceProcess, const TRefPtr<ICefProcessMessage>& aMessage) override;
  // The arguments of the message aName ("string …", "int …", "bool …"); empty when it
  // did not come within 15 s.
  [[nodiscard]] QStringList Wait(const QString& aName);
  // True once the message aName came (within 15 s): for messages without arguments.
  [[nodiscard]] bool Came(const QString& aName);

 private:
  std::mutex FLock;  // guards FMessages
  std::condition_variable FArrived;
  std::map<QString, QStringList> FMessages;
};
