/*
 * Encrypts and decrypts with DES in CBC mode through OpenSSL, both for data that carries a MAC and
 * for a salt step that carries its own random key. RunDesCbc does the cipher work of both.
 * EncryptData takes the MAC of the clear data and encrypts data and MAC in two passes; DecryptData
 * splits them again by the fixed size of the MAC part. The algorithms and the salt IV are shared
 * and set up on first use.
 */
#include "crypt/cipher.h"

#include <array>
#include <climits>
#include <memory>
#include <optional>

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include "crypt/error_queue.h"
#include "crypt/key_settings.h"
#include "crypt/openssl_setup.h"
#include "crypt/random.h"
#include "crypt/trace.h"
#include "util/exception.h"

namespace zqxml {
namespace {

constexpr size_t kDesSize = 8;  // Of a key, an IV and a block alike.
constexpr size_t kMd5Size = 16;
// Padding adds a whole block to input that already fills its blocks, so the 16 bytes of a MAC
// become 24.
constexpr size_t kEncryptedMacSize = kMd5Size + kDesSize;

// Views only: the bytes must outlive each pass, and RunDesCbc relies on both being 8 bytes long
// without checking it.
struct DesKey {
  ByteView key;
  ByteView iv;
};

enum class Direction { Decrypt = 0, Encrypt = 1 };

// One DES-CBC pass with PKCS#7 padding; nothing when the input's length or padding is wrong.
std::optional<CryptBuffer> RunDesCbc(Direction direction, const DesKey& des, ByteView input) {
  if (input.size() > INT_MAX - kDesSize) throw ZQXMLException(Message::CryptBadLength);

  CryptBuffer tripleKey;
  for (int i = 0; i < 3; ++i) AppendBytes(tripleKey, des.key);

  const EVP_CIPHER* const cipher = Algorithms().tripleDesCbc.get();
  const ErrorQueueGuard errors;
  const std::unique_ptr<EVP_CIPHER_CTX, FreedWith<&EVP_CIPHER_CTX_free>> context(EVP_CIPHER_CTX_new());
  ErrorQueueGuard::Check(context && EVP_CipherInit_ex2(context.get(), cipher, tripleKey.data(), des.iv.data(),
                                                       static_cast<int>(direction), nullptr) == 1);

  // Encrypting 10 bytes gives 16 and encrypting 16 gives 24, so one extra block is enough. The
  // resize below cuts off what stays unused.
  CryptBuffer output(input.size() + kDesSize);
  int head = 0;
  int tail = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &head, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + head, &tail) != 1) {
    // Running out of memory must not pass for bad input, which the callers answer with another
    // error.
    ErrorQueueGuard::ThrowIfOutOfMemory();
    return std::nullopt;
  }
  output.resize(static_cast<size_t>(head) + static_cast<size_t>(tail));
  return output;
}

// The trace tells the passes of the data cipher ("DynEvp") from those of the salt step ("Evp").
CryptBuffer EvpEncrypt(const char* tracePrefix, const DesKey& des, ByteView input) {
  CryptoTrace(kTraceEntry, "%sEncrypt\n", tracePrefix);
  std::optional<CryptBuffer> output = RunDesCbc(Direction::Encrypt, des, input);
  if (!output) throw ZQXMLException(Message::EncryptionFailed);
  return std::move(*output);
}

std::optional<CryptBuffer> EvpDecrypt(const char* tracePrefix, const DesKey& des, ByteView input) {
  CryptoTrace(kTraceEntry, "%sDecrypt\n", tracePrefix);
  return RunDesCbc(Direction::Decrypt, des, input);
}

// The HMAC-MD5 of the data. Despite the name, under which the trace knows it, no public key is involved.
CryptBuffer PublicKeyDecrypt(const CryptKeyInfo& key, ByteView data) {
  CryptoTrace(kTraceEntry, "PublicKeyDecrypt\n");
  const EVP_MAC* const hmac = Algorithms().hmac.get();
  const ErrorQueueGuard errors;
  const std::unique_ptr<EVP_MAC_CTX, FreedWith<&EVP_MAC_CTX_free>> context(EVP_MAC_CTX_new(const_cast<EVP_MAC*>(hmac)));
  // OpenSSL takes a pointer to non-const text, and the length 0 below makes it look for the
  // terminating null.
  std::array<char, 4> digest = {'M', 'D', '5', '\0'};
  const std::array<OSSL_PARAM, 2> parameters = {
      OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest.data(), 0), OSSL_PARAM_construct_end()};
  CryptBuffer mac(kMd5Size);
  size_t size = 0;
  ErrorQueueGuard::Check(context &&
                         EVP_MAC_init(context.get(), key.macKey.data(), key.macKey.size(), parameters.data()) == 1 &&
                         EVP_MAC_update(context.get(), data.data(), data.size()) == 1 &&
                         EVP_MAC_final(context.get(), mac.data(), &size, mac.size()) == 1 && size == kMd5Size);
  return mac;
}

