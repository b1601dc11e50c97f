// Cookie managers: each works in its context's storage, so contexts sharing storage
// see each other's cookies; an engine that keeps its own cookie store serves them from
// there. Every call answers at once whether it could start; the
// work itself is done on the UI thread in the order of the calls, and the visitor and
// the completion callbacks are called there, each once.
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrl>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

QDateTime FromRecord(const cef_time_t& aTime) {
  double seconds = 0;
  return cef_time_to_doublet(&aTime, &seconds) != 0 && seconds > 0
             ? QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), QTimeZone::utc())
             : QDateTime();
}

cef_time_t ToRecord(const QDateTime& aTime) {
  cef_time_t record{};
  if (aTime.isValid()) (void)cef_time_from_doublet(double(aTime.toMSecsSinceEpoch()) / 1000, &record);
  return record;
}

engine::TCookieData FromCookie(const cef_cookie_t& aCookie) {
  engine::TCookieData data;
  data.Name = ToQString(&aCookie.name);
  data.Value = ToQString(&aCookie.value);
  data.Domain = ToQString(&aCookie.domain);
  data.Path = ToQString(&aCookie.path);
  data.Secure = aCookie.secure != 0;
  data.HttpOnly = aCookie.httponly != 0;
  data.Creation = FromRecord(aCookie.creation);
  data.LastAccess = FromRecord(aCookie.last_access);
  data.HasExpires = aCookie.has_expires != 0;
  data.Expires = FromRecord(aCookie.expires);
  data.SameSite = aCookie.same_site;
  data.Priority = aCookie.priority;
  return data;
}

// A record whose strings the caller clears with ClearCookie.
cef_cookie_t ToCookie(const engine::TCookieData& aData) {
  cef_cookie_t cookie{};
  AssignString(&cookie.name, aData.Name);
  AssignString(&cookie.value, aData.Value);
  AssignString(&cookie.domain, aData.Domain);
  AssignString(&cookie.path, aData.Path);
  cookie.secure = aData.Secure ? 1 : 0;
  cookie.httponly = aData.HttpOnly ? 1 : 0;
  cookie.creation = ToRecord(aData.Creation);
  cookie.last_access = ToRecord(aData.LastAccess);
  cookie.has_expires = aData.HasExpires ? 1 : 0;
  cookie.expires = ToRecord(aData.Expires);
  cookie.same_site = static_cast<cef_cookie_same_site_t>(aData.SameSite);
  cookie.priority = static_cast<cef_cookie_priority_t>(aData.Priority);
  return cookie;
}

void ClearCookie(cef_cookie_t& aCookie) {
  for (cef_string_t* text : {&aCookie.name, &aCookie.value, &aCookie.domain, &aCookie.path}) cef_string_utf16_clear(text);
}

struct TCookieManagerObject : TRefCounted<TCookieManagerObject, TLedgerType::CookieManager> {
  cef_cookie_manager_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FContext;

  explicit TCookieManagerObject(int aContext) : FContext(aContext) {}

  void InstallMembers() {
    using T = TCookieManagerObject;
    FStruct.visit_all_cookies = &TThunk<&T::VisitAll>::Callback;
    FStruct.visit_url_cookies = &TThunk<&T::VisitUrl>::Callback;
    FStruct.set_cookie = &TThunk<&T::SetCookie>::Callback;
    FStruct.delete_cookies = &TThunk<&T::DeleteCookies>::Callback;
    FStruct.flush_store = &TThunk<&T::FlushStore>::Callback;
  }

  int VisitAll(cef_cookie_visitor_t* aVisitor) {
    return Visit(aVisitor, [context = FContext] {
      if (engine::IContextBackend* contexts = Backend()->Contexts()) return contexts->Cookies(context);
      QList<engine::TCookieData> cookies;
      (void)Storages().WithStorage(context, [&](engine::TStorage& aStorage, const auto&) { cookies = aStorage.Cookies.All(); });
      return cookies;
    });
  }
  int VisitUrl(const cef_string_t* aUrl, int aIncludeHttpOnly, cef_cookie_visitor_t* aVisitor) {
    const QUrl url(ToQString(aUrl));
    if (!url.isValid() || url.host().isEmpty()) {
      GiveBack(aVisitor);
      return 0;
    }
    return Visit(aVisitor, [context = FContext, url, httpOnly = aIncludeHttpOnly != 0] {
      if (engine::IContextBackend* contexts = Backend()->Contexts()) return contexts->CookiesSentTo(context, url, httpOnly);
      QList<engine::TCookieData> cookies;
      (void)Storages().WithStorage(context, [&](engine::TStorage& aStorage, const auto&) {
        cookies = aStorage.Cookies.SentTo(url, httpOnly);
      });
      return cookies;
    });
  }

