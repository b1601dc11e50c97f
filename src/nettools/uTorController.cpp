/*
 * Runs a Tor process and drives it through its control port on the loopback address. The public
 * calls queue commands, and one worker thread carries them out, reads Tor's events and calls the
 * owner's handlers, so the handlers run on that thread. A start goes in fixed steps: torrc,
 * process, connection, authentication, ownership, event subscription, and only then the ready
 * status. FStatus and FEvents are atomic, while the command queue, the log with the warnings, and
 * the proxy settings each have their own lock. AfterCreation must come before the other commands,
 * and the destructor ends the worker, which halts Tor.
 */
#include "nettools/uTorController.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <chrono>
#include <deque>
#include <exception>
#include <thread>
#include <vector>

#include "foundation/uBaseThread.h"
#include "nettools/uNetToolsLog.h"
#include "nettools/uTorPassword.h"

// POSIX leaves this declaration to the program. Tor inherits the environment through it.
extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// Tor opens its control port within a second or two of starting.
constexpr int kConnectTimeoutMs = 20000;
constexpr int kConnectRetryMs = 100;
// A command's answer.
constexpr int kReplyTimeoutMs = 15000;
// Tor halts at once; a process that does not end is killed.
constexpr int kExitWaitMs = 5000;

// The position of a name is its bit in the event mask: ADDRMAP is bit 0 and BW bit 2, so a mask of
// 5 asks for these two. Moving or inserting a name changes what existing masks mean. The 31 names
// leave one bit of a quint32 free.
const QList<QByteArray> kEventNames = {
    "ADDRMAP",   "BUILDTIMEOUT_SET",   "BW",         "CELL_STATS", "CIRC",       "CIRC_BW",       "CIRC_MINOR",
    "CLIENTS_SEEN", "CONF_CHANGED",    "CONN_BW",    "DEBUG",      "DESCCHANGED", "ERR",          "GUARD",
    "HS_DESC",   "HS_DESC_CONTENT",    "INFO",       "NETWORK_LIVENESS", "NEWCONSENSUS", "NEWDESC", "NOTICE",
    "NS",        "ORCONN",             "SIGNAL",     "STATUS_CLIENT", "STATUS_GENERAL", "STATUS_SERVER", "STREAM",
    "STREAM_BW", "TRANSPORT_LAUNCHED", "WARN"};

// In lower case, because RestoredTorrc lowers each key before it looks here.
const QList<QByteArray> kOwnOptions = {"controlport", "hashedcontrolpassword", "clientonly", "avoiddiskwrites"};

// Never negative, since poll would take a negative timeout as "wait for ever". Parts of a
// millisecond are cut off, so 0.4 ms left already counts as over.
int MsUntil(TClock::time_point aDeadline) {
  const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(aDeadline - TClock::now()).count();
  return Left < 0 ? 0 : static_cast<int>(Left);
}

}  // namespace

// --- The worker thread

class TTorController::TWorker final : public TBaseThread {
 public:
  // The wake descriptor does not block on an empty read, and closes on exec so that Tor does not
  // inherit it.
  explicit TWorker(TTorController& aOwner) : FOwner(aOwner), FWake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~TWorker() override {
    if (FWake >= 0) close(FWake);
  }

  // The command is in the queue before the wake, so a woken Loop finds it.
  void Push(TCommand aCommand) {
    {
      const std::lock_guard Guard(FQueueLock);
      FQueue.push_back(aCommand);
    }
    Wake();
  }
  // Several wakes before a read add up in one counter and wake Loop once; that is enough, as Loop
  // empties the whole queue.
  void Wake() {
    const quint64 One = 1;
    if (FWake >= 0) (void)!write(FWake, &One, sizeof One);
  }

 protected:
  // Tor is halted here on the worker thread, which alone uses the socket and the process id.
  // OnControllerStopped is not raised for this stop.
  void Execute() override {
    Loop();
    StopTor(true, false);
  }
  // Loop may sit in a poll without a timeout and would not look at Terminated() until something
  // woke it.
  void BeforeTerminate() override { Wake(); }

