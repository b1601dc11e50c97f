#pragma once
// What the script-engine tests share between this process and a render process of
// the stand-in: a native function handler and a buffer-release callback of the
// program's side, and one list of checks over values of every kind, each read back
// as a line of text.
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

// A handler as the program writes one: "sum" adds its integer arguments, "fail"
// throws a script error, any other name is not handled.
class TTestV8Handler : public TCefBaseRefCountedOwn, public virtual ICefv8Handler {
 public:
  TTestV8Handler();
  bool Execute(const QString& aName, const TRefPtr<ICefv8Value>& aObject, const TCefv8ValueArray& aArguments,
               TRefPtr<ICefv8Value>& aRetVal, QString& aException) override;
  [[nodiscard]] int Calls() const { return FCalls.load(); }
  [[nodiscard]] bool LastHadReceiver() const { return FLastHadReceiver.load(); }

 private:
  std::atomic<int> FCalls{0};
  std::atomic<bool> FLastHadReceiver{false};
};

// Keeps the buffers handed back to it, in order.
class TTestV8ReleaseCallback : public TCefBaseRefCountedOwn, public virtual ICefv8ArrayBufferReleaseCallback {
 public:
  TTestV8ReleaseCallback();
  void ReleaseBuffer(void* aBuffer) override { FReleased.push_back(aBuffer); }
  [[nodiscard]] const std::vector<void*>& Released() const { return FReleased; }

 private:
  std::vector<void*> FReleased;
};

// The value's kind checks as letters (undefined u, null n, bool b, int i, uint U,
// double d, date D, string s, object o, array a, array buffer B, function f), then
// what it holds: "id -5", "s \"text\"", "oa length 3"; "null" for no value.
[[nodiscard]] QString DescribeV8Value(const TRefPtr<ICefv8Value>& aValue);

// Makes values of every kind through the binding and reads them back, one line per
// check; must run where the runtime's values live (a render host's thread, or this
// process for the stand-in's data values).
[[nodiscard]] QStringList RunV8ValueChecks();
// The lines RunV8ValueChecks gives when every wrapper reads back what it made.
[[nodiscard]] QStringList ExpectedV8ValueChecks();
// Lines as one text, one line each, for a readable difference in a failed check.
[[nodiscard]] std::string V8Lines(const QStringList& aLines);

// This program's renderers run the script-engine checks when the browser side of
// the test asks for them; nothing otherwise.
[[nodiscard]] std::optional<int> RunV8RendererSubProcess(int argc, char** argv);
