#pragma once
// The runtime's command-line object behind the program's interface.
#include <QString>
#include <QStringList>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_command_line.h"

class ICefCommandLine : public virtual ICefBaseRefCounted {
 public:
  virtual bool IsValid() = 0;
  virtual bool IsReadOnly() = 0;
  virtual TRefPtr<ICefCommandLine> Copy() = 0;
  virtual void InitFromArgv(int aCount, const char* const* aArguments) = 0;
  virtual void InitFromString(const QString& aCommandLine) = 0;
  virtual void Reset() = 0;
  virtual QString GetCommandLineString() = 0;
  virtual void GetArgv(QStringList* aList) = 0;
  virtual QString GetProgram() = 0;
  virtual void SetProgram(const QString& aProgram) = 0;
  virtual bool HasSwitches() = 0;
  virtual bool HasSwitch(const QString& aName) = 0;
  virtual QString GetSwitchValue(const QString& aName) = 0;
  // "key=value", "key" or "value" per switch; true when there were switches.
  virtual bool GetSwitches(QStringList* aList) = 0;
  virtual bool GetSwitches(QStringList* aKeys, QStringList* aValues) = 0;
  virtual void AppendSwitch(const QString& aName) = 0;
  virtual void AppendSwitchWithValue(const QString& aName, const QString& aValue) = 0;
  virtual bool HasArguments() = 0;
  virtual void GetArguments(QStringList* aList) = 0;
  virtual void AppendArgument(const QString& aArgument) = 0;
  virtual void PrependWrapper(const QString& aWrapper) = 0;
};

class TCefCommandLineRef : public TCefBaseRefCountedRef, public ICefCommandLine {
 public:
  explicit TCefCommandLineRef(void* aData) : TCefBaseRefCountedRef(aData) {}

  bool IsValid() override;
  bool IsReadOnly() override;
  TRefPtr<ICefCommandLine> Copy() override;
  void InitFromArgv(int aCount, const char* const* aArguments) override;
  void InitFromString(const QString& aCommandLine) override;
  void Reset() override;
  QString GetCommandLineString() override;
  void GetArgv(QStringList* aList) override;
  QString GetProgram() override;
  void SetProgram(const QString& aProgram) override;
  bool HasSwitches() override;
  bool HasSwitch(const QString& aName) override;
  QString GetSwitchValue(const QString& aName) override;
  bool GetSwitches(QStringList* aList) override;
  bool GetSwitches(QStringList* aKeys, QStringList* aValues) override;
  void AppendSwitch(const QString& aName) override;
  void AppendSwitchWithValue(const QString& aName, const QString& aValue) override;
  bool HasArguments() override;
  void GetArguments(QStringList* aList) override;
  void AppendArgument(const QString& aArgument) override;
  void PrependWrapper(const QString& aWrapper) override;

  // Null when the runtime gives no command line (or is not loaded).
  [[nodiscard]] static TRefPtr<ICefCommandLine> New();
  [[nodiscard]] static TRefPtr<ICefCommandLine> Global();
  [[nodiscard]] static TRefPtr<ICefCommandLine> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_command_line_t* Line() const { return Data<cef_command_line_t>(); }
};