bool IsDataEncryptAlgSupported(uint32_t algorithm) {
  const bool supported = algorithm == kDesCbcAlgorithm;
  CryptoTrace(kTraceEntry, "IsDataEncryptAlgSupported (%d) Return:%s\n", static_cast<int>(algorithm),
              supported ? "True" : "False");
  return supported;
}

// Bytes 0 to 7 are the key and 8 to 15 the IV. The result points into the caller's key data.
DesKey DesKeyOf(const CryptKeyInfo& key) {
  if (!IsDataEncryptAlgSupported(key.algorithm)) throw ZQXMLException(Message::CryptBadAlgorithm);
  if (key.keyData.size() < 2 * kDesSize) throw ZQXMLException(Message::CryptBadLength);
  return {key.keyData.first(kDesSize), key.keyData.subspan(kDesSize, kDesSize)};
}

// An IV that is not empty has 8 bytes, since the settings loader drops any other size.
ByteView SaltIV() {
  const CryptBuffer& iv = GetKeySettings().saltIV;
  if (iv.empty()) throw ZQXMLException(Message::CryptMissingInput);
  return iv;
}

}  // namespace

CryptBuffer EncryptData(const CryptKeyInfo& key, ByteView data) {
  CryptoTrace(kTraceEntry, "EncryptData\n");
  const DesKey des = DesKeyOf(key);
  const CryptBuffer mac = PublicKeyDecrypt(key, data);
  // Ten bytes of data give 16 here and the MAC adds 24, which makes 40. Each pass starts again
  // from the IV, so the MAC part can be decrypted without the body.
  CryptBuffer encrypted = EvpEncrypt("DynEvp", des, data);
  AppendBytes(encrypted, EvpEncrypt("DynEvp", des, mac));
  return encrypted;
}

CryptBuffer DecryptData(const CryptKeyInfo& key, ByteView data) {
  CryptoTrace(kTraceEntry, "DecryptData\n");
  const DesKey des = DesKeyOf(key);
  // Keeps the subtraction below from wrapping around. EncryptData yields at least 32 bytes, as
  // even empty data becomes one block.
  if (data.size() < kEncryptedMacSize) throw ZQXMLException(Message::DecryptionFailed);

  const size_t bodySize = data.size() - kEncryptedMacSize;
  CryptoTrace(kTraceMacLength, "DecryptsData vlen:%zu,ctlen:%zu,d-ctlen:%zu\n", kEncryptedMacSize, data.size(),
              bodySize);
  std::optional<CryptBuffer> clear = EvpDecrypt("DynEvp", des, data.first(bodySize));
  const std::optional<CryptBuffer> received = EvpDecrypt("DynEvp", des, data.subspan(bodySize));

  // Bad padding takes the same path as a wrong MAC, so that the sender cannot tell them apart.
  const CryptBuffer expected = PublicKeyDecrypt(key, clear ? ByteView(*clear) : data.first(bodySize));
  // The 24 bytes decrypt to between 16 and 23, depending on the padding, and only 16 can be a MAC.
  // CRYPTO_memcmp takes the same time wherever the first difference lies.
  const bool macMatches =
      received && received->size() == kMd5Size && CRYPTO_memcmp(received->data(), expected.data(), kMd5Size) == 0;
  if (!clear || !macMatches) {
    CryptoTrace(kTraceMacMismatch, "DecryptData: macVerifierLocal <> macVerifierRemote\n");
    throw ZQXMLException(Message::DecryptionFailed);
  }
  return std::move(*clear);
}

// Ten bytes become 16, and the key makes them 24. SaltDecrypt finds the key again as the last 8
// bytes.
CryptBuffer SaltEncrypt(ByteView data) {
  const CryptBuffer key = GenRandomBytes(kDesSize);
  CryptBuffer salted = EvpEncrypt("Evp", {key, SaltIV()}, data);
  AppendBytes(salted, key);
  return salted;
}

CryptBuffer SaltDecrypt(ByteView data) {
  // Exactly 8 bytes get past this check but leave an empty body, which has no padding and so ends
  // in DecryptionFailed.
  if (data.size() < kDesSize) throw ZQXMLException(Message::CryptBadLength);
  std::optional<CryptBuffer> clear =
      EvpDecrypt("Evp", {data.last(kDesSize), SaltIV()}, data.first(data.size() - kDesSize));
  if (!clear) throw ZQXMLException(Message::DecryptionFailed);
  return std::move(*clear);
}

CryptBuffer Md5Digest(ByteView data) {
  const EVP_MD* const md5 = Algorithms().md5.get();
  const ErrorQueueGuard errors;
  CryptBuffer digest(kMd5Size);
  ErrorQueueGuard::Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, md5, nullptr) == 1);
  return digest;
}

}  // namespace zqxml
