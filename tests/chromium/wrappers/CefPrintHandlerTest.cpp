// Printing handed to the program: the print settings read and set through the
// runtime, their page ranges, the dialog and job callbacks, and what the print
// handler's static functions give the runtime with and without the component.
#include <gtest/gtest.h>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefHandlerTestSupport.h"
#include "chromium/wrappers/uCEFPrintHandler.h"
#include "chromium/wrappers/uCEFPrintSettings.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// Print settings in the runtime's place that keep only page ranges, and count.
class TRuntimePrintSettings : public TRuntimeObject {
 public:
  TRuntimePrintSettings() : TRuntimeObject(sizeof(cef_print_settings_t)) {
    auto* data = Data<cef_print_settings_t>();
    data->set_page_ranges = [](cef_print_settings_t* aSelf, size_t aCount, const cef_range_t* aRanges) {
      auto* self = ObjectAs<TRuntimePrintSettings>(aSelf);
      self->SetCount = aCount;
      self->SetGotNull = aRanges == nullptr;
      self->Ranges.assign(aRanges, aRanges + aCount);
    };
    data->get_page_ranges_count = [](cef_print_settings_t* aSelf) {
      return ObjectAs<TRuntimePrintSettings>(aSelf)->Ranges.size();
    };
    data->get_page_ranges = [](cef_print_settings_t* aSelf, size_t* aCount, cef_range_t* aRanges) {
      auto* self = ObjectAs<TRuntimePrintSettings>(aSelf);
      ++self->GetCalls;
      *aCount = std::min(*aCount, self->Ranges.size());
      std::copy_n(self->Ranges.begin(), *aCount, aRanges);
    };
  }
  TCefRangeArray Ranges;
  std::size_t SetCount = 99;
  bool SetGotNull = false;
  int GetCalls = 0;
};

// A print-dialog callback in the runtime's place: what it was answered.
class TRuntimePrintDialogCallback : public TRuntimeObject {
 public:
  TRuntimePrintDialogCallback() : TRuntimeObject(sizeof(cef_print_dialog_callback_t)) {
    auto* data = Data<cef_print_dialog_callback_t>();
    data->cont = [](cef_print_dialog_callback_t* aSelf, cef_print_settings_t* aSettings) {
      ObjectAs<TRuntimePrintDialogCallback>(aSelf)->Answers << (aSettings != nullptr ? "cont" : "cont null");
      if (aSettings != nullptr) aSettings->base.release(&aSettings->base);
    };
    data->cancel = [](cef_print_dialog_callback_t* aSelf) {
      ObjectAs<TRuntimePrintDialogCallback>(aSelf)->Answers << "cancel";
    };
  }
  QStringList Answers;
};

class TRuntimePrintJobCallback : public TRuntimeObject {
 public:
  TRuntimePrintJobCallback() : TRuntimeObject(sizeof(cef_print_job_callback_t)) {
    Data<cef_print_job_callback_t>()->cont = [](cef_print_job_callback_t* aSelf) {
      ++ObjectAs<TRuntimePrintJobCallback>(aSelf)->Conts;
    };
  }
  int Conts = 0;
};

class CefPrinting : public TCefBindingFixture {
 protected:
  TWritingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
  void TearDown() override {
    FCell->Clear();
    TCefBindingFixture::TearDown();
  }
};

TEST_F(CefPrinting, PageRangesPassAsCountAndArrayAndAnEmptyListAsZeroAndNull) {
  const auto runtime = MakeCounted<TRuntimePrintSettings>();
  const TRefPtr<ICefPrintSettings> settings = TCefPrintSettingsRef::UnWrap(runtime->Wrap());
  settings->SetPageRanges({});
  EXPECT_EQ(runtime->SetCount, 0U);
  EXPECT_TRUE(runtime->SetGotNull);

  TCefRangeArray ranges{{9, 9}};
  settings->GetPageRanges(ranges);
  EXPECT_TRUE(ranges.empty()) << "cleared, and nothing to read";
  EXPECT_EQ(runtime->GetCalls, 0) << "no ranges, no get_page_ranges";

  settings->SetPageRanges({{1, 3}, {5, 5}, {8, 12}});
  EXPECT_EQ(runtime->SetCount, 3U);
  EXPECT_FALSE(runtime->SetGotNull);
  EXPECT_EQ(settings->GetPageRangesCount(), 3U);
  settings->GetPageRanges(ranges);
  ASSERT_EQ(ranges.size(), 3U);
  EXPECT_EQ(runtime->GetCalls, 1);
  EXPECT_EQ(std::tie(ranges[2].from, ranges[2].to_), std::tuple(8, 12));
}