 private:
  void Loop();
  bool TakeCommand(TCommand& aCommand);
  void Run(TCommand aCommand);
  void StartTorProcess();
  void StopTor(bool aHalt, bool aReport);
  bool Spawn(const QStringList& aArguments);
  bool Connect(TClock::time_point aDeadline);
  void CloseSocket();
  bool Send(const QByteArray& aLine, bool aLogged = true);
  // The answer to the command just sent; the events read meanwhile are raised.
  bool Answer(TTorReply& aReply);
  bool Command(const QByteArray& aLine, TTorReply& aReply, bool aLogged = true);
  // Reads what has arrived and raises the events; false when the connection ended.
  bool ReadAvailable();
  bool ReadSome(int aTimeoutMs);
  void Raise(const TTorReply& aReply);
  void Bootstrap(const TTorBootstrapStatus& aStatus);
  void SendConfig();
  void RestoreTorrc();
  bool ProcessRunning();

  TTorController& FOwner;
  const int FWake;
  // Guards FQueue.
  std::mutex FQueueLock;
  std::deque<TCommand> FQueue;
  // Worker thread only from here on.
  int FSocket = -1;
  // 0 when there is no child to wait for. It is cleared once waitpid has reaped the child, because
  // the system may then give the number to another process.
  pid_t FPid = 0;
  TTorControlReader FReader;
  // Settings asked for before Tor is ready; StartTorProcess sends them once it is.
  bool FConfigPending = false;
  bool FTimeoutArmed = false;
  TClock::time_point FBootstrapDeadline;
};

