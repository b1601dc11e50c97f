#pragma once
// What the binding calls of the browser component's own objects, declared here on
// the binding's side; the component implements them (its tasks, URL-request
// clients, resolve callbacks and header maps are Own objects of the framework).
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

class ICefUrlRequest;

// A runtime string multimap the component allocated; the request and response
// wrappers read and write header maps through its handle.
class ICefStringMultimap : public virtual IInterface {
 public:
  [[nodiscard]] virtual cef_string_multimap_t GetHandle() const = 0;

 protected:
  ~ICefStringMultimap() = default;
};

// A task the runtime runs once on the thread it was posted to.
class ICefTask : public virtual ICefBaseRefCounted {
 public:
  virtual void Execute() = 0;

 protected:
  ~ICefTask() = default;
};

// The client of a URL request: progress, data and completion on the request's thread.
class ICefUrlrequestClient : public virtual ICefBaseRefCounted {
 public:
  virtual void OnRequestComplete(const TRefPtr<ICefUrlRequest>& request) = 0;
  virtual void OnUploadProgress(const TRefPtr<ICefUrlRequest>& request, std::int64_t current, std::int64_t total) = 0;
  virtual void OnDownloadProgress(const TRefPtr<ICefUrlRequest>& request, std::int64_t current,
                                  std::int64_t total) = 0;
  virtual void OnDownloadData(const TRefPtr<ICefUrlRequest>& request, const void* data, std::size_t dataLength) = 0;
  [[nodiscard]] virtual bool OnGetAuthCredentials(bool isProxy, const QString& host, int port, const QString& realm,
                                                  const QString& scheme,
                                                  const std::shared_ptr<ICefAuthCallback>& callback) = 0;

 protected:
  ~ICefUrlrequestClient() = default;
};

// The answer of a host name resolution.
class ICefResolveCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnResolveCompleted(cef_errorcode_t result, const QStringList& resolvedIps) = 0;

 protected:
  ~ICefResolveCallback() = default;
};

// Posting tasks to the runtime's threads; false without a loaded runtime or a task,
// else whether the runtime took the task (it then owns the reference handed over).
[[nodiscard]] bool CefPostTask(TCefThreadId aThreadId, const TRefPtr<ICefTask>& aTask);
[[nodiscard]] bool CefPostDelayedTask(TCefThreadId aThreadId, const TRefPtr<ICefTask>& aTask, std::int64_t aDelayMs);
[[nodiscard]] bool CefCurrentlyOn(TCefThreadId aThreadId);