TEST_F(CefPrinting, SettingsRoundTripThroughTheRuntime) {
  const TRefPtr<ICefPrintSettings> settings = TCefPrintSettingsRef::New();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->IsValid());
  EXPECT_FALSE(settings->IsReadOnly());
  settings->SetOrientation(true);
  settings->SetDeviceName(QStringLiteral("Drucker Süd"));
  settings->SetDpi(600);
  settings->SetPageRanges({{1, 2}, {4, 4}});
  settings->SetCopies(3);
  settings->SetColorModel(COLOR_MODEL_GRAYSCALE);
  settings->SetDuplexMode(DUPLEX_MODE_SHORT_EDGE);
  settings->SetSelectionOnly(true);
  settings->SetCollate(true);
  const TCefSize paper{8500, 11000};
  const TCefRect printable{100, 100, 8300, 10800};
  settings->SetPrinterPrintableArea(&paper, &printable, false);

  EXPECT_TRUE(settings->IsLandscape());
  EXPECT_EQ(settings->GetDeviceName(), QStringLiteral("Drucker Süd"));
  EXPECT_EQ(settings->GetDpi(), 600);
  TCefRangeArray ranges;
  settings->GetPageRanges(ranges);
  ASSERT_EQ(ranges.size(), 2U);
  EXPECT_EQ(std::tie(ranges[0].from, ranges[0].to_, ranges[1].from, ranges[1].to_), std::tuple(1, 2, 4, 4));
  EXPECT_EQ(settings->GetCopies(), 3);
  EXPECT_EQ(settings->GetColorModel(), COLOR_MODEL_GRAYSCALE);
  EXPECT_EQ(settings->GetDuplexMode(), DUPLEX_MODE_SHORT_EDGE);
  EXPECT_TRUE(settings->IsSelectionOnly());
  EXPECT_TRUE(settings->WillCollate());
  settings->SetOrientation(false);
  EXPECT_FALSE(settings->IsLandscape());
}

TEST_F(CefPrinting, TheDialogAndJobCallbacksAnswerTheRuntime) {
  const auto runtimeDialog = MakeCounted<TRuntimePrintDialogCallback>();
  const TRefPtr<ICefPrintDialogCallback> dialog = TCefPrintDialogCallbackRef::UnWrap(runtimeDialog->Wrap());
  dialog->Cont(TCefPrintSettingsRef::New());
  dialog->Cont(TRefPtr<ICefPrintSettings>());
  dialog->Cancel();
  EXPECT_EQ(runtimeDialog->Answers, QStringList({"cont", "cont null", "cancel"}));
  const auto runtimeJob = MakeCounted<TRuntimePrintJobCallback>();
  TCefPrintJobCallbackRef::UnWrap(runtimeJob->Wrap())->Cont();
  EXPECT_EQ(runtimeJob->Conts, 1);
}

TEST_F(CefPrinting, WithoutTheComponentTheDialogIsRefusedAndThePaperHasNoSize) {
  const auto runtimeDialog = MakeCounted<TRuntimePrintDialogCallback>();
  FComponent.Answer(QStringLiteral("DoPrintDialog"), true);
  FComponent.PaperSize = {595, 842};
  const auto handler = MakeCounted<TCustomPrintHandler>(FCell);
  const TRuntimeHold<cef_print_handler_t> structure(handler);
  EXPECT_EQ(structure->on_print_dialog(structure.get(), nullptr, 1, runtimeDialog->Give<cef_print_dialog_callback_t>()),
            1)
      << "the component shows its dialog";
  const cef_size_t size = structure->get_pdf_paper_size(structure.get(), nullptr, 72);
  EXPECT_EQ(std::tie(size.width, size.height), std::tuple(595, 842));
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "72"}));

  // A structure that is not a print handler, then the handler after its
  // component was forgotten.
  const auto other = MakeCounted<TRuntimeObject>(sizeof(cef_print_handler_t));
  const TRuntimeHold<cef_print_handler_t> notOurs(other);
  handler->RemoveReferences();
  for (cef_print_handler_t* self : {notOurs.get(), structure.get()}) {
    EXPECT_EQ(structure->on_print_dialog(self, nullptr, 0, runtimeDialog->Give<cef_print_dialog_callback_t>()), 0);
    const cef_size_t none = structure->get_pdf_paper_size(self, nullptr, 72);
    EXPECT_EQ(std::tie(none.width, none.height), std::tuple(0, 0));
  }
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoPrintDialog")), 1);
  EXPECT_TRUE(runtimeDialog->HasOneRef()) << "every callback handed over went back";
}

TEST_F(CefPrinting, AJobTheComponentTakesAnswersOneAndTheOthersReachItWithTheirArguments) {
  const auto handler = MakeCounted<TCustomPrintHandler>(FCell);
  const TRuntimeHold<cef_print_handler_t> structure(handler);
  const auto job = MakeCounted<TRuntimePrintJobCallback>();
  const QString name = QStringLiteral("Seite"), path = QStringLiteral("/tmp/seite.pdf");
  const cef_string_t nameView = TextToCefString(name), pathView = TextToCefString(path);
  EXPECT_EQ(
      structure->on_print_job(structure.get(), nullptr, &nameView, &pathView, job->Give<cef_print_job_callback_t>()), 0)
      << "the component did not take it";
  FComponent.Answer(QStringLiteral("DoPrintJob"), true);
  EXPECT_EQ(
      structure->on_print_job(structure.get(), nullptr, &nameView, &pathView, job->Give<cef_print_job_callback_t>()),
      1);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", name, path, "set"}));

  structure->on_print_start(structure.get(), nullptr);
  structure->on_print_settings(structure.get(), nullptr,
                               reinterpret_cast<cef_print_settings_t*>(TCefPrintSettingsRef::New()->Wrap()), 1);
  structure->on_print_reset(structure.get(), nullptr);
  const auto calls = FComponent.Calls();
  ASSERT_GE(calls.size(), 3U);
  EXPECT_EQ(calls[calls.size() - 3].Name, QStringLiteral("DoPrintStart"));
  EXPECT_EQ(calls[calls.size() - 2].Arguments, QStringList({"null", "set", "true"}));
  EXPECT_EQ(calls.back().Name, QStringLiteral("DoPrintReset"));
  EXPECT_TRUE(job->HasOneRef());
}

}  // namespace
