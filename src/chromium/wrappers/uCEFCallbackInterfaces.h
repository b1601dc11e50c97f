#pragma once
// The small interfaces that carry the end of asynchronous runtime work: the
// continue-or-cancel callback, the runtime's own resource handler, the
// download-image callback, the string visitor and the task runner.
#include <QString>

#include <cstdint>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

class ICefImage;
class ICefRequest;
class ICefResponse;
class ICefTask;

// Lets a request the runtime deferred go on, or stops it.
class ICefCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void Cont() = 0;
  virtual void Cancel() = 0;

 protected:
  ~ICefCallback() = default;
};

// A resource handler the runtime implements itself.
class ICefResourceHandler : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool Open(const TRefPtr<ICefRequest>& aRequest, bool& aHandleRequest,
                                  const TRefPtr<ICefCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool ProcessRequest(const TRefPtr<ICefRequest>& aRequest,
                                            const TRefPtr<ICefCallback>& aCallback) = 0;
  virtual void GetResponseHeaders(const TRefPtr<ICefResponse>& aResponse, std::int64_t& aResponseLength,
                                  QString& aRedirectUrl) = 0;
  [[nodiscard]] virtual bool Skip(std::int64_t aBytesToSkip, std::int64_t& aBytesSkipped,
                                  const TRefPtr<ICefCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool Read(void* aDataOut, int aBytesToRead, int& aBytesRead,
                                  const TRefPtr<ICefCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool ReadResponse(void* aDataOut, int aBytesToRead, int& aBytesRead,
                                          const TRefPtr<ICefCallback>& aCallback) = 0;
  virtual void Cancel() = 0;

 protected:
  ~ICefResourceHandler() = default;
};

// Receives one finished image download; the image is null when none came.
class ICefDownloadImageCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnDownloadImageFinished(const QString& aImageUrl, std::int32_t aHttpStatusCode,
                                       const TRefPtr<ICefImage>& aImage) = 0;

 protected:
  ~ICefDownloadImageCallback() = default;
};

// Receives a frame's source or text.
class ICefStringVisitor : public virtual ICefBaseRefCounted {
 public:
  virtual void Visit(const QString& aText) = 0;

 protected:
  ~ICefStringVisitor() = default;
};

// One of the runtime's threads, to post tasks to.
class ICefTaskRunner : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefTaskRunner>& aThat) = 0;
  [[nodiscard]] virtual bool BelongsToCurrentThread() = 0;
  [[nodiscard]] virtual bool BelongsToThread(TCefThreadId aThreadId) = 0;
  [[nodiscard]] virtual bool PostTask(const TRefPtr<ICefTask>& aTask) = 0;
  [[nodiscard]] virtual bool PostDelayedTask(const TRefPtr<ICefTask>& aTask, std::int64_t aDelayMs) = 0;

 protected:
  ~ICefTaskRunner() = default;
};
