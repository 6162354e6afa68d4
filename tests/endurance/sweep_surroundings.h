// The surroundings that both sweep programs run in, as they replace the allocator and so have programs of their own.
#pragma once

#include <cstdlib>
#include <ctime>

namespace zqxml::test {

inline void SetSweepSurroundings() {
  setenv("TZ", "UTC0", 1);
  tzset();
  setenv("LC_ALL", "C", 1);
  setenv("ZQCRYPTOKEYS", ZQXML_TEST_DATA "/crypt/keys.txt", 1);
}

}  // namespace zqxml::test
