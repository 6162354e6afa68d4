#pragma once

#include <cstdint>

#include "xml/element.h"
#include "zqxml/forms.h"

namespace zqxml {

// Both add nothing for null, and for settings that have neither a kind nor a form.
void AddArchive(Element form, const ZQArchiveInfo* archive);
void AddAudit(Element form, const ZQAuditInfo* audit, uint32_t docVersion);

}  // namespace zqxml
