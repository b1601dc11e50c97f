/*
 * Connects the editors' spell checking to the central service object by handing it two factories.
 * When the thread factory runs, it builds a host adapter over the owner it is given and a thread
 * that owns the adapter. The thread's requests for tasks and its dictionary list then pass through
 * the adapter to the ISpellingCalls interface.
 */
#include "editors/ui/uSpellCheckerLink.h"

#include "editors/uSpellCheckerThread.h"
#include "service/manager/uSpellingCalls.h"
#include "service/manager/uThreadFactories.h"

namespace {

class TDownloadManagerSpellHost final : public ISpellCheckerHost {
 public:
  TDownloadManagerSpellHost(TDownloadManager& aManager, const QString& aSystemDicPath)
      : FManager(*SpellingCalls(&aManager)), FSystemDicPath(aSystemDicPath) {}
  QString DefaultDicPath() override { return DefaultDictionaryPath(); }
  QString SystemDicPath() override { return FSystemDicPath; }
  bool SetAvlblDics(const QStringList& aList) override { return FManager.SetAvlblDics(&aList); }
  bool GetNextSpellingTask(std::unique_ptr<ISpellingTask>& aDstSpellingTask) override {
    return FManager.SpellChecker_GetNextSpellingTask(aDstSpellingTask);
  }
  bool SetSpellingTaskCompleted(const ISpellingTask& aSpellingTask) override {
    return FManager.SpellChecker_SetSpellingTaskCompleted(aSpellingTask);
  }

 private:
  ISpellingCalls& FManager;
  const QString FSystemDicPath;
};

// The thread with the host it talks through; the host lives as long as the thread.
class TManagedSpellCheckerThread final : public TSpellCheckerThread {
 public:
  // The base is initialised before FHost, so the raw pointer is read before the move empties
  // aHost.
  explicit TManagedSpellCheckerThread(std::unique_ptr<TDownloadManagerSpellHost> aHost)
      : TSpellCheckerThread(aHost.get()), FHost(std::move(aHost)) {}
  // FHost is destroyed before the base destructor runs, so waiting there would come too late.
  ~TManagedSpellCheckerThread() override {
    // The body uses the host: it ends before the host goes.
    if (Started() && !Finished()) {
      Terminate();
      WaitFor();
    }
  }

 private:
  std::unique_ptr<TDownloadManagerSpellHost> FHost;
};

}  // namespace

void RegisterSpellChecker(TDownloadManager& aManager, const QString& aSystemDicPath) {
  SpellingCalls(&aManager)->SetSpellingTaskFactory(std::make_unique<TSpellingTaskFactory>());
  // The path is captured by value because the factory can run after this function has returned.
  ThreadFactories(&aManager)->SetThreadFactory(TManagedThread::SpellChecker, [aSystemDicPath](TDownloadManager& aOwner) {
    return std::unique_ptr<win::TThread>(std::make_unique<TManagedSpellCheckerThread>(
        std::make_unique<TDownloadManagerSpellHost>(aOwner, aSystemDicPath)));
  });
}
