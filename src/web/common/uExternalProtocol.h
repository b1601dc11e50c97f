#pragma once
// Whether an address a page asks for belongs to another program. Web tabs and popup
// windows of every engine ask the same question; only the answer is decided here:
// handing the address over (asking first, with an argument vector) stays the
// engine's work.
#include <QString>

enum class TExternalProtocolAnswer {
  OpenInNewTab,   // no program of its own: this program shows it in a new tab
  OtherProgram,   // the caller hands the address to the registered program
};

// aStartedWithParameters: the program was started with at least one command-line
// parameter; aOwnProgramPath: the running executable. A scheme registered to this
// very program while it was started for an address means the desktop sent it here,
// so it opens in a tab instead of starting ourselves again.
TExternalProtocolAnswer ExternalProtocolAnswer(const QString& aURI, bool aStartedWithParameters,
                                               const QString& aOwnProgramPath);

// Schemes this program's own clients take (name look-up, file transfer, chat,
// mail, news, terminal, domain records): a web tab opens them in a new tabbed
// window. aScheme is a scheme id of the foundation's table.
[[nodiscard]] bool SchemeOfThisProgram(qint32 aScheme);
