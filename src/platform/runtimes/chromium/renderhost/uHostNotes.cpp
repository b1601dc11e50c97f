#include "platform/runtimes/chromium/renderhost/uHostNotes.h"

#include <mutex>

#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

std::mutex GSenderLock;  // guards GSender; held while it sends, so notes keep their order
std::function<void(const QByteArray&)> GSender;

}  // namespace

void NoteHostMember(const char* aStructure, const char* aMember) {
  const QByteArray name = QByteArray(aStructure) + '.' + QByteArray(aMember);
  const bool known = engine::CallbacksFired().contains(QString::fromLatin1(name));
  engine::NoteCallbackFired(aStructure, aMember);
  const std::lock_guard lock(GSenderLock);
  if (!known && GSender) GSender(name);
}

void SetHostNoteSender(std::function<void(const QByteArray&)> aSender) {
  const std::lock_guard lock(GSenderLock);
  GSender = std::move(aSender);
  if (!GSender) return;
  // A const copy: iterating it never detaches from the set other threads add to.
  const QSet<QString> fired = engine::CallbacksFired();
  for (const QString& name : fired) GSender(name.toLatin1());
}

}  // namespace cef
