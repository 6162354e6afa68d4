#include "endurance/cold_jobs.h"

#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "zqxml/library.h"

namespace zqxml::test {
namespace {

void Initialise() { Check(InitXMLParser); }

// Parsing, writing and migrating both ways.
std::string MigrateDownAndUp(const std::string& document) {
  const std::string older = ParsedDefinitions(MemoryInput(document)).Rewrite(7);
  return older + ParsedDefinitions(MemoryInput(older)).Rewrite();
}

}  // namespace

std::vector<ColdJob> AllColdJobs() {
  const std::string filter = ReadData("writer/filter.xml");
  const auto migrate = [=] { return MigrateDownAndUp(filter); };
  return {
      {"InitXMLParser", [] {}, [] { return Initialise(), std::string(); }, [=] { return Initialise(), migrate(); },
       true},
      {"FirstMigration", Initialise, migrate, migrate},
  };
}

}  // namespace zqxml::test
