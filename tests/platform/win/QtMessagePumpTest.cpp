/*
 * Checks that a running Qt event loop delivers messages posted by a worker thread in order and
 * serves that worker's synchronous call to the main thread.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <thread>

#include "platform/win/Messages.h"
#include "platform/win/QtMessagePump.h"

using namespace win;

TEST(QtMessagePump, TheQtEventLoopServesPostsAndCallsFromWorkers) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  TQtMessagePump pump;
  std::vector<WPARAM> received;
  HWND hwnd = CreateMessageWindow([&](UINT, WPARAM w, LPARAM) -> LRESULT {
    received.push_back(w);
    if (received.size() == 3) QCoreApplication::quit();
    return 0;
  });
  bool synced = false;
  std::thread worker([&] {
    PostMessage(hwnd, WM_APP, 1, 0);
    synced = RunOnMainThread([] {});
    PostMessage(hwnd, WM_APP, 2, 0);
    PostMessage(hwnd, WM_APP, 3, 0);
  });
  // If a message never arrives, the loop ends with 1 and the check on exec fails instead of the
  // test hanging.
  QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(app.exec(), 0);
  worker.join();
  DestroyWindow(hwnd);
  EXPECT_TRUE(synced);
  EXPECT_EQ(received, (std::vector<WPARAM>{1, 2, 3}));
}
