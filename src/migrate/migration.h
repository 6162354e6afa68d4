// Object definitions between older format versions and the current one. The "zqDocVersion" attributes stay as they
// are. Both directions fail as Transform does (migrate/transformer.h).
#pragma once

#include <cstdint>
#include <string>

#include <xercesc/sax/InputSource.hpp>

#include "util/text_builder.h"

namespace zqxml {

// A document of a version below the current one in the current format, as UTF-8 without an XML declaration.
std::string UpgradeDocument(uint32_t documentVersion, const xercesc::InputSource& source);

// Rewrites one object element, which is in the process's code set and has no header. The white space around it stays.
// Versions from 11 up need no change, and a failure makes none.
void DowngradeDocument(uint32_t targetVersion, ZQGNString& document);

}  // namespace zqxml
