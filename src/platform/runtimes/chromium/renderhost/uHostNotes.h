#pragma once
// The owner members a render host calls: noted in this process and, the first time
// each, told to the browser process, so that it knows every member the runtime called.
#include <QByteArray>
#include <functional>

namespace cef {

void NoteHostMember(const char* aStructure, const char* aMember);
// The same inside a condition, just before the member is called: always true.
[[nodiscard]] inline bool NotingHostMember(const char* aStructure, const char* aMember) {
  NoteHostMember(aStructure, aMember);
  return true;
}
// Where the first notes go ("structure.member"); empty: nowhere (no channel yet, or
// none any more). What was noted before is sent at once.
void SetHostNoteSender(std::function<void(const QByteArray&)> aSender);

}  // namespace cef
