// The page's context menu and its print to PDF over the web engine: the engine's own
// menu never shows; what it tells of the place clicked, with the engine's default
// entries for it, goes to the view, which shows the menu the owner left through
// ShowMenu. The menu is the one the other runtimes show (qtengine's model).
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtContextMenu.h"
#include "platform/runtimes/qtwebengine/uQtContextMenuModel.h"
#include "platform/runtimes/qtwebengine/uQtPdf.h"
#include "platform/runtimes/webview2/backends/uQtPageEngine.h"

#include <QJsonArray>
#include <QPageLayout>
#include <QPageSize>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineView>

namespace webview2::runtime {
namespace {

using namespace qtengine::menu;

// Compared against the print settings' orientation in PrintToPdf; a value other than this one
// prints as portrait.
constexpr COREWEBVIEW2_PRINT_ORIENTATION kLandscape = 1;

// Media wins over selected text: a click on an image while text is selected gives the image kind,
// and the selection is still filled in beside it. The page's address comes from the caller, as the
// view's page knows it.
[[nodiscard]] TMenuTargetData TargetOf(const QWebEngineContextMenuRequest& aRequest, const QUrl& aPage) {
  TMenuTargetData target;
  switch (aRequest.mediaType()) {
    case QWebEngineContextMenuRequest::MediaTypeImage: target.kind = COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_IMAGE; break;
    case QWebEngineContextMenuRequest::MediaTypeAudio: target.kind = COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_AUDIO; break;
    case QWebEngineContextMenuRequest::MediaTypeVideo: target.kind = COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_VIDEO; break;
    default:
      // Whatever is not an image, audio or video lands here, so the selection decides: with "abc"
      // selected the kind is selected text, with nothing selected it is the page.
      target.kind = aRequest.selectedText().isEmpty() ? COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE
                                                      : COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_SELECTED_TEXT;
      break;
  }
  target.editable = aRequest.isContentEditable();
  target.pageUri = aPage.toString();
  target.frameUri = target.pageUri;  // the engine names no other frame
  target.linkUri = aRequest.linkUrl().toString();
  target.linkText = aRequest.linkText();
  target.sourceUri = aRequest.mediaUrl().toString();
  target.selection = aRequest.selectedText();
  return target;
}

// The runtime's own name of a built-in entry.
[[nodiscard]] QString NameOf(int aCommand) {
  // Commands without a name of their own share "other", so an entry of that name can be told apart
  // by its command id or label, not by its name.
  switch (aCommand) {
    case CBack: return QStringLiteral("back");
    case CForward: return QStringLiteral("forward");
    case CReload: return QStringLiteral("reload");
    case CUndo: return QStringLiteral("undo");
    case CRedo: return QStringLiteral("redo");
    case CCut: return QStringLiteral("cut");
    case CCopy: return QStringLiteral("copy");
    case CPaste: return QStringLiteral("paste");
    case CDelete: return QStringLiteral("delete");
    case CSelectAll: return QStringLiteral("selectAll");
    case CViewSource: return QStringLiteral("viewPageSource");
    default: return QStringLiteral("other");
  }
}

// The engine's default entries (qtengine's model) as the runtime's.
[[nodiscard]] std::vector<TMenuItemData> DefaultsOf(const QJsonArray& aModel) {
  std::vector<TMenuItemData> items;
  for (const QJsonValue& each : aModel) {
    const QJsonObject entry = each.toObject();
    TMenuItemData item;
    // An entry without a type counts as a command. A separator gets just its name and kind; its
    // id, label and enabled state stay as TMenuItemData sets them.
    if (entry.value(QLatin1String("type")).toInt(CCommandItem) == CSeparatorItem) {
      item.name = QStringLiteral("separator");
      item.kind = COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SEPARATOR;
    } else {
      item.commandId = entry.value(QLatin1String("command_id")).toInt();
      item.name = NameOf(item.commandId);
      item.label = entry.value(QLatin1String("label")).toString();
      // An entry that says nothing of being enabled counts as enabled.
      item.enabled = entry.value(QLatin1String("enabled")).toBool(true);
    }
    items.push_back(std::move(item));
  }
  return items;
}

// The menu as qtengine's model spells it: its item types are the runtime's kinds + 1.
[[nodiscard]] QJsonArray ModelOf(const std::vector<TPageMenuEntry>& aEntries) {
  // Submenus are spelled by the same function, to whatever depth the entries nest; an entry
  // without children carries an empty "items". A kind of 0 goes out as type 1.
  QJsonArray model;
  for (const TPageMenuEntry& entry : aEntries)
    model.append(QJsonObject{{"command_id", entry.commandId},
                             {"label", entry.label},
                             {"type", static_cast<int>(entry.kind) + 1},
                             {"enabled", entry.enabled},
                             {"checked", entry.checked},
                             {"items", ModelOf(entry.children)}});
  return model;
}

}  // namespace

void TQtPageEngine::ConnectView() {
  QWebEngineView& view = fWindow->View();
  // The view hands the engine's request on instead of showing the engine's menu.
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal's point goes unused, because the request carries its own position. The hook holds
  // its own share of the call counter, which therefore outlives the engine if the engine goes
  // during the call.
  QObject::connect(&view, &QWidget::customContextMenuRequested, &view, [this, calls = fCalls](const QPoint&) {
    QWebEngineView* shown = View();
    const QWebEngineContextMenuRequest* request = shown != nullptr ? shown->lastContextMenuRequest() : nullptr;
    if (request == nullptr) return;
    // Kept before the owner hears of the menu: RunMenuCommand needs these parameters, and the
    // owner may call it from inside the event or long after, when the request itself may have been
    // replaced.
    fMenuParams = ContextMenuParams(*request, *shown->page());
    TPageContextMenu menu;
    menu.location = POINT{request->position().x(), request->position().y()};
    menu.target = TargetOf(*request, shown->page()->url());
    menu.defaults = DefaultsOf(DefaultContextMenu(*request, *shown->page()));
    // Last on purpose: the owner may close the view in here and take the engine with it, so no
    // member may be touched after this call.
    Inside(calls, [&] { fEvents.PageContextMenu(menu); });
  });
  QObject::connect(&view, &QWebEngineView::printRequested, &view, [this] { Print(); });
}

// The entries are the owner's final list, not the defaults sent with the event. aChosen hears of a
// chosen entry and of nothing else: without a view, or when the menu closes without a choice, it
// is not called.
void TQtPageEngine::ShowMenu(const POINT& aLocation, const std::vector<TPageMenuEntry>& aEntries,
                             std::function<void(std::int32_t)> aChosen) {
  QWebEngineView* view = View();
  if (view == nullptr) return;
  qtengine::PopupContextMenu(*view, QPoint(aLocation.x, aLocation.y), ModelOf(aEntries),
                             [done = std::move(aChosen), alive = std::weak_ptr<int>(fAlive)](std::optional<int> aId, int) {
                               // Id 0 still counts as a choice, while -1 or no id at all is
                               // dropped. The weak pointer doesn't keep the engine alive; it tells
                               // whether the engine went while the menu was open.
                               if (aId && *aId >= 0 && !alive.expired()) done(*aId);
                             });
}

// Works on the place last clicked, as ConnectView recorded it, so a later context-menu request
// changes what a command applies to. Before the first request the parameters are empty.
void TQtPageEngine::RunMenuCommand(std::int32_t aCommandId) {
  if (QWebEngineView* view = View()) RunBuiltIn(*view->page(), aCommandId, fMenuParams);
}

// aDone hears false before this returns when there is no view or the page size is invalid, so a
// caller must be ready for an answer from inside the call. If the engine goes while the file is
// being written, aDone is not called.
void TQtPageEngine::PrintToPdf(const QString& aPath, const TPrintValues& aLayout, std::function<void(bool)> aDone) {
  QWebEngineView* view = View();
  // Sizes and margins are in inches; a negative width or height makes the size invalid.
  const QPageSize size(QSizeF(aLayout.pageWidth, aLayout.pageHeight), QPageSize::Inch);
  if (view == nullptr || !size.isValid()) {
    aDone(false);
    return;
  }
  // Landscape turns the sheet: 8.5 by 11 inches with orientation 1 prints 11 wide and 8.5 high.
  // The caller gives the size as for portrait.
  const QPageLayout layout(size, aLayout.orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(aLayout.marginLeft, aLayout.marginTop, aLayout.marginRight, aLayout.marginBottom),
                           QPageLayout::Inch);
  qtengine::WritePagePdf(*view->page(), aPath, layout,
                         [done = std::move(aDone), alive = std::weak_ptr<int>(fAlive)](bool aWritten) {
                           if (!alive.expired()) done(aWritten);
                         });
}

}  // namespace webview2::runtime
