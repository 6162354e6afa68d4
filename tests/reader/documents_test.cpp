// Where documents come from, their versions and encodings, and the life of handles and streams.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"
#include "support/failures.h"
#include "support/loopback_server.h"
#include "support/surroundings.h"
#include "xml/sources/input_source.h"

namespace zqxml::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// The result points into path and does not copy it, so path must outlive every use of the input. A
// temporary passed inside the call to Parse lasts until that call has returned.
ZQXMLInputDoc FileInput(const std::string& path) { return {.docType = ZQ_DOC_FILE, .fileName = path.c_str()}; }

TEST(Documents, ComeFromFilesAndUrlsAsFromMemory) {
  // The variable has to be in the environment of the process that fetches, so the body runs in a
  // child and the parent returns here. It keeps requests to the loopback server from going through
  // a proxy.
  if (!InChildProcess({"no_proxy=127.0.0.1"})) return;
  Parsed parsed(AllObjects());
  const auto names = parsed.ParsedNames();
  ASSERT_EQ(parsed.Parse(FileInput(DataPath("reader/all_objects.xml"))), 0);
  EXPECT_EQ(parsed.ParsedNames(), names);

  // The answer states no length, so its body ends where the server closes the connection.
  const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
  ASSERT_EQ(parsed.Parse(OneShotServer(ok + AllObjects()).Input()), 0) << parsed.status.Describe();
  EXPECT_EQ(parsed.ParsedNames(), names);
  EXPECT_EQ(parsed.Parse(OneShotServer(ok + Nest("root", Repeat("<image/>", 50'000))).Input()), 0);
  EXPECT_EQ(parsed.items->count, 50'000);
  // The body is a whole document of 7 bytes and 500,000 blanks, which would parse. Nothing but the
  // promised length of 999,999 reveals that the transfer was cut short, and that must be enough to
  // fail.
  const std::string cutShort = "HTTP/1.0 200 OK\r\nContent-Length: 999999\r\n\r\n<form/>" + Repeat(" ", 500'000);
  EXPECT_EQ(parsed.Parse(OneShotServer(cutShort).Input()), ZQ_MSG_XML_FAILURE);
  // The body is a valid form, so it is the response code that must lead to the refusal.
  EXPECT_EQ(parsed.Parse(OneShotServer("HTTP/1.0 404 Not Found\r\n\r\n<form/>").Input()), ZQ_MSG_CANNOT_OPEN_INPUT);
  EXPECT_THAT(parsed.status.AppendedText(), HasSubstr("/objects.xml (HTTP response code said error)"));
  EXPECT_EQ(parsed.Parse(OneShotServer(ok + ReadData("reader/version_7.xml")).Input()), ZQ_MSG_ELEMENT_NOT_ALLOWED)
      << "a URL is not migrated";
}

// Feeds a text once into a pipe that a reader opens by name. An open after that finds the pipe empty, not blocked.
class PipeWriter {
 public:
  // With a writeEnd of 0 or more the thread writes to that descriptor and closes it, so the caller
  // hands it over. With -1 it opens the path, which waits for a reader. A separate thread is
  // needed because a text larger than the pipe's buffer blocks the write until the other side
  // reads.
  PipeWriter(const std::string& path, std::string text, int writeEnd = -1)
      : thread_([this, path, text = std::move(text), writeEnd] {
          const int descriptor = writeEnd >= 0 ? writeEnd : open(path.c_str(), O_WRONLY);
          EXPECT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
          close(descriptor);
          std::unique_lock lock(mutex_);
          // Every 10 ms, until the destructor sets the flag, the thread opens the pipe for writing
          // and closes it at once. A reader blocked in a second open is released by this and then
          // meets the end of the data. O_NONBLOCK makes the open fail at once when nobody reads,
          // so the thread cannot hang here.
          while (!done_.wait_for(lock, std::chrono::milliseconds(10), [this] { return isDone_; })) {
            const int late = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (late >= 0) close(late);
          }
        }) {}

  // The flag changes under the mutex, so the change cannot slip in between the thread's test and
  // its wait. The join comes last in the body because the thread uses the other members, which are
  // destroyed after it.
  ~PipeWriter() {
    {
      const std::lock_guard lock(mutex_);
      isDone_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool isDone_ = false;
  // Members are initialised in the order of declaration. The thread stands last so that the mutex,
  // the condition and the flag exist before it starts to use them.
  std::thread thread_;
};

TEST(Documents, InPipesAndFifosAreReadOnce) {
  const TemporaryDirectory directory;
  const std::string fifo = directory / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string objects = AllObjects();
  const std::string old = ReadData("reader/version_7.xml");
  const std::string call = "<zqDeleteEntry form='T'><entryId>A1</entryId></zqDeleteEntry>";
  Parsed parsed;
  const auto listed = [&](const ZQXMLInputDoc& in) {
    return GetListXMLObjects(parsed.handle, &in, nullptr, parsed.status);
  };
  const auto pulled = [&](const ZQXMLInputDoc& in) {
    Owned<ZQEntryIdList> ids;
    char form[ZQ_NAME_SIZE];
    const uint32_t result = PullDeleteEntryFromXML(&in, form, &*ids, nullptr, nullptr, parsed.status);
    // A failure comes back as its number in text form, so one comparison with "T/A1" covers both
    // outcomes and a mismatch shows the cause.
    return result == 0 && ids->count == 1 ? std::string(form) + "/" + ids->ids[0] : std::to_string(result);
  };
  for (const bool byDescriptor : {false, true}) {
    SCOPED_TRACE(byDescriptor ? "/dev/fd" : "FIFO");
    // Reads the text from a pipe.
    const auto through = [&](const std::string& text, const auto& read) {
      // For the FIFO both ends stay -1, and that tells PipeWriter to open the path itself. For a
      // descriptor the writer closes ends[1] and this lambda closes ends[0].
      int ends[2] = {-1, -1};
      if (byDescriptor) {
        EXPECT_EQ(pipe(ends), 0);
      }
      const std::string path = byDescriptor ? "/dev/fd/" + Show(ends[0]) : fifo;
      const PipeWriter writer(path, text, ends[1]);
      const auto result = read(FileInput(path));
      if (byDescriptor) close(ends[0]);
      return result;
    };
    EXPECT_EQ(through(objects, [&](const ZQXMLInputDoc& in) { return parsed.Parse(in); }), 0U)
        << parsed.status.Describe();
    EXPECT_EQ(parsed.items->count, 13);
    // The version has to be known before an old document is read, and a pipe cannot be rewound, so
    // what was read in search of it must still reach the parser.
    EXPECT_EQ(through(old, [&](const ZQXMLInputDoc& in) { return parsed.Parse(in); }), 0U) << parsed.status.Describe();
    EXPECT_EQ(through(objects, listed), ZQ_STATUS_OK) << parsed.status.Describe();
    EXPECT_EQ(through(call, pulled), "T/A1") << parsed.status.Describe();
  }
}

TEST(Documents, ThatCannotBeReadLeaveTheHandleSound) {
  Parsed parsed;
  EXPECT_EQ(parsed.Parse(FileInput("/no/such/file")), ZQ_MSG_CANNOT_OPEN_INPUT);
  EXPECT_EQ(parsed.status.AppendedText(), "/no/such/file");
  // The device gives zero bytes without end, so the parse has to give up instead of reading until
  // the input stops.
  EXPECT_EQ(parsed.Parse(FileInput("/dev/zero")), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(parsed.Parse(ZQXMLInputDoc{.docType = ZQ_DOC_DESCRIPTOR}), ZQ_MSG_BAD_DOCUMENT_KIND);
  EXPECT_EQ(parsed.Parse(ZQXMLInputDoc{.docType = ZQ_DOC_FILE}), ZQ_MSG_XML_FAILURE);
  // The entity refers to an outside file. The document must be refused, not read with that file's
  // text as the owner.
  EXPECT_EQ(parsed.Parse("<!DOCTYPE form [<!ENTITY e SYSTEM '/etc/passwd'>]>" + Nest("form/owner", "&e;")),
            ZQ_MSG_XML_FAILURE);
  // The comment never closes and the word in it looks like a version, so the search for one must
  // come to an end here too.
  EXPECT_EQ(parsed.Parse("<!-- zqDocVersion"), ZQ_MSG_XML_FAILURE);

  const std::string whole = AllObjects();
  // Each length stops short of the last '>', so no prefix is a complete document, and length 0
  // tries an empty one. All go through one handle, which must still read the whole text
  // afterwards.
  for (size_t length = 0; length < whole.rfind('>'); length += 97) {
    ASSERT_EQ(parsed.Parse(whole.substr(0, length)), ZQ_MSG_XML_FAILURE) << length;
  }
  EXPECT_THAT(parsed.status.AppendedText(), HasSubstr(", line: "));
  ASSERT_EQ(parsed.Parse(whole), 0);
  EXPECT_EQ(parsed.items->count, 13);
}

TEST(Documents, KeepTheParsersWarningsAndSucceed) {
  // The text is not UTF-16 as it claims, which the parser merely warns about. The status then
  // holds the number of a failure with the type of a warning, so the number alone does not tell
  // whether the parse failed.
  Parsed parsed("<?xml version='1.0' encoding='UTF-16'?><form/>");
  ASSERT_EQ(parsed.status.Number(), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(parsed.status.List().entries[0].messageType, ZQ_STATUS_WARNING);
  parsed.Form();
}

TEST(Documents, OfVersion7ReadLikeTheirCurrentTwins) {
  const auto show = [](Parsed& parsed) {
    const auto filter = parsed.Filter("Old");
    const auto a = Items(filter->ifActions);
    return Show(filter->head.helpText, a[0].setFields.setFieldList, a[1].pushFields.pushFieldList.items[0].target,
                a[2].notify.mailOptions->cc, a[2].notify.mailOptions->bcc, parsed.FormData()->dataBlock);
  };
  Parsed current(ReadData("reader/version_12.xml"));
  Parsed old(ReadData("reader/version_7.xml"));
  EXPECT_EQ(show(old), show(current));
  // The old document is read like the current one but still reports the version it states.
  EXPECT_EQ(old.docVersion, 7);
}

// Images state no version, so the first other object, which states it, may come late.
std::string ImagesThen(size_t imageCount, size_t contentSize, const std::string& object) {
  return Nest("root", Repeat(Nest("image/imageContent", Repeat("A", contentSize)), imageCount) + object);
}

// The filter used here is accepted under version 7 and refused otherwise, so the outcome reveals
// which version was found: 0 means 7, and ZQ_MSG_ELEMENT_NOT_ALLOWED means that no 7 was taken.
TEST(Documents, TakeTheirVersionFromTheFirstObjectBeyondImages) {
  // Valid in version 7 only.
  const auto filter = [](const std::string& attributes) {
    return Nest("filter xmlns='urn:tamrix:schemas:zqs'" + attributes + "/ifActions/action/setFieldList");
  };
  const auto document = [&](const std::string& description, const std::string& attributes) {
    return Nest("root", Nest("image/description", description) + filter(attributes));
  };
  const std::string pastTheHead = Repeat(" ", 1024);
  // Without a version the current rules apply. The second case has the words in text and in a
  // comment, where they must not count. In the third the text says 12 and the attribute, with
  // blanks around its equals sign, says 7 and wins.
  std::vector<std::pair<std::string, uint32_t>> cases = {
      {document("", ""), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {document(pastTheHead + "zqDocVersion=\"7\" <!-- zqDocVersion='7' -->", ""), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {document(pastTheHead + "zqDocVersion=\"12\"", " zqDocVersion = '7'"), 0},
  };
  // Around the places where the head and the first pieces of a file end, and far beyond them.
  for (const size_t end : {1023, 65536, 131072}) {
    // Five paddings, 8 bytes apart, slide the attribute across each end. It is 17 bytes long, so a
    // step of 8 makes some cut fall inside it.
    for (size_t padding = end - 112; padding < end - 72; padding += 8) {
      cases.emplace_back(document(Repeat(" ", padding), " zqDocVersion='7'"), 0);
      cases.emplace_back(document(Repeat(" ", padding), " zqDocVersion='12'"), ZQ_MSG_ELEMENT_NOT_ALLOWED);
    }
  }
  cases.emplace_back(ImagesThen(100, 4000, filter(" zqDocVersion='7'")), 0);
  cases.emplace_back(ImagesThen(100, 4000, filter(" zqDocVersion='12'")), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  // The first object beyond images decides even when it states nothing: the form here has no
  // version, so the 7 on the filter after it comes too late.
  const auto objects = [&](const std::string& before) { return Nest("root", before + filter(" zqDocVersion='7'")); };
  // Only an image is gone past, in "root" and applications alike, at any depth.
  cases.emplace_back(objects("<form/>"), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  // A version on an image is ignored, and the filter itself has none.
  cases.emplace_back(Nest("root", Nest("image zqDocVersion='7'") + filter("")), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  cases.emplace_back(Nest("root/application name='a'/application", Nest("image") + filter(" zqDocVersion='7'")), 0);
  cases.emplace_back(objects(Nest("image" + Repeat("/imageSize", 200))), 0);
  cases.emplace_back(Nest("root" + Repeat("/application", 200), filter(" zqDocVersion='7'")), 0);
  cases.emplace_back(Nest("root" + Repeat("/application", 200), filter(" zqDocVersion='12'")),
                     ZQ_MSG_ELEMENT_NOT_ALLOWED);

  const TemporaryDirectory directory;
  const std::string path = directory / "objects.xml";
  const std::string fifo = directory / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Parsed parsed;
  // Memory, file and FIFO must agree on every text. The writer belongs to one turn of the loop, so
  // it is joined before the next one opens the same FIFO.
  for (const auto& [text, number] : cases) {
    WriteFile(path, text);
    EXPECT_EQ(parsed.Parse(text), number) << text.size();
    EXPECT_EQ(parsed.Parse(FileInput(path)), number) << text.size();
    const PipeWriter writer(fifo, text);
    EXPECT_EQ(parsed.Parse(FileInput(fifo)), number) << text.size();
  }
}

TEST(Documents, AreSearchedForTheirVersionNoFurtherThanTheirFirstObject) {
  // Objects that are not images state their version, so the search ends at the first of them, and holds none of
  // what follows: a million elements, each inside the one before.
  const std::string nested = Repeat("<a>", 1'000'000);
  const std::string texts[] = {"<root>" + nested, "<root><image>" + nested, "<root><formData>" + nested};
  for (const std::string& text : texts) {
    Parsed parsed;
    // The texts, of some 3 MB each, and the parser's handle are made before the ceiling, so it
    // applies to what the parse itself allocates.
    const AllocationCeiling ceiling(kPipeHeldInMemory);
    EXPECT_EQ(parsed.Parse(text), ZQ_MSG_ELEMENT_NOT_ALLOWED) << text.substr(0, 20);
  }
}

TEST(Documents, AreNotHeldWhileTheVersionOfAFileIsSearchedFor) {
  // Six MB before the first version, in pieces that a parse may hold.
  const std::string text = ImagesThen(24, 256 * 1024, Nest("form zqDocVersion='12'"));
  const TemporaryDirectory directory;
  const std::string path = directory / "images.xml";
  WriteFile(path, text);
  const std::string fifo = directory / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Parsed parsed;
  {
    const AllocationCeiling ceiling(kPipeHeldInMemory);
    EXPECT_EQ(parsed.Parse(FileInput(path)), 0) << parsed.status.Describe();
    EXPECT_EQ(parsed.items->count, 25);
  }
  // What goes beyond the pipe's share of memory waits in a temporary file.
  const PipeWriter writer(fifo, text);
  const AllocationCeiling ceiling(kPipeHeldInMemory);
  EXPECT_EQ(parsed.Parse(FileInput(fifo)), 0) << parsed.status.Describe();
  EXPECT_EQ(parsed.items->count, 25);
}

// Valid in version 7 only.
std::string FilterOf7() {
  return Nest("filter xmlns='urn:tamrix:schemas:zqs' zqDocVersion='7'/ifActions/action/setFieldList");
}

// Parses what a pipe gives, and gives the number and the text of the outcome.
std::pair<uint32_t, std::string> ParseFromPipe(const std::string& text) {
  int ends[2] = {-1, -1};
  EXPECT_EQ(pipe(ends), 0);
  Parsed parsed;
  uint32_t number = 0;
  {
    const std::string path = "/dev/fd/" + Show(ends[0]);
    const PipeWriter writer(path, text, ends[1]);
    number = parsed.Parse(FileInput(path));
    // A refusal leaves the rest unread, and the writer waiting.
    for (char rest[4096]; read(ends[0], rest, sizeof rest) > 0;) {
    }
  }
  // The read end stays open until the writer has been joined at the end of the block. Closed
  // earlier, it would make a write that is still under way fail.
  close(ends[0]);
  if (number == 0) parsed.Filter();
  // The version is filled in by a getter, not by the parse. After a refusal no getter has run, and
  // the number is still UINT32_MAX.
  EXPECT_EQ(parsed.docVersion, number == 0 ? 7 : UINT32_MAX);
  return std::pair(number, parsed.status.AppendedText());
}

TEST(Documents, FromPipesAreKeptBeyondMemoryUntilTheirVersion) {
  const std::string beyond = ImagesThen(12, 256 * 1024, FilterOf7());
  ASSERT_GT(beyond.size(), 2 * kPipeHeldInMemory);
  // The child runs this block, with a folder for temporary files that does not exist, and returns
  // at its end. The parent passes over it to the last line, where a temporary file can be made.
  if (InChildProcess({"TMPDIR=/no/such/folder"})) {
    // About 1 KiB before the version fits in memory, so the missing folder does no harm.
    EXPECT_EQ(ParseFromPipe(ImagesThen(1, 1024, FilterOf7())), std::pair(0U, std::string()));
    // The parser reads ahead of the version, so one just within the first MiB may need the file too.
    const std::string image = Nest("image/imageContent", Repeat("A", kPipeHeldInMemory - 1000));
    // What is cut short after the end of the document would parse, and must not pass for the whole of it.
    const std::string spaceThenMore = Nest("root", Nest("image")) + Repeat(" ", 2 * kPipeHeldInMemory) + "<root/>";
    for (const std::string& text : {beyond, Nest("root", image + FilterOf7() + image), spaceThenMore}) {
      const auto [number, failure] = ParseFromPipe(text);
      EXPECT_EQ(number, ZQ_MSG_XML_FAILURE);
      EXPECT_THAT(failure, MatchesRegex("[0-9]+ bytes of a pipe were read while its version was searched for, more "
                                        "than the 1048576 kept in memory, and no temporary file in /no/such/folder "
                                        "could keep them: No such file or directory"));
      // The failure begins with the number of bytes read. It depends on how far the parser had
      // read ahead, so the test requires no more than that it exceeds the share kept in memory.
      EXPECT_GT(std::stoull(failure), kPipeHeldInMemory);
    }
    return;
  }
  EXPECT_EQ(ParseFromPipe(beyond), std::pair(0U, std::string()));
}

TEST(Documents, FromPipesAreRefusedWhereTheTemporaryFileCannotGrow) {
  if (!InChildProcess({})) return;
  // The limit on file size covers the whole process, hence the child. At 2 MiB it is less than the
  // 3 MiB of images, so the temporary file is stopped partway.
  const rlimit limit = {.rlim_cur = 2 * kPipeHeldInMemory, .rlim_max = RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const auto [number, failure] = ParseFromPipe(ImagesThen(12, 256 * 1024, FilterOf7()));
  EXPECT_EQ(number, ZQ_MSG_XML_FAILURE);
  EXPECT_THAT(failure, HasSubstr("could keep them: File too large"));
  // Writing past the limit raises SIGXFSZ, which ends a process by default. If the signal were
  // merely blocked it would still be pending here and strike once unblocked, so it must be gone as
  // well.
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGXFSZ));  // Nor has it ended this process.
}

TEST(Documents, FromPipesAreRefusedBeyondWhatMayBeHeld) {
  if (!InChildProcess({})) return;
  // A gibibyte, but for this test, which holds past its memory into a temporary file and then refuses.
  static_assert(kPipeHeldAtMost == size_t{1} << 30);
  const size_t most = 4 * kPipeHeldInMemory;
  // The new limit of 4 MiB holds for the process, so the change is confined to the child.
  SetPipeHeldAtMost(most);
  // When the read end closes, the next write must return an error and end the writer's loop. By
  // default SIGPIPE would end the process instead.
  std::signal(SIGPIPE, SIG_IGN);
  int ends[2] = {-1, -1};
  ASSERT_EQ(pipe(ends), 0);
  // Images without end.
  std::thread writer([end = ends[1]] {
    const std::string image = Nest("image/imageContent", Repeat("A", kPipeHeldInMemory));
    bool writes = write(end, "<root>", 6) == 6;
    while (writes) writes = write(end, image.data(), image.size()) > 0;
    close(end);
  });
  Parsed parsed;
  EXPECT_EQ(parsed.Parse(FileInput("/dev/fd/" + Show(ends[0]))), ZQ_MSG_XML_FAILURE);
  EXPECT_THAT(parsed.status.AppendedText(), HasSubstr(" bytes of a pipe were read while its version was searched for, "
                                                      "more than the " +
                                                      std::to_string(most) + " that may be held"));
  // The read end is closed before the join because that alone stops the endless writer. The other
  // order would wait forever.
  close(ends[0]);
  writer.join();
}

std::string MappingAfter(const std::string& prologue, const std::string& content = "") {
  // The document is a temporary, so its mapping is copied into the returned string before it goes.
  return Parsed(prologue + Nest("formData", content)).FormData()->dataMapping;
}

TEST(Documents, LendTheirDeclarationToCaptures) {
  // The declaration is captured without the line break after it, and in the next case without the
  // byte order mark before it.
  EXPECT_EQ(MappingAfter("<?xml version='1.0'?>\n"), "<?xml version='1.0'?>");
  EXPECT_EQ(MappingAfter("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>"),
            "<?xml version='1.0' encoding='utf-8'?>");
  // The captured text is converted, byte FC becoming a UTF-8 ü, so the declaration in front of it
  // must name UTF-8 as well. Its other parts stay as they were.
  EXPECT_EQ(
      MappingAfter("<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?>", "<dataMapping>\xFC</dataMapping>"),
      "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>ü");
  // This instruction also begins with "<?xml" but is not a declaration, and neither is one inside
  // a comment.
  EXPECT_EQ(MappingAfter("<?xml-stylesheet href='a'?>"), "");
  EXPECT_EQ(MappingAfter("<!-- <?xml version='1.0'?> -->"), "");
}

// The parser passes over the mark and reads what the declaration names.
TEST(Documents, ReadTheDeclaredEncodingAfterAUtf8Mark) {
  for (const char* encoding : {"windows-1252", "ISO-8859-1", "latin1", "cp1252"}) {
    const std::string declaration = "<?xml version='1.0' encoding='" + std::string(encoding) + "'?>";
    // Byte E9 is é in all four encodings, but followed by '<' it is not valid UTF-8. Reading by
    // the mark instead of the declaration would therefore fail.
    EXPECT_EQ(MappingAfter("\xEF\xBB\xBF" + declaration, "<dataMapping>\xE9</dataMapping>"),
              "<?xml version='1.0' encoding='UTF-8'?>\u00E9")
        << encoding;
  }
}

// ICU lists these, but lacks their tables.
TEST(Documents, InAnEncodingThatCannotBeOpenedAreNotReadAsALackOfMemory) {
  for (const char* encoding : {"windows-864-2000", "ibm-1114_P100-2001"}) {
    Parsed parsed;
    const std::string text = "<?xml version='1.0' encoding='" + std::string(encoding) + "'?><form/>";
    EXPECT_EQ(parsed.Parse(text), ZQ_MSG_XML_FAILURE) << encoding;
    EXPECT_THAT(parsed.status.AppendedText(), HasSubstr("unable to create converter"));
    EXPECT_EQ(parsed.List(text), ZQ_MSG_XML_FAILURE) << encoding;
  }
}

TEST(Documents, AreReadIntoTheProcessCodeSet) {
  if (!InChildProcess({kWindowsLocale})) return;
  // The euro sign is byte 80 in windows-1252. The declaration named no encoding, so one is
  // inserted, ahead of standalone, to match the converted bytes.
  EXPECT_EQ(MappingAfter("<?xml version='1.0' standalone='yes'?>", "<dataMapping>€</dataMapping>"),
            "<?xml version='1.0' encoding=\"windows-1252\" standalone='yes'?>\x80");
  // This letter has no place in windows-1252, so an owner that contains it cannot be given back.
  EXPECT_EQ(Parsed().Parse(Nest("form/owner", "Ω")), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(Parsed().Parse(Nest("form", "Ω")), 0) << "text that is ignored need not be convertible";
}

TEST(Handles, MayBeFreedTwiceAndBeforeTheirStreams) {
  Parsed parsed(AllObjects());
  FreeZQXMLParserHandleInternal(parsed.handle, 0);
  FreeZQXMLParserHandleInternal(parsed.handle, 1);
  // The stream outlives its handle: the form is still read after both frees, while a new parse
  // through the handle is refused.
  parsed.Form("Ticket");
  EXPECT_EQ(parsed.Parse("<form/>"), ZQ_MSG_NOT_INITIALISED);
  EXPECT_EQ(GetListXMLObjects(parsed.handle, nullptr, nullptr, nullptr), ZQ_STATUS_NO_LIST);
}

TEST(Handles, NeedTheLibraryInitialised) {
  if (!InChildProcess({kUninitialised})) return;
  ZQXMLParserHandle handle{};
  Status status;
  EXPECT_EQ(CreateXMLParserHandle(&handle, status), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_NOT_INITIALISED);
  // A failed creation must leave no block behind in the handle.
  EXPECT_EQ(handle.block, nullptr);
}

TEST(Handles, ReportEveryLackOfMemory) {
  const std::string text = AllObjects();
  Parsed parsed;
  // The parse is repeated with a different allocation failing. During confines the failure to the
  // parse, so the checks and their messages can allocate. One handle serves all the runs, so it
  // must stay usable after every failure.
  const uint64_t failures = FailEachAllocation([&](FailingAllocation& failure) {
    const uint32_t number = failure.During([&] { return parsed.Parse(text); });
    // Giving back a list's spare room may fail without harm.
    EXPECT_TRUE(number == 0 ? parsed.items->count == 13 : number == ZQ_MSG_NO_MEMORY) << parsed.status.Describe();
  });
  // A low count would mean that hardly any allocation had been made to fail, and the checks above
  // would prove little.
  EXPECT_GT(failures, 100);
}

}  // namespace
}  // namespace zqxml::test
