#pragma once
// The pages the web-engine tests load from loopback nginx: "block.html", titled
// "Quill Block", with a green block at (40, 30), 200 by 120, and the blue 32-pixel
// image "dot.png" at (300, 30) on white; and small pages titled with their names.
// Header only: the programs that use it draw with QtGui.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <initializer_list>

inline bool WriteEngineTestFile(const QString& aPath, const QByteArray& aBytes) {
  QFile file(aPath);
  return file.open(QIODevice::WriteOnly) && file.write(aBytes) == aBytes.size();
}

// The block page, its image and a page "<name>.html" titled and saying <name> for each
// of aTitledPages, in aRoot; false when one could not be written.
inline bool WriteEngineTestPages(const QString& aRoot, std::initializer_list<const char*> aTitledPages) {
  if (!WriteEngineTestFile(
          aRoot + "/block.html",
          "<!DOCTYPE html><html><head><title>Quill Block</title><style>body{margin:0;background:#fff}"
          "#block{position:absolute;left:40px;top:30px;width:200px;height:120px;background:#1f7a3c}"
          "</style></head><body><div id=block></div><img src=\"dot.png\" style=\"position:absolute;"
          "left:300px;top:30px\"></body></html>"))
    return false;
  QImage dot(32, 32, QImage::Format_RGB32);
  dot.fill(QColor(0x2a, 0x4f, 0xd0));
  if (!dot.save(aRoot + "/dot.png")) return false;
  for (const char* name : aTitledPages)
    if (!WriteEngineTestFile(aRoot + "/" + name + ".html",
                             QByteArray("<!DOCTYPE html><title>") + name + "</title><p>" + name + "</p>"))
      return false;
  return true;
}

// A picture of the block page from its top left corner: the block, the white beside it
// and the image where the page puts them.
inline void ExpectBlockPagePicture(const QImage& aPicture) {
  ASSERT_FALSE(aPicture.isNull());
  EXPECT_GE(aPicture.width(), 800);
  EXPECT_EQ(aPicture.pixelColor(140, 90), QColor(0x1f, 0x7a, 0x3c));  // inside the block
  EXPECT_EQ(aPicture.pixelColor(20, 20), QColor(Qt::white));           // beside it
  EXPECT_EQ(aPicture.pixelColor(316, 46), QColor(0x2a, 0x4f, 0xd0));   // the image
}
