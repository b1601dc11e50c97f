#pragma once
// The engine's page of one browser, answering the engine's synchronous questions
// through the hooks the backend sets: whether a navigation goes on, what the page's
// console said, its script dialogs and file chooser (a hook answering nothing leaves
// the question to the engine's own dialog).
#include <QCoreApplication>
#include <QWebEnginePage>
#include <functional>
#include <optional>

#include "platform/runtimes/qtwebengine/uQtProxyGuard.h"

namespace qtengine {

class TQtBrowserPage final : public QWebEnginePage {
 public:
  using TNavigationHook = std::function<bool(const QUrl& aUrl, NavigationType aType, bool aMainFrame)>;
  using TConsoleHook =
      std::function<void(JavaScriptConsoleMessageLevel aLevel, const QString& aMessage, int aLine, const QString& aSource)>;

  // BeforeUnload: the page's beforeunload handler asks whether it may go.
  enum class TScriptDialog { Alert, Confirm, Prompt, BeforeUnload };
  // Whether the dialog was accepted (aInput: the prompt's text), or nothing.
  using TScriptDialogHook = std::function<std::optional<bool>(TScriptDialog aType, const QUrl& aOrigin,
                                                              const QString& aMessage, const QString& aDefault,
                                                              QString* aInput)>;
  using TFileHook = std::function<std::optional<QStringList>(FileSelectionMode aMode, const QStringList& aOldFiles,
                                                             const QStringList& aAcceptedMimeTypes)>;

  explicit TQtBrowserPage(QObject* aParent) : QWebEnginePage(aParent) {}
  TQtBrowserPage(QWebEngineProfile* aProfile, QObject* aParent) : QWebEnginePage(aProfile, aParent) {}

  TNavigationHook OnNavigation;
  TConsoleHook OnConsole;
  TScriptDialogHook OnScriptDialog;
  TFileHook OnChooseFiles;

 protected:
  bool acceptNavigationRequest(const QUrl& aUrl, NavigationType aType, bool aMainFrame) override {
    // The refused page stands in for an address the owner has let go already.
    if (!RefusedAddressOf(aUrl).isEmpty()) return true;
    return OnNavigation ? OnNavigation(aUrl, aType, aMainFrame) : true;
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel aLevel, const QString& aMessage, int aLine,
                                const QString& aSource) override {
    if (OnConsole) OnConsole(aLevel, aMessage, aLine, aSource);
  }
  void javaScriptAlert(const QUrl& aOrigin, const QString& aMessage) override {
    if (!Ask(TScriptDialog::Alert, aOrigin, aMessage)) QWebEnginePage::javaScriptAlert(aOrigin, aMessage);
  }
  bool javaScriptConfirm(const QUrl& aOrigin, const QString& aMessage) override {
    // The engine asks its beforeunload question as a confirmation with its own fixed
    // text (the page's text never reaches it); the question carries no text.
    const bool unload = aMessage == BeforeUnloadText();
    const std::optional<bool> accepted = unload ? Ask(TScriptDialog::BeforeUnload, aOrigin, QString())
                                                : Ask(TScriptDialog::Confirm, aOrigin, aMessage);
    return accepted ? *accepted : QWebEnginePage::javaScriptConfirm(aOrigin, aMessage);
  }
  bool javaScriptPrompt(const QUrl& aOrigin, const QString& aMessage, const QString& aDefault,
                        QString* aResult) override {
    const std::optional<bool> accepted = Ask(TScriptDialog::Prompt, aOrigin, aMessage, aDefault, aResult);
    return accepted ? *accepted : QWebEnginePage::javaScriptPrompt(aOrigin, aMessage, aDefault, aResult);
  }
  QStringList chooseFiles(FileSelectionMode aMode, const QStringList& aOldFiles,
                          const QStringList& aAcceptedMimeTypes) override {
    const std::optional<QStringList> chosen =
        OnChooseFiles ? OnChooseFiles(aMode, aOldFiles, aAcceptedMimeTypes) : std::nullopt;
    return chosen ? *chosen : QWebEnginePage::chooseFiles(aMode, aOldFiles, aAcceptedMimeTypes);
  }

 private:
  static QString BeforeUnloadText() {
    return QCoreApplication::translate(
        "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
  }
  std::optional<bool> Ask(TScriptDialog aType, const QUrl& aOrigin, const QString& aMessage,
                          const QString& aDefault = {}, QString* aInput = nullptr) {
    return OnScriptDialog ? OnScriptDialog(aType, aOrigin, aMessage, aDefault, aInput) : std::nullopt;
  }
};

}  // namespace qtengine
