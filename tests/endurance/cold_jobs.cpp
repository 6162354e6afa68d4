#include "endurance/cold_jobs.h"

#include <string_view>

#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/mapped_calls.h"
#include "zqxml/library.h"

namespace zqxml::test {
namespace {

void Initialise() { Check(InitXMLParser); }

std::string Rewritten(const std::string& document, uint32_t version = ZQ_CURRENT_DOC_VERSION) {
  return ParsedDefinitions(MemoryInput(document)).Rewrite(version);
}

// Parsing, writing and migrating both ways.
std::string MigrateDownAndUp(const std::string& document) {
  const std::string older = Rewritten(document, 7);
  return older + Rewritten(older);
}

// Digests, encryption and decryption of passwords, and random bytes.
std::string PasswordCalls(const std::string& mapping, const std::string& input) {
  return std::to_string(MapForCreate(mapping, input)) + std::to_string(MapForService(mapping, input)) +
         WithoutEncryptedPasswords(RenderForGet(mapping, {mapping, input}));
}

}  // namespace

std::vector<ColdJob> AllColdJobs() {
  const std::string filter = ReadData("writer/filter.xml");
  const auto migrate = [=] { return MigrateDownAndUp(filter); };
  // ICU loads its table of encoding names and the converter of an encoding that Xerces does not know itself on its
  // first use: one whose bytes below 0x80 are ASCII, and one that the shape guard decodes.
  const auto declaredAs = [&](std::string_view encoding) {
    return std::string(filter).replace(filter.find("UTF-8"), 5, encoding);
  };
  const std::string inCyrillic = declaredAs("ISO-8859-5");
  const std::string inShiftJis = declaredAs("Shift_JIS");
  const std::string allObjects = ReadData("reader/all_objects.xml");
  const auto rewrite = [=] { return Rewritten(allObjects) + Rewritten(inCyrillic) + Rewritten(inShiftJis); };
  const std::string mapping = ReadData("mapped/order_mapping.xml");
  const std::string input = ReadData("mapped/order_input.xml");
  const auto passwords = [=] { return PasswordCalls(mapping, input); };
  return {
      {"InitXMLParser", [] {}, [] { return Initialise(), std::string(); },
       [=] { return Initialise(), migrate() + passwords(); }, true},
      {"FirstMigration", Initialise, migrate, migrate},
      {"FirstRewrite", Initialise, rewrite, rewrite},
      {"FirstPasswordCall", Initialise, passwords, passwords},
  };
}

}  // namespace zqxml::test
