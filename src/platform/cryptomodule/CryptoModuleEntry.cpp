// The cryptography module (ormacrypto.so): the program's uses of libcrypto,
// each a thin step over OpenSSL's EVP functions, which the program reaches
// through CryptoModule.h's table.

#include "platform/CryptoModule.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>

namespace {

using orma::cryptomodule::Cipher;

// RAND_bytes can report failure as 0 or -1, so the result is compared with 1 and not taken as a
// truth value.
bool randomBytes(unsigned char* out, int count)
{
    return RAND_bytes(out, count) == 1;
}

// The caller owns the returned context and gives it back through sha256Free; null means that it
// could not be set up.
void* sha256New()
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(context);
        return nullptr;
    }
    return context;
}

bool sha256Update(void* context, const unsigned char* bytes, std::size_t count)
{
    return EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context), bytes, count) == 1;
}

bool sha256Final(void* context, unsigned char* out)
{
    // OpenSSL writes into a buffer fit for its largest digest, so out needs just 32 bytes and is
    // untouched on failure.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context), digest, &length) != 1 || length != 32)
        return false;
    std::copy(digest, digest + 32, out);
    return true;
}

void sha256Free(void* context)
{
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context));
}

// The key must hold 32 bytes for either cipher, as no key length is passed. The caller releases
// the context with cipherFree.
void* cipherNew(Cipher cipher, bool encrypt, const unsigned char* key, const unsigned char* iv, int ivLength,
                bool padding)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context)
        return nullptr;
    const int enc = encrypt ? 1 : 0;
    bool ok = false;
    // GCM is set up in two steps, because the IV length has to be known before the IV itself is
    // read.
    if (cipher == Cipher::Aes256Gcm)
        ok = EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, enc) == 1 &&
             EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, ivLength, nullptr) == 1 &&
             EVP_CipherInit_ex(context, nullptr, nullptr, key, iv, enc) == 1;
    else
        ok = ivLength == 16 && EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, key, iv, enc) == 1 &&
             EVP_CIPHER_CTX_set_padding(context, padding ? 1 : 0) == 1;
    if (!ok) {
        EVP_CIPHER_CTX_free(context);
        return nullptr;
    }
    return context;
}

// With GCM, a null out feeds in as associated data: authenticated, but giving no output.
bool cipherUpdate(void* context, unsigned char* out, int* outLength, const unsigned char* in, int inLength)
{
    return EVP_CipherUpdate(static_cast<EVP_CIPHER_CTX*>(context), out, outLength, in, inLength) == 1;
}

// When opening with GCM, this is where the tag is checked, so cipherSetTag must come first and the
// output must not be relied on until this returns true.
bool cipherFinal(void* context, unsigned char* out, int* outLength)
{
    return EVP_CipherFinal_ex(static_cast<EVP_CIPHER_CTX*>(context), out, outLength) == 1;
}

// The tag exists only once an encrypting run has passed cipherFinal.
bool cipherGetTag(void* context, unsigned char* tag, int length)
{
    return EVP_CIPHER_CTX_ctrl(static_cast<EVP_CIPHER_CTX*>(context), EVP_CTRL_GCM_GET_TAG, length, tag) == 1;
}

bool cipherSetTag(void* context, const unsigned char* tag, int length)
{
    // OpenSSL copies the tag; its parameter is not const only by its age.
    return EVP_CIPHER_CTX_ctrl(static_cast<EVP_CIPHER_CTX*>(context), EVP_CTRL_GCM_SET_TAG, length,
                               const_cast<unsigned char*>(tag)) == 1;
}

void cipherFree(void* context)
{
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context));
}

// n must be a power of two above 1. The work needs roughly 128 * n * r bytes, so n = 16384 with r
// = 8 takes about 16 MiB; the call fails if that exceeds maxMemory.
bool scrypt(const char* password, std::size_t passwordLength, const unsigned char* salt, std::size_t saltLength,
            unsigned long long n, unsigned long long r, unsigned long long p, unsigned long long maxMemory,
            unsigned char* key, std::size_t keyLength)
{
    return EVP_PBE_scrypt(password, passwordLength, salt, saltLength, n, r, p, maxMemory, key, keyLength) == 1;
}

bool hmacSha256(const unsigned char* key, int keyLength, const unsigned char* data, std::size_t dataLength,
                unsigned char* out)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key, keyLength, data, dataLength, mac, &length) || length != 32)
        return false;
    std::copy(mac, mac + 32, out);
    return true;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int orma_crypto_module_interface_version()
{
    return orma::cryptomodule::InterfaceVersion;
}

extern "C" __attribute__((visibility("default"))) const orma::cryptomodule::Operations* orma_crypto_module_operations()
{
    // Filled by position, so the order must follow the fields of Operations. sha256Free and
    // cipherFree share a signature, and swapping them would still compile. Being static, the table
    // outlives the call.
    static const orma::cryptomodule::Operations operations{
        randomBytes, sha256New,    sha256Update, sha256Final, sha256Free, cipherNew, cipherUpdate,
        cipherFinal, cipherGetTag, cipherSetTag, cipherFree,  scrypt,     hmacSha256};
    return &operations;
}
