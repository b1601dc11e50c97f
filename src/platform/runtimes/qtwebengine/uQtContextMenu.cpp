#include "platform/runtimes/qtwebengine/uQtContextMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

namespace qtengine {
namespace {

using engine::TStepThread;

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

// The runtime's context-menu type flags.
constexpr int CPageFlag = 1 << 0, CLinkFlag = 1 << 2, CMediaFlag = 1 << 3, CSelectionFlag = 1 << 4,
              CEditableFlag = 1 << 5;

// The runtime's event flags of the keys held.
constexpr int CShiftFlag = 1 << 1, CControlFlag = 1 << 2, CAltFlag = 1 << 3;

QJsonObject Item(int aCommand, const QString& aLabel, bool aEnabled = true) {
  QJsonObject item{{"command_id", aCommand}, {"label", aLabel}};
  if (!aEnabled) item.insert(QStringLiteral("enabled"), false);
  return item;
}

QJsonObject Separator() { return {{"command_id", -1}, {"label", QString()}, {"type", CSeparatorItem}}; }

int KeyFlags() {
  const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
  return (keys & Qt::ShiftModifier ? CShiftFlag : 0) | (keys & Qt::ControlModifier ? CControlFlag : 0) |
         (keys & Qt::AltModifier ? CAltFlag : 0);
}

// A built-in command the owner left alone, carried out on the page.
void RunBuiltIn(QWebEngineView& aView, int aCommand, const QJsonObject& aParams) {
  QWebEnginePage& page = *aView.page();
  switch (aCommand) {
    case CBack: page.triggerAction(QWebEnginePage::Back); return;
    case CForward: page.triggerAction(QWebEnginePage::Forward); return;
    case CReload: page.triggerAction(QWebEnginePage::Reload); return;
    case CReloadNoCache: page.triggerAction(QWebEnginePage::ReloadAndBypassCache); return;
    case CStop: page.triggerAction(QWebEnginePage::Stop); return;
    case CUndo: page.triggerAction(QWebEnginePage::Undo); return;
    case CRedo: page.triggerAction(QWebEnginePage::Redo); return;
    case CCut: page.triggerAction(QWebEnginePage::Cut); return;
    case CCopy: page.triggerAction(QWebEnginePage::Copy); return;
    case CPaste: page.triggerAction(QWebEnginePage::Paste); return;
    // The engine has no action of its own for it.
    case CDelete: page.runJavaScript(QStringLiteral("document.execCommand('delete')")); return;
    case CSelectAll: page.triggerAction(QWebEnginePage::SelectAll); return;
    case CViewSource: page.triggerAction(QWebEnginePage::ViewSource); return;
    default: break;
  }
  if (aCommand >= CSpellingFirst && aCommand <= CSpellingLast) {
    const QJsonArray words = aParams.value(QLatin1String("dictionary_suggestions")).toArray();
    if (aCommand - CSpellingFirst < words.size()) page.replaceMisspelledWord(words.at(aCommand - CSpellingFirst).toString());
  }
}

// The menu's end on the main thread once it has gone: the chosen command first, then
// the dismissal, both on the runtime's UI thread in that order.
struct TMenuRun {
  int Chosen = 0;  // 0: nothing chosen
  int Flags = 0;
};

void EndMenu(TSignalRelay& aRelay, int aBrowser, QWebEngineView& aView, const QJsonObject& aParams,
             const TMenuRun& aRun) {
  if (aRun.Chosen != 0) {
    const int command = aRun.Chosen;
    const QPointer<QWebEngineView> view(&aView);
    (void)aRelay.Raise(aBrowser, TStepThread::UI, QStringLiteral("context_menu"),
                       QStringLiteral("on_context_menu_command"),
                       {{"params", aParams}, {"command_id", command}, {"event_flags", aRun.Flags}},
                       [view, command, aParams](const engine::TStepRecord& aRecord) {
                         if (aRecord.Delivered && aRecord.Answer.toInt() != 0) return;
                         QMetaObject::invokeMethod(
                             QCoreApplication::instance(),
                             [view, command, aParams] {
                               if (view) RunBuiltIn(*view, command, aParams);
                             },
                             Qt::QueuedConnection);
                       });
  }
  (void)aRelay.Raise(aBrowser, TStepThread::UI, QStringLiteral("context_menu"),
                     QStringLiteral("on_context_menu_dismissed"), {});
}

void ShowOwnMenu(TSignalRelay& aRelay, int aBrowser, QWebEngineView& aView, const QJsonObject& aParams,
                 const QJsonArray& aItems) {
  QMenu* menu = std::make_unique<QMenu>(&aView).release();  // the view owns it until it closes
  menu->setObjectName(QStringLiteral("QuillContextMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillContextMenu(*menu, aItems);
  const auto run = std::make_shared<TMenuRun>();
  for (QAction* action : menu->findChildren<QAction*>()) {
    if (action->isSeparator() || action->menu() != nullptr) continue;
    QObject::connect(action, &QAction::triggered, menu, [menu, run, action] {
      run->Chosen = action->data().toInt();
      run->Flags = KeyFlags();
      // A person's click has closed the menu already; an action triggered otherwise
      // closes it here.
      menu->close();
    });
  }
  // A click hides the menu before its action triggers: the end waits for both.
  QObject::connect(menu, &QMenu::aboutToHide, &aView, [&aRelay, aBrowser, &aView, aParams, run] {
    QMetaObject::invokeMethod(
        &aView, [&aRelay, aBrowser, &aView, aParams, run] { EndMenu(aRelay, aBrowser, aView, aParams, *run); },
        Qt::QueuedConnection);
  });
  menu->popup(aView.mapToGlobal(QPoint(aParams.value(QLatin1String("xcoord")).toInt(),
                                       aParams.value(QLatin1String("ycoord")).toInt())));
}

// The owner may show the menu itself and answer later through the callback it was
// handed; one that declines gets ours.
void ShowMenu(TSignalRelay& aRelay, TKeptAnswers& aAnswers, int aBrowser, QWebEngineView& aView,
              const QJsonObject& aParams, const QJsonArray& aItems) {
  // An owner that emptied the model has no menu shown.
  if (aItems.isEmpty()) return;
  const QPointer<QWebEngineView> view(&aView);
  AskOwnerLater(aRelay, aAnswers, aBrowser, QStringLiteral("context_menu"), QStringLiteral("run_context_menu"),
                {{"params", aParams}, {"model", QJsonObject{{"items", aItems}}}},
                [&aRelay, aBrowser, view, aParams, aItems](const TOwnerAnswer& aAnswer) {
                  if (!view) return;
                  switch (aAnswer.End) {
                    case TOwnerAnswer::TEnd::Unhandled: ShowOwnMenu(aRelay, aBrowser, *view, aParams, aItems); return;
                    case TOwnerAnswer::TEnd::Called: {
                      TMenuRun run;
                      if (aAnswer.Call.value(QLatin1String("call")).toString() == QLatin1String("cont")) {
                        run.Chosen = aAnswer.Call.value(QLatin1String("command_id")).toInt();
                        run.Flags = aAnswer.Call.value(QLatin1String("event_flags")).toInt();
                      }
                      EndMenu(aRelay, aBrowser, *view, aParams, run);
                      return;
                    }
                    case TOwnerAnswer::TEnd::Ended: return;  // the browser closed meanwhile
                  }
                });
}

}  // namespace

QJsonObject ContextMenuParams(const QWebEngineContextMenuRequest& aRequest, const QWebEnginePage& aPage) {
  const QString link = aRequest.linkUrl().toString(), media = aRequest.mediaUrl().toString();
  const QString selection = aRequest.selectedText();
  const bool hasMedia = aRequest.mediaType() != QWebEngineContextMenuRequest::MediaTypeNone;
  const int flags = CPageFlag | (link.isEmpty() ? 0 : CLinkFlag) | (hasMedia ? CMediaFlag : 0) |
                    (selection.isEmpty() ? 0 : CSelectionFlag) | (aRequest.isContentEditable() ? CEditableFlag : 0);
  const QString page = aPage.url().toString();
  // The engine's media types, media flags and edit flags have the runtime's values.
  return {{"xcoord", aRequest.position().x()},
          {"ycoord", aRequest.position().y()},
          {"type_flags", flags},
          {"link_url", link},
          {"unfiltered_link_url", link},
          {"source_url", media},
          {"has_image_contents", aRequest.mediaType() == QWebEngineContextMenuRequest::MediaTypeImage ? 1 : 0},
          {"title_text", QString()},
          {"page_url", page},
          // The page is the only frame this engine names.
          {"frame_url", page},
          {"frame_charset", QString()},
          {"media_type", static_cast<int>(aRequest.mediaType())},
          {"media_state_flags", static_cast<int>(aRequest.mediaFlags())},
          {"selection_text", selection},
          {"misspelled_word", aRequest.misspelledWord()},
          {"dictionary_suggestions", QJsonArray::fromStringList(aRequest.spellCheckerSuggestions())},
          {"is_editable", aRequest.isContentEditable() ? 1 : 0},
          {"is_spell_check_enabled", aPage.profile()->isSpellCheckEnabled() ? 1 : 0},
          {"edit_state_flags", static_cast<int>(aRequest.editFlags())},
          {"is_custom_menu", 0}};
}

QJsonArray DefaultContextMenu(const QWebEngineContextMenuRequest& aRequest, const QWebEnginePage& aPage) {
  using TEdit = QWebEngineContextMenuRequest;
  QJsonArray items;
  if (aRequest.isContentEditable()) {
    if (!aRequest.misspelledWord().isEmpty()) {
      const QStringList words = aRequest.spellCheckerSuggestions().mid(0, CSpellingLast - CSpellingFirst + 1);
      for (qsizetype n = 0; n < words.size(); ++n) items.append(Item(CSpellingFirst + int(n), words.at(n)));
      if (words.isEmpty()) items.append(Item(CNoSpelling, QStringLiteral("No spelling suggestions"), false));
      items.append(Separator());
    }
    const TEdit::EditFlags can = aRequest.editFlags();
    items.append(Item(CUndo, QStringLiteral("Undo"), can.testFlag(TEdit::CanUndo)));
    items.append(Item(CRedo, QStringLiteral("Redo"), can.testFlag(TEdit::CanRedo)));
    items.append(Separator());
    items.append(Item(CCut, QStringLiteral("Cut"), can.testFlag(TEdit::CanCut)));
    items.append(Item(CCopy, QStringLiteral("Copy"), can.testFlag(TEdit::CanCopy)));
    items.append(Item(CPaste, QStringLiteral("Paste"), can.testFlag(TEdit::CanPaste)));
    items.append(Item(CDelete, QStringLiteral("Delete"), can.testFlag(TEdit::CanDelete)));
    items.append(Separator());
    items.append(Item(CSelectAll, QStringLiteral("Select all"), can.testFlag(TEdit::CanSelectAll)));
    return items;
  }
  if (!aRequest.selectedText().isEmpty()) {
    items.append(Item(CCopy, QStringLiteral("Copy")));
    return items;
  }
  const QWebEngineHistory* history = aPage.history();
  items.append(Item(CBack, QStringLiteral("Back"), history->canGoBack()));
  items.append(Item(CForward, QStringLiteral("Forward"), history->canGoForward()));
  items.append(Item(CReload, QStringLiteral("Reload")));
  items.append(Separator());
  items.append(Item(CViewSource, QStringLiteral("View source")));
  return items;
}

void FillContextMenu(QMenu& aMenu, const QJsonArray& aItems) {
  QActionGroup* group = nullptr;  // the radio items in a row, owned by the menu
  int groupId = -1;
  for (const QJsonValue& each : aItems) {
    const QJsonObject item = each.toObject();
    if (!item.value(QLatin1String("visible")).toBool(true)) continue;
    const int type = item.value(QLatin1String("type")).toInt(CCommandItem);
    const QString label = item.value(QLatin1String("label")).toString();
    if (type == CSeparatorItem) {
      aMenu.addSeparator();
      continue;
    }
    QAction* action = nullptr;
    if (type == CSubMenuItem) {
      QMenu* sub = aMenu.addMenu(label);
      FillContextMenu(*sub, item.value(QLatin1String("items")).toArray());
      action = sub->menuAction();
    } else {
      action = aMenu.addAction(label);
      action->setData(item.value(QLatin1String("command_id")).toInt());
      action->setCheckable(type == CCheckItem || type == CRadioItem);
      action->setChecked(item.value(QLatin1String("checked")).toBool());
    }
    action->setEnabled(item.value(QLatin1String("enabled")).toBool(true));
    if (type == CRadioItem) {
      const int id = item.value(QLatin1String("group_id")).toInt(-1);
      if (group == nullptr || id != groupId) group = std::make_unique<QActionGroup>(&aMenu).release();
      groupId = id;
      group->addAction(action);
    } else {
      group = nullptr;
    }
  }
}

void ConnectContextMenu(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                        TKeptAnswers& aAnswers) {
  QWebEngineView& view = aWindow->View();
  // The view hands the engine's request on instead of showing the engine's menu.
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&view, &QWidget::customContextMenuRequested, &view, [&aRelay, &aAnswers, aBrowser,
                                                                       &view](const QPoint&) {
    const QWebEngineContextMenuRequest* request = view.lastContextMenuRequest();
    if (request == nullptr) return;
    const QJsonObject params = ContextMenuParams(*request, *view.page());
    const QJsonArray defaults = DefaultContextMenu(*request, *view.page());
    const QPointer<QWebEngineView> guarded(&view);
    (void)aRelay.Raise(
        aBrowser, TStepThread::UI, QStringLiteral("context_menu"), QStringLiteral("on_before_context_menu"),
        {{"params", params}, {"model", QJsonObject{{"items", defaults}}}},
        [&aRelay, &aAnswers, aBrowser, guarded, params, defaults](const engine::TStepRecord& aRecord) {
          // The model as the owner left it; without a handler, the runtime's own.
          const QJsonValue model = aRecord.Out.value(QLatin1String("model"));
          const QJsonArray items =
              aRecord.Delivered && model.isObject() ? model.toObject().value(QLatin1String("items")).toArray() : defaults;
          QMetaObject::invokeMethod(
              QCoreApplication::instance(),
              [&aRelay, &aAnswers, aBrowser, guarded, params, items] {
                if (guarded) ShowMenu(aRelay, aAnswers, aBrowser, *guarded, params, items);
              },
              Qt::QueuedConnection);
        });
  });
}

}  // namespace qtengine
