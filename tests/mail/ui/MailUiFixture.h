#pragma once
// What the message-list and label-editor tests stand on: the offscreen
// application, a service object with the icon library's label pictures, and
// the comparison of a render with its picture under docs/controls/
// (QUILL_REWRITE_EXPECTED=1 writes the picture instead).
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>

class TManagerFixture;

class MailUiFixture : public testing::Test {
 protected:
  // The application first: its own dialog service must be in place before a
  // test's scripted one is installed over it.
  MailUiFixture();
  ~MailUiFixture() override;
  void SetUp() override;
  void TearDown() override;

  QTemporaryDir FRoot;
  std::unique_ptr<TManagerFixture> FManager;
};

void ExpectLikeDocsPicture(const QImage& aRender, const char* aName);
// Writes the picture under docs/controls/ when QUILL_REWRITE_EXPECTED is set and
// compares nothing: for pictures whose drawing follows the desktop's style,
// which earlier tests of the same run may have changed.
void WriteDocsPicture(const QImage& aRender, const char* aName);
