#include "support/NotificationDaemon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

namespace {

constexpr int kStartMs = 10000;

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

bool WaitForLine(QProcess& aProcess, QByteArray& aLine, int aTimeoutMs) {
  QDeadlineTimer Deadline(aTimeoutMs);
  while (!aProcess.canReadLine()) {
    if (Deadline.hasExpired() || aProcess.state() != QProcess::Running) return false;
    aProcess.waitForReadyRead(50);
  }
  aLine = aProcess.readLine().trimmed();
  return true;
}

void End(QProcess& aProcess) {
  if (aProcess.state() == QProcess::NotRunning) return;
  aProcess.closeWriteChannel();
  if (!aProcess.waitForFinished(2000)) {
    aProcess.kill();
    aProcess.waitForFinished(2000);
  }
}

}  // namespace

TNotificationDaemon::~TNotificationDaemon() {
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
  ConfigFile.close();
  FBus.start(QStringLiteral("dbus-daemon"),
             {QStringLiteral("--config-file=") + Config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  QByteArray Address;
  if (!FBus.waitForStarted(kStartMs) || !WaitForLine(FBus, Address, kStartMs) || Address.isEmpty()) {
    FError = QStringLiteral("dbus-daemon did not start: ") + QString::fromLocal8Bit(FBus.readAllStandardError());
    return false;
  }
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
  FServer.start(QStringLiteral("/usr/bin/python3"), {Script});
  QByteArray Ready;
  if (!FServer.waitForStarted(kStartMs) || !WaitForLine(FServer, Ready, kStartMs) || Ready != "ready") {
    FError = QStringLiteral("the notification server did not start: ") +
             QString::fromLocal8Bit(Ready + FServer.readAllStandardError());
    return false;
  }
  return true;
}

void TNotificationDaemon::Read() {
  while (FServer.canReadLine()) {
    const QByteArray Line = FServer.readLine().trimmed();
    if (Line.startsWith("shown ")) FShown << QString::fromUtf8(Line.mid(6));
  }
}

QStringList TNotificationDaemon::Shown(int aCount, int aTimeoutMs) {
  QDeadlineTimer Deadline(aTimeoutMs);
  for (Read(); FShown.size() < aCount && !Deadline.hasExpired(); Read()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    FServer.waitForReadyRead(20);
  }
  return FShown;
}

bool TNotificationDaemon::Command(const QByteArray& aLine) {
  if (FServer.write(aLine + '\n') < 0) return false;
  // The server answers once it emitted the signal.
  QDeadlineTimer Deadline(kStartMs);
  while (!Deadline.hasExpired()) {
    if (!FServer.canReadLine() && !FServer.waitForReadyRead(50)) continue;
    const QByteArray Line = FServer.readLine().trimmed();
    if (Line == "done") return true;
    if (Line.startsWith("shown ")) FShown << QString::fromUtf8(Line.mid(6));
  }
  return false;
}

bool TNotificationDaemon::Click(uint aID, const QString& aAction) {
  return Command("click " + QByteArray::number(aID) + ' ' + aAction.toUtf8());
}

bool TNotificationDaemon::Dismiss(uint aID) { return Command("close " + QByteArray::number(aID)); }
