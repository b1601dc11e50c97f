#pragma once
// What the Chromium tab's event tests hand the runtime's events: requests with
// the transition and type a navigation carries, and the runtime's callbacks,
// which record their answers and the thread that gave them.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFFileDialogCallback.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "support/chromium/TestCefTask.h"

// A request the runtime made, read with another transition and resource type
// (the runtime's own requests for the tests are main-frame links).
class TNavigationRequest final : public TCefRequestRef {
 public:
  TNavigationRequest(void* aData, std::uint32_t aTransition, int aResourceType)
      : TCefRequestRef(aData), FTransition(aTransition), FResourceType(aResourceType) {}
  TCefTransitionType GetTransitionType() override { return static_cast<TCefTransitionType>(FTransition); }
  TCefResourceType GetResourceType() override { return static_cast<TCefResourceType>(FResourceType); }

 private:
  std::uint32_t FTransition;
  int FResourceType;
};

// A request for aURL with that transition and type; null without the runtime.
inline TRefPtr<ICefRequest> NavigationRequest(const QString& aURL, std::uint32_t aTransition = 0,
                                              int aResourceType = 0) {
  const TRefPtr<ICefRequest> Made = TCefRequestRef::New();
  if (!Made) return nullptr;
  Made->SetUrl(aURL);
  return MakeCounted<TNavigationRequest>(Made->Wrap(), aTransition, aResourceType);
}

// The counted-object part every recorded callback shares: no runtime structure.
class TRecordingCallbackBase : public TInterfacedObject, public virtual ICefBaseRefCounted {
 public:
  cef_base_ref_counted_t* Wrap() override { return nullptr; }
  bool SameAs(const void*) override { return false; }
  bool SameAs(ICefBaseRefCounted* aOther) override { return aOther == this; }
  bool HasOneRef() override { return RefCount() == 1; }
  bool HasAtLeastOneRef() override { return RefCount() >= 1; }
  void DestroyOtherRefs() override {}

  // "cont ..." or "cancel", in the order given; and whether each came on aThread.
  QStringList Answers() const {
    const std::lock_guard Lock(FMutex);
    return FAnswers;
  }
  std::thread::id AnswerThread() const {
    const std::lock_guard Lock(FMutex);
    return FThread;
  }

 protected:
  void Note(const QString& aAnswer) {
    const std::lock_guard Lock(FMutex);
    FAnswers << aAnswer;
    FThread = std::this_thread::get_id();
  }

 private:
  mutable std::mutex FMutex;
  QStringList FAnswers;
  std::thread::id FThread;
};

class TRecordingJsCallback final : public TRecordingCallbackBase, public virtual ICefJsDialogCallback {
 public:
  void Cont(bool aSuccess, const QString& aUserInput) override {
    Note(QStringLiteral("cont %1 %2").arg(aSuccess).arg(aUserInput));
  }
};

class TRecordingFileCallback final : public TRecordingCallbackBase, public virtual ICefFileDialogCallback {
 public:
  void Cont(const QStringList& aFilePaths) override { Note(QStringLiteral("cont ") + aFilePaths.join(u'|')); }
  void Cancel() override { Note(QStringLiteral("cancel")); }
};

class TRecordingDownloadCallback final : public TRecordingCallbackBase, public virtual ICefBeforeDownloadCallback {
 public:
  void Cont(const QString& aDownloadPath, bool aShowDialog) override {
    Note(QStringLiteral("cont %1 %2").arg(aDownloadPath).arg(aShowDialog));
    if (OnCont) OnCont(aDownloadPath);
  }
  // What the runtime does on continuing (set before the request is stored).
  std::function<void(const QString&)> OnCont;
};

// Runs aBody on the runtime's UI thread, where its events call the panel, and
// waits for it without serving the main thread's messages; false when it did
// not run.
[[nodiscard]] inline bool RunOnRuntimeThread(const std::function<void()>& aBody) {
  const auto Task = MakeCounted<TTestCefTask>(aBody);
  return CefPostTask(TID_UI, Task) && Task->WaitForRun();
}