  // On the UI thread, after the calls made before: reads the cookies and shows them to
  // the visitor one after another until it answers 0; each it marks for deletion goes.
  int Visit(cef_cookie_visitor_t* aVisitor, std::function<QList<engine::TCookieData>()> aRead) {
    if (aVisitor == nullptr) return 0;
    if (!Storages().Find(FContext)) {
      GiveBack(aVisitor);
      return 0;
    }
    CallLater<cef_cookie_visitor_t>(aVisitor, [context = FContext, read = std::move(aRead)](cef_cookie_visitor_t* aHeld) {
      const QList<engine::TCookieData> cookies = read();
      const int total = int(cookies.size());
      for (int i = 0; i < total && aHeld->visit != nullptr; ++i) {
        cef_cookie_t cookie = ToCookie(cookies.at(i));
        int deleteCookie = 0;
        engine::NoteCallbackFired("cef_cookie_visitor_t", "visit");
        const int goOn = aHeld->visit(aHeld, &cookie, i, total, &deleteCookie);
        ClearCookie(cookie);
        if (deleteCookie != 0) {
          if (engine::IContextBackend* contexts = Backend()->Contexts()) {
            contexts->RemoveCookie(context, cookies.at(i));
          } else {
            (void)Storages().WithStorage(context, [&](engine::TStorage& aStorage, const auto&) {
              (void)aStorage.Cookies.Remove(cookies.at(i));
            });
          }
        }
        if (goOn == 0) break;
      }
    });
    return 1;
  }

  // On the UI thread, after the calls made before: the change, then the callback (taken
  // over, may be null) with its result.
  // An engine keeping its own store gets aInEngine instead.
  template <class TCallback>
  void ChangeLater(TCallback* aCallback, std::function<int(engine::TStorage&)> aChange,
                   std::function<int(engine::IContextBackend&, int)> aInEngine, void (*aTell)(TCallback*, int)) {
    const auto held = SharedReference(aCallback);
    PostCall([context = FContext, held, change = std::move(aChange), inEngine = std::move(aInEngine), aTell] {
      int result = 0;
      if (engine::IContextBackend* contexts = Backend()->Contexts()) {
        result = inEngine(*contexts, context);
      } else {
        (void)Storages().WithStorage(context,
                                     [&](engine::TStorage& aStorage, const auto&) { result = change(aStorage); });
      }
      if (held) aTell(held.get(), result);
    });
  }

  int SetCookie(const cef_string_t* aUrl, const cef_cookie_t* aCookie, cef_set_cookie_callback_t* aCallback) {
    const QUrl url(ToQString(aUrl));
    if (aCookie == nullptr || !url.isValid() || url.host().isEmpty() || !Storages().Find(FContext)) {
      GiveBack(aCallback);
      return 0;
    }
    ChangeLater<cef_set_cookie_callback_t>(
        aCallback,
        [url, cookie = FromCookie(*aCookie)](engine::TStorage& aStorage) {
          return aStorage.Cookies.Set(url, cookie, QDateTime::currentDateTimeUtc()) ? 1 : 0;
        },
        [url, cookie = FromCookie(*aCookie)](engine::IContextBackend& aContexts, int aContext) {
          return aContexts.SetCookie(aContext, url, cookie) ? 1 : 0;
        },
        [](cef_set_cookie_callback_t* aHeld, int aSet) {
          engine::NoteCallbackFired("cef_set_cookie_callback_t", "on_complete");
          if (aHeld->on_complete != nullptr) aHeld->on_complete(aHeld, aSet);
        });
    return 1;
  }

  int DeleteCookies(const cef_string_t* aUrl, const cef_string_t* aName, cef_delete_cookies_callback_t* aCallback) {
    const QString address = ToQString(aUrl);
    const QUrl url(address);
    if ((!address.isEmpty() && (!url.isValid() || url.host().isEmpty())) || !Storages().Find(FContext)) {
      GiveBack(aCallback);
      return 0;
    }
    ChangeLater<cef_delete_cookies_callback_t>(
        aCallback,
        [url, name = ToQString(aName)](engine::TStorage& aStorage) { return aStorage.Cookies.Delete(url, name); },
        [url, name = ToQString(aName)](engine::IContextBackend& aContexts, int aContext) {
          return aContexts.DeleteCookies(aContext, url, name);
        },
        [](cef_delete_cookies_callback_t* aHeld, int aDeleted) {
          engine::NoteCallbackFired("cef_delete_cookies_callback_t", "on_complete");
          if (aHeld->on_complete != nullptr) aHeld->on_complete(aHeld, aDeleted);
        });
    return 1;
  }

  // The stand-in keeps cookies in memory: the flush has nothing to write. The call is
  // recorded with whether a callback came.
  int FlushStore(cef_completion_callback_t* aCallback) {
    RecordCall(QJsonObject{{"object", "cef_cookie_manager_t"}, {"id", FContext}, {"member", "flush_store"},
                           {"arguments", QJsonArray{aCallback != nullptr}}});
    if (!Storages().Find(FContext)) {
      GiveBack(aCallback);
      return 0;
    }
    CompleteLater(aCallback);
    return 1;
  }
};

}  // namespace

cef_cookie_manager_t* NewCookieManager(int aContext, cef_completion_callback_t* aCallback) {
  CompleteLater(aCallback);
  return TCookieManagerObject::Create(aContext);
}

}  // namespace cef

CEF_EXPORT cef_cookie_manager_t* cef_cookie_manager_get_global_manager(cef_completion_callback_t* callback) {
  if (!cef::RuntimeRunning()) {
    cef::GiveBack(callback);
    return nullptr;
  }
  return cef::NewCookieManager(cef::GlobalContextId(), callback);
}
