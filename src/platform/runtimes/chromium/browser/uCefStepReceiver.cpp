/*
 * Finds a scenario step's "family.member" text in one table gathered from the family lists and
 * lets the entry found make the call. Deliver offers the step to the periphery steps first, and
 * fetches the browser's client only for what they leave. DeliverStepTo does the rest for whichever
 * client it is given.
 */
#include "platform/runtimes/chromium/browser/uCefStepReceiver.h"

#include <QHash>

#include "platform/runtimes/chromium/browser/uCefPeripherySteps.h"
#include "platform/runtimes/chromium/browser/uCefStepCall.h"

namespace cef {

// Null when the backend has no such browser or the browser has no frame of that name, so a caller
// checks before using it, as AddressChange does.
cef_frame_t* TStepCall::Frame(const char* aName) const {
  const auto data = Backend()->Browsers().Find(Browser);
  if (!data) return nullptr;
  const engine::TFrameData* frame = data->FrameNamed(Text(aName));
  return frame != nullptr ? FrameOf(Browser, frame->Id) : nullptr;
}

namespace {

// Built on the first call and shared afterwards. Keys are unique: insert replaces an earlier
// entry, so with two rows of one name the later group's row wins.
const QHash<QString, TStepMember>& Members() {
  static const QHash<QString, TStepMember> members = [] {
    QHash<QString, TStepMember> all;
    for (const auto& group : {LoadDisplayMembers(), LifeSpanMembers(), RequestMembers(), InputMembers(),
                              DialogMembers(), PageMembers(), ResourceMembers()})
      for (const TStepMember& member : group) all.insert(QLatin1String(member.Name), member);
    return all;
  }();
  return members;
}

}  // namespace

bool TCefStepReceiver::Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
  // The test is whether there is an answer, not whether it is true: a periphery step that answers
  // false ends here and is not tried as a handler step.
  if (const std::optional<bool> periphery = DeliverPeripheryStep(aBrowser, aStep, aRecord)) return *periphery;
  TAdopted client(ClientOf(aBrowser));
  return DeliverStepTo(aBrowser, client.get(), aStep, aRecord);
}

bool DeliverStepTo(int aBrowser, cef_client_t* aClient, const engine::TScenarioStep& aStep,
                   engine::TStepRecord& aRecord) {
  // Family "print" and Member "on_print_job" look for "print.on_print_job"; the match is exact,
  // letter case included.
  const auto member = Members().constFind(aStep.Family + QLatin1Char('.') + aStep.Member);
  if (member == Members().constEnd() || aClient == nullptr) return false;
  return member->Deliver(TStepCall{aBrowser, aClient, aStep.Arguments, aRecord}, member->Names);
}

}  // namespace cef
