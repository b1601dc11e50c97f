/*
 * Plays one scenario step into a browser's client after a delay. The client is looked up and held
 * at the moment of the request, so the posted task can still call it after the browser has closed.
 * The task offers the step to the periphery first and to the client's handlers otherwise, then
 * counts itself as done.
 */
#include "platform/runtimes/chromium/browser/uCefLateCalls.h"

#include <atomic>
#include <optional>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefPeripherySteps.h"
#include "platform/runtimes/chromium/browser/uCefStepReceiver.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"

namespace cef {
namespace {

std::atomic<int> GLateCallsDone{0};

}  // namespace

bool FireLate(int aBrowser, engine::TScenarioStep aStep, int aDelayMs) {
  const auto client = SharedReference(ClientOf(aBrowser));
  if (!client) return false;
  const cef_thread_id_t thread = aStep.Thread == engine::TStepThread::IO ? TID_IO : TID_UI;
  return PostToThread(
      thread,
      [aBrowser, client, step = std::move(aStep)] {
        engine::TStepRecord record;
        record.Index = -1;  // no place in the scenario's record: kept callbacks report nowhere
        record.Browser = aBrowser;
        record.Family = step.Family;
        record.Member = step.Member;
        // An empty optional means this is no periphery step, so the client gets it; a present
        // false is a periphery step that failed and is not tried again there.
        const std::optional<bool> periphery = DeliverPeripheryStep(aBrowser, step, record);
        const bool delivered = periphery ? *periphery : DeliverStepTo(aBrowser, client.get(), step, record);
        if (!delivered)
          qCWarning(lcRuntimeChromium) << "a late call was not delivered:" << step.Family << step.Member;
        // Failed deliveries count too; a task that was never posted does not.
        ++GLateCallsDone;
      },
      aDelayMs);
}

int LateCallsDone() { return GLateCallsDone.load(); }

}  // namespace cef
