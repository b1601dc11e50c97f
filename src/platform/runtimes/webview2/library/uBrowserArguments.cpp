#include "platform/runtimes/webview2/library/uBrowserArguments.h"

#include <QSet>
#include <mutex>
#include <utility>

#include "platform/runtimes/webview2/library/uRuntimeLog.h"

namespace webview2::runtime {

namespace {

// What a loader's settings can ask of the browser, by switch name. Remote
// debugging, disabled web security, file access from files and insecure content
// are left out on purpose.
const QSet<QString>& AllowedSwitches() {
  static const QSet<QString> allowed{
      "disable-gpu", "disable-gpu-compositing", "enable-features", "disable-features", "enable-blink-features",
      "disable-blink-features", "blink-settings", "force-fieldtrials", "force-fieldtrial-params",
      "allow-insecure-localhost", "touch-events", "no-pings", "autoplay-policy", "mute-audio", "default-encoding",
      "kiosk-printing", "no-proxy-server", "proxy-auto-detect", "proxy-bypass-list", "proxy-pac-url", "proxy-server",
      "disable-background-networking", "force-device-scale-factor", "enable-logging", "log-level", "js-flags",
  };
  return allowed;
}

struct TPieces {
  QStringList pieces;
  bool unclosed = false;  // the last piece opened a quote it never closed
};

// Blank-separated pieces; a double-quoted stretch (a value with blanks) stays inside
// its piece, quotes and all.
TPieces Pieces(const QString& aText) {
  TPieces result;
  QString piece;
  bool quoted = false;
  for (const QChar c : aText) {
    if (c == u'"') quoted = !quoted;
    if (c.isSpace() && !quoted) {
      if (!piece.isEmpty()) result.pieces.append(std::exchange(piece, QString()));
      continue;
    }
    piece.append(c);
  }
  if (!piece.isEmpty()) result.pieces.append(piece);
  result.unclosed = quoted;
  return result;
}

// The switch's name as a browser reads it: after its dashes, up to "=", in lower
// case as browsers compare it; empty for no switch.
QString SwitchName(const QString& aPiece) {
  qsizetype start = 0;
  if (aPiece.startsWith(u"--"))
    start = 2;
  else if (aPiece.startsWith(u'-'))
    start = 1;
  else
    return {};
  const qsizetype end = aPiece.indexOf(u'=', start);
  return aPiece.mid(start, end < 0 ? -1 : end - start).toLower();
}

std::mutex GLastLock;  // guards GLast
QString GLast;

}  // namespace

TBrowserArguments FilterBrowserArguments(const QString& aArguments) {
  TBrowserArguments result;
  const TPieces pieces = Pieces(aArguments);
  for (qsizetype i = 0; i < pieces.pieces.size(); ++i) {
    const QString& piece = pieces.pieces[i];
    const QString name = SwitchName(piece);
    // A quote left open swallows the switches after it, which another reader would
    // split apart again: such a piece is never passed on.
    const bool whole = !(pieces.unclosed && i == pieces.pieces.size() - 1);
    if (whole && !name.isEmpty() && AllowedSwitches().contains(name)) {
      result.kept.append(piece);
      continue;
    }
    // Only the name is kept: a value may carry what a log should not show.
    const QString shown = !whole            ? QStringLiteral("(unclosed quote)")
                          : name.isEmpty() ? QStringLiteral("(not a switch)")
                                           : QStringLiteral("--") + name;
    if (!result.dropped.contains(shown)) result.dropped.append(shown);
  }
  return result;
}

QString BrowserArgumentsForBackend(const QString& aArguments) {
  const TBrowserArguments filtered = FilterBrowserArguments(aArguments);
  if (!filtered.dropped.isEmpty())
    qCWarning(lcRuntime, "browser switches not allowed, dropped: %s", qUtf8Printable(filtered.dropped.join(u", ")));
  QString kept = filtered.kept.join(u' ');
  const std::lock_guard lock(GLastLock);
  GLast = kept;
  return kept;
}

QString LastBackendArguments() {
  const std::lock_guard lock(GLastLock);
  return GLast;
}

}  // namespace webview2::runtime
