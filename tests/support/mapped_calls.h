// The mapped-entry exports with their results freed, for the tests that run over all of them. They throw CallFailed.
#pragma once

#include <cstdint>
#include <string>

#include "support/reply_records.h"

namespace zqxml::test {

// These give the number of values in the top-level records. Create hashes passwords.
size_t MapForCreate(const std::string& mapping, const std::string& input);
size_t MapForService(const std::string& mapping, const std::string& input);

// With a user, a password and a password type as the connection parameters. Empty when nothing is rendered.
std::string RenderForGet(const std::string& mapping, const ReplyRecords& records);
std::string RenderForService(const std::string& mapping, const ReplyRecords& records);

// The reply with the texts of its encrypted passwords left out, as they differ each time.
std::string WithoutEncryptedPasswords(std::string reply);

// Gives the name of the outermost form.
std::string ReadOutline(const std::string& mapping);

}  // namespace zqxml::test
