// A hundred animated elements made, animated and freed with their owners, some
// while their frames are still being drawn; run under the thread sanitizer too.
#include <gtest/gtest.h>

#include <QImage>
#include <atomic>
#include <chrono>
#include <thread>

#include "ImageTestSupport.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageResourceElement.h"
#include "platform/gfx/DeviceContext.h"
#include "storage/core/uMessageNumbers.h"

namespace {

QByteArray FastAnimation() {
  QByteArray Gif = ImageFile(QStringLiteral("anim-dispose1.gif"));
  for (qsizetype At = Gif.indexOf(QByteArray("\x21\xF9\x04", 3)); At >= 0;
       At = Gif.indexOf(QByteArray("\x21\xF9\x04", 3), At + 1)) {
    Gif[At + 4] = 0;
    Gif[At + 5] = 0;
  }
  return Gif;
}

TEST(ImageAnimationStress, AHundredAnimatedElementsComeAndGoWithTheirOwners) {
  CreateMimeTypeLists();
  const QByteArray Gif = FastAnimation();
  constexpr int kDocuments = 10;
  constexpr int kElements = 100;
  std::vector<std::unique_ptr<TImageOwnerDocument>> Documents;
  for (int i = 0; i < kDocuments; ++i) Documents.push_back(std::make_unique<TImageOwnerDocument>(i + 1));
  std::vector<std::unique_ptr<TImageResourceElement>> Elements;
  for (int i = 0; i < kElements; ++i) {
    auto Element = std::make_unique<TImageResourceElement>(static_cast<quint32>(i + 100), true);
    ASSERT_TRUE(Element->CopyFromBuffer(Gif));
    ASSERT_TRUE(Element->AddDocument(Documents[static_cast<size_t>(i % kDocuments)].get()));
    if (i % 3 == 0) {
      ASSERT_TRUE(Element->AddDocument(Documents[static_cast<size_t>((i + 1) % kDocuments)].get()));
    }
    Elements.push_back(std::move(Element));
  }
  // Processed on threads of their own, as fetch threads process them.
  std::vector<std::thread> Processors;
  for (int t = 0; t < 4; ++t)
    Processors.emplace_back([&Elements, t] {
      for (std::size_t i = static_cast<std::size_t>(t); i < Elements.size(); i += 4) Elements[i]->ProcessElement();
    });
  for (std::thread& Thread : Processors) Thread.join();
  for (auto& Document : Documents) ASSERT_TRUE(Document->Thread().AwaitCount(RESOURCE_FRAME_DOC_MSG, 20, 30000));

  // Meanwhile a page draws the current frames.
  QImage Page(60, 40, QImage::Format_RGB32);
  gfx::TDeviceContext DC(Page);
  for (int Round = 0; Round < 20; ++Round)
    for (auto& Element : Elements) Element->DrawImage(&DC, TRect{0, 0, 39, 29}, TRect{}, false, 1.0f);

  // A third leave their owners first, a third lose one owner, the rest go with
  // their owners still there.
  for (std::size_t i = 0; i < Elements.size(); ++i) {
    const qint32 Doc = static_cast<qint32>(i % kDocuments) + 1;
    if (i % 3 == 1) {
      Elements[i]->RemoveDocID(Doc);
      EXPECT_FALSE(Elements[i]->Animating());
    } else if (i % 3 == 2) {
      Elements[i]->RemoveDocID(Doc);
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (std::size_t i = 0; i < Elements.size(); i += 2) Elements[i].reset();
  for (auto& Element : Elements) Element.reset();
}

// Two documents that show the same picture draw it on their own engine threads at
// once; one of them tiles at another zoom, which makes the opaque frame's pattern
// brush anew at every call. Each page must come out as it does when drawn alone.
TEST(ImageAnimationStress, TwoPagesDrawAndTileTheSameFrameAtOnce) {
  CreateMimeTypeLists();
  TImageResourceElement Element(1, true);
  ASSERT_TRUE(Element.CopyFromBuffer(ImageFile(QStringLiteral("photo.png"))));
  ASSERT_TRUE(Element.ProcessElementNoInc());
  const auto Draw = [&Element](float aRatio) {
    QImage Page(120, 90, QImage::Format_RGB32);
    Page.fill(0xFFFFFFFFu);
    gfx::TDeviceContext DC(Page);
    TPoint Offset{-7, 5};
    Element.TileBitmap(&DC, static_cast<int>(Page.bytesPerLine()), Page.height(), Page.bits(), TRect{3, 2, 110, 80},
                       aRatio, Offset);
    Element.DrawImage(&DC, TRect{10, 10, 40, 30}, TRect{0, 0, 119, 89}, true, aRatio);
    return Page;
  };
  const QImage One = Draw(1.0f);
  const QImage Two = Draw(2.0f);
  ASSERT_NE(One, Two);
  std::atomic<int> Wrong{0};
  std::vector<std::thread> Threads;
  for (const float Ratio : {1.0f, 2.0f})
    Threads.emplace_back([&, Ratio] {
      for (int Round = 0; Round < 150; ++Round)
        if (Draw(Ratio) != (Ratio == 1.0f ? One : Two)) ++Wrong;
    });
  for (std::thread& Thread : Threads) Thread.join();
  EXPECT_EQ(Wrong.load(), 0);
}

}  // namespace
