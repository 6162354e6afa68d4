/*
 * Checks the copies of mappings, inputs and outputs that the mapped calls write to the current
 * directory while ZQXMLLOG is set: their names, contents, permissions and masked passwords. The
 * fixture moves each test into a temporary directory, so the plain file names used here resolve
 * there, and undoes both changes afterwards. The tests make calls through MapInput and Render and
 * then read the files back.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "mapped/calls.h"
#include "support/documents.h"

namespace zqxml::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class DebugCopies : public testing::Test {
 protected:
  DebugCopies() {
    fs::current_path(directory_.Path());
    setenv("ZQXMLLOG", "", 1);
  }
  ~DebugCopies() override {
    // The directory and the variable belong to the whole process, so both are put back. This body
    // runs before directory_ is destroyed, hence the process has left the directory by then.
    unsetenv("ZQXMLLOG");
    fs::current_path(start_);
  }

 private:
  // Initialised before the constructor body changes the directory, so it holds the place to return
  // to.
  fs::path start_ = fs::current_path();
  TemporaryDirectory directory_;
};

// Passwords sit in an attribute bound to field 123, an element bound to field 102 and two elements
// marked zqPassword; user, on field 101, must stay readable. The marked elements are optional so
// that inputs can omit them.
const std::string kPasswordMapping = InMapping(InForm(
    "F",
    "<element name='r'><attribute name='key' dataType='string' default='secret1'><fieldMapping zqFieldId='123'/>"
    "</attribute>" +
        Leaf("user", 101) + Leaf("pin", 102) +
        "<element name='login' zqPassword='true' minOccurs='0'/>"
        "<element name='fixed' zqPassword='true' minOccurs='0'><textValue>secret2</textValue></element></element>"));

TEST_F(DebugCopies, AreWrittenOnlyOnRequestAndForTheOwnerAlone) {
  const std::string mapping = InMapping(InForm("F", Leaf("r", 1)));
  // Longer than the copy that replaces it, so a leftover tail would show, and created without
  // restricted permissions, which the loop below expects to find narrowed.
  WriteFile("zqSetInput.xml", "an earlier, longer copy that all may read");
  const std::pair<Call, std::string> kCalls[] = {
      {Call::Create, "Create"}, {Call::Set, "Set"}, {Call::Service, "Service"}};
  for (const auto& [call, name] : kCalls) {
    // The input is copied although the call cannot parse it; this mapping has no password to hide.
    MapInput(call, mapping, "<r>ill-formed");
    EXPECT_EQ(ReadFile("zq" + name + "Mapping.xml"), mapping);
    EXPECT_EQ(ReadFile("zq" + name + "Input.xml"), "<r>ill-formed");
  }
  const std::string reply = Render(Call::Get, mapping, ReplyRecords(mapping, "<r>x</r>"), nullptr, true);
  EXPECT_EQ(ReadFile("zqGetMapping.xml"), mapping);
  EXPECT_EQ(ReadFile("zqGetOutput.xml"), reply);
  for (const fs::directory_entry& file : fs::directory_iterator(".")) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }

  unsetenv("ZQXMLLOG");
  MapInput(Call::Set, mapping, "<r>y</r>");
  // The text is that of the reply records made above; the call with "y" must not have touched it.
  EXPECT_EQ(ReadFile("zqSetInput.xml"), "<r>x</r>");
}

TEST_F(DebugCopies, MaskPasswordsEvenInARequestThatDoesNotFit) {
  // The pin comes before user, so the walk stops at the missing <user>, yet the copy must be
  // masked. Its secret is spread over text, CDATA and a child element, which one *** replaces as a
  // whole.
  EXPECT_EQ(
      MapInput(Call::Set, kPasswordMapping,
               "<r key='secret3'><x:pin xmlns:x='x'>sec<![CDATA[ret4]]><b>secret5</b></x:pin><user>ann</user></r>"),
      "8961 <user>");
  EXPECT_THAT(ReadFile("zqSetInput.xml"),
              HasSubstr(R"(<r key="***"><x:pin xmlns:x="x">***</x:pin><user>ann</user></r>)"));
  EXPECT_THAT(ReadFile("zqSetMapping.xml"),
              AllOf(HasSubstr(R"(default="***")"), HasSubstr("<textValue>***<"), Not(HasSubstr("secret"))));
}

TEST_F(DebugCopies, MaskPasswordsInAReply) {
  const ReplyRecords records(kPasswordMapping, "<r><user>ann</user><pin>secret3</pin></r>");
  ZQPropStruct password = {ZQ_CONNECTION_PASSWORD, Characters("secret4")};
  ZQPropList connection = {1, &password};
  // The caller's reply carries the connection password in clear; only the copy on disk is masked.
  EXPECT_THAT(Render(Call::Service, kPasswordMapping, records, &connection), HasSubstr("<login>secret4</login>"));
  EXPECT_THAT(ReadFile("zqGetOutput.xml"),
              AllOf(HasSubstr(R"(key="***")"),
                    HasSubstr("<user>ann</user>\n\t<pin>***</pin>\n\t<login>***</login>\n\t<fixed>***</fixed>")));
  EXPECT_THAT(ReadFile("zqGetMapping.xml"), Not(HasSubstr("secret")));
}

TEST_F(DebugCopies, AreSkippedWhenPasswordsCannotBeFound) {
  // Ill-formed input cannot be searched for the pin, so no copy is made, unlike the ill-formed
  // input of a mapping without passwords.
  MapInput(Call::Set, kPasswordMapping, "<r><pin>secret3</r>");
  EXPECT_FALSE(fs::exists("zqSetInput.xml"));
  // The stray "<" spoils the mapping, which tells where passwords are; therefore the well-formed
  // input is not copied either.
  MapInput(Call::Create, kPasswordMapping + "<", "<r><pin>secret3</pin></r>");
  EXPECT_FALSE(fs::exists("zqCreateMapping.xml") || fs::exists("zqCreateInput.xml"));
}

}  // namespace
}  // namespace zqxml::test
