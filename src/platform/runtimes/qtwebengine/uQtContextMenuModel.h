#pragma once
// The runtime's side of a page's context menu: the parameters of the place clicked,
// as the engine's request tells them, the runtime's default model for it, and what
// its built-in commands do on the page.
#include <QJsonArray>
#include <QJsonObject>

class QWebEngineContextMenuRequest;
class QWebEnginePage;

namespace qtengine::menu {

// The runtime's built-in command ids.
enum TMenuCommand : int {
  CBack = 100,
  CForward = 101,
  CReload = 102,
  CReloadNoCache = 103,
  CStop = 104,
  CUndo = 110,
  CRedo = 111,
  CCut = 112,
  CCopy = 113,
  CPaste = 114,
  CDelete = 115,
  CSelectAll = 116,
  CViewSource = 132,
  CSpellingFirst = 200,
  CSpellingLast = 204,
  CNoSpelling = 205,
};

// The runtime's menu item types.
enum TItemType : int { CCommandItem = 1, CCheckItem = 2, CRadioItem = 3, CSeparatorItem = 4, CSubMenuItem = 5 };

// The runtime's parameters of the place the request names on aPage.
[[nodiscard]] QJsonObject ContextMenuParams(const QWebEngineContextMenuRequest& aRequest, const QWebEnginePage& aPage);
// The runtime's default menu for it: the model's items as the step objects spell them.
[[nodiscard]] QJsonArray DefaultContextMenu(const QWebEngineContextMenuRequest& aRequest, const QWebEnginePage& aPage);
// A built-in command the owner left alone, carried out on aPage (aParams: the menu's).
void RunBuiltIn(QWebEnginePage& aPage, int aCommand, const QJsonObject& aParams);

}  // namespace qtengine::menu
