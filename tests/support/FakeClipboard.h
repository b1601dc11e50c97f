#pragma once
// A clipboard that keeps what was copied, installed for the life of the object.
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

#include "platform/win/ClipboardService.h"

class TFakeClipboard final : public IClipboardService {
 public:
  bool SetText(const QString& aText) override {
    const std::lock_guard lock(FLock);
    FTexts.append(aText);
    return true;
  }
  // The last text copied, or the one a test put there.
  bool GetText(QString& aText) override {
    const std::lock_guard lock(FLock);
    aText = FTexts.isEmpty() ? QString() : FTexts.back();
    return !FTexts.isEmpty();
  }
  void Put(const QString& aText) { (void)SetText(aText); }
  // Every text copied, in order.
  QStringList Texts() const {
    const std::lock_guard lock(FLock);
    return FTexts;
  }

 private:
  mutable std::mutex FLock;  // guards FTexts
  QStringList FTexts;
};

// Installs a fake clipboard and removes it again.
class TInstalledFakeClipboard {
 public:
  TInstalledFakeClipboard() : FClipboard(std::make_shared<TFakeClipboard>()) { SetClipboardService(FClipboard); }
  ~TInstalledFakeClipboard() { SetClipboardService(nullptr); }
  TInstalledFakeClipboard(const TInstalledFakeClipboard&) = delete;
  TInstalledFakeClipboard& operator=(const TInstalledFakeClipboard&) = delete;
  TFakeClipboard& operator*() const { return *FClipboard; }
  TFakeClipboard* operator->() const { return FClipboard.get(); }

 private:
  std::shared_ptr<TFakeClipboard> FClipboard;
};
