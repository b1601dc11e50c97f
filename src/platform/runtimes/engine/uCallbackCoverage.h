#pragma once
// Which of the owner's callback members the runtime has called, as "structure.member"
// (for instance "cef_load_handler_t.on_load_end"). Every place in an adapter that calls
// into the owner notes the member here, whether a scenario step, a kept callback, a
// store or a periphery fake made the call, so the scenario suite can be checked against
// the header's full list of callback members.
#include <QSet>
#include <QString>

namespace engine {

void NoteCallbackFired(const char* aStructure, const char* aMember);
[[nodiscard]] QSet<QString> CallbacksFired();
void ForgetCallbacksFired();

}  // namespace engine
