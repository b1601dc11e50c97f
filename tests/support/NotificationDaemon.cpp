/*
 * Runs two child processes, a private dbus-daemon and a Python notification service on it, and
 * talks to the service through its standard input and output. Start has to succeed first: it takes
 * the bus address from the daemon's output and puts it in the environment before the service
 * starts, so that the service and this process find the same bus. Whatever the service prints ends
 * in Take, whether Read, Shown or Command fetched the line, so no notification is lost while a
 * command waits for its answer.
 */
#include "support/NotificationDaemon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace {

// Bounds each wait for a child's first line, and in Command the whole wait for "done".
constexpr int kStartMs = 10000;

// Start puts the temporary folder's path in place of FOLDER, so the bus makes its socket there.
// The policy lets a client own any name, which the service needs for its own.
const char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=FOLDER</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The service: Notify answers ids from 1 on and prints each notification; lines on
// standard input ("click <id> <action>", "close <id>") emit the signals.
const char kServer[] = R"(import sys
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib

IFACE = 'org.freedesktop.Notifications'
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()

class Service(dbus.service.Object):
    def __init__(self):
        self.name = dbus.service.BusName(IFACE, bus, do_not_queue=True)
        dbus.service.Object.__init__(self, bus, '/org/freedesktop/Notifications')
        self.last = 0

    @dbus.service.method(IFACE, in_signature='susssasa{sv}i', out_signature='u')
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.last += 1
        print('shown %d %s|%s' % (self.last, summary, ','.join(actions)), flush=True)
        return self.last

    @dbus.service.method(IFACE, in_signature='u')
    def CloseNotification(self, id):
        self.NotificationClosed(id, 3)

    @dbus.service.method(IFACE, out_signature='as')
    def GetCapabilities(self):
        return ['actions', 'body']

    @dbus.service.method(IFACE, out_signature='ssss')
    def GetServerInformation(self):
        return ('test-notifyd', 'quillmere-tests', '1', '1.2')

    @dbus.service.signal(IFACE, signature='us')
    def ActionInvoked(self, id, key):
        pass

    @dbus.service.signal(IFACE, signature='uu')
    def NotificationClosed(self, id, reason):
        pass

service = Service()
loop = GLib.MainLoop()

def command(source, condition):
    line = sys.stdin.readline()
    if not line:
        loop.quit()
        return False
    words = line.split()
    if words[0] == 'click':
        service.ActionInvoked(int(words[1]), words[2])
    elif words[0] == 'close':
        service.NotificationClosed(int(words[1]), 2)
    print('done', flush=True)
    return True

GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
print('ready', flush=True)
loop.run()
)";

void End(TChildProcess& aProcess) {
  aProcess.Terminate();
  (void)aProcess.Wait(2000);
}

}  // namespace

