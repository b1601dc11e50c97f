/*
 * Sorts schemes into the engine's own and the rest, and puts an address of the rest to the runtime
 * as a question whose answer may start the desktop's opener. The two functions do not call each
 * other: AskProtocolExecution does not test the scheme, so its caller has to.
 */
#include "platform/runtimes/qtwebengine/uQtProtocols.h"

#include <QJsonObject>
#include <QStringList>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/qtwebengine/uQtProxyGuard.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"
#include "platform/win/Shell.h"

namespace qtengine {

// Takes the scheme without its colon, in either case: "HTTP" matches, "mailto" does not.
bool IsEngineScheme(const QString& aScheme) {
  static const QStringList schemes{"http",     "https", "ws",   "wss",        "about",       "blob",
                                   "data",     "file",  "filesystem", "javascript", "view-source", "devtools",
                                   "chrome",   "qrc",   "chrome-error", "chrome-extension", kRefusedPageScheme};
  return schemes.contains(aScheme.toLower());
}

void AskProtocolExecution(TSignalRelay& aRelay, int aBrowser, const QUrl& aUrl, bool aUserGesture) {
  // The same encoded text goes into the question and to the opener, so what is allowed is what is
  // opened.
  const QString url = aUrl.toString(QUrl::FullyEncoded);
  if (!aUserGesture) {
    qCInfo(lcRuntimeEngine).noquote() << "an address of scheme" << aUrl.scheme() << "without a click: refused";
    return;
  }
  (void)aRelay.Raise(aBrowser, engine::TStepThread::IO, QStringLiteral("resource_request"),
                     QStringLiteral("on_protocol_execution"),
                     {{"request", QJsonObject{{"url", url}, {"method", "GET"}}},
                      {"is_navigation", 1},
                      {"is_download", 0},
                      {"request_initiator", QString()},
                      {"allow_os_execution", 0}},
                     [url](const engine::TStepRecord& aRecord) {
                       // An undelivered question or an answer without the value reads as 0, a
                       // refusal.
                       if (!aRecord.Delivered || aRecord.Out.value(QLatin1String("allow_os_execution")).toInt() == 0)
                         return;
                       // An argument vector: the address is one argument, never a command line.
                       const QStringList opener = win::ShellOpener();
                       // The first entry is the program, the others its leading arguments, and the
                       // address comes last.
                       if (opener.isEmpty() || !win::SpawnDetached(opener.first(), opener.mid(1) << url))
                         qCWarning(lcRuntimeEngine).noquote() << "the opener did not start for" << url;
                     });
}

}  // namespace qtengine
