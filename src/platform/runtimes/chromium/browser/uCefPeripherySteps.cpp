#include "platform/runtimes/chromium/browser/uCefPeripherySteps.h"

#include "platform/runtimes/chromium/browser/uCefBrowserWindows.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefExtensions.h"
#include "platform/runtimes/chromium/browser/uCefHostCalls.h"
#include "platform/runtimes/chromium/browser/uCefMediaRouter.h"
#include "platform/runtimes/chromium/browser/uCefViews.h"

namespace cef {

std::optional<bool> DeliverPeripheryStep(int aBrowser, const engine::TScenarioStep& aStep,
                                         engine::TStepRecord& aRecord) {
  if (aStep.Family == QLatin1String("answers")) {
    SetAnswer(aBrowser, aStep.Member, aStep.Arguments);
    return true;
  }
  if (aStep.Family == QLatin1String("windows") && aStep.Member == QLatin1String("replace"))
    return ReplaceBrowserWindows(aBrowser);
  if (aStep.Family == QLatin1String("media")) return DeliverMediaStep(aStep);
  if (aStep.Family == QLatin1String("views")) return DeliverViewsStep(aStep, aRecord);
  if (aStep.Family == QLatin1String("extension")) return DeliverExtensionStep(aBrowser, aStep, aRecord);
  return std::nullopt;
}

void ForgetPeriphery() {
  ForgetMedia();
  ForgetViews();
  ForgetExtensions();
  ForgetAnswers();
  ForgetHostStates();
}

}  // namespace cef