TNotificationDaemon::~TNotificationDaemon() {
  // The service goes first, while the bus it is connected to still runs.
  End(FServer);
  End(FBus);
  if (FHadAddress)
    qputenv("DBUS_SESSION_BUS_ADDRESS", FSavedAddress);
  else
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

bool TNotificationDaemon::Start() {
  const QString Config = FFolder.filePath(QStringLiteral("bus.conf"));
  QFile ConfigFile(Config);
  if (!FFolder.isValid() || !ConfigFile.open(QIODevice::WriteOnly) ||
      ConfigFile.write(QByteArray(kBusConfig).replace("FOLDER", FFolder.path().toUtf8())) < 0) {
    FError = QStringLiteral("the bus configuration could not be written");
    return false;
  }
  // QFile buffers what it writes, so the file must be closed before dbus-daemon reads it.
  ConfigFile.close();
  const QString Bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  // With --nofork the daemon stays the process FBus started, so that End reaches it;
  // --print-address=1 sends the address to standard output, where the next step reads it.
  if (Bus.isEmpty() || !FBus.Start(Bus, {QStringLiteral("--config-file=") + Config, QStringLiteral("--nofork"),
                                         QStringLiteral("--print-address=1")})) {
    FError = QStringLiteral("dbus-daemon could not be started");
    return false;
  }
  const QByteArray Address = FBus.ReadLine(kStartMs).trimmed();
  if (Address.isEmpty()) {
    FError = QStringLiteral("dbus-daemon did not print its address");
    return false;
  }
  // Both are read before qputenv overwrites the variable. Whether it was set is kept apart from
  // its value, because an unset variable and an empty one are put back differently.
  FHadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
  FSavedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", Address);

  const QString Script = FFolder.filePath(QStringLiteral("notifyd.py"));
  QFile ScriptFile(Script);
  if (!ScriptFile.open(QIODevice::WriteOnly) || ScriptFile.write(kServer) < 0) {
    FError = QStringLiteral("the notification server could not be written");
    return false;
  }
  ScriptFile.close();
  // Debian's Python: the one first on PATH may lack Debian's modules.
  TChildOptions Options;
  // Commands go to its standard input, one line each.
  Options.Input = QByteArray();
  // The service leaves its main loop at the end of its input, so the input must stay open for
  // later commands.
  Options.KeepInputOpen = true;
  if (!FServer.Start(QStringLiteral("/usr/bin/python3"), {Script}, Options)) {
    FError = QStringLiteral("the notification server could not be started");
    return false;
  }
  // The service prints "ready" only after it took its name and began to watch its input, so
  // notifications and commands work from here on. Another first line goes into the error text.
  const QByteArray Ready = FServer.ReadLine(kStartMs).trimmed();
  if (Ready != "ready") {
    FError = QStringLiteral("the notification server did not start: ") + QString::fromLocal8Bit(Ready);
    return false;
  }
  return true;
}

// "shown 1 Done|default,Open" is kept as "1 Done|default,Open", 6 being the length of "shown ".
// Other lines, empty ones too, are dropped.
void TNotificationDaemon::Take(const QByteArray& aLine) {
  if (aLine.startsWith("shown ")) FShown << QString::fromUtf8(aLine.mid(6));
}

void TNotificationDaemon::Read() {
  // A short look each time: what has arrived so far.
  for (QByteArray Line = FServer.ReadLine(5); !Line.isEmpty(); Line = FServer.ReadLine(5)) Take(Line.trimmed());
}

QStringList TNotificationDaemon::Shown(int aCount, int aTimeoutMs) {
  QDeadlineTimer Deadline(aTimeoutMs);
  // Reads once before looking at the deadline, so lines already there count even with a timeout of
  // 0. Nothing is taken out of FShown: aCount counts from the start of the service, and the result
  // may hold more lines, or fewer after a timeout.
  for (Read(); FShown.size() < aCount && !Deadline.hasExpired(); Read()) {
    // Lets the caller's own D-Bus traffic go on in this thread while it waits here.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Take(FServer.ReadLine(20).trimmed());
  }
  return FShown;
}

// aLine must be a single line, since the service answers one "done" for each line it reads.
bool TNotificationDaemon::Command(const QByteArray& aLine) {
  if (!FServer.Write(aLine + '\n')) return false;
  // The server answers once it emitted the signal.
  QDeadlineTimer Deadline(kStartMs);
  while (!Deadline.hasExpired()) {
    const QByteArray Line = FServer.ReadLine(50).trimmed();
    if (Line == "done") return true;
    // A notification may be reported ahead of "done"; it is kept for Shown.
    Take(Line);
  }
  return false;
}

// Click(3) sends "click 3 default". The service splits the line at white space and takes the third
// word, so an action's key must hold no space.
bool TNotificationDaemon::Click(uint aID, const QString& aAction) {
  return Command("click " + QByteArray::number(aID) + ' ' + aAction.toUtf8());
}

bool TNotificationDaemon::Dismiss(uint aID) { return Command("close " + QByteArray::number(aID)); }
