/*
 * Turns the exception being handled into an entry of the caller's status list and a status type to
 * return. ReportCurrentException must be called from within a catch block: it has the exception
 * rethrown and sorted by type, then appends the resulting number and text. Nothing is thrown on to
 * the caller.
 */
#include "api/catch_ladder.h"

#include <new>
#include <string>

#include <xalanc/PlatformSupport/XSLException.hpp>
#include <xalanc/XalanDOM/XalanDOMException.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/exception.h"
#include "util/status.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// The DOM exception code is the index into the table, so the order of the texts matters: 8 gives
// "Not found error".
std::string DOMExceptionText(int code) {
  constexpr const char* kTexts[] = {
      "",
      "Index size error",
      "DOMString size error",
      "Hierarchy request error",
      "Wrong document error",
      "Invalid character error",
      "No data allowed error",
      "No modification allowed error",
      "Not found error",
      "Not supported error",
      "Inuse attribute error",
      "Invalid state error",
      "Syntax error",
      "Invalid modification error",
      "Namespace error",
      "Invalid access error",
  };
  // Codes 1 to 15 have a text; 0, negative and larger codes give an empty one instead of reading
  // outside the table.
  return code > 0 && code < std::ssize(kTexts) ? kTexts[code] : "";
}

ZQXMLException TranslateCurrentException(Message libraryFailure) {
  try {
    // Rethrows the exception in flight so that the handlers below can tell its type; with none in
    // flight this would end the process.
    throw;
  } catch (const ZQXMLException& failure) {
    // Keeps its own number and text; libraryFailure serves only for exceptions from elsewhere.
    return failure;
  } catch (const std::bad_alloc&) {
    return ZQXMLException(Message::NoMemory);
  } catch (const xercesc::OutOfMemoryException&) {
    return ZQXMLException(Message::NoMemory);
  } catch (const xercesc::DOMException& failure) {
    // Code 8 gives "DOMCode: Not found error; " followed by the parser's message in the local code
    // set.
    return ZQXMLException(libraryFailure, "DOMCode: " + DOMExceptionText(failure.code) + "; " +
                                              ToLocalLossy(ViewOf(failure.getMessage())));
  } catch (const xercesc::XMLException& failure) {
    return ZQXMLException(libraryFailure, ToLocalLossy(ViewOf(failure.getMessage())));
  } catch (const xercesc::SAXException& failure) {
    return ZQXMLException(libraryFailure, ToLocalLossy(ViewOf(failure.getMessage())));
  } catch (const xalanc::XalanDOMException& failure) {
    return ZQXMLException(libraryFailure, "DOMCode: " + DOMExceptionText(failure.getExceptionCode()) + "; ");
  } catch (const xalanc::XSLException& failure) {
    return ZQXMLException(libraryFailure, ToLocalLossy(ViewOf(failure.getMessage().c_str())));
  } catch (...) {
    return ZQXMLException(libraryFailure);
  }
}

}  // namespace

uint32_t ReportCurrentException(ZQStatusList* status, Message libraryFailure) noexcept {
  try {
    // Building the text can itself throw, which inside a noexcept function would end the process
    // without the surrounding try.
    const ZQXMLException failure = TranslateCurrentException(libraryFailure);
    return AppendStatus(status, ZQ_STATUS_ERROR, failure.Code(), failure.what());
  } catch (...) {
    // There was no memory for the XML library's message; the number still tells what happened.
    return AppendStatus(status, ZQ_STATUS_ERROR, libraryFailure);
  }
}

}  // namespace zqxml