// Waits for a command, for bytes from Tor or for the bootstrap deadline, whichever comes first.
// Commands run here one after another, so a shutdown queued during a start waits until
// StartTorProcess has returned.
void TTorController::TWorker::Loop() {
  // A start wished for before the worker ran. The status is set here because StartTor, which sets
  // it for a queued start, was not involved.
  if (FOwner.PendingStartTor && FOwner.FStatus.load() == kStatusIdle) {
    FOwner.FStatus.store(kStatusStarting);
    StartTorProcess();
  }
  while (!Terminated()) {
    pollfd Fds[2] = {{FWake, POLLIN, 0}, {FSocket, POLLIN, 0}};
    // Without a connection only the wake descriptor is watched.
    const int Count = FSocket >= 0 ? 2 : 1;
    const int Timeout = FTimeoutArmed ? MsUntil(FBootstrapDeadline) : -1;
    const int Ready = poll(Fds, Count, Timeout);
    if (Ready < 0 && errno != EINTR) break;
    if (Fds[0].revents & POLLIN) {
      // Reading sets the counter back to 0; left alone, it would make every later poll return at
      // once.
      quint64 Value = 0;
      (void)!read(FWake, &Value, sizeof Value);
    }
    if (Terminated()) break;
    if (FSocket >= 0 && (Fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && !ReadAvailable()) {
      // Tor went away without being asked.
      StopTor(false, false);
      FOwner.AddLog(QStringLiteral("Tor ended unexpectedly"));
      if (FOwner.OnControllerStopped) FOwner.OnControllerStopped(false);
    }
    if (FTimeoutArmed && MsUntil(FBootstrapDeadline) == 0) {
      // Disarmed first, so one start raises the timeout at most once. Tor itself keeps running;
      // what to do is left to the handler.
      FTimeoutArmed = false;
      FOwner.AddLog(QStringLiteral("Bootstrap timed out"));
      if (FOwner.OnBootStrapTimeout) FOwner.OnBootStrapTimeout();
    }
    TCommand Next;
    while (!Terminated() && TakeCommand(Next)) Run(Next);
  }
}

bool TTorController::TWorker::TakeCommand(TCommand& aCommand) {
  const std::lock_guard Guard(FQueueLock);
  if (FQueue.empty()) return false;
  aCommand = FQueue.front();
  FQueue.pop_front();
  return true;
}

void TTorController::TWorker::Run(TCommand aCommand) {
  switch (aCommand) {
    case TCommand::cmStart:
      StartTorProcess();
      return;
    case TCommand::cmShutdown:
      // Nothing is left to stop, for instance when the start before this command failed; that
      // failure was already reported.
      if (FPid == 0 && FSocket < 0) return;
      StopTor(true, true);
      return;
    case TCommand::cmNewIdentity: {
      TTorReply Reply;
      // Without a connection the command is not sent, and the handler still gets its answer,
      // false.
      const bool OK = FSocket >= 0 && Command("SIGNAL NEWNYM", Reply) && Reply.Status() == 250;
      if (FOwner.OnIPChanged) FOwner.OnIPChanged(OK);
      return;
    }
    case TCommand::cmConfig:
      // Before the ready status the wish is only remembered.
      FConfigPending = true;
      if (FOwner.FStatus.load() == kStatusReady) SendConfig();
      return;
  }
}

// Takes Tor from nothing to the ready status, blocking the worker meanwhile. Each failed step goes
// through Fail and ends the start. The caller has already set the status to starting.
void TTorController::TWorker::StartTorProcess() {
  // Tears down whatever the failed step left, process or socket, and only then tells the owner, so
  // the status is idle again when the handler runs.
  const auto Fail = [this](const QString& aWhy) {
    FOwner.AddLog(aWhy);
    FOwner.AddWarning(aWhy);
    StopTor(false, false);
    if (FOwner.OnControllerStopped) FOwner.OnControllerStopped(false);
  };
  // Armed before the process starts, so the time for connecting and authenticating counts too.
  // Only Loop checks it, after this method has returned.
  FTimeoutArmed = true;
  FBootstrapDeadline = TClock::now() + std::chrono::milliseconds(FOwner.BootstrapTimeoutMs);
  // Tor reads the file as it starts, and the hash in it must belong to the password sent with
  // AUTHENTICATE below.
  RestoreTorrc();
  // With this option Tor watches our process and ends when it is gone, even if we crash before
  // TAKEOWNERSHIP.
  QStringList Arguments{QStringLiteral("-f"), FOwner.TorrcPath, QStringLiteral("--__OwningControllerProcess"),
                        QString::number(getpid())};
  Arguments << FOwner.ExtraArguments;
  if (!Spawn(Arguments)) return Fail(QStringLiteral("Tor could not be started: ") + FOwner.FilePath);
  FOwner.AddLog(QStringLiteral("Tor started, process %1").arg(FPid));
  if (!Connect(TClock::now() + std::chrono::milliseconds(kConnectTimeoutMs)))
    return Fail(QStringLiteral("The control port %1 did not answer").arg(FOwner.ControlPort));
  TTorReply Reply;
  if (!Command("PROTOCOLINFO 1", Reply) || Reply.Status() != 250) return Fail(QStringLiteral("PROTOCOLINFO failed"));
  bool Hashed = false;
  for (const TTorReplyLine& Line : Reply.Lines)
    if (Line.Text.startsWith("AUTH ")) {
      const TTorArguments Auth = ParseTorArguments(Line.Text);
      // METHODS is a comma-separated list: COOKIE,HASHEDPASSWORD splits into two items, and the
      // second one matches.
      Hashed = Auth.Keywords.value("METHODS").split(',').contains("HASHEDPASSWORD");
    }
  if (!Hashed) return Fail(QStringLiteral("Tor does not offer password authentication"));
  // The password goes to Tor only, never to the log.
  if (!Command("AUTHENTICATE " + TorQuoted(FOwner.Password.toUtf8()), Reply, false) || Reply.Status() != 250)
    return Fail(QStringLiteral("Tor refused the control password"));
  FOwner.AddLog(QStringLiteral("Authenticated"));
  // From here on Tor also ends when this control connection closes.
  if (!Command("TAKEOWNERSHIP", Reply) || Reply.Status() != 250) return Fail(QStringLiteral("TAKEOWNERSHIP failed"));
  // The mask is read once per start. An empty one sends SETEVENTS alone, which subscribes to
  // nothing.
  const QList<QByteArray> Names = EventNamesOf(FOwner.FEvents.load());
  QByteArray SetEvents("SETEVENTS");
  for (const QByteArray& Name : Names) SetEvents += ' ' + Name;
  if (!Command(SetEvents, Reply) || Reply.Status() != 250) return Fail(QStringLiteral("SETEVENTS failed"));
  // Ready before the handler runs, so that the handler may already call ChangeTorIP or
  // ShutdownTor.
  FOwner.FStatus.store(kStatusReady);
  if (FOwner.OnControllerStarted) FOwner.OnControllerStarted();
  if (FConfigPending) SendConfig();
  // Tor was bootstrapping before SETEVENTS, and the events of that time are lost; the current
  // phase is asked for to catch up. A failure here does not undo the start.
  if (Command("GETINFO status/bootstrap-phase", Reply) && Reply.Status() == 250) {
    const QByteArray Prefix("status/bootstrap-phase=");
    TTorBootstrapStatus Status;
    // The answer puts the key before the status text, so it is cut off first. The closing OK line
    // has no such prefix and is passed over.
    for (const TTorReplyLine& Line : Reply.Lines)
      if (Line.Text.startsWith(Prefix) && ParseBootstrapStatus(Line.Text.mid(Prefix.size()), Status)) Bootstrap(Status);
  }
}

// Closes the connection and waits for the process to end, by force if need be. aHalt asks Tor to
// end first; aReport raises OnControllerStopped with true. With nothing running it only makes sure
// the status is idle, so calling it twice does no harm.
void TTorController::TWorker::StopTor(bool aHalt, bool aReport) {
  // Taken now, because both fields are cleared below.
  const bool WasRunning = FPid != 0 || FSocket >= 0;
  if (WasRunning) FOwner.FStatus.store(kStatusStopping);
  if (aHalt && FSocket >= 0) {
    // The outcome does not matter: Tor may close the connection instead of answering, and the wait
    // below decides.
    TTorReply Reply;
    (void)Command("SIGNAL HALT", Reply);
  }
  CloseSocket();
  if (FPid != 0) {
    const TClock::time_point Deadline = TClock::now() + std::chrono::milliseconds(kExitWaitMs);
    int Status = 0;
    // Looks every 20 ms, about 250 times in the 5 seconds. An error from waitpid ends the loop as
    // well.
    while (waitpid(FPid, &Status, WNOHANG) == 0) {
      if (MsUntil(Deadline) == 0) {
        kill(FPid, SIGKILL);
        // Waits without a limit, which is short after SIGKILL, and reaps the child so that no
        // zombie stays.
        waitpid(FPid, &Status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FPid = 0;
  }
  FTimeoutArmed = false;
  // Idle before the handler is called, so that it may start Tor again.
  FOwner.FStatus.store(kStatusIdle);
  if (WasRunning && aReport) {
    FOwner.AddLog(QStringLiteral("Tor stopped"));
    if (FOwner.OnControllerStopped) FOwner.OnControllerStopped(true);
  }
}

bool TTorController::TWorker::Spawn(const QStringList& aArguments) {
  if (FOwner.FilePath.isEmpty()) return false;
  // Argv points into these strings, so they are all stored before the first pointer is taken and
  // live until posix_spawn has returned.
  std::vector<QByteArray> Storage;
  Storage.push_back(QFile::encodeName(FOwner.FilePath));
  for (const QString& Argument : aArguments) Storage.push_back(Argument.toLocal8Bit());
  std::vector<char*> Argv;
  for (QByteArray& Item : Storage) Argv.push_back(Item.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  // Tor's console output is discarded; its messages reach the log as control events.
  posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t Pid = 0;
  // The path is used as given, without a search through PATH. Errors come as the return value, not
  // in errno.
  const int Error = posix_spawn(&Pid, Argv.front(), &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Error != 0) return false;
  FPid = Pid;
  return true;
}

// Does not wait. A child found ended is reaped and FPid cleared, so StopTor has nothing left to
// wait for.
bool TTorController::TWorker::ProcessRunning() {
  if (FPid == 0) return false;
  int Status = 0;
  if (waitpid(FPid, &Status, WNOHANG) == 0) return true;
  FPid = 0;
  return false;
}

// Tor needs a moment to open its port, so refused connections are tried again every 100 ms. It
// gives up at the deadline, on Terminate, or as soon as the process has ended. The first try is
// made even if the deadline has passed.
bool TTorController::TWorker::Connect(TClock::time_point aDeadline) {
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_port = htons(static_cast<quint16>(FOwner.ControlPort));
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  while (!Terminated() && ProcessRunning()) {
    // A new socket for each try, as POSIX leaves the state of one whose connect failed
    // unspecified.
    const int Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Fd < 0) return false;
    if (connect(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0) {
      FSocket = Fd;
      // Half a reply or an error from an earlier connection must not reach this one.
      FReader = TTorControlReader();
      return true;
    }
    close(Fd);
    if (MsUntil(aDeadline) == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kConnectRetryMs));
  }
  return false;
}

void TTorController::TWorker::CloseSocket() {
  if (FSocket < 0) return;
  close(FSocket);
  FSocket = -1;
}

// Adds the line end itself, so aLine must hold no raw CR or LF. Lines with a password are sent
// with aLogged false.
bool TTorController::TWorker::Send(const QByteArray& aLine, bool aLogged) {
  if (FSocket < 0) return false;
  if (aLogged) FOwner.AddLog(QStringLiteral("> ") + QString::fromUtf8(aLine));
  const QByteArray Data = aLine + "\r\n";
  qsizetype Sent = 0;
  while (Sent < Data.size()) {
    // send may take only a part, hence the loop. MSG_NOSIGNAL turns a broken connection into an
    // error instead of a SIGPIPE that would end the program.
    const ssize_t Count = send(FSocket, Data.constData() + Sent, static_cast<size_t>(Data.size() - Sent), MSG_NOSIGNAL);
    if (Count < 0 && errno == EINTR) continue;
    if (Count <= 0) return false;
    Sent += Count;
  }
  return true;
}

// True does not mean that bytes came: a timeout and an interrupted poll give true as well. False
// means the connection ended or failed. One call reads at most 4096 bytes, so a long reply takes
// several.
bool TTorController::TWorker::ReadSome(int aTimeoutMs) {
  pollfd Fd{FSocket, POLLIN, 0};
  const int Ready = poll(&Fd, 1, aTimeoutMs);
  if (Ready <= 0) return Ready == 0 || errno == EINTR;
  char Buffer[4096];
  const ssize_t Count = recv(FSocket, Buffer, sizeof Buffer, 0);
  if (Count <= 0) return false;
  FReader.Feed(QByteArrayView(Buffer, Count));
  return true;
}

// Called once poll has reported the socket, so it does not wait. One read can bring several
// replies, and they are taken until the reader needs more.
bool TTorController::TWorker::ReadAvailable() {
  if (!ReadSome(0)) return false;
  TTorReply Reply;
  for (;;) {
    switch (FReader.Next(Reply)) {
      case TTorControlReader::TResult::trNeedMore:
        return true;
      case TTorControlReader::TResult::trError:
        FOwner.AddLog(QStringLiteral("Unreadable answer: ") + FReader.ErrorText());
        return false;
      case TTorControlReader::TResult::trReply:
        // An answer nobody waits for is only logged.
        if (Reply.IsEvent()) Raise(Reply);
        break;
    }
  }
}

// Waits for the next reply that is no event. The 15 seconds hold for the whole wait; events in
// between do not extend them.
bool TTorController::TWorker::Answer(TTorReply& aReply) {
  const TClock::time_point Deadline = TClock::now() + std::chrono::milliseconds(kReplyTimeoutMs);
  for (;;) {
    // The reader is asked before the socket, because the answer may already be in its buffer.
    switch (FReader.Next(aReply)) {
      case TTorControlReader::TResult::trReply:
        if (!aReply.IsEvent()) return true;
        Raise(aReply);
        continue;
      case TTorControlReader::TResult::trError:
        FOwner.AddLog(QStringLiteral("Unreadable answer: ") + FReader.ErrorText());
        return false;
      case TTorControlReader::TResult::trNeedMore:
        break;
    }
    if (MsUntil(Deadline) == 0 || !ReadSome(MsUntil(Deadline))) return false;
  }
}

// True says only that an answer came, whatever its status; the callers compare it with 250
// themselves.
bool TTorController::TWorker::Command(const QByteArray& aLine, TTorReply& aReply, bool aLogged) {
  if (!Send(aLine, aLogged) || !Answer(aReply)) return false;
  for (const TTorReplyLine& Line : aReply.Lines)
    FOwner.AddLog(QStringLiteral("< %1 %2").arg(Line.Status).arg(QString::fromUtf8(Line.Text)));
  return true;
}

void TTorController::TWorker::Raise(const TTorReply& aReply) {
  const std::optional<TTorEvent> Event = ParseTorEvent(aReply);
  if (!Event) return;
  FOwner.AddLog(Event->Text);
  switch (Event->Kind) {
    case TTorEvent::TKind::teBootstrap:
      Bootstrap(Event->Bootstrap);
      return;
    case TTorEvent::TKind::teLiveness:
      if (FOwner.OnNetworkLiveness) FOwner.OnNetworkLiveness(Event->Liveness);
      return;
    case TTorEvent::TKind::teLog:
      // Notices and lower levels stay in the log only.
      if (Event->LogSeverity == TTorStatusSeverity::tssWarning || Event->LogSeverity == TTorStatusSeverity::tssError)
        FOwner.AddWarning(Event->Text);
      return;
    case TTorEvent::TKind::teOther:
      return;
  }
}

// Serves both the events and the GETINFO answer of a start. Progress 100 ends the bootstrap and
// with it the timeout.
void TTorController::TWorker::Bootstrap(const TTorBootstrapStatus& aStatus) {
  if (!aStatus.Warning.isEmpty()) FOwner.AddWarning(aStatus.Warning);
  if (aStatus.Progress >= 100) FTimeoutArmed = false;
  if (FOwner.OnBootstrapNotification) FOwner.OnBootstrapNotification(aStatus);
}

void TTorController::TWorker::SendConfig() {
  // A copy, so that FProxyLock is not held while Tor takes its time to answer.
  const TProxyConfig Config = FOwner.ProxyConfig();
  TTorReply Reply;
  // The proxy password travels to Tor only.
  const bool OK = Command(TorProxySetConf(Config.Port, Config.Scheme, Config.Server, Config.Username, Config.Password,
                                         Config.Bridges, Config.AllowedPorts),
                          Reply, Config.Password.isEmpty());
  if (OK && Reply.Status() == 250) {
    FConfigPending = false;
    FOwner.AddLog(QStringLiteral("Proxy settings sent"));
  } else {
    // Cleared here too, so refused settings are not sent again until the next UpdateConfig.
    FConfigPending = false;
    FOwner.AddWarning(QStringLiteral("Tor refused the proxy settings"));
  }
}

// A file that cannot be read counts as empty, so a missing torrc is created with our own options.
// A failed write is logged and the start goes on with the file as it is.
void TTorController::TWorker::RestoreTorrc() {
  if (FOwner.TorrcPath.isEmpty()) return;
  QFile File(FOwner.TorrcPath);
  QByteArray Content;
  if (File.open(QIODevice::ReadOnly)) Content = File.readAll();
  File.close();
  const QByteArray Password = FOwner.Password.toUtf8();
  const QByteArray Restored = RestoredTorrc(Content, TorHashPassword(Password, TorrcSalt(Password)));
  // Already as it should be, so the file is not touched.
  if (Restored == Content) return;
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Restored) != Restored.size())
    qCWarning(lcNetTools, "Tor controller: %s could not be written", qPrintable(FOwner.TorrcPath));
  else
    FOwner.AddLog(QStringLiteral("torrc restored"));
}

// --- The controller

TTorController::TTorController() = default;

// Blocks until the worker has halted Tor, which can take seconds. Exceptions stop here, since one
// leaving a destructor would end the program.
TTorController::~TTorController() {
  if (!FWorker) return;
  try {
    FWorker->Terminate();
    FWorker->WaitFor();
  } catch (const std::exception& E) {
    qCWarning(lcNetTools, "Tor controller: the worker did not stop: %s", E.what());
  }
}

const QList<QByteArray>& TTorController::EventNames() { return kEventNames; }

QList<QByteArray> TTorController::EventNamesOf(quint32 aEvents) {
  QList<QByteArray> Names;
  for (int Bit = 0; Bit < kEventNames.size(); ++Bit)
    if (aEvents & (1u << Bit)) Names << kEventNames.at(Bit);
  return Names;
}

// The worker reads the paths, the password and the handlers without a lock, so set them before
// this call if PendingStartTor is used, otherwise before StartTor. A second call does nothing.
void TTorController::AfterCreation() {
  if (FWorker) return;
  FStatus.store(kStatusIdle);
  FWorker = std::make_unique<TWorker>(*this);
  FWorker->Start();
}

bool TTorController::Queue(TCommand aCommand) {
  if (!FWorker) return false;
  FWorker->Push(aCommand);
  return true;
}

bool TTorController::StartTor(quint32 aEvents) {
  int Idle = kStatusIdle;
  // Check and change are one atomic step, so of two callers at the same time only one gets to
  // queue a start.
  if (!FWorker || !FStatus.compare_exchange_strong(Idle, kStatusStarting)) return false;
  FEvents.store(aEvents);
  ClearWarnings();
  return Queue(TCommand::cmStart);
}

// Accepted while Tor is still starting; the command then runs after the start is over. True means
// queued, not stopped.
bool TTorController::ShutdownTor() {
  const int Status = FStatus.load();
  if (Status != kStatusStarting && Status != kStatusReady) return false;
  return Queue(TCommand::cmShutdown);
}

bool TTorController::ChangeTorIP() {
  if (FStatus.load() != kStatusReady) return false;
  return Queue(TCommand::cmNewIdentity);
}

// Accepted in any status once the worker exists.
bool TTorController::UpdateConfig() { return Queue(TCommand::cmConfig); }

bool TTorController::CopyLogEntries(QStringList& aList) const {
  const std::lock_guard Guard(FLogLock);
  aList = FLog;
  return true;
}

QString TTorController::Warnings() const {
  const std::lock_guard Guard(FLogLock);
  return FWarnings.join(QStringLiteral("\r\n"));
}

bool TTorController::HasWarnings() const {
  const std::lock_guard Guard(FLogLock);
  return !FWarnings.isEmpty();
}

void TTorController::AddLog(const QString& aLine) {
  const std::lock_guard Guard(FLogLock);
  FLog << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss ")) + aLine;
  // The oldest lines go first, which keeps the log at kMaxLogLines.
  if (FLog.size() > kMaxLogLines) FLog.remove(0, FLog.size() - kMaxLogLines);
}

void TTorController::AddWarning(const QString& aLine) {
  const std::lock_guard Guard(FLogLock);
  FWarnings << aLine;
  if (FWarnings.size() > kMaxLogLines) FWarnings.remove(0, FWarnings.size() - kMaxLogLines);
}

void TTorController::ClearWarnings() {
  const std::lock_guard Guard(FLogLock);
  FWarnings.clear();
}

TTorController::TProxyConfig TTorController::ProxyConfig() const {
  const std::lock_guard Guard(FProxyLock);
  return FProxy;
}

// The setters only store the value; Tor learns of it through UpdateConfig. Each locks on its own,
// so set all values first and call UpdateConfig once after them.
#define TOR_PROXY_PROPERTY(TYPE, NAME, FIELD)          \
  TYPE TTorController::NAME() const {                  \
    const std::lock_guard Guard(FProxyLock);           \
    return FProxy.FIELD;                               \
  }                                                    \
  void TTorController::Set##NAME(const TYPE& aValue) { \
    const std::lock_guard Guard(FProxyLock);           \
    FProxy.FIELD = aValue;                             \
  }
TOR_PROXY_PROPERTY(QString, ProxyServer, Server)
TOR_PROXY_PROPERTY(QString, ProxyUsername, Username)
TOR_PROXY_PROPERTY(QString, ProxyPassword, Password)
TOR_PROXY_PROPERTY(QString, Bridges, Bridges)
TOR_PROXY_PROPERTY(QString, AllowedPorts, AllowedPorts)
#undef TOR_PROXY_PROPERTY

int TTorController::ProxyPort() const {
  const std::lock_guard Guard(FProxyLock);
  return FProxy.Port;
}
void TTorController::SetProxyPort(int aValue) {
  const std::lock_guard Guard(FProxyLock);
  FProxy.Port = aValue;
}
int TTorController::ProxyScheme() const {
  const std::lock_guard Guard(FProxyLock);
  return FProxy.Scheme;
}
void TTorController::SetProxyScheme(int aValue) {
  const std::lock_guard Guard(FProxyLock);
  FProxy.Scheme = aValue;
}

// --- Texts for Tor

QByteArray TorProxySetConf(int aPort, int aScheme, const QString& aServer, const QString& aUsername,
                           const QString& aPassword, const QString& aBridges, const QString& aAllowedPorts) {
  // Every option is named, so an option of an earlier setting that no longer
  // applies goes back to its default.
  QByteArray Line("SETCONF");
  const QString Server = aServer.trimmed();
  const QByteArray Address =
      Server.isEmpty() ? QByteArray() : TorQuoted((Server + u':' + QString::number(aPort)).toUtf8());
  // An empty value leaves the bare name, which SETCONF takes as "back to the default".
  const auto Option = [&Line](const char* aName, const QByteArray& aValue) {
    Line += ' ';
    Line += aName;
    if (!aValue.isEmpty()) Line += '=' + aValue;
  };
  // Scheme 1 is SOCKS4, 2 is SOCKS5 and any other number HTTPS, so at most one of the three
  // options gets the address. Without a server none does.
  const bool Https = !Server.isEmpty() && aScheme != 1 && aScheme != 2;
  Option("HTTPSProxy", Https ? Address : QByteArray());
  Option("HTTPSProxyAuthenticator",
         Https && !aUsername.isEmpty() ? TorQuoted((aUsername + u':' + aPassword).toUtf8()) : QByteArray());
  Option("Socks4Proxy", !Server.isEmpty() && aScheme == 1 ? Address : QByteArray());
  const bool Socks5 = !Server.isEmpty() && aScheme == 2;
  Option("Socks5Proxy", Socks5 ? Address : QByteArray());
  Option("Socks5ProxyUsername", Socks5 && !aUsername.isEmpty() ? TorQuoted(aUsername.toUtf8()) : QByteArray());
  Option("Socks5ProxyPassword", Socks5 && !aUsername.isEmpty() ? TorQuoted(aPassword.toUtf8()) : QByteArray());
  const QStringList Bridges = aBridges.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
  Option("UseBridges", Bridges.isEmpty() ? QByteArray() : QByteArray("1"));
  // The bare name clears the bridges of an earlier setting. Otherwise Bridge is repeated, once for
  // each line of the text.
  if (Bridges.isEmpty()) Option("Bridge", {});
  for (const QString& Bridge : Bridges) Option("Bridge", TorQuoted(Bridge.trimmed().toUtf8()));
  QStringList Ports;
  // "80, 443;x" gives "*:80,*:443": x is no number and is dropped, as 0 or 70000 would be.
  for (const QString& Port : aAllowedPorts.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
    bool OK = false;
    const int Number = Port.toInt(&OK);
    if (OK && Number > 0 && Number < 65536) Ports << QStringLiteral("*:%1").arg(Number);
  }
  Option("ReachableAddresses", Ports.isEmpty() ? QByteArray() : TorQuoted(Ports.join(u',').toUtf8()));
  return Line;
}

// Puts our four options first and keeps the other lines in their order, without blank ones and
// with CR LF ends. Given its own result and the same hash, it returns the same bytes, which lets
// RestoreTorrc skip the write.
QByteArray RestoredTorrc(const QByteArray& aContent, const QByteArray& aHashedPassword) {
  QByteArray Result = "ControlPort " + QByteArray::number(kTorControlPort) + "\r\nHashedControlPassword " +
                      aHashedPassword + "\r\nClientOnly 1\r\nAvoidDiskWrites 1\r\n";
  for (QByteArray Line : aContent.split('\n')) {
    if (Line.endsWith('\r')) Line.chop(1);
    // The key ends at the first space or tab. Tor ignores the case of option names, so
    // "controlPORT 1" is replaced too, while "#ControlPort 1" has another key and stays.
    const QByteArray Key = Line.trimmed().split(' ').value(0).split('\t').value(0).toLower();
    if (Line.trimmed().isEmpty() || kOwnOptions.contains(Key)) continue;
    Result += Line + "\r\n";
  }
  return Result;
}
