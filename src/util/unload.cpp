#include "util/unload.h"

namespace zqxml {
namespace {

bool unloading = false;

// The two cases differ in order: statics are destroyed before this function runs at exit, and after it on dlclose.
[[gnu::destructor]] void NoteUnloading() { unloading = true; }

}  // namespace

AtUnload::~AtUnload() {
  if (unloading) release_();
}

}  // namespace zqxml
