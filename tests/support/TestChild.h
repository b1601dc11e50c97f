#pragma once
// Tests that need a second process start the test program again in a child mode:
// `<test binary> --quill-child <name> [args…]` runs the registered function and
// exits with its result.
#include <QString>
#include <QStringList>
#include <functional>

using TTestChildMain = std::function<int(const QStringList& args)>;

struct TRegisterTestChild {
  TRegisterTestChild(const char* name, TTestChildMain main);
};

int RunTestChild(int argc, char** argv);

// Path of the running test program, for starting it as a child.
QString TestProgramPath();

// A child process started with posix_spawn (QProcess's fork path upsets the thread
// sanitizer), its standard output readable line by line.
class TChildProcess {
 public:
  TChildProcess() = default;
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;
  ~TChildProcess();  // kills a child that still runs

  // Starts this test program in the named child mode.
  bool StartTestChild(const QString& childName, const QStringList& args);
  bool Start(const QString& program, const QStringList& args);
  // One line without its line end; empty on time-out or end of output.
  QByteArray ReadLine(int timeoutMs);
  void Kill();
  // Exit code, or -1 when it did not end in time or was killed by a signal.
  int Wait(int timeoutMs);
  int Pid() const { return FPid; }

 private:
  int FPid = -1;
  int FOut = -1;
  QByteArray FBuffer;
};
