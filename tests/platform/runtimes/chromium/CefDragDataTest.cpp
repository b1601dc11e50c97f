// Drag data, stream readers and writers, and print settings.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

class CefDragData : public TCefLedgerFixture {};

// A write handler of the program's kind: collects what is written.
struct TCollector {
  cef_write_handler_t FStruct{};
  int FRefs = 1;
  QByteArray FBytes;

  TCollector() {
    FStruct.base.size = sizeof FStruct;
    FStruct.base.add_ref = [](cef_base_ref_counted_t* aSelf) { ++Of(aSelf)->FRefs; };
    FStruct.base.release = [](cef_base_ref_counted_t* aSelf) { return --Of(aSelf)->FRefs == 0 ? 1 : 0; };
    FStruct.base.has_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->FRefs == 1 ? 1 : 0; };
    FStruct.base.has_at_least_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->FRefs >= 1 ? 1 : 0; };
    FStruct.write = [](cef_write_handler_t* aSelf, const void* aPtr, size_t aSize, size_t aCount) {
      Of(&aSelf->base)->FBytes.append(static_cast<const char*>(aPtr), static_cast<qsizetype>(aSize * aCount));
      return aCount;
    };
    FStruct.seek = [](cef_write_handler_t*, int64_t, int) { return -1; };
    FStruct.tell = [](cef_write_handler_t* aSelf) { return static_cast<int64_t>(Of(&aSelf->base)->FBytes.size()); };
    FStruct.flush = [](cef_write_handler_t*) { return 0; };
    FStruct.may_block = [](cef_write_handler_t*) { return 0; };
  }
  static TCollector* Of(cef_base_ref_counted_t* aBase) { return reinterpret_cast<TCollector*>(aBase); }
  cef_write_handler_t* Handed() {
    ++FRefs;
    return &FStruct;
  }
};

TEST_F(CefDragData, LinksFragmentsAndFilesReadBack) {
  cef_drag_data_t* data = cef_drag_data_create();
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->is_link(data));
  const QString url = "https://example.com/", title = "Example", html = "<b>bold</b>", text = "bold";
  const cef_string_t vurl = View(url), vtitle = View(title), vhtml = View(html), vtext = View(text);
  data->set_link_url(data, &vurl);
  data->set_link_title(data, &vtitle);
  data->set_fragment_html(data, &vhtml);
  data->set_fragment_text(data, &vtext);
  data->set_fragment_base_url(data, &vurl);
  EXPECT_TRUE(data->is_link(data));
  EXPECT_TRUE(data->is_fragment(data));
  EXPECT_FALSE(data->is_file(data));
  cef_drag_data_t* clone = data->clone(data);
  Release(data);
  EXPECT_EQ(TakeText(clone->get_link_url(clone)), url);
  EXPECT_EQ(TakeText(clone->get_link_title(clone)), title);
  EXPECT_EQ(TakeText(clone->get_fragment_html(clone)), html);
  EXPECT_EQ(TakeText(clone->get_fragment_text(clone)), text);
  EXPECT_EQ(TakeText(clone->get_fragment_base_url(clone)), url);
  EXPECT_FALSE(clone->has_image(clone));
  EXPECT_EQ(clone->get_image(clone), nullptr);
  Release(clone);
}

