#pragma once
// The settings as the tests drive them: a service object of the tests' own that
// answers the start-up status and counts what the hooks were asked, and a pinned
// environment (registry, program folder, screen, locale, host) in a temporary
// folder, restored when the test ends.
#include <QTemporaryDir>
#include <atomic>
#include <memory>

#include "foundation/TestDialogService.h"
#include "service/settings/uDMSettings.h"
#include "service/settings/uDMSettingsCatalogue.h"

class TTestDMSettings : public TDMSettings {
 public:
  // Like the service object: construction, then the defaults with its hooks.
  TTestDMSettings() { SetDefaultConfiguration(); }

  std::atomic<int> FakeStatus{0};
  std::atomic<int> CacheDeletes{0};
  std::atomic<int> HistoryPrunes{0};
  int Processors = kProcessors;

  int Status() override { return FakeStatus.load(); }

  TCriticalSectionWrapper& Lock() { return ConfigCS; }
  bool Modified() const { return FConfig.Modified; }
  void SetModified(bool aValue) { FConfig.Modified = aValue; }
  quint8 ConfigInstance() const { return FConfig.ConfigInstance; }
  quint32 DMHandler() const { return FConfig.DMHandler; }
  QString OwnUserAgent() const { return FConfig.HTTP_cfg.UserAgent; }
  void SetSpellCheckCount(quint32 aValue) { FSpellCheckCount = aValue; }

  // The row of a stored name; null when there is none.
  static const TSettingRow* FindSettingRow(const QString& aName) {
    for (const TSettingRow& Row : SettingsCatalogue())
      if (Row.Name == aName) return &Row;
    return nullptr;
  }
  TSettingValue Value(const QString& aName) const {
    const TSettingRow* Row = FindSettingRow(aName);
    return Row ? Row->Get(*this) : TSettingValue();
  }
  void Put(const QString& aName, const TSettingValue& aValue) {
    if (const TSettingRow* Row = FindSettingRow(aName)) Row->Put(*this, aValue);
  }

  static constexpr win::HWND kWindow = 0x4D57;
  static constexpr int kProcessors = 4;
  static inline const QString kAcceptLanguage = QStringLiteral("en-US,en;q=0.9");

 protected:
  win::HWND DMWindowHandle() const override { return kWindow; }
  void DoCacheDelete() override { ++CacheDeletes; }
  void DoDeleteOldHistory() override { ++HistoryPrunes; }
  QString BuildAcceptLanguageList() override { return kAcceptLanguage; }
  int ProcessorCount() override { return Processors; }
};

class TSettingsEnvironment {
 public:
  TSettingsEnvironment();
  ~TSettingsEnvironment();
  TSettingsEnvironment(const TSettingsEnvironment&) = delete;
  TSettingsEnvironment& operator=(const TSettingsEnvironment&) = delete;

  QString ExeFolder() const;
  QString SettingsFile() const;
  QString HiveFile() const;
  TTestDialogService& Screen() { return *FScreen; }
  // Portable mode with the program folder writable or not; installed otherwise.
  void SetPortable(bool aPortable, bool aWritable = true);

 private:
  QTemporaryDir FFolder;
  TInstalledDialogService FScreen;
};

// A value for every row that differs from its default and survives both loads.
TSettingValue NonDefaultValue(const TSettingRow& aRow, const TSettingValue& aDefault, int aRowIndex,
                              int aFormMinWidth, int aFormMinHeight);
// Text of a value for failure messages.
QString ValueText(const TSettingValue& aValue);
