// Times each case beside its baseline, and ends with one line for each ratio that the README lists.
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "crowds.h"
#include "shapes.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "workloads.h"
#include "xml/guard/shape_guard.h"
#include "xml/parsers.h"
#include "xml/sources/input_source.h"

namespace zqxml::bench {
namespace {

constexpr uint32_t kForms = 170;  // About 20 MB.
constexpr uint32_t kEntries = 20000;
constexpr uint32_t kGrowth = 10;
constexpr uint32_t kMigratedForms = 17;  // About 2 MB.
constexpr int kThreads = 8;
constexpr size_t kImageBytes = size_t{4} << 20;

// The baselines are Xerces alone, with the library's own choice of scanner, which is Xerces's fastest, and without
// the library's guard on a document's shape, whose cost belongs to the cases.
void BareSax(std::string_view text) {
  xercesc::DefaultHandler emptyHandlers;
  const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  reader->setProperty(xercesc::XMLUni::fgXercesScannerName, const_cast<XMLCh*>(xercesc::XMLUni::fgWFXMLScanner));
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
  reader->setContentHandler(&emptyHandlers);
  reader->setErrorHandler(&emptyHandlers);
  reader->parse(*MakeMemorySource(text));
}

// The same on one reader that is kept, as a server that reads one small document at a time keeps it.
class KeptBareSax {
 public:
  KeptBareSax() : reader_(xercesc::XMLReaderFactory::createXMLReader()) {
    reader_->setProperty(xercesc::XMLUni::fgXercesScannerName, const_cast<XMLCh*>(xercesc::XMLUni::fgWFXMLScanner));
    reader_->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
    reader_->setContentHandler(&emptyHandlers_);
    reader_->setErrorHandler(&emptyHandlers_);
  }

  void Read(std::string_view text) const { reader_->parse(*MakeMemorySource(text)); }

 private:
  xercesc::DefaultHandler emptyHandlers_;
  std::unique_ptr<xercesc::SAX2XMLReader> reader_;
};

void BareDom(std::string_view text, Namespaces namespaces) {
  xercesc::XercesDOMParser parser;
  parser.useScanner(xercesc::XMLUni::fgWFXMLScanner);
  parser.setDoNamespaces(namespaces == Namespaces::On);
  parser.parse(*MakeMemorySource(text));
}

// What the guard adds to a parse: reads the document through it to the end, as the parser would.
void GuardAlone(std::string_view text) {
  const std::unique_ptr<xercesc::InputSource> source = MakeMemorySource(text);
  GuardRoom room;
  const GuardedSource guarded(*source, NameReader::Sax, room);
  const std::unique_ptr<xercesc::BinInputStream> stream(guarded.makeStream());
  std::vector<XMLByte> buffer(48 * 1024);  // As much as the parser asks for at once.
  while (stream->readBytes(buffer.data(), buffer.size()) != 0) {
  }
  guarded.ThrowIfCut();
}

void AddCase(const std::string& name, const std::function<void()>& work) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [work](benchmark::State& state) {
                                 while (state.KeepRunning()) work();
                               })
      ->MinTime(0.05)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
}

// The scheduler can take longer to spread new threads than a case lasts. Counts among the processors that are allowed.
void MoveToProcessor(int number) {
  cpu_set_t processors;
  if (sched_getaffinity(0, sizeof processors, &processors) != 0) return;
  number %= CPU_COUNT(&processors);
  for (size_t processor = 0; processor < CPU_SETSIZE; ++processor) {
    if (CPU_ISSET(processor, &processors) && number-- != 0) CPU_CLR(processor, &processors);
  }
  sched_setaffinity(0, sizeof processors, &processors);
}

// Every thread does the whole work, so perfect scaling leaves the time as it is.
void AddThreadCases(const std::string& name, const std::function<void()>& work) {
  for (const int count : {1, kThreads}) {
    AddCase(name + " on " + std::to_string(count), [=] {
      std::latch placed(count);
      std::vector<std::jthread> threads;
      for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
          MoveToProcessor(i);
          placed.arrive_and_wait();
          work();
        });
      }
    });
  }
}

void AddSizedCases(const std::string& suffix, const DefinitionWork& definitions, const EntryWork& entries) {
  AddCase("parse" + suffix, [&] { definitions.Parse(); });
  AddCase("get" + suffix, [&] { definitions.GetAll(); });
  AddCase("write" + suffix, [&] { definitions.Write(); });
  AddCase("push" + suffix, [&] { entries.Push(); });
  AddCase("pull" + suffix, [&] { entries.Pull(); });
  AddCase("map" + suffix, [&] { entries.Map(); });
  AddCase("render" + suffix, [&] { entries.Render(); });
}

