/*
 * Lets tests of the Views wrappers run work on the UI thread and look up recorded calls.
 */
#include "chromium/component/CefViewsTestSupport.h"

#include <gtest/gtest.h>

#include "chromium/wrappers/CefScriptedBrowser.h"

void TCefViewsFixture::OnUi(const std::function<void()>& aWork) { ASSERT_TRUE(RunOnCefUi(aWork)); }

QJsonArray ViewsCalls() { return ScriptedRecordedCalls(); }

int MadeBy(const QString& aExport) {
  int made = 0;
  // The loop runs on past a match, so the latest one wins.
  for (const QJsonValue& call : ScriptedRecordedCalls())
    if (call[QLatin1String("object")] == QLatin1String("export") && call[QLatin1String("member")] == aExport)
      made = call[QLatin1String("id")].toInt();
  return made;
}
