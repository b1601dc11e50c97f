#pragma once
// A page's context menu: the engine's own menu never shows. What the engine tells of
// the place clicked becomes the runtime's context-menu parameters, the runtime's
// default model is offered to the owner's before-context-menu (which may change it),
// and the model as the owner left it becomes our own menu, unless the owner shows it
// itself (answering later through the callback it was handed). The entry chosen goes
// to the owner's command handler (a built-in command it leaves alone is carried out on
// the page); the menu going away is reported after it.
#include <QJsonArray>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QWidget;

namespace qtengine {

class TKeptAnswers;
class TQtBrowserWindow;
class TSignalRelay;

// The object name of our menu while it shows.
inline constexpr const char* CContextMenuName = "QuillContextMenu";

// Fills aMenu with the model's visible items; each command's action carries its id.
void FillContextMenu(QMenu& aMenu, const QJsonArray& aItems);

// Pops our menu of the model's items up over aOver at aAt (aOver's coordinates). Once
// it has gone, aEnded is called on the main thread with the id of the command chosen
// (none when it was dismissed) and the runtime's event flags of the keys then held.
using TMenuEnded = std::function<void(std::optional<int> aChosen, int aFlags)>;
void PopupContextMenu(QWidget& aOver, QPoint aAt, const QJsonArray& aItems, TMenuEnded aEnded);

void ConnectContextMenu(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                        TKeptAnswers& aAnswers);

}  // namespace qtengine
