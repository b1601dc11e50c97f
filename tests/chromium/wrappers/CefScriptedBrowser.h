#pragma once
// Browsers of the scripted copy for the wrapper tests: one opened on the runtime's
// UI thread for a client of the component's kind, work run there, and what the
// copy recorded of the host and frame calls it received.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"

// Runs aWork on the runtime's UI thread and waits for it; false when it did not run.
[[nodiscard]] bool RunOnCefUi(std::function<void()> aWork);
// A new browser for aClient (null when the runtime made none).
[[nodiscard]] TRefPtr<ICefBrowser> OpenScriptedBrowser(const TRefPtr<ICefClient>& aClient, bool aWindowless);
// Closes aBrowser at once and waits until the runtime let it go.
[[nodiscard]] bool CloseScriptedBrowser(const TRefPtr<ICefBrowser>& aBrowser);

// The recorded calls, oldest first, and forgetting them.
[[nodiscard]] QJsonArray ScriptedRecordedCalls();
void ForgetScriptedRecordedCalls();
// The members of the recorded calls on aObject ("cef_frame_t", ...), in order.
[[nodiscard]] QStringList ScriptedRecordedMembers(const QString& aObject);
// The last recorded call of aMember, empty when there is none.
[[nodiscard]] QJsonObject ScriptedRecordedCall(const QString& aMember);
// The played steps of the scenario as the scripted copy recorded them.
[[nodiscard]] QJsonArray ScriptedScenarioRecord();
// True once aCount steps of the scenario were played (within fifteen seconds).
[[nodiscard]] bool WaitScenarioPlayed(int aCount);
