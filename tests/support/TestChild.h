#pragma once
// Tests that need a second process start the test program again in a child mode:
// `<test binary> --quill-child <name> [args…]` runs the registered function and
// exits with its result.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

using TTestChildMain = std::function<int(const QStringList& args)>;

struct TRegisterTestChild {
  TRegisterTestChild(const char* name, TTestChildMain main);
};

int RunTestChild(int argc, char** argv);

// The entry a test program registers for the command lines of a browser runtime's
// sub-processes (a "--type=" switch with a value), which the shared main hands to it,
// as the program's own start-up does.
using TSubProcessMain = std::function<int(int argc, char** argv)>;
struct TRegisterSubProcessEntry {
  explicit TRegisterSubProcessEntry(TSubProcessMain main);
};
// The entry's exit code when the arguments are a sub-process's (1 at once when no
// entry is registered); nothing otherwise.
std::optional<int> RunSubProcessEntry(int argc, char** argv);

// Path of the running test program, for starting it as a child.
QString TestProgramPath();

// How a child is started beyond its program and arguments.
struct TChildOptions {
  // With a value, standard input is fed these bytes and then closed; without one
  // the child shares ours.
  std::optional<QByteArray> Input{};
  // Standard error is read as well (ReadToEnd); otherwise the child shares ours.
  bool CaptureErrors = false;
  // "NAME=value" entries set on top of the environment the child inherits.
  QStringList Environment{};
  // With a path, standard output and error are appended to that file (a server's
  // log) instead of being read or shared.
  QString LogFile{};
  // With Input, standard input stays open once fed, for Write, until the child ends.
  bool KeepInputOpen = false;
};

// A child process started with posix_spawn (QProcess's fork path upsets the thread
// sanitizer), its standard output readable line by line or as a whole.
class TChildProcess {
 public:
  TChildProcess() = default;
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;
  ~TChildProcess();  // kills a child that still runs

  // Starts this test program in the named child mode.
  bool StartTestChild(const QString& childName, const QStringList& args);
  bool Start(const QString& program, const QStringList& args, const TChildOptions& options = {});
  // One line without its line end; empty on time-out or end of output. Input still
  // to feed is written meanwhile.
  QByteArray ReadLine(int timeoutMs);
  // Feeds the input and reads standard output (and error, when captured) until
  // both end; false when the time ran out first.
  bool ReadToEnd(QByteArray& output, QByteArray& errors, int timeoutMs);
  // Queues more input (KeepInputOpen) and feeds what it can at once; false when the
  // input is closed.
  bool Write(const QByteArray& bytes);
  void Kill();
  // Asks the child to end (SIGTERM).
  void Terminate();
  // Exit code, or -1 when it did not end in time or was killed by a signal.
  int Wait(int timeoutMs);
  int Pid() const { return FPid; }

 private:
  // Waits up to timeoutMs for one round of feeding and reading; false when nothing
  // is left to feed or read or the time ran out.
  bool Pump(int timeoutMs);
  void CloseInput();

  int FPid = -1;
  int FOut = -1;
  int FErr = -1;
  int FIn = -1;  // our end of the child's standard input while there is input left
  bool FKeepInputOpen = false;
  QByteArray FInput;
  QByteArray FBuffer;
  QByteArray FErrors;
};

// Runs a tool to its end with our standard input and reads its output (and its
// errors, when asked for); false when it did not start, end in time or exit with 0.
[[nodiscard]] bool RunChildToEnd(const QString& program, const QStringList& args, QByteArray& output,
                                 int timeoutMs, QByteArray* errors = nullptr);
