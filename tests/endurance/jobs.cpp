/*
 * Turns sample documents into named closures that parse, rewrite, list, map or render them and
 * return the outcome as text. AllJobs reads the samples while it builds the list, and each closure
 * keeps its own copies, so a job can run many times, on several threads, after the builders have
 * returned. A run hands back one string, which the tests compare with that of another run, so it
 * must not vary.
 */
#include "endurance/jobs.h"

#include "structs/items.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/entry_calls.h"
#include "support/mapped_calls.h"

namespace zqxml::test {
namespace {

std::string Rewritten(const std::string& document, uint32_t version) {
  return ParsedDefinitions(MemoryInput(document)).Rewrite(version);
}

// Each name is followed at once by its number of children: A with two and B with none give "A2B0".
std::string Names(const ZQObjectNameList& objects) {
  std::string names;
  for (const ZQObjectNameEntry& object : Items(objects)) names += object.name + std::to_string(object.children.count);
  return names;
}

// A job's name becomes part of a test's name in the process sweep, so it must be unique and hold
// only letters, digits and underscores.
void AddDefinitionJobs(std::vector<Job>& jobs) {
  const std::string allObjects = ReadData("reader/all_objects.xml");
  const std::string filter = ReadData("writer/filter.xml");
  const std::string older = ReadData("reader/version_7.xml");
  jobs.push_back({"AllObjects", [=] { return Rewritten(allObjects, ZQ_CURRENT_DOC_VERSION); }});
  for (const std::string name : {"expressions", "forms", "objects", "values", "workflow"}) {
    const std::string document = ReadData("writer/" + name + ".xml");
    jobs.push_back({"Rewrite_" + name, [=] { return Rewritten(document, ZQ_CURRENT_DOC_VERSION); }});
  }
  const std::string workflow = ReadData("writer/workflow.xml");
  jobs.push_back({"Rewrite_workflow_for_version_9", [=] { return Rewritten(workflow, 9); }});
  // The inner call runs first, so the second parse reads what the first rewrite wrote for version
  // 7.
  jobs.push_back({"MigrateDownAndUp", [=] { return Rewritten(Rewritten(filter, 7), ZQ_CURRENT_DOC_VERSION); }});
  jobs.push_back({"List", [=] { return Names(*ListObjects(MemoryInput(allObjects))); }});
  // Curl's URL API, which reads a file URL, and refuses the others with 295.
  jobs.push_back({"ListByUrl", [fileUrl = "file://localhost" + DataPath("reader/all_objects.xml")] {
                    std::string result =
                        Names(*ListObjects(ZQXMLInputDoc{.docType = ZQ_DOC_URL, .url = fileUrl.c_str()}));
                    for (const char* refused : {"sftp://u:p@host/d.xml", "http:/u:p@host/d.xml", "file://host/d.xml"}) {
                      try {
                        ListObjects(ZQXMLInputDoc{.docType = ZQ_DOC_URL, .url = refused});
                      } catch (const CallFailed& failure) {
                        // Another number, such as a lack of memory, has to leave the job, or a
                        // sweep would take it for the expected refusal.
                        if (failure.number != ZQ_MSG_CANNOT_OPEN_INPUT) throw;
                        result += " refused";
                      }
                    }
                    return result;
                  }});
  // A host keeps its handle whatever a call did with it.
  jobs.push_back({"OneHandle", [=] {
                    // Each thread makes its parser on its first run and keeps it, so a later run
                    // starts on the handle that last parsed the filter.
                    thread_local Parser parser;
                    std::string result = ParsedDefinitions(parser, MemoryInput(older)).Rewrite();
                    result += Names(*ListObjects(parser, MemoryInput(allObjects)));
                    return result + ParsedDefinitions(parser, MemoryInput(filter)).Rewrite(8);
                  }});
}

void AddEntryJobs(std::vector<Job>& jobs) {
  for (const CallUnderTest* call : AllEntryCalls()) {
    // Only the pointer to the call is captured, so what it points to must outlive the job.
    jobs.push_back({call->element, [call, document = ReadData(call->sampleFile)] {
                      const auto roundTrip = [&](ZQXMLOutputDoc* out, ZQStatusList* status) {
                        return RoundTrip(*call, document.c_str(), out, status);
                      };
                      // The string copies the text before the temporary that Delivered returns is
                      // destroyed.
                      return std::string(Delivered(roundTrip).get());
                    }});
  }
}

void AddMappedJobs(std::vector<Job>& jobs) {
  const std::string mapping = ReadData("mapped/order_mapping.xml");
  const std::string input = ReadData("mapped/order_input.xml");
  jobs.push_back({"MapForCreate", [=] { return std::to_string(MapForCreate(mapping, input)); }});
  jobs.push_back({"MapForService", [=] { return std::to_string(MapForService(mapping, input)); }});
  // Passwords encrypted differently in each run would break the comparison, so both renderings go
  // through WithoutEncryptedPasswords.
  jobs.push_back({"RenderForGet", [=] { return WithoutEncryptedPasswords(RenderForGet(mapping, {mapping, input})); }});
  jobs.push_back({"RenderForService", [=] {
                    return WithoutEncryptedPasswords(RenderForService(mapping, {mapping, input}));
                  }});
  jobs.push_back({"Outline", [=] { return ReadOutline(mapping); }});
}

}  // namespace

std::vector<Job> AllJobs() {
  std::vector<Job> jobs;
  AddDefinitionJobs(jobs);
  AddEntryJobs(jobs);
  AddMappedJobs(jobs);
  return jobs;
}

}  // namespace zqxml::test