TEST_F(CefDragData, FileContentsGoIntoAStreamWriter) {
  QTemporaryDir folder;
  const QString path = folder.filePath("note.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("dragged contents");
  file.close();
  cef_drag_data_t* data = cef_drag_data_create();
  const QString shown = "Note.txt", other = folder.filePath("other.bin");
  const cef_string_t vpath = View(path), vshown = View(shown), vother = View(other);
  data->add_file(data, &vpath, &vshown);
  data->add_file(data, &vother, nullptr);
  EXPECT_TRUE(data->is_file(data));
  EXPECT_EQ(TakeText(data->get_file_name(data)), shown);
  cef_string_list_t names = cef_string_list_alloc();
  EXPECT_TRUE(data->get_file_names(data, names));
  EXPECT_EQ(TakeItems(names), QStringList({"Note.txt", "other.bin"}));

  EXPECT_EQ(data->get_file_contents(data, nullptr), 16u);  // no writer: only the size
  TCollector collector;
  cef_stream_writer_t* writer = cef_stream_writer_create_for_handler(collector.Handed());
  ASSERT_NE(writer, nullptr);
  writer->base.add_ref(&writer->base);
  EXPECT_EQ(data->get_file_contents(data, writer), 16u);
  EXPECT_EQ(collector.FBytes, "dragged contents");
  EXPECT_EQ(writer->tell(writer), 16);
  Release(writer);
  EXPECT_EQ(collector.FRefs, 1);  // the writer gave the handler back
  data->reset_file_contents(data);
  EXPECT_EQ(data->get_file_contents(data, nullptr), 0u);
  EXPECT_EQ(TakeText(data->get_file_name(data)), "");
  data->clear_filenames(data);
  EXPECT_FALSE(data->is_file(data));
  Release(data);
}

TEST_F(CefDragData, StreamsOverFilesAndData) {
  QTemporaryDir folder;
  const QString path = folder.filePath("stream.bin");
  const cef_string_t vpath = View(path);
  cef_stream_writer_t* writer = cef_stream_writer_create_for_file(&vpath);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->write(writer, "abcdefgh", 2, 4), 4u);
  EXPECT_EQ(writer->flush(writer), 0);
  Release(writer);
  cef_stream_reader_t* reader = cef_stream_reader_create_for_file(&vpath);
  ASSERT_NE(reader, nullptr);
  char buffer[8] = {};
  EXPECT_EQ(reader->read(reader, buffer, 1, 3), 3u);
  EXPECT_EQ(QByteArray(buffer, 3), "abc");
  EXPECT_EQ(reader->seek(reader, -2, SEEK_END), 0);
  EXPECT_EQ(reader->tell(reader), 6);
  EXPECT_EQ(reader->read(reader, buffer, 1, 8), 2u);
  EXPECT_TRUE(reader->eof(reader));
  EXPECT_EQ(reader->seek(reader, 9, SEEK_SET), -1);
  Release(reader);
  char data[] = "0123456789";
  cef_stream_reader_t* memory = cef_stream_reader_create_for_data(data, 10);
  data[0] = 'X';  // the reader holds its own copy
  EXPECT_EQ(memory->read(memory, buffer, 5, 1), 1u);
  EXPECT_EQ(QByteArray(buffer, 5), "01234");
  EXPECT_EQ(memory->read(memory, buffer, 5, static_cast<size_t>(-1) / 2), 0u);  // overflowing count
  Release(memory);
  const QString missing = folder.filePath("missing");
  const cef_string_t vmissing = View(missing);
  EXPECT_EQ(cef_stream_reader_create_for_file(&vmissing), nullptr);
  EXPECT_EQ(cef_stream_writer_create_for_handler(nullptr), nullptr);
}

TEST_F(CefDragData, PrintSettingsReadBack) {
  cef_print_settings_t* settings = cef_print_settings_create();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->is_valid(settings));
  const QString printer = "Office";
  const cef_string_t vprinter = View(printer);
  settings->set_device_name(settings, &vprinter);
  settings->set_orientation(settings, 1);
  settings->set_dpi(settings, 300);
  settings->set_copies(settings, 2);
  settings->set_collate(settings, 1);
  settings->set_color_model(settings, COLOR_MODEL_GRAY);
  settings->set_duplex_mode(settings, DUPLEX_MODE_LONG_EDGE);
  const cef_range_t ranges[] = {{1, 3}, {5, 5}};
  settings->set_page_ranges(settings, 2, ranges);
  EXPECT_EQ(TakeText(settings->get_device_name(settings)), printer);
  EXPECT_TRUE(settings->is_landscape(settings));
  EXPECT_EQ(settings->get_dpi(settings), 300);
  EXPECT_EQ(settings->get_copies(settings), 2);
  EXPECT_TRUE(settings->will_collate(settings));
  EXPECT_EQ(settings->get_color_model(settings), COLOR_MODEL_GRAY);
  EXPECT_EQ(settings->get_duplex_mode(settings), DUPLEX_MODE_LONG_EDGE);
  ASSERT_EQ(settings->get_page_ranges_count(settings), 2u);
  cef_range_t read[4] = {};
  size_t count = 4;
  settings->get_page_ranges(settings, &count, read);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(read[1].from, 5u);
  count = 1;
  settings->get_page_ranges(settings, &count, read);
  EXPECT_EQ(count, 1u);
  Release(settings);
}

}  // namespace
