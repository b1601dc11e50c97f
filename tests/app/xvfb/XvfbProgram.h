#pragma once
// What the programs that drive the real program on a virtual X screen share:
// a private set of XDG folders, the program's start until its first tabbed
// window shows, pumping both message loops, and pointer scripts for xdotool.
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "app/uMainModuleServices.h"

class QWidget;
class TDownloadManager;
class TMainDataModule;
class TMainDataModuleForm;
class TTabbedForm;

// Runs the program's own messages and Qt's for aMs milliseconds.
void XvfbPump(int aMs);
// Pumps until aDone holds, at most aMs milliseconds; whether it held.
bool XvfbWaitFor(const std::function<bool()>& aDone, int aMs);
// The window around aWidget as the X screen shows it.
QImage XvfbGrab(QWidget& aWidget);
// Prints "<aProgram>: <aWhy>" on standard error; 1.
int XvfbFail(const char* aProgram, const char* aWhy);
// Puts the windows on the X screen that xdotool drives and every XDG folder
// inside aRoot, then prepares the start-up flags and the main thread. False
// without an X display.
bool PrepareXvfbProgram(const QTemporaryDir& aRoot);
// The areas' tab panels and what their windows plug into one another, as the
// program installs them at start-up; a test whose tabs need no contents (their
// pages open with the empty panel) leaves them out.
void InstallXvfbAreaPanels();
// The program's default services, the Chromium runtime's hidden browser
// scripted (these programs do not start the runtime).
TMainModuleServices XvfbServices();
// Makes the main module under the main form and waits (up to a minute) for
// its first tabbed window; nullptr when none appeared.
TTabbedForm* StartXvfbProgram(TMainDataModuleForm& aMainForm, TMainDataModule*& aModule);
// StartXvfbProgram, then waits (up to a minute) until the service object runs and
// minimises the tabbed window, which stays out of the pointer's way; the service
// object, nullptr when the program did not start.
TDownloadManager* StartXvfbService(TMainDataModuleForm& aMainForm, TTabbedForm*& aWindow);
// A move to aAt, then a pause of aPause seconds: every step waits for the
// program, as the window system folds moves that queue up into one.
void AddPointerMove(QStringList& aSteps, const QPoint& aAt, const char* aPause);
// Runs xdotool with the steps while pumping; false when it failed.
bool RunXdotool(const QStringList& aSteps);