// Keeps each case's best repetition: the first is cold, and the machine's other work only ever adds time.
class BestTimes : public benchmark::ConsoleReporter {
 public:
  BestTimes() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    if (runs.front().run_type != Run::RT_Iteration) return;
    const Run& best = *std::ranges::min_element(runs, {}, &Run::GetAdjustedRealTime);
    times_[best.run_name.function_name] = best.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns({best});
  }

  double Ratio(const std::string& name, const std::string& baseline) const {
    if (!times_.contains(name) || !times_.contains(baseline)) throw std::runtime_error("The ratios need every case.");
    return times_.at(name) / times_.at(baseline);
  }

  double Slowdown(const std::string& name) const {
    return Ratio(name + " on " + std::to_string(kThreads), name + " on 1");
  }

 private:
  std::map<std::string, double> times_;
};

double PeakResidentBytes() {
  const std::string status = test::ReadFile("/proc/self/status");
  constexpr std::string_view kLabel = "VmHWM:";
  return std::stod(status.substr(status.find(kLabel) + kLabel.size())) * 1024;
}

// Reads a file that the directory removes at the end.
class FileCase {
 public:
  explicit FileCase(std::string_view text) : size_(text.size()) { test::WriteFile(path_, text); }

  size_t Size() const { return size_; }

  void Parse() const { test::ParsedDefinitions({.docType = ZQ_DOC_FILE, .fileName = path_.c_str()}, nullptr); }

 private:
  test::TemporaryDirectory directory_;
  std::string path_ = directory_ / "document.xml";
  size_t size_;
};

double MemoryRatio(const FileCase& file) {
  // Free pages that the heap has kept would hide the growth, and so would an earlier peak.
  malloc_trim(0);
  test::WriteFile("/proc/self/clear_refs", "5");
  const double before = PeakResidentBytes();
  file.Parse();
  return (PeakResidentBytes() - before) / static_cast<double>(file.Size());
}

// Left alone, the heap keeps the pages of a small case but returns those of a large one, which then never runs warm.
void KeepHeapWarm() {
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // The most that it takes.
}

