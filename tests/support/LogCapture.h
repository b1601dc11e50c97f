#pragma once
// Keeps the log lines of the program while it lives, from every thread, so that a
// test can show that a failure was logged where it was caught. Lines still go on
// to the handler that was installed before.
// TAllMessages keeps every message, debug ones too, so that a test can show that a
// secret never reached the log.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <mutex>

class TLogCapture {
 public:
  TLogCapture();
  ~TLogCapture();
  TLogCapture(const TLogCapture&) = delete;
  TLogCapture& operator=(const TLogCapture&) = delete;

  // "category: message" of each warning or worse, in order.
  QStringList Warnings() const;
  // The warnings of one category that contain aText.
  QStringList WarningsOf(const char* aCategory, const QString& aText = QString()) const;

 private:
  static void Handler(QtMsgType aType, const QMessageLogContext& aContext, const QString& aMessage);

  mutable std::mutex FLock;  // guards FLines
  QStringList FLines;
  QtMessageHandler FPrevious = nullptr;
};

// Every message logged while one lives, from its start on (the lines stay after its
// end, until the next one starts). Lines do not go on.
class TAllMessages {
 public:
  TAllMessages();
  ~TAllMessages();
  TAllMessages(const TAllMessages&) = delete;
  TAllMessages& operator=(const TAllMessages&) = delete;

  [[nodiscard]] static QStringList Lines();

 private:
  static void Handler(QtMsgType aType, const QMessageLogContext& aContext, const QString& aMessage);

  QtMessageHandler FPrevious = nullptr;
};
