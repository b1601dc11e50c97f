#include "platform/runtimes/qtwebengine/uQtContextMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineView>

#include "platform/runtimes/engine/uQueuedCalls.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtContextMenuModel.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

namespace qtengine {
namespace {

using engine::TStepThread;
using namespace menu;

// The runtime's event flags of the keys held.
constexpr int CShiftFlag = 1 << 1, CControlFlag = 1 << 2, CAltFlag = 1 << 3;

int KeyFlags() {
  const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
  return (keys & Qt::ShiftModifier ? CShiftFlag : 0) | (keys & Qt::ControlModifier ? CControlFlag : 0) |
         (keys & Qt::AltModifier ? CAltFlag : 0);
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
                         engine::QueueCall(*QCoreApplication::instance(), [view, command, aParams] {
                           if (view) RunBuiltIn(*view->page(), command, aParams);
                         });
                       });
  }
  (void)aRelay.Raise(aBrowser, TStepThread::UI, QStringLiteral("context_menu"),
                     QStringLiteral("on_context_menu_dismissed"), {});
}

void ShowOwnMenu(TSignalRelay& aRelay, int aBrowser, QWebEngineView& aView, const QJsonObject& aParams,
                 const QJsonArray& aItems) {
  const QPoint at(aParams.value(QLatin1String("xcoord")).toInt(), aParams.value(QLatin1String("ycoord")).toInt());
  // The end comes queued on the view, so the view is still there.
  PopupContextMenu(aView, at, aItems, [&aRelay, aBrowser, &aView, aParams](std::optional<int> aChosen, int aFlags) {
    EndMenu(aRelay, aBrowser, aView, aParams, TMenuRun{aChosen.value_or(0), aFlags});
  });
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

void PopupContextMenu(QWidget& aOver, QPoint aAt, const QJsonArray& aItems, TMenuEnded aEnded) {
  QMenu* menu = std::make_unique<QMenu>(&aOver).release();  // aOver owns it until it closes
  menu->setObjectName(QLatin1String(CContextMenuName));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillContextMenu(*menu, aItems);
  struct TEnd {
    std::optional<int> Chosen;
    int Flags = 0;
  };
  const auto end = std::make_shared<TEnd>();
  for (QAction* action : menu->findChildren<QAction*>()) {
    if (action->isSeparator() || action->menu() != nullptr) continue;
    QObject::connect(action, &QAction::triggered, menu, [menu, end, action] {
      end->Chosen = action->data().toInt();
      end->Flags = KeyFlags();
      // A person's click has closed the menu already; an action triggered otherwise
      // closes it here.
      menu->close();
    });
  }
  // A click hides the menu before its action triggers: the end waits for both.
  QObject::connect(menu, &QMenu::aboutToHide, &aOver, [&aOver, end, ended = std::move(aEnded)] {
    QMetaObject::invokeMethod(&aOver, [end, ended] { ended(end->Chosen, end->Flags); }, Qt::QueuedConnection);
  });
  menu->popup(aOver.mapToGlobal(aAt));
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
          const QJsonArray items = aRecord.Delivered && model.isObject()
                                       ? model.toObject().value(QLatin1String("items")).toArray()
                                       : defaults;
          engine::QueueCall(*QCoreApplication::instance(), [&aRelay, &aAnswers, aBrowser, guarded, params, items] {
            if (guarded) ShowMenu(aRelay, aAnswers, aBrowser, *guarded, params, items);
          });
        });
  });
}

}  // namespace qtengine
