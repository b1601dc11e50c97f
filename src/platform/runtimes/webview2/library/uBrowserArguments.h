#pragma once
// The browser switches an environment's options add, passed through an allow-list
// before any backend sees them: only switches a loader builds for its settings
// pass, so a debugging port, disabled web security, file access from files or
// insecure content never reach a browser, whoever wrote the options.
#include <QString>
#include <QStringList>

namespace webview2::runtime {

struct TBrowserArguments {
  QStringList kept;     // the allowed switches, each as written (value and quotes kept)
  QStringList dropped;  // the names of the others ("--name"), in order, each once
};

// Splits the text at blanks outside double quotes and sorts the pieces; a piece that
// is no switch is dropped as "(not a switch)", one whose quote never closes as
// "(unclosed quote)". The kept pieces joined by blanks split into the same pieces.
[[nodiscard]] TBrowserArguments FilterBrowserArguments(const QString& aArguments);

// Filters and logs what was dropped, in one warning; the kept switches, joined by
// blanks, become what the backend is given, and the test-only export reports them.
[[nodiscard]] QString BrowserArgumentsForBackend(const QString& aArguments);
[[nodiscard]] QString LastBackendArguments();

}  // namespace webview2::runtime