void Run() {
  test::Check(InitXMLParser);
  const DefinitionWork definitions(kForms);
  const double memory = MemoryRatio(FileCase(definitions.Text()));
  const FileCase images(MakeImages(kImageBytes));
  const FileCase moreImages(MakeImages(kImageBytes * kGrowth));
  const double imageMemory = MemoryRatio(moreImages);
  KeepHeapWarm();
  const DefinitionWork moreDefinitions(kForms * kGrowth);
  const EntryWork entries(kEntries);
  const EntryWork moreEntries(kEntries * kGrowth);
  benchmark::AddCustomContext("definition bytes", std::to_string(definitions.Text().size()));

  // Twins that differ only in their format version.
  const test::ParsedDefinitions twins(test::MemoryInput(DefinitionWork(kMigratedForms).Text()));
  const std::string older = twins.Rewrite(7);
  const std::string newer = twins.Rewrite();
  AddCase("read version 7", [&] { test::ParsedDefinitions(test::MemoryInput(older), nullptr); });
  AddCase("read version 12", [&] { test::ParsedDefinitions(test::MemoryInput(newer), nullptr); });

  AddCase("bare SAX", [&] { BareSax(definitions.Text()); });
  // A definition of about 2 KB, read again and again on one handle.
  const std::string small = test::ReadFile(test::DataPath("writer/filter.xml"));
  const KeptBareSax keptReader;
  test::Parser smallParser;
  AddCase("bare SAX of a small document", [&] { keptReader.Read(small); });
  AddCase("parse a small document", [&] { test::ParsedDefinitions(smallParser, test::MemoryInput(small)); });
  AddCase("list a small document", [&] { test::ListObjects(smallParser, test::MemoryInput(small)); });
  AddCase("guard", [&] { GuardAlone(definitions.Text()); });
  AddCase("bare DOM of the list", [&] { BareDom(entries.ListReply(), Namespaces::Off); });
  AddCase("bare DOM of the request", [&] { BareDom(entries.MappedDocument(), Namespaces::On); });
  AddCase("list", [&] { definitions.List(); });
  AddSizedCases("", definitions, entries);
  AddSizedCases(" ten times", moreDefinitions, moreEntries);
  AddCase("parse images", [&] { images.Parse(); });
  AddCase("parse images ten times", [&] { moreImages.Parse(); });
  AddThreadCases("bare SAX", [&] { BareSax(definitions.Text()); });
  AddThreadCases("parse", [&] { definitions.Parse(); });
  AddThreadCases("write", [&] { definitions.Write(); });
  for (const ShapeCase& shape : ShapeCases()) AddCase(shape.name, shape.work);
  const std::string chosenNames = ManyUsesOfNames(NameChoice::Colliding);
  const std::string randomNames = ManyUsesOfNames(NameChoice::Random);
  AddCase("list colliding names", [&] { ListAnyway(chosenNames); });
  AddCase("list random names", [&] { ListAnyway(randomNames); });
  const auto [crowdedNames, randomLongerNames] = FarEndUses();
  AddCase("list crowded names", [&] { ListAnyway(crowdedNames); });
  AddCase("list random names of their length", [&] { ListAnyway(randomLongerNames); });
  std::vector<std::string> newNames;
  for (const size_t length : kNewNameLengths) newNames.push_back(NewNames(length));
  for (size_t i = 0; i < newNames.size(); ++i) {
    const std::string& text = newNames[i];
    const std::string length = std::to_string(kNewNameLengths[i]);
    AddCase("list new names of " + length, [&] { ListAnyway(text); });
    AddCase("bare SAX of new names of " + length, [&] { BareSax(text); });
  }
  const std::vector<CrowdCase> crowds = CrowdCases();
  std::vector<std::string> crowdTable;
  std::vector<std::pair<std::string, std::string>> readCrowds;
  for (const CrowdCase& crowd : crowds) {
    const std::string name = crowd.reader + " " + crowd.shape;
    if (!crowd.refusal.empty()) {
      crowdTable.push_back(name + ": " + crowd.refusal);
      continue;
    }
    AddCase(name, [&] { ReadCrowd(crowd.reader, crowd.crowded); });
    AddCase(name + ", random", [&] { ReadCrowd(crowd.reader, crowd.random); });
    readCrowds.emplace_back(name, name + ", random");
  }
  BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  double crowded = 0;
  for (const auto& [name, random] : readCrowds) {
    crowded = std::max(crowded, times.Ratio(name, random));
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.2f", times.Ratio(name, random));
    crowdTable.push_back(name + ": " + ratio);
  }
  for (const std::string& line : crowdTable) std::fprintf(stderr, "crowd %s\n", line.c_str());
  double newNameRatio = 0;
  for (const size_t length : kNewNameLengths) {
    const std::string of = "new names of " + std::to_string(length);
    newNameRatio = std::max(newNameRatio, times.Ratio("list " + of, "bare SAX of " + of));
  }

  double growth = 0;
  for (const std::string name : {"parse", "get", "write", "push", "pull", "map", "render"}) {
    growth = std::max(growth, times.Ratio(name + " ten times", name));
  }
  double hostile = 0;
  double decoded = 0;
  for (const std::string shape : kShapes) {
    decoded = std::max(decoded, times.Ratio("parse " + shape + " 1 MB in Shift_JIS", "parse ordinary in Shift_JIS"));
  }
  std::map<std::string, double> doubled;
  for (const std::string reader : kShapeReaders) {
    for (const std::string shape : kShapes) {
      hostile = std::max(hostile, times.Ratio(reader + " " + shape + " 1 MB", reader + " ordinary"));
      if (reader == "parse") {
        hostile = std::max(hostile, times.Ratio("parse " + shape + " 1 MB without a version", "parse ordinary"));
      }
      doubled[shape] =
          std::max(doubled[shape], times.Ratio(reader + " " + shape + " 100k", reader + " " + shape + " 50k"));
    }
  }
  const std::pair<const char*, double> rows[] = {
      {"parse", times.Ratio("parse", "bare SAX")},
      {"list", times.Ratio("list", "bare SAX")},
      {"small", times.Ratio("parse a small document", "bare SAX of a small document")},
      {"small list", times.Ratio("list a small document", "bare SAX of a small document")},
      {"guard", times.Ratio("guard", "bare SAX")},
      {"write", times.Ratio("write", "bare SAX")},
      {"pull", times.Ratio("pull", "bare DOM of the list")},
      {"map", times.Ratio("map", "bare DOM of the request")},
      {"migrate", times.Ratio("read version 7", "read version 12")},
      {"growth", growth},
      {"threads", std::max(times.Slowdown("parse"), times.Slowdown("write")) / times.Slowdown("bare SAX")},
      {"memory", memory},
      {"images", times.Ratio("parse images ten times", "parse images")},
      {"image memory", imageMemory},
      {"attributes", doubled["attributes"]},
      {"names", doubled["names"]},
      {"hostile", hostile},
      {"late version", times.Ratio("parse images of late version 1 MB", "parse ordinary")},
      {"decoded", decoded},
      {"decoding", times.Ratio("parse ordinary in Shift_JIS", "parse ordinary")},
      {"flood", times.Ratio("list colliding names", "list random names")},
      {"parser flood", times.Ratio("list crowded names", "list random names of their length")},
      {"new names", newNameRatio},
      {"crowds", crowded},
  };
  for (const auto& [name, ratio] : rows) std::printf("%s %.2f\n", name, ratio);
}

}  // namespace
}  // namespace zqxml::bench

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  zqxml::bench::Run();
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
