// The program's clipboard service writes plain text to Qt's clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/vcl/QtClipboardService.h"
#include "platform/vcl/VclTestSupport.h"

TEST(QtClipboardService, TheTextReachesTheSystemClipboard) {
  EnsureApplication();
  TQtClipboardService service;
  // Umlauts and the CR LF line break must come back unchanged.
  ASSERT_TRUE(service.SetText(QStringLiteral("Grüße\r\nzwei Zeilen")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Grüße\r\nzwei Zeilen"));
  // A null string is accepted as well and leaves no text on the clipboard.
  ASSERT_TRUE(service.SetText(QString()));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}
