/*
 * Turns text arguments from the interface into QString and passes each noted call on to the
 * runtime's one shared log.
 */
#include "platform/runtimes/webview2/library/uValues.h"

#include "platform/runtimes/webview2/library/uRuntimeHost.h"

namespace webview2::runtime {

QString TextOf(LPCWSTR aText) { return aText ? QString::fromUtf16(aText) : QString(); }

void RecordCall(const char* aObject, const char* aMember, const QJsonObject& aArguments) {
  CallLog().Record(QLatin1String(aObject), QLatin1String(aMember), aArguments);
}

}  // namespace webview2::runtime
