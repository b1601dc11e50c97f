#pragma once
// A browser's history as the runtime keeps it: its entries (each with the SSL status
// of its connection) and the visitor the runtime calls once per entry when the
// program asks the host to visit them.
#include <QString>

#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "foundation/uRecordTypes.h"
#include "platform/runtimes/chromium/capi/cef_request_context.h"

using TCefTransitionType = cef_transition_type_t;

class ICefNavigationEntry : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual QString GetUrl() = 0;
  [[nodiscard]] virtual QString GetDisplayUrl() = 0;
  [[nodiscard]] virtual QString GetOriginalUrl() = 0;
  [[nodiscard]] virtual QString GetTitle() = 0;
  [[nodiscard]] virtual TCefTransitionType GetTransitionType() = 0;
  [[nodiscard]] virtual bool HasPostData() = 0;
  // The runtime's record with each field clamped into range first.
  [[nodiscard]] virtual TDateTime GetCompletionTime() = 0;
  [[nodiscard]] virtual int GetHttpStatusCode() = 0;
  [[nodiscard]] virtual TRefPtr<ICefSSLStatus> GetSSLStatus() = 0;

 protected:
  ~ICefNavigationEntry() = default;
};

class TCefNavigationEntryRef : public TCefBaseRefCountedRef, public virtual ICefNavigationEntry {
 public:
  explicit TCefNavigationEntryRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  QString GetUrl() override;
  QString GetDisplayUrl() override;
  QString GetOriginalUrl() override;
  QString GetTitle() override;
  TCefTransitionType GetTransitionType() override;
  bool HasPostData() override;
  TDateTime GetCompletionTime() override;
  int GetHttpStatusCode() override;
  TRefPtr<ICefSSLStatus> GetSSLStatus() override;

  [[nodiscard]] static TRefPtr<ICefNavigationEntry> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_navigation_entry_t* S() const { return Data<cef_navigation_entry_t>(); }
};

class ICefNavigationEntryVisitor : public virtual ICefBaseRefCounted {
 public:
  // True goes on to the next entry.
  [[nodiscard]] virtual bool Visit(const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex,
                                   int aTotal) = 0;

 protected:
  ~ICefNavigationEntryVisitor() = default;
};

// The structure the runtime calls; by default it stops at the first entry.
class TCefNavigationEntryVisitorOwn : public TCefBaseRefCountedOwn, public virtual ICefNavigationEntryVisitor {
 public:
  TCefNavigationEntryVisitorOwn();
  bool Visit(const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex, int aTotal) override;
};

using TCefNavigationEntryVisitorProc =
    std::function<bool(const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex, int aTotal)>;

class TCefFastNavigationEntryVisitor : public TCefNavigationEntryVisitorOwn {
 public:
  // aVisitor must be set.
  explicit TCefFastNavigationEntryVisitor(TCefNavigationEntryVisitorProc aVisitor);
  bool Visit(const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex, int aTotal) override;

 private:
  const TCefNavigationEntryVisitorProc FVisitor;
};

// Hands each entry to the browser component; false (the visit ends) once the
// component is gone, and after a failure, which is reported here.
class TCustomCefNavigationEntryVisitor : public TCefNavigationEntryVisitorOwn {
 public:
  explicit TCustomCefNavigationEntryVisitor(TCefEventsCellRef aEvents);
  bool Visit(const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex, int aTotal) override;

 private:
  TCefEventsLink FEvents;
};
