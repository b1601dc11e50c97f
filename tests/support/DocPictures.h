#pragma once
// The pictures under docs/ that tests draw and compare: written when
// QUILL_WRITE_PICTURES is set (through scripts/run-tests, so the pinned fonts draw
// them), otherwise compared with the committed one, a few anti-aliased pixels allowed.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

// aPath is relative to docs/ ("web/certificate-selector.png").
inline void ExpectLikeDocsPicture(const QImage& aRender, const QString& aPath) {
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/") + aPath;
  const QImage Render = aRender.convertToFormat(QImage::Format_RGB32);
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    ASSERT_TRUE(Render.save(Path)) << qPrintable(Path);
    return;
  }
  QImage Golden(Path);
  ASSERT_FALSE(Golden.isNull()) << qPrintable(Path);
  Golden = Golden.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Render.size(), Golden.size()) << qPrintable(aPath);
  int Different = 0;
  for (int Y = 0; Y < Golden.height(); ++Y)
    for (int X = 0; X < Golden.width(); ++X)
      if ((Render.pixel(X, Y) & 0xFFFFFF) != (Golden.pixel(X, Y) & 0xFFFFFF)) ++Different;
  EXPECT_LT(Different, Golden.width() * Golden.height() / 200) << qPrintable(aPath);
}
