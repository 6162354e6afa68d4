// A form's type, archiving and auditing. Each element is left out when its part is null or says nothing.
#pragma once

#include <cstdint>

#include "xml/element.h"
#include "zqxml/forms.h"

namespace zqxml {

// Throws Message::BadKeyword for an unknown type of form.
void AddCompoundForm(Element form, const ZQCompoundFormInfo* compound);

void AddArchive(Element form, const ZQArchiveInfo* archive);
void AddAudit(Element form, const ZQAuditInfo* audit, uint32_t docVersion);

}  // namespace zqxml
