#include "platform/runtimes/qtwebengine/uQtScriptDialogs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"

namespace qtengine {
namespace {

using TScriptDialog = TQtBrowserPage::TScriptDialog;

// The runtime's dialog types: alert 0, confirm 1, prompt 2.
int DialogTypeOf(TScriptDialog aType) {
  switch (aType) {
    case TScriptDialog::Alert: return 0;
    case TScriptDialog::Confirm: return 1;
    case TScriptDialog::Prompt: return 2;
    case TScriptDialog::BeforeUnload: break;  // a question of its own
  }
  return 0;
}

// The runtime's file-dialog modes: open 0, open several 1, a folder 2, save 3.
int FileModeOf(QWebEnginePage::FileSelectionMode aMode) {
  switch (aMode) {
    case QWebEnginePage::FileSelectOpen: return 0;
    case QWebEnginePage::FileSelectOpenMultiple: return 1;
    case QWebEnginePage::FileSelectUploadFolder: return 2;
    case QWebEnginePage::FileSelectSave: return 3;
  }
  return 0;
}

}  // namespace

void ConnectDialogs(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                    TKeptAnswers& aAnswers) {
  TQtBrowserPage& page = aWindow->Page();
  const std::weak_ptr<TQtBrowserWindow> weak = aWindow;
  page.OnScriptDialog = [&aRelay, &aAnswers, aBrowser, weak](TScriptDialog aType, const QUrl& aOrigin,
                                                             const QString& aMessage, const QString& aDefault,
                                                             QString* aInput) -> std::optional<bool> {
    const std::shared_ptr<TQtBrowserWindow> window = weak.lock();
    if (!window) return false;
    // Whether the page may go: the engine gives neither the page's text nor whether a
    // reload asks.
    const TOwnerAnswer answer =
        aType == TScriptDialog::BeforeUnload
            ? AskOwner(aRelay, aAnswers, aBrowser, window, QStringLiteral("jsdialog"),
                       QStringLiteral("on_before_unload_dialog"), {{"message_text", QString()}, {"is_reload", 0}},
                       CDialogWaitMs)
            : AskOwner(aRelay, aAnswers, aBrowser, window, QStringLiteral("jsdialog"), QStringLiteral("on_jsdialog"),
                       {{"origin_url", aOrigin.toString()},
                        {"dialog_type", DialogTypeOf(aType)},
                        {"message_text", aMessage},
                        {"default_prompt_text", aDefault},
                        {"suppress_message", 0}},
                       CDialogWaitMs);
    switch (answer.End) {
      case TOwnerAnswer::TEnd::Called: {
        const bool accepted = answer.Call.value(QLatin1String("success")).toInt() != 0;
        if (accepted && aInput != nullptr) *aInput = answer.Call.value(QLatin1String("user_input")).toString();
        return accepted;
      }
      case TOwnerAnswer::TEnd::Unhandled:
        // A handler that suppresses the message answers it as dismissed; one that
        // declines leaves it to the engine's own dialog.
        if (answer.Out.value(QLatin1String("suppress_message")).toInt() != 0) return false;
        return std::nullopt;
      case TOwnerAnswer::TEnd::Ended: break;
    }
    return false;
  };
  page.OnChooseFiles = [&aRelay, &aAnswers, aBrowser, weak](
                           QWebEnginePage::FileSelectionMode aMode, const QStringList& aOldFiles,
                           const QStringList& aAccepted) -> std::optional<QStringList> {
    const std::shared_ptr<TQtBrowserWindow> window = weak.lock();
    if (!window) return QStringList();
    const TOwnerAnswer answer =
        AskOwner(aRelay, aAnswers, aBrowser, window, QStringLiteral("dialog"), QStringLiteral("on_file_dialog"),
                 {{"mode", FileModeOf(aMode)},
                  {"title", QString()},
                  {"default_file_path", aOldFiles.value(0)},
                  {"accept_filters", QJsonArray::fromStringList(aAccepted)}},
                 CDialogWaitMs);
    switch (answer.End) {
      case TOwnerAnswer::TEnd::Called: {
        // Cancel chooses nothing.
        QStringList chosen;
        if (answer.Call.value(QLatin1String("call")).toString() == QLatin1String("cont"))
          for (const QJsonValue& path : answer.Call.value(QLatin1String("file_paths")).toArray())
            chosen.append(path.toString());
        return chosen;
      }
      case TOwnerAnswer::TEnd::Unhandled: return std::nullopt;
      case TOwnerAnswer::TEnd::Ended: break;
    }
    return QStringList();
  };
}

}  // namespace qtengine
